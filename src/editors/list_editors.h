#pragma once

#include <functional>

#include "editors/popup_list.h"
#include "model/options/option_tables.h"

namespace zorvel::editors {

// The list popup: pick one item. Enter or a double click on an enabled item confirms; Escape,
// or leaving the popup any other way, discards. A disabled item is never confirmed.
class TEditLB : public PopupList {
    Q_OBJECT

  public:
    TEditLB(EditedGrid* grid, QWidget* parent);

    ItemLook LookOf(int index, bool focused) const override;
    void ClearForReuse() override;

  protected:
    // The background of an unfocused item.
    virtual QColor ItemBackground(int index) const;

    void keyPressEvent(QKeyEvent* event) override;
    // A double click picks the item when its second button goes up, so that no part of it
    // reaches the grid below the closed popup.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    bool pickOnRelease_ = false;
};

// A list whose item i is coloured by the (i + 1)-th option of a table allowed for the model.
class TOptionLB : public TEditLB {
    Q_OBJECT

  public:
    TOptionLB(EditedGrid* grid, QWidget* parent, model::OptionTable table);

  protected:
    QColor ItemBackground(int index) const override;

  private:
    model::OptionTable table_;
};

class TReleLB final : public TOptionLB {
    Q_OBJECT

  public:
    TReleLB(EditedGrid* grid, QWidget* parent)
        : TOptionLB(grid, parent, model::OptionTable::RelayType) {}
};

class TKeyLB final : public TOptionLB {
    Q_OBJECT

  public:
    TKeyLB(EditedGrid* grid, QWidget* parent)
        : TOptionLB(grid, parent, model::OptionTable::KeyType) {}
};

class TShleifLB final : public TOptionLB {
    Q_OBJECT

  public:
    TShleifLB(EditedGrid* grid, QWidget* parent)
        : TOptionLB(grid, parent, model::OptionTable::LoopType) {}
};

class TSmsLB final : public TOptionLB {
    Q_OBJECT

  public:
    TSmsLB(EditedGrid* grid, QWidget* parent)
        : TOptionLB(grid, parent, model::OptionTable::SmsMode) {}
};

// The phone-type list of the dialing page: item i takes the colour of the (i + 1)-th phone type
// of the current GSM data mode, which the page that owns those tables supplies.
class TGsmLB final : public TEditLB {
    Q_OBJECT

  public:
    TGsmLB(EditedGrid* grid, QWidget* parent) : TEditLB(grid, parent) {}

    std::function<model::OptionColour(int index)> PhoneTypeBackground;

    void ClearForReuse() override;

  protected:
    QColor ItemBackground(int index) const override;
};

}  // namespace zorvel::editors
