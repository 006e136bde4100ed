#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "model/current_model.h"
#include "model/list_items.h"

namespace zorvel::model {

// One parameter instance: a command, an index and the two parameters in every form the schema
// allows (number, CP1251 string, list of 32 numbers). It stores whatever it is given; only the
// fields named by its schema row's types carry meaning. Every setter returns whether the stored
// value changed.
class T_ComDevice {
  public:
    static constexpr int kListItems = ListItems::kItems;

    // CreateEmpty: not present, model kCurrentOrNoModel, everything else 0 or empty.
    T_ComDevice() = default;
    static T_ComDevice CreateEmpty() { return T_ComDevice(); }

    // Instance number ordinal (1-based) of the command for the current model: index from the
    // row's IndexMin (0 without index), values from its defaults. An empty instance when the
    // current model lacks the command.
    static T_ComDevice CreateFor(std::uint8_t cmd, int ordinal);

    // Not present; values to the current model's defaults of the command (0 when it lacks it);
    // texts and list items emptied. Model, command, index and list counts stay.
    void Reset();

    // Sets model and command and empties the instance as Reset does, with the values given instead
    // of the defaults (reading sets those of its own model's row).
    void Bind(ModelNumber model, std::uint8_t cmd, int value1, int value2);

    bool Present() const { return present_; }
    void SetPresent(bool present) { present_ = present; }
    ModelNumber Model() const { return model_; }
    std::uint8_t Cmd() const { return cmd_; }
    int Index() const { return numbers_[0]; }
    void SetIndex(int i) { numbers_[0] = i; }

    // k = 0: index, 1: parameter 1, 2: parameter 2; other k read 0 and store nothing.
    int GetNum(std::uint8_t k) const { return k <= 2 ? numbers_[k] : 0; }
    bool SetNum(std::uint8_t k, int v) { return k <= 2 && Store(numbers_[k], v); }

    // Parameter k (1 or 2) as a string; other k read empty and store nothing.
    const std::string& GetText(std::uint8_t k) const;
    bool SetText(std::uint8_t k, std::string_view s);

    // How many items the last file read gave list l (1 or 2); informational only.
    std::uint8_t GetListCount(std::uint8_t l) const { return IsParam(l) ? listCounts_[l - 1] : 0; }
    bool SetListCount(std::uint8_t l, std::uint8_t n) {
        return IsParam(l) && Store(listCounts_[l - 1], n);
    }

    // Item i (1..32) of list l (1 or 2); 0 marks an empty item. Other positions read 0 and store
    // nothing. Inline, as the numbers above: reading and writing a text ask for every one.
    int GetItem(std::uint8_t l, int i) const { return IsItem(l, i) ? lists_.Get(l - 1, i - 1) : 0; }
    bool SetItem(std::uint8_t l, int i, int v) {
        return IsItem(l, i) && lists_.Set(l - 1, i - 1, v);
    }

    // The 32 items of list l (1 or 2); no items for other l.
    std::span<const int> Items(std::uint8_t l) const {
        return IsParam(l) ? lists_.Of(l - 1) : std::span<const int>();
    }
    friend bool operator==(const T_ComDevice&, const T_ComDevice&) = default;

  private:
    static bool IsParam(std::uint8_t l) { return l == 1 || l == 2; }
    static bool IsItem(std::uint8_t l, int i) { return IsParam(l) && i >= 1 && i <= kListItems; }
    // Stores value and returns whether the field changed.
    template <typename T, typename V>
    static bool Store(T& field, const V& value) {
        if (field == value)
            return false;
        field = value;
        return true;
    }

    void Empty(int value1, int value2);

    bool present_ = false;
    ModelNumber model_ = kCurrentOrNoModel;
    std::uint8_t cmd_ = 0;
    std::array<int, 3> numbers_{};  // index, value 1, value 2
    std::array<std::string, 2> texts_;
    std::array<std::uint8_t, 2> listCounts_{};
    ListItems lists_;
};

}  // namespace zorvel::model
