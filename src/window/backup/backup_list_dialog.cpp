/*
 * Shows the backup copies found by ListBackups in a single-selection list and reports the user's
 * choice through the dialog's result code, kOpen, kCompare or kClose passed to done. FormShow
 * fills the list and must run before the dialog is shown. ChosenPath maps the selected row back to
 * its entry through the index stored in that row, so the mapping holds even after the list is
 * sorted. The open and compare buttons are enabled only while a row is selected.
 */
#include "window/backup/backup_list_dialog.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "model/device_models.h"
#include "shell/qt_text.h"
#include "window/backup/backup_texts.h"

namespace zorvel::window {
namespace {

// The row's place in the copies, kept when the list is sorted.
constexpr int kIndexRole = Qt::UserRole;

// Models outside kFirstModel..kLastModel, such as the model of a copy that could not be read, show
// as an empty cell.
QString ModelText(model::ModelNumber m) {
    return m >= model::kFirstModel && m <= model::kLastModel
               ? ToQString(model::DeviceModel(m).MenuText)
               : QString();
}

QPushButton* AddButton(QWidget* parent, QHBoxLayout& row, const char* name, const char* text) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    // Keeps each button from becoming the dialog's default, so Enter in the list reaches
    // itemActivated instead of pressing a button.
    button->setAutoDefault(false);
    row.addWidget(button);
    return button;
}

}  // namespace

TFormBackups::TFormBackups(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      L_BackupFolder_(new QLabel(this)),
      LV_Backups_(new QTreeWidget(this)) {
    setObjectName("TFormBackups");
    setWindowTitle(backup_texts::kListTitle);
    resize(720, 420);
    L_BackupFolder_->setObjectName("L_BackupFolder");
    L_BackupFolder_->setWordWrap(true);
    LV_Backups_->setObjectName("LV_Backups");
    LV_Backups_->setRootIsDecorated(false);
    LV_Backups_->setAlternatingRowColors(true);
    LV_Backups_->setUniformRowHeights(true);
    LV_Backups_->setSelectionMode(QAbstractItemView::SingleSelection);
    QStringList headers;
    for (const char* column : backup_texts::kListColumns) {
        headers << column;
    }
    LV_Backups_->setHeaderLabels(headers);

    auto* buttons = new QHBoxLayout;
    B_OpenBackup_ = AddButton(this, *buttons, "B_OpenBackup", backup_texts::kOpen);
    B_CompareBackup_ = AddButton(this, *buttons, "B_CompareBackup", backup_texts::kCompare);
    buttons->addStretch();
    QPushButton* close = AddButton(this, *buttons, "B_CloseBackups", backup_texts::kClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(L_BackupFolder_);
    layout->addWidget(LV_Backups_);
    layout->addLayout(buttons);

    // Each button ends the dialog with its own code, and the caller tells them apart by the result
    // of exec.
    connect(B_OpenBackup_, &QPushButton::clicked, this, [this] { done(kOpen); });
    connect(B_CompareBackup_, &QPushButton::clicked, this, [this] { done(kCompare); });
    connect(close, &QPushButton::clicked, this, [this] { done(kClose); });
    // Double click and Enter open the copy.
    connect(LV_Backups_, &QTreeWidget::itemActivated, this, [this] { done(kOpen); });
    connect(LV_Backups_, &QTreeWidget::itemSelectionChanged, this, [this] { SelectionChanged(); });
}

void TFormBackups::FormShow(const QString& folder) {
    entries_ = ListBackups(folder);
    const QString shownFolder = QDir::toNativeSeparators(folder);
    L_BackupFolder_->setText(
        QString(entries_.empty() ? backup_texts::kListEmpty : backup_texts::kListFolder)
            .arg(shownFolder));
    // The old rows are removed before the refill, because their stored indices would refer to the
    // entries just replaced.
    LV_Backups_->clear();
    for (int i = 0; i < static_cast<int>(entries_.size()); ++i) {
        const BackupEntry& e = entries_[i];
        auto* item = new QTreeWidgetItem(
            LV_Backups_, {QString::fromStdString(files::BackupDateText(e.name.stamp)), e.device,
                          ModelText(e.model), e.alias});
        // The entry's index is stored in column 0 under kIndexRole, and ChosenPath reads it from
        // there.
        item->setData(0, kIndexRole, i);
        item->setToolTip(0, QDir::toNativeSeparators(e.path));
    }
    for (int c = 0; c < LV_Backups_->columnCount(); ++c) {
        LV_Backups_->resizeColumnToContents(c);
    }
    if (!entries_.empty()) {
        // Row 0 is the newest copy because ListBackups sorts newest first.
        LV_Backups_->setCurrentItem(LV_Backups_->topLevelItem(0));
    }
    // Called directly because an empty list emits no selection change, and the buttons must still
    // end up disabled.
    SelectionChanged();
    LV_Backups_->setFocus();
}

QString TFormBackups::ChosenPath() const {
    const QList<QTreeWidgetItem*> selected = LV_Backups_->selectedItems();
    if (selected.isEmpty()) {
        return {};
    }
    const int index = selected.front()->data(0, kIndexRole).toInt();
    // The range check turns a row that does not match entries_ into an empty path instead of an
    // out-of-range access.
    return index >= 0 && index < static_cast<int>(entries_.size()) ? entries_[index].path
                                                                   : QString();
}

void TFormBackups::SelectionChanged() {
    const bool chosen = !LV_Backups_->selectedItems().isEmpty();
    B_OpenBackup_->setEnabled(chosen);
    B_CompareBackup_->setEnabled(chosen);
}

}  // namespace zorvel::window
