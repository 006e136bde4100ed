#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include "model/current_model.h"
#include "platform/removable_disks.h"
#include "shell/focus_colouring.h"
#include "shell/reg_device.h"
#include "window/settings/dialog_config.h"
#include "window/settings/select_path_tree.h"

namespace zorvel::window {
namespace {

class SettingsDialogTest : public ::testing::Test {
  protected:
    SettingsDialogTest() {
        settings_.ProgramDir = "/opt/zorvel/";
        settings_.Load();
        dialog_ = std::make_unique<TDialogConfig>(
            nullptr, settings_,
            TDialogConfig::Actions{.showHints = [this](bool shown) { hintsShown_ = shown; },
                                   .reloadReader = [this] { ++reloads_; }});
    }

    // The dialog shown for the current model, as the menu shows it.
    TDialogConfig& Open() {
        dialog_->FormShow();
        dialog_->show();
        QCoreApplication::processEvents();
        return *dialog_;
    }

    template <typename T = QWidget>
    T& Find(const QString& name) {
        T* widget = dialog_->findChild<T*>(name);
        if (widget == nullptr) {
            ADD_FAILURE() << "no control " << name.toStdString();
            throw std::runtime_error(name.toStdString());
        }
        return *widget;
    }
    // On the box or the button itself, beside its text.
    void Click(const QString& name) {
        QWidget& w = Find(name);
        const int inset = std::min(8, w.width() / 2);
        const int x = w.layoutDirection() == Qt::RightToLeft ? w.width() - inset : inset;
        QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(x, w.height() / 2));
    }
    void ChooseTab(model::ModelNumber m) {
        Find<QTabBar>("tbc_SaveParam").setCurrentIndex(dialog_->TabOf(m));
    }
    QString Example() { return Find<QLabel>("ST_Example").text(); }

    QTemporaryDir dir_;
    model::ScopedCurrentModel model_{12};
    QSettings store_{dir_.filePath("settings.ini"), QSettings::IniFormat};
    T_RegDevice settings_{store_};
    bool hintsShown_ = true;
    int reloads_ = 0;
    std::unique_ptr<TDialogConfig> dialog_;
};

// A model without an identifier hides its choice; a stored identifier slot shows as empty, and
// the example follows the choices.
TEST_F(SettingsDialogTest, IdentifierChoiceOnlyWhereTheModelHasOne) {
    Open();
    EXPECT_EQ(dialog_->ShownModel(), 12);
    EXPECT_TRUE(Find("RB_MaskIdent3").isVisible());
    EXPECT_TRUE(Find<QRadioButton>("RB_MaskIdent3").isChecked());
    EXPECT_EQ(Example(), "M10_ПСЕВДОНИМN_AAAABBBBCCCC.ini");

    ChooseTab(22);  // no `gi`
    EXPECT_EQ(dialog_->ShownModel(), 22);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_FALSE(Find("RB_MaskIdent" + QString::number(k)).isVisible()) << k;
    }
    EXPECT_TRUE(Find<QRadioButton>("RB_MaskEmpty3").isChecked());
    EXPECT_EQ(Example(), "M22_ПСЕВДОНИМN.ini");

    Click("RB_MaskEmpty2");
    EXPECT_EQ(Example(), "M22.ini");
}

// Typing or pasting a character a file name cannot hold gets nothing in.
TEST_F(SettingsDialogTest, MaskEditsRefuseFileNameCharactersTypedAndPasted) {
    Open();
    auto& prefix = Find<QLineEdit>("E_MaskPref");
    prefix.setFocus();
    prefix.selectAll();
    QTest::keyClicks(&prefix, "ab/c\\d");
    EXPECT_EQ(prefix.text(), "abcd");
    QApplication::clipboard()->setText("x:y..\\z");
    prefix.selectAll();
    prefix.paste();
    EXPECT_EQ(prefix.text(), "xy..z");
    Click("B_OK");
    EXPECT_EQ(settings_.Models[12].MaskPref, "xy..z");
}

