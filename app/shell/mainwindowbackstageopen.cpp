// The File view's Open page and the machinery of every recent list: the rows, the shared
// Top and Close buttons, reopening a recent file or browsing in a recent folder; and the
// import of a Microsoft Project file through the converter.
#include "shell/mainwindow.h"

#include "backstage/backstagepageframe.h"
#include "backstage/recentrows.h"
#include "widgets/dialogseam.h"
#include "widgets/docbtnitem.h"
#include "widgets/flowlayout.h"
#include "widgets/line.h"
#include "widgets/loadingdialog.h"
#include "widgets/msgbox.h"
#include "widgets/scrollarea.h"
#include "widgets/stylebutton.h"
#include "widgets/stylesheets.h"

#include "panels/taskpage.h"
#include "ribbonkit/ribbonbackstagepage.h"
#include "ribbonkit/ribbonbackstageview.h"

#include "common/filetypes.h"
#include "document/tldocument.h"
#include "format/unitutil.h"
#include "spreadsheet/importmpp.h"

#include <QButtonGroup>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QToolButton>
#include <QVBoxLayout>

#include <new>

namespace {

// Builds the Open page and keeps its rows, the recent file manager and the flat list m_docItems in
// step. The two update functions fill a list from the manager, connect its rows and let
// addToDocItems rebuild m_docItems in the order files, open folders, save folders. A click on the
// shared Top or Close button goes through sharedButtonRow, which turns a place in that order into
// a list and a row, while entryIndex finds the manager's entry by path. A clicked row opens its
// file or browses its folder, and importProj turns a Microsoft Project file into a new document.
const char kOpenFileList[] = "Open_File_List";
const char kOpenFolderList[] = "Open_Folder_List";
const char kSaveFolderList[] = "Save_Folder_List";

// Where the import dialog starts: the remembered folder, or the user's documents folder while none
// is remembered.
QString recentFolder()
{
    const QString folder = TLDocument::s_config.m_recentFiles.m_recentFileFolder;
    return folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) : folder;
}

// The size is scaled and cut to whole pixels, so a scale of 1.25 gives 25. The button starts
// hidden and without a parent.
QToolButton *sharedButton(const QString &picture, const QString &tip)
{
    auto *button = new QToolButton;
    button->setFixedSize(int(20 * UnitUtil::dpiScale96()), int(20 * UnitUtil::dpiScale96()));
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setIcon(QIcon(picture));
    button->setToolTip(tip);
    button->hide();
    return button;
}

// Where a row's entry stands in the manager now. A list shows the manager as it was at
// its last refresh, and a Top on another list may have moved the entries since, so
// rows are matched by their path, not by their position.
int entryIndex(const QList<TLRecentFileManager::RecFile> &entries, const QWidget *row)
{
    // Callers pass the result of a qobject_cast, which is null when the sender is not a row.
    if (!row)
        return -1;
    // The tooltip is the lookup key as well as a hint: shorten or decorate it and no entry matches
    // any more. The comparison is exact and the first match wins.
    const QString path = row->toolTip();
    for (int i = 0; i < entries.size(); ++i) {
        if (entries.at(i).m_path == path)
            return i;
    }
    return -1;
}

} // namespace

