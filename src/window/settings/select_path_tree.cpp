/*
 * A modal folder picker. FormShow fills the tree with drive roots and opens it down to a given
 * folder. Each node keeps its full path, ending in '/', under kPathRole. Expand rebuilds a node's
 * children from the file system each time the node opens. SelectionChanged shows the selected path
 * and enables OK only when something is selected. The caller runs FormShow, then exec, and reads
 * ChosenFolder when the result is kApply.
 */
#include "window/settings/select_path_tree.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QTreeWidget>

#include "platform/drive_roots.h"
#include "shell/button_captions.h"
#include "shell/button_face.h"
#include "shell/glyph_images.h"

namespace zorvel::window {
namespace {

constexpr QSize kClientSize{966, 679};
constexpr QRect kTreeGeometry{8, 8, 950, 560};
constexpr QRect kPathGeometry{8, 574, 950, 30};
constexpr int kButtonTop = 620;
constexpr QSize kButtonSize{160, 45};
constexpr int kTagRefuse = 1;
constexpr int kTagApply = 2;
// The item data role that holds each node's full path with a trailing '/'.
constexpr int kPathRole = Qt::UserRole;

QIcon RootIcon(platform::DriveKind kind) {
    QStyle* style = QApplication::style();
    switch (kind) {
        case platform::DriveKind::Removable:
            return style->standardIcon(QStyle::SP_DriveFDIcon);
        case platform::DriveKind::Fixed:
            return style->standardIcon(QStyle::SP_DriveHDIcon);
        case platform::DriveKind::Remote:
            return style->standardIcon(QStyle::SP_DriveNetIcon);
        case platform::DriveKind::CdRom:
            return style->standardIcon(QStyle::SP_DriveCDIcon);
        // Other kinds fall through to the computer icon.
        case platform::DriveKind::Other:
            break;
    }
    return style->standardIcon(QStyle::SP_ComputerIcon);
}

// A folder icon that opens while its node is expanded.
QIcon FolderIcon() {
    QStyle* style = QApplication::style();
    QIcon icon = style->standardIcon(QStyle::SP_DirClosedIcon);
    // The open pixmap is the On state, which the item delegate uses for expanded nodes.
    icon.addPixmap(style->standardPixmap(QStyle::SP_DirOpenIcon), QIcon::Normal, QIcon::On);
    return icon;
}

// True if the folder has at least one subfolder, hidden ones included. Only the first entry is
// needed to decide whether to show the expand arrow.
bool HasSubfolder(const QString& path) {
    return QDirIterator(path, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden).hasNext();
}

QString WithSeparator(const QString& path) {
    return path.endsWith('/') ? path : path + '/';
}

}  // namespace

TFormSelectPathTree::TFormSelectPathTree(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      TV_Path_(new QTreeWidget(this)),
      StaticText_TempPath_(new QLabel(this)),
      B_OK_(new BitButton("B_OK", kTagApply, GlyphLayout::Left, this)),
      B_Cancel_(new BitButton("B_Cancel", kTagRefuse, GlyphLayout::Left, this)) {
    setObjectName("TFormSelectPathTree");
    setWindowTitle("Выбор папки для размещения файлов конфигурации");
    setFixedSize(kClientSize);
    TV_Path_->setObjectName("TV_Path");
    TV_Path_->setGeometry(kTreeGeometry);
    TV_Path_->setHeaderHidden(true);
    TV_Path_->setIndentation(24);
    // Sorting keeps siblings in ascending name order, whatever order the drive list or entryList
    // gives.
    TV_Path_->setSortingEnabled(true);
    TV_Path_->sortByColumn(0, Qt::AscendingOrder);
    StaticText_TempPath_->setObjectName("StaticText_TempPath");
    StaticText_TempPath_->setGeometry(kPathGeometry);
    StaticText_TempPath_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    PlaceButtonPair(*B_OK_, *B_Cancel_, kClientSize.width(), kButtonTop, kButtonSize);
    B_OK_->setDefault(true);
    B_Cancel_->setAutoDefault(false);
    connect(B_OK_, &QPushButton::clicked, this, [this] { done(kApply); });
    connect(B_Cancel_, &QPushButton::clicked, this, [this] { done(kRefuse); });
    // Each expansion rescans the folder, so the tree shows its current contents.
    connect(TV_Path_, &QTreeWidget::itemExpanded, this,
            [this](QTreeWidgetItem* node) { Expand(node); });
    connect(TV_Path_, &QTreeWidget::itemSelectionChanged, this, [this] { SelectionChanged(); });
}

void TFormSelectPathTree::FormShow(const QString& folder) {
    TV_Path_->clear();
    for (const platform::DriveRoot& root : platform::DriveRoots()) {
        auto* node = new QTreeWidgetItem(TV_Path_, {root.text});
        node->setIcon(0, RootIcon(root.kind));
        node->setData(0, kPathRole, WithSeparator(root.path));
        // Roots always show an arrow, so a root folder is first read when it is expanded.
        node->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    }
    SelectionChanged();
    // The deepest root that holds the folder, then one folder name at a time.
    const QString target = WithSeparator(QDir::cleanPath(folder));
    QTreeWidgetItem* best = nullptr;
    for (int i = 0; i < TV_Path_->topLevelItemCount(); ++i) {
        QTreeWidgetItem* root = TV_Path_->topLevelItem(i);
        const QString path = root->data(0, kPathRole).toString();
        // The longest matching root path wins. For "D:/mnt/usb/a/", a root "D:/mnt/usb/" beats
        // "D:/".
        if (target.startsWith(path) &&
            (best == nullptr || path.size() > best->data(0, kPathRole).toString().size())) {
            best = root;
        }
    }
    // An empty folder still fills the tree but selects nothing, so OK stays disabled.
    if (folder.isEmpty() || best == nullptr) {
        return;
    }
    QTreeWidgetItem* node = best;
    const QString rest = target.mid(best->data(0, kPathRole).toString().size());
    // setExpanded emits itemExpanded, which runs Expand and fills the children before ChildNamed
    // looks for the next name. A name that is not found stops the walk at the deepest existing
    // folder.
    for (const QString& name : rest.split('/', Qt::SkipEmptyParts)) {
        node->setExpanded(true);
        QTreeWidgetItem* child = ChildNamed(node, name);
        if (child == nullptr) {
            break;
        }
        node = child;
    }
    // Making the node current selects it, and that triggers SelectionChanged.
    TV_Path_->setCurrentItem(node);
    TV_Path_->scrollToItem(node);
}

QString TFormSelectPathTree::ChosenFolder() const {
    const QList<QTreeWidgetItem*> selected = TV_Path_->selectedItems();
    // Empty when nothing is selected; otherwise the path stored under kPathRole.
    return selected.isEmpty() ? QString() : selected.first()->data(0, kPathRole).toString();
}

void TFormSelectPathTree::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    B_Cancel_->setFocus(Qt::OtherFocusReason);
    PaintButtonFaces(*this, OkButtonImages(), kPathTreeButtonCaptions);
}

void TFormSelectPathTree::Expand(QTreeWidgetItem* node) {
    // takeChildren detaches the old children and qDeleteAll frees them. A folder that cannot be
    // read yields no children.
    qDeleteAll(node->takeChildren());
    const QString path = node->data(0, kPathRole).toString();
    const QStringList names =
        QDir(path).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    const QIcon icon = FolderIcon();
    for (const QString& name : names) {
        auto* child = new QTreeWidgetItem(node, {name});
        child->setIcon(0, icon);
        // path already ends in '/', so the child path does too.
        const QString childPath = path + name + '/';
        child->setData(0, kPathRole, childPath);
        child->setChildIndicatorPolicy(HasSubfolder(childPath)
                                           ? QTreeWidgetItem::ShowIndicator
                                           : QTreeWidgetItem::DontShowIndicator);
    }
}

// Compares the displayed name exactly, with case; returns nullptr when no child matches.
QTreeWidgetItem* TFormSelectPathTree::ChildNamed(QTreeWidgetItem* node, const QString& name) {
    for (int i = 0; i < node->childCount(); ++i) {
        if (node->child(i)->text(0) == name) {
            return node->child(i);
        }
    }
    return nullptr;
}

// Nothing selected: nothing to apply.
void TFormSelectPathTree::SelectionChanged() {
    const QString folder = ChosenFolder();
    StaticText_TempPath_->setText(folder.isEmpty() ? "<none>" : QDir::toNativeSeparators(folder));
    B_OK_->setEnabled(!folder.isEmpty());
}

}  // namespace zorvel::window
