#include "model/com_device.h"

#include "model/parameter_schema.h"

namespace zorvel::model {
namespace {

bool IsParam(std::uint8_t l) {
    return l == 1 || l == 2;
}
bool IsItem(std::uint8_t l, int i) {
    return IsParam(l) && i >= 1 && i <= T_ComDevice::kListItems;
}

template <typename T, typename V>
bool Store(T& field, const V& value) {
    if (field == value)
        return false;
    field = value;
    return true;
}

}  // namespace

T_ComDevice T_ComDevice::CreateFor(std::uint8_t cmd, int ordinal) {
    T_ComDevice device;
    const int r = FindParam(cmd, kCurrentOrNoModel);
    if (r < 0)
        return device;
    const TParamImage& row = ParamRow(r);
    device.model_ = CurrentModel();
    device.cmd_ = cmd;
    device.numbers_ = {HasIndex(row) ? ordinal + row.IndexMin - 1 : 0, row.Def1, row.Def2};
    return device;
}

void T_ComDevice::Reset() {
    present_ = false;
    const int r = FindParam(cmd_, kCurrentOrNoModel);
    numbers_[1] = r < 0 ? 0 : ParamRow(r).Def1;
    numbers_[2] = r < 0 ? 0 : ParamRow(r).Def2;
    // Cleared in place: reading resets an instance for every line.
    for (std::string& text : texts_)
        text.clear();
    lists_ = {};
}

void T_ComDevice::Bind(ModelNumber model, std::uint8_t cmd) {
    model_ = model;
    cmd_ = cmd;
    Reset();
}

void T_ComDevice::CopyFrom(const T_ComDevice& src) {
    *this = src;
    present_ = true;
}

int T_ComDevice::GetNum(std::uint8_t k) const {
    return k <= 2 ? numbers_[k] : 0;
}

bool T_ComDevice::SetNum(std::uint8_t k, int v) {
    return k <= 2 && Store(numbers_[k], v);
}

const std::string& T_ComDevice::GetText(std::uint8_t k) const {
    static const std::string empty;
    return IsParam(k) ? texts_[k - 1] : empty;
}

bool T_ComDevice::SetText(std::uint8_t k, const std::string& s) {
    return IsParam(k) && Store(texts_[k - 1], s);
}

std::uint8_t T_ComDevice::GetListCount(std::uint8_t l) const {
    return IsParam(l) ? listCounts_[l - 1] : 0;
}

bool T_ComDevice::SetListCount(std::uint8_t l, std::uint8_t n) {
    return IsParam(l) && Store(listCounts_[l - 1], n);
}

int T_ComDevice::GetItem(std::uint8_t l, int i) const {
    return IsItem(l, i) ? lists_[l - 1][i - 1] : 0;
}

bool T_ComDevice::SetItem(std::uint8_t l, int i, int v) {
    return IsItem(l, i) && Store(lists_[l - 1][i - 1], v);
}

}  // namespace zorvel::model
