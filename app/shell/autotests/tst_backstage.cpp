// The File view of the main window offscreen: its entries by document state, the recent
// lists with their Top and Close buttons, saving into a recent folder, the import of a
// Microsoft Project file and the Options page writing the settings.
#include "shell/mainwindow.h"
#include "testsupport/projectfixture.h"

#include "backstage/classifybutton.h"
#include "backstage/templateitem.h"
#include "backstage/templatelistwidget.h"
#include "widgets/clock.h"
#include "widgets/dialogseam.h"
#include "widgets/docbtnitem.h"
#include "widgets/externalopener.h"
#include "widgets/loadingdialog.h"

#include "chart/ganttgraphicsview.h"
#include "grid/gttreeview.h"
#include "panels/mdititle.h"
#include "panels/taskpage.h"
#include "ribbonkit/ribbonbackstagepage.h"
#include "ribbonkit/ribbonbackstageview.h"
#include "ribbonkit/ribbonbar.h"
#include "ribbonkit/ribbonpage.h"
#include "ribbonkit/ribbonquickaccessbar.h"
#include "ribbonkit/ribbonsystembutton.h"

#include "document/tldocument.h"
#include "document/tlpackagesave.h"
#include "format/dataformat.h"
#include "spreadsheet/importmpp.h"
#include "tlfilepathmanager.h"
#include "tlversion.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

// Drives real MainWindow objects with simulated clicks and keys and checks what the user would
// see. Before each test, and each data row, init() replaces the temporary folder, the shared
// TLDocument::s_config and the queued dialog answers, since the windows read and write these
// statics. A test usually records or writes plans, builds a window, queues an answer in DialogSeam
// and then clicks, because a dialog takes its answer while the click is being handled. cleanup()
// then fails the test if a dialog went unanswered. The start tests run one action on a window
// built at once and on one built in stages, and compare the two through reachable().
class TestBackstage : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this once, before the first test; init() and cleanup() run around every test
    // function and around every row of a data-driven one.
    void initTestCase();
    void init();
    void cleanup();

    void startsOnOpenWithEntriesByDocumentState();
    void newEntryCreatesProjectsAndCloses();
    void saveEntrySavesOrShowsSaveAs();
    void escapeLeavesTheFileView();
    void closeEntry();
    void exitCancelledKeepsTheWindow();
    void categoriesSwitchAndRefreshOnlyOnChange();
    void recentListsShowEntries();
    void topAndCloseActOnTheirOwnList();
    void unopenableRecentFileIsRemoved_data();
    void unopenableRecentFileIsRemoved();
    void recentFolderRecordsTheChosenFile();
    void recentListsSurviveARestart();
    void saveIntoRecentFolder_data();
    void saveIntoRecentFolder();
    void importMpp();
    void optionsShowAndWriteSettings();
    void dateAndCurrencyChoicesAreStored();
    void languageChangeAsksInTheNewLanguage_data();
    void languageChangeAsksInTheNewLanguage();
    void renders();
    void startIntoTheFileViewBuildsTheRestLater_data();
    void startIntoTheFileViewBuildsTheRestLater();
    void startWithAFileBuildsTheRestLater_data();
    void startWithAFileBuildsTheRestLater();
    void pagesAreFilledWhenFirstShown();
    void openPageShownWhenTheFileHandedOverFails();

private:
    // What a user can reach of the window: its ribbon pages, every command with its state and
    // keys, the File view's entries, the quick access bar, the documents and the focus.
    static QStringList reachable(MainWindow &window);
    // The way numbers are those of the "way" data columns. Only 0 to 4 are handled here;
    // startWithAFileBuildsTheRestLater() handles 5 and 6 itself and passes the others on.
    static void poke(MainWindow &window, int way, const QString &plan);
    static QAbstractButton *entry(MainWindow &window, const QString &caption);
    static void choose(MainWindow &window, const QString &caption);
    static QWidget *page(MainWindow &window, const QString &caption);
    // Not static like its neighbours, because the plan goes into m_dir. The result is the full
    // path, or an empty string when saving failed.
    QString writePlan(const QString &name);
    static void recordFiles(const QStringList &paths);
    static DocBtnItem *row(QListWidget *list, int index);
    static void hover(DocBtnItem *row);

    // Replaced by init(), which deletes the previous folder with its files, so a path kept from an
    // earlier test or data row no longer exists.
    std::unique_ptr<QTemporaryDir> m_dir;
    // The addresses given to ExternalOpener since init(), or since a test cleared the list. Tests
    // count the entries to tell whether something was handed to the desktop.
    QList<QUrl> m_opened;
};

void TestBackstage::initTestCase()
{
    DialogSeam::setTestMode(true);
    // The handler only notes the address, so no viewer or browser starts during the run. It
    // captures this, which holds because the test object lives until the run ends.
    ExternalOpener::setHandler([this](const QUrl &url) {
        m_opened.append(url);
        return true;
    });
}

void TestBackstage::init()
{
    // Called again for each test since some tests change the static format tables:
    // dateAndCurrencyChoicesAreStored() puts its own patterns and currencies into DataFormat.
    ProjectFixture::useFormats();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    DialogSeam::clear();
    m_opened.clear();
    TLDocument::s_config = TLConfig();
    // QRect counts both corners as inside, so these two give a width of -1 - 0 + 1 = 0 and a
    // height of 0. That is a null rectangle, meaning no stored window position.
    TLDocument::s_config.m_windowRect = QRect(QPoint(0, 0), QPoint(-1, -1));
    TLDocument::s_config.m_recentFiles.m_recentFileFolder = m_dir->path();
    // 1 is English, as the rows of the language test show. The captions and messages compared in
    // this class are the English ones, so a test that switches the language must set this back.
    TLVersion::s_langID = 1;
}

void TestBackstage::cleanup()
{
    // The failure message lists the unanswered dialogs joined by "|". A test therefore has to
    // queue a reply for each question its clicks raise.
    QVERIFY2(DialogSeam::unanswered().isEmpty(), qPrintable(DialogSeam::unanswered().join(QLatin1Char('|'))));
    Clock::reset();
}

QAbstractButton *TestBackstage::entry(MainWindow &window, const QString &caption)
{
    for (QAbstractButton *button : window.backstageView()->findChildren<QAbstractButton *>()) {
        // The category buttons inside the pages are ClassifyButtons under the same view. They are
        // passed over, so that a category sharing its caption with an entry is not clicked in its
        // place.
        if (button->text() == caption && !qobject_cast<ClassifyButton *>(button))
            return button;
    }
    return nullptr;
}

// Chooses an entry of the list as the user does, by clicking it.
void TestBackstage::choose(MainWindow &window, const QString &caption)
{
    QAbstractButton *button = entry(window, caption);
    // A missing entry marks the running test as failed, but the macro returns from choose() only.
    // The calling test goes on with its next line, so further failures may follow from this one.
    QVERIFY2(button, qPrintable(caption));
    QTest::mouseClick(button, Qt::LeftButton);
}

QWidget *TestBackstage::page(MainWindow &window, const QString &caption)
{
    // Pages are matched by window title, which equals the caption of their entry in the list. The
    // titles are translated, so the lookup depends on the language set in init().
    for (QWidget *p : window.backstageView()->pages()) {
        if (p->windowTitle() == caption)
            return p;
    }
    return nullptr;
}

QString TestBackstage::writePlan(const QString &name)
{
    // Two lines of text give two tasks. saveEntrySavesOrShowsSaveAs() counts on this: it adds one
    // and expects three after loading the file again.
    auto doc = ProjectFixture::build(QStringLiteral("A\nB\n"));
    const QString path = m_dir->filePath(name);
    return doc->saveTo(path, false, true) ? path : QString();
}

