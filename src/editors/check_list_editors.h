#pragma once

#include "editors/popup_list.h"

namespace zorvel::editors {

// The check-list popup: pick several items. Its value is stored however the popup closes
// (Enter, a click elsewhere, another window), except after Escape. A disabled item keeps its
// check mark.
class TEditCLB : public PopupList {
    Q_OBJECT

  public:
    TEditCLB(EditedGrid* grid, QWidget* parent);

    bool Checked(int index) const;
    void SetChecked(int index, bool checked);
    void ClearChecks();

    ItemLook LookOf(int index, bool focused) const override;
    void PaintItem(QPainter& painter, const QRect& rect, int index, bool focused) const override;

    // Toggles a check mark as the user does: by its box, Space or a double click; nothing on a
    // disabled item.
    void ToggleCheck(int index);

  protected:
    // Runs after the user toggled the check mark of an item.
    virtual void ClickCheck(int index);

    int ItemAreaLeft() const override { return ItemHeight(); }
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// The check list of SMS event groups: item i is the (i + 1)-th row of the event-group table of
// the current model. Items with codes above 100 are presets, each standing for a set of groups.
class TEventCLB final : public TEditCLB {
    Q_OBJECT

  public:
    TEventCLB(EditedGrid* grid, QWidget* parent) : TEditCLB(grid, parent) {}

    static int ItemCode(int index);
    static bool IsPreset(int index);

    // Checks each preset exactly when its set equals the set of the checked groups.
    void RecomputePresets();

    ItemLook LookOf(int index, bool focused) const override;

  protected:
    void ClickCheck(int index) override;
};

}  // namespace zorvel::editors
