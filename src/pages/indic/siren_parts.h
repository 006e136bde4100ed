#pragma once

#include <QListWidget>
#include <QTableWidget>
#include <functional>

namespace zorvel::pages {

class SirenPartsGrid;

// The check list of the siren partitions: yellow, two columns of "Раздел n" items, opened over
// its grid. It holds the mouse while it is open; a press outside closes it.
class SirenPartsList : public QListWidget {
  public:
    explicit SirenPartsList(SirenPartsGrid& grid);

    // Rebuilds the items, all unchecked.
    void SetItems(const QStringList& texts);
    bool Checked(int index) const;
    void SetChecked(int index, bool checked);

    // Runs when the list hides, however it closes (PARTS_CLB_Exit).
    std::function<void()> OnExit;

  protected:
    // _EXTRA_MouseDown: a press outside the list ends it as Enter does.
    bool event(QEvent* event) override;
    // PARTS_CLB_KeyPress: Enter and Escape hand the focus back to the grid.
    void keyPressEvent(QKeyEvent* event) override;
    // PARTS_CLB_DblClick: toggles the selected item.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    // Hands the focus back to the grid; hiding stores.
    void Close();

    SirenPartsGrid& grid_;
};

// SG_Indic_Sirena_Parts: a one-cell grid showing the partition text centred, yellow while
// focused. A click, a double click or Enter opens its check list; other keys are discarded.
class SirenPartsGrid : public QTableWidget {
  public:
    explicit SirenPartsGrid(QWidget* parent);

    QString Text() const;
    void SetText(const QString& text);
    SirenPartsList& List() { return *list_; }

    // SG_Indic_Sirena_Parts_DblClick: opens the list over the grid with the cell's partitions
    // checked.
    void OpenList();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void Paint(bool focused);

    SirenPartsList* list_;
};

// Set_CheckListBox: checks the items of a number list such as "1,3-5".
void Set_CheckListBox(const QString& text, const QString& separator, SirenPartsList& list,
                      const QString& rangeMark);

}  // namespace zorvel::pages
