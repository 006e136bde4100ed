/*
 * Builds the settings dialog: global controls (hint switch, port, backup folder and count) and one
 * set of per-model controls shared by every tab. Switching tab stores the widgets into the model
 * being left (shownModel_) and loads the model chosen, so settings_.Models is edited in place
 * while the dialog is open. FormShow must run before each show: it snapshots Models and HideHint
 * for Cancel and picks the first tab shown. OK writes the global fields, stores the shown model,
 * saves and asks for a reader reload. Cancel or the close box restores the snapshot. Mask
 * radio-button clicks recompose the example file name.
 */
#include "window/settings/dialog_config.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QTabBar>
#include <functional>

#include "files/file_name_mask.h"
#include "model/commands.h"
#include "model/device_models.h"
#include "model/parameter_schema.h"
#include "shell/button_captions.h"
#include "shell/button_face.h"
#include "shell/focus_colouring.h"
#include "shell/glyph_images.h"
#include "shell/hint_table.h"
#include "shell/input_filters.h"
#include "shell/qt_text.h"
#include "window/backup/backup_texts.h"
#include "window/settings/select_path_tree.h"
#include "window/settings/settings_hints.h"

namespace zorvel::window {
namespace {

constexpr QSize kClientSize{719, 610};
constexpr QSize kButtonSize{160, 45};
// These are y offsets inside the fixed client area. The backup rows sit at kBackupTop and
// kBackupTop + 30, above the button pair.
constexpr int kButtonTop = 558;
constexpr int kBackupTop = 496;
// These tags go to the two BitButtons and are separate from kApply and kRefuse, which done()
// returns.
constexpr int kTagRefuse = 1;
constexpr int kTagApply = 2;
// Typing into the folder edit stops here; a folder chosen in the tree may be longer.
constexpr int kFolderTypingLimit = 16;
// This is the maximum length of the prefix and suffix edits; each delimiter edit takes one
// character.
constexpr int kMaskTextLength = 10;
// Sample alias and identifier passed through ToCp1251 like the edit texts, then given to
// ComposeFileName for the example line.
const QString kExampleAlias = "ПСЕВДОНИМN";
const QString kExampleIdentifier = "AAAABBBBCCCC";
// Title colours that EnableMaskItems gives the mask groups: the first when the mask is on, the
// second when it is off.
const QColor kEnabledCaption{128, 0, 0};
const QColor kDisabledCaption{128, 128, 128};
// Index e is the element code stored in MaskIdent, so this order must match MaskSlot::elements and
// the element constants LoadModelSettings indexes with.
constexpr std::array kElementCaptions{"Пусто", "Префикс", "Псевдоним", "Идентификатор", "Постфикс"};
constexpr std::array kElementNames{"RB_MaskEmpty", "RB_MaskPref", "RB_MaskName", "RB_MaskIdent",
                                   "RB_MaskSuff"};

// What a file name cannot hold.
bool FileNameChar(unsigned char code) {
    // Accepts any code of 32 or above that is not one of the nine listed characters; control codes
    // are refused. For example ':' (58) is refused and 'A' (65) passes.
    return code >= 32 && QByteArrayView("\"*/:<>?\\|").indexOf(char(code)) < 0;
}

// Creates a child label at an absolute position; the parent owns it and deletes it with the
// dialog.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QRect& geometry) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    return label;
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, const QRect& geometry) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setGeometry(geometry);
    return edit;
}

// Refuses the typed characters the predicate does not allow in the edit; text set otherwise (a
// chosen folder) is not checked.
class TypedTextFilter : public QObject {
  public:
    using Allows = std::function<bool(const QLineEdit& edit, QChar typed)>;
    // The filter is parented to the edit it watches, so it is deleted together with that edit.
    TypedTextFilter(QLineEdit& edit, Allows allows)
        : QObject(&edit), edit_(edit), allows_(std::move(allows)) {
        edit.installEventFilter(this);
    }

