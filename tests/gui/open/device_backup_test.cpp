/*
 * Tests that writing the window's configuration to a removable device first keeps a copy of the
 * file already on the device, and reports an error instead of success when that copy or the
 * read-back check fails. DeviceBackupTest presents one fake removable disk and drives the write
 * through WriteToDevice. The runner answers the disk choice, then the final message. FileLayer
 * subclasses installed with ScopedFileLayer corrupt what lands on the device or refuse to read it
 * back. The last test drives the list of copies through PickCopy to compare one copy with the
 * pages and to open another.
 */
#include <QAction>
#include <QDateTime>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "files/device_backup.h"
#include "gui/open/file_size_limit.h"
#include "gui/open/save_fixture.h"
#include "model/device_models.h"
#include "platform/removable_disks.h"
#include "shell/form_question.h"
#include "window/backup/backup_list_dialog.h"
#include "window/backup/file_layer.h"
#include "window/device_write.h"
#include "window/findings_window.h"

namespace zorvel::window::testing {
namespace {

// The exact question the runner records after a successful write; tests compare
// runner_.questions.back() against it.
constexpr char kSuccess[] = "Операция выполнена успешно\nФайлы записаны в устройство";
// Copies are grouped by the identifier in the file found on the device, in this dashed,
// zero-padded form. The test without identifier shows that the window's own identifier does not
// decide the folder.
constexpr char kDeviceFolder[] = "0000-0000-12AB";

// A device whose disk keeps something other than what was written: one byte changed.
class BytePoppingDisk : public FileLayer {
  public:
    explicit BytePoppingDisk(QString target) : target_(std::move(target)) {}
    FileFault Write(const QString& path, const QByteArray& bytes, bool flush) override {
        QByteArray landed = bytes;
        if (path == target_) {
            // Flips the lowest bit of the middle byte, so the size stays the same and only a byte
            // comparison can catch it; for 1200 bytes, index 600 is changed.
            landed[landed.size() / 2] = static_cast<char>(landed[landed.size() / 2] ^ 0x01);
        }
        // The altered bytes really reach the disk through the base layer, so the read-back after
        // the write sees the difference.
        return FileLayer::Write(path, landed, flush);
    }

  private:
    QString target_;
};

// A file that cannot be read back from the disk, from the given read on.
class UnreadableFile : public FileLayer {
  public:
    // readsBefore is how many reads of the target still succeed. 0 fails every read; 1 lets the
    // backup copy read the file and fails the check that follows.
    UnreadableFile(QString target, int readsBefore)
        : target_(std::move(target)), readsBefore_(readsBefore) {}
    std::optional<QByteArray> Read(const QString& path) const override {
        // Only reads of target_ are counted, after the comparison. With readsBefore_ 1, read 0
        // passes (0 >= 1 is false) and read 1 fails.
        if (path == target_ && reads_++ >= readsBefore_) {
            return std::nullopt;
        }
        return FileLayer::Read(path);
    }

  private:
    QString target_;
    int readsBefore_;
    // mutable because Read is const.
    mutable int reads_ = 0;
};

// Copies in the order of their names, oldest first.
QStringList CopyNames(const QString& folder) {
    QStringList names = QDir(folder).entryList(QDir::Files, QDir::Name);
    // Orders by the parsed stamp, not by text. The dereference needs every file in the folder to
    // parse as a backup name, so folders holding other files must not be passed here.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return *files::ParseBackupFileName(a.toStdString()) <
               *files::ParseBackupFileName(b.toStdString());
    });
    return names;
}

class DeviceBackupTest : public SaveTest {
  protected:
    // Runs after disks_ is built, so the listed disk root exists before any test asks for disks.
    DeviceBackupTest() { QDir().mkpath(device_); }

    QString DeviceFile(const char* name = "config.ini") const {
        return QDir(device_).filePath(name);
    }
    // Reads settings_.BackupFolder at call time, so it follows tests that change the folder.
    QString CopiesOf(const QString& device) const {
        return QDir(settings_.BackupFolder).filePath(device);
    }

