#include <QProcess>
#include <QProcessEnvironment>

#include "gui/edits/edits_fixture.h"
#include "model/device_models.h"
#include "shell/qt_text.h"

namespace zorvel::window::testing {
namespace {

// A session killed with its edit unsaved: the next start finds the recovery file the killed run
// left, shows when, which file and which model it holds and what was changed, and restores it;
// undo goes back to the file as it was opened.
TEST_F(EditsTest, AKilledSessionIsOfferedAndRestoredAtTheNextStart) {
    const QString file = ValidFile("start.ini");
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("XDG_DATA_HOME", PathOf("data"));
    environment.insert("XDG_CONFIG_HOME", PathOf("config"));
    child.setProcessEnvironment(environment);
    child.setWorkingDirectory(Folder());
    child.start(ZORVEL_CRASH_CHILD, {file});
    ASSERT_TRUE(child.waitForStarted(10000));
    QByteArray said;
    while (!said.contains('\n') && child.waitForReadyRead(30000)) {
        said += child.readAllStandardOutput();
    }
    ASSERT_TRUE(said.startsWith("edited "))
        << said.toStdString() << child.readAllStandardError().toStdString();
    const QString folder = QString::fromUtf8(said.mid(7).trimmed());
    EXPECT_TRUE(folder.startsWith(PathOf("data"))) << folder.toStdString();
    child.kill();  // SIGKILL: nothing of the child runs any more
    ASSERT_TRUE(child.waitForFinished(10000));
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
    ASSERT_EQ(QDir(folder).entryList({"*.recovery"}, QDir::Files).size(), 1);

    std::vector<QStringList> rows;
    QString details;
    AnswerQuestion(TFormQuestion::kRestore, &rows, &details);
    settings_.Load();  // the window takes its settings read, as at start-up
    main_ = std::make_unique<TFormMain>(settings_, QStringList{});
    main_->Dialogs().SetRunner(&runner_);
    main_->SetRecoveryFolder(folder);
    main_->show();
    QCoreApplication::processEvents();

    ASSERT_EQ(runner_.asked, std::vector<QString>{"TFormQuestion"});
    EXPECT_EQ(runner_.questions.front(),
              "Найдена конфигурация, не сохранённая при прошлой работе программы");
    EXPECT_TRUE(details.contains("Файл: " + QDir::toNativeSeparators(file)))
        << details.toStdString();
    EXPECT_TRUE(details.contains("Прибор: " + ToQString(model::DeviceModel(12).MenuText)));
    EXPECT_TRUE(details.contains("Время: "));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0], "ph[1]");
    EXPECT_EQ(rows[0][2], "");
    EXPECT_EQ(rows[0][3], "89001234567");

    EXPECT_EQ(Text("E_Common_PhoneNumber1"), "89001234567");
    EXPECT_EQ(Alias(), text::Utf8ToCp1251("Склад"));
    EXPECT_TRUE(Marked());
    EXPECT_TRUE(Title().endsWith(file)) << Title().toStdString();
    EXPECT_TRUE(QDir(folder).entryList({"*.recovery"}, QDir::Files).size() <= 1);
    main_->mnu_UndoClick();
    EXPECT_EQ(Text("E_Common_PhoneNumber1"), "");
    EXPECT_FALSE(Marked());
    EXPECT_TRUE(QDir(folder).entryList({"*.recovery"}, QDir::Files).isEmpty());
}

}  // namespace
}  // namespace zorvel::window::testing