  protected:
    // Only key presses whose text starts with a printable character are judged, so Backspace,
    // arrows and shortcuts pass. Returning true swallows the key before the edit sees it. Only the
    // first character of the key's text is checked.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const QString text = static_cast<QKeyEvent*>(event)->text();
            if (!text.isEmpty() && text.at(0).isPrint() && !allows_(edit_, text.at(0))) {
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    QLineEdit& edit_;
    Allows allows_;
};

// Only the title sub-control is styled, so the frame and children keep their look. Each call
// replaces the group's whole style sheet.
void SetCaptionColour(QGroupBox& group, const QColor& colour) {
    group.setStyleSheet(QString("QGroupBox::title { color: %1; }").arg(colour.name()));
}

}  // namespace

// pathTree_ is created once here and reused by both folder buttons. BuildControls must run before
// the tab loop because it creates tbc_SaveParam_. currentChanged is connected after the tabs are
// added, so adding them calls no handler.
TDialogConfig::TDialogConfig(QWidget* parent, T_RegDevice& settings, Actions actions)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      settings_(settings),
      actions_(std::move(actions)),
      pathTree_(new TFormSelectPathTree(this)) {
    setObjectName("TDialogConfig");
    setWindowTitle("Параметры работы");
    setFixedSize(kClientSize);
    AddHelpTable(SettingsHints());
    BuildControls();
    // One tab per model offered in the model menu, in table order.
    for (const model::TDeviceImage& row : model::DeviceModelTable()) {
        // Rows with an empty Code get no tab, so TabOf returns -1 for them.
        if (row.Code.empty()) {
            continue;
        }
        // tabs_ maps the row's Number to the index addTab returned. A later row with the same
        // Number would overwrite that mapping.
        tabs_[row.Number] = tbc_SaveParam_->addTab(ToQString(row.MenuText).remove("ЗОРВЕЛ"));
    }
    connect(tbc_SaveParam_, &QTabBar::currentChanged, this,
            [this](int tab) { tbc_SaveParamChange(tab); });
}

