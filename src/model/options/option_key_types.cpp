#include "model/options/option_data.h"

// Key types, held as a marker in front of the user name (ua.1): none, "!" or "*".
namespace zorvel::model::options_detail {

namespace {

constexpr OptionRecordData kKeyTypeRecords[] = {
    {0, "   Постановка/снятие   ", "?????????????????", kWindowColour},
    {0, "Постановка/Снятие", "Пользователь имеет права на постановку и снятие с охраны",
     kLightGreen},
    {1, "Принуждение",
     "При наборе кода/поднесении ключа формируется сообщение о взятии/снятии под принуждением",
     kLightRed},
    {2, "Патруль", "При наборе кода/поднесении ключа формируется сообщение \"ПАТРУЛЬ\"",
     kLightBlue},
    {0, "Сброс КТС", "Пользователь имеет права на сброс индикации памяти тревог", kLightRed},
};

constexpr FilterRow kKeyTypeFilter[] = {
    {Models("1-17,21-24"), 1}, {Models("1-17,21-24"), 2}, {Models("1-17,21-24"), 3},
    {Models("18-20"), 4},      {Models("18-20"), 3},
};

}  // namespace

const OptionTableData& KeyTypeTable() {
    static constexpr OptionTableData table{kKeyTypeRecords, kKeyTypeFilter};
    return table;
}

}  // namespace zorvel::model::options_detail

namespace zorvel::model {

// Record 0 is the list's placeholder; the others are named briefly by their list text.
const std::string& KeyTypeShortName(OptionRecord record) {
    return record == 0 ? options_detail::EmptyText() : OptionName(OptionTable::KeyType, record);
}

}  // namespace zorvel::model