    // Writes to the device through the disk choice; the last dialog gets answer. Gives the text of
    // the error dialog's recommendation when one was shown.
    QString WriteToDevice(TFormMain& main, int answer) {
        QString recommendation;
        // The first dialog, the disk choice, picks the only listed disk.
        runner_.Answer(TFormLogicalDisks::kChoose);
        // The second action answers whatever message ends the write, success or error, after
        // taking the recommendation label's text when the dialog has one.
        runner_.Then([&recommendation, answer](QDialog& dialog) {
            if (auto* label = dialog.findChild<QLabel*>("ST_Recomendation")) {
                recommendation = label->text();
            }
            return answer;
        });
        // Runs synchronously; the runner answers each modal dialog inside this call, so
        // recommendation is filled in before it is returned.
        main.B_SaveToDeviceClick();
        return recommendation;
    }

    // A configuration of the window with the device's identifier.
    TFormMain& ShowDeviceConfig() {
        TFormMain& main = ShowValid();
        // The window's alias (oa, as read by Alias()) becomes "New", so its text differs from the
        // "Old" file placed on the device.
        main.Config().SetParamText(model::cmd::gi, 0, 1, "12AB");
        main.Config().SetParamText(model::cmd::oa, 0, 1, "New");
        main.Redraw_All();
        return main;
    }

    // Declared before disks_, so it is initialised first and disks_ can use it.
    QString device_ = PathOf("usb");
    // Lists device_ (with a trailing slash) as the only removable disk for as long as the fixture
    // lives.
    platform::ScopedRemovableDisks disks_{
        QList<platform::RemovableDisk>{{"USBDISK", device_ + "/"}}};
};

TEST_F(DeviceBackupTest, EachWriteKeepsWhatWasOnTheDeviceNamedByTheTime) {
    const QByteArray original = ConfigFileText(12, "Old", "12AB");
    WriteFile(DeviceFile(), original);
    TFormMain& main = ShowDeviceConfig();
    // The window's text before any write; the second write must keep exactly this as a copy.
    const QByteArray first = ExpectedText(main);
    // Copies are stamped to whole seconds, so the window is widened by one second on each side. A
    // write at 10:00:00.900 is stamped 10:00:00, which is still after a before of 09:59:59.900.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    WriteToDevice(main, TFormOkMessage::kMain);
    ASSERT_EQ(runner_.questions.back(), kSuccess);
    // A changed alias makes the second write differ from the first, so the two copies can be told
    // apart.
    main.Config().SetParamText(model::cmd::oa, 0, 1, "Newer");
    main.Redraw_All();
    WriteToDevice(main, TFormOkMessage::kMain);
    const QDateTime after = QDateTime::currentDateTime().addSecs(1);
    EXPECT_EQ(runner_.questions.back(), kSuccess);
    EXPECT_EQ(ReadFile(DeviceFile()), ExpectedText(main));

    // The device's folder holds the file as it was before each write, and nothing else.
    EXPECT_EQ(QDir(settings_.BackupFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList{kDeviceFolder});
    // Oldest first: names[0] holds what was on the device before the first write, and names[1]
    // holds what the first write left.
    const QStringList names = CopyNames(CopiesOf(kDeviceFolder));
    ASSERT_EQ(names.size(), 2);
    EXPECT_EQ(ReadFile(QDir(CopiesOf(kDeviceFolder)).filePath(names[0])), original);
    EXPECT_EQ(ReadFile(QDir(CopiesOf(kDeviceFolder)).filePath(names[1])), first);
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const files::BackupStamp s = files::ParseBackupFileName(name.toStdString())->stamp;
        // Rebuilds the stamp as a local QDateTime, comparable with currentDateTime().
        const QDateTime made(QDate(s.year, s.month, s.day), QTime(s.hour, s.minute, s.second));
        EXPECT_LE(before, made);
        EXPECT_LE(made, after);
    }
}

