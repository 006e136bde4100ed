/*
 * Looks up the texts and grid colours of expander types. ExpanderTypeTextOfCode first checks the
 * current model against the expander mask, then finds the row with the code among texts built once
 * from all rows. ExpanderTypeColour maps codes to colours without any model check.
 */
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "model/options/option_data.h"

// Expander types (rl.1), offered on the expander model only.
namespace zorvel::model {

namespace {

using namespace options_detail;

// The set of models that offer expander types; ExpanderTypeTextOfCode reads it on every call.
constexpr ModelMask kExpanderModels = Models("14");

constexpr CodedTypeRow kExpanderTypeRows[] = {
    {0, "не подключен", "расширитель не подключен"},
    {1, "расширитель 4 ШЛ", "расширитель на 4 шлейфа"},
    {2, "расширитель 8 ШЛ", "расширитель на 4 шлейфа"},
    {3, "расширитель 16 ШЛ", "расширитель на 16 шлейфов"},
    {4, "расширитель радиодатчиков", "расширитель радиодатчиков"},
    {5, "УВС-4", "УВС с индикацией 4 шлейфа"},
    {6, "УВС-8", "УВС с индикацией 8 шлейфа"},
    {7, "УВС-16", "УВС с индикацией 16 шлейфа"},
    {8, "УВС-LCD", "УВС с ЖК индикацией"},
    {9, "считыватель RFID", "считыватель RFID"},
    {10, "охранный извещатель", "охранный извещатель (расширитель на 1 охранный ШС)"},
    {11, "пожарный извещатель", "пожарный извещатель (расширитель на 1 пожарный ШС)"},
};

}  // namespace

const std::string& ExpanderTypeTextOfCode(int code) {
    // On a model outside the mask every code reads as empty, including the placeholder code 0.
    if (!AppliesToCurrentModel(kExpanderModels))
        return EmptyText();
    // Built on the first call that passes the model check and kept afterwards; entries line up by
    // index with kExpanderTypeRows, which TextOfCode relies on.
    static const std::vector<std::string> texts = JoinedTexts(kExpanderTypeRows);
    return TextOfCode(kExpanderTypeRows, texts, code);
}

// Tests run from the single code to the ranges. For example, code 7 fails the test for 11, then
// falls in 5..9 and gets light green. Code 0 and unknown codes fall through to the window colour.
OptionColour ExpanderTypeColour(int code) {
    if (code == 11)
        return kLightRed;
    if (code >= 5 && code <= 9)
        return kLightGreen;
    if ((code >= 1 && code <= 4) || code == 10)
        return kLightBlue;
    return kWindowColour;
}

}  // namespace zorvel::model
