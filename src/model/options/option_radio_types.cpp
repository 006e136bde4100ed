/*
 * Lists radio sensor types and decides which sensor may be bound to which loop type. RadioTypeText
 * and RadioTypeCodeAt read the constant rows without any model filter. RadioCompatible resolves
 * the loop code to a loop-type record through the model-filtered loop table. It then checks the
 * sensor type against a fixed set of codes for that record.
 */
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "model/options/option_data.h"

// Radio sensor types (low byte of yr.2) and which loop types accept them.
namespace zorvel::model {

namespace {

using namespace options_detail;

// In list order, not code order. The codes have gaps, so text lookups search by code instead of
// indexing. Row 0, code 0, is the placeholder.
constexpr CodedTypeRow kRadioTypeRows[] = {
    {0, "---", "датчик не задан"},
    {10, "АК \"Астра-6131 старый РК\"", "Акустический датчик разбития стекла"},
    {9, "АК \"Астра-6131 новый РК\"", "Акустический датчик разбития стекла"},
    {11, "СМК\"Астра-3321\"", "Геркон"},
    {12, "ИК \"Астра-5131\"", "Инфракрасный объемный датчик"},
    {13, "ИКМ\"Астра-5121\"", "Инфракрасный объемный датчик с защитой от животных"},
    {14, "ИКМ\"Астра-3321 РПДУ\"", "Геркон в режиме РПДУ (ручной пульт дист. управления)"},
    {15, "РПД \"Астра-РИ\" Охр", "РПД \"Астра-РИ\" в режиме РИ-М охранного типа"},
    {16, "ИКА \"Астра-8РК\"", "ИКА \"Астра-8РК\""},
    {19, "КТС \"Астра-3221\"", "Тревожная кнопка стационарная"},
    {20, "РПДК\"Varaz-AD-I\"", "Брелок РПДК РИ-М"},
    {40, "ИП \"Астра-421 РК\"", "Инфракрасный пожарный датчик"},
    {41, "ИП \"Астра-421 РК2\"", "Инфракрасный пожарный датчик с контролем взлома"},
    {42, "ИПР\"Астра-4511\"", "Ручной пожарный датчик "},
    {43, "ИПР\"Астра-4511 исп.РК2\"", "Ручной пожарный датчик с контролем взлома"},
    {47, "РПД Астра-РИ\" Пож", "РПД \"Астра-РИ\" в режиме РИ-М пожарного типа"},
    {79, "\"МРО\"", "Модуль расширения охранный"},
    {235, "\"РПУ\"", "РПУ в режиме ретранслятора"},
    {10002, "Радиобрелок", "Обучен радиобрелок"},
};

// Keeps the header's count equal to the row count, so the bound in RadioTypeCodeAt stays correct.
static_assert(std::size(kRadioTypeRows) == kRadioTypeCount);

// A linear scan of a short literal list.
bool IsOneOf(int value, std::initializer_list<int> values) {
    for (const int each : values) {
        if (each == value)
            return true;
    }
    return false;
}

}  // namespace

// Built on first call; entries line up with kRadioTypeRows by index, and the first row with the
// code wins.
const std::string& RadioTypeText(int code) {
    static const std::vector<std::string> texts = JoinedTexts(kRadioTypeRows);
    return TextOfCode(kRadioTypeRows, texts, code);
}

// i = 1 gives code 0 (the placeholder row), i = 2 gives 10, and i = 19 gives 10002. An i of 0 or
// 20 also gives 0.
int RadioTypeCodeAt(int i) {
    return i >= 1 && i <= kRadioTypeCount ? kRadioTypeRows[i - 1].code : 0;
}

bool RadioCompatible(int loopCode, int sensorType) {
    // By loop-type record; a loop code the current model does not offer reads as record 0.
    switch (OptionRecordOfCode(OptionTable::LoopType, loopCode)) {
        case 0:  // placeholder
        case 7:  // "не используется"
            return true;
        case 1:   // entry/exit delay
        case 5:   // walk-through with tamper control
        case 15:  // fixed entry/exit delay
            return IsOneOf(sensorType, {11, 12, 13});
        case 3:  // with tamper control
            // Accepts codes 9 to 13 and 16. For example, sensor 14 fails both tests.
            return (sensorType >= 9 && sensorType <= 13) || sensorType == 16;
        case 6:  // panic
            return IsOneOf(sensorType, {14, 19, 20});
        case 8:  // fire type 1
            return IsOneOf(sensorType, {40, 41});
        case 10:  // fire type 3
            return IsOneOf(sensorType, {42, 43});
        case 13:  // patrol
            return sensorType == 11;
        // Any other loop-type record accepts no sensor.
        default:
            return false;
    }
}

}  // namespace zorvel::model
