#include <QFileDialog>
#include <QFileInfo>
#include <random>
#include <set>
#include <sstream>

#include "cli/run_cli.h"
#include "gui/open/open_fixture.h"
#include "gui/random_config.h"
#include "model/loop_keys.h"
#include "rules/param_page.h"
#include "shell/form_error_message.h"

// The desktop program and the command-line tool take a file the same way: for random texts of
// every model, opening in the main window and saving unedited writes what `normalize` writes, the
// messages of opening and the check's first fault are `check`'s first lines, and the saved text
// saves again unchanged.
namespace zorvel::window::testing {
namespace {

namespace cmd = model::cmd;

// Answers every error with "Исправить" and records it, chooses the output file in the save dialog,
// and closes every other dialog.
class RecordingRunner : public ModalRunner {
  public:
    explicit RecordingRunner(QString target) : target_(std::move(target)) {}

    int Run(QDialog& dialog, const QString& question) override {
        if (auto* files = dynamic_cast<QFileDialog*>(&dialog)) {
            files->selectFile(target_);
            return QDialog::Accepted;
        }
        if (dynamic_cast<TFormErrorMessage*>(&dialog) == nullptr) {
            return QDialog::Rejected;
        }
        questions.push_back(question);
        return TFormErrorMessage::kFix;
    }

    std::vector<QString> questions;

  private:
    QString target_;
};

// Lines a device file may carry that the program must take without harm.
const char* const kHostileLines[] = {
    "lm1-99.0",
    "lm1-abc.-5",
    "zz7-1",
    "sn99-1.123",
    "so1-.99,0,-1",
    "ra1-999,2",
    "oa-"
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789",
    "gi-0123456789ABCDEF",
    "gk2-0123456789ABCDEF0123",
    "ed-10",
    "ks1-",
    "--",
    "=",
};

// The defaults of model m with random values (everywhere, or in a few places so that most pages
// pass their checks), the first loop given a type the model may lack or an entry delay of 0, then
// some lines dropped and hostile lines added.
std::string RandomText(model::ModelNumber m, bool everywhere, std::mt19937& rng) {
    const auto chance = [&rng](int in) {
        return std::uniform_int_distribution<int>(1, in)(rng) == 1;
    };
    const model::ScopedCurrentModel current(m);
    model::T_ComDevice_Config config(m);
    if (everywhere) {
        zorvel::testing::FillWithRandomValues(config, rng);
    } else {
        // Past the checks of the defaults: a password, a file key and a key secret of our own.
        config.SetParamText(cmd::password, 0, 1, "52871");
        config.SetParamText(cmd::ks, 1, 1, "secret");
        config.SetParamText(cmd::os, 1, 1, "1A2B3C4D5E6F7081");
        // The changes go to one page's keys, so that the checks of later pages are met too.
        const auto page = static_cast<rules::PageId>(
            std::uniform_int_distribution<int>(0, rules::kPageCount - 1)(rng));
        zorvel::testing::ChangeAFewValues(
            config, std::uniform_int_distribution<int>(1, 3)(rng), rng,
            [page, m](std::uint8_t c) { return rules::PageOfCommand(c, 1, m) == page; });
    }
    if (everywhere && model::FindParam(model::LoopModeCommand(1), m) >= 0) {
        if (chance(2)) {
            config.SetLoopMode(1, 1);
            config.SetLoopDelay(1, 0);
        } else {
            config.SetLoopMode(1, std::uniform_int_distribution<int>(0, 20)(rng));
        }
    }
    std::vector<std::string> lines;
    files::WriteConfigText(config, lines, m);
    if (chance(2)) {
        std::erase_if(lines, [](const std::string& line) { return line.starts_with("so"); });
    }
    if (chance(3) && lines.size() > 2) {
        lines.erase(lines.begin() +
                    std::uniform_int_distribution<int>(1, static_cast<int>(lines.size()) - 1)(rng));
    }
    const int hostile = std::uniform_int_distribution<int>(0, 3)(rng);
    for (int n = 0; n < hostile; ++n) {
        const auto pick =
            std::uniform_int_distribution<std::size_t>(0, std::size(kHostileLines) - 1)(rng);
        lines.push_back(kHostileLines[pick]);
    }
    return files::JoinLines(lines);
}

struct CliAnswer {
    std::string out;
    std::string err;
    int status;
};

CliAnswer RunCliOn(std::vector<std::string> args) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = cli::RunCli(args, out, err);
    return {out.str(), err.str(), status};
}

// The error text of each line of `check`: caption, TAB, error, TAB, recommendation.
std::vector<std::string> CheckErrors(const std::string& report) {
    std::vector<std::string> errors;
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);) {
        const auto first = line.find('\t');
        const auto second = line.find('\t', first + 1);
        errors.push_back(line.substr(first + 1, second - first - 1));
    }
    return errors;
}

std::string OneLine(const QString& text) {
    // The dialogs break lines where the report has a blank.
    QString line = text;
    line.replace('\r', ' ').replace('\n', ' ');
    return line.toStdString();
}

