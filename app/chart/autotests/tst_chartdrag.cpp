// Drag editing on the chart with synthetic mouse input: moves that push successors, links
// drawn from bar to bar, stretches, progress drags, splits, the rubber band, panning, the
// two menus of a right click, hover pointers and tooltips. Every edit is one undo step:
// undone, the whole document equals what it was; redone, what the edit made.
#include "chartfixture.h"
#include "charttesthost.h"
#include "testsupport/viewdriver.h"

#include "document/actionmanager.h"
#include "document/taskedits.h"
#include "model/resource.h"
#include "widgets/dialogseam.h"

#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <functional>

using ProjectFixture::snapshot;

namespace {

const int dayWidth = 60;

// An edit of the document before a drag, through the edit layer.
using Edit = std::function<unsigned int(TLDocument &)>;

// Viewport points of a task's bar: inside the body, on the finish handle, on the progress
// end, and on a milestone mark.
QPoint bodyPoint(GanttGraphicsView &chart, const TLTaskInfo *t)
{
    const double mid = t->BarBegin.x() + qMax(t->FirstWidth + 8, t->CountWidth / 2);
    return QPoint(int(mid) - chart.hScrollValue(), int(t->BarBegin.y()) + 8 - chart.vScrollValue());
}
QPoint finishPoint(GanttGraphicsView &chart, const TLTaskInfo *t)
{
    return QPoint(int(t->BarBegin.x() + t->CountWidth) - 1 - chart.hScrollValue(),
        int(t->BarBegin.y()) + 8 - chart.vScrollValue());
}
QPoint progressPoint(GanttGraphicsView &chart, const TLTaskInfo *t)
{
    return QPoint(
        int(t->BarBegin.x() + t->FirstWidth) - chart.hScrollValue(), int(t->BarBegin.y()) + 8 - chart.vScrollValue());
}
QPoint markPoint(GanttGraphicsView &chart, const TLTaskInfo *t)
{
    return QPoint(int(t->BarBegin.x() + (t->BarEnd.x() - t->BarBegin.x()) / 2) + 2 - chart.hScrollValue(),
        int(t->BarBegin.y()) + 8 - chart.vScrollValue());
}

} // namespace

Q_DECLARE_METATYPE(Edit)

