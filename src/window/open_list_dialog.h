#pragma once

#include <QIcon>
#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <optional>

#include "model/com_device_config.h"
#include "window/shell_kit.h"

class QLabel;
class QPushButton;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

// List mode of opening: the configuration files of a folder with each file's alias and
// identifier, read a few at a time so that a large folder does not block the window.
namespace zorvel::window {

// What the list needs of its window.
struct OpenListControls {
    QTreeWidget* list;      // ListFileConfig
    QLabel* position;       // LabelPozList
    QPushButton* cancel;    // B_CancelOpenList
    QPushButton* open;      // B_OpenLIst
    QPushButton* directly;  // B_OpenDirectly
    QTimer* timer;          // TimerTestListConfig
};

// Owned by the list widget.
class OpenFileListView : public QObject {
  public:
    // Images of the kind column and of the column headers.
    enum Image {
        kPlainImage = 0,
        kEncryptedImage = 1,
        kUnsorted = 2,
        kAscending = 3,
        kDescending = 4
    };
    static constexpr int kColumnCount = 4;
    // Files of each kind read at once when the list is built.
    static constexpr int kReadAtOnce = 9;
    // A tick reads pending files until this much time has passed (at least one file), so that the
    // window keeps answering while a large folder is read.
    static constexpr int kTickBudgetMs = 8;

    // open: opens the selected file (path, encrypted) and says whether it succeeded.
    OpenFileListView(OpenListControls controls, std::function<bool(const QString&, bool)> open);

    // OpenFileList: the files of folder, the first ones read at once, the counter red.
    void OpenFileList(const QString& folder);
    // FindFileList: adds the folder's ".ini" or ".cry" files.
    void FindFileList(const QString& folder, bool encrypted);
    // Reads pending files, from the first pending entry of the list's order on, for at most
    // kTickBudgetMs; stops the timer and turns the counter blue once none is left.
    void TimerTestListConfigTimer();
    void ListFileConfigSelectItem();
    void ListFileConfigColumnClick(int column);
    // Opens the selected item; does nothing when none is selected.
    void ListFileConfigDblClick();
    // Enter in the list opens the selected item.
    void ListFileConfigKeyPress();

    // Entries of the list in their current order.
    QTreeWidgetItem* Item(int row) const;
    int Count() const;
    static bool Pending(const QTreeWidgetItem& item);
    static bool Encrypted(const QTreeWidgetItem& item);

    // The folder of the list shown last.
    const QString& Folder() const { return folder_; }

    // +1 at start, negated by every column click, shared by all columns.
    static int SortDirection();

    const OpenListControls& Controls() const { return controls_; }

  private:
    void TestNormalFile(QTreeWidgetItem& item, bool readable);
    void TestCryptoFile(QTreeWidgetItem& item, bool readable);
    void ReadItem(QTreeWidgetItem& item, bool readable);
    void SetPosition();
    void SetHeaderImages(int sortedColumn, Image image);
    void Dress();

    OpenListControls controls_;
    std::function<bool(const QString&, bool)> open_;
    // Where the list reads a file's details; made for the first file read.
    std::optional<model::T_ComDevice_Config> preview_;
    QString folder_;
    // Entries above this row of the list's order are all read.
    int firstPendingRow_ = 0;
    std::array<QIcon, 5> images_;
    bool dressed_ = false;
};

}  // namespace zorvel::window
