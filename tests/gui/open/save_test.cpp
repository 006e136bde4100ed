#include <QAction>
#include <QFileDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>

#include "gui/open/file_size_limit.h"
#include "gui/open/save_fixture.h"
#include "platform/removable_disks.h"
#include "shell/form_dialog_set_key_config.h"
#include "shell/form_question.h"
#include "window/device_write.h"

namespace zorvel::window::testing {
namespace {

TEST_F(SaveTest, SavedTextIsTheWritersCp1251WithCrLfAndTheSuccessIsShown) {
    TFormMain& main = ShowValid();
    main.Config().SetParamText(model::cmd::oa, 0, 1, text::Utf8ToCp1251("Объект"));
    main.Redraw_All();
    const QString target = PathOf("saved.ini");
    Save(main, target);
    const QByteArray written = ReadFile(target);
    EXPECT_EQ(written, ExpectedText(main));
    EXPECT_TRUE(written.contains(QByteArray::fromStdString(text::Utf8ToCp1251("Объект"))));
    EXPECT_TRUE(written.endsWith("\r\n"));
    EXPECT_EQ(written.count("\r\n"), written.count('\n'));
    EXPECT_EQ(runner_.questions.back(), "Операция выполнена");
    // A save changes neither the status line nor the caption.
    EXPECT_EQ(main.findChild<QLabel*>("StaticTextStatus")->text(), "Конфигурация \"по-умолчанию\"");
    EXPECT_TRUE(main.windowTitle().endsWith("   =>   "));
}

TEST_F(SaveTest, ProposedNamesFollowTheMaskAndNeverLeaveTheFolder) {
    struct Case {
        const char* alias;
        const char* identifier;
        const char* expected;
    };
    TFormMain& main = ShowValid();
    for (const Case& c :
         {Case{"Склад", "ABC", "M10_Склад_ABC.ini"},
          Case{"../../etc/x", "12", "M10_.._.._etc_x_12.ini"},
          Case{"a\\b:c*d?", "<|>", "M10_a_b_c_d_____.ini"}, Case{"", "", "M10.ini"}}) {
        SCOPED_TRACE(c.alias);
        main.Config().SetParamText(model::cmd::oa, 0, 1, text::Utf8ToCp1251(c.alias));
        main.Config().SetParamText(model::cmd::gi, 0, 1, c.identifier);
        main.Redraw_All();
        EXPECT_EQ(Save(main, {}), QString::fromUtf8(c.expected));
    }

    settings_.Models[12].MaskIdent = {files::kMaskEmpty, files::kMaskAlias, files::kMaskEmpty,
                                      files::kMaskSuffix};
    settings_.Models[12].MaskDelim2 = "-";
    settings_.Models[12].MaskSuff = "v2";
    main.Config().SetParamText(model::cmd::oa, 0, 1, "Obj");
    main.Redraw_All();
    EXPECT_EQ(Save(main, {}), "Obj-v2.ini");

    settings_.Models[12].MaskMode = false;
    EXPECT_EQ(Save(main, {}), "config.ini");
}

TEST_F(SaveTest, AModelWithoutIdentifierGetsNoAliasEither) {
    store_.setValue("Device", 22);
    TFormMain& main = ShowValid();
    ASSERT_EQ(model::CurrentModel(), 22);
    main.Config().SetParamText(model::cmd::oa, 0, 1, "Name");
    main.Redraw_All();
    EXPECT_EQ(Save(main, {}), "M22.ini");
}

TEST_F(SaveTest, InListModeTheFirstSaveOpensInTheListFolderOnlyOnce) {
    QDir().mkpath(PathOf("first"));
    QDir().mkpath(PathOf("second"));
    store_.setValue("M12/ListModeOpenSave", 1);
    store_.setValue("M12/ListPathSave", PathOf("first") + "/");
    TFormMain& main = ShowValid();
    Save(main, {});
    EXPECT_EQ(QDir(main.SaveDialog1().directory()).canonicalPath(),
              QDir(PathOf("first")).canonicalPath());
    settings_.Models[12].ListPathSave = PathOf("second") + "/";
    main.SaveDialog1().setDirectory(Folder());
    Save(main, {});
    EXPECT_EQ(QDir(main.SaveDialog1().directory()).canonicalPath(), QDir(Folder()).canonicalPath());
}

TEST_F(SaveTest, AFailedWriteLeavesTheOldFileIntact) {
    TFormMain& main = ShowValid();
    const QString target = PathOf("keep.ini");
    WriteFile(target, "old text\r\n");
    ASSERT_GT(ExpectedText(main).size(), 2000);
    runner_.Then(ChooseFile(target));
    runner_.Answer(TFormErrorMessage::kFix);
    {
        const ScopedFileSizeLimit limit(1000);  // the disk fills up halfway through the text
        main.B_SaveClick();
    }
    EXPECT_EQ(ReadFile(target), "old text\r\n");
    EXPECT_EQ(runner_.questions.back(), "Ошибка записи в файл - файл не может быть создан");
    EXPECT_EQ(QDir(Folder()).entryList({"keep*"}, QDir::Files | QDir::Hidden),
              QStringList{"keep.ini"});
}

TEST_F(SaveTest, AFolderInThePlaceOfTheFileIsReportedAsNotOpenable) {
    TFormMain& main = ShowValid();
    QDir().mkpath(PathOf("taken.ini"));
    runner_.Then(ChooseFile(PathOf("taken.ini")));
    runner_.Answer(TFormErrorMessage::kFix);
    main.B_SaveClick();
    EXPECT_EQ(runner_.questions.back(), "Ошибка открытия файла");
    EXPECT_TRUE(QFileInfo(PathOf("taken.ini")).isDir());
}

TEST_F(SaveTest, AWriteProtectedFileIsRefused) {
    const QString target = PathOf("protected.ini");
    WriteFile(target, "old");
    QFile::setPermissions(target, QFile::ReadOwner);
    if (QFileInfo(target).isWritable()) {
        GTEST_SKIP() << "the user may write any file";
    }
    TFormMain& main = ShowValid();
    runner_.Then(ChooseFile(target));
    runner_.Answer(TFormErrorMessage::kFix);
    main.B_SaveClick();
    EXPECT_EQ(runner_.questions.back(), "Ошибка записи в файл - файл не может быть записан");
    EXPECT_EQ(ReadFile(target), "old");
}

TEST_F(SaveTest, WritingToTheDevicePutsConfigAndClockIntoItsRoot) {
    const QString device = PathOf("usb");
    QDir().mkpath(device);
    WriteFile(QDir(device).filePath("clock.txt"), "an older and much longer clock file text");
    const platform::ScopedRemovableDisks disks(
        QList<platform::RemovableDisk>{{"USBDISK", device + "/"}});
    TFormMain& main = ShowValid();
    QStringList lines;
    runner_.Then([&lines](QDialog& dialog) {
        auto& disksDialog = dynamic_cast<TFormLogicalDisks&>(dialog);
        for (int row = 0; row < disksDialog.ListBoxDisks().count(); ++row) {
            lines << disksDialog.ListBoxDisks().item(row)->text();
        }
        EXPECT_EQ(disksDialog.ListBoxDisks().currentRow(), 0);
        return TFormLogicalDisks::kChoose;
    });
    runner_.Answer(TFormOkMessage::kMain);
    main.B_SaveToDeviceClick();
    EXPECT_EQ(lines, QStringList{"Disk USBDISK: [сменный диск]\n" + device + "/"});
    EXPECT_EQ(ReadFile(QDir(device).filePath("config.ini")), ExpectedText(main));
    EXPECT_EQ(ReadFile(QDir(device).filePath("clock.txt")), QByteArray("DEVOR KVRT clock file"));
    EXPECT_EQ(QFileInfo(QDir(device).filePath("clock.txt")).size(), 21);
    EXPECT_EQ(runner_.questions.back(), "Операция выполнена успешно\nФайлы записаны в устройство");
    // No file was there, so there is nothing to keep.
    EXPECT_FALSE(QFileInfo::exists(settings_.BackupFolder));
}

// Each disk shows its name and the folder it is mounted at, both whole within the list beside a
// scroll bar; a name or folder too long loses its middle, and the item's hint holds the folder.
TEST_F(SaveTest, TheDiskChoiceShowsEachDiskAndItsFolderUncut) {
    const QString longRoot = "/media/technician/" + QString(60, 'x') + "/";
    const platform::ScopedRemovableDisks disks(
        QList<platform::RemovableDisk>{{"sdb1", "/media/usb0/"},
                                       {"A-VERY-LONG-VOLUME-NAME-OF-A-DEVICE", longRoot},
                                       {"sdc1", "/media/usb1/"},
                                       {"sdd1", "/media/usb2/"}});
    TFormMain& main = ShowValid();
    runner_.Then([&](QDialog& dialog) -> int {
        auto& list = dynamic_cast<TFormLogicalDisks&>(dialog).ListBoxDisks();
        dialog.show();
        QCoreApplication::processEvents();
        EXPECT_FALSE(list.horizontalScrollBar()->isVisible());
        const QFontMetrics metrics(list.font());
        for (int row = 0; row < list.count(); ++row) {
            const QStringList parts = list.item(row)->text().split('\n');
            if (parts.size() != 2) {
                ADD_FAILURE() << "not two lines: " << row;
                continue;
            }
            EXPECT_TRUE(parts[0].startsWith("Disk ") && parts[0].endsWith(": [сменный диск]"))
                << parts[0].toStdString();
            for (const QString& part : parts) {
                EXPECT_LE(metrics.horizontalAdvance(part), list.viewport()->width())
                    << part.toStdString();
            }
            EXPECT_EQ(list.item(row)->toolTip(), platform::RemovableDisks()[row].root);
        }
        EXPECT_EQ(list.item(0)->text(), "Disk sdb1: [сменный диск]\n/media/usb0/");
        const QString elided = list.item(1)->text().split('\n')[1];
        EXPECT_TRUE(elided.startsWith("/media/") && elided.endsWith("xxx/") &&
                    elided.contains(QChar(0x2026)))
            << elided.toStdString();
        dialog.hide();
        return TFormLogicalDisks::kRefuse;
    });
    main.B_SaveToDeviceClick();
    EXPECT_EQ(runner_.asked, std::vector<QString>{"TFormLogicalDisks"});
}

TEST_F(SaveTest, WithoutRemovableDisksNothingCanBeChosen) {
    const platform::ScopedRemovableDisks disks(QList<platform::RemovableDisk>{});
    TFormMain& main = ShowValid();
    bool chooseEnabled = true;
    runner_.Then([&chooseEnabled](QDialog& dialog) {
        chooseEnabled = dialog.findChild<QPushButton*>("BtnOK")->isEnabled();
        dialog.reject();
        return dialog.result();
    });
    main.B_SaveToDeviceClick();
    EXPECT_FALSE(chooseEnabled);
    EXPECT_EQ(runner_.asked, std::vector<QString>{"TFormLogicalDisks"});
}

TEST_F(SaveTest, DefaultsReplaceTheConfigurationOnlyAfterConsent) {
    WriteFile(PathOf("config.ini"), ConfigFileText(12, "Loaded", "1"));
    TFormMain& main = ShowValid();
    main.Dialogs().KeyConfig().EditKEYConfig().setText("remembered");
    runner_.Answer(TFormOkMessage::kRefuse);
    main.B_DefaultClick();
    EXPECT_EQ(Alias(), "Loaded");
    EXPECT_EQ(runner_.questions.back(),
              "Вы хотите \"сбросить\" настройки в значение \"по-умолчанию\"?");

    runner_.Answer(TFormOkMessage::kMain);
    // The password and key that ShowValid put on the pages are unsaved changes.
    runner_.Answer(TFormQuestion::kDontSave);
    main.B_DefaultClick();
    EXPECT_NE(Alias(), "Loaded");
    EXPECT_EQ(main.Dialogs().KeyConfig().EditKEYConfig().text(), "");
    EXPECT_EQ(main.findChild<QLabel*>("StaticTextStatus")->text(), "Конфигурация \"по-умолчанию\"");
    EXPECT_TRUE(main.windowTitle().endsWith("   =>   "));
}

// A start without a file gives the model's defaults as the defaults command does: the same saved
// text, the default header and the SMS event sets among it.
TEST_F(SaveTest, AStartWithoutAFileSavesWhatTheDefaultsCommandSaves) {
    for (const model::ModelNumber m : {1, 12, 14}) {
        SCOPED_TRACE("model " + std::to_string(m));
        model::SetCurrentModel(m);
        TFormMain& main = ShowValid();
        const QString started = PathOf(QString("started%1.ini").arg(m));
        Save(main, started);
        runner_.Answer(TFormOkMessage::kMain);
        main.B_DefaultClick();
        main.Config().SetParamText(model::cmd::password, 0, 1, "52816");
        main.Config().SetParamText(model::cmd::ks, 1, 1, "0123456789ABCDEF");
        main.Redraw_All();
        const QString defaults = PathOf(QString("defaults%1.ini").arg(m));
        Save(main, defaults);
        const QByteArray text = ReadFile(started);
        EXPECT_EQ(text, ReadFile(defaults));
        EXPECT_FALSE(text.startsWith("Zorvel-??????"));
        EXPECT_EQ(text.contains("\r\nso1-"), main.Config().HasParam(model::cmd::so));
        main_.reset();
    }
}

TEST_F(SaveTest, OpeningAFileOfAnotherModelSwitchesTheModelMenuAndStoredDevice) {
    TFormMain& main = ShowValid();
    const QString path = PathOf("other.ini");
    WriteFile(path, ConfigFileText(16, "Sixteen", "1"));
    runner_.Then(ChooseFile(path));
    main.OpenFileDirectly();
    EXPECT_EQ(model::CurrentModel(), 16);
    EXPECT_EQ(Alias(), "Sixteen");
    EXPECT_EQ(settings_.Device, 16);
    EXPECT_EQ(store_.value("Device").toInt(), 16);
    EXPECT_TRUE(main.findChild<QAction*>("mnu_Device16")->isChecked());
    EXPECT_FALSE(main.findChild<QAction*>("mnu_Device12")->isChecked());
    EXPECT_TRUE(main.windowTitle().endsWith("=>   " + path));
}

TEST_F(SaveTest, AFileThatVanishedIsReportedWhenOpened) {
    TFormMain& main = ShowValid();
    runner_.Then([this](QDialog& dialog) {
        dynamic_cast<QFileDialog&>(dialog).selectFile(PathOf("gone.ini"));
        return int(QDialog::Accepted);
    });
    runner_.Answer(TFormErrorMessage::kFix);
    main.OpenFileDirectly();
    EXPECT_EQ(runner_.questions.back(), "Ошибка открытия файла");
}

// The `sn` lines of a configuration text.
QList<QByteArray> SendingModeLines(const QByteArray& text) {
    QList<QByteArray> lines;
    for (const QByteArray& line : text.split('\n')) {
        if (line.startsWith("sn")) {
            lines << line.trimmed();
        }
    }
    return lines;
}

TEST_F(SaveTest, AModel12FileWithoutEventSetsIsSavedWithItsSendingModes) {
    QByteArray original;
    {
        const model::ScopedCurrentModel current(12);
        model::T_ComDevice_Config config(12);
        config.SetParamNum(model::cmd::sn, 1, 1, 3);
        config.SetParamText(model::cmd::sn, 1, 2, "+79001112233");
        config.SetParamNum(model::cmd::sn, 5, 1, 8);
        config.SetParamText(model::cmd::sn, 5, 2, "+79001112244");
        std::vector<std::string> lines;
        files::WriteConfigText(config, lines, 12);
        // A device that sends by modes writes no event sets.
        std::erase_if(lines, [](const std::string& line) { return line.starts_with("so"); });
        original = QByteArray::fromStdString(files::JoinLines(lines));
    }
    ASSERT_FALSE(original.contains("\nso"));
    WriteFile(PathOf("modes.ini"), original);
    TFormMain& main = ShowValid({PathOf("modes.ini")});
    ASSERT_EQ(main.Config().ParamNum(model::cmd::sn, 1, 1), 3);
    EXPECT_EQ(main.findChild<QTableWidget*>("SG_SMS")->columnCount(), 2);  // three with "№"

    const QString target = PathOf("saved.ini");
    Save(main, target);
    const QByteArray saved = ReadFile(target);
    EXPECT_EQ(SendingModeLines(saved), SendingModeLines(original));
    EXPECT_EQ(main.Config().ParamNum(model::cmd::sn, 5, 1), 8);
}

}  // namespace
}  // namespace zorvel::window::testing