void TDialogConfig::BuildControls() {
    SetHelp(*this, 2000);
    CB_HideHint_ = new QCheckBox("Скрыть всплывающие подсказки", this);
    CB_HideHint_->setObjectName("CB_HideHint");
    CB_HideHint_->setLayoutDirection(Qt::RightToLeft);  // the text left of the box
    CB_HideHint_->setGeometry(16, 10, 300, 24);
    SetHelp(*CB_HideHint_, 2001);
    // clicked fires only on user clicks, not on setChecked in FormShow. The hint state changes at
    // once, and B_CancelClick puts it back.
    connect(CB_HideHint_, &QCheckBox::clicked, this,
            [this](bool hide) { actions_.showHints(!hide); });
    auto* portLabel = MakeLabel(this, "L_PortTM", "COM-порт iButton:", {400, 12, 140, 22});
    ME_PortTM_ = MakeEdit(this, "ME_PortTM", {545, 10, 50, 24});
    // At most three characters. B_OKClick reads this field with toInt, which gives 0 for empty
    // text.
    ME_PortTM_->setMaxLength(3);
    BindInputFilter(*ME_PortTM_, InputFilter::Digital);
    portLabel->setBuddy(ME_PortTM_);

    tbc_SaveParam_ = new QTabBar(this);
    tbc_SaveParam_->setObjectName("tbc_SaveParam");
    tbc_SaveParam_->setGeometry(8, 44, 703, 28);
    tbc_SaveParam_->setUsesScrollButtons(true);
    tbc_SaveParam_->setExpanding(false);

    L_OpenMode_ = MakeLabel(this, "L_OpenMode", "Режим открытия/сохранения :", {16, 86, 220, 22});
    SetHelp(*L_OpenMode_, 2002);
    RB_OpenNormal_ = new QRadioButton("обычный", this);
    RB_OpenNormal_->setObjectName("RB_OpenNormal");
    RB_OpenNormal_->setGeometry(240, 86, 100, 22);
    SetHelp(*RB_OpenNormal_, 2003);
    RB_OpenList_ = new QRadioButton("список ", this);
    RB_OpenList_->setObjectName("RB_OpenList");
    RB_OpenList_->setGeometry(350, 86, 100, 22);
    SetHelp(*RB_OpenList_, 2004);

    L_SavePath_ = MakeLabel(this, "L_SavePath", "Каталог сохранения файлов:", {16, 116, 220, 22});
    SetHelp(*L_SavePath_, 2005);
    E_SavePath_ = MakeEdit(this, "E_SavePath", {240, 114, 420, 24});
    SetHelp(*E_SavePath_, 2005);
    L_SavePath_->setBuddy(E_SavePath_);
    // Counts the text left after the typed key replaces the selection. With 16 characters and
    // nothing selected the key is refused; with 5 of them selected it is allowed.
    new TypedTextFilter(*E_SavePath_, [](const QLineEdit& edit, QChar) {
        return edit.text().size() - edit.selectedText().size() < kFolderTypingLimit;
    });
    B_SavePath_ = new BitButton("B_SavePath", 0, GlyphLayout::Left, this);
    B_SavePath_->setGeometry(666, 112, 28, 28);
    B_SavePath_->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    SetHelp(*B_SavePath_, 2006);
    connect(B_SavePath_, &QPushButton::clicked, this, [this] { B_SavePathClick(); });
    // The folder row is usable only in list mode. LoadModelSettings emits this signal itself, so
    // the row follows each model's stored mode.
    connect(RB_OpenList_, &QRadioButton::toggled, this, [this](bool list) {
        for (QWidget* w : std::initializer_list<QWidget*>{L_SavePath_, E_SavePath_, B_SavePath_}) {
            w->setEnabled(list);
        }
    });

    CB_SaveMask_ = new QCheckBox("При сохранении формировать имя файла по маске :", this);
    CB_SaveMask_->setObjectName("CB_SaveMask");
    CB_SaveMask_->setGeometry(16, 148, 460, 24);
    SetHelp(*CB_SaveMask_, 2007);
    // This is connected to clicked, not toggled. LoadModelSettings calls EnableMaskItems itself
    // before setChecked.
    connect(CB_SaveMask_, &QCheckBox::clicked, this, [this](bool on) { EnableMaskItems(on); });

    GB_SaveMask_ = new QGroupBox("Пораметры формирования имени файла", this);
    GB_SaveMask_->setObjectName("GB_SaveMask");
    GB_SaveMask_->setGeometry(8, 176, 703, 252);
    SetHelp(*GB_SaveMask_, 2100);
    // Builds one labelled edit inside the mask group. textEdited fires after any user change, so
    // FilterEditText with the same predicate also covers text that arrives other than by a key
    // press.
    auto maskEdit = [this](const char* label, const char* name, const QString& caption,
                           const QRect& labelGeometry, const QRect& editGeometry, int length,
                           int hint) {
        QLabel* l = MakeLabel(GB_SaveMask_, label, caption, labelGeometry);
        QLineEdit* edit = MakeEdit(GB_SaveMask_, name, editGeometry);
        edit->setMaxLength(length);
        l->setBuddy(edit);
        SetHelp(*l, hint);
        SetHelp(*edit, hint);
        // Typing and pasting alike: what a file name cannot hold never gets in.
        new TypedTextFilter(*edit, [](const QLineEdit&, QChar typed) {
            // The typed character is judged by the first byte ToCp1251 gives for it.
            return FileNameChar(static_cast<unsigned char>(ToCp1251(typed).front()));
        });
        connect(edit, &QLineEdit::textEdited, edit,
                [edit] { FilterEditText(*edit, [](unsigned char c) { return FileNameChar(c); }); });
        return edit;
    };
    E_MaskPref_ = maskEdit("L_MaskPref", "E_MaskPref", "Префикс:", {12, 28, 80, 22},
                           {92, 26, 120, 24}, kMaskTextLength, 2110);
    E_MaskSuff_ = maskEdit("L_MaskSuff", "E_MaskSuff", "Постфикс:", {240, 28, 80, 22},
                           {320, 26, 120, 24}, kMaskTextLength, 2111);
    // Three one-character delimiter edits, 228 pixels apart, with left edges at 12, 240 and 468.
    for (int d = 0; d < 3; ++d) {
        const QByteArray label = "L_MaskDelimiter" + QByteArray::number(d + 1);
        const QByteArray name = "E_MaskDelimiter" + QByteArray::number(d + 1);
        const int left = 12 + d * 228;
        E_MaskDelimiter_[d] =
            maskEdit(label.constData(), name.constData(), QString("Разделитель №%1:").arg(d + 1),
                     {left, 62, 130, 22}, {left + 132, 60, 30, 24}, 1, 2112 + d);
    }
    // Radio buttons with the same parent are auto-exclusive, so each slot holds at most one
    // checked element. Slot k sits at x = 12 + 172k, so slot 4 is at 528.
    for (int k = 0; k < 4; ++k) {
        MaskSlot& slot = slots_[k];
        slot.group = new QGroupBox(QString("Элемент №%1").arg(k + 1), GB_SaveMask_);
        slot.group->setObjectName("GB_Mask" + QString::number(k + 1));
        slot.group->setGeometry(12 + k * 172, 96, 164, 148);
        SetHelp(*slot.group, 2120);
        for (int e = 0; e < 5; ++e) {
            auto* button = new QRadioButton(kElementCaptions[e], slot.group);
            button->setObjectName(kElementNames[e] + QString::number(k + 1));
            button->setGeometry(10, 20 + e * 25, 148, 22);
            SetHelp(*button, 2121 + e);
            // Every element click recomposes the example from the current controls.
            connect(button, &QRadioButton::clicked, this, [this] { FormExampleText(); });
            TrackFocus(*button);
            slot.elements[e] = button;
        }
    }
    L_Example_ = MakeLabel(this, "L_Example",
                           "Пример формирования имени файла по маске:", {16, 436, 400, 22});
    SetHelp(*L_Example_, 2130);
    ST_Example_ = MakeLabel(this, "ST_Example", {}, {16, 460, 687, 26});
    ST_Example_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    SetHelp(*ST_Example_, 2130);

    BuildBackupControls();

    B_OK_ = new BitButton("B_OK", kTagApply, GlyphLayout::Left, this);
    B_Cancel_ = new BitButton("B_Cancel", kTagRefuse, GlyphLayout::Left, this);
    PlaceButtonPair(*B_OK_, *B_Cancel_, kClientSize.width(), kButtonTop, kButtonSize);
    B_Cancel_->setAutoDefault(false);
    connect(B_OK_, &QPushButton::clicked, this, [this] { B_OKClick(); });
    connect(B_Cancel_, &QPushButton::clicked, this, [this] { B_CancelClick(); });

    // This runs once every label exists. findChildren searches recursively, so labels inside the
    // mask group are included.
    for (QLabel* label : findChildren<QLabel*>()) {
        BindLabelClick(*label);
    }
    // The mode label focuses the checked mode.
    L_OpenMode_->setBuddy(RB_OpenNormal_);
    // The slot radio buttons already got TrackFocus in the slot loop; this list covers the other
    // focusable controls.
    for (QWidget* control : std::initializer_list<QWidget*>{
             CB_HideHint_, ME_PortTM_, RB_OpenNormal_, RB_OpenList_, CB_SaveMask_, E_SavePath_,
             E_MaskPref_, E_MaskSuff_, E_MaskDelimiter_[0], E_MaskDelimiter_[1],
             E_MaskDelimiter_[2], E_BackupPath_, E_BackupKeep_}) {
        TrackFocus(*control);
    }
}

