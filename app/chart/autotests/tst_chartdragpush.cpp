// A bar dragged so that it pushes its chain and the plan's finish. The release commits the
// edit without counting the late dates, which every task's slack follows; they are counted
// once the event loop is idle, or as soon as anything reads them: the critical bars of the
// release's own frame, a save, the next step, an undo. Whatever reads them finds what a full
// count gives, and the drag stays one undo step.
#include "chartfixture.h"
#include "charttesthost.h"
#include "testsupport/viewdriver.h"

#include "document/actionmanager.h"
#include "document/taskaction.h"
#include "widgets/dialogseam.h"

#include <QScrollBar>
#include <QtTest>

using ProjectFixture::snapshot;

namespace {

const int dayWidth = 60;

// A chain whose last task ends the plan, and a free task whose slack runs to that end.
const char *const plan = "A | start=2024-01-08 | days=1\n"
                         "B | after=1 | days=2\n"
                         "C | after=2 | days=1\n"
                         "Free | start=2024-01-08 | days=2";

QPoint bodyPoint(GanttGraphicsView &chart, const TLTaskInfo *t)
{
    return QPoint(int(t->BarBegin.x() + t->CountWidth / 2) - chart.hScrollValue(),
        int(t->BarBegin.y()) + 8 - chart.vScrollValue());
}

// Every task's late dates, slack and critical flag as the fields hold them now.
QStringList lateFields(const TLDocument &doc)
{
    QStringList fields;
    for (const TLTaskInfo *t : doc.taskList()) {
        fields << QStringLiteral("%1 %2 %3 %4 %5 %6")
                      .arg(t->Name)
                      .arg(t->LateStart)
                      .arg(t->LateFinish)
                      .arg(t->EarlySlack, t->LateSlack)
                      .arg(t->CriticalPath);
    }
    return fields;
}

} // namespace