void MainWindow::createOpenPage(Ribbon::RibbonBackstageView *view)
{
    const QString pictures = QStringLiteral(":/backstage/image32/backstage/");
    // One null check covers both buttons, as they are made and released together. The connections
    // stand outside it, so a window that finds the buttons already made still receives their
    // clicks; sharedButtonRow then ignores rows that are not in this window's m_docItems.
    if (!DocBtnItem::s_topBtn) {
        DocBtnItem::s_topBtn = sharedButton(pictures + QLatin1String("1_top.png"), tr("Top"));
        DocBtnItem::s_topBtn->setObjectName(pictures + QLatin1String("1_top.png"));
        DocBtnItem::s_closeBtn = sharedButton(pictures + QLatin1String("1_libclose.png"), tr("Close"));
    }
    connect(DocBtnItem::s_topBtn, &QToolButton::clicked, this, &MainWindow::docItemTop);
    connect(DocBtnItem::s_closeBtn, &QToolButton::clicked, this, &MainWindow::docItemClosed);

    m_openPage = new Ribbon::RibbonBackstagePage;
    BackstagePageFrame::Options options;
    options.titlePointSize = 13.5;
    options.bodySpacing = 6;
    options.dividerDefaultColour = true;
    // The two create functions run while the arguments are built, so m_recentFileList and
    // m_recentFolderList are set before the frame exists and before the refresh at the end.
    const BackstagePageFrame::Result frame = BackstagePageFrame::build(m_openPage, tr("Open"),
        { { tr("Recent"), pictures + QLatin1String("1_recent.png"), createOpenRecentWidget() },
            { tr("Local Document"), pictures + QLatin1String("computer.png"), createOpenLocalWidget() } },
        options);
    m_openGroup = frame.group;
    m_openStack = frame.stack;
    for (QAbstractButton *button : m_openGroup->buttons())
        connect(button, &QAbstractButton::clicked, this, &MainWindow::openButtonClicked);
    view->addPage(m_openPage);
    // The buttons report through clicked, which a page just built has not received, so the first
    // section is selected by a direct call.
    if (!m_openGroup->buttons().isEmpty())
        openButtonToggled(m_openGroup->buttons().first(), true);
    // Only the folder list is filled here; the file list stays empty until
    // updateOpenRecentFileList is called.
    updateOpenRecentFolderList();
}

QWidget *MainWindow::createOpenRecentWidget()
{
    auto *widget = new QWidget;
    auto *layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_recentFileList = new QListWidget;
    RecentRows::setUpList(m_recentFileList,
        QStringLiteral("QListWidget{ padding-top: 20px;}QListWidget::item:hover{background: #EEEEEE;}")
            + StyleSheets::scrollBar());
    layout->addWidget(m_recentFileList);
    // A first start has nothing to list: say where projects come from rather than show an
    // empty page.
    RecentRows::setEmptyHint(
        m_recentFileList, tr("No recent projects yet. Open one from Local Document, or start one with New."));
    return widget;
}

// folderPage hands back two widgets through its pointers: the browse button, needed only for the
// connection here, and the folder list, kept as a member for later refreshes.
QWidget *MainWindow::createOpenLocalWidget()
{
    StyleButton *browse = nullptr;
    QWidget *page = RecentRows::folderPage(&browse, &m_recentFolderList, false);
    connect(browse, &QAbstractButton::clicked, this, &MainWindow::open);
    RecentRows::setUpList(
        m_recentFolderList, QStringLiteral("QListWidget::item:hover{background: #EEEEEE;}") + StyleSheets::scrollBar());
    return page;
}

void MainWindow::updateOpenRecentFileList()
{
    if (!m_recentFileList)
        return;
    QVector<TLRecentFileManager::RecFileInfo> entries;
    TLDocument::s_config.m_recentFiles.getRecentFiles(entries);
    // The name given to fill is the one sharedButtonRow compares with a row's objectName, so both
    // must use the same constant. The rows are connected after each fill, and m_docItems is
    // rebuilt last, once the list holds its new rows.
    for (DocBtnItem *row : RecentRows::fill(m_recentFileList, entries, QLatin1String(kOpenFileList),
             QStringLiteral(":/openpage/image32/openpage/folder.png"),
             QStringLiteral(":/openpage/image32/openpage/recentfile.png")))
        connect(row, &QAbstractButton::released, this, &MainWindow::openRecentFileClicked);
    addToDocItems();
}

// Works as updateOpenRecentFileList does, but reads the folders, and its rows lead to a file
// dialog instead of opening something directly.
void MainWindow::updateOpenRecentFolderList()
{
    if (!m_recentFolderList)
        return;
    QVector<TLRecentFileManager::RecFileInfo> entries;
    TLDocument::s_config.m_recentFiles.getRecentFolder(entries);
    for (DocBtnItem *row : RecentRows::fill(m_recentFolderList, entries, QLatin1String(kOpenFolderList),
             QStringLiteral(":/openpage/image32/openpage/folder.png")))
        connect(row, &QAbstractButton::released, this, &MainWindow::openRecentFolderClicked);
    addToDocItems();
}