// Recorded oldest first, so the last path leads the lists.
void TestBackstage::recordFiles(const QStringList &paths)
{
    // Recording a file records its folder as well, and a folder is listed once: three files from
    // one folder give three file rows and one folder row. The file need not exist on disk.
    for (const QString &path : paths)
        TLDocument::s_config.m_recentFiles.addOpenFileInfo(path, 1, QString());
}

DocBtnItem *TestBackstage::row(QListWidget *list, int index)
{
    // Index 0 is the newest entry. Tests fetch the row afresh for each step instead of keeping the
    // pointer, because an action on a row can rebuild the list and replace its widgets.
    return qobject_cast<DocBtnItem *>(list->itemWidget(list->item(index)));
}

void TestBackstage::hover(DocBtnItem *row)
{
    // The Top and Close buttons are static members shared by all rows, and they act on the row
    // entered last. A test must therefore hover over a row before it clicks one of them.
    // sendEvent() delivers at once, so the event may live on the stack.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(row, &enter);
}

void TestBackstage::startsOnOpenWithEntriesByDocumentState()
{
    // No document exists yet, so the window comes up in the File view on its Open page, and the
    // entries that need a document are off.
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    Ribbon::RibbonBackstageView *view = window.backstageView();
    QVERIFY(view->isOpen());
    QCOMPARE(view->activePage(), window.openPage());
    QStringList captions;
    for (QAction *act : view->actions())
        captions << act->text();
    QCOMPARE(
        captions, QStringList({ "Open", "New", "Save", "Save As", "Print", "Export", "Close", "Options", "Exit" }));
    // Reads the states anew at each call, since the same entries are compared before and after a
    // document exists.
    const auto enabledEntries = [&] {
        QStringList on;
        for (QAction *act : view->actions()) {
            if (act->isEnabled())
                on << act->text();
        }
        return on;
    };
    QCOMPARE(enabledEntries(), QStringList({ "Open", "New", "Options", "Exit" }));
    // The quick access bar follows the File view: disabled while the view covers the window,
    // enabled again once New has closed it.
    QVERIFY(!window.ribbonBar()->quickAccessBar()->isEnabled());

    // With an unchanged document the File button enables all but Save.
    choose(window, QStringLiteral("New"));
    QVERIFY(!view->isOpen());
    QVERIFY(window.ribbonBar()->quickAccessBar()->isEnabled());
    QTest::mouseClick(window.ribbonBar()->systemButton(), Qt::LeftButton);
    QVERIFY(view->isOpen());
    QCOMPARE(view->activePage(), window.openPage());
    QCOMPARE(
        enabledEntries(), QStringList({ "Open", "New", "Save As", "Print", "Export", "Close", "Options", "Exit" }));
    view->close();
    // Setting the flag directly stands for an edit. The view is closed first and reopened through
    // the File button, and Save is looked at only after that opening.
    window.currentDocument()->m_modified = true;
    QTest::mouseClick(window.ribbonBar()->systemButton(), Qt::LeftButton);
    QVERIFY(view->pageAction(page(window, QStringLiteral("Save")))->isEnabled());
}

void TestBackstage::newEntryCreatesProjectsAndCloses()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    choose(window, QStringLiteral("New"));
    // New projects are numbered in the order they are made, and making one leaves the earlier ones
    // open: Project1, then Project2 with two documents, and further down Project3.
    QCOMPARE(window.currentDocument()->m_fileName, QStringLiteral("Project1"));
    QVERIFY(!window.backstageView()->isOpen());
    window.backstageView()->open();
    choose(window, QStringLiteral("New"));
    QCOMPARE(window.currentDocument()->m_fileName, QStringLiteral("Project2"));
    QCOMPARE(MainWindow::m_documents.size(), 2);
    QVERIFY(!window.backstageView()->isOpen());

    // The New page's tiles: "New Project" does the same, the workbook tile nothing, and a
    // template only marks itself.
    TemplateItem *blank = nullptr;
    TemplateItem *fromExcel = nullptr;
    // The tiles exist by now because the New entry has been clicked; a fresh window holds none, as
    // pagesAreFilledWhenFirstShown() checks. The workbook tile is matched by its text document
    // converted to plain text.
    for (TemplateItem *tile : window.findChildren<TemplateItem *>()) {
        if (tile->itemText() == QLatin1String("New Project"))
            blank = tile;
        else if (tile->textDocument().toPlainText() == QLatin1String("Create from an Excel workbook"))
            fromExcel = tile;
    }
    QVERIFY(blank && fromExcel);
    // Templates only. The blank and the workbook tile are not counted, which is why the whole page
    // holds 7 + 2 = 9 TemplateItem objects.
    QCOMPARE(window.templateList()->templateCount(), 7);
    window.backstageView()->open();
    window.backstageView()->setActivePage(page(window, QStringLiteral("New")));
    QTest::mouseClick(fromExcel, Qt::LeftButton);
    QCOMPARE(MainWindow::m_documents.size(), 2);
    // The tile becomes checked and the number of documents stays at two, so a click on a template
    // selects it without creating a project.
    QTest::mouseClick(window.templateList()->templateItem(3), Qt::LeftButton);
    QVERIFY(window.templateList()->templateItem(3)->isChecked());
    QCOMPARE(MainWindow::m_documents.size(), 2);
    QTest::mouseClick(blank, Qt::LeftButton);
    QCOMPARE(window.currentDocument()->m_fileName, QStringLiteral("Project3"));
    QVERIFY(!window.backstageView()->isOpen());
}

void TestBackstage::saveEntrySavesOrShowsSaveAs()
{
    const QString path = writePlan(QStringLiteral("plan.tlpx"));
    // Puts one folder into the list ahead of the window. It does not exist on disk, which does not
    // keep it from being listed.
    recordFiles({ m_dir->filePath(QStringLiteral("other/x.tlpx")) });
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.openFile(path));
    TLDocument *doc = window.currentDocument();
    doc->addTaskInfo();
    doc->m_modified = true;
    // A widget gets keyboard focus only in the active window, so the window is activated first.
    // The focus may arrive with a later event, hence the waiting QTRY_VERIFY instead of a plain
    // check.
    QApplication::setActiveWindow(&window);
    window.treeView()->setFocus();
    QTRY_VERIFY(window.treeView()->hasFocus());
    window.jumpToFirstPage();
    window.backstageView()->open();
    choose(window, QStringLiteral("Save"));
    // The save may still be running when the click returns. The modified flag and the file on disk
    // are reliable only after this wait.
    TLPackageSave::waitForAll();
    QVERIFY(!doc->m_modified);
    QVERIFY(!window.backstageView()->isOpen());
    // The keys typed next go to the grid, as before the File view opened: they went to a
    // button of the ribbon.
    QTRY_VERIFY(window.treeView()->hasFocus());
    // A second document reads the file back, which proves the added task reached the disk: two
    // from writePlan() and one added make three.
    TLDocument back;
    QVERIFY(back.loadFromFile(path));
    QCOMPARE(back.taskCount(), 3);

    // Never saved: the Save As page with its folders as they are now.
    window.newDrawing();
    window.currentDocument()->m_modified = true;
    window.jumpToFirstPage();
    window.backstageView()->open();
    // The folder is recorded while the File view is already open, so the two rows below show that
    // choosing Save refreshes the folder list. The folder recorded last leads it.
    TLDocument::s_config.m_recentFiles.addRecentFolder(m_dir->filePath(QStringLiteral("x.tlpx")), 1, QString());
    choose(window, QStringLiteral("Save"));
    QVERIFY(window.backstageView()->isOpen());
    QCOMPARE(window.backstageView()->activePage(), window.saveAsPage());
    QCOMPARE(window.saveFolderList()->count(), 2);
    QCOMPARE(row(window.saveFolderList(), 0)->toolTip(), m_dir->path());
    // Showing the Save As page is all that Save does for a project without a path: no file dialog
    // and no question.
    QVERIFY(DialogSeam::asked().isEmpty());
}

