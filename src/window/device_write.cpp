#include "window/device_write.h"

#include <QDir>
#include <QListWidget>

#include "shell/button_captions.h"
#include "shell/button_face.h"
#include "shell/dialog_fonts.h"
#include "window/backup/file_layer.h"

namespace zorvel::window {
namespace {

constexpr QSize kClientSize{370, 221};
constexpr QRect kListGeometry{8, 8, 354, 150};
constexpr int kButtonTop = 168;
constexpr QSize kButtonSize{160, 45};
constexpr int kLineHeight = 32;
constexpr int kTagRefuse = 1;
constexpr int kTagChoose = 2;

QString DiskLine(const platform::RemovableDisk& disk) {
    return "Disk " + disk.label + ": [сменный диск]";
}

}  // namespace

TFormLogicalDisks::TFormLogicalDisks(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName("TFormLogicalDisks");
    setWindowTitle("Выбор диска устройства:");
    setFixedSize(kClientSize);
    ListBoxDisks_ = new QListWidget(this);
    ListBoxDisks_->setObjectName("ListBoxDisks");
    ListBoxDisks_->setGeometry(kListGeometry);
    ListBoxDisks_->setFont(PixelFont("Arial", 27));
    ListBoxDisks_->setStyleSheet(QString("QListWidget::item { height: %1px; }").arg(kLineHeight));
    BtnOK_ = new BitButton("BtnOK", kTagChoose, GlyphLayout::Left, this);
    BtnCancel_ = new BitButton("BtnCancel", kTagRefuse, GlyphLayout::Left, this);
    PlaceButtonPair(*BtnOK_, *BtnCancel_, kClientSize.width(), kButtonTop, kButtonSize);
    // Enter chooses the disk also while "Отказаться" has the focus.
    BtnOK_->setDefault(true);
    BtnCancel_->setAutoDefault(false);
    connect(BtnOK_, &QPushButton::clicked, this, [this] { done(kChoose); });
    connect(BtnCancel_, &QPushButton::clicked, this, [this] { reject(); });
    connect(ListBoxDisks_, &QListWidget::itemDoubleClicked, this, [this] { done(kChoose); });
}

void TFormLogicalDisks::FormShow() {
    ListBoxDisks_->clear();
    disks_ = platform::RemovableDisks();
    for (const platform::RemovableDisk& disk : disks_) {
        ListBoxDisks_->addItem(DiskLine(disk));
    }
    BtnOK_->setEnabled(!disks_.isEmpty());
    if (!disks_.isEmpty()) {
        ListBoxDisks_->setCurrentRow(0);
    }
}

QString TFormLogicalDisks::ChosenRoot() const {
    const int row = ListBoxDisks_->currentRow();
    const bool selected = row >= 0 && ListBoxDisks_->item(row)->isSelected();
    return selected && row < disks_.size() ? disks_[row].root : QString();
}

void TFormLogicalDisks::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    BtnCancel_->setFocus(Qt::OtherFocusReason);
    PaintButtonFaces(*this, OkButtonImages(), kDiskButtonCaptions);
}

void TFormLogicalDisks::reject() {
    BtnCancelClick();
    done(kRefuse);
}

void TFormLogicalDisks::BtnCancelClick() {
    ListBoxDisks_->clearSelection();
}

FileFault WriteDeviceFiles(const QString& root, const QByteArray& configText) {
    const QDir folder(root);
    const FileFault fault = Files().Write(folder.filePath(kDeviceConfigName), configText, true);
    if (fault == FileFault::None) {
        Files().Write(folder.filePath("clock.txt"), QByteArray(kClockFileText), true);
    }
    return fault;
}

}  // namespace zorvel::window
