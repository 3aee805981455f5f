// The side dock's pages, the Undo drop-down and the report views in the main window: the
// pages follow the grid's selection, an edit made there is one step of the window's Undo
// and Redo, and a report command shows its report in place of the chart.
#include "shell/mainwindow.h"
#include "testsupport/projectfixture.h"
#include "widgets/dialogseam.h"
#include "windowtest.h"

#include "format/stylepage.h"
#include "grid/gttreeview.h"
#include "panels/galleryitemundo.h"
#include "panels/mdititle.h"
#include "panels/taskpage.h"
#include "reports/reportsview.h"
#include "reports/resourcestatusview.h"
#include "reports/resourcetableview.h"
#include "ribbonkit/ribbongallerygroup.h"
#include "ribbonkit/ribbongalleryitem.h"

#include "document/actionmanager.h"
#include "document/customtable.h"
#include "document/tldocument.h"
#include "model/tltaskcollection.h"
#include "model/tltaskinfo.h"

#include <QAction>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMenu>
#include <QStackedWidget>
#include <QtTest>

namespace {
// A chain of three tasks, in which "after" names a predecessor by its one-based position: Build
// follows Design, and Ship follows Build. The tests count grid rows from zero but look tasks up by
// IDs from one, so Build is row 1 and ID 2.
const char *const Plan = "Design | start=2024-01-08 | days=2\n"
                         "Build  | days=3 | after=1\n"
                         "Ship   | days=1 | after=2\n";
}

// Each test makes its own window and document, so undo stacks and selections don't carry over;
// only the static settings made in initTestCase are shared. Edits are judged by comparing document
// snapshots taken before and after.
class TestSidePanel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void taskPageFollowsSelection();
    void greyedPageShowsNothingOfAnotherDocument();
    void nameEditIsOneUndoStep();
    void dateAndDurationEditsAreOneUndoStep_data();
    void dateAndDurationEditsAreOneUndoStep();
    void undoDropDownUndoesThroughEntry();
    void reportCommandShowsReport();
    void stylePageFormatsTheDocument();

private:
    static void select(MainWindow &window, int row);
};

// Qt Test runs this once, before the first test, so these process-wide settings are in place when
// the first window is built.
void TestSidePanel::initTestCase()
{
    DialogSeam::setTestMode(true);
    ProjectFixture::useFormats();
    // With corners (0, 0) and (-1, -1) the width is -1 - 0 + 1 = 0, and the height likewise, so
    // this is Qt's null rectangle and the shared configuration holds no window geometry.
    TLDocument::s_config.m_windowRect = QRect(QPoint(0, 0), QPoint(-1, -1));
}

void TestSidePanel::select(MainWindow &window, int row) { WindowTest::select(window, { row }); }

void TestSidePanel::taskPageFollowsSelection()
{
    MainWindow window;
    // release() gives up the fixture's ownership of the document, so from here the test only
    // borrows it through the window.
    window.addDocument(ProjectFixture::build(QString::fromLatin1(Plan)).release());
    QCOMPARE(window.dockStack()->currentIndex(), 0);
    TaskPage *page = window.taskPage();
    QVERIFY(page);
    select(window, 1);
    QCOMPARE(page->nameEdit()->text(), QStringLiteral("Build"));
    // The second selection shows that the page follows a change, not just the first pick.
    select(window, 2);
    QCOMPARE(page->nameEdit()->text(), QStringLiteral("Ship"));
}

