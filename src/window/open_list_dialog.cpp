/*
 * Lists the .ini and .cry configuration files of a folder in a tree widget and fills in the alias
 * and identifier read from each one. Opening a folder adds the plain files and then the encrypted
 * ones, each group sorted by natural name. Only the first kReadAtOnce files of each group are read
 * at once; the rest get placeholders and a pending mark. The timer reads pending rows from
 * firstPendingRow_ within a time budget on each tick. Header clicks re-sort the rows; a double
 * click, Enter or the open button passes the selected path and its encrypted flag to the open
 * callback.
 */
#include "window/open_list_dialog.h"

#include <QDir>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>

#include "files/config_text_buffer.h"
#include "files/crypto_list_entry.h"
#include "files/file_blocks.h"
#include "files/open_sequence.h"
#include "files/text_routines.h"
#include "model/commands.h"
#include "shell/dialog_fonts.h"
#include "shell/focus_colouring.h"
#include "shell/key_press_filter.h"
#include "shell/qt_text.h"
#include "text/cp1251.h"
#include "window/file_path.h"

namespace zorvel::window {
namespace {

// Names compared case-insensitively, with runs of digits compared by their value ("M12_9" before
// "m12_10").
bool NaturalNameLess(const QString& a, const QString& b) {
    // The two indices advance separately because the digit runs of the two names may differ in
    // length.
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            const qsizetype startA = i;
            const qsizetype startB = j;
            while (i < a.size() && a[i].isDigit()) {
                ++i;
            }
            while (j < b.size() && b[j].isDigit()) {
                ++j;
            }
            // Leading zeros do not count; a longer run is a greater number.
            QStringView numberA = QStringView(a).mid(startA, i - startA);
            QStringView numberB = QStringView(b).mid(startB, j - startB);
            // At least one digit is kept, so "000" becomes "0"; "007" and "7" compare as equal and
            // the scan goes on past both.
            while (numberA.size() > 1 && numberA.front() == u'0') {
                numberA = numberA.mid(1);
            }
            while (numberB.size() > 1 && numberB.front() == u'0') {
                numberB = numberB.mid(1);
            }
            if (numberA.size() != numberB.size()) {
                return numberA.size() < numberB.size();
            }
            if (const int order = numberA.compare(numberB); order != 0) {
                return order < 0;
            }
            continue;
        }
        // Case-folded characters are compared by code value, not by locale rules.
        const char32_t charA = a[i].toCaseFolded().unicode();
        const char32_t charB = b[j].toCaseFolded().unicode();
        if (charA != charB) {
            return charA < charB;
        }
        ++i;
        ++j;
    }
    // When one name runs out, the one with fewer characters left is less, so a prefix sorts first;
    // equal names give false, and stable_sort keeps their order.
    return a.size() - i < b.size() - j;
}

// Both roles are stored in column 0: the kind holds an image index, and the pending role holds the
// not-yet-read flag.
constexpr int kKindRole = Qt::UserRole;
constexpr int kPendingRole = Qt::UserRole + 1;
constexpr int kAliasColumn = 1;
constexpr int kIdentifierColumn = 2;
constexpr int kFileColumn = 3;
const QString kAliasPlaceholder = "??????????";
const QString kIdentifierPlaceholder = "\?\?\?\?-\?\?\?\?-\?\?\?\?";  // escaped: no trigraphs
const QColor kReadingColour{255, 0, 0};
const QColor kHotLight{0, 102, 204};
constexpr int kImageSize = 16;

// One direction is shared by every view, starts at 1 and is flipped before each sort, so the first
// header click sorts descending.
int& SharedSortDirection() {
    static int direction = 1;
    return direction;
}

// Each image starts as a transparent 16-by-16 pixmap with antialiasing and a dark grey 1-pixel
// pen, which draw may change.
QPixmap DrawImage(const std::function<void(QPainter&)>& draw) {
    QPixmap image(kImageSize, kImageSize);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(60, 60, 60), 1));
    draw(painter);
    return image;
}