// Escape leaves the File view for the plan, the keys going on to the grid. The window's
// own Escape shortcut took the key, and the view stayed.
void TestBackstage::escapeLeavesTheFileView()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.newDrawing();
    QApplication::setActiveWindow(&window);
    window.treeView()->setFocus();
    QTRY_VERIFY(window.treeView()->hasFocus());
    window.jumpToFirstPage();
    window.backstageView()->open();
    // Waits until the focus has left the grid for a widget of the File view. A key sent earlier
    // would go to the grid and say nothing about the view.
    QTRY_VERIFY(QApplication::focusWidget() && !window.treeView()->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!window.backstageView()->isOpen());
    QTRY_VERIFY(window.treeView()->hasFocus());
}

void TestBackstage::closeEntry()
{
    MainWindow window;
    Ribbon::RibbonBackstageView *view = window.backstageView();
    view->setActivePage(page(window, QStringLiteral("Close")));
    // Called directly because this window is never shown. It acts on the page made active just
    // before, here Close, so the two calls must stay in this order.
    window.changePageActive();
    QCOMPARE(DialogSeam::asked(), QStringList { QStringLiteral("Close Document") });
    QCOMPARE(DialogSeam::messageTexts(), QStringList { QStringLiteral("No documents") });
    QVERIFY(!view->isOpen());

    // A modified document: the save question, then its tab goes.
    window.newDrawing();
    // Two projects, of which the second is current. Closing it must leave Project1 with its own
    // tab, which is compared by document and not just by number.
    window.newDrawing();
    window.currentDocument()->m_modified = true;
    // Drops the record of the "No documents" message, so that the comparison below sees the save
    // question alone.
    DialogSeam::clear();
    window.jumpToFirstPage();
    view->open();
    view->setActivePage(page(window, QStringLiteral("Close")));
    DialogSeam::queueButton(QStringLiteral("Don't Save"));
    window.changePageActive();
    QCOMPARE(DialogSeam::messageTexts(), QStringList { QStringLiteral("Do you want to save Project2?") });
    QCOMPARE(MainWindow::m_documents.size(), 1);
    QCOMPARE(window.currentDocument()->m_fileName, QStringLiteral("Project1"));
    QCOMPARE(window.mdiTitle()->buttons().size(), 1);
    QCOMPARE(window.mdiTitle()->buttons().first()->document(), window.currentDocument());
}

void TestBackstage::exitCancelledKeepsTheWindow()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.newDrawing();
    window.currentDocument()->m_modified = true;
    window.jumpToFirstPage();
    window.backstageView()->open();
    // Queued before the click because the save question is asked while Exit is being handled.
    // Cancel keeps the window and the document but still leaves the File view, which is why the
    // view is opened again below.
    DialogSeam::queueButton(QStringLiteral("Cancel"));
    choose(window, QStringLiteral("Exit"));
    QVERIFY(window.isVisible());
    QVERIFY(!window.backstageView()->isOpen());
    QCOMPARE(MainWindow::m_documents.size(), 1);

    window.backstageView()->open();
    DialogSeam::queueButton(QStringLiteral("Don't Save"));
    choose(window, QStringLiteral("Exit"));
    // Exit with "Don't Save" closes the window and empties the static document list, although the
    // document was still modified.
    QVERIFY(!window.isVisible());
    QVERIFY(MainWindow::m_documents.isEmpty());
}

void TestBackstage::categoriesSwitchAndRefreshOnlyOnChange()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QList<QAbstractButton *> open = window.openGroup()->buttons();
    QCOMPARE(open.size(), 2);
    QVERIFY(open.at(0)->isChecked());
    QCOMPARE(window.openStack()->currentIndex(), 0);

    // The shown category again keeps its rows; another one and back rebuilds them.
    // An empty list says where projects come from; a listed project takes its place.
    const auto hintOf
        = [](QListWidget *list) { return list->viewport()->findChild<QLabel *>(QStringLiteral("emptyListHint")); };
    const QLabel *hint = hintOf(window.recentFileList());
    QVERIFY(hint);
    QVERIFY(hint->isVisible());
    // This list lies on the stack page that is not shown, so isVisible() would be false whatever
    // the hint does. isHidden() tells only whether the label itself was hidden.
    QVERIFY(hintOf(window.recentFolderList()) && !hintOf(window.recentFolderList())->isHidden());
    // Recording changes the settings and not the shown rows. The list has 0 rows after a click on
    // the checked category, and 1 after going to the folders and back.
    recordFiles({ writePlan(QStringLiteral("a.tlpx")) });
    QTest::mouseClick(open.at(0), Qt::LeftButton);
    QCOMPARE(window.recentFileList()->count(), 0);
    QVERIFY(hint->isVisible());
    QTest::mouseClick(open.at(1), Qt::LeftButton);
    QCOMPARE(window.openStack()->currentIndex(), 1);
    QCOMPARE(window.recentFolderList()->count(), 1);
    QVERIFY(hintOf(window.recentFolderList()) && hintOf(window.recentFolderList())->isHidden());
    QTest::mouseClick(open.at(0), Qt::LeftButton);
    QCOMPARE(window.recentFileList()->count(), 1);
    QVERIFY(hint->isHidden());

    window.backstageView()->setActivePage(window.optionsPage());
    QList<QAbstractButton *> options = window.optionsGroup()->buttons();
    // Choosing the second category moves the stack to index 1 and unchecks the first button, so
    // the group is exclusive.
    QTest::mouseClick(options.at(1), Qt::LeftButton);
    QCOMPARE(window.optionsStack()->currentIndex(), 1);
    QVERIFY(!options.at(0)->isChecked());

    // The export categories show their pages once the export pages are in the stack.
    window.backstageView()->setActivePage(window.exportPage());
    QList<QAbstractButton *> exports = window.exportGroup()->buttons();
    QCOMPARE(exports.size(), 2);
    QCOMPARE(exports.at(0)->property("type").toString(), QStringLiteral("export"));
    QVERIFY(exports.at(0)->isChecked());
    // QStackedWidget ignores an index it has no page for. Two added widgets make sure index 1
    // exists, so the second category has something to switch to.
    window.exportStack()->addWidget(new QWidget);
    window.exportStack()->addWidget(new QWidget);
    QTest::mouseClick(exports.at(1), Qt::LeftButton);
    QVERIFY(!window.exportStack()->isHidden());
    QCOMPARE(window.exportStack()->currentIndex(), 1);
}