// The copies of the device's file: their folder and how many of each device stay.
void TDialogConfig::BuildBackupControls() {
    auto* folderLabel = MakeLabel(this, "L_BackupPath", backup_texts::kSettingsFolder,
                                  {16, kBackupTop + 2, 220, 22});
    E_BackupPath_ = MakeEdit(this, "E_BackupPath", {240, kBackupTop, 420, 24});
    folderLabel->setBuddy(E_BackupPath_);
    auto* folderButton = new BitButton("B_BackupPath", 0, GlyphLayout::Left, this);
    folderButton->setGeometry(666, kBackupTop - 2, 28, 28);
    folderButton->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    connect(folderButton, &QPushButton::clicked, this, [this] { B_BackupPathClick(); });
    auto* keepLabel = MakeLabel(this, "L_BackupKeep", backup_texts::kSettingsKeep,
                                {16, kBackupTop + 32, 220, 22});
    E_BackupKeep_ = MakeEdit(this, "E_BackupKeep", {240, kBackupTop + 30, 50, 24});
    E_BackupKeep_->setMaxLength(3);
    BindInputFilter(*E_BackupKeep_, InputFilter::Digital);
    keepLabel->setBuddy(E_BackupKeep_);
    for (QWidget* w : std::initializer_list<QWidget*>{folderLabel, E_BackupPath_}) {
        SetHelp(*w, 2140);
    }
    SetHelp(*folderButton, 2141);
    for (QWidget* w : std::initializer_list<QWidget*>{keepLabel, E_BackupKeep_}) {
        SetHelp(*w, 2142);
    }
}