TEST_F(DeviceBackupTest, ADeviceWithoutIdentifierKeepsItsCopiesApart) {
    // The device file has an empty identifier while the window still carries 12AB. The copy must
    // land in the folder for files without identifier, not in kDeviceFolder.
    const QByteArray original = ConfigFileText(22, "NoId", "");
    WriteFile(DeviceFile(), original);
    TFormMain& main = ShowDeviceConfig();
    WriteToDevice(main, TFormOkMessage::kMain);
    EXPECT_EQ(runner_.questions.back(), kSuccess);
    const QStringList names = CopyNames(CopiesOf("без идентификатора"));
    ASSERT_EQ(names.size(), 1);
    EXPECT_EQ(ReadFile(QDir(CopiesOf("без идентификатора")).filePath(names[0])), original);
}

// What the device keeps is read back: a changed byte or a file that cannot be read is an error
// that says what differs and where the old file is kept, never a success.
TEST_F(DeviceBackupTest, AWriteThatDoesNotReadBackIsAnError) {
    const QByteArray original = ConfigFileText(12, "Old", "12AB");
    BytePoppingDisk popping(DeviceFile());
    // Read 0 of the device file, made by the backup copy, succeeds; read 1, made by the check
    // after writing, fails.
    UnreadableFile unreadable(DeviceFile(), 1);  // the copy reads it, the check cannot
    struct Case {
        FileLayer* disk;
        const char* error;
        const char* detail;
    };
    TFormMain& main = ShowDeviceConfig();
    for (const Case& c :
         {Case{&popping, "Ошибка проверки записи - файл в устройстве отличается от записанного",
               "Отличие в строке "},
          Case{&unreadable, "Ошибка проверки записи - файл не может быть прочитан из устройства",
               "Повторите запись в устройство"}}) {
        SCOPED_TRACE(c.error);
        // Restored through QFile, outside any FileLayer, because the popping case leaves a changed
        // byte on the device.
        WriteFile(DeviceFile(), original);
        // The faulty layer is active only for this iteration.
        const ScopedFileLayer layer(*c.disk);
        const QString recommendation = WriteToDevice(main, TFormErrorMessage::kFix);
        EXPECT_EQ(runner_.questions.back(), c.error);
        // Counts over every question asked so far, so neither case may have reported success at
        // any point.
        EXPECT_EQ(std::count(runner_.questions.begin(), runner_.questions.end(), kSuccess), 0);
        EXPECT_TRUE(recommendation.contains(c.detail)) << recommendation.toStdString();
        // The newest copy by stamp is the one made in this iteration; the recommendation must name
        // it in native separators.
        const QString copy =
            QDir(CopiesOf(kDeviceFolder)).filePath(CopyNames(CopiesOf(kDeviceFolder)).last());
        EXPECT_TRUE(recommendation.contains(QDir::toNativeSeparators(copy)))
            << recommendation.toStdString();
        // The copy named to the user holds the device's file as it was before the failed write.
        EXPECT_EQ(ReadFile(copy), original);
    }
}

// A copy that cannot be made stops the write before the device is touched.
TEST_F(DeviceBackupTest, ACopyThatCannotBeMadeLeavesTheDeviceAsItWas) {
    const QByteArray original = ConfigFileText(12, "Old", "12AB");
    // The disk-full case limits files to 1000 bytes, so the copy must be larger than that to fail.
    ASSERT_GT(original.size(), 1000);
    TFormMain& main = ShowDeviceConfig();
    // readsBefore 0: even the first read fails, so no copy can be made.
    UnreadableFile unreadable(DeviceFile(), 0);
    const QString backupFile = PathOf("a file in place of the folder");
    // A plain file sits where the backup folder should be, so the folder cannot be created.
    WriteFile(backupFile, "x");
    struct Case {
        const char* name;
        std::function<void()> write;
        const char* error;
    };
    const char* backupFailed = "Ошибка записи резервной копии - запись в устройство не выполнялась";
    for (const Case& c : {
             Case{"folder is a file",
                  [&] {
                      settings_.BackupFolder = backupFile;
                      WriteToDevice(main, TFormErrorMessage::kFix);
                  },
                  backupFailed},
             Case{"disk full",
                  [&] {
                      // The cases run in order, so this case must undo the first case's folder; it
                      // is the fixture's own backups path again.
                      settings_.BackupFolder = PathOf("backups");
                      // Sets RLIMIT_FSIZE to 1000 bytes and ignores SIGXFSZ, so larger writes fail
                      // instead of killing the process. The limit ends with this lambda.
                      const ScopedFileSizeLimit limit(1000);
                      WriteToDevice(main, TFormErrorMessage::kFix);
                  },
                  backupFailed},
             Case{"device file unreadable",
                  [&] {
                      const ScopedFileLayer layer(unreadable);
                      WriteToDevice(main, TFormErrorMessage::kFix);
                  },
                  "Ошибка чтения файла устройства - резервная копия не может быть создана"},
         }) {
        SCOPED_TRACE(c.name);
        WriteFile(DeviceFile(), original);
        // The modification time proves that the device file was not rewritten, even with the same
        // bytes.
        const QDateTime written = QFileInfo(DeviceFile()).lastModified();
        c.write();
        EXPECT_EQ(runner_.questions.back(), c.error);
        EXPECT_EQ(ReadFile(DeviceFile()), original);
        EXPECT_EQ(QFileInfo(DeviceFile()).lastModified(), written);
        // clock.txt must not appear: nothing at all may be written to the device once the copy
        // fails.
        EXPECT_FALSE(QFileInfo::exists(DeviceFile("clock.txt")));
    }
    // BackupFolder is the backups path again after the loop; none of the failed cases left a copy
    // there.
    EXPECT_TRUE(CopyNames(CopiesOf(kDeviceFolder)).isEmpty());
}

