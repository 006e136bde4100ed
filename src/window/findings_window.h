#pragma once

#include <QDialog>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "rules/fault.h"
#include "rules/page_id.h"
#include "window/shell_kit.h"

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace zorvel::window {

// One row of the findings window and where it takes the user.
struct Finding {
    QStringList columns;
    rules::PageId page;
    QString focus;  // object name of the control; empty: the page alone
    int row = -1;   // grid cell, when the finding is about one item of a grid
    int column = -1;
    // The parameter the finding is about, when no control is named: the control that shows it.
    std::optional<rules::ParamRef> param = std::nullopt;
};

// A list of findings (differences from a file, faults of every check) that stays open beside the
// main window; double click or Enter on a row goes to its page and control.
class FindingsWindow : public QDialog {
    Q_OBJECT

  public:
    using GoTo = std::function<void(const Finding&)>;
    FindingsWindow(QWidget* parent, GoTo goTo);

    // Replaces the list: the window's title, the column headers, the rows and a line above them.
    void ShowFindings(const QString& title, const QStringList& headers,
                      std::vector<Finding> findings, const QString& summary);

    // Moves the window off target (global coordinates), the control a row took the user to:
    // below it when the screen has room, else above, else beside it.
    void StepAsideFrom(const QRect& target);

  private:
    void Activate(QTreeWidgetItem* item);

    GoTo goTo_;
    QLabel* L_Summary_;
    QTreeWidget* LV_Findings_;
    std::vector<Finding> findings_;
};

}  // namespace zorvel::window