// An emptied folder keeps the one stored; typing stops at 16 characters.
TEST_F(SettingsDialogTest, FolderEditKeepsTheStoredFolderWhenEmptied) {
    Open();
    Click("RB_OpenList");
    auto& folder = Find<QLineEdit>("E_SavePath");
    EXPECT_TRUE(folder.isEnabled());
    folder.setFocus();
    folder.selectAll();
    QTest::keyClicks(&folder, "/abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(folder.text(), "/abcdefghijklmno");
    folder.clear();
    Click("B_OK");
    EXPECT_EQ(dialog_->result(), TDialogConfig::kApply);
    EXPECT_EQ(settings_.Models[12].ListPathSave, "/opt/zorvel/");
    EXPECT_TRUE(settings_.Models[12].ListModeOpenSave);
    EXPECT_EQ(reloads_, 1);
    // Stored in the settings as well.
    T_RegDevice reread(store_);
    reread.Load();
    EXPECT_TRUE(reread.Models[12].ListModeOpenSave);
}

// "Отказаться" gives back what other tabs stored and the hint switch.
TEST_F(SettingsDialogTest, CancelRestoresOtherTabsAndTheHintSwitch) {
    Open();
    Find<QLineEdit>("E_MaskSuff").setText("end");
    Click("CB_HideHint");
    EXPECT_FALSE(hintsShown_);
    ChooseTab(5);
    EXPECT_EQ(settings_.Models[12].MaskSuff, "end");  // stored when its tab was left
    Click("CB_SaveMask");
    EXPECT_FALSE(Find("GB_SaveMask").isEnabled());
    Click("B_Cancel");
    EXPECT_EQ(dialog_->result(), TDialogConfig::kRefuse);
    EXPECT_EQ(settings_.Models[12].MaskSuff, "");
    EXPECT_TRUE(settings_.Models[5].MaskMode);
    EXPECT_FALSE(settings_.HideHint);
    EXPECT_TRUE(hintsShown_);
    EXPECT_EQ(reloads_, 0);

    Open();  // shows the current model's tab again, as stored
    EXPECT_EQ(dialog_->ShownModel(), 12);
    EXPECT_EQ(Find<QLineEdit>("E_MaskSuff").text(), "");
    EXPECT_FALSE(Find<QCheckBox>("CB_HideHint").isChecked());
}

// The copies' folder and how many of each device stay: shown, typed, stored; an emptied folder or
// a count of 0 keeps what was stored.
TEST_F(SettingsDialogTest, BackupFolderAndKeepCountAreShownAndStored) {
    settings_.BackupFolder = "/home/user/copies";
    Open();
    auto& folder = Find<QLineEdit>("E_BackupPath");
    auto& keep = Find<QLineEdit>("E_BackupKeep");
    EXPECT_TRUE(folder.isVisible());
    EXPECT_EQ(folder.text(), "/home/user/copies");
    EXPECT_EQ(keep.text(), "20");
    EXPECT_EQ(Find<QLabel>("L_BackupKeep").text(), "Хранить копий каждого прибора:");

    folder.setFocus();
    folder.selectAll();
    QTest::keyClicks(&folder, "/srv/device-copies");
    keep.setFocus();
    keep.selectAll();
    QTest::keyClicks(&keep, "5x12");  // the letter is refused, three digits at most
    EXPECT_EQ(keep.text(), "512");
    keep.selectAll();
    QTest::keyClicks(&keep, "7");
    Click("B_OK");
    EXPECT_EQ(settings_.BackupFolder, "/srv/device-copies");
    EXPECT_EQ(settings_.BackupKeep, 7);
    T_RegDevice reread(store_);
    reread.Load();
    EXPECT_EQ(reread.BackupFolder, "/srv/device-copies");
    EXPECT_EQ(reread.BackupKeep, 7);

    Open();
    Find<QLineEdit>("E_BackupPath").clear();
    Find<QLineEdit>("E_BackupKeep").setFocus();
    Find<QLineEdit>("E_BackupKeep").selectAll();
    QTest::keyClicks(&Find<QLineEdit>("E_BackupKeep"), "0");
    Click("B_OK");
    EXPECT_EQ(settings_.BackupFolder, "/srv/device-copies");
    EXPECT_EQ(settings_.BackupKeep, 7);
}

// The tree preselects the incoming folder, returns it with a final separator, and reads the
// roots afresh on every show.
TEST_F(SettingsDialogTest, FolderTreeChoosesAFolderAndSeesANewDisk) {
    QTemporaryDir home;
    ASSERT_TRUE(QDir(home.path()).mkpath("configs/site-with-a-long-name"));
    const QString chosen = home.path() + "/configs/site-with-a-long-name/";
    TFormSelectPathTree& tree = dialog_->PathTree();

    tree.FormShow(chosen);
    EXPECT_EQ(tree.ChosenFolder(), chosen);
    EXPECT_EQ(tree.findChild<QLabel*>("StaticText_TempPath")->text(),
              QDir::toNativeSeparators(chosen));

    tree.Tree().clearSelection();
    EXPECT_EQ(tree.ChosenFolder(), "");
    EXPECT_EQ(tree.findChild<QLabel*>("StaticText_TempPath")->text(), "<none>");
    EXPECT_FALSE(tree.findChild<QPushButton*>("B_OK")->isEnabled());

    const int before = tree.Tree().topLevelItemCount();
    platform::ScopedRemovableDisks disk({{"DEVICE", home.path() + "/"}});
    tree.FormShow({});
    ASSERT_EQ(tree.Tree().topLevelItemCount(), before + 1);
    bool found = false;
    for (int i = 0; i < tree.Tree().topLevelItemCount(); ++i) {
        found = found || tree.Tree().topLevelItem(i)->text(0) == home.path() + "/";
    }
    EXPECT_TRUE(found);
}

// Tabbing onto the folder edits lights up the edit alone; its caption keeps its colour, and leaving
// gives the edit its colour back.
TEST_F(SettingsDialogTest, OnlyTheFocusedControlTakesTheFocusColour) {
    Open();
    Click("RB_OpenList");
    auto& folder = Find<QLineEdit>("E_SavePath");
    auto& caption = Find<QLabel>("L_SavePath");
    const QColor captionColour = caption.palette().color(QPalette::Window);
    Click("E_SavePath");
    ASSERT_TRUE(folder.hasFocus());
    EXPECT_EQ(folder.palette().color(QPalette::Base), kFocusYellow);
    EXPECT_EQ(caption.palette().color(QPalette::Window), captionColour);
    EXPECT_NE(caption.palette().color(QPalette::Window), kFocusYellow);
    for (const char* name : {"L_BackupPath", "L_OpenMode"}) {
        EXPECT_NE(Find<QLabel>(name).palette().color(QPalette::Window), kFocusYellow) << name;
    }
    Click("E_BackupPath");
    EXPECT_EQ(Find<QLineEdit>("E_BackupPath").palette().color(QPalette::Base), kFocusYellow);
    EXPECT_NE(Find<QLabel>("L_BackupPath").palette().color(QPalette::Window), kFocusYellow);
    EXPECT_NE(folder.palette().color(QPalette::Base), kFocusYellow);
}

}  // namespace
}  // namespace zorvel::window