TEST_F(DeviceBackupTest, TheKeepCountRemovesTheOldestCopiesOfThatDeviceOnly) {
    const QDir copies(CopiesOf(kDeviceFolder));
    const QDir other(CopiesOf("AAAA-BBBB-CCCC"));
    QDir().mkpath(copies.path());
    QDir().mkpath(other.path());
    // Three stamped copies, given out of order, and notes.txt, which is not a copy name.
    for (const char* name : {"2021-01-01_00-00-00.ini", "2020-01-01_00-00-00.ini",
                             "2022-01-01_00-00-00.ini", "notes.txt"}) {
        WriteFile(copies.filePath(name), name);
    }
    // This copy is older than all of them but belongs to another device, so the keep count must
    // not touch it.
    WriteFile(other.filePath("2019-01-01_00-00-00.ini"), "other");
    WriteFile(DeviceFile(), ConfigFileText(12, "Old", "12AB"));
    TFormMain& main = ShowDeviceConfig();
    // After the write there are four stamped copies. Keeping 3 removes only the oldest one (2020)
    // and leaves notes.txt alone.
    settings_.BackupKeep = 3;
    WriteToDevice(main, TFormOkMessage::kMain);
    EXPECT_EQ(runner_.questions.back(), kSuccess);

    // By name, the dated copies sort chronologically. The new copy, stamped with the current time,
    // follows 2022, and notes.txt comes last because letters sort after digits.
    const QStringList left = copies.entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(left.size(), 4);
    EXPECT_EQ(left.mid(0, 2), (QStringList{"2021-01-01_00-00-00.ini", "2022-01-01_00-00-00.ini"}));
    EXPECT_EQ(ReadFile(copies.filePath(left[2])), ConfigFileText(12, "Old", "12AB"));
    EXPECT_EQ(left[3], "notes.txt");
    EXPECT_EQ(other.entryList(QDir::Files), QStringList{"2019-01-01_00-00-00.ini"});
}

// Shows the list of copies, notes its rows, clicks the row and then the button, as a user does.
ActingRunner::Action PickCopy(QList<QStringList>* rows, int row, const char* button) {
    // rows is written when the dialog runs, so the caller must keep the list alive until the menu
    // action returns.
    return [rows, row, button](QDialog& dialog) {
        // A different dialog throws std::bad_cast here, which ActingRunner turns into a test
        // failure.
        auto& list = dynamic_cast<TFormBackups&>(dialog);
        // Showing the dialog and processing events lays out the rows, so visualItemRect gives a
        // real place to click.
        list.show();
        QCoreApplication::processEvents();
        QTreeWidget& view = list.List();
        for (int r = 0; r < view.topLevelItemCount(); ++r) {
            QStringList columns;
            for (int c = 0; c < view.columnCount(); ++c) {
                columns << view.topLevelItem(r)->text(c);
            }
            rows->append(columns);
        }
        // A row past the end, as in an empty list, is not clicked.
        if (row < view.topLevelItemCount()) {
            const QRect cell = view.visualItemRect(view.topLevelItem(row));
            QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, cell.center());
        }
        auto* pressed = list.findChild<QPushButton*>(button);
        // A disabled button, for example with nothing selected, closes the list with kClose
        // instead.
        if (pressed->isEnabled()) {
            QTest::mouseClick(pressed, Qt::LeftButton);
        } else {
            list.done(TFormBackups::kClose);
        }
        return list.result();
    };
}

