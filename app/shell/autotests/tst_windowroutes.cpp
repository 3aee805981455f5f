// The window's routes into the File view and back into the views, driven as the user drives
// them: Print, Open and Save from the quick access bar and their keys, the spelling pane's
// Accept showing the name cell in the grid, and the busy overlay over the usage view.
#include "shell/mainwindow.h"
#include "testsupport/projectfixture.h"

#include "format/spellcheckwidget.h"
#include "grid/gttreeview.h"
#include "reports/resourcestatusview.h"
#include "reports/resourcetableview.h"
#include "widgets/dialogseam.h"
#include "widgets/loadingdialog.h"
#include "widgets/stylebutton.h"

#include "ribbonkit/ribbonbackstagepage.h"
#include "ribbonkit/ribbonbackstageview.h"

#include "document/customtable.h"
#include "document/tldocument.h"
#include "document/tlpackagesave.h"
#include "model/rowcolumndata.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

class TestWindowRoutes : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void printJumpsToThePrintPage();
    void openGoesThroughTheOpenPage();
    void saveOfANewProjectShowsSaveAs_data();
    void saveOfANewProjectShowsSaveAs();
    void spellingAcceptShowsTheNameCell();
    void usageRowKindsShowTheBusyOverlay();
    void leftResourceStatusHoldsNothing();

private:
    static void activate(MainWindow &window);
    static StyleButton *browseButton(QWidget *page);
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestWindowRoutes::initTestCase()
{
    DialogSeam::setTestMode(true);
    ProjectFixture::fillVocabulary();
    ProjectFixture::useFormats();
}

void TestWindowRoutes::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    DialogSeam::clear();
    TLDocument::s_config = TLConfig();
    TLDocument::s_config.m_windowRect = QRect(QPoint(0, 0), QPoint(-1, -1));
    TLDocument::s_config.m_recentFiles.m_recentFileFolder = m_dir->path();
}

void TestWindowRoutes::cleanup()
{
    QVERIFY2(DialogSeam::unanswered().isEmpty(), qPrintable(DialogSeam::unanswered().join(QLatin1Char('|'))));
}

void TestWindowRoutes::activate(MainWindow &window)
{
    window.resize(1200, 700);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

StyleButton *TestWindowRoutes::browseButton(QWidget *page)
{
    for (StyleButton *button : page->findChildren<StyleButton *>()) {
        if (button->toolTip() == QLatin1String("Browse local file"))
            return button;
    }
    return nullptr;
}

void TestWindowRoutes::printJumpsToThePrintPage()
{
    MainWindow window;
    activate(window);
    Ribbon::RibbonBackstageView *view = window.backstageView();
    QAction *print = window.action(QStringLiteral("Print"));
    QCOMPARE(print->shortcut(), QKeySequence(QKeySequence::Print));

    // No document: the box, and the File view's document entries stay off.
    view->close();
    print->trigger();
    QCOMPARE(DialogSeam::asked(), QStringList { QStringLiteral("Print") });
    QCOMPARE(DialogSeam::messageTexts(), QStringList { QStringLiteral("No document!") });
    QVERIFY(!view->isOpen());
    QVERIFY(!view->pageAction(window.printPage())->isEnabled());
    QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);

    // With one, the keys lead to the Print page with the document in its preview; nothing
    // is printed.
    DialogSeam::clear();
    window.newDrawing();
    QVERIFY(!view->isOpen());
    QTest::keySequence(&window, QKeySequence(QKeySequence::Print));
    QVERIFY(view->isOpen());
    QCOMPARE(view->activePage(), window.printPage());
    QVERIFY(view->pageAction(window.printPage())->isEnabled());
    QVERIFY(view->pageAction(window.exportPage())->isEnabled());
    QVERIFY(DialogSeam::asked().isEmpty());
    QCOMPARE(window.treeView()->cursor().shape(), Qt::ArrowCursor);
}

void TestWindowRoutes::openGoesThroughTheOpenPage()
{
    auto plan = ProjectFixture::build(QStringLiteral("A\nB\n"));
    const QString path = m_dir->filePath(QStringLiteral("plan.tlpx"));
    QVERIFY(plan->saveTo(path, true, false));
    MainWindow window;
    activate(window);
    Ribbon::RibbonBackstageView *view = window.backstageView();
    window.newDrawing();
    QVERIFY(!view->isOpen());

    // With the File view closed, Ctrl+O shows its Open page and asks for no file yet.
    QTest::keySequence(&window, QKeySequence(QKeySequence::Open));
    QVERIFY(view->isOpen());
    QCOMPARE(view->activePage(), window.openPage());
    QVERIFY(view->pageAction(window.saveAsPage())->isEnabled());
    QVERIFY(DialogSeam::asked().isEmpty());

    // On the Recent category the command does nothing more.
    window.open();
    QVERIFY(DialogSeam::asked().isEmpty());

    // Local Document's Browse asks for the file; the file opens and the view closes.
    QAbstractButton *local = window.openGroup()->buttons().at(1);
    QTest::mouseClick(local, Qt::LeftButton);
    QCOMPARE(window.openStack()->currentIndex(), 1);
    StyleButton *browse = browseButton(window.openStack()->widget(1));
    QVERIFY(browse);
    DialogSeam::queueFile(path);
    browse->click();
    QCOMPARE(DialogSeam::asked(), QStringList { QStringLiteral("Open File") });
    QCOMPARE(window.currentDocument()->m_filePath, path);
    QVERIFY(!view->isOpen());
    QCOMPARE(MainWindow::m_documents.size(), 2);
}