void TestBackstage::recentListsShowEntries()
{
    const QString plan = writePlan(QStringLiteral("plan.tlpx"));
    const QString sheet = m_dir->filePath(QStringLiteral("sheet.xlsx"));
    const QString capital = m_dir->filePath(QStringLiteral("Upper.TLPX"));
    // Only plan.tlpx was written to disk; the other two are bare paths. The list shows them
    // regardless, since a missing file is noticed when its row is clicked.
    recordFiles({ plan, sheet, capital });
    MainWindow window;
    QListWidget *files = window.recentFileList();
    window.updateOpenRecentFileList();
    window.updateOpenRecentFolderList();
    QCOMPARE(files->count(), 3);
    // Pictures are compared as images because two QPixmap objects with equal content cannot be
    // compared directly.
    const QImage recentPicture = QPixmap(QStringLiteral(":/openpage/image32/openpage/recentfile.png")).toImage();
    const QImage folderPicture = QPixmap(QStringLiteral(":/openpage/image32/openpage/folder.png")).toImage();
    // Newest first; only an exact ".tlpx" gets the project picture.
    const QStringList names = { "Upper.TLPX", "sheet.xlsx", "plan.tlpx" };
    for (int i = 0; i < 3; ++i) {
        DocBtnItem *item = row(files, i);
        QCOMPARE(item->m_title, names.at(i));
        QCOMPARE(item->toolTip(), m_dir->filePath(names.at(i)));
        QCOMPARE(item->objectName(), QStringLiteral("Open_File_List"));
        QVERIFY(!item->m_detail.isEmpty());
        QCOMPARE(item->iconPixmap().toImage(), i == 2 ? recentPicture : folderPicture);
        QCOMPARE(files->item(i)->sizeHint().height(), 50);
    }
    QCOMPARE(window.recentFolderList()->count(), 1);
    QCOMPARE(row(window.recentFolderList(), 0)->toolTip(), m_dir->path());
    // docItems() spans all lists: three files, one folder, and whatever the Save As list holds.
    // That last list was not refreshed here, so its count is read instead of assumed.
    QCOMPARE(window.docItems().size(), 3 + 1 + window.saveFolderList()->count());
}

void TestBackstage::topAndCloseActOnTheirOwnList()
{
    // Three separate folders are needed so that the folder lists have three rows too. Recorded as
    // a, b, c, the lists show c, b, a, and index 2 is the entry from m_dir.
    QTemporaryDir second;
    QTemporaryDir third;
    recordFiles({ m_dir->filePath(QStringLiteral("a.tlpx")), second.filePath(QStringLiteral("b.tlpx")),
        third.filePath(QStringLiteral("c.tlpx")) });
    MainWindow window;
    window.updateOpenRecentFileList();
    window.updateOpenRecentFolderList();
    window.updateSaveRecentFolderList();
    TLRecentFileManager &recent = TLDocument::s_config.m_recentFiles;

    // Top on the last recent file brings it first; clicking it never opens it.
    hover(row(window.recentFileList(), 2));
    DocBtnItem::s_topBtn->click();
    QCOMPARE(recent.m_files.first().m_path, m_dir->filePath(QStringLiteral("a.tlpx")));
    QCOMPARE(row(window.recentFileList(), 0)->m_title, QStringLiteral("a.tlpx"));
    // The row's own click would open the file. No document after pressing Top means the click
    // stayed with the button.
    QVERIFY(!window.currentDocument());

    // Top on the Open page's last folder moves the folder; the Save As list waits.
    hover(row(window.recentFolderList(), 2));
    DocBtnItem::s_topBtn->click();
    QCOMPARE(recent.m_folders.first().m_path, m_dir->path());
    QCOMPARE(row(window.recentFolderList(), 0)->toolTip(), m_dir->path());
    QCOMPARE(row(window.saveFolderList(), 0)->toolTip(), third.path());

    // Close on the Save As page's second folder removes that folder only.
    hover(row(window.saveFolderList(), 1));
    DocBtnItem::s_closeBtn->click();
    QCOMPARE(window.saveFolderList()->count(), 2);
    QCOMPARE(recent.m_folders.size(), 2);
    for (const TLRecentFileManager::RecFile &folder : recent.m_folders)
        QVERIFY(folder.m_path != second.path());
    QCOMPARE(recent.m_files.size(), 3);
    // Three files, three folders on the Open page and two on the Save As page. The Open page keeps
    // its row for the removed folder until it is refreshed.
    QCOMPARE(window.docItems().size(), 3 + 3 + 2);

    // Close on a recent file.
    hover(row(window.recentFileList(), 1));
    DocBtnItem::s_closeBtn->click();
    QCOMPARE(window.recentFileList()->count(), 2);
    QCOMPARE(recent.m_files.size(), 2);
    QVERIFY(DialogSeam::asked().isEmpty());
}

void TestBackstage::unopenableRecentFileIsRemoved_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QString>("message");
    // With exists false only the path is made up and no file is written; the other two rows write
    // a real plan under a suffix that is not accepted.
    QTest::newRow("deleted on disk") << "gone.tlpx" << false << "This document doesn't exist.";
    QTest::newRow("suffix in capitals") << "Plan.TLPX" << true << "This file has format error.";
    QTest::newRow("unknown suffix") << "notes.txt" << true << "This file has format error.";
}

void TestBackstage::unopenableRecentFileIsRemoved()
{
    QFETCH(QString, name);
    QFETCH(bool, exists);
    QFETCH(QString, message);
    // For "notes.txt" the content is a valid plan, so the format error comes from the name alone
    // and not from what the file holds.
    const QString path = exists ? writePlan(name) : m_dir->filePath(name);
    const QString good = writePlan(QStringLiteral("good.tlpx"));
    // The unopenable file is recorded last and so sits in row 0, the one clicked below.
    recordFiles({ good, path });
    MainWindow window;
    window.updateOpenRecentFileList();
    DialogSeam::queueAnswer(QMessageBox::Ok);
    QTest::mouseClick(row(window.recentFileList(), 0), Qt::LeftButton);
    QCOMPARE(DialogSeam::asked(), QStringList { QStringLiteral("Quillfern Tavloplan File") });
    QCOMPARE(DialogSeam::messageTexts(), QStringList { message });
    QCOMPARE(window.recentFileList()->count(), 1);
    QVERIFY(!window.currentDocument());
    // Rebuilding the list from the settings shows that the entry left the stored list as well, not
    // just the widget on screen.
    window.updateOpenRecentFileList();
    QCOMPARE(window.recentFileList()->count(), 1);
    QCOMPARE(row(window.recentFileList(), 0)->m_title, QStringLiteral("good.tlpx"));

    // The entry that stays opens, leads the list and closes the File view.
    QTest::mouseClick(row(window.recentFileList(), 0), Qt::LeftButton);
    QCOMPARE(window.currentDocument()->m_filePath, good);
    QVERIFY(!window.backstageView()->isOpen());
}

void TestBackstage::recentFolderRecordsTheChosenFile()
{
    // The right suffix with content that is no package: the name is accepted and the failure comes
    // from reading the file.
    const QString broken = m_dir->filePath(QStringLiteral("broken.tlpx"));
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a package");
    file.close();
    recordFiles({ m_dir->filePath(QStringLiteral("old.tlpx")) });
    MainWindow window;
    window.updateOpenRecentFolderList();
    // An empty name is what a cancelled file dialog returns. Nothing may be recorded then, so the
    // list keeps its one entry.
    DialogSeam::queueFile(QString());
    QTest::mouseClick(row(window.recentFolderList(), 0), Qt::LeftButton);
    QCOMPARE(TLDocument::s_config.m_recentFiles.m_files.size(), 1);
    // A file that fails to open is not listed: it goes in only once it opened.
    DialogSeam::queueFile(broken);
    DialogSeam::queueAnswer(QMessageBox::Ok);
    QTest::mouseClick(row(window.recentFolderList(), 0), Qt::LeftButton);
    QCOMPARE(TLDocument::s_config.m_recentFiles.m_files.size(), 1);
    QCOMPARE(TLDocument::s_config.m_recentFiles.m_files.first().m_path, m_dir->filePath(QStringLiteral("old.tlpx")));
    QCOMPARE(DialogSeam::messageTexts(), QStringList { QStringLiteral("Open file failed!\n%1: damaged").arg(broken) });
    QVERIFY(!window.currentDocument());
    const QString plan = writePlan(QStringLiteral("plan.tlpx"));
    DialogSeam::queueFile(plan);
    QTest::mouseClick(row(window.recentFolderList(), 0), Qt::LeftButton);
    QCOMPARE(TLDocument::s_config.m_recentFiles.m_files.first().m_path, plan);
}