void TDialogConfig::TrackFocus(QWidget& control) {
    OnFocusChange(control, [this, &control](bool entered) {
        // Entering either mode button makes it the label's buddy, so the mode label points at
        // whichever mode button was entered last.
        if (entered && (&control == RB_OpenNormal_ || &control == RB_OpenList_)) {
            L_OpenMode_->setBuddy(&control);
        }
        // The dialogs colour only the control itself, never its caption.
        HighlightControl(control, entered ? HighlightMode::Focused : HighlightMode::Normal);
    });
}

int TDialogConfig::TabOf(model::ModelNumber model) const {
    const auto found = tabs_.find(model);
    return found == tabs_.end() ? -1 : found->second;
}

void TDialogConfig::FormShow() {
    // The snapshot is taken first, before any tab switch can write into settings_.Models.
    savedModels_ = settings_.Models;
    savedHideHint_ = settings_.HideHint;
    CB_HideHint_->setChecked(settings_.HideHint);
    ME_PortTM_->setText(QString::number(settings_.PortTM));
    E_BackupPath_->setText(settings_.BackupFolder);
    E_BackupKeep_->setText(QString::number(settings_.BackupKeep));
    model::ModelNumber shown = model::CurrentModel();
    // A current model without a tab falls back to the lowest model number in tabs_, so tabs_ must
    // not be empty here.
    if (TabOf(shown) < 0) {
        shown = tabs_.begin()->first;
    }
    shownModel_ = model::kCurrentOrNoModel;  // the tab change below stores nothing
    {
        // The blocker keeps currentChanged from reaching tbc_SaveParamChange; LoadModelSettings
        // below does the loading instead.
        const QSignalBlocker quiet(tbc_SaveParam_);
        tbc_SaveParam_->setCurrentIndex(TabOf(shown));
    }
    // shownModel_ is set before loading, so the next tab switch stores the controls into this
    // model.
    shownModel_ = shown;
    LoadModelSettings(shown);
}

void TDialogConfig::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Each show starts with focus on Cancel and repaints the button faces.
    B_Cancel_->setFocus(Qt::OtherFocusReason);
    PaintButtonFaces(*this, OkButtonImages(), kConfigButtonCaptions);
}

