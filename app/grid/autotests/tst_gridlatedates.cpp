// The grid's columns of late dates, slack and the critical flag after a bar moved as a chart
// drag's release moves it: the late dates are left due, and the grid's frame counts those of
// the rows it paints only. A row scrolled into view before anything else counted them shows
// what a full count gives; whatever reads the others (a save, an undo, a tooltip) finds the
// full count, and the move stays one undo step.
#include "gridharness.h"

#include "document/actionmanager.h"
#include "model/tltaskcollection.h"

#include <QtTest>

using ProjectFixture::snapshot;

namespace {

// The late columns shown right after the task names, so that they are in view.
void showLateColumns(GridHarness &h, const QList<GridColumnKind> &kinds)
{
    QList<RowColumnData::ColumnData *> &columns = h.doc()->m_rowColumn->m_colDataList;
    int at = 2;
    for (GridColumnKind kind : kinds) {
        for (int pos = 0; pos < columns.size(); ++pos) {
            if (GridCellText::kindOfTitle(h.doc(), columns.at(pos)->Key) == kind) {
                columns.at(pos)->IsHide = false;
                columns.move(pos, at++);
                break;
            }
        }
    }
    h.host.refreshViews(true);
}

// A chain's head moved `days` later as the chart's release moves a dragged bar: one step, the
// chain pushed, the late dates left due.
void releaseBarMove(TLDocument *doc, TLTaskInfo *task, int days)
{
    TLUndoStep step(doc, UndoName::Modify);
    step.saveAllTasks();
    TLTaskCollection *c = doc->m_taskCollection;
    const unsigned int old = task->Start;
    c->beginDeferredLayout();
    task->updateMoveAfter(doc, c->positionFromSecs(task->Start + unsigned(days) * 86400u));
    c->updateDependonTask(task, doc, old);
    c->endDeferredLayout();
    step.commit(TLTaskEdits::afterBarEdit(doc, task, false));
}

} // namespace

class TestGridLateDates : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        ProjectFixture::fillVocabulary();
        ProjectFixture::useFormats();
        DialogSeam::setTestMode(true);
    }
    void cleanup() { ActionManager::clearUndoAction(); }

    // Here the free task ends the plan until the chain's head is pushed two days: then the
    // chain ends it, the head turns critical and the free task gains a day of slack.
    void lateCellScrolledIntoViewAfterRelease_data()
    {
        QTest::addColumn<QString>("then");
        QTest::newRow("a save") << QStringLiteral("save");
        QTest::newRow("an undo and a redo") << QStringLiteral("undo");
        QTest::newRow("a late finish's tooltip") << QStringLiteral("tooltip");
    }
    void lateCellScrolledIntoViewAfterRelease()
    {
        QFETCH(QString, then);
        const int chainLength = 80;
        QString plan = QStringLiteral("T1 | start=2024-01-08 | days=1\n");
        for (int i = 2; i <= chainLength; ++i)
            plan += QStringLiteral("T%1 | after=%2 | days=1\n").arg(i).arg(i - 1);
        plan += QStringLiteral("Free | start=2024-01-08 | days=%1\n").arg(chainLength + 1);
        GridHarness h(plan);
        TLDocument *doc = h.doc();
        showLateColumns(h, { GridColumnKind::LateFinish, GridColumnKind::LateSlack, GridColumnKind::CriticalPath });
        TLTaskInfo *head = doc->getTaskInfoByName(QStringLiteral("T1"));
        TLTaskInfo *free = doc->getTaskInfoByName(QStringLiteral("Free"));
        const int headRow = doc->getRowByTaskID(head->ID);
        const int freeRow = doc->getRowByTaskID(free->ID);
        QVERIFY(free->CriticalPath);
        QVERIFY(!head->CriticalPath);
        const QByteArray before = snapshot(*doc);
        QScrollBar *rows = h.grid->verticalScrollBar();
        // The late cells of a row as a frame shows them.
        const auto lateCells = [&](int row) {
            rows->setValue(row == freeRow ? rows->maximum() : 0);
            const QImage frame = ViewDriver::grab(h.viewport());
            const int first = h.column(GridColumnKind::LateFinish);
            const int last = h.column(GridColumnKind::CriticalPath);
            const double left = h.grid->columnX(first - 1) - h.grid->hScroll();
            const QRect cells(int(left), int(h.grid->rowTop(row)) - h.grid->vScroll(),
                int(h.grid->columnX(last) - h.grid->columnX(first - 1)), int(doc->m_rowColumn->getRowHeightByRow(row)));
            return frame.copy(cells);
        };
        const QImage freeBefore = lateCells(freeRow);
        const QImage headBefore = lateCells(headRow);

        releaseBarMove(doc, head, 2);
        QVERIFY(doc->lateDatesDue());
        const QImage headShown = lateCells(headRow);
        QVERIFY2(doc->lateDatesDue(), "the frame counted more than its rows");
        QVERIFY(head->CriticalPath);
        const QImage freeShown = lateCells(freeRow);
        QVERIFY(doc->lateDatesDue());
        QVERIFY(!free->CriticalPath);

        ActionManager &history = doc->m_actionManager;
        if (then == QLatin1String("save")) {
            QCOMPARE(snapshot(*doc), counted(doc));
        } else if (then == QLatin1String("undo")) {
            history.undo();
            QCOMPARE(snapshot(*doc), before);
            history.redo();
            QCOMPARE(snapshot(*doc), counted(doc));
        } else {
            rows->setValue(0);
            const QString tip = h.grid->tooltipText(h.cell(headRow, GridColumnKind::LateFinish));
            QVERIFY(!tip.isEmpty());
            QVERIFY(!doc->lateDatesDue());
            QCOMPARE(snapshot(*doc), counted(doc));
        }
        // What the frames showed is what they show once everything is counted, and not
        // what they showed before the move.
        doc->updateAllTaskEarlyLate();
        QCOMPARE(lateCells(freeRow), freeShown);
        QCOMPARE(lateCells(headRow), headShown);
        QVERIFY(freeShown != freeBefore);
        QVERIFY(headShown != headBefore);
    }

private:
    // The document part with the late dates a full count gives, checked against what a read
    // settled on its own.
    static QByteArray counted(TLDocument *doc)
    {
        const QByteArray read = snapshot(*doc);
        doc->updateAllTaskEarlyLate();
        const QByteArray full = snapshot(*doc);
        return read == full ? read : QByteArray("late dates read differ from a full count");
    }
};

QTEST_MAIN(TestGridLateDates)
#include "tst_gridlatedates.moc"