void PlainFile(QPainter& p) {
    p.setBrush(Qt::white);
    p.drawRect(QRectF(3.5, 1.5, 10, 13));
    for (int y = 5; y <= 11; y += 3) {
        p.drawLine(QPointF(5.5, y + 0.5), QPointF(11.5, y + 0.5));
    }
}

void EncryptedFile(QPainter& p) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(90, 90, 90), 2));
    // Qt measures arc angles in sixteenths of a degree, so 180 * 16 draws the upper half of the
    // ellipse.
    p.drawArc(QRectF(4, 1.5, 8, 9), 0, 180 * 16);
    p.drawLine(QPointF(4, 6), QPointF(4, 8));
    p.drawLine(QPointF(12, 6), QPointF(12, 8));
    p.setPen(QPen(QColor(120, 80, 0), 1));
    p.setBrush(QColor(230, 180, 40));
    p.drawRect(QRectF(2.5, 7.5, 11, 7));
}

// With up, the tip sits at top and the base at top + height; the tip is at x 8 and the base runs
// from 3 to 13.
void Triangle(QPainter& p, bool up, const QColor& colour, qreal top, qreal height) {
    QPainterPath path;
    const qreal tip = up ? top : top + height;
    const qreal base = up ? top + height : top;
    path.moveTo(8, tip);
    path.lineTo(3, base);
    path.lineTo(13, base);
    path.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path);
}

// Draws the grid lines of the report view around every cell.
class GridLineDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Only the right and bottom edges are drawn, after the default painting; the neighbouring
    // cells close the grid.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyledItemDelegate::paint(painter, option, index);
        const QRect cell = option.rect;
        painter->save();
        painter->setPen(QColor(200, 200, 200));
        painter->drawLine(cell.topRight(), cell.bottomRight());
        painter->drawLine(cell.bottomLeft(), cell.bottomRight());
        painter->restore();
    }
};

// Brings the entry into view by scrolling up or down only: the wide file column would otherwise
// push alias and identifier out of sight whenever a row is clicked.
void ScrollToRow(QTreeWidget& list, QTreeWidgetItem& item) {
    QScrollBar& bar = *list.horizontalScrollBar();
    // The horizontal offset is read before scrollToItem and put back after it.
    const int offset = bar.value();
    list.scrollToItem(&item);
    bar.setValue(offset);
}

// An entry not read yet: placeholders and the pending mark.
void SetPending(QTreeWidgetItem& item) {
    item.setText(kAliasColumn, kAliasPlaceholder);
    item.setText(kIdentifierColumn, kIdentifierPlaceholder);
    item.setData(0, kPendingRole, true);
}

// The file column holds only the name, so the path depends on folder_ from the last OpenFileList.
QString PathOf(const QString& folder, const QTreeWidgetItem& item) {
    return QDir(folder).filePath(item.text(kFileColumn));
}

// Comparison of two entries by a column, before the sort direction is applied.
int CompareBy(int column, const QTreeWidgetItem& a, const QTreeWidgetItem& b) {
    // Column 0 compares kinds, which groups plain and encrypted files; other columns compare
    // CP1251 upper-case text, so placeholders sort as text too.
    if (column == 0) {
        return a.data(0, kKindRole).toInt() - b.data(0, kKindRole).toInt();
    }
    const std::string left = text::UpperCp1251(ToCp1251(a.text(column)));
    const std::string right = text::UpperCp1251(ToCp1251(b.text(column)));
    return left.compare(right);
}

}  // namespace

int OpenFileListView::SortDirection() {
    return SharedSortDirection();
}