void TestWindowRoutes::saveOfANewProjectShowsSaveAs_data()
{
    QTest::addColumn<bool>("renamed");
    QTest::newRow("never saved") << false;
    QTest::newRow("renamed in the project page") << true;
}

void TestWindowRoutes::saveOfANewProjectShowsSaveAs()
{
    QFETCH(bool, renamed);
    MainWindow window;
    activate(window);
    Ribbon::RibbonBackstageView *view = window.backstageView();
    if (renamed) {
        auto plan = ProjectFixture::build(QStringLiteral("A\nB\n"));
        const QString path = m_dir->filePath(QStringLiteral("plan.tlpx"));
        QVERIFY(plan->saveTo(path, true, false));
        QVERIFY(window.openFile(path));
        window.currentDocument()->m_projectName = QStringLiteral("Spring plan");
    } else {
        window.newDrawing();
    }
    view->close();
    TLDocument *doc = window.currentDocument();
    doc->m_modified = true;
    window.updateUIBtnStatus(GridHost::AllGroups);
    const QString oldPath = doc->m_filePath;

    QTest::keySequence(&window, QKeySequence(QKeySequence::Save));
    QVERIFY(view->isOpen());
    QCOMPARE(view->activePage(), window.saveAsPage());
    QVERIFY(DialogSeam::asked().isEmpty());
    QCOMPARE(doc->m_filePath, oldPath);

    // The page's own Save entry leads to the same page and leaves it open.
    view->setActivePage(view->pages().at(2));
    window.changePageActive();
    QVERIFY(view->isOpen());
    QCOMPARE(view->activePage(), window.saveAsPage());
    QVERIFY(DialogSeam::asked().isEmpty());

    // Browse asks for the place and saves there.
    const QString target = m_dir->filePath(QStringLiteral("chosen"));
    DialogSeam::queueFile(target, QStringLiteral("Quillfern Tavloplan XML Files (*.tlpx)"));
    browseButton(window.saveAsPage())->click();
    TLPackageSave::waitForAll();
    QCOMPARE(DialogSeam::asked(), QStringList { QStringLiteral("Save As") });
    QCOMPARE(doc->m_filePath, target + QLatin1String(".tlpx"));
    QCOMPARE(doc->m_projectName, QStringLiteral("chosen"));
    QVERIFY(!doc->m_modified);
    QVERIFY(!view->isOpen());

    // From now on Save writes without a detour.
    doc->m_modified = true;
    window.updateUIBtnStatus(GridHost::AllGroups);
    QTest::keySequence(&window, QKeySequence(QKeySequence::Save));
    TLPackageSave::waitForAll();
    QVERIFY(!view->isOpen());
    QVERIFY(!doc->m_modified);
    QCOMPARE(DialogSeam::asked().size(), 1);
}

void TestWindowRoutes::spellingAcceptShowsTheNameCell()
{
    if (!QFileInfo::exists(SpellCheckWidget::dictionaryPath(0)))
        QSKIP("The build laid no en_US dictionary into Config/dic (hunspell-en-us missing)");
    QString outline;
    for (int i = 1; i <= 60; ++i)
        outline += QStringLiteral("Task %1\n").arg(i);
    outline += QStringLiteral("Desing review\nClose out\n");
    MainWindow window;
    activate(window);
    window.addDocument(ProjectFixture::build(outline).release());
    window.backstageView()->close();
    GtTreeView *grid = window.treeView();
    grid->updataItem(0, 2, false);
    grid->verticalScrollBar()->setValue(0);
    const QByteArray before = ProjectFixture::snapshot(*window.currentDocument());

    window.startSpellCheck();
    SpellCheckWidget *pane = window.spellCheckWidget();
    QVERIFY(pane && pane->isVisible());
    QCOMPARE(pane->currentWord(), QStringLiteral("Desing"));
    const QList<QListWidgetItem *> design
        = pane->suggestionList()->findItems(QStringLiteral("Design"), Qt::MatchExactly);
    QCOMPARE(design.size(), 1);
    pane->suggestionList()->setCurrentItem(design.first());
    pane->acceptButton()->click();

    TLDocument *doc = window.currentDocument();
    const int row = 60;
    QCOMPARE(doc->getTaskInfoByRow(row)->Name, QStringLiteral("Design review"));
    const int nameColumn = doc->m_rowColumn->getColumnByName(RowColumnData::s_columnNames.value(1));
    QVERIFY(nameColumn >= 0);
    QCOMPARE(grid->currentRow(), row);
    QCOMPARE(grid->currentColumn(), nameColumn);
    QCOMPARE(grid->selectedRows(), QList<int> { row });
    // Scrolled so that the row shows below the header.
    const double top = doc->getRowYByRow(row - 1, false) - grid->verticalScrollBar()->value();
    QVERIFY2(top >= 40 && top + doc->m_rowColumn->getRowHeightByRow(row) <= grid->viewport()->height(),
        qPrintable(QString::number(top)));
    QVERIFY(window.action(QStringLiteral("Undo"))->isEnabled());
    window.action(QStringLiteral("Undo"))->trigger();
    QCOMPARE(ProjectFixture::snapshot(*doc), before);
    pane->close();
}