class TestChartDragPush : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        ProjectFixture::fillVocabulary();
        ProjectFixture::useFormats();
        DialogSeam::setTestMode(true);
    }
    void init() { open(QString::fromLatin1(plan)); }
    void cleanup()
    {
        GanttGraphicsView::setLateDatesPartMs(30);
        m_chart.reset();
        m_host.reset();
        m_doc.reset();
        ActionManager::clearUndoAction();
    }

    // Once the event loop has been idle the late dates are those a full count gives, and
    // the push did change them (the free task's slack grew with the plan's finish).
    void lateDatesFollowWhenIdle()
    {
        const QStringList before = lateFields(*m_doc);
        pushChain();
        QVERIFY(idle());
        // The step has sorted out the tasks it changed, so the next press copies none again.
        const auto *step = dynamic_cast<const TaskAction *>(m_doc->m_actionManager.m_undoStack.last());
        QVERIFY(step && !step->isDeferred());
        const QStringList counted = lateFields(*m_doc);
        QVERIFY(counted != before);
        m_doc->updateAllTaskEarlyLate();
        QCOMPARE(counted, lateFields(*m_doc));
    }

    // What reads late dates right after the release, before the event loop was idle, finds
    // the counted ones.
    void readersRightAfterRelease_data()
    {
        QTest::addColumn<QString>("reader");
        QTest::newRow("the document part a save writes") << QStringLiteral("save");
        QTest::newRow("the release's frame with critical bars") << QStringLiteral("critical");
        QTest::newRow("the next drag's press") << QStringLiteral("press");
    }
    void readersRightAfterRelease()
    {
        QFETCH(QString, reader);
        if (reader == QLatin1String("critical"))
            m_doc->setShowCritical();
        pushChain();
        QByteArray written;
        if (reader == QLatin1String("save")) {
            written = snapshot(*m_doc);
        } else if (reader == QLatin1String("critical")) {
            ChartFixture::render(*m_chart);
        } else {
            ViewDriver::press(m_chart->viewport(), bodyPoint(*m_chart, task("Free")));
            ViewDriver::release(m_chart->viewport(), bodyPoint(*m_chart, task("Free")));
        }
        QVERIFY(!m_doc->lateDatesDue());
        const QStringList read = lateFields(*m_doc);
        m_doc->updateAllTaskEarlyLate();
        QCOMPARE(read, lateFields(*m_doc));
        if (!written.isEmpty())
            QCOMPARE(written, snapshot(*m_doc));
    }

    // A push of a long chain has every task's late dates counted again once idle, in parts
    // with the event loop turning between them. Whatever reads them between two parts (a
    // save, the next drag's press) or once all are counted finds what a full count gives.
    void longPushCountedInParts_data()
    {
        QTest::addColumn<QString>("reader");
        QTest::newRow("all parts once idle") << QStringLiteral("idle");
        QTest::newRow("the document part a save writes") << QStringLiteral("save");
        QTest::newRow("the next drag's press") << QStringLiteral("press");
    }
    void longPushCountedInParts()
    {
        QFETCH(QString, reader);
        QString chain = QString::fromLatin1(plan);
        chain += QStringLiteral("\nD | after=3 | days=1");
        for (int id = 6; id <= 3000; ++id)
            chain += QStringLiteral("\nT%1 | after=%2 | days=1").arg(id).arg(id - 1);
        open(chain);
        QVERIFY(QTest::qWaitFor([this] { return !m_doc->lateDatesDue() && !m_doc->firstWidthsDue(); }, 10000));
        GanttGraphicsView::setLateDatesPartMs(0);
        const unsigned int lastFinish = m_doc->getTaskInfoAt(m_doc->taskCount() - 1)->Finish;
        pushChain();
        QVERIFY2(m_doc->getTaskInfoAt(m_doc->taskCount() - 1)->Finish > lastFinish, "the whole chain is pushed");
        // Timer events the loop handles while the late dates are still due.
        int between = 0;
        QTimer tick;
        tick.setInterval(0);
        connect(&tick, &QTimer::timeout, this, [&] {
            if (m_doc->lateDatesDue())
                ++between;
        });
        tick.start();
        if (reader == QLatin1String("idle")) {
            QVERIFY(idle());
            QVERIFY2(between >= 3, "the count ran in one piece");
        } else {
            QVERIFY2(QTest::qWaitFor([&] { return between >= 3; }, 10000), "the count ran in one piece");
            QVERIFY(m_doc->lateDatesDue());
            if (reader == QLatin1String("save")) {
                const QByteArray written = snapshot(*m_doc);
                QVERIFY(!m_doc->lateDatesDue());
                QCOMPARE(written, counted());
            } else {
                ViewDriver::press(m_chart->viewport(), bodyPoint(*m_chart, task("Free")));
                ViewDriver::release(m_chart->viewport(), bodyPoint(*m_chart, task("Free")));
                QVERIFY(!m_doc->lateDatesDue());
            }
        }
        tick.stop();
        const QStringList read = lateFields(*m_doc);
        m_doc->updateAllTaskEarlyLate();
        QCOMPARE(read, lateFields(*m_doc));
    }

    // The drag is one step whenever it is undone: at once, once idle, or after a second
    // drag that came before the idle pass. Undone, the whole document is as before the
    // drag; redone, as after it with its late dates counted.
    void undoRedo_data()
    {
        QTest::addColumn<QString>("when");
        QTest::newRow("at once") << QStringLiteral("at once");
        QTest::newRow("once idle") << QStringLiteral("idle");
        QTest::newRow("after a second drag") << QStringLiteral("second");
    }
    void undoRedo()
    {
        QFETCH(QString, when);
        const QByteArray before = snapshot(*m_doc);
        const int steps = m_doc->m_actionManager.m_undoStack.size();
        pushChain();
        QCOMPARE(m_doc->m_actionManager.m_undoStack.size(), steps + 1);
        ActionManager &history = m_doc->m_actionManager;
        if (when == QLatin1String("at once")) {
            history.undo();
            QCOMPARE(snapshot(*m_doc), before);
            history.redo();
            // The redone step holds the late dates the release left to count.
            const QByteArray redone = snapshot(*m_doc);
            m_doc->updateAllTaskEarlyLate();
            QCOMPARE(redone, snapshot(*m_doc));
            history.undo();
            QCOMPARE(snapshot(*m_doc), before);
            return;
        }
        QByteArray after;
        if (when == QLatin1String("idle")) {
            QVERIFY(idle());
            after = snapshot(*m_doc);
        } else {
            after = counted();
            pushChain();
            QCOMPARE(history.m_undoStack.size(), steps + 2);
            const QByteArray second = counted();
            history.undo();
            QCOMPARE(snapshot(*m_doc), after);
            history.redo();
            QCOMPARE(snapshot(*m_doc), second);
            history.undo();
        }
        history.undo();
        QCOMPARE(snapshot(*m_doc), before);
        history.redo();
        QCOMPARE(snapshot(*m_doc), after);
    }

    // The release's frame counts only the rows it shows; a bar scrolled into view before the
    // idle pass shows the colour a full count gives it. Here the last task ends the plan
    // until the push: it leaves the critical path while the chain joins it. Whatever comes
    // next (the idle pass, a save, an undo) finds the late dates a full count gives.
    void criticalBarScrolledIntoViewAfterRelease_data()
    {
        QTest::addColumn<QString>("then");
        QTest::newRow("the idle pass") << QStringLiteral("idle");
        QTest::newRow("a save") << QStringLiteral("save");
        QTest::newRow("an undo and a redo") << QStringLiteral("undo");
    }
    void criticalBarScrolledIntoViewAfterRelease()
    {
        QFETCH(QString, then);
        QString longPlan = QStringLiteral("T1 | start=2024-01-08 | days=1\n");
        const int chainLength = 80;
        for (int i = 2; i <= chainLength; ++i)
            longPlan += QStringLiteral("T%1 | after=%2 | days=1\n").arg(i).arg(i - 1);
        longPlan += QStringLiteral("Free | start=2024-01-08 | days=%1\n").arg(chainLength + 1);
        open(longPlan, true);
        TLTaskInfo *head = task("T1");
        TLTaskInfo *free = task("Free");
        QVERIFY(free->CriticalPath);
        QVERIFY(!head->CriticalPath);
        const QByteArray before = snapshot(*m_doc);

        QWidget *vp = m_chart->viewport();
        const QPoint from = bodyPoint(*m_chart, head);
        ViewDriver::press(vp, from);
        ViewDriver::move(vp, from + QPoint(6, 0), Qt::LeftButton);
        ViewDriver::move(vp, from + QPoint(2 * dayWidth, 0), Qt::LeftButton);
        ViewDriver::release(vp, from + QPoint(2 * dayWidth, 0));
        const QColor plain = m_doc->themeColor(2);
        const QColor critical(QStringLiteral("#f78a88"));
        QCOMPARE(barColour(ChartFixture::render(*m_chart), head), critical);
        QVERIFY2(m_doc->lateDatesDue(), "the frame counted more than its rows");
        QVERIFY(bodyPoint(*m_chart, free).y() > vp->height());

        m_chart->verticalScrollBar()->setValue(m_chart->verticalScrollBar()->maximum());
        QVERIFY(bodyPoint(*m_chart, free).y() < vp->height());
        QCOMPARE(barColour(ChartFixture::render(*m_chart), free), plain);
        QVERIFY(!free->CriticalPath);

        if (then == QLatin1String("idle")) {
            QVERIFY(idle());
            const QStringList settled = lateFields(*m_doc);
            m_doc->updateAllTaskEarlyLate();
            QCOMPARE(settled, lateFields(*m_doc));
        } else if (then == QLatin1String("save")) {
            QCOMPARE(snapshot(*m_doc), counted());
        } else {
            ActionManager &history = m_doc->m_actionManager;
            history.undo();
            QCOMPARE(snapshot(*m_doc), before);
            history.redo();
            QCOMPARE(snapshot(*m_doc), counted());
        }
    }

