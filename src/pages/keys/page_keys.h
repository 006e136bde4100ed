#pragma once

#include <QString>
#include <memory>

#include "model/partition_set.h"
#include "pages/page.h"

class QTableWidget;

namespace zorvel::editors {
class PopupEditor;
class TKeySG;
}  // namespace zorvel::editors

namespace zorvel::pages {

class IButtonPoller;
struct KeysControls;

// The hint entries of the page.
std::span<const shell::R_HELP_Type> KeysHints();

// The page "Ключи": the users of the device, one grid row per key with its alias, mode, code,
// radio fob and partitions; the TouchMemory group above, the code masking and the tool that
// clears partitions from all keys below. A key touched to the iButton reader while the code
// editor is open is typed into it.
class PageKeys : public Page {
  public:
    explicit PageKeys(PageHost& host);
    ~PageKeys() override;

    void Create_Keys();
    void Redraw_Keys();
    void UnLoad_Keys();
    bool Check_Keys(bool mode);

    // The save operations of the grid's close handlers, for key k (the grid's current row).
    void Keys_SaveName(int k, const QString& text);
    // mode: the key type code.
    void Keys_SaveType(int k, int mode);
    void Keys_SaveCode(int k, const QString& text);
    // item: the index in the fob list.
    void Keys_SaveRadio(int k, int item);
    void Keys_SaveRadioMode(int k, bool ticked);
    void Keys_SaveParts(int k, const model::PartitionSet& set);

    void CB_HideKeyCodesClick();
    // The clear list: shown by B_KeyPartClear; hidden with (apply) or without the partitions
    // checked in it being removed from every key.
    void B_KeyPartClearClick();
    void CLB_Key_ClearPart_Show();
    void CLB_Key_ClearPart_Hide(bool apply);
    void KEY_ClearParts();
    // Leaving the DS1961 secret: exactly 16 digits in four groups, masked again.
    void E_KEY_CryCodeExit();
    // The key code editor got the focus: the reader types into it.
    void KEY_SG_ME_Code_Enter(QWidget& editor);

    editors::TKeySG* Grid() const;
    const IButtonPoller& Poller() const { return *poller_; }

    void Create() override { Create_Keys(); }
    void Redraw() override { Redraw_Keys(); }
    void UnLoad() override { UnLoad_Keys(); }
    bool Check(bool mode) override { return Check_Keys(mode); }

  private:
    QTableWidget* FirstGrid();
    void BuildControls();
    int Create_CryGroup(int width);
    void Create_Grid(int top, int height);
    void CreateEditors();
    void SetColumnWidths();
    void PlaceBelowGrid();
    void BuildClearTool();
    void PlaceClearTool(int top);
    void RedrawRow(int k);
    void RedrawCode(int k);
    void RedrawFobList();
    // The close handlers of the grid's popups.
    void CloseName(editors::PopupEditor* popup);
    void CloseType(editors::PopupEditor* popup);
    void CloseCode(editors::PopupEditor* popup);
    void CloseRadio(editors::PopupEditor* popup);
    void CloseRadioMode(editors::PopupEditor* popup);
    void CloseParts(editors::PopupEditor* popup);

    std::unique_ptr<KeysControls> c_;
    std::unique_ptr<IButtonPoller> poller_;
    // Holds the grid's place in the Tab order until the first grid is made.
    QWidget* gridPlace_;
    // The code editor's text when it got the focus: an unchanged code is not stored again.
    QString codeAtEnter_;
    // The TouchMemory controls as Redraw_Keys set them.
    int shownCryMode_ = -1;
    QString shownCryCode_;
};

}  // namespace zorvel::pages