void TestSidePanel::greyedPageShowsNothingOfAnotherDocument()
{
    // The user picks a task in one project, then looks at another where nothing is picked:
    // the greyed page must not go on showing the first project's task.
    MainWindow window;
    window.resize(1400, 800);
    // This test sends real mouse clicks to positions worked out from the grid's layout, so the
    // window is given a size and shown first.
    window.show();
    window.addDocument(ProjectFixture::build(QString::fromLatin1(Plan)).release());
    window.addDocument(ProjectFixture::build(QStringLiteral("Survey | start=2025-06-02 | days=4\n")).release());
    const QList<MdiButton *> &tabs = window.mdiTitle()->buttons();
    QCOMPARE(tabs.size(), 2);
    TaskPage *page = window.taskPage();
    // Clicking the tab brings the first project forward whichever one adding the documents left
    // current.
    QTest::mouseClick(tabs.at(0), Qt::LeftButton);
    GtTreeView *grid = window.treeView();
    // Subtracting the scroll offset turns the row's top into a viewport position; the added 20 and
    // 8 pixels move the point off the cell's corner. The point is used again after switching back,
    // so the grid's layout and scroll must then be the same.
    const QPoint build(int(grid->columnX(1)) + 20, int(grid->rowTop(1) - grid->vScroll()) + 8);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, build);
    QCOMPARE(page->nameEdit()->text(), QStringLiteral("Build"));
    const QString buildStart = page->startEdit()->text();
    // Without this check, the comparison at the end could pass on two blank texts.
    QVERIFY(!buildStart.trimmed().isEmpty());

    QTest::mouseClick(tabs.at(1), Qt::LeftButton);
    QVERIFY(!window.currentDocument()->m_taskCollection->activeTask);
    QVERIFY(!page->isEnabled());
    // The fields are of different widget classes, so their text is read through the Qt property. A
    // field added here must have a "text" property, because a missing one also reads as empty. A
    // number field may show "0.0" in place of a blank.
    for (QWidget *field : std::initializer_list<QWidget *> {
             page->nameEdit(), page->startEdit(), page->finishEdit(), page->durationSpin() }) {
        const QString text = field->property("text").toString().trimmed();
        QVERIFY2(text.isEmpty() || text == QStringLiteral("0.0"), qPrintable(text));
    }
    // An index of -1 is Qt's "no current item"; 0 would still show the first entry.
    QCOMPARE(page->durationUnitBox()->currentIndex(), -1);
    QCOMPARE(page->priorityBox()->currentIndex(), -1);

    // Back in the first project, its task picked again shows as before.
    QTest::mouseClick(tabs.at(0), Qt::LeftButton);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, build);
    QVERIFY(page->isEnabled());
    QCOMPARE(page->nameEdit()->text(), QStringLiteral("Build"));
    QCOMPARE(page->startEdit()->text(), buildStart);
    QVERIFY(page->durationUnitBox()->currentIndex() >= 0);
}

void TestSidePanel::nameEditIsOneUndoStep()
{
    MainWindow window;
    window.addDocument(ProjectFixture::build(QString::fromLatin1(Plan)).release());
    TLDocument *doc = window.currentDocument();
    select(window, 1);
    const QByteArray before = ProjectFixture::snapshot(*doc);
    QLineEdit *name = window.taskPage()->nameEdit();
    // setText() doesn't emit editingFinished, so the signal is emitted by hand to stand for the
    // user leaving the field.
    name->setText(QStringLiteral("Construct"));
    emit name->editingFinished();

    QCOMPARE(doc->getTaskInfoByID(2)->Name, QStringLiteral("Construct"));
    QCOMPARE(doc->m_actionManager.m_undoStack.size(), 1);
    WindowTest::checkUndoRedo(window, before);
    // The undo and redo check has to end with the edit in force, as the field must still show the
    // new name. The extra Undo below then shows that the page follows the document back.
    QCOMPARE(name->text(), QStringLiteral("Construct"));
    window.action(QStringLiteral("Undo"))->trigger();
    QCOMPARE(name->text(), QStringLiteral("Build"));
}

// Qt Test pairs this with the test of the same name by the "_data" suffix and runs that test once
// per row.
void TestSidePanel::dateAndDurationEditsAreOneUndoStep_data()
{
    QTest::addColumn<bool>("startDate");
    QTest::newRow("start date") << true;
    QTest::newRow("duration") << false;
}

void TestSidePanel::dateAndDurationEditsAreOneUndoStep()
{
    // The page hands both to the window, which applies them through the chart and the grid
    // inside the page's one step.
    QFETCH(bool, startDate);
    MainWindow window;
    window.addDocument(ProjectFixture::build(QString::fromLatin1(Plan)).release());
    TLDocument *doc = window.currentDocument();
    select(window, 0);
    const QByteArray before = ProjectFixture::snapshot(*doc);
    TaskPage *page = window.taskPage();
    TLTaskInfo *design = doc->getTaskInfoByID(1);
    if (startDate) {
        QDateTimeEdit *start = page->startEdit();
        // Only the day moves, from 8 to 10 January; the time of day is kept from the field.
        start->setDateTime(QDateTime(QDate(2024, 1, 10), start->time()));
        // Return commits the typed value, as a user would.
        QTest::keyClick(start, Qt::Key_Return);
        QCOMPARE(QDateTime::fromSecsSinceEpoch(design->Start).date(), QDate(2024, 1, 10));
    } else {
        // The plan gives Design two days, so four is a real change.
        page->durationSpin()->setValue(4);
        QTest::keyClick(page->durationSpin(), Qt::Key_Return);
        QCOMPARE(TLTaskInfo::getDurValueByTaskInfo(doc, design), 4.0);
    }
    QCOMPARE(doc->m_actionManager.m_undoStack.size(), 1);
    WindowTest::checkUndoRedo(window, before);
}