// The list is the parent, so the view is destroyed with it.
OpenFileListView::OpenFileListView(OpenListControls controls,
                                   std::function<bool(const QString&, bool)> open)
    : QObject(controls.list), controls_(controls), open_(std::move(open)) {
    QTreeWidget& list = *controls_.list;
    list.setRootIsDecorated(false);
    list.setItemsExpandable(false);
    list.setUniformRowHeights(true);
    list.setSelectionMode(QAbstractItemView::SingleSelection);
    list.setSelectionBehavior(QAbstractItemView::SelectRows);
    list.setEditTriggers(QAbstractItemView::NoEditTriggers);
    list.setSortingEnabled(false);
    list.setAutoScroll(false);
    OnFocusChange(list, [&list](bool entered) {
        HighlightControl(list, entered ? HighlightMode::Focused : HighlightMode::Normal);
    });
    list.header()->setSectionsClickable(true);
    list.header()->setSectionsMovable(false);
    list.header()->setStretchLastSection(false);

    controls_.position->setFont(PixelFont("Arial", 27, kBold));
    controls_.position->setAlignment(Qt::AlignCenter);
    const QRect area = list.geometry();
    // The position label takes a 32-pixel strip below the list's original area, and the list is
    // shortened by 12 pixels.
    controls_.position->setGeometry(area.left(), area.bottom() + 1, area.width(), 32);
    list.resize(area.width(), area.height() - 12);
    controls_.cancel->setToolTip("отменить выбор файла");
    controls_.open->setToolTip("Открыть выбранный файл");
    // The longest caption of the bar needs a smaller font to fit under its image.
    controls_.directly->setFont(PixelFont("Arial", 12, kBold | kItalic));
    controls_.directly->setToolTip(
        "Открыть файл конфигурации с использованием стандартного диалога выбора");

    QObject::connect(&list, &QTreeWidget::currentItemChanged, this,
                     [&list](QTreeWidgetItem* current) {
                         if (current != nullptr) {
                             ScrollToRow(list, *current);
                         }
                     });
    QObject::connect(&list, &QTreeWidget::itemSelectionChanged, this,
                     [this] { ListFileConfigSelectItem(); });
    QObject::connect(list.header(), &QHeaderView::sectionClicked, this,
                     [this](int column) { ListFileConfigColumnClick(column); });
    QObject::connect(&list, &QTreeWidget::itemDoubleClicked, this,
                     [this] { ListFileConfigDblClick(); });
    QObject::connect(controls_.open, &QPushButton::clicked, this,
                     [this] { ListFileConfigDblClick(); });
    // Return and Enter are consumed to open the selection; every other key passes on.
    new KeyPressFilter(list, [this](int key) {
        if (key != Qt::Key_Return && key != Qt::Key_Enter) {
            return false;
        }
        ListFileConfigKeyPress();
        return true;
    });
    QObject::connect(controls_.timer, &QTimer::timeout, this,
                     [this] { TimerTestListConfigTimer(); });
}

// The list's images, font and headings are made when it is first filled: measuring them would
// lengthen every start, and most starts never show the list.
void OpenFileListView::Dress() {
    if (dressed_) {
        return;
    }
    dressed_ = true;
    // The Image values such as kPlainImage and kUnsorted index this vector, so its order has to
    // agree with them.
    images_ = {QIcon(DrawImage(PlainFile)), QIcon(DrawImage(EncryptedFile)),
               QIcon(DrawImage([](QPainter& p) {
                   Triangle(p, true, QColor(150, 150, 150), 1, 6);
                   Triangle(p, false, QColor(150, 150, 150), 9, 6);
               })),
               QIcon(DrawImage([](QPainter& p) { Triangle(p, true, kHotLight, 4, 8); })),
               QIcon(DrawImage([](QPainter& p) { Triangle(p, false, kHotLight, 4, 8); }))};
    QTreeWidget& list = *controls_.list;
    list.setIconSize(QSize(kImageSize, kImageSize));
    list.setFont(PixelFont("Courier New", 19, kBold));
    QPalette palette = list.palette();
    // The list's text takes the active highlight colour.
    palette.setColor(QPalette::Text, palette.color(QPalette::Active, QPalette::Highlight));
    // The selection stays visible while the list does not have the focus.
    palette.setColor(QPalette::Inactive, QPalette::Highlight,
                     palette.color(QPalette::Active, QPalette::Highlight));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     palette.color(QPalette::Active, QPalette::HighlightedText));
    list.setPalette(palette);
    list.setItemDelegate(new GridLineDelegate(&list));
    list.setHeaderLabels({"", "Псевдоним", "Идентификатор", "Файл"});
    list.headerItem()->setTextAlignment(kIdentifierColumn, Qt::AlignCenter);
}