void TestBackstage::recentListsSurviveARestart()
{
    const QString plan = writePlan(QStringLiteral("plan.tlpx"));
    // Removes a list left by an earlier run, so that what is loaded at the end can only have been
    // written by the window below.
    QFile::remove(TLFilePathManager::configPath(QStringLiteral("RecentFiles.xml")));
    {
        // The inner block ends the window's life before the lists are loaded again, as a restart
        // would.
        MainWindow window;
        window.show();
        recordFiles({ m_dir->filePath(QStringLiteral("gone.tlpx")), plan });
        window.updateOpenRecentFileList();
        // plan was recorded last and is row 0, so row 1 is gone.tlpx. Only plan may come back
        // after the restart.
        hover(row(window.recentFileList(), 1));
        DocBtnItem::s_closeBtn->click();
        QVERIFY(window.close());
    }
    TLRecentFileManager next;
    next.load();
    QCOMPARE(next.m_files.size(), 1);
    QCOMPARE(next.m_files.first().m_path, plan);
    // Both files lay in the same folder, which stays listed after one of them was removed.
    QCOMPARE(next.m_folders.size(), 1);
    QCOMPARE(next.m_recentFileFolder, m_dir->path());
}

void TestBackstage::saveIntoRecentFolder_data()
{
    // "typed" is the name entered in the dialog, "filter" the file type chosen there and "written"
    // the file expected on disk. "adopted" tells whether the document takes that path and name as
    // its own, which an export does not.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("adopted");
    // A file the program cannot open again is remembered by its folder only.
    QTest::addColumn<bool>("listed");
    QTest::newRow("suffix appended") << "plan"
                                     << "Quillfern Tavloplan XML Files (*.tlpx)"
                                     << "plan.tlpx" << true << true;
    QTest::newRow("capital suffix is not ours") << "plan.TLPX"
                                                << "Quillfern Tavloplan XML Files (*.tlpx)"
                                                << "plan.TLPX.tlpx" << true << true;
    QTest::newRow("pdf is an export") << "chart.pdf"
                                      << "Adobe PDF(*.pdf)"
                                      << "chart.pdf" << false << false;
    QTest::newRow("workbook is an export") << "sheet"
                                           << "Excel Format(*.xlsx)"
                                           << "sheet.xlsx" << false << true;
}

void TestBackstage::saveIntoRecentFolder()
{
    QFETCH(QString, typed);
    QFETCH(QString, filter);
    QFETCH(QString, written);
    QFETCH(bool, adopted);
    QFETCH(bool, listed);
    TLDocument::s_config.m_recentFiles.addRecentFolder(m_dir->filePath(QStringLiteral("x.tlpx")), 1, QString());
    MainWindow window;
    window.updateSaveRecentFolderList();
    // Without a document a folder row does nothing.
    QTest::mouseClick(row(window.saveFolderList(), 0), Qt::LeftButton);
    QVERIFY(DialogSeam::asked().isEmpty());

    window.newDrawing();
    TLDocument *doc = window.currentDocument();
    DialogSeam::queueFile(m_dir->filePath(typed), filter);
    // A workbook's columns are mapped first.
    const bool mapped = filter.contains(QLatin1String("xls"));
    if (mapped)
        DialogSeam::queueButton(QStringLiteral("OK"));
    window.backstageView()->open();
    QTest::mouseClick(row(window.saveFolderList(), 0), Qt::LeftButton);
    TLPackageSave::waitForAll();
    const QString path = m_dir->filePath(written);
    QVERIFY2(QFileInfo::exists(path), qPrintable(path));
    QCOMPARE(doc->m_filePath, adopted ? path : QString());
    // completeBaseName() cuts only the last suffix: "plan.tlpx" gives "plan", and "plan.TLPX.tlpx"
    // gives "plan.TLPX". After an export the document is still Project1 with an empty path.
    QCOMPARE(doc->m_fileName, adopted ? QFileInfo(written).completeBaseName() : QStringLiteral("Project1"));
    // value(0) returns an empty entry when the list is empty, as it is after the PDF row, where
    // first() would not be allowed.
    QCOMPARE(TLDocument::s_config.m_recentFiles.m_files.value(0).m_path, listed ? path : QString());
    QCOMPARE(TLDocument::s_config.m_recentFiles.m_recentFileFolder, m_dir->path());
    // An export is handed to the desktop for viewing, a saved plan is not.
    QCOMPARE(m_opened.size(), adopted ? 0 : 1);
    QVERIFY(!window.backstageView()->isOpen());

    // A place that cannot be written: reported, nothing adopted or recorded.
    DialogSeam::clear();
    const QString before = doc->m_filePath;
    // The folder in this path does not exist, so writing fails for each file type. One message is
    // expected, and the document's path and the newest recent file stay as they were.
    DialogSeam::queueFile(m_dir->filePath(QStringLiteral("no such folder/plan")), filter);
    if (mapped)
        DialogSeam::queueButton(QStringLiteral("OK"));
    DialogSeam::queueAnswer(QMessageBox::Ok);
    QTest::mouseClick(row(window.saveFolderList(), 0), Qt::LeftButton);
    TLPackageSave::waitForAll();
    QCOMPARE(DialogSeam::messageTexts().size(), 1);
    QCOMPARE(doc->m_filePath, before);
    QCOMPARE(TLDocument::s_config.m_recentFiles.m_files.value(0).m_path, listed ? path : QString());
}

void TestBackstage::importMpp()
{
    const QString mpp = m_dir->filePath(QStringLiteral("road map.mpp"));
    MainWindow window;
    // A cancelled choice comes first: it must neither create a document nor touch the recent list.
    DialogSeam::queueFile(QString());
    window.importProj();
    QVERIFY(MainWindow::m_documents.isEmpty());
    QVERIFY(TLDocument::s_config.m_recentFiles.m_files.isEmpty());

    // No converter: the reason is told and no document is left behind.
    QFile file(mpp);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("mpp");
    file.close();
    QTemporaryDir noConverter;
    // Points the import at an empty folder, where no converter can be found. The setting is static
    // and is cleared right after the import, before the checks, since a failed check leaves the
    // test at once and later tests would inherit it.
    ImportMpp::s_libraryFolder = noConverter.path();
    DialogSeam::queueFile(mpp);
    DialogSeam::queueAnswer(QMessageBox::Ok);
    window.importProj();
    ImportMpp::s_libraryFolder.clear();
    QCOMPARE(DialogSeam::asked().last(), QStringLiteral("Open File"));
    QVERIFY(DialogSeam::messageTexts().value(0).contains(QLatin1String("not installed")));
    QVERIFY(MainWindow::m_documents.isEmpty());
    // This static flag is shared by all documents. It has to be down again after a failed import
    // as well as after a successful one, or the next file opened would be affected.
    QVERIFY(!TLDocument::isMPPXML);
    QVERIFY(window.loadingDialog()->isClosing() || !window.loadingDialog()->isVisible());
    // Not opened, so not listed.
    QVERIFY(TLDocument::s_config.m_recentFiles.m_files.isEmpty());

#ifdef MPP4C_STANDIN_DIR
    // QFile::copy() refuses to overwrite, so the dummy file must go before the project data can
    // take its name.
    QVERIFY(QFile::remove(mpp));
    const QString converted = QStringLiteral(TAVLO_SOURCE_DIR "/ganttmodule/autotests/data/linklags.xml");
    QVERIFY(QFile::copy(converted, mpp));
    ImportMpp::s_libraryFolder = QStringLiteral(MPP4C_STANDIN_DIR);
    DialogSeam::queueFile(mpp);
    window.importProj();
    ImportMpp::s_libraryFolder.clear();
    TLDocument *doc = window.currentDocument();
    QVERIFY(doc);
    // The name comes from the imported file with its suffix replaced: "road map.mpp" becomes "road
    // map.tlpx". The path stays empty, so the name alone does not make the document saved.
    QCOMPARE(doc->m_fileName, QStringLiteral("road map.tlpx"));
    // Nothing to save into: the converted file is gone and Save asks for a place.
    QVERIFY(doc->m_filePath.isEmpty());
    QVERIFY(doc->m_importedFromMpp);
    QVERIFY(!doc->m_modified);
    QVERIFY(!TLDocument::isMPPXML);
    QVERIFY(doc->taskCount() > 0);
    QCOMPARE(window.currentViewKind(), 0);
    // Only the imported file is left in the folder: the import leaves no intermediate file beside
    // the user's own.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList { QStringLiteral("road map.mpp") });
    QCOMPARE(TLDocument::s_config.m_recentFiles.m_files.value(0).m_path, mpp);
#endif
}

