#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/current_model.h"

namespace zorvel::model {

// One parameter instance: a command, an index and the two parameters in every form the schema
// allows (number, CP1251 string, list of 32 numbers). It stores whatever it is given; only the
// fields named by its schema row's types carry meaning. Every setter returns whether the stored
// value changed.
class T_ComDevice {
  public:
    static constexpr int kListItems = 32;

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

    // Sets model and command, then Reset.
    void Bind(ModelNumber model, std::uint8_t cmd);

    // Binds to src's model and command and copies everything; the copy is always present.
    void CopyFrom(const T_ComDevice& src);

    bool Present() const { return present_; }
    void SetPresent(bool present) { present_ = present; }
    ModelNumber Model() const { return model_; }
    std::uint8_t Cmd() const { return cmd_; }
    int Index() const { return numbers_[0]; }
    void SetIndex(int i) { numbers_[0] = i; }

    // k = 0: index, 1: parameter 1, 2: parameter 2; other k read 0 and store nothing.
    int GetNum(std::uint8_t k) const;
    bool SetNum(std::uint8_t k, int v);

    // Parameter k (1 or 2) as a string; other k read empty and store nothing.
    const std::string& GetText(std::uint8_t k) const;
    bool SetText(std::uint8_t k, const std::string& s);

    // How many items the last file read gave list l (1 or 2); informational only.
    std::uint8_t GetListCount(std::uint8_t l) const;
    bool SetListCount(std::uint8_t l, std::uint8_t n);

    // Item i (1..32) of list l (1 or 2); 0 marks an empty item. Other positions read 0 and store
    // nothing.
    int GetItem(std::uint8_t l, int i) const;
    bool SetItem(std::uint8_t l, int i, int v);

    friend bool operator==(const T_ComDevice&, const T_ComDevice&) = default;

  private:
    bool present_ = false;
    ModelNumber model_ = kCurrentOrNoModel;
    std::uint8_t cmd_ = 0;
    std::array<int, 3> numbers_{};  // index, value 1, value 2
    std::array<std::string, 2> texts_;
    std::array<std::uint8_t, 2> listCounts_{};
    std::array<std::array<int, kListItems>, 2> lists_{};
};

}  // namespace zorvel::model
