#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/model_mask_literal.h"
#include "model/options/option_tables.h"

// The records and filters behind option_tables.h, shared by the files that hold one table each.
namespace zorvel::model::options_detail {

// Whether a model mask (bit m = model m) names the current model.
bool AppliesToCurrentModel(ModelMask models);

// One record of an option table: the stored code, the list text, the hint (lines separated by
// carriage returns) and the item background. Texts are UTF-8 here.
struct OptionRecordData {
    int code;
    std::string_view name;
    std::string_view hint;
    OptionColour background;
};

// One row of a table's ordered filter: the models that offer the record at this position.
struct FilterRow {
    ModelMask models;
    OptionRecord record;
};

struct OptionTableData {
    std::span<const OptionRecordData> records;
    std::span<const FilterRow> filter;
};

const OptionTableData& SmsModeTable();
const OptionTableData& LoopTypeTable();
const OptionTableData& RelayTypeTable();
const OptionTableData& KeyTypeTable();

// Name + "|" + hint in CP1251.
std::string OptionTextCp1251(std::string_view name, std::string_view hint);

// OptionTextCp1251 of every row that has a name and a hint, in row order.
template <typename Rows>
std::vector<std::string> JoinedTexts(const Rows& rows) {
    std::vector<std::string> texts;
    for (const auto& row : rows) {
        texts.push_back(OptionTextCp1251(row.name, row.hint));
    }
    return texts;
}

// The empty text that lookups without a match refer to.
const std::string& EmptyText();

// A type known by its code alone, as radio sensor and expander types are. Texts are UTF-8.
struct CodedTypeRow {
    int code;
    std::string_view name;
    std::string_view hint;
};

// The text (from JoinedTexts(rows)) of the first row with the code; empty when none.
const std::string& TextOfCode(std::span<const CodedTypeRow> rows,
                              const std::vector<std::string>& texts, int code);

}  // namespace zorvel::model::options_detail