// Flattens the three lists into m_docItems. The order of the lists is a contract with
// sharedButtonRow, which subtracts their counts to get back to a row. While one of the lists has
// yet to be made, m_docItems stays as it was, so the first refreshes during start-up may leave it
// untouched.
void MainWindow::addToDocItems()
{
    if (!m_recentFileList || !m_recentFolderList || !m_saveFolderList)
        return;
    m_docItems.clear();
    for (QListWidget *list : { m_recentFileList, m_recentFolderList, m_saveFolderList }) {
        for (int i = 0; i < list->count(); ++i) {
            if (auto *row = qobject_cast<DocBtnItem *>(list->itemWidget(list->item(i))))
                m_docItems.append(row);
        }
    }
}

// Finds the row that holds a shared button through the button's parent. With 3 files and 2 open
// folders, position 4 is row 4 - 3 = 1 of the open folders, and position 6 is row 6 - 3 - 2 = 1 of
// the save folders. This holds only while m_docItems has one entry for each list item. The outputs
// may be used only when the result is true, as position is written before the name is checked.
bool MainWindow::sharedButtonRow(QObject *button, QListWidget **list, int *row, int *position) const
{
    auto *item = qobject_cast<DocBtnItem *>(button ? button->parent() : nullptr);
    const int p = m_docItems.indexOf(item);
    // The save list needs no check of its own: addToDocItems fills m_docItems only once all three
    // lists exist.
    if (!item || p < 0 || !m_recentFileList || !m_recentFolderList)
        return false;
    *position = p;
    const QString name = item->objectName();
    if (name == QLatin1String(kOpenFileList)) {
        *list = m_recentFileList;
        *row = p;
    } else if (name == QLatin1String(kOpenFolderList)) {
        *list = m_recentFolderList;
        *row = p - m_recentFileList->count();
    } else if (name == QLatin1String(kSaveFolderList)) {
        *list = m_saveFolderList;
        *row = p - m_recentFileList->count() - m_recentFolderList->count();
    } else {
        return false;
    }
    return true;
}

// Moves the entry in the manager, saves, then refreshes the list from it. The entry must be looked
// up before the refresh, which replaces the rows and with them the tooltip that entryIndex reads.
void MainWindow::docItemTop()
{
    QListWidget *list = nullptr;
    int row = -1;
    int position = -1;
    if (!sharedButtonRow(DocBtnItem::s_topBtn, &list, &row, &position))
        return;
    TLRecentFileManager &recent = TLDocument::s_config.m_recentFiles;
    const QWidget *item = m_docItems.at(position);
    // Only the list that holds the row is rebuilt; the other folder list catches up at
    // its next refresh.
    if (list == m_recentFileList) {
        recent.moveRecentFileTop(entryIndex(recent.m_files, item));
        recent.save();
        updateOpenRecentFileList();
    } else {
        recent.moveRecentFolderTop(entryIndex(recent.m_folders, item));
        recent.save();
        if (list == m_recentFolderList)
            updateOpenRecentFolderList();
        else
            updateSaveRecentFolderList();
    }
}

// Removes one row without a rebuild. m_docItems and the list each lose one entry at the same
// place, so the sums in sharedButtonRow still hold: for a later folder row both the position and
// the file count drop by one.
void MainWindow::docItemClosed()
{
    QListWidget *list = nullptr;
    int row = -1;
    int position = -1;
    if (!sharedButtonRow(DocBtnItem::s_closeBtn, &list, &row, &position))
        return;
    TLRecentFileManager &recent = TLDocument::s_config.m_recentFiles;
    const QWidget *item = m_docItems.takeAt(position);
    if (list == m_recentFileList)
        recent.delRecentFile(entryIndex(recent.m_files, item));
    else
        recent.delRecentFolder(entryIndex(recent.m_folders, item));
    recent.save();
    // Comes last because entryIndex still needs the row's tooltip above.
    RecentRows::removeRow(list, row);
}

