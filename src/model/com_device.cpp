/*
 * Builds and resets single parameter instances from the parameter schema; a missing schema row
 * yields an empty instance or zero defaults.
 */
#include "model/com_device.h"

#include "model/parameter_schema.h"

namespace zorvel::model {

T_ComDevice T_ComDevice::CreateFor(std::uint8_t cmd, int ordinal) {
    T_ComDevice device;
    const int r = FindParam(cmd, kCurrentOrNoModel);
    if (r < 0)
        return device;
    const TParamImage& row = ParamRow(r);
    device.model_ = CurrentModel();
    device.cmd_ = cmd;
    // The index counts from the row's IndexMin: ordinal 3 with IndexMin 1 gives index 3, and with
    // IndexMin 0 gives index 2.
    device.numbers_ = {HasIndex(row) ? ordinal + row.IndexMin - 1 : 0, row.Def1, row.Def2};
    return device;
}

void T_ComDevice::Reset() {
    const int r = FindParam(cmd_, kCurrentOrNoModel);
    Empty(r < 0 ? 0 : ParamRow(r).Def1, r < 0 ? 0 : ParamRow(r).Def2);
}

void T_ComDevice::Bind(ModelNumber model, std::uint8_t cmd, int value1, int value2) {
    model_ = model;
    cmd_ = cmd;
    Empty(value1, value2);
}

void T_ComDevice::Empty(int value1, int value2) {
    present_ = false;
    numbers_[1] = value1;
    numbers_[2] = value2;
    // Cleared in place: reading empties an instance for every line.
    for (std::string& text : texts_)
        text.clear();
    lists_.Clear();
}

const std::string& T_ComDevice::GetText(std::uint8_t k) const {
    static const std::string empty;
    // Parameters 1 and 2 map to texts_[0] and texts_[1]; for any other k, a static empty string
    // keeps the returned reference valid.
    return IsParam(k) ? texts_[k - 1] : empty;
}

bool T_ComDevice::SetText(std::uint8_t k, std::string_view s) {
    return IsParam(k) && Store(texts_[k - 1], s);
}

}  // namespace zorvel::model
