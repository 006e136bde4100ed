/*
 * Maps help numbers to help texts and binds them to controls. Lookups search the main window's
 * fixed table first, then the tables pages and windows added, in the order they were added, and
 * the first entry with the number wins. SetHelp writes the number into a dynamic property and the
 * text into the tooltip. HelpContext reads the number back.
 */
#include "shell/hint_table.h"

#include <QString>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <array>
#include <vector>

namespace zorvel::shell {
namespace {

// Name of the dynamic property that holds the bound number.
constexpr const char* kHelpContextProperty = "helpContext";

// In table order; a lookup finds the first entry of a number.
constexpr std::array kHelpTable{
    R_HELP_Type{1, "Указание ключа, используемого для шифрования файла конфигурации"},
    R_HELP_Type{10,
                "Открытие имеющегося конфигурационного файла:\r"
                "- из памяти прибора (при подключении прибора к компьютеру по интерфейсу USB)\r"
                "- из любого каталога в котором он ранее был сохранен."},
    R_HELP_Type{11, "Печать формуляра конфигурации устройства"},
    R_HELP_Type{12, "Запись конфигурации в устройство"},
    R_HELP_Type{13, "Сохранить конфигурацию в файл"},
    R_HELP_Type{14, "Установка конфигурации в состояние \"по-умолчанию\""},
    R_HELP_Type{15, "Настройки параметров работы программы"},
    R_HELP_Type{16,
                "Список файлов конфигурации, размещенных в заданном каталоге\r"
                "Отображаются Файлы конфигурации с расширениями INI и CRY\r"
                "Для выбранных корнфигураций возможно выполнять сортировку по столбцам"},
    R_HELP_Type{17, "Установление связи с прибором"},
    R_HELP_Type{18, "Обновление ПО прибора"},
    R_HELP_Type{19, "Обновление параметров работы"},
};

// The tables the pages and windows add, in the order they were added.
std::vector<std::span<const R_HELP_Type>>& AddedTables() {
    // A function-local static exists on first use whatever the order of static initialisation. The
    // spans do not own their entries, so an added table must outlive every lookup.
    static std::vector<std::span<const R_HELP_Type>> tables;
    return tables;
}

const char* FindIn(std::span<const R_HELP_Type> table, std::int32_t number) {
    // A linear search on Number, so duplicates inside one table resolve to the earlier entry.
    const auto entry = std::ranges::find(table, number, &R_HELP_Type::Number);
    return entry == table.end() ? nullptr : entry->Text;
}

}  // namespace

std::span<const R_HELP_Type> HelpTable() {
    return kHelpTable;
}

void AddHelpTable(std::span<const R_HELP_Type> table) {
    auto& tables = AddedTables();
    // Tables are compared by start address only, not by length or contents; empty tables are never
    // stored.
    const bool added = std::ranges::any_of(
        tables, [&](std::span<const R_HELP_Type> t) { return t.data() == table.data(); });
    if (!added && !table.empty()) {
        tables.push_back(table);
    }
}

const char* FindHelp(std::int32_t number) {
    if (const char* text = FindIn(kHelpTable, number)) {
        return text;
    }
    for (std::span<const R_HELP_Type> table : AddedTables()) {
        if (const char* text = FindIn(table, number)) {
            return text;
        }
    }
    return nullptr;
}

void SetHelp(QWidget& control, std::int32_t number) {
    // The pages set their hints again at every build: a control that has this one keeps it.
    if (const QVariant current = control.property(kHelpContextProperty);
        current.isValid() && current.toInt() == number) {
        return;
    }
    const char* text = FindHelp(number);
    if (text == nullptr) {
        return;
    }
    // The property is written only after the text is found, so an unknown number changes neither
    // the property nor the tooltip.
    control.setProperty(kHelpContextProperty, number);
    // Each "\r" becomes "\n" so the tooltip breaks its lines.
    control.setToolTip(QString::fromUtf8(text).replace('\r', '\n'));
}

std::int32_t HelpContext(const QWidget& control) {
    // With no property the invalid QVariant converts to 0.
    return control.property(kHelpContextProperty).toInt();
}

}  // namespace zorvel::shell
