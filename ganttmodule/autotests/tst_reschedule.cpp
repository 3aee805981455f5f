#include "model/tltaskcollection.h"
#include "model/tlworkdayindex.h"
#include "schedulefixture.h"
#include "testsupport/tlprojectgenerator.h"

#include <QtTest>

#include <functional>

namespace {
using Plan = std::function<void(TLDocument &)>;

// "id first-last" a task, days of January 2024 from midnight to midnight.
QString days(const TLDocument &doc)
{
    QStringList parts;
    for (const TLTaskInfo *t : doc.taskList()) {
        parts.append(QStringLiteral("%1 %2-%3")
                         .arg(t->ID)
                         .arg(QDateTime::fromSecsSinceEpoch(t->Start).date().day())
                         .arg(QDateTime::fromSecsSinceEpoch(t->Finish).date().day()));
    }
    return parts.join(QStringLiteral(", "));
}
} // namespace

Q_DECLARE_METATYPE(Plan)

// The full reschedule keeps the completed part of each bar between the auto zoom's
// layout steps; everything must come out as the plain sequence of refreshes gives it.
class TestReschedule : public QObject
{
    Q_OBJECT
private slots:
    void sameAsPlainRefreshes_data();
    void sameAsPlainRefreshes();
    void completedPartsFollowTheWorkingTime();
    void completedPartsOnEveryScale();
    void tasksGoBehindTheirLinks_data();
    void tasksGoBehindTheirLinks();
};

void TestReschedule::sameAsPlainRefreshes_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<bool>("chain");
    QTest::addColumn<bool>("autoZoom");
    QTest::newRow("outline") << 11u << false << true;
    QTest::newRow("outline, fixed zoom") << 12u << false << false;
    QTest::newRow("chain") << 13u << true << true;
}

void TestReschedule::sameAsPlainRefreshes()
{
    QFETCH(quint32, seed);
    QFETCH(bool, chain);
    QFETCH(bool, autoZoom);
    TLProjectGenerator::Options options;
    options.chain = chain;
    TLDocument plain;
    TLDocument fast;
    TLProjectGenerator(seed, 250, options).generate(plain);
    TLProjectGenerator(seed, 250, options).generate(fast);
    plain.m_autoZoom = fast.m_autoZoom = autoZoom;
    // Some progress on summaries too, so that their completed parts are measured.
    for (TLDocument *doc : { &plain, &fast }) {
        for (int pos = 0; pos < doc->taskCount(); pos += 7)
            doc->getTaskInfoAt(pos)->Percent = 0.5;
    }

    // The reference lays the bars and the date lists at every zoom step.
    TLWorkdayIndex::s_literalWalks = true;
    plain.m_taskCollection->updateTaskCollection();
    TLWorkdayIndex::s_literalWalks = false;
    // Each task without sub-tasks counts its cost and work from its assignments where it lies.
    for (TLTaskInfo *task : plain.taskList()) {
        if (!task->isParent())
            task->countOwnCostAndWork(&plain);
    }
    plain.basisSubUpdateFromSomeColumn();
    plain.updateCostCompletCostWork();
    plain.updateResourcesName();
    for (TLTaskInfo *task : plain.taskList()) {
        if (task->isParent())
            task->updateParentPercent(&plain);
    }
    plain.updateAllTaskEarlyLate();

    fast.rescheduleAll();

    QCOMPARE(fast.m_minorUnit, plain.m_minorUnit);
    QCOMPARE(fast.m_majorUnit, plain.m_majorUnit);
    QCOMPARE(fast.m_unitWidth, plain.m_unitWidth);
    TLTaskCollection *pa = plain.m_taskCollection;
    TLTaskCollection *fa = fast.m_taskCollection;
    QCOMPARE(fa->rangeStart, pa->rangeStart);
    QCOMPARE(fa->rangeFinish, pa->rangeFinish);
    QCOMPARE(fa->totalWidth, pa->totalWidth);
    QCOMPARE(fa->dayDateList, pa->dayDateList);
    QCOMPARE(fa->weekDateList, pa->weekDateList);
    QCOMPARE(fa->monthDateList, pa->monthDateList);
    QCOMPARE(fast.taskCount(), plain.taskCount());
    for (int pos = 0; pos < plain.taskCount(); ++pos) {
        const TLTaskInfo *a = plain.getTaskInfoAt(pos);
        const TLTaskInfo *b = fast.getTaskInfoAt(pos);
        const QByteArray where = QByteArray::number(a->ID);
        QVERIFY2(a->Start == b->Start && a->Finish == b->Finish, where.constData());
        QVERIFY2(a->BarBegin == b->BarBegin && a->BarEnd == b->BarEnd, where.constData());
        QVERIFY2(a->FirstWidth == b->FirstWidth, where.constData());
        QVERIFY2(a->Percent == b->Percent, where.constData());
        QVERIFY2(a->Cost == b->Cost && a->Work == b->Work && a->RemainingCost == b->RemainingCost, where.constData());
        QVERIFY2(a->Resources == b->Resources, where.constData());
        QVERIFY2(a->LateStart == b->LateStart && a->LateFinish == b->LateFinish, where.constData());
        QVERIFY2(a->EarlySlack == b->EarlySlack && a->LateSlack == b->LateSlack, where.constData());
        QVERIFY2(a->CriticalPath == b->CriticalPath, where.constData());
    }
}

