#pragma once

#include <array>

// Caption tables of the painted buttons: a button with tag t shows caption t (1-based) of its
// form's table and image t - 1 of the form's image list.
namespace zorvel::shell {

inline constexpr std::array<const char*, 14> kMainButtonCaptions{
    "Открыть",
    "Печать",
    "В устройство...",
    "Сохранить",
    "Связь",
    "По-умолчанию",
    "Настройки",
    "Отменить",
    "Открыть файл",
    "Выбрать файл \"в ручную\"",
    "Генерация ключа",
    "Очистка ключа",
    "Разделы для очистки",
    "Очистить разделы",
};

inline constexpr std::array<const char*, 3> kErrorButtonCaptions{"Установить \"по-умолчанию\"",
                                                                 "Продолжить", "Исправить"};

inline constexpr std::array<const char*, 3> kOkButtonCaptions{"Отказаться", "Завершить",
                                                              "Продолжить"};

inline constexpr std::array<const char*, 5> kQuestionButtonCaptions{
    "Сохранить", "Не сохранять", "Отказаться", "Восстановить", "Не восстанавливать"};

inline constexpr std::array<const char*, 2> kDiskButtonCaptions{"Отказаться", "Выбрать"};

inline constexpr std::array<const char*, 3> kConfigButtonCaptions{"Отказаться", "Применить", ""};

inline constexpr std::array<const char*, 2> kPathTreeButtonCaptions{"Отказаться", "Применить"};

// Tags of the main window's buttons.
inline constexpr int kTagOpen = 1;
inline constexpr int kTagPrint = 2;
inline constexpr int kTagSaveToDevice = 3;
inline constexpr int kTagSave = 4;
inline constexpr int kTagDefault = 6;
inline constexpr int kTagConfig = 7;
inline constexpr int kTagCancelOpenList = 8;
inline constexpr int kTagOpenList = 9;
inline constexpr int kTagOpenDirectly = 10;

}  // namespace zorvel::shell
