/*
 * Lets the user pick a removable disk for the device and writes the configuration files into its
 * root. TFormLogicalDisks lists the disks FormShow gathers, one two-line item each, and keeps its
 * own copy of them so ChosenRoot can map the selected row back to a root folder; FormShow must run
 * before each showing for list and copy to agree. The dialog ends with kChoose from the choose
 * button or a double-click, and with kRefuse from the cancel button, the close box or Escape.
 * WriteDeviceFiles then writes config.ini and the clock marker through the file layer.
 */
#include "window/device_write.h"

#include <QDir>
#include <QFontMetrics>
#include <QListWidget>
#include <QStyle>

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
constexpr int kFontPixels = 18;
constexpr int kItemHeight = 48;  // two lines of text
constexpr int kItemMargins = 12;
constexpr int kTagRefuse = 1;
constexpr int kTagChoose = 2;

// Two lines that fit width: the disk's name with "[сменный диск]", then the folder it is mounted
// at. A name or folder too long for the line loses its middle, never the words around it.
QString DiskLine(const platform::RemovableDisk& disk, const QFontMetrics& metrics, int width) {
    const QString kind = ": [сменный диск]";
    const QString prefix = "Disk ";
    // The label gets what is left of width after the fixed words: with width 300 and 120 pixels of
    // prefix and kind, the label may take 180 pixels before its middle gives way to an ellipsis.
    const QString label = metrics.elidedText(disk.label, Qt::ElideMiddle,
                                             width - metrics.horizontalAdvance(prefix + kind));
    return prefix + label + kind + "\n" + metrics.elidedText(disk.root, Qt::ElideMiddle, width);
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
    ListBoxDisks_->setFont(PixelFont("Arial", kFontPixels));
    ListBoxDisks_->setStyleSheet(QString("QListWidget::item { height: %1px; }").arg(kItemHeight));
    ListBoxDisks_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The list itself never elides, since DiskLine has already fitted each line to the room left.
    ListBoxDisks_->setTextElideMode(Qt::ElideNone);
    BtnOK_ = new BitButton("BtnOK", kTagChoose, GlyphLayout::Left, this);
    BtnCancel_ = new BitButton("BtnCancel", kTagRefuse, GlyphLayout::Left, this);
    PlaceButtonPair(*BtnOK_, *BtnCancel_, kClientSize.width(), kButtonTop, kButtonSize);
    // Enter chooses the disk also while "Отказаться" has the focus.
    BtnOK_->setDefault(true);
    BtnCancel_->setAutoDefault(false);
    // kChoose is 1, the value of QDialog::Accepted, while kRefuse is 2 and matches neither
    // Accepted nor Rejected.
    connect(BtnOK_, &QPushButton::clicked, this, [this] { done(kChoose); });
    connect(BtnCancel_, &QPushButton::clicked, this, [this] { reject(); });
    connect(ListBoxDisks_, &QListWidget::itemDoubleClicked, this, [this] { done(kChoose); });
}

void TFormLogicalDisks::FormShow() {
    ListBoxDisks_->clear();
    // The disks are read anew on each call and kept, so rows and disks_ line up by index.
    disks_ = platform::RemovableDisks();
    // The room beside a vertical scroll bar, which many disks bring.
    const int width = ListBoxDisks_->width() - 2 * ListBoxDisks_->frameWidth() -
                      ListBoxDisks_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) -
                      kItemMargins;
    const QFontMetrics metrics(ListBoxDisks_->font());
    for (const platform::RemovableDisk& disk : disks_) {
        auto* item = new QListWidgetItem(DiskLine(disk, metrics, width), ListBoxDisks_);
        item->setToolTip(disk.root);
    }
    // With no disk the choose button is disabled and no row is current, so ChosenRoot gives an
    // empty root.
    BtnOK_->setEnabled(!disks_.isEmpty());
    if (!disks_.isEmpty()) {
        ListBoxDisks_->setCurrentRow(0);
    }
}

QString TFormLogicalDisks::ChosenRoot() const {
    const int row = ListBoxDisks_->currentRow();
    // Both a current row and its selection are needed: cancelling clears the selection but leaves
    // the current row, so a refused dialog yields an empty root.
    const bool selected = row >= 0 && ListBoxDisks_->item(row)->isSelected();
    return selected && row < disks_.size() ? disks_[row].root : QString();
}

void TFormLogicalDisks::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The focus goes to the cancel button on every showing; the default flag set in the
    // constructor still lets Enter choose.
    BtnCancel_->setFocus(Qt::OtherFocusReason);
    PaintButtonFaces(*this, OkButtonImages(), kDiskButtonCaptions);
}

// The selection is cleared before the dialog ends, so ChosenRoot afterwards is empty.
void TFormLogicalDisks::reject() {
    BtnCancelClick();
    done(kRefuse);
}

void TFormLogicalDisks::BtnCancelClick() {
    ListBoxDisks_->clearSelection();
}

FileFault WriteDeviceFiles(const QString& root, const QByteArray& configText) {
    const QDir folder(root);
    // The clock file is written only after config.ini succeeded, and its own fault is dropped;
    // both writes ask for a flush.
    const FileFault fault = Files().Write(folder.filePath(kDeviceConfigName), configText, true);
    if (fault == FileFault::None) {
        Files().Write(folder.filePath("clock.txt"), QByteArray(kClockFileText), true);
    }
    return fault;
}

}  // namespace zorvel::window