// Every column gets the unsorted image except sortedColumn; -1 marks all columns as unsorted.
void OpenFileListView::SetHeaderImages(int sortedColumn, Image image) {
    for (int column = 0; column < kColumnCount; ++column) {
        controls_.list->headerItem()->setIcon(column,
                                              images_[column == sortedColumn ? image : kUnsorted]);
    }
}

void OpenFileListView::OpenFileList(const QString& folder) {
    Dress();
    // Clearing resets firstPendingRow_ so that the timer starts again from the top row.
    controls_.list->clear();
    firstPendingRow_ = 0;
    SetHeaderImages(-1, kUnsorted);
    folder_ = folder;
    // Plain files come before encrypted ones, and each group is sorted on its own.
    FindFileList(folder, false);
    FindFileList(folder, true);
    SetPosition();
    // The position stays red until the timer has read every pending row and turns it to kHotLight.
    SetTextColour(*controls_.position, kReadingColour);
}

// The file system reports names in no order: they are listed by name, as a technician reads them.
void OpenFileListView::FindFileList(const QString& folder, bool encrypted) {
    // Hidden and system files are included; the directory order is left unsorted because the names
    // are sorted here.
    QStringList names = QDir(folder).entryList(
        {encrypted ? "*.cry" : "*.ini"}, QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted);
    std::stable_sort(names.begin(), names.end(), NaturalNameLess);
    int count = 0;
    for (const QString& name : names) {
        auto* item = new QTreeWidgetItem(controls_.list);
        item->setText(kFileColumn, name);
        item->setTextAlignment(kIdentifierColumn, Qt::AlignCenter);
        item->setData(0, kKindRole, encrypted ? kEncryptedImage : kPlainImage);
        ++count;
        // The count restarts for each group, so up to kReadAtOnce plain files and kReadAtOnce
        // encrypted files are read at once.
        ReadItem(*item, count <= kReadAtOnce);
    }
}

void OpenFileListView::ReadItem(QTreeWidgetItem& item, bool readable) {
    if (Encrypted(item)) {
        TestCryptoFile(item, readable);
    } else {
        TestNormalFile(item, readable);
    }
}

void OpenFileListView::TestNormalFile(QTreeWidgetItem& item, bool readable) {
    item.setIcon(0, images_[kPlainImage]);
    if (!readable) {
        SetPending(item);
        return;
    }
    std::string alias;
    std::string identifier;
    try {
        // The file's blocks go into the shared text buffer that LoadFormFromFile reads into
        // preview_, which is made once for the model current at that moment.
        files::SharedConfigText().SetText(files::ReadFileBlocks(LocalPath(PathOf(folder_, item))));
        if (!preview_) {
            preview_.emplace(model::CurrentModel());
        }
        files::LoadFormFromFile(*preview_, "");
        alias = preview_->ParamText(model::cmd::oa, 0, 1);
        if (preview_->HasParam(model::cmd::gi)) {
            identifier = preview_->ParamText(model::cmd::gi, 0, 1);
            // The identifier is reformatted into hexadecimal groups joined by '-'.
            files::FormatGroups(identifier, files::kHexDigits, '-', '0', 4, -12, true);
        }
    } catch (const files::FileReadError&) {
        // A file that vanished or cannot be read shows empty details rather than staying pending.
    }
    // The alias is read even when gi is missing; a read error before it leaves both empty.
    item.setText(kAliasColumn, ToQString(alias));
    item.setText(kIdentifierColumn, ToQString(identifier));
    item.setData(0, kPendingRole, false);
}

void OpenFileListView::TestCryptoFile(QTreeWidgetItem& item, bool readable) {
    item.setIcon(0, images_[kEncryptedImage]);
    if (!readable) {
        SetPending(item);
        return;
    }
    // When the read fails, the default entry leaves the name and identifier empty.
    files::CryptoListEntry entry;
    try {
        entry = files::ReadCryptoListEntry(LocalPath(PathOf(folder_, item)));
    } catch (const files::FileReadError&) {
        // As for a plain file: empty details.
    }
    item.setText(kAliasColumn, ToQString(entry.name));
    item.setText(kIdentifierColumn, ToQString(entry.identifier));
    item.setData(0, kPendingRole, false);
}

