#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <memory>
#include <ostream>
#include <typeinfo>
#include <vector>

#include "files/config_text.h"
#include "files/config_text_buffer.h"
#include "files/config_writer.h"
#include "files/model_switch.h"
#include "files/text_routines.h"
#include "gui/settled_start.h"
#include "model/com_device_config.h"
#include "model/commands.h"
#include "shell/dialog_service.h"
#include "shell/form_error_message.h"
#include "shell/form_ok_message.h"
#include "shell/reg_device.h"
#include "text/cp1251.h"
#include "window/main_window.h"

// Readable test failures.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace zorvel::window::testing {

// Answers modal dialogs with scripted actions (typing a key, choosing a file) and records the
// dialogs asked and their questions.
class ActingRunner : public ModalRunner {
  public:
    using Action = std::function<int(QDialog&)>;

    int Run(QDialog& dialog, const QString& question) override {
        if (letPass && letPass(dialog, question)) {
            passed.push_back(question);
            return 1;
        }
        asked.push_back(dialog.objectName());
        questions.push_back(question);
        if (actions.empty()) {
            ADD_FAILURE() << "unscripted dialog " << dialog.objectName().toStdString() << ": "
                          << question.toStdString();
            return QDialog::Rejected;
        }
        Action action = std::move(actions.front());
        actions.pop_front();
        try {
            return action(dialog);
        } catch (const std::bad_cast&) {
            ADD_FAILURE() << "unexpected dialog " << dialog.objectName().toStdString() << ": "
                          << question.toStdString();
            return QDialog::Rejected;
        }
    }

    // Answers the next dialog with a fixed result.
    void Answer(int result) {
        actions.push_back([result](QDialog&) { return result; });
    }
    void Then(Action action) { actions.push_back(std::move(action)); }

    // Questions answered with 1 (continue) without a script, recorded apart.
    std::function<bool(QDialog&, const QString&)> letPass;
    std::vector<QString> passed;
    std::deque<Action> actions;
    std::vector<QString> asked;
    std::vector<QString> questions;
};

// The configuration text of a model's defaults with an alias and identifier, CP1251 with CR LF.
inline QByteArray ConfigFileText(model::ModelNumber m, const std::string& aliasUtf8,
                                 const std::string& identifier) {
    return QByteArray::fromStdString(files::ConfigTextWith(m, aliasUtf8, identifier));
}

inline void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

inline QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A main window over settings kept in a temporary folder, with the current model, the text
// buffer, the model switch handler and the current folder restored afterwards.
class OpenTest : public ::testing::Test {
  protected:
    OpenTest() : store_(dir_.filePath("settings.ini"), QSettings::IniFormat), settings_(store_) {
        settings_.ProgramDir = dir_.path() + "/";
        settings_.BackupFolder = dir_.filePath("backups");
        QDir::setCurrent(dir_.path());
    }
    ~OpenTest() override {
        // A page control that keeps the focus while the window is destroyed would be coloured
        // back through the half-destroyed window.
        if (QWidget* focused = QApplication::focusWidget()) {
            focused->clearFocus();
        }
        main_.reset();
        QDir::setCurrent(savedFolder_);
    }

    // Creates and shows the window with the command line; the runner answers from the start.
    TFormMain& Show(const QStringList& arguments = {}) {
        settings_.Load();  // the window takes its settings read, as at start-up
        main_ = std::make_unique<TFormMain>(settings_, arguments);
        main_->Dialogs().SetRunner(&runner_);
        main_->show();
        EXPECT_TRUE(testing::SettleStart(*main_));
        return *main_;
    }

    QString Folder() const { return dir_.path(); }
    QString PathOf(const QString& name) const { return dir_.filePath(name); }
    std::string Alias() const { return main_->Config().ParamText(model::cmd::oa, 0, 1); }

    QTemporaryDir dir_;
    QString savedFolder_ = QDir::currentPath();
    model::ScopedCurrentModel model_{model::kDefaultModel};
    files::ScopedConfigText buffer_;
    files::ScopedModelSwitchHandler switchHandler_{{}};
    QSettings store_;
    T_RegDevice settings_;
    ActingRunner runner_;
    std::unique_ptr<TFormMain> main_;
};

}  // namespace zorvel::window::testing
