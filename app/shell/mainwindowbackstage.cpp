// The File view's frame: its entries in list order, which of them are enabled, what
// choosing each one does, the ribbon while the view is shown, and the category buttons
// of the pages that have them. The pages are built in the files beside this one.
#include "shell/firstshow.h"
#include "shell/mainwindow.h"
#include "shell/splashscreen.h"

#include "backstage/backstagepageframe.h"
#include "backstage/classifybutton.h"
#include "backstage/officepage.h"
#include "backstage/pdfetcpage.h"
#include "panels/mdititle.h"
#include "widgets/docbtnitem.h"
#include "widgets/msgbox.h"

#include "ribbonkit/ribbonbackstagepage.h"
#include "ribbonkit/ribbonbackstageview.h"
#include "ribbonkit/ribbonbar.h"
#include "ribbonkit/ribbonquickaccessbar.h"
#include "ribbonkit/ribbonsystembutton.h"

#include "document/tldocument.h"

#include <QAction>
#include <QButtonGroup>
#include <QMenu>
#include <QStackedWidget>
#include <QToolButton>

namespace {

// A page with a title and no contents. Save, Close and Exit stay like this because choosing them
// runs a command in changePageActive; Print starts like this and is filled there.
Ribbon::RibbonBackstagePage *barePage(const QString &title)
{
    auto *page = new Ribbon::RibbonBackstagePage;
    page->setWindowTitle(title);
    return page;
}

// The category a button stands for, or -1 when it is none of ours.
int categoryOf(QAbstractButton *button, bool checked)
{
    auto *classify = qobject_cast<ClassifyButton *>(button);
    if (!classify || !checked)
        return -1;
    // A missing index property also converts to 0, which is a real category, so ok is what tells
    // "no index" from "first category".
    bool ok = false;
    const int index = classify->property("index").toInt(&ok);
    return ok ? index : -1;
}

} // namespace

void MainWindow::createBackstage()
{
    createBackstageEntry();
    fillBackstage();
}

// Connects the view's signals: aboutToShow and aboutToHide lock and release the ribbon,
// actionClicked runs the chosen entry. Without a system button the view is still made, so code
// using m_backstage works, but nothing is given the view to open.
void MainWindow::createBackstageEntry()
{
    Ribbon::RibbonSystemButton *system = ribbonBar()->addSystemButton(tr("&File"));
    if (system) {
        system->setToolTip(tr("Click here to see everything<br />you can do with your document<br />"
                              "                                  including saving, printing or<br />"
                              "sharing it with others"));
        connect(system, &Ribbon::RibbonSystemButton::triggered, this, &MainWindow::jumpToFirstPage);
    }
    m_backstage = new Ribbon::RibbonBackstageView(ribbonBar());
    connect(m_backstage, &Ribbon::RibbonBackstageView::aboutToShow, this, &MainWindow::showBackstage);
    connect(m_backstage, &Ribbon::RibbonBackstageView::aboutToHide, this, &MainWindow::hideBackstage);
    connect(m_backstage, &Ribbon::RibbonBackstageView::actionClicked, this, &MainWindow::changePageActive);
    m_backstage->hide();
    if (system)
        system->setBackstage(m_backstage);
}

void MainWindow::fillBackstage()
{
    // The order of these calls is the order of the entries in the list, so a new page goes where
    // its entry should appear.
    createOpenPage(m_backstage);
    createNewPage(m_backstage);
    SplashScreen::updateProgress();
    m_savePage = barePage(tr("Save"));
    m_backstage->addPage(m_savePage);
    createSaveAsPage(m_backstage);
    SplashScreen::updateProgress();
    // The Print page is filled when it is first chosen: making its printer asks the print
    // service for the default printer, which a start must not wait for or reach out to.
    m_printPage = barePage(tr("Print"));
    m_backstage->addPage(m_printPage);
    createImportPage(m_backstage);
    createExportSendPage(m_backstage);
    SplashScreen::updateProgress();
    m_closePage = barePage(tr("Close"));
    m_backstage->addPage(m_closePage);
    createOptionsPage(m_backstage);
    m_exitPage = barePage(tr("Exit"));
    m_backstage->addPage(m_exitPage);
    SplashScreen::updateProgress();
}

// Does nothing while there is no view or the page has no action in it, so callers need not check
// first.
void MainWindow::setEntryEnabled(QWidget *page, bool on)
{
    if (QAction *entry = m_backstage ? m_backstage->pageAction(page) : nullptr)
        entry->setEnabled(on);
}

// The state without a document: the entries that need one are switched off and the others are left
// as they were.
void MainWindow::backstageInit()
{
    for (QWidget *page : { m_savePage, m_saveAsPage, m_printPage, m_exportPage, m_closePage })
        setEntryEnabled(page, false);
}

