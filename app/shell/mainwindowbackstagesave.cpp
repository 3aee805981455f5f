// The File view's New page (its tiles; the New entry itself creates a project at once)
// and its Save As page with the recently used folders.
#include "shell/firstshow.h"
#include "shell/mainwindow.h"

#include "backstage/backstagepageframe.h"
#include "backstage/recentrows.h"
#include "backstage/templateitem.h"
#include "backstage/templatelistwidget.h"
#include "widgets/dialogseam.h"
#include "widgets/docbtnitem.h"
#include "widgets/flowlayout.h"
#include "widgets/line.h"
#include "widgets/stylebutton.h"
#include "widgets/stylesheets.h"

#include "ribbonkit/ribbonbackstagepage.h"
#include "ribbonkit/ribbonbackstageview.h"
#include "ribbonkit/ribbonbar.h"

#include "document/tldocument.h"

#include <QApplication>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Builds the New and Save As pages of the File view and saves into a recently used folder.
// createNewPage only adds an empty page; fillNewPage gives it its contents later, from the
// FirstShow callback or from templateList, whichever comes first, and a set m_templateList marks
// the page as filled. createSaveAsPage builds its page at once and with it m_saveFolderList,
// without which updateSaveRecentFolderList adds no rows. A row's tooltip is its folder:
// saveRecentFolderClicked reads it back, asks for a file name and passes the current document to
// saveOrExport.
QLabel *newPageHeading(const QString &text)
{
    auto *label = new QLabel(text);
    QFont font = label->font();
    font.setWeight(75);
    label->setFont(font);
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    label->setStyleSheet(QStringLiteral("background-color:#E6E6E6"));
    label->setContentsMargins(20, 0, 0, 0);
    return label;
}

// Makes a new line per call, because a widget can sit in only one place of a layout and
// fillNewPage needs one at each side of the page.
Line *verticalFrame()
{
    auto *line = new Line;
    line->m_style = Line::VerticalSolid;
    line->m_color = QColor(210, 210, 210);
    line->setMinimumHeight(210);
    return line;
}

} // namespace

// The page gets its title and its place in the view here but no layout, which leaves fillNewPage
// free to install one: a widget accepts only one.
void MainWindow::createNewPage(Ribbon::RibbonBackstageView *view)
{
    m_newPage = new Ribbon::RibbonBackstagePage;
    m_newPage->setWindowTitle(tr("New"));
    m_newPage->setCursor(Qt::ArrowCursor);
    view->addPage(m_newPage);
    new FirstShow(m_newPage, [this] { fillNewPage(); });
}

// Fills the page first if need be, so a caller may ask before the page was ever shown. Before
// createNewPage there is nothing to fill and the member is returned as it stands.
TemplateListWidget *MainWindow::templateList()
{
    fillNewPage();
    return m_templateList;
}

void MainWindow::fillNewPage()
{
    // Both ways in can arrive here, and the later one must do nothing: it would build a second
    // list and try to give the page a second layout, which Qt refuses.
    if (m_templateList || !m_newPage)
        return;
    const QString pictures = QStringLiteral(":/backstage/image32/backstage/");

    auto *tiles = new QWidget;
    // The row's margins come out of this limit, which leaves a tile at most 260 - 40 - 40 = 180
    // pixels of height.
    tiles->setMaximumHeight(260);
    tiles->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    auto *tileRow = new QHBoxLayout(tiles);
    tileRow->setSpacing(40);
    tileRow->setContentsMargins(40, 40, 40, 40);
    auto *blank = new TemplateItem;
    blank->setItemIcon(QPixmap(pictures + QLatin1String("new.png")));
    blank->setItemText(tr("New Project"));
    connect(blank, &TemplateItem::buttonClicked, this, &MainWindow::createNewProjectWidget);
    auto *fromExcel = new TemplateItem;
    fromExcel->setItemIcon(QPixmap(pictures + QLatin1String("new_by_Excel.png")));
    fromExcel->setItemText(tr("Create from an Excel workbook"));
    connect(fromExcel, &TemplateItem::buttonClicked, this, &MainWindow::createProjByExistingProj);
    tileRow->addWidget(blank);
    tileRow->addWidget(fromExcel);
    tileRow->addStretch();

    m_templateList = new TemplateListWidget(m_newPage);
    m_templateList->setStyleSheet(
        QStringLiteral("QScrollArea{border: none; border-left: 1px solid rgb(224, 224, 224);}"));
    m_templateList->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_templateList->verticalScrollBar()->setStyleSheet(StyleSheets::scrollBar());
    m_templateList->setSpacing(40);
    // The icon-mode list wraps the tiles itself; the flow layout only keeps their order
    // and is not installed, so the two never fight over the tiles' places.
    m_templateLayout = new FlowLayout;
    m_templateLayout->setContentsMargins(10, 10, 10, 10);
    // QT_TR_NOOP only marks a caption for the translation tools; the tr call in the loop looks it
    // up at run time. A new caption needs the macro too, since tr(caption) shows those tools no
    // literal text.
    const char *const templates[] = { QT_TR_NOOP("Preparation of annual Report"), QT_TR_NOOP("Create a budget"),
        QT_TR_NOOP("Simple project plan"), QT_TR_NOOP("Marketing activity plan"),
        QT_TR_NOOP("Merger acquisition evaluation"), QT_TR_NOOP("Customer service"),
        QT_TR_NOOP("SOX consistency and technology") };
    for (const char *caption : templates) {
        auto *tile = new TemplateItem;
        tile->setItemText(tr(caption));
        m_templateLayout->addWidget(tile);
        m_templateList->addTemplateItem(tile);
    }

    auto *bottom = new Line;
    bottom->m_style = Line::HorizontalSolid;
    bottom->m_color = QColor(QStringLiteral("#d2d2d2"));
    bottom->setMinimumWidth(210);

    // The column has no parent yet: its widgets become children of the page when addLayout puts it
    // into the page's own layout below.
    auto *column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(newPageHeading(tr("New")));
    column->addWidget(tiles);
    column->addWidget(newPageHeading(tr("Classic Template")));
    column->addWidget(m_templateList);
    column->addWidget(bottom);

    auto *layout = new QHBoxLayout(m_newPage);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(0);
    layout->addWidget(verticalFrame());
    // The stretch of 1 gives the spare width to the column, so the two side lines stay narrow.
    layout->addLayout(column, 1);
    layout->addWidget(verticalFrame());
}