void OpenFileListView::TimerTestListConfigTimer() {
    QElapsedTimer tick;
    tick.start();
    // Each tick resumes at firstPendingRow_ and skips rows already read; a return leaves the index
    // on the unread row, so the next tick starts there.
    for (; firstPendingRow_ < Count(); ++firstPendingRow_) {
        QTreeWidgetItem& item = *Item(firstPendingRow_);
        if (!Pending(item)) {
            continue;
        }
        // The budget is checked before each read, so a tick that starts under budget reads at
        // least one row.
        if (tick.elapsed() >= kTickBudgetMs) {
            return;
        }
        ReadItem(item, true);
    }
    // The timer stops only once no row before the end is still pending.
    controls_.timer->stop();
    SetTextColour(*controls_.position, kHotLight);
}

void OpenFileListView::SetPosition() {
    QTreeWidgetItem* current = controls_.list->currentItem();
    const bool selected = current != nullptr && current->isSelected();
    // The number is 1-based and is 0 when nothing is selected, as in "0 из 10".
    const int number = selected ? controls_.list->indexOfTopLevelItem(current) + 1 : 0;
    controls_.position->setText(QString("%1 из %2").arg(number).arg(Count()));
}

void OpenFileListView::ListFileConfigSelectItem() {
    SetPosition();
    // Open is enabled only while a row is selected.
    controls_.open->setEnabled(!controls_.list->selectedItems().isEmpty());
}

void OpenFileListView::ListFileConfigColumnClick(int column) {
    int& direction = SharedSortDirection();
    // The direction flips on every click whichever column is clicked, so a new column continues
    // the alternation.
    direction = -direction;
    QTreeWidget& list = *controls_.list;
    QTreeWidgetItem* current = list.currentItem();
    const bool selected = current != nullptr && current->isSelected();
    QList<QTreeWidgetItem*> items;
    // All rows are taken out and re-added because the widget's own sorting is off.
    while (list.topLevelItemCount() > 0) {
        items.append(list.takeTopLevelItem(0));
    }
    std::stable_sort(items.begin(), items.end(),
                     [column, direction](const QTreeWidgetItem* a, const QTreeWidgetItem* b) {
                         // CompareBy's sign times the direction decides the order; rows with equal
                         // keys keep their previous order.
                         return CompareBy(column, *a, *b) * direction < 0;
                     });
    list.addTopLevelItems(items);
    // Pending rows may now sit earlier in the list, so the timer scan starts over.
    firstPendingRow_ = 0;
    // The current row is put back with its former selection state and scrolled into view
    // vertically only.
    if (current != nullptr) {
        list.setCurrentItem(current);
        current->setSelected(selected);
        ScrollToRow(list, *current);
    }
    SetHeaderImages(column, direction > 0 ? kAscending : kDescending);
    SetPosition();
}

void OpenFileListView::ListFileConfigKeyPress() {
    ListFileConfigDblClick();
}

void OpenFileListView::ListFileConfigDblClick() {
    const QList<QTreeWidgetItem*> selected = controls_.list->selectedItems();
    if (selected.isEmpty()) {
        return;
    }
    // Single selection gives at most one selected row; its path and encrypted flag go to the open
    // callback.
    open_(PathOf(folder_, *selected.first()), Encrypted(*selected.first()));
}

QTreeWidgetItem* OpenFileListView::Item(int row) const {
    return controls_.list->topLevelItem(row);
}

int OpenFileListView::Count() const {
    return controls_.list->topLevelItemCount();
}

bool OpenFileListView::Pending(const QTreeWidgetItem& item) {
    return item.data(0, kPendingRole).toBool();
}

bool OpenFileListView::Encrypted(const QTreeWidgetItem& item) {
    return item.data(0, kKindRole).toInt() == kEncryptedImage;
}

}  // namespace zorvel::window