void TestWindowRoutes::usageRowKindsShowTheBusyOverlay()
{
    MainWindow window;
    activate(window);
    window.addDocument(
        ProjectFixture::build(QStringLiteral("A | res=Anna | days=3\nB | res=Anna | days=2\n")).release());
    window.backstageView()->close();
    window.action(QStringLiteral("Resource Status"))->trigger();
    ResourceStatusView *usage = window.findChild<ResourceStatusView *>();
    QVERIFY(usage && usage->isVisible());
    LoadingDialog *overlay = window.loadingDialog();
    QVERIFY(overlay);
    QTRY_VERIFY(!overlay->isVisible());

    QStringList shown;
    struct Watch : QObject
    {
        QStringList *shown;
        LoadingDialog *overlay;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Show)
                shown->append(overlay->text());
            return false;
        }
    } watch;
    watch.shown = &shown;
    watch.overlay = overlay;
    overlay->installEventFilter(&watch);

    QAction *kind = nullptr;
    for (QAction *a : usage->kindMenu()->actions()) {
        if (a->isCheckable() && !a->isChecked() && a->text() != QLatin1String("Show Today Line")) {
            kind = a;
            break;
        }
    }
    QVERIFY(kind);
    kind->trigger();
    QVERIFY(usage->showKinds().contains(kind->text()));
    QCOMPARE(shown, QStringList { QStringLiteral("Calculating Resource Usage") });
    QVERIFY(overlay->isClosing());
    QTRY_VERIFY(!overlay->isVisible());
    overlay->removeEventFilter(&watch);
}

// Leaving Resource Status lets go of what it computed: switching to it and back any number of
// times leaves the window holding what one switch leaves (each switch once kept gigabytes more
// at 100,000 tasks). Shown again it shows the same rows; the overlay is gone with the view.
void TestWindowRoutes::leftResourceStatusHoldsNothing()
{
    MainWindow window;
    activate(window);
    window.addDocument(
        ProjectFixture::build(QStringLiteral("A | res=Anna | days=3\nB | res=Anna,Ben | days=2\nC | days=1\n"))
            .release());
    window.backstageView()->close();
    ResourceStatusView *usage = window.findChild<ResourceStatusView *>();
    QVERIFY(usage);
    const auto names = [&window] {
        QStringList texts;
        // Each row's cells as the table makes them when it shows the row.
        const QList<TableRow *> &rows = window.resourceTable()->table()->m_rows;
        for (int i = 0; i < rows.size(); ++i) {
            window.resourceTable()->ensureCells(i);
            texts << rows.at(i)->m_cells.value(1)->m_text;
        }
        return texts;
    };
    QStringList first;
    for (int round = 0; round < 3; ++round) {
        const quint64 stamp = window.currentDocument()->taskStamp();
        window.action(QStringLiteral("Resource Status"))->trigger();
        // Entering lays out no hidden chart and rolls up no summary: no pass over the plan
        // touches its tasks, and the undo history has nothing to compare again.
        QCOMPARE(window.currentDocument()->taskStamp(), stamp);
        QVERIFY(usage->isVisible());
        QVERIFY(!usage->table()->m_rows.isEmpty());
        if (round == 0)
            first = names();
        QCOMPARE(names(), first);
        window.action(QStringLiteral("Gantt Chart"))->trigger();
        QCOMPARE(window.currentViewKind(), 0);
        QVERIFY(usage->table()->m_rows.isEmpty());
        QVERIFY(usage->table()->m_heads.isEmpty());
        QVERIFY(window.resourceTable()->table()->m_rows.isEmpty());
        QTRY_VERIFY(!window.loadingDialog()->isVisible());
    }
    QVERIFY(first.contains(QStringLiteral("Ben")));
}

QTEST_MAIN(TestWindowRoutes)
#include "tst_windowroutes.moc"
