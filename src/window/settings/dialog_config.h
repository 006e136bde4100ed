#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <map>

#include "model/current_model.h"
#include "shell/reg_device.h"
#include "window/shell_kit.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabBar;

namespace zorvel::shell {
class BitButton;
}  // namespace zorvel::shell

namespace zorvel::window {

class TFormSelectPathTree;

// The settings dialog "Параметры работы": the hint switch, the reader's port and, per model, the
// open mode, the list folder and the file-name mask with a live example.
class TDialogConfig : public QDialog {
  public:
    static constexpr int kApply = 1;   // "Применить"
    static constexpr int kRefuse = 2;  // "Отказаться" or the close box

    struct Actions {
        std::function<void(bool shown)> showHints;
        // Reloads the reader library for the stored port.
        std::function<void()> reloadReader;
    };
    TDialogConfig(QWidget* parent, T_RegDevice& settings, Actions actions);

    // Before each show: the settings into the controls, and a snapshot for "Отказаться".
    void FormShow();

    void LoadModelSettings(model::ModelNumber model);
    void StoreModelSettings(model::ModelNumber model);
    void EnableMaskItems(bool on);
    void FormExampleText();
    void B_OKClick();
    void B_CancelClick();
    void B_SavePathClick();
    void B_BackupPathClick();

    model::ModelNumber ShownModel() const { return shownModel_; }
    // The tab of a model, -1 for a model without one.
    int TabOf(model::ModelNumber model) const;
    TFormSelectPathTree& PathTree() { return *pathTree_; }

  protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

  private:
    struct MaskSlot {
        QGroupBox* group;
        std::array<QRadioButton*, 5> elements;  // by element: empty, prefix, alias, id, suffix
    };

    void BuildControls();
    void BuildBackupControls();
    void tbc_SaveParamChange(int tab);
    int CheckedElement(const MaskSlot& slot) const;
    void TrackFocus(QWidget& control);
    void ChooseFolder(QLineEdit& edit);

    T_RegDevice& settings_;
    Actions actions_;
    std::map<model::ModelNumber, int> tabs_;
    model::ModelNumber shownModel_ = model::kCurrentOrNoModel;
    // What "Отказаться" gives back.
    std::array<T_ModelSettings, model::kDetectionModel + 1> savedModels_;
    bool savedHideHint_ = false;

    QCheckBox* CB_HideHint_;
    QLineEdit* ME_PortTM_;
    QTabBar* tbc_SaveParam_;
    QLabel* L_OpenMode_;
    QRadioButton* RB_OpenNormal_;
    QRadioButton* RB_OpenList_;
    QCheckBox* CB_SaveMask_;
    QLabel* L_SavePath_;
    QLineEdit* E_SavePath_;
    BitButton* B_SavePath_;
    QGroupBox* GB_SaveMask_;
    QLineEdit* E_MaskPref_;
    QLineEdit* E_MaskSuff_;
    std::array<QLineEdit*, 3> E_MaskDelimiter_;
    std::array<MaskSlot, 4> slots_;
    QLabel* L_Example_;
    QLabel* ST_Example_;
    QLineEdit* E_BackupPath_;
    QLineEdit* E_BackupKeep_;
    BitButton* B_OK_;
    BitButton* B_Cancel_;
    TFormSelectPathTree* pathTree_;
};

}  // namespace zorvel::window