void MainWindow::createNewProjectWidget()
{
    newDrawing();
    if (m_backstage)
        m_backstage->close();
}

void MainWindow::createSaveAsPage(Ribbon::RibbonBackstageView *view)
{
    m_saveAsPage = new Ribbon::RibbonBackstagePage;
    // createSaveLocalWidget runs while these arguments are put together, so m_saveFolderList is
    // already set when the frame comes back.
    const BackstagePageFrame::Result frame = BackstagePageFrame::build(m_saveAsPage, tr("Save As"),
        { { tr("Computer"), QStringLiteral(":/backstage/image32/backstage/computer.png"), createSaveLocalWidget() } },
        BackstagePageFrame::Options());
    m_saveAsGroup = frame.group;
    m_saveAsStack = frame.stack;
    for (QAbstractButton *button : m_saveAsGroup->buttons())
        connect(button, &QAbstractButton::clicked, this, &MainWindow::saveAsButtonClicked);
    view->addPage(m_saveAsPage);
    // No click has happened yet to select an entry, so the slot is called by hand for the first
    // button; an empty group has no first one to pass.
    if (!m_saveAsGroup->buttons().isEmpty())
        saveAsButtonToggled(m_saveAsGroup->buttons().first(), true);
}

QWidget *MainWindow::createSaveLocalWidget()
{
    // folderPage hands back the button and the list through these pointers. It has to set browse,
    // which is used right after without a check.
    StyleButton *browse = nullptr;
    QWidget *page = RecentRows::folderPage(&browse, &m_saveFolderList, true);
    browse->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    connect(browse, &QAbstractButton::clicked, this, &MainWindow::saveAs);
    // No hover colour here: a click asks where to save, it opens nothing.
    RecentRows::setUpList(m_saveFolderList, StyleSheets::scrollBar());
    return page;
}

void MainWindow::updateSaveRecentFolderList()
{
    if (!m_saveFolderList)
        return;
    QVector<TLRecentFileManager::RecFileInfo> entries;
    TLDocument::s_config.m_recentFiles.getRecentFolder(entries);
    for (DocBtnItem *row : RecentRows::fill(m_saveFolderList, entries, QStringLiteral("Save_Folder_List"),
             QStringLiteral(":/backstage/image32/backstage/1_browser.png")))
        connect(row, &QAbstractButton::released, this, &MainWindow::saveRecentFolderClicked);
    addToDocItems();
}

// A written document loses its m_importedFromMpp mark, so askToClose can then save it to its own
// path instead of asking for a name.
void MainWindow::saveRecentFolderClicked()
{
    // Taken once, before the dialog: the event loop may run there and the current document may
    // change, while the proposed name, the filter and the save must concern the same one.
    TLDocument *doc = m_currentDoc;
    auto *item = qobject_cast<QWidget *>(sender());
    if (RecentRows::rowOf(m_saveFolderList, item) < 0 || !doc)
        return;
    // The row's own folder, wherever a Top elsewhere has moved it in the manager since.
    QString start = item->toolTip();
    // With the folder D:/Plans, file name Budget and project name Budget 2, the dialog starts at
    // D:/Plans/Budget 2; without a project name, at D:/Plans/Budget. Without a file name it gets
    // the folder alone, even if there is a project name.
    if (!doc->m_fileName.isEmpty())
        start += QLatin1Char('/') + (doc->m_projectName.isEmpty() ? doc->m_fileName : doc->m_projectName);
    QString chosen;
    QString path = DialogSeam::getSaveFileName(this, tr("Save As"), start, saveAsFilter(doc), &chosen);
    if (path.isEmpty())
        return;
    QApplication::processEvents();
    setWaitCursor(true);
    // Adopts the path, renames the tab and records the file only when written.
    if (saveOrExport(doc, path, chosen))
        doc->m_importedFromMpp = false;
    // Reached after a failed save as well, and the early returns all come before the wait cursor
    // is set, so it does not stay on. The File view closes in both cases.
    setWaitCursor(false);
    m_backstage->close();
    updateUIBtnStatus(GridHost::AllGroups);
}