TEST_F(DeviceBackupTest, TheListOfCopiesOpensOneAndComparesOneWithThePages) {
    TFormMain& main = ShowDeviceConfig();
    QList<QStringList> rows;
    // No write has happened yet, so the list shows no rows and the open button is not pressed.
    runner_.Then(PickCopy(&rows, 0, "B_OpenBackup"));
    main.findChild<QAction*>("mnu_Backups")->trigger();
    EXPECT_EQ(main.findChild<QAction*>("mnu_Backups")->text(), "Резервные копии...");
    EXPECT_TRUE(rows.isEmpty());
    EXPECT_EQ(
        main.Backups().findChild<QLabel*>("L_BackupFolder")->text(),
        "Каталог: " + QDir::toNativeSeparators(settings_.BackupFolder) + " - резервных копий нет");

    WriteFile(DeviceFile(), ConfigFileText(16, "Sixteen", "12AB"));
    // The device still holds the model 16 file, so this write keeps it as the older copy.
    WriteToDevice(main, TFormOkMessage::kMain);  // keeps the model 16 file
    // The device now holds the window's text (model 12, "New"), so the newest copy equals the
    // pages.
    WriteToDevice(main, TFormOkMessage::kMain);  // keeps the window's own text
    const QString date = QString::fromStdString(files::BackupDateText(
        files::ParseBackupFileName(CopyNames(CopiesOf(kDeviceFolder)).last().toStdString())
            ->stamp));

    rows.clear();
    runner_.Then(PickCopy(&rows, 0, "B_CompareBackup"));
    main.mnu_BackupsClick();
    // Newest first: rows[0] is the window's text and rows[1] the model 16 file. Only the newest
    // date is computed, so rows[1] is checked without its date column.
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(
        rows[0],
        (QStringList{date, kDeviceFolder,
                     QString::fromStdString(text::Cp1251ToUtf8(model::DeviceModel(12).MenuText)),
                     "New"}));
    EXPECT_EQ(
        rows[1].mid(1),
        (QStringList{kDeviceFolder,
                     QString::fromStdString(text::Cp1251ToUtf8(model::DeviceModel(16).MenuText)),
                     "Sixteen"}));
    // The newest copy holds what the pages show.
    auto* findings = main.findChild<FindingsWindow*>();
    ASSERT_NE(findings, nullptr);
    EXPECT_TRUE(findings->isVisible());
    // The newest copy matches the pages, so the findings summary reports no differences.
    EXPECT_TRUE(findings->findChild<QLabel*>("L_Findings_Summary")->text().contains("нет"))
        << findings->findChild<QLabel*>("L_Findings_Summary")->text().toStdString();

    rows.clear();
    runner_.Then(PickCopy(&rows, 1, "B_OpenBackup"));
    // The pages were written to the device but never saved as a file, so opening a copy first asks
    // whether to save them; the runner answers not to.
    runner_.Answer(TFormQuestion::kDontSave);  // what the pages hold was never saved
    main.mnu_BackupsClick();
    // Opening the model 16 copy switches the current model along with the pages.
    EXPECT_EQ(model::CurrentModel(), 16);
    EXPECT_EQ(runner_.questions.back(), "Сохранить изменения конфигурации?");
    EXPECT_EQ(Alias(), "Sixteen");
    EXPECT_TRUE(main.windowTitle().contains(CopiesOf(kDeviceFolder)));
}

}  // namespace
}  // namespace zorvel::window::testing
