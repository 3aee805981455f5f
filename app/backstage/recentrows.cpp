/*
 * Builds and fills the lists of recent files and folders. folderPage makes a page with a list that
 * still has to go through setUpList, setEmptyHint adds the text for an empty list, and fill
 * replaces the rows through addRow and switches that text. rowOf and removeRow work on single rows
 * afterwards. The list owns its items and row widgets, so row pointers from an earlier fill must
 * not be used after the next one.
 */
#include "backstage/recentrows.h"

#include "widgets/docbtnitem.h"
#include "widgets/nofocusdelegate.h"
#include "widgets/stylebutton.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace RecentRows {

void setUpList(QListWidget *list, const QString &styleSheet)
{
    list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    list->setResizeMode(QListView::Adjust);
    list->setSpacing(1);
    list->setFrameShape(QFrame::NoFrame);
    // setItemDelegate takes no ownership; the list as parent is what frees the delegate.
    list->setItemDelegate(new NoFocusDelegate(list));
    list->setMovement(QListView::Static);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // By pixel, as scrolling by item would jump a whole 50-pixel row at a time.
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->setStyleSheet(styleSheet);
}

DocBtnItem *addRow(QListWidget *list, const TLRecentFileManager::RecFileInfo &entry, const QString &objectName,
    const QString &picture, bool pathForEmptyFolder)
{
    auto *row = new DocBtnItem;
    row->setObjectName(objectName);
    row->m_title = entry.m_name;
    row->m_detail = (pathForEmptyFolder && entry.m_folder.isEmpty()) ? entry.m_path : entry.m_folder;
    row->setToolTip(entry.m_path);
    row->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    row->setIcon(QPixmap(picture));
    // Building the item with the list appends it, which must come before setItemWidget. The widget
    // is only laid over the item's rectangle, so the item needs a height of its own.
    auto *item = new QListWidgetItem(list);
    item->setSizeHint(QSize(0, 50));
    list->setItemWidget(item, row);
    return row;
}

namespace {
    const char EmptyHintName[] = "emptyListHint";
}

// The label is a child of the viewport and no list item, so it adds nothing to count() and
// outlives clear(). Call this once per list, as fill looks up a single label by its name.
void setEmptyHint(QListWidget *list, const QString &text)
{
    auto *hint = new QLabel(text, list->viewport());
    hint->setObjectName(QLatin1String(EmptyHintName));
    hint->setStyleSheet(QStringLiteral("QLabel{color: #707070; background: transparent;}"));
    hint->setWordWrap(true);
    hint->setGeometry(20, 30, 560, 60);
    hint->setVisible(list->count() == 0);
}

// A given project picture does two jobs: it marks the ".tlpx" entries and makes addRow show the
// path where the folder is empty. Without one each row gets `picture`.
QList<DocBtnItem *> fill(QListWidget *list, const QVector<TLRecentFileManager::RecFileInfo> &entries,
    const QString &objectName, const QString &picture, const QString &projectPicture)
{
    QList<DocBtnItem *> rows;
    list->clear();
    for (const TLRecentFileManager::RecFileInfo &entry : entries) {
        // Exact: a name ending in ".TLPX" is no file this program wrote.
        const bool project = !projectPicture.isEmpty() && entry.m_name.endsWith(QLatin1String(".tlpx"));
        rows.append(addRow(list, entry, objectName, project ? projectPicture : picture, !projectPicture.isEmpty()));
    }
    if (auto *hint = list->viewport()->findChild<QLabel *>(QLatin1String(EmptyHintName)))
        hint->setVisible(entries.isEmpty());
    return rows;
}

// Both out pointers are written without a test, so they must not be null. The parts are made
// without parents and pass to the returned widget when their rows join its layout; the caller
// takes over that widget.
QWidget *folderPage(StyleButton **browse, QListWidget **list, bool trailingStretch)
{
    const QString picture = QStringLiteral(":/backstage/image32/backstage/1_browser.png");
    auto *button = new StyleButton;
    button->setObjectName(picture + QLatin1String("-StyleButton"));
    button->setFocusPolicy(Qt::NoFocus);
    button->setIcon(QPixmap(picture), true);
    button->setStyleType(StyleButton::PictureLabel);
    button->m_label = QCoreApplication::translate("MainWindow", "Browse");
    // Square, or as wide as its label needs: "Durchsuchen" is read whole.
    button->setFixedSize(qMax(80, button->fontMetrics().horizontalAdvance(button->m_label) + 12), 80);
    button->setToolTip(QCoreApplication::translate("MainWindow", "Browse local file"));
    auto *buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(15, 15, 15, 15);
    buttonRow->setSpacing(0);
    buttonRow->addWidget(button);
    buttonRow->addStretch();

    auto *heading = new QLabel(QCoreApplication::translate("MainWindow", "Recent Folders"));
    QFont font = heading->font();
    font.setPointSize(17);
    heading->setFont(font);
    heading->setContentsMargins(10, 0, 0, 0);

    auto *folders = new QListWidget;
    setEmptyHint(folders,
        QCoreApplication::translate(
            "MainWindow", "No recent folders yet. The folders of the projects you open and save are listed here."));
    auto *listRow = new QHBoxLayout;
    listRow->addWidget(folders, 1);
    if (trailingStretch)
        listRow->addStretch();

    auto *widget = new QWidget;
    auto *layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(buttonRow);
    layout->addSpacing(5);
    layout->addWidget(heading);
    layout->addLayout(listRow);
    *browse = button;
    *list = folders;
    return widget;
}

// Searches by pointer on each call, as positions shift when rows are removed. The -1 for a foreign
// row can go straight to removeRow, which ignores it.
int rowOf(const QListWidget *list, const QWidget *row)
{
    if (!list || !row)
        return -1;
    for (int i = 0; i < list->count(); ++i) {
        if (list->itemWidget(list->item(i)) == row)
            return i;
    }
    return -1;
}

void removeRow(QListWidget *list, int row)
{
    // takeItem gives up ownership of the item, so it must be deleted here.
    if (list && row >= 0 && row < list->count())
        delete list->takeItem(row);
}

} // namespace RecentRows
