#include "model/parameter_schema.h"

#include <array>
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

namespace {

// Models above the mask's last bit match only the all-model rows: they share one entry.
constexpr int kMaskModels = 32;

// FindParam's answer for every model and command, made once: reading and rebuilding a
// configuration ask it for every instance.
using RowTable = std::array<std::array<std::int16_t, 256>, kMaskModels + 1>;

const RowTable& FirstRows() {
    static const RowTable table = [] {
        RowTable rows;
        const auto& schema = ParameterSchema();
        for (int m = 0; m <= kMaskModels; ++m) {
            rows[m].fill(-1);
            // Backwards, so that the first matching row is the one left.
            for (int n = kParamRowCount - 1; n >= 0; --n) {
                if (RowAppliesTo(schema[n], static_cast<ModelNumber>(m)))
                    rows[m][schema[n].Cmd] = static_cast<std::int16_t>(n);
            }
        }
        return rows;
    }();
    return table;
}

}  // namespace

int FindParam(std::uint8_t cmd, ModelNumber model) {
    if (model == kCurrentOrNoModel)
        model = CurrentModel();
    return FirstRows()[model < kMaskModels ? model : kMaskModels][cmd];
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