void TestBackstage::optionsShowAndWriteSettings()
{
    QFile::remove(TLFilePathManager::configPath(QStringLiteral("settings.xml")));
    // Set to the opposite of the default, so that finding it true below proves the window took it
    // from the settings.
    MainWindow::AddProjectName_flag = false;
    {
        MainWindow window;
        window.show();
        QCOMPARE(window.undoLevelBox()->value(), 60);
        QCOMPARE(window.recentFileNumBox()->value(), 50);
        QCOMPARE(window.autoSaveBox()->value(), 10);
        QVERIFY(window.exportFileNameBox()->isChecked());
        QVERIFY(MainWindow::AddProjectName_flag);
        QVERIFY(!window.changeDelayBox()->isChecked());
        QVERIFY(!window.keepDelayBox()->isChecked());

        window.undoLevelBox()->setValue(5);
        window.recentFileNumBox()->setValue(7);
        // The settings follow each box at once, before the window closes. Zero is a valid value
        // and means no autosave, as the second window shows.
        window.autoSaveBox()->setValue(0);
        QCOMPARE(TLDocument::s_config.m_undoLevel, 5);
        QCOMPARE(TLDocument::s_config.m_recentFileNum, 7);
        QCOMPARE(TLDocument::s_config.m_autoSaveElapse, 0u);

        // The two scheduling switches exclude each other; off leaves both off.
        window.keepDelayBox()->click();
        QVERIFY(TLDocument::s_config.m_isKeepTimeFromtask);
        window.changeDelayBox()->click();
        QVERIFY(TLDocument::s_config.m_isChangDelaytime);
        QVERIFY(!TLDocument::s_config.m_isKeepTimeFromtask);
        QVERIFY(!window.keepDelayBox()->isChecked());
        window.changeDelayBox()->click();
        QVERIFY(!TLDocument::s_config.m_isChangDelaytime);
        QVERIFY(!TLDocument::s_config.m_isKeepTimeFromtask);
        window.keepDelayBox()->click();

        window.exportFileNameBox()->click();
        QVERIFY(!TLDocument::s_config.m_exportFilename);
        QVERIFY(!MainWindow::AddProjectName_flag);
        QVERIFY(window.close());
    }
    // Read into a fresh object and not into s_config, so the values must come from the file. The
    // recent list's own limit is 7 too, since it follows the stored number of files.
    TLConfig back;
    QVERIFY(back.load(QStringLiteral("settings.xml")));
    QCOMPARE(back.m_undoLevel, 5);
    QCOMPARE(back.m_recentFileNum, 7);
    QCOMPARE(back.m_recentFiles.m_maxCount, 7);
    QCOMPARE(back.m_autoSaveElapse, 0u);
    QVERIFY(!back.m_exportFilename);
    QVERIFY(back.m_isKeepTimeFromtask);
    QVERIFY(!back.m_isChangDelaytime);

    // The next window shows what was stored, and "0 minutes" keeps the autosave off.
    TLDocument::s_config = back;
    MainWindow next;
    QCOMPARE(next.undoLevelBox()->value(), 5);
    QCOMPARE(next.autoSaveBox()->value(), 0);
    QVERIFY(!next.exportFileNameBox()->isChecked());
    QVERIFY(!MainWindow::AddProjectName_flag);
    QVERIFY(next.keepDelayBox()->isChecked());
    QVERIFY(!next.saveTimer()->isActive());
    next.autoSaveBox()->setValue(2);
    QVERIFY(next.saveTimer()->isActive());
    // The box counts minutes and the timer milliseconds: 2 * 60 * 1000 = 120000. Leaving zero also
    // starts the timer without a new window.
    QCOMPARE(next.saveTimer()->interval(), 120000);
    // The flag is static and init() does not reset it, so the test puts it back for those that
    // follow.
    MainWindow::AddProjectName_flag = true;
}

void TestBackstage::dateAndCurrencyChoicesAreStored()
{
    // A fixed time makes the texts in the date box predictable, since they show the current day.
    // cleanup() releases the clock again.
    Clock::setNow(QDateTime(QDate(2026, 3, 7), QTime(9, 30)));
    // The blank pattern in the middle is skipped by the box, so box index and pattern index
    // differ: item 1 of the box is pattern 2 here.
    DataFormat::s_dateFormats = { QStringLiteral("yyyy-MM-dd"), QStringLiteral(" "), QStringLiteral("dd.MM.yyyy") };
    DataFormat::s_deftDateFmt = 0;
    DataFormat::FmtUnit dollar;
    dollar.local = QStringLiteral("Dollar");
    dollar.code = QStringLiteral("USD");
    dollar.sign = QStringLiteral("$");
    DataFormat::FmtUnit euro = dollar;
    euro.local = QStringLiteral("Euro");
    euro.code = QStringLiteral("EUR");
    euro.sign = QStringLiteral("€");
    DataFormat::s_currencyUnits = { dollar, euro };
    DataFormat::s_deftCurrencyFmt = 0;
    QFile::remove(TLFilePathManager::configPath(QStringLiteral("settings.xml")));
    {
        MainWindow window;
        QComboBox *dates = window.dateFormatCombo();
        // One item per pattern that is not blank, showing "now" in it.
        QCOMPARE(dates->count(), 2);
        QCOMPARE(dates->itemText(0), QStringLiteral("2026-03-07"));
        QCOMPARE(dates->itemText(1), QStringLiteral("07.03.2026"));
        QCOMPARE(dates->currentIndex(), 0);
        // Without any choice by the user the default pattern is already in the settings, and so is
        // the default currency.
        QCOMPARE(TLDocument::s_config.m_dateFormat, QStringLiteral("yyyy-MM-dd"));
        QCOMPARE(window.currencyCombo()->count(), 2);
        QCOMPARE(TLDocument::s_config.m_currencyUnit, QStringLiteral("USD"));

        window.newDrawing();
        dates->setCurrentIndex(1);
        // setCurrentIndex() does not emit activated(), which QComboBox reserves for a choice by
        // the user. The test emits it by hand to reach the code that stores the choice.
        emit dates->activated(1);
        QCOMPARE(TLDocument::s_config.m_dateFormat, QStringLiteral("dd.MM.yyyy"));
        // The second box item maps to pattern 2 and not 1, because the blank pattern has no item.
        QCOMPARE(DataFormat::s_deftDateFmt, 2);
        QVERIFY(window.taskPage()->startEdit()->displayFormat().startsWith(QLatin1String("dd.MM.yyyy")));
        window.currencyCombo()->setCurrentIndex(1);
        emit window.currencyCombo()->activated(1);
        QCOMPARE(TLDocument::s_config.m_currencyUnit, QStringLiteral("EUR"));
        QCOMPARE(DataFormat::s_deftCurrencyFmt, 1);
        QCOMPARE(DataFormat::deftCurrencySign(), QStringLiteral("€"));
        // Clears the flag so that close() does not raise the save question, for which no answer is
        // queued.
        window.currentDocument()->m_modified = false;
        QVERIFY(window.close());
    }
    // Chosen by the user, the stored pattern is shown again whatever the default is.
    TLConfig back;
    QVERIFY(back.load(QStringLiteral("settings.xml")));
    QCOMPARE(back.m_dateFormat, QStringLiteral("dd.MM.yyyy"));
    QCOMPARE(back.m_currencyUnit, QStringLiteral("EUR"));
    // Masked to the two flags of interest, both of which must be set. They mark the date format
    // and the currency as chosen and not merely defaulted.
    QCOMPARE(back.m_formatSetFlags & (TLConfig::DateFormatSet | TLConfig::CurrencyUnitSet),
        unsigned(TLConfig::DateFormatSet | TLConfig::CurrencyUnitSet));
    TLDocument::s_config = back;
    // The first window left the default at pattern 2. Back at 0 the default would select item 0,
    // so item 1 can only come from the stored pattern.
    DataFormat::s_deftDateFmt = 0;
    MainWindow next;
    QCOMPARE(next.dateFormatCombo()->currentIndex(), 1);
    QCOMPARE(next.currencyCombo()->currentIndex(), 1);
}

