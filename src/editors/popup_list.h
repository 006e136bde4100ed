#pragma once

#include <QListWidget>
#include <map>
#include <vector>

#include "editors/popup_editor.h"
#include "editors/unavailable_item.h"

namespace zorvel::editors {

// How one list item is painted.
struct ItemLook {
    QColor background;
    QColor text;
    bool bold = false;
};

// What the list and check-list popups share: owner-drawn items of a fixed height whose text is
// "short|long", the long text shown in the shared hint window beside the focused item, and the
// pointer selecting the item under it.
class PopupList : public QListWidget, public GridEditorControl {
    Q_OBJECT

  public:
    PopupList(EditedGrid* grid, QWidget* parent);

    int ItemHeight() const { return itemHeight_; }
    void SetItemHeight(int height);

    // The whole item texts, one per item.
    QStringList Lines() const;

    // An index at or beyond the recorded ones counts as enabled; setting one beyond them first
    // grows the record with disabled entries. A disabled item is drawn muted and never taken.
    bool IsItemEnabled(int index) const;
    void SetItemEnabled(int index, bool flag);
    // The same, with the reason a disabled item gives in its hint.
    void SetItemEnabled(int index, bool flag, Unavailable why);

    // Lays the items out in columns of a quarter (for 4) of the list's width, filling each from
    // top to bottom before the next; 0 is one column as wide as the list.
    void SetColumns(int columns);
    int Columns() const { return columns_; }

    // The width that shows the widest item's short text uncut, its check box included.
    int LongestItemWidth() const;

    // Back to what a new list of its class shows, for a popup made again for another build of its
    // grid: no items, none disabled, one column.
    virtual void ClearForReuse();

    // Shows the long text of the focused item beside the list unless "HideHint" is set.
    void UpdateItemHint();

    virtual ItemLook LookOf(int index, bool focused) const = 0;
    // Paints item index in rect: the check-list popups add their check box.
    virtual void PaintItem(QPainter& painter, const QRect& rect, int index, bool focused) const;

  protected:
    // The gap above an item's text, as in the grid's cells.
    static constexpr int kTextTop = 2;
    // An item on its background: the focused one in the highlight colour, either with muted
    // text when disabled.
    ItemLook EnabledLook(int index, bool focused, const QColor& background) const;
    // Where the item's own area starts inside its row (after a check box).
    virtual int ItemAreaLeft() const { return 0; }
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    int itemHeight_ = 16;
    int columns_ = 0;
    std::vector<bool> ItemEnabled;
    std::map<int, Unavailable> reasons_;
};

}  // namespace zorvel::editors
