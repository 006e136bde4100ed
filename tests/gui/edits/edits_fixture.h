#pragma once

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include "gui/find_control.h"
#include "gui/open/save_fixture.h"
#include "gui/random_config.h"
#include "gui/settled_start.h"
#include "shell/form_question.h"
#include "window/edits/recovery_file.h"

namespace zorvel::window::testing {

// The main window with its recovery files in the test's folder, started as a user starts it.
class EditsTest : public SaveTest {
  protected:
    TFormMain& Start(const QStringList& arguments = {}) {
        settings_.Load();  // the window takes its settings read, as at start-up
        main_ = std::make_unique<TFormMain>(settings_, arguments);
        main_->Dialogs().SetRunner(&runner_);
        main_->SetRecoveryFolder(RecoveryFolder());
        main_->show();
        EXPECT_TRUE(testing::SettleStart(*main_));
        main_->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(main_.get()));
        return *main_;
    }

    QString RecoveryFolder() const { return PathOf("recovery"); }
    QStringList RecoveryFiles() const {
        return QDir(RecoveryFolder()).entryList({"*.recovery"}, QDir::Files);
    }

    template <typename T = QWidget>
    T& Find(const char* name) {
        return zorvel::testing::FindControl<T>(*main_, name);
    }
    QString Text(const char* name) { return Find<QLineEdit>(name).text(); }
    QString Title() const { return main_->windowTitle(); }
    bool Marked() const { return main_->windowTitle().startsWith("* "); }

    void GoToTab(const char* sheet) {
        Find<QTabWidget>("PagesParam").setCurrentWidget(&Find(sheet));
        QCoreApplication::processEvents();
    }

    // Clicks into the field, types the keys one by one (over all its text when replace) and
    // leaves it with Tab.
    void TypeInto(const char* name, const QString& keys, bool leave = true, bool replace = false) {
        auto& edit = Find<QLineEdit>(name);
        QTest::mouseClick(&edit, Qt::LeftButton, {}, QPoint(edit.width() - 3, edit.height() / 2));
        QTest::keyClick(&edit, Qt::Key_End);
        if (replace) {
            QTest::keySequence(&edit, QKeySequence::SelectAll);
        }
        QTest::keyClicks(&edit, keys);
        if (leave) {
            QTest::keyClick(&edit, Qt::Key_Tab);
        }
        QCoreApplication::processEvents();
    }

    // Ctrl+Z or Ctrl+Y where the focus is, as the keyboard sends them.
    void Press(Qt::Key key) {
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused != nullptr ? focused : main_.get(), key, Qt::ControlModifier);
        QCoreApplication::processEvents();
    }

    QString MenuText(const char* name) { return Find<QAction>(name).text(); }

    // The record of this run's recovery file.
    RecoveryRecord RecoveryOnDisk() {
        const QStringList files = RecoveryFiles();
        EXPECT_EQ(files.size(), 1);
        QFile file(QDir(RecoveryFolder()).filePath(files.value(0)));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return DecodeRecovery(file.readAll()).value_or(RecoveryRecord{});
    }

    // A file of the model whose values pass the checks on saving, with an alias.
    QString ValidFile(const QString& name, model::ModelNumber m = 12) {
        const model::ScopedCurrentModel current(m);
        model::T_ComDevice_Config config(m);
        config.SetParamText(model::cmd::oa, 0, 1, text::Utf8ToCp1251("Склад"));
        config.SetParamText(model::cmd::password, 0, 1, "52816");
        config.SetParamText(model::cmd::ks, 1, 1, "0123456789ABCDEF");
        std::vector<std::string> lines;
        files::WriteConfigText(config, lines, m);
        const QString path = PathOf(name);
        WriteFile(path, QByteArray::fromStdString(files::JoinLines(lines)));
        return path;
    }

    // The next question's rows, and its answer.
    void AnswerQuestion(int answer, std::vector<QStringList>* rows = nullptr,
                        QString* details = nullptr) {
        runner_.Then([answer, rows, details](QDialog& dialog) {
            auto& question = dynamic_cast<TFormQuestion&>(dialog);
            const QTreeWidget& list = question.Rows();
            if (rows != nullptr) {
                rows->clear();
                for (int i = 0; i < list.topLevelItemCount(); ++i) {
                    QStringList row;
                    for (int c = 0; c < list.columnCount(); ++c) {
                        row << list.topLevelItem(i)->text(c);
                    }
                    rows->push_back(row);
                }
            }
            if (details != nullptr) {
                *details = question.findChild<QLabel*>("ST_Question_Details")->text();
            }
            return answer;
        });
    }
};

}  // namespace zorvel::window::testing
