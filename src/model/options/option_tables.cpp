/*
 * Implements the shared option-table accessors and the helpers used by the per-table files. Each
 * OptionTable value selects a constant record table with a filter. Count and ordered lookups walk
 * the filter and keep rows whose mask includes CurrentModel(). Code, colour and text lookups index
 * the records directly, with no model check. The CP1251 texts of all four tables are built
 * together on the first text request.
 */
#include "model/options/option_tables.h"

#include <array>
#include <cstddef>
#include <vector>

#include "model/current_model.h"
#include "model/options/option_data.h"
#include "text/cp1251.h"

namespace zorvel::model {

namespace options_detail {

// Bit n of the mask stands for model n. Model numbers above 31 never apply, which also keeps the
// shift below 32.
bool AppliesToCurrentModel(ModelMask models) {
    const ModelNumber model = CurrentModel();
    return model <= 31 && ((models >> model) & 1u) != 0;
}

// The name, "|" and hint are joined before conversion. For example, a name with an empty hint
// gives the name followed by "|".
std::string OptionTextCp1251(std::string_view name, std::string_view hint) {
    std::string text(name);
    text += '|';
    text += hint;
    return text::Utf8ToCp1251(text);
}

// A function-local static, so callers can keep the returned reference.
const std::string& EmptyText() {
    static const std::string empty;
    return empty;
}

// texts must line up with rows by index. The first row with the code wins, and no match gives the
// empty text.
const std::string& TextOfCode(std::span<const CodedTypeRow> rows,
                              const std::vector<std::string>& texts, int code) {
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (rows[row].code == code)
            return texts[row];
    }
    return EmptyText();
}

}  // namespace options_detail

namespace {

using namespace options_detail;

// The array order must follow the enum order: SmsMode, LoopType, RelayType, KeyType.
const OptionTableData& Table(OptionTable table) {
    // Indexed by OptionTable.
    static constexpr std::array<const OptionTableData& (*)(), 4> kTables = {
        SmsModeTable, LoopTypeTable, RelayTypeTable, KeyTypeTable};
    return kTables[static_cast<std::size_t>(table)]();
}

// Null for a record number past the table's records.
const OptionRecordData* Record(OptionTable table, OptionRecord record) {
    const auto records = Table(table).records;
    return record < records.size() ? &records[record] : nullptr;
}

// CP1251 texts of every record, converted once per table.
struct RecordTexts {
    std::vector<std::string> text;  // name + "|" + hint
    std::vector<std::string> name;
};

// One lambda-initialised static fills all four tables on the first call for any table. Name and
// text entries line up with the record indices.
const RecordTexts& Texts(OptionTable table) {
    static const std::array<RecordTexts, 4> cache = [] {
        std::array<RecordTexts, 4> all;
        for (std::size_t t = 0; t < all.size(); ++t) {
            const auto records = Table(static_cast<OptionTable>(t)).records;
            all[t].text = JoinedTexts(records);
            for (const OptionRecordData& record : records) {
                all[t].name.push_back(text::Utf8ToCp1251(record.name));
            }
        }
        return all;
    }();
    return cache[static_cast<std::size_t>(table)];
}

}  // namespace

// Counts filter rows, not records, so a record listed twice would count twice.
int OptionCount(OptionTable table) {
    int count = 0;
    for (const FilterRow& row : Table(table).filter) {
        count += AppliesToCurrentModel(row.models) ? 1 : 0;
    }
    return count;
}

// Works like GsmPhoneTypeAt, but returns record 0 when n <= 0 or n exceeds the count.
OptionRecord OptionRecordAt(OptionTable table, int n) {
    for (const FilterRow& row : Table(table).filter) {
        if (AppliesToCurrentModel(row.models) && --n == 0) {
            return row.record;
        }
    }
    return 0;
}

// Only codes shown on the current model are found. A miss returns 0, the same as the placeholder
// record.
OptionRecord OptionRecordOfCode(OptionTable table, int code) {
    const OptionTableData& data = Table(table);
    for (const FilterRow& row : data.filter) {
        if (AppliesToCurrentModel(row.models) && data.records[row.record].code == code) {
            return row.record;
        }
    }
    return 0;
}

int OptionCode(OptionTable table, OptionRecord record) {
    const OptionRecordData* data = Record(table, record);
    return data != nullptr ? data->code : 0;
}

OptionColour OptionBackground(OptionTable table, OptionRecord record) {
    const OptionRecordData* data = Record(table, record);
    return data != nullptr ? data->background : kWindowColour;
}

// Both arguments are ignored.
OptionColour OptionTextColour(OptionTable, OptionRecord) {
    return kWindowTextColour;
}

// Indexed by record number; out of range gives the empty text.
const std::string& OptionText(OptionTable table, OptionRecord record) {
    const RecordTexts& texts = Texts(table);
    return record < texts.text.size() ? texts.text[record] : EmptyText();
}

// The same bounds check as OptionText, over the names alone.
const std::string& OptionName(OptionTable table, OptionRecord record) {
    const RecordTexts& texts = Texts(table);
    return record < texts.name.size() ? texts.name[record] : EmptyText();
}

}  // namespace zorvel::model