class TestChartDrag : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        ProjectFixture::fillVocabulary();
        ProjectFixture::useFormats();
        DialogSeam::setTestMode(true);
    }
    void cleanup()
    {
        m_chart.reset();
        m_host.reset();
        m_doc.reset();
        ActionManager::clearUndoAction();
    }

    void moveDragPushesSuccessors_data()
    {
        QTest::addColumn<QString>("dragged");
        QTest::newRow("bar") << QStringLiteral("A");
        QTest::newRow("milestone") << QStringLiteral("M");
    }
    void moveDragPushesSuccessors()
    {
        QFETCH(QString, dragged);
        open(QStringLiteral("A | start=2024-01-08 | days=3\n"
                            "M | after=1 | milestone\n"
                            "B | after=2 | days=2\n"
                            "Free | start=2024-01-08 | days=1"));
        TLTaskInfo *task = m_doc->getTaskInfoByName(dragged);
        TLTaskInfo *b = m_doc->getTaskInfoByName(QStringLiteral("B"));
        const unsigned int taskStart = task->Start;
        const unsigned int bStart = b->Start;
        const unsigned int freeStart = m_doc->getTaskInfoByName(QStringLiteral("Free"))->Start;
        const QByteArray before = snapshot(*m_doc);
        const int steps = m_doc->m_actionManager.m_undoStack.size();

        const QPoint from = dragged == QLatin1String("M") ? markPoint(*m_chart, task) : bodyPoint(*m_chart, task);
        ViewDriver::drag(m_chart->viewport(), from, from + QPoint(2 * dayWidth, 1));

        QVERIFY(task->Start > taskStart);
        QVERIFY2(b->Start > bStart, "the successor is pushed");
        QCOMPARE(m_doc->getTaskInfoByName(QStringLiteral("Free"))->Start, freeStart);
        QCOMPARE(m_doc->m_actionManager.m_undoStack.size(), steps + 1);
        QCOMPARE(m_doc->m_actionManager.undoActionNames().last(), QStringLiteral("Modify"));
        undoRedo(before);
    }

    // A passing pointer changes only the cursor: nothing is repainted until a press drags.
    void passingPointerRepaintsNothing()
    {
        open(QStringLiteral("A | start=2024-01-08 | days=3\nB | after=1 | days=2"));
        QCoreApplication::processEvents();
        struct PaintCounter : QObject
        {
            int paints = 0;
            bool eventFilter(QObject *, QEvent *event) override
            {
                paints += event->type() == QEvent::Paint ? 1 : 0;
                return false;
            }
        } counter;
        QWidget *vp = m_chart->viewport();
        vp->installEventFilter(&counter);
        const QPoint body = bodyPoint(*m_chart, m_doc->getTaskInfoByName(QStringLiteral("A")));
        ViewDriver::move(vp, body + QPoint(0, 60));
        ViewDriver::move(vp, body);
        QCoreApplication::processEvents();
        QCOMPARE(counter.paints, 0);
        QCOMPARE(vp->cursor().shape(), Qt::SizeAllCursor);

        ViewDriver::press(vp, body);
        ViewDriver::move(vp, body + QPoint(dayWidth, 0), Qt::LeftButton);
        QCoreApplication::processEvents();
        QVERIFY(counter.paints > 0);
        ViewDriver::release(vp, body + QPoint(dayWidth, 0));
        vp->removeEventFilter(&counter);
    }

    // Below the threshold or diagonal, a bar drag decides nothing and commits nothing.
    void smallDragChangesNothing()
    {
        open(QStringLiteral("A | start=2024-01-08 | days=3"));
        TLTaskInfo *a = m_doc->getTaskInfoByName(QStringLiteral("A"));
        const QByteArray before = snapshot(*m_doc);
        const QPoint from = bodyPoint(*m_chart, a);
        ViewDriver::drag(m_chart->viewport(), from, from + QPoint(4, 4));
        ViewDriver::drag(m_chart->viewport(), from, from + QPoint(7, 7));
        QCOMPARE(snapshot(*m_doc), before);
        QVERIFY(m_doc->m_actionManager.m_undoStack.isEmpty());
    }

    void linkDrag_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("linked");
        QTest::newRow("new link") << QStringLiteral("C") << true;
        QTest::newRow("existing link refused") << QStringLiteral("B") << false;
        QTest::newRow("same task refused") << QStringLiteral("A") << false;
    }
    void linkDrag()
    {
        QFETCH(QString, target);
        QFETCH(bool, linked);
        open(QStringLiteral("A | start=2024-01-08 | days=2\n"
                            "B | after=1 | days=2\n"
                            "C | start=2024-01-08 | days=1"));
        TLTaskInfo *a = m_doc->getTaskInfoByName(QStringLiteral("A"));
        TLTaskInfo *t = m_doc->getTaskInfoByName(target);
        const QByteArray before = snapshot(*m_doc);
        // As the idle window leaves the history: every task compared with its copy. The
        // link's step shares that comparison; the press's step, dropped, must not spend it.
        m_doc->m_actionManager.settleWhenIdle();
        const int syncs = m_doc->m_actionManager.m_taskShadow.syncs();
        const QPoint from = bodyPoint(*m_chart, a);
        QPoint to = bodyPoint(*m_chart, t);
        if (t == a)
            to += QPoint(0, 1);
        // Straight down first so that the drag becomes a link, then across to the target.
        ViewDriver::press(m_chart->viewport(), from);
        ViewDriver::move(m_chart->viewport(), from + QPoint(0, 6), Qt::LeftButton);
        ViewDriver::move(m_chart->viewport(), to, Qt::LeftButton);
        ViewDriver::release(m_chart->viewport(), to);
        if (!linked) {
            QCOMPARE(snapshot(*m_doc), before);
            QVERIFY(m_doc->m_actionManager.m_undoStack.isEmpty());
            return;
        }
        QVERIFY(a->Depends.contains(t->ID));
        QVERIFY2(t->Start >= a->Finish, "the new successor follows");
        QCOMPARE(m_doc->m_actionManager.m_taskShadow.syncs(), syncs);
        QCOMPARE(m_doc->m_actionManager.undoActionNames(), QStringList { QStringLiteral("Link") });
        undoRedo(before);
    }

    void stretch()
    {
        open(QStringLiteral("A | start=2024-01-08 | days=2"));
        TLTaskInfo *a = m_doc->getTaskInfoByName(QStringLiteral("A"));
        const unsigned int finish = a->Finish;
        const QByteArray before = snapshot(*m_doc);
        const QPoint from = finishPoint(*m_chart, a);
        // A slip of a pixel lands on the same finish: nothing is applied or recorded.
        ViewDriver::drag(m_chart->viewport(), from, from + QPoint(1, 0));
        QCOMPARE(a->Finish, finish);
        QVERIFY(m_doc->m_actionManager.m_undoStack.isEmpty());
        QCOMPARE(snapshot(*m_doc), before);

        ViewDriver::drag(m_chart->viewport(), from, from + QPoint(dayWidth, 0));
        QCOMPARE(a->Finish, finish + 86400);
        QCOMPARE(m_doc->m_actionManager.undoActionNames(), QStringList { QStringLiteral("Modify") });
        m_doc->m_actionManager.undo();
        QCOMPARE(snapshot(*m_doc), before);
    }

    void progressDrag()
    {
        open(QStringLiteral("A | start=2024-01-08 | days=4"));
        TLTaskInfo *a = m_doc->getTaskInfoByName(QStringLiteral("A"));
        const unsigned int finish = a->Finish;
        const QByteArray before = snapshot(*m_doc);
        const QPoint from = progressPoint(*m_chart, a);
        ViewDriver::drag(m_chart->viewport(), from, from + QPoint(2 * dayWidth, 0));
        QVERIFY2(qAbs(a->Percent - 0.5) < 0.02, qPrintable(QString::number(a->Percent)));
        QCOMPARE(a->Finish, finish);
        QCOMPARE(m_doc->m_actionManager.undoActionNames(), QStringList { QStringLiteral("Modify") });
        undoRedo(before);
    }

    // A bar of a day on a week scale of 20 px is about 3 px wide, as the bars of a large
    // project are at its automatic scale: too narrow for its handles and a move zone. A
    // press anywhere on it moves it; only the finish handle past its end stretches it.
    void narrowBarPress_data()
    {
        QTest::addColumn<int>("offset"); // from the bar's first pixel
        QTest::addColumn<bool>("moves");
        QTest::newRow("middle") << 1 << true;
        QTest::newRow("first pixel, its progress end") << 0 << true;
        QTest::newRow("a pixel before it") << -1 << true;
        QTest::newRow("last pixel") << 2 << true;
        QTest::newRow("past its end") << 4 << false;
    }
    void narrowBarPress()
    {
        QFETCH(int, offset);
        QFETCH(bool, moves);
        m_doc = ProjectFixture::build(QStringLiteral("A | start=2024-01-09 | days=1"));
        ChartFixture::layout(*m_doc, TLTaskInfo::Month, 0, 20);
        attach();
        TLTaskInfo *a = m_doc->getTaskInfoByName(QStringLiteral("A"));
        QVERIFY2(a->CountWidth > 2 && a->CountWidth < 4, qPrintable(QString::number(a->CountWidth)));
        const unsigned int start = a->Start;
        const unsigned int finish = a->Finish;
        const QByteArray before = snapshot(*m_doc);
        const QPoint from(int(std::lround(a->BarBegin.x())) + offset - m_chart->hScrollValue(),
            int(a->BarBegin.y()) + 8 - m_chart->vScrollValue());
        QWidget *vp = m_chart->viewport();
        ViewDriver::move(vp, from);
        QCOMPARE(vp->cursor().shape(), moves ? Qt::SizeAllCursor : Qt::SizeHorCursor);
        // Two weeks to the right.
        ViewDriver::drag(vp, from, from + QPoint(40, 0));
        QCOMPARE(a->Percent, 0.0);
        if (moves) {
            QVERIFY2(a->Start >= start + 10 * 86400, qPrintable(QDateTime::fromSecsSinceEpoch(a->Start).toString()));
            QCOMPARE(m_doc->getDurationValue(a->Start, a->Finish, a->DurationUnits, false), 1.0);
        } else {
            QCOMPARE(a->Start, start);
            QVERIFY(a->Finish >= finish + 10 * 86400);
        }
        QCOMPARE(m_doc->m_actionManager.undoActionNames(), QStringList { QStringLiteral("Modify") });
        undoRedo(before);
    }

    void splitDrag()
    {
        open(QStringLiteral("A | start=2024-01-08 | days=5"));
        TLTaskInfo *a = m_doc->getTaskInfoByName(QStringLiteral("A"));
        const QByteArray before = snapshot(*m_doc);
        m_host->m_split = true;
        const QPoint from(int(a->BarBegin.x()) + 2 * dayWidth - m_chart->hScrollValue(), int(a->BarBegin.y()) + 8);
        ViewDriver::drag(m_chart->viewport(), from, from + QPoint(dayWidth, 0));
        QVERIFY(!m_host->m_split);
        QCOMPARE(a->SplitPointList.size(), 2);
        QCOMPARE(m_doc->m_actionManager.undoActionNames(), QStringList { QStringLiteral("Split") });
        m_doc->m_actionManager.undo();
        QCOMPARE(snapshot(*m_doc), before);
    }

    // A split that ends the task later ends its summary later, and the summary's successor
    // is pushed in the same step: nothing is left for a full recompute to move, and one undo
    // gives every task back.
    void splitPushesSummaryAndSuccessor()
    {
        m_doc = ProjectFixture::build(QStringLiteral("S\n"
                                                     "  A | start=2024-01-08 | days=5\n"
                                                     "  B | start=2024-01-08 | days=2\n"
                                                     "C | after=1 | days=1"));
        ChartFixture::layout(*m_doc, TLTaskInfo::Week, 0, 100);
        attach();
        TLTaskInfo *s = m_doc->getTaskInfoByName(QStringLiteral("S"));
        TLTaskInfo *a = m_doc->getTaskInfoByName(QStringLiteral("A"));
        TLTaskInfo *c = m_doc->getTaskInfoByName(QStringLiteral("C"));
        const QByteArray before = snapshot(*m_doc);
        m_host->m_split = true;
        const QPoint from(int(a->BarBegin.x() + (a->BarEnd.x() - a->BarBegin.x()) / 2) - m_chart->hScrollValue(),
            int(a->BarBegin.y()) + 8 - m_chart->vScrollValue());
        ViewDriver::drag(m_chart->viewport(), from, from + QPoint(60, 0));
        QCOMPARE(a->SplitPointList.size(), 2);
        QVERIFY2(a->Finish > ChartFixture::day(13), qPrintable(QDateTime::fromSecsSinceEpoch(a->Finish).toString()));
        QCOMPARE(s->Finish, a->Finish);
        QVERIFY2(c->Start >= s->Finish, qPrintable(QDateTime::fromSecsSinceEpoch(c->Start).toString()));
        const QByteArray after = snapshot(*m_doc);
        m_doc->rescheduleAll();
        QCOMPARE(snapshot(*m_doc), after);
        QCOMPARE(m_doc->m_actionManager.undoActionNames(), QStringList { QStringLiteral("Split") });
        undoRedo(before);
    }

    // A split press whose drag stays under the threshold leaves the bar as it was: no step,
    // and the document stays unmodified.
    void splitPressThatChangesNothing_data()
    {
        QTest::addColumn<QPoint>("by");
        QTest::newRow("no drag") << QPoint(0, 0);
        QTest::newRow("short drag") << QPoint(3, 0);
        QTest::newRow("drag back") << QPoint(-20, 0);
        QTest::newRow("drag too short for a gap") << QPoint(6, 0);
    }
    void splitPressThatChangesNothing()
    {
        QFETCH(QPoint, by);
        open(QStringLiteral("A | start=2024-01-08 | days=5\nB | after=1 | days=1"));
        TLTaskInfo *a = m_doc->getTaskInfoByName(QStringLiteral("A"));
        m_doc->m_modified = false;
        const QByteArray before = snapshot(*m_doc);
        m_host->m_split = true;
        const QPoint from(int(a->BarBegin.x()) + 2 * dayWidth - m_chart->hScrollValue(), int(a->BarBegin.y()) + 8);
        ViewDriver::drag(m_chart->viewport(), from, from + by);
        QCOMPARE(snapshot(*m_doc), before);
        QVERIFY(m_doc->m_actionManager.m_undoStack.isEmpty());
        QVERIFY(!m_doc->m_modified);
    }

    // A bar moved or stretched pushes a successor inside another summary: that summary's
    // progress weighs the longer sub-task, as a full recompute weighs it.
    void dragRollsUpPushedProgress_data()
    {
        QTest::addColumn<QString>("pred");
        QTest::addColumn<bool>("stretch");
        const QString plain = QStringLiteral("P | start=2024-01-08 | days=2");
        QTest::newRow("move") << plain << false;
        QTest::newRow("stretch") << plain << true;
        // Split over the night after its first day: it still ends on Tuesday.
        QTest::newRow("move a split bar") << plain + QStringLiteral(" | split=2024-01-08..2024-01-09") << false;
    }
    void dragRollsUpPushedProgress()
    {
        QFETCH(QString, pred);
        QFETCH(bool, stretch);
        open(pred
            + QStringLiteral("\n"
                             "S | start=2024-01-08\n"
                             "  Q\n"
                             "    Z | days=1 | pct=100\n"
                             "    X | after=1 | days=2\n"
                             "  Y | start=2024-01-08 | days=2"));
        TLTaskInfo *p = m_doc->getTaskInfoByName(QStringLiteral("P"));
        TLTaskInfo *s = m_doc->getTaskInfoByName(QStringLiteral("S"));
        const QByteArray before = snapshot(*m_doc);
        const QPoint from = stretch ? finishPoint(*m_chart, p) : bodyPoint(*m_chart, p);
        ViewDriver::drag(m_chart->viewport(), from, from + QPoint(dayWidth, 0));
        // Q (5 days, a third done) and Y (2 days, not begun).
        QVERIFY2(qAbs(s->Percent - 5.0 / 21.0) < 1e-9, qPrintable(QString::number(s->Percent)));
        const QByteArray after = snapshot(*m_doc);
        m_doc->rescheduleAll();
        QCOMPARE(snapshot(*m_doc), after);
        undoRedo(before);
    }

    void splitKeepsWorkingTime_data()
    {
        QTest::addColumn<double>("at");
        QTest::addColumn<double>("by");
        QTest::newRow("one day in, a day and a half on") << 1.0 << 1.5;
        QTest::newRow("one day in, over two days on") << 1.0 << 2.25;
        QTest::newRow("two days in, over two days on") << 2.0 << 2.25;
    }
    void splitKeepsWorkingTime()
    {
        // The gap snaps to half days and the bar's end to the scale: the task's working time
        // (its span less the gap) and its assignment's work stay what they were.
        QFETCH(double, at);
        QFETCH(double, by);
        m_doc = ProjectFixture::build(QStringLiteral("Job | start=2024-01-08 | days=3 | res=Anna"));
        attach();
        TLTaskInfo *job = m_doc->getTaskInfoByName(QStringLiteral("Job"));
        const QByteArray before = snapshot(*m_doc);
        const unsigned int workSecs = job->ResourceList.first()->WorkSecs;
        const double work = job->Work;
        m_host->m_split = true;
        const double day = (job->BarEnd.x() - job->BarBegin.x()) / 3.0;
        const QPoint from(int(job->BarBegin.x() + day * at) - m_chart->hScrollValue(),
            int(job->BarBegin.y()) + 8 - m_chart->vScrollValue());
        ViewDriver::drag(m_chart->viewport(), from, from + QPoint(int(day * by), 0));
        QCOMPARE(job->SplitPointList.size(), 2);
        QCOMPARE(TLTaskInfo::getDurValueByTaskInfo(m_doc.get(), job), 3.0);
        QCOMPARE(job->ResourceList.first()->WorkSecs, workSecs);
        QCOMPARE(job->Work, work);
        // The split and its drag are one edit: one undo puts the whole document back, and
        // redo brings the split again.
        const QByteArray after = snapshot(*m_doc);
        QCOMPARE(m_doc->m_actionManager.m_undoStack.size(), 1);
        m_doc->m_actionManager.undo();
        QCOMPARE(snapshot(*m_doc), before);
        m_doc->m_actionManager.redo();
        QCOMPARE(snapshot(*m_doc), after);
    }

    // Split Task after an edit that left the chart's axis where it was (a plan that lost its
    // first task starts later, and the next layout measures it anew): the press and the drag
    // are taken where the chart showed them, the gap lies inside the bar and X keeps its three
    // days of work. A (Mon 8, 2 d), B (Wed 10), X (Mon 15, 3 d) -> C, days at 100 px.
    void splitAfterAnEditTakesThePressedTime_data()
    {
        QTest::addColumn<Edit>("edit");
        QTest::newRow("first task deleted") << Edit([](TLDocument &d) { return TLTaskEdits::removeTasks(&d, { 0 }); });
        QTest::newRow("first rows deleted") << Edit([](TLDocument &d) {
            return TLTaskEdits::removeTasks(&d, { 0, 1 });
        });
        QTest::newRow("indented") << Edit([](TLDocument &d) { return TLTaskEdits::indent(&d, { 1 }); });
    }
    void splitAfterAnEditTakesThePressedTime()
    {
        QFETCH(Edit, edit);
        m_doc = ProjectFixture::build(QStringLiteral("A | start=2024-01-08 | days=2\n"
                                                     "B | start=2024-01-10 | days=1\n"
                                                     "X | start=2024-01-15 | days=3\n"
                                                     "C | after=3 | days=1"));
        ChartFixture::layout(*m_doc, TLTaskInfo::Week, 0, 100);
        attach();
        QVERIFY(edit(*m_doc) != TLChange::None);
        refreshAsTheWindow();
        TLTaskInfo *x = m_doc->getTaskInfoByName(QStringLiteral("X"));
        TLTaskInfo *c = m_doc->getTaskInfoByName(QStringLiteral("C"));
        TLTaskCollection *tc = m_doc->m_taskCollection;
        const double oneDay = (x->BarEnd.x() - x->BarBegin.x()) / 3.0;
        const double at = x->BarBegin.x() + 1.2 * oneDay;
        // What the chart shows at the press and at the release, on the axis it drew.
        const unsigned int opens = tc->secsFromPosition(std::round(at));
        const unsigned int closes = tc->secsFromPosition(std::round(at) + 60);
        QVERIFY(opens > x->Start && closes < x->Finish);
        const QByteArray before = snapshot(*m_doc);
        m_host->m_split = true;
        const QPoint from(
            int(std::round(at)) - m_chart->hScrollValue(), int(x->BarBegin.y()) + 8 - m_chart->vScrollValue());
        ViewDriver::drag(m_chart->viewport(), from, from + QPoint(60, 0));
        QCOMPARE(x->SplitPointList.size(), 2);
        QCOMPARE(text(x->SplitPointList.at(0)), text(opens));
        // The gap holds the drag's working time, to the half day.
        const unsigned int gap = TLTaskInfo::durationSecs(m_doc.get(), opens, closes, TLTaskInfo::Day);
        const unsigned int kept
            = TLTaskInfo::durationSecs(m_doc.get(), x->SplitPointList.at(0), x->SplitPointList.at(1), TLTaskInfo::Day);
        QVERIFY2(qAbs(int(kept) - int(gap)) <= 21600 && kept % 43200 < 60, qPrintable(QString::number(kept)));
        QVERIFY2(x->SplitPointList.at(1) < x->Finish, qPrintable(text(x->Finish)));
        QCOMPARE(TLTaskInfo::getDurValueByTaskInfo(m_doc.get(), x), 3.0);
        QVERIFY(c->Start >= x->Finish);
        const QByteArray after = snapshot(*m_doc);
        m_doc->rescheduleAll();
        QCOMPARE(snapshot(*m_doc), after);
        undoRedo(before);
    }

    void splitRefused_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("milestone with bar") << QStringLiteral("A | start=2024-01-08 | days=3 | milestone");
        QTest::newRow("split bar") << QStringLiteral("A | start=2024-01-08 | days=5 | split=2024-01-09..2024-01-10");
    }
    void splitRefused()
    {
        QFETCH(QString, line);
        open(line);
        TLTaskInfo *a = m_doc->getTaskInfoByName(QStringLiteral("A"));
        if (a->Milestone)
            a->MilestoneBar = true;
        const QByteArray before = snapshot(*m_doc);
        m_host->m_split = true;
        const QPoint from = bodyPoint(*m_chart, a);
        ViewDriver::drag(m_chart->viewport(), from, from + QPoint(dayWidth, 0));
        QVERIFY(!m_host->m_split);
        QCOMPARE(snapshot(*m_doc), before);
        QVERIFY(m_doc->m_actionManager.m_undoStack.isEmpty());
    }

    void rubberBandSelects()
    {
        open(QStringLiteral("A | start=2024-01-08\nB\nC"));
        TLTaskInfo *c = m_doc->getTaskInfoByName(QStringLiteral("C"));
        const QPoint from(700, int(m_doc->getTaskInfoByName(QStringLiteral("A"))->BarBegin.y()) + 8);
        const QPoint to(720, int(c->BarBegin.y()) + 8);
        ViewDriver::drag(m_chart->viewport(), from, to);
        QCOMPARE(m_host->m_bands, 1);
        QCOMPARE(m_host->m_bandFrom, from);
        QCOMPARE(m_host->m_bandTo, to);
        QVERIFY(m_doc->m_actionManager.m_undoStack.isEmpty());
    }

    void rightDragPans()
    {
        QString plan = QStringLiteral("T0 | start=2024-01-08 | days=40\n");
        for (int i = 1; i < 40; ++i)
            plan += QStringLiteral("T%1 | start=2024-01-08\n").arg(i);
        open(plan);
        m_chart->horizontalScrollBar()->setValue(300);
        m_chart->verticalScrollBar()->setValue(200);
        QSignalSpy grid(m_chart.get(), &GanttGraphicsView::verticalScrollChanged);
        const QByteArray before = snapshot(*m_doc);
        ViewDriver::drag(m_chart->viewport(), QPoint(300, 200), QPoint(260, 150), Qt::RightButton);
        QCOMPARE(m_chart->hScrollValue(), 340);
        QCOMPARE(m_chart->vScrollValue(), 250);
        QVERIFY(!grid.isEmpty());
        QCOMPARE(grid.last().at(0).toInt(), 250);
        QVERIFY2(DialogSeam::asked().isEmpty(), "a drag opens no menu");
        QCOMPARE(snapshot(*m_doc), before);
    }

    void rightClickMenus()
    {
        open(QStringLiteral("A | start=2024-01-08 | days=2\n"
                            "B | after=1 | days=2\n"
                            "S | start=2024-01-08 | days=6 | split=2024-01-09..2024-01-10"));
        TLTaskInfo *a = m_doc->getTaskInfoByName(QStringLiteral("A"));
        TLTaskInfo *b = m_doc->getTaskInfoByName(QStringLiteral("B"));
        TLTaskInfo *s = m_doc->getTaskInfoByName(QStringLiteral("S"));

        // A bar with links: the link menu; choosing the successor removes that link.
        const QByteArray before = snapshot(*m_doc);
        DialogSeam::queueMenuAction(QStringLiteral("2: B"));
        ViewDriver::click(m_chart->viewport(), bodyPoint(*m_chart, a), Qt::RightButton);
        QVERIFY(!a->Depends.contains(b->ID));
        QVERIFY(!b->Predecessors.contains(a->ID));
        QCOMPARE(m_doc->m_actionManager.undoActionNames().last(), QStringLiteral("UnLink"));
        m_doc->m_actionManager.undo();
        QCOMPARE(snapshot(*m_doc), before);

        // A split bar without links: the context menu, whose Cancel Split is one step.
        const QPoint sPoint(int(s->BarBegin.x()) + 5, int(s->BarBegin.y()) + 8);
        const unsigned int start = s->Start;
        const unsigned int finish = s->Finish;
        DialogSeam::queueMenuAction(QStringLiteral("Cancel Split"));
        ViewDriver::click(m_chart->viewport(), sPoint, Qt::RightButton);
        QVERIFY(s->SplitPointList.isEmpty());
        QCOMPARE(s->Start, start);
        QCOMPARE(s->Finish, finish);
        QCOMPARE(m_doc->m_actionManager.undoActionNames().last(), QStringLiteral("Modify"));
        m_doc->m_actionManager.undo();
        QCOMPARE(s->SplitPointList.size(), 2);
    }

    void cancelSplitDisabledWithoutSplits()
    {
        open(QStringLiteral("A | start=2024-01-08 | days=2"));
        TLTaskInfo *a = m_doc->getTaskInfoByName(QStringLiteral("A"));
        DialogSeam::queueMenuAction(QStringLiteral("Cancel Split"));
        ViewDriver::click(m_chart->viewport(), bodyPoint(*m_chart, a), Qt::RightButton);
        QVERIFY(!m_chart->contextMenu()->actions().last()->isEnabled());
        QVERIFY(m_doc->m_actionManager.m_undoStack.isEmpty());
    }

    void hoverCursors()
    {
        open(QStringLiteral("A | start=2024-01-08 | days=3\nM | start=2024-01-08 | milestone"));
        TLTaskInfo *a = m_doc->getTaskInfoByName(QStringLiteral("A"));
        TLTaskInfo *m = m_doc->getTaskInfoByName(QStringLiteral("M"));
        QWidget *vp = m_chart->viewport();
        ViewDriver::move(vp, bodyPoint(*m_chart, a));
        QCOMPARE(vp->cursor().shape(), Qt::SizeAllCursor);
        ViewDriver::move(vp, finishPoint(*m_chart, a));
        QCOMPARE(vp->cursor().shape(), Qt::SizeHorCursor);
        ViewDriver::move(vp, markPoint(*m_chart, m));
        QCOMPARE(vp->cursor().shape(), Qt::SizeAllCursor);
        ViewDriver::move(vp, QPoint(700, 20));
        QCOMPARE(vp->cursor().shape(), Qt::ArrowCursor);
        m_host->m_split = true;
        ViewDriver::move(vp, bodyPoint(*m_chart, a));
        QCOMPARE(vp->cursor().shape(), Qt::SplitHCursor);
    }

    void tooltips()
    {
        open(QStringLiteral("<b>Bold</b> | start=2024-01-08 | days=3 | pct=50"));
        TLTaskInfo *a = m_doc->taskList().first();
        const QString tip = ViewDriver::tooltip(m_chart->viewport(), bodyPoint(*m_chart, a));
        QVERIFY2(tip.contains(QStringLiteral("&lt;b&gt;Bold&lt;/b&gt;")), qPrintable(tip));
        QVERIFY(tip.contains(QStringLiteral("Progress: 50%")));
        QVERIFY(tip.contains(QStringLiteral("2024-01-08")));
        QVERIFY(ViewDriver::tooltip(m_chart->viewport(), QPoint(700, 300)).isEmpty());
        const QString stretch = m_chart->showStretchSecondInformation(a);
        QVERIFY2(stretch.contains(QStringLiteral("Duration: 3 d")), qPrintable(stretch));
    }

