/*
 * Shows a list of findings in a non-modal dialog and sends the one the user activates back through
 * the goTo callback. ShowFindings replaces the stored findings and rebuilds the rows. Each row
 * carries its index into findings_, so the list can be sorted freely and Activate still finds the
 * matching Finding. StepAsideFrom moves the dialog off the control the user was taken to.
 */
#include "window/findings_window.h"

#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace zorvel::window {
namespace {

// The row's place in the findings, kept when the list is sorted.
constexpr int kIndexRole = Qt::UserRole;

}  // namespace

FindingsWindow::FindingsWindow(QWidget* parent, GoTo goTo)
    : QDialog(parent),
      goTo_(std::move(goTo)),
      L_Summary_(new QLabel(this)),
      LV_Findings_(new QTreeWidget(this)) {
    setObjectName("FormFindings");
    setModal(false);
    resize(760, 420);
    L_Summary_->setObjectName("L_Findings_Summary");
    L_Summary_->setWordWrap(true);
    LV_Findings_->setObjectName("LV_Findings");
    LV_Findings_->setRootIsDecorated(false);
    LV_Findings_->setAlternatingRowColors(true);
    LV_Findings_->setSortingEnabled(true);
    LV_Findings_->setUniformRowHeights(true);
    LV_Findings_->setToolTip("Двойной щелчок или Enter - перейти к параметру");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(L_Summary_);
    layout->addWidget(LV_Findings_);
    // Covers double click and Enter alike.
    connect(LV_Findings_, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { Activate(item); });
}

void FindingsWindow::ShowFindings(const QString& title, const QStringList& headers,
                                  std::vector<Finding> findings, const QString& summary) {
    setWindowTitle(title);
    L_Summary_->setText(summary);
    findings_ = std::move(findings);
    // Sorting is off while rows are added, so that each row goes in at its index's place and not
    // at a sorted position mid-fill.
    LV_Findings_->setSortingEnabled(false);
    LV_Findings_->clear();
    LV_Findings_->setHeaderLabels(headers);
    for (int i = 0; i < static_cast<int>(findings_.size()); ++i) {
        auto* item = new QTreeWidgetItem(LV_Findings_, findings_[i].columns);
        // The index stays with the row through any re-sort; Activate reads it back instead of
        // trusting the row's position.
        item->setData(0, kIndexRole, i);
        for (int c = 0; c < item->columnCount(); ++c) {
            // The full text shows on hover when a column is narrower than its cell.
            item->setToolTip(c, item->text(c));
        }
    }
    // Unsorted until the user clicks a header: the rows keep the order they were found in.
    LV_Findings_->header()->setSortIndicator(-1, Qt::AscendingOrder);
    LV_Findings_->setSortingEnabled(true);
    for (int c = 0; c < headers.size(); ++c) {
        LV_Findings_->resizeColumnToContents(c);
    }
    if (LV_Findings_->topLevelItemCount() > 0) {
        LV_Findings_->setCurrentItem(LV_Findings_->topLevelItem(0));
    }
    show();
    raise();
    activateWindow();
    LV_Findings_->setFocus();
}

void FindingsWindow::StepAsideFrom(const QRect& target) {
    QRect frame = frameGeometry();
    if (!frame.intersects(target)) {
        return;
    }
    const QRect screen = this->screen()->availableGeometry();
    // For example, with target bottom at 500, frame height 300 and screen bottom 1040: 800 ≤ 1040,
    // so the frame's top goes to 501.
    if (target.bottom() + frame.height() <= screen.bottom()) {
        frame.moveTop(target.bottom() + 1);
    } else if (target.top() - frame.height() >= screen.top()) {
        frame.moveBottom(target.top() - 1);
    } else if (target.right() + frame.width() <= screen.right()) {
        frame.moveLeft(target.right() + 1);
    } else {
        // None of the three fitted, so it goes to the left without checking the screen's edge.
        frame.moveRight(target.left() - 1);
    }
    move(frame.topLeft());
}

void FindingsWindow::Activate(QTreeWidgetItem* item) {
    const int index = item->data(0, kIndexRole).toInt();
    // Guards against a row whose stored index lies outside the current findings.
    if (index >= 0 && index < static_cast<int>(findings_.size())) {
        goTo_(findings_[index]);
    }
}

}  // namespace zorvel::window