void TestBackstage::languageChangeAsksInTheNewLanguage_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("restart");
    // Cancel refuses only the restart: the new language is kept and stored in both rows.
    QTest::newRow("to English, cancelled") << 0 << 1 << "Change Language"
                                           << "Cancel" << false;
    QTest::newRow("to Chinese, restart") << 1 << 0 << "改变语言"
                                         << "现在重启" << true;
}

void TestBackstage::languageChangeAsksInTheNewLanguage()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, title);
    QFETCH(QString, button);
    QFETCH(bool, restart);
    TLVersion::s_langID = from;
    TLDocument::s_config.m_language = from;
    QFile::remove(TLFilePathManager::configPath(QStringLiteral("settings.xml")));
    MainWindow window;
    window.show();
    QCOMPARE(window.languageCombo()->currentIndex(), from);
    // The question appears inside setCurrentIndex(), so its answer must be waiting before that
    // call. The queued caption is in the new language.
    DialogSeam::queueButton(button);
    window.languageCombo()->setCurrentIndex(to);
    QCOMPARE(DialogSeam::asked(), QStringList { title });
    QCOMPARE(TLVersion::s_langID, to);
    QCOMPARE(TLDocument::s_config.m_language, to);
    QCOMPARE(window.restartOnExit(), restart);
    // Restarting closes the window by itself. In the cancelled row it is still open and is closed
    // below, so that the settings have been written before they are read.
    QCOMPARE(window.isVisible(), !restart);
    if (!restart)
        QVERIFY(window.close());
    TLConfig back;
    QVERIFY(back.load(QStringLiteral("settings.xml")));
    QCOMPARE(back.m_language, to);
    // Returns to English for the tests that follow; init() would do so as well before the next
    // one.
    TLVersion::s_langID = 1;
}

void TestBackstage::renders()
{
    recordFiles({ writePlan(QStringLiteral("plan.tlpx")), m_dir->filePath(QStringLiteral("sheet.xlsx")) });
    MainWindow window;
    window.resize(1200, 760);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.updateOpenRecentFileList();
    QCoreApplication::processEvents();
    const QImage open = window.grab().toImage();
    open.save(QStringLiteral("/tmp/tavlo-backstage-open.png"));
    // The checked category shows its flat grey; the recent rows sit beside it.
    QAbstractButton *recent = window.openGroup()->buttons().first();
    // Four pixels in from the right and top edges, away from the caption, so the sample hits the
    // plain background. It is mapped into the coordinates of the grabbed window.
    const QPoint inside = recent->mapTo(&window, QPoint(recent->width() - 4, 4));
    QCOMPARE(open.pixelColor(inside), QColor(224, 224, 224));
    QVERIFY(window.recentFileList()->isVisible());

    window.backstageView()->setActivePage(window.optionsPage());
    QCoreApplication::processEvents();
    window.grab().save(QStringLiteral("/tmp/tavlo-backstage-options.png"));
    QVERIFY(window.undoLevelBox()->isVisible());
}

// Describes the window as lines of text, so that two windows can be compared with one QCOMPARE. It
// holds no pointers or other values that differ between two equal windows.
QStringList TestBackstage::reachable(MainWindow &window)
{
    QStringList seen;
    Ribbon::RibbonBar *bar = window.ribbonBar();
    for (int i = 0; i < bar->pageCount(); ++i)
        seen << QLatin1String("page ") + bar->page(i)->title();
    QStringList commands;
    // Actions without text are left out, as a line without a caption could not tell which command
    // differs.
    for (QAction *act : window.findChildren<QAction *>()) {
        if (!act->text().isEmpty())
            commands << QStringLiteral("command %1 %2 %3 %4")
                            .arg(act->text(), act->isEnabled() ? QStringLiteral("on") : QStringLiteral("off"),
                                act->isChecked() ? QStringLiteral("checked") : QString(), act->shortcut().toString());
    }
    // findChildren() follows the order in which children were added, and a window built in stages
    // adds them in another order. Sorting leaves only real differences; ribbon pages and File view
    // entries keep their order because the user sees it.
    commands.sort();
    seen << commands;
    Ribbon::RibbonBackstageView *view = window.backstageView();
    seen << QStringLiteral("File view %1").arg(view->isOpen());
    for (QAction *act : view->actions())
        seen << QStringLiteral("entry %1 %2").arg(act->text()).arg(act->isEnabled());
    seen << QStringLiteral("quick access %1").arg(bar->quickAccessBar()->isEnabled());
    seen << QStringLiteral("documents %1").arg(MainWindow::m_documents.size());
    // Only the class name is noted, since the focused widgets of two windows are different
    // objects. "-" stands for no focus at all.
    QWidget *focus = QApplication::focusWidget();
    seen
        << QStringLiteral("focus %1").arg(focus ? QLatin1String(focus->metaObject()->className()) : QLatin1String("-"));
    return seen;
}

void TestBackstage::poke(MainWindow &window, int way, const QString &plan)
{
    switch (way) {
    case 0:
        window.finishBuilding();
        break;
    case 1:
        QTest::mouseClick(window.openGroup()->buttons().last(), Qt::LeftButton);
        break;
    case 2:
        // Early in a start no widget may have the focus, and keyClick() needs a target, so the
        // window itself takes the key then.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &window, Qt::Key_Tab);
        break;
    case 3:
        choose(window, QStringLiteral("New"));
        break;
    case 4:
        window.otherClientOpen(plan);
        break;
    }
}

void TestBackstage::startIntoTheFileViewBuildsTheRestLater_data()
{
    QTest::addColumn<int>("way");
    QTest::newRow("after the first picture") << 0;
    QTest::newRow("a click in the File view") << 1;
    QTest::newRow("a key") << 2;
    QTest::newRow("the New entry") << 3;
    QTest::newRow("a file handed over") << 4;
}