private:
    static QString text(unsigned int secs)
    {
        return QDateTime::fromSecsSinceEpoch(secs).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    // What the main window does after an edit the document announced: the bars laid on the
    // axis as it stands, the chart's units and scene following.
    void refreshAsTheWindow()
    {
        m_doc->m_taskCollection->updateTaskPoint();
        m_chart->updateInterfaceUinit();
        m_chart->updateTooSmallTotalWidth(m_doc->m_taskCollection);
        m_chart->updateSceneRect();
        m_chart->viewport()->update();
        QCoreApplication::processEvents();
    }
    // The edit just made is one step: undone, the document is as before; redone, as after.
    void undoRedo(const QByteArray &before)
    {
        const QByteArray after = snapshot(*m_doc);
        m_doc->m_actionManager.undo();
        QCOMPARE(snapshot(*m_doc), before);
        m_doc->m_actionManager.redo();
        QCOMPARE(snapshot(*m_doc), after);
    }
    void open(const QString &plan)
    {
        m_doc = ChartFixture::build(plan);
        attach();
    }
    void attach()
    {
        m_host.reset(new ChartTestHost(m_doc.get()));
        m_chart.reset(new GanttGraphicsView);
        m_chart->resize(1200, 400);
        m_chart->setHost(m_host.get());
        m_chart->setDocument(m_doc.get());
        m_chart->show();
        DialogSeam::asked();
    }

    std::unique_ptr<TLDocument> m_doc;
    std::unique_ptr<ChartTestHost> m_host;
    std::unique_ptr<GanttGraphicsView> m_chart;
};

QTEST_MAIN(TestChartDrag)
#include "tst_chartdrag.moc"