// Switches on every entry, Save included, whether or not the document has changes; showBackstage
// is where Save is set by the modified flag.
void MainWindow::backstageValid()
{
    if (!m_backstage)
        return;
    for (QWidget *page : m_backstage->pages())
        setEntryEnabled(page, true);
}

// Runs when the File button is triggered: sets the entries by whether a document is open, then
// puts the view on Open with a fresh list of recent files.
void MainWindow::jumpToFirstPage()
{
    if (m_currentDoc)
        backstageValid();
    else
        backstageInit();
    if (m_backstage)
        m_backstage->setActivePage(m_openPage);
    updateOpenRecentFileList();
}

// Locks the ribbon controls that stay outside the view. Whatever is disabled or hidden here must
// be restored in hideBackstage, or it stays that way after the view closes.
void MainWindow::showBackstage()
{
    Ribbon::RibbonBar *bar = ribbonBar();
    if (Ribbon::RibbonQuickAccessBar *quick = bar->quickAccessBar())
        quick->setEnabled(false);
    if (QAction *minimize = ribbonMinimizeAction())
        minimize->setEnabled(false);
    if (optionsMenu())
        optionsMenu()->setEnabled(false);
    if (optionsButton())
        optionsButton()->hide();
    // Read again at each showing, so Save is enabled only when there is a current document with
    // unsaved changes.
    setEntryEnabled(m_savePage, m_currentDoc && m_currentDoc->m_modified);
}

void MainWindow::hideBackstage()
{
    Ribbon::RibbonBar *bar = ribbonBar();
    if (Ribbon::RibbonQuickAccessBar *quick = bar->quickAccessBar())
        quick->setEnabled(true);
    if (QAction *minimize = ribbonMinimizeAction())
        minimize->setEnabled(true);
    if (optionsMenu())
        optionsMenu()->setEnabled(true);
    if (optionsButton())
        optionsButton()->show();
}

// Acts on the view's active page, not on the clicked action, so the active page must already be
// set when this runs. Pages without a branch here, such as Options, are simply shown.
void MainWindow::changePageActive()
{
    if (!m_backstage)
        return;
    QWidget *page = m_backstage->activePage();
    if (!page)
        return;
    if (page == m_openPage) {
        updateOpenRecentFileList();
        updateOpenRecentFolderList();
    } else if (page == m_newPage) {
        newDrawing();
        m_backstage->close();
    } else if (page == m_savePage) {
        // Leaves the bare Save page first. The call to changePageActive at the end of this branch
        // relies on it: with Save As active it refreshes the folder list, whereas with Save still
        // active it would enter this branch again without end.
        m_backstage->setActivePage(m_saveAsPage);
        if (!m_currentDoc)
            return;
        // A renamed project is given its place on the Save As page, as Save itself does;
        // closing the view after that would leave the user with nothing to choose from.
        const bool renamed
            = m_currentDoc->m_fileName != m_currentDoc->m_projectName && !m_currentDoc->m_importedFromMpp;
        // A plain save needs a path and an unchanged name. With file name "Plan" and project name
        // "Plan B" the user stays on Save As, unless the document was imported from MPP, where
        // differing names don't count as a rename.
        if (!m_currentDoc->m_filePath.isEmpty() && !renamed) {
            save();
            m_backstage->close();
            return;
        }
        // Never saved: the Save As page, with its folders as they are now.
        changePageActive();
    } else if (page == m_saveAsPage) {
        m_backstage->setActivePage(m_saveAsPage);
        updateSaveRecentFolderList();
    } else if (page == m_printPage) {
        // This runs at each choice of Print, not just the first, and comes before updateDocToPrint
        // so that the page exists when the document is handed to it.
        createPrintPage(m_printPage);
        updateDocToPrint();
    } else if (page == m_closePage) {
        m_backstage->close();
        if (m_currentDoc) {
            // The removal takes the document's tab with it.
            TLDocument *doc = m_currentDoc;
            // The local pointer keeps the question and the removal on the same document, even if
            // m_currentDoc changes in between.
            if (canClose(doc))
                removeDocument(doc);
        } else {
            MsgBox::information(this, tr("Close Document"), tr("No documents"));
        }
    } else if (page == m_exitPage) {
        m_backstage->close();
        close();
    }
}

// sender() is set only while a signal is being delivered. Called directly, this passes null, which
// categoryOf turns into -1, and nothing happens. A click counts as checked, hence the fixed true.
void MainWindow::openButtonClicked() { openButtonToggled(qobject_cast<QAbstractButton *>(sender()), true); }

void MainWindow::saveAsButtonClicked() { saveAsButtonToggled(qobject_cast<QAbstractButton *>(sender()), true); }

void MainWindow::exportButtonClicked() { exportButtonToggled(qobject_cast<QAbstractButton *>(sender()), true); }