// Relies on sender(), so it works only as a slot of a row's signal. The row number serves the list
// and the index serves the manager; the two can differ after a move.
void MainWindow::openRecentFileClicked()
{
    auto *item = qobject_cast<DocBtnItem *>(sender());
    const int row = RecentRows::rowOf(m_recentFileList, item);
    TLRecentFileManager &recent = TLDocument::s_config.m_recentFiles;
    const int index = entryIndex(recent.m_files, item);
    if (row < 0 || index < 0 || recent.m_files.at(index).m_type != 1)
        return;
    // A copy, so the path does not depend on what later happens to the manager's entry.
    const QString path = recent.m_files.at(index).m_path;
    const QFileInfo info(path);
    QString problem;
    // Existence is tested first, so a missing file is reported as missing and not as having a bad
    // format.
    if (!info.exists())
        problem = tr("This document doesn't exist.");
    else if (!FileTypes::canOpen(path))
        problem = tr("This file has format error.");
    if (!problem.isEmpty()) {
        MsgBox::information(this, tr("Quillfern Tavloplan File"), problem);
        // A file that can't be opened leaves all three places: m_docItems, the list and the saved
        // entries. The pointer goes from m_docItems before the row itself is removed.
        m_docItems.removeOne(item);
        RecentRows::removeRow(m_recentFileList, row);
        recent.delRecentFile(index);
        recent.save();
        return;
    }
    // The File view closes only after a successful open; otherwise the user stays at the list.
    if (openAndRemember(path))
        m_backstage->close();
}

// Opens a file dialog in the row's folder. A row that has no entry in the manager does nothing,
// and a cancelled dialog leaves the File view open.
void MainWindow::openRecentFolderClicked()
{
    auto *item = qobject_cast<DocBtnItem *>(sender());
    if (RecentRows::rowOf(m_recentFolderList, item) < 0)
        return;
    TLRecentFileManager &recent = TLDocument::s_config.m_recentFiles;
    const int index = entryIndex(recent.m_folders, item);
    if (index < 0)
        return;
    const QString path = DialogSeam::getOpenFileName(
        this, tr("Open File"), recent.m_folders.at(index).m_path, FileTypes::openFilter());
    if (path.isEmpty())
        return;
    if (openAndRemember(path))
        m_backstage->close();
}

void MainWindow::createImportPage(Ribbon::RibbonBackstageView *)
{
    // Built for the import command, never added to the File view.
    m_importPage = new Ribbon::RibbonBackstagePage(this);
    m_importPage->setWindowTitle(tr("Import"));
    m_importPage->hide();
    auto *title = new QLabel(tr("Import File"));
    title->setFixedHeight(24);
    title->setContentsMargins(20, 0, 0, 0);
    title->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    QFont bold = title->font();
    bold.setWeight(75);
    title->setFont(bold);
    auto *rule = new Line;
    rule->m_style = Line::HorizontalSolid;
    rule->m_color = BackstagePageFrame::s_ruleColour;
    rule->setMinimumSize(210, 1);

    auto *button = new StyleButton;
    button->setFixedSize(85, 80);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setStyleType(StyleButton::PictureTwoLines);
    // The same words are split differently over the two lines: below a scale of 1.5 the long part
    // is on top, from 1.5 upwards it moves to the second line.
    const bool small = UnitUtil::dpiScale96() < 1.5;
    button->m_caption = small ? tr("Import Microsoft Project") : tr("Import");
    button->m_subCaption = small ? tr("File") : tr("Microsoft Project File");
    button->setIcon(QPixmap(QStringLiteral(":/backstage/image32/backstage/importMpp.png")), true);
    connect(button, &QAbstractButton::clicked, this, &MainWindow::importProj);
    auto *text = new QLabel(tr("Import Project <br />Convert Project file into tavlo file then open it."));
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    QFont textFont = text->font();
    textFont.setPointSize(15);
    text->setFont(textFont);
    auto *content = new QWidget;
    auto *row = new QHBoxLayout(content);
    row->setSpacing(5);
    row->addWidget(button);
    row->addWidget(text);
    row->addStretch();
    auto *scroll = new ScrollArea;
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(content);
    // The content follows the width of the view, so the text wraps there; the horizontal bar is
    // switched off.
    scroll->setWidgetResizable(true);

    auto *layout = new QVBoxLayout(m_importPage);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(title);
    layout->addSpacing(15);
    layout->addWidget(rule);
    layout->addWidget(scroll);
    layout->addStretch();
}

