/*
 * Prints the whole form through the FormTest fixture and checks what lands on the recording
 * canvas. Use picks a model, config_ and options_ are edited before each Print, and Print returns
 * the canvas, taking a page height where one is given. The tests cover which blocks each model
 * prints and in what order, the header and footer texts, masking of secrets, how several kinds of
 * parameter read, and layout: table widths, page bottoms, and which blocks must share a page.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "model/commands.h"
#include "model/model_counts.h"
#include "window/print/form_fixture.h"

namespace zorvel::window::print::testing {
namespace {

namespace cmd = model::cmd;

// Titles are matched by prefix, so a title may carry its value in the same text (the footer's date
// does). No entry may be a prefix of another, or one text would yield two titles.
const char* const kTitles[] = {
    "Конфигурация устройства:",
    "Ключ шифрования файла :",
    "Тип устройства:",
    "Сигнализация и индикация:",
    "Общие параметры:",
    "Параметры работы SNMP-системы:",
    "Задержки на выход разделов (секунды)",
    "Шлейфы:",
    "Реле:",
    "Передача SMS-сообщений по ключам:",
    "Передача SMS-сообщений:",
    "Передача сообщений по дозвону:",
    "Параметры IP/UDP-связи:",
    "Параметры сеансов связи:",
    "Параметры GPRS-подключения:",
    "Параметры подключения к локальной сети:",
    "Параметры Ethernet-подключения к локальной сети:",
    "Параметры Wi-Fi-подключения к локальной сети:",
    "Параметры использованния каналов RS485:",
    "Параметры использования радиоканала:",
    "Параметры обновления ПО:",
    "Ключи:",
    "Дата печати:",
};

// The block titles the form printed, in their order.
std::vector<std::string> PrintedTitles(const RecordingCanvas& canvas) {
    std::vector<std::string> titles;
    for (const auto& text : canvas.texts) {
        for (const char* title : kTitles) {
            // rfind at position 0 is a starts-with test. Every title is tried without a break, so
            // the output follows the drawing order of the texts.
            if (text.text.rfind(title, 0) == 0) {
                titles.push_back(title);
            }
        }
    }
    return titles;
}

// One parameter of BlockOrder: a model number and the exact title sequence its form must print.
struct ModelBlocks {
    model::ModelNumber model;
    std::vector<std::string> titles;
};

// gtest calls this to name the parameter in test names and failures. The cast makes the model
// print as a number whatever type ModelNumber has.
void PrintTo(const ModelBlocks& blocks, std::ostream* out) {
    *out << "model " << int(blocks.model);
}

class BlockOrder : public FormTest, public ::testing::WithParamInterface<ModelBlocks> {};

TEST_P(BlockOrder, FollowsTheKeysOfTheModel) {
    Use(GetParam().model);
    // The lists are compared whole, so a missing, extra or reordered block fails the test.
    EXPECT_EQ(PrintedTitles(Print()), GetParam().titles);
}

// Four models with different block sets: 1 lacks partitions, 14 lacks dialing, and 22 lacks the
// identifier header and the network blocks.
INSTANTIATE_TEST_SUITE_P(
    Models, BlockOrder,
    ::testing::Values(
        // No partitions: no exit delays of partitions.
        ModelBlocks{
            1,
            {"Конфигурация устройства:", "Ключ шифрования файла :", "Тип устройства:",
             "Сигнализация и индикация:", "Общие параметры:", "Шлейфы:", "Реле:",
             "Передача SMS-сообщений по ключам:", "Передача SMS-сообщений:",
             "Передача сообщений по дозвону:", "Параметры IP/UDP-связи:",
             "Параметры сеансов связи:", "Параметры GPRS-подключения:", "Ключи:", "Дата печати:"}},
        ModelBlocks{5,
                    {"Конфигурация устройства:", "Ключ шифрования файла :", "Тип устройства:",
                     "Сигнализация и индикация:", "Общие параметры:",
                     "Задержки на выход разделов (секунды)",
                     "Шлейфы:", "Реле:", "Передача SMS-сообщений по ключам:",
                     "Передача SMS-сообщений:", "Передача сообщений по дозвону:",
                     "Параметры IP/UDP-связи:", "Параметры сеансов связи:",
                     "Параметры GPRS-подключения:", "Параметры подключения к локальной сети:",
                     "Параметры Ethernet-подключения к локальной сети:", "Параметры обновления ПО:",
                     "Ключи:", "Дата печати:"}},
        // No GSM dialing.
        ModelBlocks{14,
                    {"Конфигурация устройства:", "Ключ шифрования файла :", "Тип устройства:",
                     "Сигнализация и индикация:", "Общие параметры:",
                     "Задержки на выход разделов (секунды)", "Шлейфы:", "Реле:",
                     "Передача SMS-сообщений по ключам:", "Передача SMS-сообщений:",
                     "Параметры IP/UDP-связи:", "Параметры сеансов связи:",
                     "Параметры GPRS-подключения:", "Параметры подключения к локальной сети:",
                     "Параметры Ethernet-подключения к локальной сети:", "Параметры обновления ПО:",
                     "Ключи:", "Дата печати:"}},
        // No identifier: no header text, no IP tables; no exit delay at all, no relays.
        ModelBlocks{22,
                    {"Ключ шифрования файла :", "Тип устройства:", "Сигнализация и индикация:",
                     "Общие параметры:", "Задержки на выход разделов (секунды)",
                     "Шлейфы:", "Реле:", "Ключи:", "Дата печати:"}}));

// Three models cover the three ways the exit delay is kept: a single value, one per partition, or
// none.
TEST_F(FormTest, ExitDelayIsPrintedOnceWhereverTheModelKeepsIt) {
    // One delay for the device: in the common parameters, no table of partitions.
    Use(1);
    RecordingCanvas single = Print();
    EXPECT_TRUE(single.Drew("Задержка на выход"));
    EXPECT_FALSE(single.Drew("Задержки на выход разделов"));
    // One per partition: the table, and no single row that would read 0.
    Use(14);
    RecordingCanvas each = Print();
    EXPECT_FALSE(each.Drew("Задержка на выход"));
    EXPECT_TRUE(each.Drew("Задержки на выход разделов"));
    // No exit delay at all.
    Use(18);
    RecordingCanvas none = Print();
    EXPECT_FALSE(none.Drew("Задержка на выход"));
    EXPECT_FALSE(none.Drew("Задержки на выход разделов"));
}

TEST_F(FormTest, DeviceTableStandsAloneWithoutSimCards) {
    Use(10);
    // Model 10 has no ph parameter, so the device type must print without the balance-control rows
    // that model 1 shows.
    ASSERT_FALSE(config_.HasParam(cmd::ph));
    const RecordingCanvas canvas = Print();
    EXPECT_TRUE(canvas.Drew("Тип устройства:Зорвел-M10"));
    EXPECT_FALSE(canvas.Drew("Контроль баланса"));
    Use(1);
    EXPECT_TRUE(Print().Drew("Контроль баланса"));
}

TEST_F(FormTest, ExitDelaysOfPartitionsRunDownTheColumns) {
    Use(14);
    ASSERT_EQ(model::PartitionCount(), 16);
    // The delays are 101 to 116, so every delay differs from every partition number and a swapped
    // cell is caught.
    for (int p = 1; p <= 16; ++p) {
        config_.SetPartitionExitDelay(p, 100 + p);
    }
    const RecordingCanvas canvas = Print();
    const int title = IndexOf(canvas, "Задержки на выход разделов");
    ASSERT_GE(title, 0);
    std::vector<std::string> cells;
    // Reads 48 texts after the title: 16 header cells (eight "№"/"Выход" pairs), then two rows of
    // 16.
    for (int i = title + 1; i <= title + 16 + 16 + 16; ++i) {
        cells.push_back(canvas.texts[i].text);
    }
    // Eight pairs of headers, then two rows: partitions 1 and 2 in the first pair.
    EXPECT_EQ(cells[0], "№");
    EXPECT_EQ(cells[15], "Выход");
    // Partitions run down the columns. Row one holds 1, 3, …, 15 and row two holds 2, 4, …, 16, so
    // cells[46] is the seventh pair of row two: 2 + 2·7 = 16.
    EXPECT_EQ(cells[16], "1");
    EXPECT_EQ(cells[17], "101");
    EXPECT_EQ(cells[18], "3");
    EXPECT_EQ(cells[32], "2");
    EXPECT_EQ(cells[33], "102");
    EXPECT_EQ(cells[46], "16");
}

TEST_F(FormTest, HeaderAndIdentifierAreGroupedCopiesAndTheConfigurationIsUnchanged) {
    Use(5);
    config_.SetParamText(cmd::oa, 0, 1, Cp("Склад"));
    config_.SetParamText(cmd::gi, 0, 1, "12AB");
    // The copy lets the test prove that printing, which pads and groups the identifier, leaves the
    // stored configuration untouched.
    const model::T_ComDevice_Config before = config_;
    const RecordingCanvas canvas = Print();
    EXPECT_EQ(canvas.texts[0].text,
              "Конфигурация устройства:(\"0000-0000-12AB\")(\"Склад\"/0000-0000-12AB)");
    EXPECT_EQ(canvas.texts[0].style, kBold | kUnderline);
    EXPECT_EQ(config_, before);
    EXPECT_EQ(config_.ParamText(cmd::gi, 0, 1), "12AB");
    EXPECT_EQ(JobTitle(config_), Cp("Зорвел-M05(0000-0000-12AB)"));
}

TEST_F(FormTest, EmptyIdentifierPrintsTwelveZeros) {
    Use(1);
    const RecordingCanvas canvas = Print();
    EXPECT_EQ(canvas.texts[0].text,
              "Конфигурация устройства:(\"0000-0000-0000\")(\"\"/0000-0000-0000)");
    // The printed zeros are not written back; the stored identifier stays empty.
    EXPECT_TRUE(config_.ParamText(cmd::gi, 0, 1).empty());
}

class Secrets : public FormTest, public ::testing::WithParamInterface<bool> {};

// Five kinds of secret plus a key code are set at once, so one flag must govern all of them.
TEST_P(Secrets, AreMaskedUnlessChosen) {
    Use(5);
    config_.SetParamText(cmd::ks, 1, 1, "FILEKEY1");
    config_.SetParamText(cmd::password, 0, 1, "4321");
    config_.SetParamText(cmd::gk, 2, 1, "0102030405060708");
    config_.SetParamNum(cmd::sm, 0, 1, 1);
    config_.SetParamText(cmd::gp, 1, 1, "gprspass");
    config_.SetKeyCode(3, "ABCDEF123456");
    // One choice decides for every secret, key codes included.
    const bool shown = GetParam();
    options_.withSecrets = shown;
    const RecordingCanvas canvas = Print();
    EXPECT_EQ(canvas.Drew("\"FILEKEY1\""), shown);
    EXPECT_EQ(canvas.Drew("\"4321\""), shown);
    // The gk value prints as hyphen-separated pairs when shown.
    EXPECT_EQ(canvas.Drew("01-02-03-04-05-06-07-08"), shown);
    EXPECT_EQ(canvas.Drew("gprspass"), shown);
    EXPECT_EQ(canvas.Drew("ABCDEF123456"), shown);
    // When hidden, at least one eight-star mask appears; when shown, none does.
    EXPECT_EQ(canvas.Drew("********"), !shown);
}

INSTANTIATE_TEST_SUITE_P(Choices, Secrets, ::testing::Bool());

TEST_F(FormTest, WifiPasswordFollowsTheSecretsChoice) {
    // The first model with a Wi-Fi network.
    model::ModelNumber wifi = 0;
    // Models are tried in order until one has the ws parameter. The loop stops there and leaves
    // config_ on that model, and 0 marks that none was found.
    for (model::ModelNumber m = model::kFirstModel; m <= model::kLastModel && wifi == 0; ++m) {
        Use(m);
        if (config_.HasParam(cmd::ws)) {
            wifi = m;
        }
    }
    ASSERT_NE(wifi, 0);
    // The password holds a comma, and the shown form prints it as a dot. Drew is case-sensitive,
    // so the "Wi-Fi" titles never match "wifi".
    config_.SetParamText(cmd::wk, 0, 1, "wifi,pass");
    EXPECT_FALSE(Print().Drew("wifi"));
    options_.withSecrets = true;
    EXPECT_TRUE(Print().Drew("wifi.pass"));
}

TEST_F(FormTest, LoopsRelaysAndPhonesPrintAsTheirTypesSay) {
    Use(5);
    config_.SetLoopMode(2, 1);
    config_.SetLoopDelay(2, 30);
    // The relay type and the loop delay check that a type decides its text: the lock relay prints
    // no delay, while the delayed loop appends "(30сек.)".
    config_.SetRelayType(1, 10);  // "ЗАМОК"
    config_.SetRelayDelay(1, 45);
    config_.SetParamNum(cmd::sn, 3, 1, 1);  // "ТРЕВОЖНЫЕ" without a number
    config_.SetParamText(cmd::dn, 4, 2, "+70001112233");
    config_.SetParamNum(cmd::dn, 4, 1, 4);
    config_.SetParamNum(cmd::ds, 0, 1, 2);
    const RecordingCanvas canvas = Print();
    EXPECT_TRUE(canvas.Drew("охранный с задержкой (вход/выход)(30сек.)"));
    EXPECT_TRUE(canvas.Drew("ЗАМОК"));
    EXPECT_FALSE(canvas.Drew("45 сек."));
    EXPECT_FALSE(canvas.Drew("ТРЕВОЖНЫЕ"));
    EXPECT_TRUE(canvas.Drew("ТРЕВ. (ГОЛОС), прочие - инорируются"));
    // The data mode's name alone, without a trailing "|".
    const int mode = IndexOf(canvas, "Способ передачи тревожных сообщ.:");
    ASSERT_GE(mode, 0);
    EXPECT_EQ(canvas.texts[mode + 1].text, "Только звонок без соединения (ГОЛОС)");
}

TEST_F(FormTest, FooterCarriesTheDateAndTheSignatureAtTheRight) {
    Use(1);
    const RecordingCanvas canvas = Print();
    ASSERT_GE(canvas.texts.size(), 2u);
    const auto& date = canvas.texts[canvas.texts.size() - 2];
    const auto& signature = canvas.texts.back();
    EXPECT_EQ(date.text, "Дата печати:13.12.2026");
    EXPECT_EQ(signature.text, "Подпись:           /                    /");
    // The signature is 41 characters wide and right-aligned to end 150 in from the default
    // printable width: 1950 − 150 = 1800, so x = 1800 − 410 = 1390.
    EXPECT_EQ(signature.x + 41 * RecordingCanvas::kCharacter, 1950 - 150);
    EXPECT_EQ(signature.y, date.y);
}

// An A4 page printed in the program's font holds 81 characters across; no table of any model is
// wider than the 78 that the form is made of.
TEST_F(FormTest, EveryTableOfEveryModelFitsAcrossThePage) {
    // 78 characters plus half a character of slack for the right frame edge: 785 at 10 per
    // character, on a canvas 810 wide.
    constexpr int kWidth = 78 * RecordingCanvas::kCharacter + RecordingCanvas::kCharacter / 2;
    for (model::ModelNumber m = model::kFirstModel; m <= model::kLastModel; ++m) {
        Use(m);
        RecordingCanvas canvas(2800, 81 * RecordingCanvas::kCharacter);
        PrintEngine engine(canvas);
        PrintForm(engine, config_, options_);
        ASSERT_FALSE(canvas.boxes.empty());
        for (const auto& box : canvas.boxes) {
            EXPECT_LE(box.x2, kWidth) << "model " << int(m);
        }
    }
}

// Nothing is cut off at any page size: every text, rule and box ends above the page bottom, and
// blocks side by side share their page.
TEST_F(FormTest, NothingRunsPastThePageBottomAtAnyPageHeight) {
    // The step of 97 moves page breaks to many offsets within each block across 22 heights from
    // 700 to 2737.
    for (const model::ModelNumber m : {1, 5, 9, 14}) {
        Use(m);
        for (int height = 700; height <= 2800; height += 97) {
            const RecordingCanvas canvas = Print(height);
            for (const auto& text : canvas.texts) {
                ASSERT_LT(text.y, height)
                    << "model " << int(m) << " page " << height << ": " << text.text;
            }
            for (const auto& box : canvas.boxes) {
                ASSERT_LT(box.y2, height) << "model " << int(m) << " page " << height;
            }
            const int sms = IndexOf(canvas, "Передача SMS-сообщений по ключам:");
            const int beside = IndexOf(canvas, "Передача SMS-сообщений:");
            // The two SMS blocks come together or not at all, and when present they share a page.
            ASSERT_EQ(sms >= 0, beside >= 0);
            if (sms >= 0) {
                EXPECT_EQ(canvas.texts[sms].page, canvas.texts[beside].page);
            }
        }
    }
}

// The footer never stands alone on a page: at every page height the last block (or the last keys
// table) shares the footer's page, and nothing runs past the bottom.
TEST_F(FormTest, TheFooterStaysWithTheLastBlockAtAnyPageHeight) {
    for (const model::ModelNumber m : {1, 5, 9, 14, 22}) {
        Use(m);
        // The finer 13-unit step tries about 160 heights, so the footer meets the break at many
        // points.
        for (int height = 700; height <= 2800; height += 13) {
            const RecordingCanvas canvas = Print(height);
            const int date = IndexOf(canvas, "Дата печати:");
            // An index of at least 1 guarantees a preceding text to compare pages with.
            ASSERT_GE(date, 1) << "model " << int(m);
            EXPECT_EQ(canvas.texts[date].page, canvas.texts[date - 1].page)
                << "model " << int(m) << " page " << height << ": footer apart from \""
                << canvas.texts[date - 1].text << "\"";
            EXPECT_LT(canvas.texts.back().y, height) << "model " << int(m) << " page " << height;
            EXPECT_FALSE(canvas.boxes.empty());
            // The last framed table must fall on the footer's page too, not only the last text.
            EXPECT_EQ(canvas.boxes.back().page, canvas.texts[date].page)
                << "model " << int(m) << " page " << height;
        }
    }
}

}  // namespace
}  // namespace zorvel::window::print::testing