private:
    // The chart of a plan in a window of its own, as the program shows it after opening.
    void open(const QString &description, bool critical = false)
    {
        m_chart.reset();
        m_host.reset();
        m_doc = ChartFixture::build(description);
        if (critical)
            m_doc->setShowCritical();
        m_host.reset(new ChartTestHost(m_doc.get()));
        m_chart.reset(new GanttGraphicsView);
        m_chart->resize(1200, 400);
        m_chart->setHost(m_host.get());
        m_chart->setDocument(m_doc.get());
        m_chart->show();
        QCoreApplication::processEvents();
    }

    // The colour in the body of a task's bar as the frame shows it.
    QColor barColour(const QImage &frame, const TLTaskInfo *t) const
    {
        const QPoint at = bodyPoint(*m_chart, t);
        return frame.pixelColor(at.x() - int(t->CountWidth / 2) + 10, at.y());
    }

    // The event loop run until the work the chart keeps for its idle time is done, a slice a
    // turn: the late dates the edit left due counted and the undo history brought up to the
    // document, so that the next press copies nothing. False when it is never done.
    bool idle() const
    {
        return QTest::qWaitFor(
            [this] {
                return !m_doc->lateDatesDue() && !m_doc->firstWidthsDue() && m_doc->m_actionManager.shadowCurrent();
            },
            10000);
    }
    TLTaskInfo *task(const char *name) const { return m_doc->getTaskInfoByName(QString::fromLatin1(name)); }

    // The chain's head dragged two days right in two moves: B, C and the plan's finish move.
    void pushChain()
    {
        TLTaskInfo *a = task("A");
        TLTaskInfo *c = task("C");
        const unsigned int aStart = a->Start;
        const unsigned int cFinish = c->Finish;
        QWidget *vp = m_chart->viewport();
        const QPoint from = bodyPoint(*m_chart, a);
        ViewDriver::press(vp, from);
        ViewDriver::move(vp, from + QPoint(6, 0), Qt::LeftButton);
        ViewDriver::move(vp, from + QPoint(2 * dayWidth, 0), Qt::LeftButton);
        ViewDriver::release(vp, from + QPoint(2 * dayWidth, 0));
        QVERIFY(a->Start > aStart);
        QVERIFY2(c->Finish > cFinish, "the chain's end is pushed");
    }

    // The document part with the late dates a full count gives, checked against what a read
    // settled on its own.
    QByteArray counted()
    {
        const QByteArray read = snapshot(*m_doc);
        m_doc->updateAllTaskEarlyLate();
        const QByteArray full = snapshot(*m_doc);
        return read == full ? read : QByteArray("late dates read differ from a full count");
    }

    std::unique_ptr<TLDocument> m_doc;
    std::unique_ptr<ChartTestHost> m_host;
    std::unique_ptr<GanttGraphicsView> m_chart;
};

QTEST_MAIN(TestChartDragPush)
#include "tst_chartdragpush.moc"
