#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "cli/config_file.h"
#include "cli/run_tool.h"
#include "model/current_model.h"
#include "text/cp1251.h"

namespace zorvel::cli {
namespace {

CliRun RunCheck(std::vector<std::string> args) {
    model::ScopedCurrentModel keep(model::CurrentModel());
    args.insert(args.begin(), "check");
    return RunTool(std::move(args));
}

using testing::kHeader;
using testing::WriteConfig;

TEST(CliCheck, ACleanConfigurationHasNoFaults) {
    const std::string path =
        WriteConfig("check_clean.ini", std::string(kHeader) + "ks1-secret\n!!-52871\ncm-1.15\n");
    const CliRun run = RunCheck({path});
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_EQ(run.out, "");
}

// The reader puts schema defaults in place of out-of-range numbers, so a file can hold only the
// faults that are not about ranges.
TEST(CliCheck, ReportsEveryFaultInRuleOrder) {
    const std::string path = WriteConfig(
        "check_faults.ini", std::string(kHeader) + "cb1-5\ncb2-5.*100#\n!!-1234\ncm-2.15\n");
    const CliRun run = RunCheck({path});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out,
              "Общие\tНе заданы команды для выполнения контроля баланса\tПри установленном "
              "ненулевом периоде контроля баланса должна быть задана команды, соответсвтующая "
              "GSM-оператору, предоставившему SIM-карту\n"
              "Общие\tПароль удаленного управления должен иметь длину 5 символов\tВведите 5 "
              "символов пароля управления\n"
              "Общие\tНе задан ключ шифрования файла конфигурации\tДля защиты информации в "
              "приборе следует задать ключ шифрования\n");
    EXPECT_NE(run.err.find("3 fault(s)"), std::string::npos);
}

// The loops are checked loop by loop, in the order of the loops page's rows.
// Loop 2's entry delay of 0 becomes the default delay, as saving in the desktop program stores it.
TEST(CliCheck, ReportsLoopFaultsOfTheLoopsAsSaved) {
    const std::string path =
        WriteConfig("check_loops.ini", std::string(kHeader) +
                                           "ks1-secret\n!!-52871\ncm-1.15\nlm1-15.0\nlm2-1.0\n"
                                           "lm3-15.0\nzn1-1,2,3,4\n");
    const CliRun run = RunCheck({path});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out,
              "Шлейфы\tДля раздела задано больше одного управляющего шлейфа.\tИзмените тип "
              "шлейфа или номер закрепленного раздела\n");
}

// The phones are checked line by line, then the full set of voice types.
TEST(CliCheck, ReportsDialingFaultsPhoneByPhone) {
    const std::string path =
        WriteConfig("check_gsm.ini",
                    std::string(kHeader) + "ks1-secret\n!!-52871\ncm-1.15\ndn2-1.\ndn3-5.101\n");
    const CliRun run = RunCheck({path});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out,
              "GSM-дозвон\tНе заданы номера для задействованных телефонов.\tНеобходимо задать "
              "номера для используемых телефонов\n"
              "GSM-дозвон\tНе задан полный набор телефонов для передачи сообщений дозвоном без "
              "соединения (ГОЛОС).\tНеобходимо задать не менее одного телефона для каждого "
              "основного типа сообщений (Взятия, Снятия, Дежурные режимы, Тревоги)\n");
}

TEST(CliCheck, ReportsTheServerFaultsInPageOrder) {
    const std::string path = WriteConfig(
        "check_servers.ini", std::string(kHeader) +
                                 "ks1-secret\n!!-52871\ncm-1.15\nsm-1\ngs5-1234.10001\nie-1\n"
                                 "ip3-255,255,256,0\ngs8-host,example,org.10001\n");
    const CliRun run = RunCheck({"--current", "12", path});
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_EQ(run.out,
              "GPRS\tНедопустимое DNS-имя сервера для приема сообщений.\tDNS-имя сервера не "
              "может состоять из одних цифр\n"
              "Ethernet\tНедопустимая маска устройства.\tЭлементы маски должны находится в "
              "диапазоне 0..255\n");
}

// Faults name the page as the model's tab reads: the local network is "LAN" where it has Wi-Fi.
TEST(CliCheck, NamesTheLocalNetworkPageByItsTabOnTheModel) {
    const std::string path =
        WriteConfig("check_lan_caption.ini", std::string(kHeader) +
                                                 "ks1-secret\n!!-52871\ncm-1.15\nmb-0\nie-1\n"
                                                 "ip3-255,255,256,0\n");
    const CliRun run = RunCheck({"--current", "13", path});
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.err.find("model 13"), std::string::npos) << run.err;
    EXPECT_EQ(run.out,
              "LAN\tНедопустимая маска устройства.\tЭлементы маски должны находится в "
              "диапазоне 0..255\n");
}

TEST(CliCheck, UsesTheWordsOfTheFilesModel) {
    // A file with `ie` and without `cm` is an object terminal: the administrator password.
    const std::string path =
        WriteConfig("check_terminal.ini", std::string(kHeader) + "ks1-secret\nie-1\n!!-47193\n");
    const CliRun run = RunCheck({"--current", "22", path});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out,
              "Общие\tНе установлен пароль администратора или пароль имеет значение \"по "
              "умолчанию\"\tВведите 5 символов пароля администратора\n");
    EXPECT_NE(run.err.find("model 22"), std::string::npos);
}

TEST(CliCheck, ReportsRecipientsInUseWithoutNumbersOnBothSmsPages) {
    const std::string valid = std::string(kHeader) + "ks1-secret\n!!-52871\ncm-1.15\n";
    const std::string fault =
        "\tНе заданы номера для задействованных телефонов.\tНеобходимо задать номера для "
        "используемых телефонов\n";
    // Without event sets in the file the sending modes count: recipients 3 and 6.
    const CliRun modes = RunCheck(
        {WriteConfig("check_sms_modes.ini", valid + "sn3-1.\nsn6-4.\nsn7-2.112\nsu2-4,7.\n")});
    EXPECT_EQ(modes.status, 1);
    EXPECT_EQ(modes.out, "SMS" + fault + "SMS" + fault + "SMS-К" + fault);

    // With event sets the groups count instead of the modes: recipient 4 only.
    const CliRun sets =
        RunCheck({WriteConfig("check_sms_sets.ini", valid + "so1-.1\nso4-4.1,2\nsn3-1.\n")});
    EXPECT_EQ(sets.status, 1);
    EXPECT_EQ(sets.out, "SMS" + fault);
}

TEST(CliCheck, UsageAndInputErrors) {
    EXPECT_EQ(RunCheck({}).status, 64);
    EXPECT_EQ(RunCheck({"--current", "0", "a.ini"}).status, 64);
    EXPECT_EQ(RunCheck({"a.ini", "b.ini"}).status, 64);
    EXPECT_EQ(RunCheck({"--key"}).status, 64);

    const CliRun missing = RunCheck({::testing::TempDir() + "no_such_file.ini"});
    EXPECT_EQ(missing.status, 66);
    EXPECT_NE(missing.err.find("no_such_file.ini"), std::string::npos);

    const CliRun noKey = RunCheck({::testing::TempDir() + "device.cry"});
    EXPECT_EQ(noKey.status, 64);
    EXPECT_NE(noKey.err.find("--key"), std::string::npos);
}

}  // namespace
}  // namespace zorvel::cli