// Looks for the model whose tab has this index. The model being left is stored only when one is
// shown. An index that matches no model changes nothing.
void TDialogConfig::tbc_SaveParamChange(int tab) {
    for (const auto& [model, index] : tabs_) {
        if (index != tab) {
            continue;
        }
        if (shownModel_ != model::kCurrentOrNoModel) {
            StoreModelSettings(shownModel_);
        }
        LoadModelSettings(model);
        shownModel_ = model;
        return;
    }
}

void TDialogConfig::LoadModelSettings(model::ModelNumber model) {
    const T_ModelSettings& m = settings_.Models.at(model);
    E_SavePath_->setText(m.ListPathSave);
    (m.ListModeOpenSave ? RB_OpenList_ : RB_OpenNormal_)->setChecked(true);
    RB_OpenList_->toggled(m.ListModeOpenSave);
    // Called directly, because setChecked does not emit clicked.
    EnableMaskItems(m.MaskMode);
    CB_SaveMask_->setChecked(m.MaskMode);
    E_MaskPref_->setText(m.MaskPref);
    E_MaskSuff_->setText(m.MaskSuff);
    E_MaskDelimiter_[0]->setText(m.MaskDelim1);
    E_MaskDelimiter_[1]->setText(m.MaskDelim2);
    E_MaskDelimiter_[2]->setText(m.MaskDelim3);
    // An element is offered only if the model has the matching parameter: gi for the identifier
    // and oa for the alias.
    const bool hasIdentifier = model::FindParam(model::cmd::gi, model) >= 0;
    const bool hasAlias = model::FindParam(model::cmd::oa, model) >= 0;
    const files::FileNameMask defaults;
    for (int k = 0; k < 4; ++k) {
        MaskSlot& slot = slots_[k];
        const std::uint8_t stored = m.MaskIdent[k];
        // A stored code above kMaskSuffix falls back to the default mask's element for the same
        // slot. For example, an out-of-range code in slot 2 checks defaults.elements[1].
        slot.elements[stored <= kMaskSuffix ? stored : defaults.elements[k]]->setChecked(true);
        slot.elements[kMaskIdentifier]->setVisible(hasIdentifier);
        slot.elements[kMaskAlias]->setVisible(hasAlias);
        // A checked element that is now hidden is replaced by Empty, so the example and a later
        // store never use an element this model lacks.
        for (std::uint8_t hidden : {kMaskIdentifier, kMaskAlias}) {
            if (slot.elements[hidden]->isChecked() && slot.elements[hidden]->isHidden()) {
                slot.elements[kMaskEmpty]->setChecked(true);
            }
        }
    }
    FormExampleText();
}

// An emptied folder keeps the one stored before: an empty list folder is no folder.
void TDialogConfig::StoreModelSettings(model::ModelNumber model) {
    T_ModelSettings& m = settings_.Models.at(model);
    m.ListModeOpenSave = RB_OpenList_->isChecked();
    const QString folder = E_SavePath_->text().trimmed();
    if (!folder.isEmpty()) {
        // A separator is added when missing: "C:/conf" becomes "C:/conf/", while "C:\conf\" is
        // kept as it is.
        m.ListPathSave = folder.endsWith('/') || folder.endsWith('\\') ? folder : folder + '/';
    }
    m.MaskMode = CB_SaveMask_->isChecked();
    m.MaskPref = E_MaskPref_->text();
    m.MaskSuff = E_MaskSuff_->text();
    m.MaskDelim1 = E_MaskDelimiter_[0]->text();
    m.MaskDelim2 = E_MaskDelimiter_[1]->text();
    m.MaskDelim3 = E_MaskDelimiter_[2]->text();
    for (int k = 0; k < 4; ++k) {
        // A slot with no checked button (-1) keeps its stored code.
        if (const int element = CheckedElement(slots_[k]); element >= 0) {
            m.MaskIdent[k] = static_cast<std::uint8_t>(element);
        }
    }
}

