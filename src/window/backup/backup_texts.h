#pragma once

#include "window/shell_kit.h"

// What the program says about the copies of a device's file and about checking a write by
// reading it back.
namespace zorvel::window::backup_texts {

// Folders.
inline constexpr char kDefaultFolderName[] = "Резервные копии";
inline constexpr char kNoIdentifierFolder[] = "без идентификатора";

// A copy that cannot be made: nothing on the device is touched.
inline constexpr char kDeviceUnreadable[] =
    "Ошибка чтения файла устройства - резервная копия не может быть создана";
inline constexpr char kDeviceUnreadableHelp[] =
    "Запись в устройство не выполнялась.\nПроверьте подключение устройства";
inline constexpr char kBackupFailed[] =
    "Ошибка записи резервной копии - запись в устройство не выполнялась";
inline constexpr char kBackupFailedHelp[] =
    "Проверьте каталог резервных копий в настройках:\n%1\n"
    "отсутствие запрета записи и наличие свободного места";

// A write that does not read back as written.
inline constexpr char kReadBackFailed[] =
    "Ошибка проверки записи - файл не может быть прочитан из устройства";
inline constexpr char kReadBackDiffers[] =
    "Ошибка проверки записи - файл в устройстве отличается от записанного";
inline constexpr char kDifferenceAt[] =
    "Отличие в строке %1 (байт %2):\nзаписано: «%3»\nпрочитано: «%4»";
inline constexpr char kSizes[] = "Размер файла: записано %1 байт, прочитано %2 байт";
inline constexpr char kBackupKept[] = "Прежний файл устройства сохранён в резервной копии:\n%1";
inline constexpr char kNoBackup[] = "Прежнего файла в устройстве не было";
inline constexpr char kWriteAgain[] = "Повторите запись в устройство";

// The list of copies.
inline constexpr char kMenuItem[] = "Резервные копии...";
inline constexpr char kListTitle[] = "Резервные копии файла устройства";
inline constexpr char kListFolder[] = "Каталог: %1";
inline constexpr char kListEmpty[] = "Каталог: %1 - резервных копий нет";
inline constexpr const char* kListColumns[] = {"Дата", "Прибор", "Модель", "Псевдоним"};
inline constexpr char kOpen[] = "Открыть";
inline constexpr char kCompare[] = "Сравнить";
inline constexpr char kClose[] = "Закрыть";

// The settings dialog.
inline constexpr char kSettingsFolder[] = "Каталог резервных копий:";
inline constexpr char kSettingsKeep[] = "Хранить копий каждого прибора:";

}  // namespace zorvel::window::backup_texts