// A start into the File view shows only the view at first; whatever reaches the window next
// finds it as a window built at once would be, with nothing left over from the wait.
void TestBackstage::startIntoTheFileViewBuildsTheRestLater()
{
    QFETCH(int, way);
    const QString plan = writePlan(QStringLiteral("handed.tlpx"));
    QStringList whole;
    {
        // The window built at once gives the expected state. It is destroyed at the end of the
        // block, before the second one is made, because both would share the static document list
        // and compete for the focus.
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.isBuilt());
        poke(window, way, plan);
        whole = reachable(window);
    }
    MainWindow window(nullptr, MainWindow::Build::FileViewFirst);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Waiting for exposure has processed events, yet the rest is still not built: no grid, no
    // ribbon pages, just the File view on its Open page.
    QVERIFY(!window.isBuilt());
    QVERIFY(!window.treeView());
    QCOMPARE(window.ribbonBar()->pageCount(), 0);
    QVERIFY(window.backstageView()->isOpen());
    QCOMPARE(window.backstageView()->activePage(), window.openPage());
    poke(window, way, plan);
    // Each of the five ways must have completed the building by the time poke() returns, not at
    // some later event.
    QVERIFY(window.isBuilt());
    QVERIFY(window.treeView());
    QCOMPARE(reachable(window), whole);
    // Once built, the window is not built again.
    window.finishBuilding();
    QCOMPARE(reachable(window), whole);
}

void TestBackstage::startWithAFileBuildsTheRestLater_data()
{
    // Ways 1 and 3 are missing because they click inside the File view, which is closed once a
    // file has been opened.
    QTest::addColumn<int>("way");
    QTest::newRow("after the first picture") << 0;
    QTest::newRow("a key") << 2;
    QTest::newRow("a file handed over") << 4;
    QTest::newRow("the tutorial's key, on a tab not built yet") << 5;
    QTest::newRow("the File button") << 6;
}

// A start with a file builds what the shown project's first picture holds; the File view's
// pages, the other tabs' groups and the find dialog come after it. The first picture is the
// one a window built at once shows, and whatever reaches the window next, a shortcut of a
// command not built yet included, finds it as such a window would be.
void TestBackstage::startWithAFileBuildsTheRestLater()
{
    QFETCH(int, way);
    const QString plan = writePlan(QStringLiteral("started.tlpx"));
    const QString handed = writePlan(QStringLiteral("handed.tlpx"));
    // Both windows go through the same start, so that their pictures can be compared pixel by
    // pixel. The file is handed over right after show(), before the first exposure.
    const auto start = [&plan](MainWindow &window) {
        window.show();
        window.otherClientOpen(plan);
        // The first window of a run is maximised on its first show: both are compared at one size.
        window.setWindowState(Qt::WindowNoState);
        window.resize(1200, 760);
        const bool exposed = QTest::qWaitForWindowExposed(&window);
        QCoreApplication::processEvents();
        return exposed;
    };
    // Adds the two ways that poke() does not know and passes on the rest. Events are processed
    // afterwards, so that work the action posted is finished before the states are compared.
    const auto act = [&handed](MainWindow &window, int how) {
        if (how == 5) {
            QTest::keyClick(window.treeView(), Qt::Key_F1);
        } else if (how == 6) {
            QTest::mouseClick(window.ribbonBar()->systemButton(), Qt::LeftButton);
        } else {
            poke(window, how, handed);
        }
        QCoreApplication::processEvents();
    };
    // The zoom and the pages handed to the desktop: what the commands tried here change.
    const auto zoom = [this]() -> QString {
        const TLDocument *doc = MainWindow::m_documents.value(0);
        const QString scale = doc ? QStringLiteral("%1 %2").arg(doc->m_unitWidth).arg(doc->getMinorUnit()) : QString();
        return scale + QStringLiteral(" opened %1").arg(m_opened.size());
    };
    QStringList whole;
    QImage wholePicture;
    QString wholeZoom;
    QString wholeZoomAfter;
    {
        MainWindow window;
        QVERIFY(start(window));
        QVERIFY(window.isBuilt());
        wholePicture = window.grab().toImage();
        wholeZoom = zoom();
        act(window, way);
        wholeZoomAfter = zoom();
        whole = reachable(window);
    }
    // zoom() includes the number of opened addresses. Without clearing, the second window would
    // start with those of the first and the texts would differ.
    m_opened.clear();
    MainWindow window(nullptr, MainWindow::Build::DocumentFirst);
    QVERIFY(start(window));
    QVERIFY(!window.isBuilt());
    QCOMPARE(MainWindow::m_documents.size(), 1);
    QVERIFY(!window.backstageView()->isOpen());
    // openPage() and findReplaceDialog() return null at this stage, so callers have to reckon with
    // that until finishBuilding() has run.
    QVERIFY(!window.openPage());
    QVERIFY(!window.findReplaceDialog());
    // Nothing of the picture may depend on the parts still to be built: the grabbed images must be
    // equal in every pixel.
    QCOMPARE(window.grab().toImage(), wholePicture);
    QCOMPARE(zoom(), wholeZoom);
    act(window, way);
    // A file handed over needs no more than the views the start built; the rest still
    // follows the first picture.
    QCOMPARE(window.isBuilt(), way != 4);
    window.finishBuilding();
    QVERIFY(window.openPage());
    QVERIFY(window.findReplaceDialog());
    QCOMPARE(zoom(), wholeZoomAfter);
    // Guards the comparison above: if the key had no effect in either window, both texts would
    // agree without proving anything.
    if (way == 5)
        QVERIFY(wholeZoomAfter != wholeZoom);
    QCOMPARE(reachable(window), whole);
    window.finishBuilding();
    QCOMPARE(reachable(window), whole);
}

// A start with a file that cannot be opened stays in the File view: once the rest of the window
// is built, its Open page shows, as at a start without a file. It was left blank.
void TestBackstage::openPageShownWhenTheFileHandedOverFails()
{
    // No file is given, so the window stays without a document. The File view is open, but its
    // Open page does not exist until finishBuilding() has run.
    MainWindow window(nullptr, MainWindow::Build::DocumentFirst);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.backstageView()->isOpen());
    window.finishBuilding();
    QVERIFY(window.openPage());
    QCOMPARE(window.backstageView()->activePage(), window.openPage());
}

// The New and Export pages are filled when first shown, or when a caller asks for their parts.
void TestBackstage::pagesAreFilledWhenFirstShown()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Looks through findChildren() on purpose: calling templateList() or exportGroup() would fill
    // the pages and spoil the check.
    QVERIFY(window.findChildren<TemplateItem *>().isEmpty());
    QVERIFY(window.exportPage()->findChildren<QAbstractButton *>().isEmpty());
    // release() gives up the fixture's ownership, and the window takes the document over.
    window.addDocument(ProjectFixture::build(QStringLiteral("A\n")).release());
    window.backstageView()->open();
    window.backstageView()->setActivePage(window.exportPage());
    QCoreApplication::processEvents();
    QVERIFY(window.exportStack()->isVisible());
    QCOMPARE(window.exportGroup()->buttons().size(), 2);
    QCOMPARE(window.exportGroup()->checkedButton(), window.exportGroup()->buttons().first());
    // Showing the Export page fills that page alone. The New page is still empty, until
    // templateList() on the next line asks for its parts.
    QVERIFY(window.findChildren<TemplateItem *>().isEmpty());
    QCOMPARE(window.templateList()->templateCount(), 7);
    // Seven templates, the blank project tile and the workbook tile.
    QCOMPARE(window.findChildren<TemplateItem *>().size(), 9);
}

// Supplies a main() with a plain QApplication, which widgets need, and runs the private slots of
// the class in the order they are declared.
QTEST_MAIN(TestBackstage)
#include "tst_backstage.moc"