// The first line where two texts differ, for a readable failure.
std::string FirstDifference(const std::string& a, const std::string& b) {
    std::istringstream la(a);
    std::istringstream lb(b);
    std::string x;
    std::string y;
    for (int n = 1;; ++n) {
        const bool moreA = static_cast<bool>(std::getline(la, x));
        const bool moreB = static_cast<bool>(std::getline(lb, y));
        if (!moreA && !moreB) {
            return "same lines";
        }
        if (x != y || moreA != moreB) {
            return "line " + std::to_string(n) + ": \"" + text::Cp1251ToUtf8(x) + "\" vs \"" +
                   text::Cp1251ToUtf8(y) + "\"";
        }
    }
}

class AgreementTest : public OpenTest {
  protected:
    // Opens the file as the desktop program does at start-up, then saves it unedited: the text it
    // saves and the questions of opening and of saving.
    struct DesktopAnswer {
        std::string text;
        std::vector<std::string> opening;
        std::vector<std::string> saving;
        model::ModelNumber model;
    };
    DesktopAnswer OpenAndSave(const QString& input, const QString& output) {
        RecordingRunner runner(output);
        settings_.Load();  // the window takes its settings read, as at start-up
        main_ = std::make_unique<TFormMain>(settings_, QStringList{input});
        main_->Dialogs().SetRunner(&runner);
        main_->show();
        QCoreApplication::processEvents();
        DesktopAnswer answer;
        for (const QString& q : runner.questions) {
            answer.opening.push_back(OneLine(q));
        }
        runner.questions.clear();
        main_->B_SaveClick();
        for (const QString& q : runner.questions) {
            answer.saving.push_back(OneLine(q));
        }
        std::vector<std::string> lines;
        files::WriteConfigText(main_->Config(), lines, model::CurrentModel());
        answer.text = files::JoinLines(lines);
        answer.model = model::CurrentModel();
        if (QFileInfo::exists(output)) {
            EXPECT_TRUE(ReadFile(output).toStdString() == answer.text) << "saved file";
        }
        main_->hide();
        main_.reset();
        return answer;
    }
};

TEST_F(AgreementTest, DesktopAndCommandLineTakeEveryModelsFilesAlike) {
    std::mt19937 rng(30);
    constexpr int kTextsPerModel = 16;
    // What the texts met: the messages of opening and the first faults of the check.
    std::set<std::string> openingMet;
    std::set<std::string> faultsMet;
    for (model::ModelNumber m = model::kFirstModel; m <= model::kLastModel; ++m) {
        for (int n = 0; n < kTextsPerModel; ++n) {
            const std::string text = RandomText(m, n % 3 == 0, rng);
            SCOPED_TRACE("model " + std::to_string(m) + ", text " + std::to_string(n));
            const QString input = PathOf(QString("in%1_%2.ini").arg(m).arg(n));
            const QString output = PathOf(QString("out%1_%2.ini").arg(m).arg(n));
            WriteFile(input, QByteArray::fromStdString(text));
            const std::string current = std::to_string(m);

            model::SetCurrentModel(m);
            const DesktopAnswer desktop = OpenAndSave(input, output);
            model::SetCurrentModel(m);
            const CliAnswer normalized =
                RunCliOn({"normalize", "--current", current, input.toStdString()});
            const CliAnswer checked =
                RunCliOn({"check", "--current", current, input.toStdString()});

            EXPECT_EQ(normalized.out, desktop.text)
                << FirstDifference(normalized.out, desktop.text);
            EXPECT_EQ(normalized.err, "model " + std::to_string(desktop.model) + "\n");
            const std::vector<std::string> errors = CheckErrors(checked.out);
            std::vector<std::string> shown = desktop.opening;
            if (!desktop.saving.empty()) {
                shown.push_back(desktop.saving.front());
            }
            const std::vector<std::string> firstErrors(
                errors.begin(), errors.begin() + std::min(errors.size(), shown.size()));
            EXPECT_EQ(firstErrors, shown);
            openingMet.insert(desktop.opening.begin(), desktop.opening.end());
            if (!desktop.saving.empty()) {
                faultsMet.insert(desktop.saving.front());
            }
            if (desktop.saving.empty()) {
                EXPECT_EQ(errors.size(), desktop.opening.size()) << checked.out;
            }

            const QString saved = PathOf(QString("saved%1_%2.ini").arg(m).arg(n));
            WriteFile(saved, QByteArray::fromStdString(desktop.text));
            const CliAnswer again =
                RunCliOn({"normalize", "--current", current, saved.toStdString()});
            EXPECT_TRUE(again.out == desktop.text) << FirstDifference(again.out, desktop.text);
        }
    }
    EXPECT_TRUE(openingMet.contains("Недопустимый тип шлейфа №1"));
    EXPECT_GE(faultsMet.size(), 10u);
}

}  // namespace
}  // namespace zorvel::window::testing