void TDialogConfig::EnableMaskItems(bool on) {
    // Disabling the group disables all its slots and edits. Titles are recoloured through style
    // sheets: dark red when on, grey when off.
    GB_SaveMask_->setEnabled(on);
    L_Example_->setEnabled(on);
    ST_Example_->setEnabled(on);
    const QColor caption = on ? kEnabledCaption : kDisabledCaption;
    SetCaptionColour(*GB_SaveMask_, caption);
    for (const MaskSlot& slot : slots_) {
        SetCaptionColour(*slot.group, caption);
    }
}

int TDialogConfig::CheckedElement(const MaskSlot& slot) const {
    for (int e = 0; e < 5; ++e) {
        if (slot.elements[e]->isChecked()) {
            return e;
        }
    }
    // This is returned when no button in the slot is checked.
    return -1;
}

void TDialogConfig::FormExampleText() {
    // Unchecked slots count as Empty. The current edit texts are used, not the stored ones, so the
    // example shows unsaved changes.
    files::FileNameMask mask;
    for (int k = 0; k < 4; ++k) {
        const int element = CheckedElement(slots_[k]);
        mask.elements[k] = static_cast<std::uint8_t>(element < 0 ? kMaskEmpty : element);
    }
    mask.prefix = ToCp1251(E_MaskPref_->text());
    mask.suffix = ToCp1251(E_MaskSuff_->text());
    for (int d = 0; d < 3; ++d) {
        mask.delimiters[d] = ToCp1251(E_MaskDelimiter_[d]->text());
    }
    ST_Example_->setText(ToQString(
        files::ComposeFileName(mask, ToCp1251(kExampleAlias), ToCp1251(kExampleIdentifier))));
}

void TDialogConfig::B_OKClick() {
    // toInt gives 0 for an empty or unreadable port, and that 0 is stored as it is.
    settings_.PortTM = ME_PortTM_->text().toInt();
    settings_.HideHint = CB_HideHint_->isChecked();
    actions_.showHints(!settings_.HideHint);
    // An emptied folder or a count of 0 keeps what was stored.
    if (const QString folder = E_BackupPath_->text().trimmed(); !folder.isEmpty()) {
        settings_.BackupFolder = folder;
    }
    // An entry of "5" stores 5, while "0" or an empty field keeps the old count.
    if (const int keep = E_BackupKeep_->text().toInt(); keep >= 1) {
        settings_.BackupKeep = keep;
    }
    // Only the shown model is stored here; each other tab was stored when it was left.
    StoreModelSettings(shownModel_);
    // Saves only after every field is set, then reloads the reader for the port just stored.
    settings_.Save();
    actions_.reloadReader();
    done(kApply);
}

// Nothing of this showing stays: the other tabs and the hint switch go back too.
void TDialogConfig::B_CancelClick() {
    // Models may have been changed by tab switches, so they come back from the FormShow snapshot.
    // PortTM and the backup fields are written only on OK and need no restore.
    settings_.Models = savedModels_;
    settings_.HideHint = savedHideHint_;
    actions_.showHints(!savedHideHint_);
    done(kRefuse);
}

void TDialogConfig::reject() {
    // The close box and Escape both go through reject, so they restore the settings like Cancel.
    B_CancelClick();
}

// Nothing chosen in the tree keeps the folder as it was.
void TDialogConfig::ChooseFolder(QLineEdit& edit) {
    // The tree opens on the edit's current text.
    pathTree_->FormShow(edit.text());
    if (pathTree_->exec() == TFormSelectPathTree::kApply && !pathTree_->ChosenFolder().isEmpty()) {
        edit.setText(pathTree_->ChosenFolder());
    }
    // After the modal tree closes, the dialog is reactivated and focus goes back to the edit.
    activateWindow();
    edit.setFocus(Qt::OtherFocusReason);
}

void TDialogConfig::B_SavePathClick() {
    ChooseFolder(*E_SavePath_);
}

void TDialogConfig::B_BackupPathClick() {
    ChooseFolder(*E_BackupPath_);
}

}  // namespace zorvel::window
