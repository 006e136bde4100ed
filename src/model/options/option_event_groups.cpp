/*
 * Event groups and presets of SMS event sets. One row table lists the presets and groups together
 * with the models that offer them. Every lookup walks only the rows whose model mask names
 * CurrentModel() at the time of the call. Counting, the n-th row, text and preset lookups all
 * share ForEachApplyingRow, which stops as soon as its visitor returns false. Texts are converted
 * to CP1251 once for all rows and addressed by a row's position in the table. The public functions
 * map an event set to its display text, its colour and an SMS sending-mode record.
 */
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "model/current_model.h"
#include "model/options/option_data.h"
#include "model/partition_set.h"
#include "text/cp1251.h"

// SMS event groups (codes 1..14) and presets (codes above 100) of the event-set layout (so.1).
namespace zorvel::model {

namespace {

using namespace options_detail;

// A row is a preset when its code is above kHighestGroupCode, and a single group otherwise.
struct EventGroupRow {
    ModelMask models;
    int code;
    std::uint32_t groups;  // bit g: group g belongs to the preset; 0 for a group row
    std::string_view name;
    std::string_view hint;
};

// Sets bit g for each listed group and is evaluated at compile time, so a group outside 1..31 does
// not build. Example: {1, 3, 5} gives bits 1, 3 and 5, that is 0x2A.
consteval std::uint32_t Groups(std::initializer_list<int> codes) {
    std::uint32_t mask = 0;
    for (const int code : codes) {
        if (code < 1 || code > 31)
            throw "preset groups lie in 1..31";
        mask |= std::uint32_t{1} << code;
    }
    return mask;
}

// Rows without models keep their texts but are never offered.
constexpr EventGroupRow kEventGroupRows[] = {
    {Models("11-14"), 101, Groups({1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}), "ВСЕ",
     "Все сообщения"},
    {Models("11-14"), 102, Groups({1, 3, 5}), "СТАНДАРТНЫЕ",
     "Стандартныйнабор сообщений, включает сообщения групп:\r"
     "- ТРЕВОЖНЫЕ\r"
     "- ВЗЯТИЯ/СНЯТИЯ\r"
     "- ПИТАНИЕ"},
    {Models("11-14"), 1, Groups({}), "[01] ТРЕВОЖНЫЕ",
     "Тревожные события:\r"
     "- Тревога ШС\r"
     "- Неисправность ШС\r"
     "- Взлом ШС\r"
     "- Восстановление ШС\r"
     "- Взлом корпуса\r"
     "- Закрытие корпуса\r"
     "- Движение корпуса\r"
     "- Невзятие ШС\r"
     "- Подбор кода"},
    {Models("none"), 2, Groups({}), "[02] ПОЖАРНЫЕ", ""},
    {Models("11-14"), 3, Groups({}), "[03] ВЗЯТИЯ/СНЯТИЯ",
     "События о ВЗЯТИИ и СНЯТИИ с охраны:\r"
     "- Взятие\r"
     "- Снятие"},
    {Models("11-14"), 4, Groups({}), "[04] \"НИЗКИЙ БАЛАНС\"",
     "Событие о снижения баланса средств на счету ниже заданного порога:\r"
     "- Низкий баланс"},
    {Models("11-14"), 5, Groups({}), "[05] ПИТАНИЕ",
     "События о состоянии системы питания:\r"
     "- Переход на резерв. питание\r"
     "- Восстановление основного питания\r"
     "- Разряд АКБ\r"
     "- Высок. напр. питания\r"
     "- Низкое напр. питания"},
    {Models("11-14"), 6, Groups({}), "[06] \"ВХОД\"",
     "Сообщение о нарушении шлейфа с задержкой:\r"
     "- Вход"},
    {Models("11-14"), 7, Groups({}), "[07] \"ПАТРУЛЬ\"",
     "Сообщение:\r"
     "- Патруль"},
    {Models("11-14"), 8, Groups({}), "[08] \"ТИХАЯ ТРЕВОГА\"",
     "Сообщение о действии под принуждением:\r"
     "- Тихая тревога"},
    {Models("11-14"), 9, Groups({}), "[09] СЕРВИСНЫЕ",
     "Сервисные события\r"
     "- Запуск\r"
     "- Начало обучения\r"
     "- Конец обучения\r"
     "- Изменение настроек\r"
     "- Добавлено ключей"},
    {Models("11-14"), 10, Groups({}), "[10] КОНФИГУРАЦИЯ И СОСТОЯНИЕ",
     "Сообщения о конфигурации и состоянии:\r"
     "- Конфигурация\r"
     "- Состояние\r"
     "- CCID-Sim карт"},
    {Models("11-14"), 11, Groups({}), "[11] СБРОС",
     "События о сброса:\r"
     "- Сброс реле"},
    {Models("none"), 11, Groups({}), "[11] СБРОС", ""},
    {Models("11-14"), 12, Groups({}), "[12] КАНАЛЫ СВЯЗИ",
     "Информация о каналах связи:\r"
     "- Низкий GSM-сигнал\r"
     "- Активная Sim-карта"},
    {Models("11-14"), 13, Groups({}), "[13] \"ДЕЖУРНЫЙ РЕЖИМ\"",
     "Сообщение об исправности (периодическое):\r"
     "- Дежурный режим"},
    {Models("none"), 14, Groups({}), "[14] РАДИОКАНАЛ", ""},
    {Models("none"), 0, Groups({}), "", ""},
};

// Preset codes that EventSetText and EventSetColour single out.
constexpr int kAllGroupsPreset = 101;
constexpr int kStandardPreset = 102;
// Codes above this are presets.
constexpr int kHighestGroupCode = 100;
// Members of an event set that its text lists.
constexpr int kLastListedGroup = 16;

// Builds a set from a row's group mask, where bit g stands for group g.
EventGroupSet SetOf(std::uint32_t groups) {
    return EventGroupSet(groups);
}

// Calls visit on each row offered to the current model, in table order; a false return ends the
// walk.
template <typename Visit>
void ForEachApplyingRow(Visit visit) {
    for (const EventGroupRow& row : kEventGroupRows) {
        if (AppliesToCurrentModel(row.models) && !visit(row)) {
            return;
        }
    }
}

// n counts from 1 over applying rows only. On models 11..14, n = 3 gives the row of group 1, right
// after the two presets. An n of 0 or below never reaches zero when decremented, so it gives
// nullptr, as does an n beyond the count.
const EventGroupRow* NthApplyingRow(int n) {
    const EventGroupRow* found = nullptr;
    ForEachApplyingRow([&](const EventGroupRow& row) {
        if (--n == 0)
            found = &row;
        // Returning false once found stops the walk at the n-th row.
        return found == nullptr;
    });
    return found;
}

// The first applying preset whose groups are exactly the set.
const EventGroupRow* PresetOf(const EventGroupSet& set) {
    const EventGroupRow* found = nullptr;
    ForEachApplyingRow([&](const EventGroupRow& row) {
        // Group rows are excluded by code even though their mask is 0; without that check an empty
        // set would match the first group row.
        if (row.code > kHighestGroupCode && SetOf(row.groups) == set)
            found = &row;
        return found == nullptr;
    });
    return found;
}

const std::string& RowText(const EventGroupRow& row) {
    // Built from every table row, applying or not, so a row's index in kEventGroupRows is its
    // index here; the row passed in must point into that table.
    static const std::vector<std::string> texts = JoinedTexts(kEventGroupRows);
    return texts[static_cast<std::size_t>(&row - kEventGroupRows)];
}

// True as soon as any listed group is a member.
bool HasAnyOf(const EventGroupSet& set, std::initializer_list<int> groups) {
    for (const int group : groups) {
        if (set.test(static_cast<std::size_t>(group)))
            return true;
    }
    return false;
}

// True when every member lies within first..last; an empty set passes.
bool WithinGroups(const EventGroupSet& set, int first, int last) {
    for (std::size_t g = 0; g < set.size(); ++g) {
        if (set.test(g) && (static_cast<int>(g) < first || static_cast<int>(g) > last)) {
            return false;
        }
    }
    return true;
}

}  // namespace

// Presets and groups count alike: 14 on models 11..14, 0 on any other model.
int EventGroupCount() {
    int count = 0;
    ForEachApplyingRow([&](const EventGroupRow&) {
        ++count;
        return true;
    });
    return count;
}

// Gives 0 when n is outside 1..EventGroupCount().
int EventGroupCodeAt(int n) {
    const EventGroupRow* row = NthApplyingRow(n);
    return row != nullptr ? row->code : 0;
}

EventGroupSet EventGroupSetAt(int n) {
    const EventGroupRow* row = NthApplyingRow(n);
    // A group row has a mask of 0, so only presets yield members here.
    return row != nullptr ? SetOf(row->groups) : EventGroupSet{};
}

// Only applying rows are searched, so codes 2 and 14 give the empty text on every model. For code
// 11, the first of its two rows is the one that applies on 11..14.
const std::string& EventGroupText(int code) {
    const EventGroupRow* found = nullptr;
    ForEachApplyingRow([&](const EventGroupRow& row) {
        if (row.code == code)
            found = &row;
        return found == nullptr;
    });
    return found != nullptr ? RowText(*found) : EmptyText();
}

// The colour is fixed by code alone, whatever the model: 1, 2 and 8 share light red, and codes 0,
// 15 and above, and the preset codes fall through to the window colour.
OptionColour EventGroupBackground(int code) {
    if (code == 1 || code == 2 || code == 8)
        return kLightRed;
    if (code == 3)
        return kLightGreen;
    if (code >= 4 && code <= 7)
        return kLightBlue;
    if (code >= 9 && code <= 14)
        return kLightCyan;
    return kWindowColour;
}

std::string EventSetText(const EventGroupSet& set) {
    // An empty set is named before the preset lookup.
    if (set.none())
        return text::Utf8ToCp1251("НЕТ СООБЩЕНИЙ");
    const EventGroupRow* preset = PresetOf(set);
    if (preset == nullptr) {
        // A set that matches no preset gets the custom label, then a colon and RangesText of the
        // set, limited by kLastListedGroup.
        return text::Utf8ToCp1251("ПОЛЬЗОВАТЕЛЬСКИЙ") + ':' + RangesText(set, kLastListedGroup);
    }
    std::string text = text::Utf8ToCp1251(preset->name);
    // The all-groups preset shows its name alone. Any other preset, such as the standard one with
    // groups 1, 3 and 5, adds its member list after a colon.
    if (preset->code == kAllGroupsPreset)
        return text;
    return text + ':' + RangesText(set, kLastListedGroup);
}

OptionColour EventSetColour(const EventGroupSet& set) {
    // A preset's colour takes precedence over any colour based on members.
    if (const EventGroupRow* preset = PresetOf(set)) {
        if (preset->code == kAllGroupsPreset)
            return kLightGreen;
        if (preset->code == kStandardPreset)
            return kLightRed;
        return kLightBlue;
    }
    if (set.none())
        return kWindowColour;
    // The checks run in priority order. {3, 8} is light red, not green, because 8 is tested first.
    // {9, 14} is cyan, while {4, 9} is blue because 4 lies outside 9..14.
    if (HasAnyOf(set, {1, 2, 8}))
        return kLightRed;
    if (set.test(3))
        return kLightGreen;
    if (WithinGroups(set, 9, 14))
        return kLightCyan;
    return kLightBlue;
}

OptionRecord SendingModeOfEventSet(const EventGroupSet& set) {
    // SMS sending-mode records.
    constexpr OptionRecord kAlarms = 1, kAlarmsAndService = 2, kAlarmsAndArming = 3, kAll = 4,
                           kLowBalance = 5, kUnused = 0;
    const ModelNumber model = CurrentModel();
    // Models 17 and 20 count groups 1..14 as everything; every other model counts 1..13.
    const int lastGroup = (model == 17 || model == 20) ? 14 : 13;
    EventGroupSet everyGroup;
    for (int g = 1; g <= lastGroup; ++g)
        everyGroup.set(static_cast<std::size_t>(g));
    // Example: on model 12, exactly groups 1..13 gives kAll. Adding group 14 breaks the match, and
    // the set then falls to kAlarmsAndService.
    if (set == everyGroup)
        return kAll;
    // Order decides overlaps: {1, 3} gives kAlarmsAndArming because 3 is tested before the alarm
    // groups, and {3, 5} gives kAlarmsAndService.
    if (HasAnyOf(set, {5, 6, 7, 9, 10, 11, 12, 13, 14}))
        return kAlarmsAndService;
    if (set.test(3))
        return kAlarmsAndArming;
    if (HasAnyOf(set, {1, 2, 8}))
        return kAlarms;
    if (set.test(4))
        return kLowBalance;
    // An empty set, or one holding only groups none of the tests name (such as 15 and above),
    // gives kUnused.
    return kUnused;
}

}  // namespace zorvel::model
