/*
 * Defines the table of SMS sending modes. Each record holds a stored code, a name, a hint and a
 * background. The filter rows give, in list order, the record at each position and the models that
 * show it. SmsModeTable hands both to the shared option-table code, which counts, orders and looks
 * up the list for the current model.
 */
#include "model/options/option_data.h"

// Sending modes of an SMS recipient (sn.1).
namespace zorvel::model::options_detail {

namespace {

// The record number is the array index and differs from the code after record 4: record 5 stores
// code 8.
constexpr OptionRecordData kSmsModeRecords[] = {
    {0, "НЕ ИСПОЛЬЗУЕТСЯ", "Номер не используется", kWindowColour},
    {1, "ТРЕВОЖНЫЕ",
     "Передается сообщение при возникновении всех типов тревожных событий:\r"
     "(ТРЕВОГА, ВЗЛОМ, НЕИСПРАВНОСТЬ, ПОЖАР, ПОДБОР и т.п.)",
     kLightRed},
    {2, "ТРЕВОЖНЫЕ+СЛУЖЕБНЫЕ",
     "Передается сообщение при возникновении тревожных,\r"
     "а также служебных  событий (ЗАПУСК, ОБУЧЕНИЕ, ПАТРУЛЬ и т.п.)",
     kLightBlue},
    {3, "ТРЕВОЖНЫЕ+ВЗЯТИЯ/СНЯТИЯ",
     "Передается сообщение при возникновении тревожных событий,\r"
     "а также событий ВЗЯТИЯ и СНЯТИЯ с охраны",
     kLightGreen},
    {4, "ВСЕ", "Передаются все сообщения при возникновении любых событий", kLightRed},
    {8, "НИЗКИЙ БАЛАНС",
     "Передается сообщение при выявлении снижения баланса\r"
     "средств на счету ниже заданного порога",
     kLightBlue},
};

// The filter lists records 0..5 in order. Records 2 and 3 have narrower masks, so on the other
// models the list goes from record 1 to record 4.
constexpr FilterRow kSmsModeFilter[] = {
    {Models("1-9,11-21"), 0},    {Models("1-9,11-21"), 1}, {Models("1-9,11-17,21"), 2},
    {Models("1-9,11-17,21"), 3}, {Models("1-9,11-21"), 4}, {Models("1-9,11-21"), 5},
};

}  // namespace

// Static constexpr, so the reference stays valid for every caller.
const OptionTableData& SmsModeTable() {
    static constexpr OptionTableData table{kSmsModeRecords, kSmsModeFilter};
    return table;
}

}  // namespace zorvel::model::options_detail
