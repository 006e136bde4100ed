/*
 * Builds the --help text and the manual page from the same program name, summary, synopsis, option
 * table and exit-status table, so the two cannot drift apart. HelpText lays the tables out with
 * manual::HelpList at a fixed column. ManualPage feeds the same tables to manual::ManPage section
 * by section and adds description paragraphs that only the page has. The exit codes come from the
 * print-pdf command's constants, so both texts show the values that command returns.
 */
#include "app/help.h"

#include <string_view>
#include <vector>

#include "manual/help_list.h"
#include "manual/man_page.h"
#include "window/print/print_pdf_command.h"

namespace zorvel::app {
namespace {

constexpr std::string_view kProgram = "zorvel-configurator";
constexpr std::string_view kVersion = ZORVEL_VERSION;
constexpr std::string_view kSummary = "Конфигуратор приборов охранно-пожарной сигнализации Зорвел";
constexpr std::string_view kUsageLabel = "Использование: ";
constexpr std::string_view kExitStatusHeading = "Коды завершения с --print-pdf:";
// This is the column passed to HelpList for both the option list and the exit-status list.
constexpr std::size_t kListColumn = 13;

// There are two synopsis lines, one for the desktop form and one for the headless PDF form;
// HelpText indents the second line under the first.
std::vector<std::string> Synopsis() {
    const std::string program(kProgram);
    return {program + " [-debug] [ФАЙЛ]", program + " " + window::kPrintPdfOption +
                                              " PDF ФАЙЛ [--key-file КЛЮЧ] [--with-secrets]"};
}

std::vector<manual::Entry> Options() {
    return {
        {"ФАЙЛ",
         "конфигурация (.ini, .gsm или .cry), открываемая при запуске;\n"
         "без него открывается config.ini (или config.cry) текущей папки"},
        {"-debug", "показать меню \"Отладка\""},
        {std::string(window::kPrintPdfOption) + " PDF",
         "записать печатную форму ФАЙЛа в файл PDF и завершить работу, не открывая окна"},
        {"--key-file КЛЮЧ", "файл, первая строка которого - ключ зашифрованного ФАЙЛа (.cry)"},
        {"--with-secrets", "печатать ключи и пароли, не скрывая их"},
        {"--help", "эта справка"},
        {"--version", "версия программы"},
    };
}

// Only 0 is written out literally; the other codes are formatted from the print-pdf constants.
std::vector<manual::Entry> ExitStatuses() {
    return {
        {"0", "PDF записан"},
        {std::to_string(window::kPrintPdfExitUsage), "ошибка в командной строке"},
        {std::to_string(window::kPrintPdfExitDataError),
         "ФАЙЛ не является файлом конфигурации или ключ к нему не подходит"},
        {std::to_string(window::kPrintPdfExitNoInput), "ФАЙЛ или файл ключа не читается"},
        {std::to_string(window::kPrintPdfExitCannotCreate), "PDF не удаётся записать"},
    };
}

// What the manual page adds to --help.
constexpr std::string_view kDescription[] = {
    "Техник выбирает модель прибора, открывает конфигурацию из папки или прямо с прибора, "
    "который при подключении по USB виден как съёмный диск, правит её на вкладках, проверяет, "
    "сохраняет или записывает обратно в прибор и печатает форму конфигурации.",
    "С --print-pdf программа не открывает окна и не нуждается в дисплее: она открывает ФАЙЛ так "
    "же, как команда открытия, записывает его печатную форму в PDF и завершает работу.",
};

}  // namespace

std::string HelpText() {
    const std::vector<std::string> synopsis = Synopsis();
    // The second synopsis line is indented by manual::Width of the usage label rather than by
    // size(). In UTF-8 the Cyrillic label's byte count is larger than its visible width, so size()
    // would misalign it.
    return std::string(kProgram) + " " + std::string(kVersion) + "\n" + std::string(kSummary) +
           ".\n\n" + std::string(kUsageLabel) + synopsis[0] + "\n" +
           std::string(manual::Width(kUsageLabel), ' ') + synopsis[1] + "\n\n" +
           manual::HelpList(Options(), kListColumn) + "\n" + std::string(kExitStatusHeading) +
           "\n" + manual::HelpList(ExitStatuses(), kListColumn);
}

std::string ManualPage() {
    // The third argument is the page's section title, passed as text.
    manual::ManPage page(kProgram, kVersion, "Команды пользователя");
    page.Section("ИМЯ");
    page.Paragraph(std::string(kProgram) + " - " + std::string(kSummary));
    page.Section("ОБЗОР");
    page.Lines(Synopsis());
    page.Section("ОПИСАНИЕ");
    // The summary opens the description, and the paragraphs that only the page has follow it.
    page.Paragraph(std::string(kSummary) + ".");
    for (const std::string_view paragraph : kDescription) {
        page.Paragraph(paragraph);
    }
    page.Section("ПАРАМЕТРЫ");
    page.Entries(Options());
    page.Section("КОДЫ ЗАВЕРШЕНИЯ");
    // The exit-status heading is repeated as a paragraph so the entries read as the codes of
    // --print-pdf.
    page.Paragraph(kExitStatusHeading);
    page.Entries(ExitStatuses());
    page.Section("СМОТРИТЕ ТАКЖЕ");
    page.Paragraph("zorvel-cli(1)");
    return page.Text();
}

}  // namespace zorvel::app
