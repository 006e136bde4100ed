#include "model/parameter_schema.h"

#include <cstdlib>

namespace zorvel::model {

const TParamImage& ParamRow(int row) {
    return ParameterSchema().at(row);
}

bool RowAppliesTo(const TParamImage& row, ModelNumber model) {
    if (row.Models & kAllModelsBit)
        return true;
    return model <= 31 && (row.Models & (ModelMask{1} << model)) != 0;
}

int FindParam(std::uint8_t cmd, ModelNumber model) {
    if (model == kCurrentOrNoModel)
        model = CurrentModel();
    const auto& schema = ParameterSchema();
    for (int n = 0; n < kParamRowCount; ++n) {
        if (schema[n].Cmd == cmd && RowAppliesTo(schema[n], model))
            return n;
    }
    return -1;
}

bool HasIndex(const TParamImage& row) {
    return row.IndexMin != 0 || row.IndexMax != 0;
}

int InstanceCount(const TParamImage& row) {
    const int high = std::abs(row.IndexMax);
    return high == row.IndexMin ? 1 : high - row.IndexMin + 1;
}

std::int32_t ParamLimit(std::uint8_t cmd, int param, std::uint8_t kind) {
    const int r = FindParam(cmd, kCurrentOrNoModel);
    if (r < 0 || kind > kLimitMax)
        return 0;
    const TParamImage& row = ParamRow(r);
    const std::int32_t first[] = {row.Min1, row.Def1, row.Max1};
    const std::int32_t second[] = {row.Min2, row.Def2, row.Max2};
    if (param == 1)
        return first[kind];
    if (param == 2)
        return second[kind];
    return 0;
}

}  // namespace zorvel::model