void TestSidePanel::undoDropDownUndoesThroughEntry()
{
    MainWindow window;
    window.addDocument(ProjectFixture::build(QString::fromLatin1(Plan)).release());
    TLDocument *doc = window.currentDocument();
    const QByteArray before = ProjectFixture::snapshot(*doc);
    select(window, 1);
    window.action(QStringLiteral("Milestone"))->trigger();
    select(window, 2);
    window.action(QStringLiteral("Milestone"))->trigger();
    QCOMPARE(doc->m_actionManager.m_undoStack.size(), 2);

    QMenu *menu = window.action(QStringLiteral("Undo"))->menu();
    QVERIFY(menu);
    // Emitting the signal stands for opening the menu, without a popup that would wait for input.
    // The entries are counted only after it.
    emit menu->aboutToShow();
    Ribbon::RibbonGalleryGroup *group = window.undoGalleryGroup();
    QCOMPARE(group->itemCount(), 2);
    // The older entry stands for both steps.
    emit window.undoGallery()->itemPressed(group->item(1));
    QVERIFY(doc->m_actionManager.m_undoStack.isEmpty());
    QCOMPARE(ProjectFixture::snapshot(*doc), before);
    QVERIFY(!window.action(QStringLiteral("Undo"))->isEnabled());
    QVERIFY(window.action(QStringLiteral("Redo"))->isEnabled());
}

void TestSidePanel::reportCommandShowsReport()
{
    MainWindow window;
    window.addDocument(ProjectFixture::build(QString::fromLatin1(Plan)).release());
    TLDocument *doc = window.currentDocument();
    const QByteArray before = ProjectFixture::snapshot(*doc);
    QAction *critical = window.action(QStringLiteral("Report/Critical Tasks"));
    QVERIFY(critical);
    critical->trigger();
    QCOMPARE(window.currentViewKind(), 2);
    QVERIFY(!window.reportsView()->isHidden());
    // isHidden() reports an explicit hide, so it works although this window is never shown;
    // isVisible() would be false for every widget here.
    QVERIFY(window.treeView()->parentWidget()->isHidden());
    // Every task of the chain is critical: a head row and one row each.
    QVERIFY(window.reportsView()->table()->m_rows.size() >= 3);
    // Showing a report must leave the document as it was.
    QCOMPARE(ProjectFixture::snapshot(*doc), before);

    // The resource pair is built on the titles the window filled first.
    QCOMPARE(ResourceTableView::s_leftResViewNames.size(), 20);
    // value() gives an empty title for a missing index, so a short list fails the comparison
    // instead of reading out of range. Index 19 is the last of the 20.
    QCOMPARE(ResourceTableView::s_leftResViewNames.value(8), QStringLiteral("Remaining Work"));
    QCOMPARE(ResourceTableView::s_leftResViewNames.value(19), QStringLiteral("Notes"));
    QCOMPARE(ResourceStatusView::s_rightResViewNames.size(), 7);
    window.action(QStringLiteral("Resource Status"))->trigger();
    QCOMPARE(window.currentViewKind(), 1);
    QVERIFY(window.reportsView()->isHidden());

    window.action(QStringLiteral("Gantt Chart"))->trigger();
    // The view kinds seen here are 0 for the chart, 1 for the resource status and 2 for a report.
    QCOMPARE(window.currentViewKind(), 0);
    QCOMPARE(ProjectFixture::snapshot(*doc), before);
}

void TestSidePanel::stylePageFormatsTheDocument()
{
    MainWindow window;
    window.addDocument(ProjectFixture::build(QString::fromLatin1(Plan)).release());
    window.clickedButton(3);
    QCOMPARE(window.dockStack()->currentIndex(), 3);
    auto *page = window.findChild<StylePage *>();
    QVERIFY(page);
    QVERIFY(page->isEnabled());
    QCOMPARE(page->count(), 2);
    QCOMPARE(page->tabText(0), QStringLiteral("Text"));
    QCOMPARE(page->tabText(1), QStringLiteral("Theme"));
    // Showing the page is no edit.
    QVERIFY(!window.currentDocument()->m_modified);
}

// The test class is declared in a source file, so its moc output has to be included here for the
// Q_OBJECT code to be built.
QTEST_MAIN(TestSidePanel)
#include "tst_sidepanel.moc"
