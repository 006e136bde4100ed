#pragma once

#include "window/shell_kit.h"

#include <QDialog>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace zorvel::shell {
class BitButton;
}  // namespace zorvel::shell

namespace zorvel::window {

// The folder choice: a tree of the drive roots (the file-system root, the home folder and the
// removable disks' mounts off Windows) whose folders are read when a node is expanded.
class TFormSelectPathTree : public QDialog {
  public:
    static constexpr int kApply = 1;   // "Применить"
    static constexpr int kRefuse = 2;  // "Отказаться" or the close box

    explicit TFormSelectPathTree(QWidget* parent);

    // Before each show: the roots read afresh, and the folder (when it exists) selected.
    void FormShow(const QString& folder);
    // The selected folder, ending with "/"; empty while nothing is selected.
    QString ChosenFolder() const;

    QTreeWidget& Tree() { return *TV_Path_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void Expand(QTreeWidgetItem* node);
    void SelectionChanged();
    QTreeWidgetItem* ChildNamed(QTreeWidgetItem* node, const QString& name);

    QTreeWidget* TV_Path_;
    QLabel* StaticText_TempPath_;
    BitButton* B_OK_;
    BitButton* B_Cancel_;
};

}  // namespace zorvel::window
