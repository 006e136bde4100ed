#include "app/app_options.h"

namespace zorvel::app {

std::optional<std::string> InfoOptionText(const std::vector<std::string>& arguments) {
    if (arguments.empty()) {
        return std::nullopt;
    }
    const std::string version = "zorvel-configurator " ZORVEL_VERSION "\n";
    if (arguments.front() == "--version") {
        return version;
    }
    if (arguments.front() == "--help" || arguments.front() == "-h") {
        return version +
               "Конфигуратор приборов охранно-пожарной сигнализации Зорвел.\n\n"
               "Использование: zorvel-configurator [-debug] [ФАЙЛ]\n\n"
               "  ФАЙЛ       конфигурация (.ini, .gsm или .cry), открываемая при запуске;\n"
               "             без него открывается config.ini (или config.cry) текущей папки\n"
               "  -debug     показать меню \"Отладка\"\n"
               "  --help     эта справка\n"
               "  --version  версия программы\n";
    }
    return std::nullopt;
}

}  // namespace zorvel::app