// Converts the chosen file into a fresh document. The waiting cursor and the loading dialog are
// set before the work, and both the failure path and the success path must undo them.
void MainWindow::importProj()
{
    const QString path = DialogSeam::getOpenFileName(this, tr("Open File"), recentFolder(), FileTypes::mppFilter());
    if (path.isEmpty())
        return;
    // Made at the first import and reused by later ones.
    if (!m_loadingDialog)
        m_loadingDialog = new LoadingDialog(this);
    m_loadingDialog->setTextwithQstring(tr("Importing the Microsoft Project file"));
    m_loadingDialog->show();
    setMyCursor(Qt::WaitCursor);

    TLDocument *doc = newDocument();
    QString error;
    bool imported = false;
    // The bridge converts into the private temporary area, loads without adopting that
    // path and removes the converted file whatever happens.
    try {
        imported = ImportMpp::importFile(doc, path, &error);
    } catch (const std::bad_alloc &) {
        // The exception skips the assignment, so imported is still false and the failure branch
        // below reports this text.
        error = tr("too large for the memory available");
    }
    if (!imported) {
        // The report comes before the delete because damagedReason reads the document when the
        // import gave no reason of its own. The document then leaves m_documents before it is
        // deleted, so the list keeps no dangling pointer.
        reportOpenFailure(path, error.isEmpty() ? damagedReason(doc) : error);
        setMyCursor(Qt::ArrowCursor);
        m_loadingDialog->close();
        m_documents.removeOne(doc);
        delete doc;
        return;
    }
    rememberFile(path, false);
    ++m_untitledIndex;
    // Only the last suffix is replaced: "plan.v2.mpp" becomes "plan.v2.tlpx". The name has no
    // folder, as nothing has been written yet.
    doc->setFileName(QFileInfo(path).completeBaseName() + QLatin1String(".tlpx"));
    doc->m_modified = true;
    // No package behind it yet: the next Save asks where to write.
    doc->m_importedFromMpp = true;
    addDocumentTab(doc);
    showDocument(doc);
    updateUIBtnStatus(GridHost::AllGroups);
    doc->m_projectName = doc->m_fileName;
    updateThemeIndex();
    setMyCursor(Qt::ArrowCursor);
    m_loadingDialog->close();
    m_backstage->close();
    if (m_taskPage)
        m_taskPage->updateTaskInfoPage();
    // Cleared after the tab, view and theme steps, so the document ends up unmodified whatever
    // they did to the flag; the tab is refreshed afterwards to match.
    doc->m_modified = false;
    refreshDocumentTab(doc);
}

// The button pointers are static and outlive the window. Setting them to null lets a later
// createOpenPage make new ones and makes a second call here harmless. Deleting a button also
// detaches it from its parent widget, so a row that holds it will not delete it again.
void MainWindow::releaseBackstage()
{
    // The shared row buttons belong to no row; the window that made them ends them.
    delete DocBtnItem::s_topBtn;
    DocBtnItem::s_topBtn = nullptr;
    delete DocBtnItem::s_closeBtn;
    DocBtnItem::s_closeBtn = nullptr;
    m_docItems.clear();
    delete m_templateLayout;
    m_templateLayout = nullptr;
}
