#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <span>

namespace zorvel::model {

// The items of an instance's two lists. Most commands have no list, so the items take room only
// once one is stored: an instance stays small to copy, and a configuration is rebuilt by copying.
// Lists that were never given an item read as all empty items and compare equal to emptied ones.
class ListItems {
  public:
    static constexpr int kItems = 32;
    using Items = std::array<int, kItems>;

    ListItems() = default;
    ListItems(const ListItems& other)
        : lists_(other.lists_ ? std::make_unique<Lists>(*other.lists_) : nullptr) {}
    ListItems& operator=(const ListItems& other) {
        if (!other.lists_) {
            Clear();
        } else if (lists_) {
            *lists_ = *other.lists_;
        } else {
            lists_ = std::make_unique<Lists>(*other.lists_);
        }
        return *this;
    }
    ListItems(ListItems&&) noexcept = default;
    ListItems& operator=(ListItems&&) noexcept = default;
    ~ListItems() = default;

    // list 0 or 1, item 0..kItems-1.
    int Get(int list, int item) const { return lists_ ? (*lists_)[list][item] : 0; }
    // Whether the item changed.
    bool Set(int list, int item, int value) {
        if (!lists_) {
            if (value == 0) {
                return false;
            }
            lists_ = std::make_unique<Lists>();
        }
        int& stored = (*lists_)[list][item];
        if (stored == value) {
            return false;
        }
        stored = value;
        return true;
    }
    std::span<const int> Of(int list) const { return lists_ ? (*lists_)[list] : kEmpty; }
    // Every item emptied; the room stays for the next items.
    void Clear() {
        if (lists_) {
            *lists_ = {};
        }
    }

    friend bool operator==(const ListItems& a, const ListItems& b) {
        for (int list = 0; list < 2; ++list) {
            const std::span<const int> x = a.Of(list);
            const std::span<const int> y = b.Of(list);
            if (!std::equal(x.begin(), x.end(), y.begin())) {
                return false;
            }
        }
        return true;
    }

  private:
    using Lists = std::array<Items, 2>;
    static constexpr Items kEmpty{};
    std::unique_ptr<Lists> lists_;
};

}  // namespace zorvel::model