void MainWindow::optionsButtonClicked() { optionsButtonToggled(qobject_cast<QAbstractButton *>(sender()), true); }

void MainWindow::openButtonToggled(QAbstractButton *button, bool checked)
{
    const int index = categoryOf(button, checked);
    if (index < 0)
        return;
    // The cast holds because categoryOf returns an index only for a ClassifyButton. The marking
    // comes before the comparison below, so clicking the shown category again still leaves its
    // button selected.
    static_cast<ClassifyButton *>(button)->setSelect(true);
    button->setChecked(true);
    // The shown category again: its list stays as it is.
    if (index == m_openIndex)
        return;
    m_openIndex = index;
    if (m_openStack)
        m_openStack->setCurrentIndex(index);
    if (index == 0)
        updateOpenRecentFileList();
    else if (index == 1)
        updateOpenRecentFolderList();
}

void MainWindow::saveAsButtonToggled(QAbstractButton *button, bool checked)
{
    const int index = categoryOf(button, checked);
    if (index < 0)
        return;
    static_cast<ClassifyButton *>(button)->setSelect(true);
    button->setChecked(true);
    if (index == m_saveAsIndex)
        return;
    m_saveAsIndex = index;
    if (m_saveAsStack)
        m_saveAsStack->setCurrentIndex(index);
    // Only category 0 has a list to refresh here; the others just switch the stack.
    if (index == 0)
        updateSaveRecentFolderList();
}

void MainWindow::exportButtonToggled(QAbstractButton *button, bool checked)
{
    const int index = categoryOf(button, checked);
    if (index < 0)
        return;
    button->setChecked(true);
    // Unlike Open and Save As, no index is remembered, so each click shows the stack again. With
    // two pages in it, index 2 is turned away and the current page stays.
    if (button->property("type").toString() != QLatin1String("export") || !m_exportStack
        || m_exportStack->count() <= index)
        return;
    m_exportStack->show();
    m_exportStack->setCurrentIndex(index);
}

void MainWindow::optionsButtonToggled(QAbstractButton *button, bool checked)
{
    const int index = categoryOf(button, checked);
    if (index < 0)
        return;
    static_cast<ClassifyButton *>(button)->setSelect(true);
    button->setChecked(true);
    if (m_optionsStack)
        m_optionsStack->setCurrentIndex(index);
}

void MainWindow::createExportSendPage(Ribbon::RibbonBackstageView *view)
{
    m_exportPage = new Ribbon::RibbonBackstagePage;
    m_exportPage->setWindowTitle(tr("Export"));
    view->addPage(m_exportPage);
    // The page takes its place in the list empty, and the filling is handed over as a callback.
    // exportGroup and exportStack may ask for it sooner.
    new FirstShow(m_exportPage, [this] { fillExportPage(); });
}

void MainWindow::fillExportPage()
{
    // The button group doubles as the "already filled" mark, since filling can be asked for from
    // several places and a second run would build the contents twice.
    if (m_exportGroup || !m_exportPage)
        return;
    BackstagePageFrame::Options options;
    options.columnWidth = 239;
    options.buttonHeight = 35;
    options.exportList = true;
    options.spacingBeforeStack = 10;
    options.ruleMinWidth = 1760;
    options.ruleDefaultColour = true;
    const QString pictures = QStringLiteral(":/backstage/image32/backstage/");
    const BackstagePageFrame::Result frame = BackstagePageFrame::build(m_exportPage, tr("Export"),
        { { tr("PDF"), pictures + QLatin1String("4_pdf.png"), nullptr },
            { tr("Office"), pictures + QLatin1String("4_word.png"), nullptr } },
        options);
    m_exportGroup = frame.group;
    m_exportStack = frame.stack;
    // Same order as the entries given to build: a button's index is used directly as the stack
    // index, PDF first and Office second.
    m_exportStack->addWidget(new PdfEtcPage(this));
    m_exportStack->addWidget(new OfficePage(this));
    // Hidden until exportButtonToggled shows it, which the call at the end does for the first
    // category.
    m_exportStack->hide();
    for (QAbstractButton *button : m_exportGroup->buttons())
        connect(button, &QAbstractButton::clicked, this, &MainWindow::exportButtonClicked);
    if (!m_exportGroup->buttons().isEmpty())
        exportButtonToggled(m_exportGroup->buttons().first(), true);
}

// Fills the page before answering, so callers get the group even if Export was never opened.
// Before createExportSendPage has run there is nothing to fill, and the member is returned as it
// stands.
QButtonGroup *MainWindow::exportGroup()
{
    fillExportPage();
    return m_exportGroup;
}

QStackedWidget *MainWindow::exportStack()
{
    fillExportPage();
    return m_exportStack;
}
