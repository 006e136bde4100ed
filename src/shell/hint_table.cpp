#include "shell/hint_table.h"

#include <QString>
#include <QVariant>
#include <QWidget>
#include <array>

namespace zorvel::shell {
namespace {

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

}  // namespace

std::span<const R_HELP_Type> HelpTable() {
    return kHelpTable;
}

const char* FindHelp(std::int32_t number) {
    for (const R_HELP_Type& entry : kHelpTable) {
        if (entry.Number == number) {
            return entry.Text;
        }
    }
    return nullptr;
}

void SetHelp(QWidget& control, std::int32_t number) {
    const char* text = FindHelp(number);
    if (text == nullptr) {
        return;
    }
    control.setProperty(kHelpContextProperty, number);
    control.setToolTip(QString::fromUtf8(text).replace('\r', '\n'));
}

std::int32_t HelpContext(const QWidget& control) {
    return control.property(kHelpContextProperty).toInt();
}

}  // namespace zorvel::shell