// The ends of the completed parts are kept from one layout to the next; a new working
// week must not leave the bars drawn with the old one.
void TestReschedule::completedPartsFollowTheWorkingTime()
{
    TLDocument doc;
    TLProjectGenerator(21u, 120).generate(doc);
    for (int pos = 0; pos < doc.taskCount(); pos += 3)
        doc.getTaskInfoAt(pos)->Percent = 0.6;
    doc.rescheduleAll();
    const auto expected = [&doc](TLTaskInfo *task) {
        const double x = doc.m_taskCollection->positionFromSecs(TLTaskInfo::getTaskPercentFinishSecs(&doc, task));
        return qMax(x - task->BarBegin.x(), 0.0);
    };

    QList<double> before;
    for (TLTaskInfo *task : doc.taskList())
        before.append(task->FirstWidth);
    doc.m_workDays[5] = true; // Saturdays are worked from now on
    doc.updateAllTaskFirstWidth();
    int moved = 0;
    for (int pos = 0; pos < doc.taskCount(); ++pos) {
        TLTaskInfo *task = doc.getTaskInfoAt(pos);
        QCOMPARE(task->FirstWidth, expected(task));
        moved += task->FirstWidth != before.at(pos);
    }
    QVERIFY(moved > 0);

    // Nothing changed since: the kept ends give the same widths again.
    QList<double> widths;
    for (TLTaskInfo *task : doc.taskList())
        widths.append(task->FirstWidth);
    doc.updateAllTaskFirstWidth();
    for (int pos = 0; pos < doc.taskCount(); ++pos)
        QCOMPARE(doc.getTaskInfoAt(pos)->FirstWidth, widths.at(pos));
}

// The kept ends are times, not positions: a new scale (the automatic zoom picks one with
// the plan's length) keeps them, and every bar's completed part is drawn on the new axis.
void TestReschedule::completedPartsOnEveryScale()
{
    TLDocument doc;
    TLProjectGenerator(23u, 150).generate(doc);
    for (int pos = 0; pos < doc.taskCount(); pos += 2)
        doc.getTaskInfoAt(pos)->Percent = 0.35;
    doc.m_autoZoom = false;
    doc.rescheduleAll();
    QSet<int> scales;
    for (int major = 0; major <= 4; ++major) {
        for (int minor = 0; minor <= 1; ++minor) {
            doc.m_majorUnit = major;
            doc.m_minorUnit = minor;
            doc.m_taskCollection->updateRageAndTaskPoint();
            scales.insert(doc.getMinorUnit());
            int drawn = 0;
            for (TLTaskInfo *task : doc.taskList()) {
                const double x
                    = doc.m_taskCollection->positionFromSecs(TLTaskInfo::getTaskPercentFinishSecs(&doc, task));
                QCOMPARE(task->FirstWidth, qMax(x - task->BarBegin.x(), 0.0));
                drawn += task->FirstWidth > 0.0 ? 1 : 0;
            }
            QVERIFY(drawn > 0);
        }
    }
    QVERIFY(scales.size() >= 5);
}

void TestReschedule::tasksGoBehindTheirLinks_data()
{
    using namespace ScheduleFixture;
    QTest::addColumn<Plan>("plan");
    QTest::addColumn<QString>("dates");
    // A (8) -> B, both on Monday 8.
    QTest::newRow("successor on its predecessor's day") << Plan([](TLDocument &doc) {
        TLTaskInfo *a = addTask(doc, 1, day(8), day(9));
        link(a, addTask(doc, 2, day(8), day(9)));
    }) << "1 8-9, 2 9-10";
    // An edit pushes a begun task like any other; only a file read from elsewhere keeps it.
    QTest::newRow("begun successor") << Plan([](TLDocument &doc) {
        TLTaskInfo *b = addTask(doc, 2, day(8), day(10));
        b->setPercent(0.5);
        link(addTask(doc, 1, day(8), day(10)), b);
    }) << "2 10-12, 1 8-10";
    // C listed first, A -> B -> C: each follows in turn, over the weekend.
    QTest::newRow("chain listed backwards") << Plan([](TLDocument &doc) {
        TLTaskInfo *c = addTask(doc, 3, day(10), day(11));
        TLTaskInfo *b = addTask(doc, 2, day(9), day(10));
        TLTaskInfo *a = addTask(doc, 1, day(9), day(12));
        link(a, b);
        link(b, c);
    }) << "3 15-16, 2 12-13, 1 9-12";
    // A (8-9) -> X inside S {X (8), Y (10)}, S -> C (9): X follows A, S spans it and C
    // follows S.
    QTest::newRow("through a summary") << Plan([](TLDocument &doc) {
        TLTaskInfo *a = addTask(doc, 1, day(8), day(10));
        TLTaskInfo *s = addTask(doc, 2, day(8), day(11));
        TLTaskInfo *x = addTask(doc, 3, day(8), day(9), 2);
        addTask(doc, 4, day(10), day(11), 2);
        TLTaskInfo *c = addTask(doc, 5, day(9), day(10));
        link(a, x);
        link(s, c);
    }) << "1 8-10, 2 10-11, 3 10-11, 4 10-11, 5 11-12";
}

// The full reschedule is what every edit keeps: a plan whose successor starts before its
// predecessor's finish (a file written elsewhere, an older version) comes out with every
// link held, and a second run changes nothing.
void TestReschedule::tasksGoBehindTheirLinks()
{
    QFETCH(Plan, plan);
    QFETCH(QString, dates);
    TLDocument doc;
    doc.m_autoZoom = false;
    plan(doc);
    doc.rescheduleAll();
    QCOMPARE(days(doc), dates);
    for (const TLTaskInfo *t : doc.taskList()) {
        QCOMPARE(t->DurationSecs, TLTaskInfo::durationSecs(&doc, t->Start, t->Finish, t->DurationUnits));
        QCOMPARE(t->BarBegin.x(), std::trunc(doc.m_taskCollection->positionFromSecs(t->Start)));
    }
    doc.rescheduleAll();
    QCOMPARE(days(doc), dates);
}

QTEST_MAIN(TestReschedule)
#include "tst_reschedule.moc"
