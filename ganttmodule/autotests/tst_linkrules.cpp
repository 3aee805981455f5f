#include "schedulefixture.h"

#include <QtTest>

using namespace ScheduleFixture;

// Which links may be added, which are dropped, and the repair of damaged outlines and links.
class TestLinkRules : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { fillVocabulary(); }
    void refused_data();
    void refused();
    void keepsRowOrder();
    void unfinishedPredecessorResetsProgress_data();
    void unfinishedPredecessorResetsProgress();
    void reachesThroughOutline();
    void newSummaryDropsLinks();
    void lag_data();
    void lag();
    void repairDamaged_data();
    void repairDamaged();
    void repairLeavesSoundPlans();

private:
    // S (1) holds A (2); B (3), C (4) and D (5) stand alone; A -> B -> C.
    static void plan(TLDocument &doc)
    {
        addTask(doc, 1, day(8), day(10));
        TLTaskInfo *a = addTask(doc, 2, day(8), day(10), 1);
        TLTaskInfo *b = addTask(doc, 3, day(10), day(12));
        TLTaskInfo *c = addTask(doc, 4, day(12), day(16));
        addTask(doc, 5, day(16), day(18));
        link(a, b);
        link(b, c);
        doc.m_taskCollection->updateRageAndTaskPoint();
    }
};

void TestLinkRules::refused_data()
{
    QTest::addColumn<unsigned int>("pred");
    QTest::addColumn<unsigned int>("succ");
    QTest::addColumn<bool>("added");
    QTest::newRow("to itself") << 3u << 3u << false;
    QTest::newRow("twice") << 2u << 3u << false;
    QTest::newRow("summary to its sub-task") << 1u << 2u << false;
    QTest::newRow("sub-task to its summary") << 2u << 1u << false;
    QTest::newRow("closing the loop") << 4u << 2u << false;
    QTest::newRow("into the loop's summary") << 4u << 1u << false;
    QTest::newRow("back from the middle") << 3u << 2u << false;
    QTest::newRow("forward") << 4u << 5u << true;
    QTest::newRow("skipping ahead") << 2u << 4u << true;
    QTest::newRow("summary to an outside task") << 1u << 5u << true;
}

void TestLinkRules::refused()
{
    QFETCH(unsigned int, pred);
    QFETCH(unsigned int, succ);
    QFETCH(bool, added);
    TLDocument doc;
    plan(doc);
    TLTaskInfo *p = doc.getTaskInfoByID(pred);
    TLTaskInfo *s = doc.getTaskInfoByID(succ);
    const QList<unsigned int> depends = p->Depends;
    const QList<unsigned int> predecessors = s->Predecessors;
    QCOMPARE(doc.m_taskCollection->taskDependTask(p, s), added);
    if (added) {
        QVERIFY(p->Depends.contains(succ));
        QVERIFY(s->Predecessors.contains(pred));
    } else {
        QCOMPARE(p->Depends, depends);
        QCOMPARE(s->Predecessors, predecessors);
    }
    QVERIFY(!doc.m_taskCollection->taskDependTask(nullptr, s));
}

void TestLinkRules::keepsRowOrder()
{
    TLDocument doc;
    TLTaskInfo *p = addTask(doc, 1, day(8), day(9));
    TLTaskInfo *upper = addTask(doc, 2, day(9), day(10));
    TLTaskInfo *middle = addTask(doc, 3, day(9), day(10));
    TLTaskInfo *lower = addTask(doc, 4, day(9), day(10));
    doc.m_taskCollection->updateRageAndTaskPoint();
    QVERIFY(doc.m_taskCollection->taskDependTask(p, middle));
    QVERIFY(doc.m_taskCollection->taskDependTask(p, lower));
    QVERIFY(doc.m_taskCollection->taskDependTask(p, upper));
    QCOMPARE(p->Depends, QList<unsigned int>({ 2, 3, 4 }));
    TLTaskInfo *q = addTask(doc, 5, day(8), day(9));
    doc.m_taskCollection->updateRageAndTaskPoint();
    QVERIFY(doc.m_taskCollection->taskDependTask(q, middle));
    QCOMPARE(middle->Predecessors, QList<unsigned int>({ 1, 5 }));
}

void TestLinkRules::unfinishedPredecessorResetsProgress_data()
{
    QTest::addColumn<double>("predPercent");
    QTest::addColumn<double>("succPercent");
    QTest::newRow("predecessor half done") << 0.5 << 0.0;
    QTest::newRow("predecessor complete") << 1.0 << 0.25;
}

void TestLinkRules::unfinishedPredecessorResetsProgress()
{
    QFETCH(double, predPercent);
    QFETCH(double, succPercent);
    TLDocument doc;
    TLTaskInfo *p = addTask(doc, 1, day(8), day(9));
    TLTaskInfo *other = addTask(doc, 2, day(9), day(10));
    TLTaskInfo *s = addTask(doc, 3, day(9), day(10));
    link(p, other);
    p->Percent = predPercent;
    other->Percent = 0.25;
    s->Percent = 0.25;
    doc.m_taskCollection->updateRageAndTaskPoint();
    QVERIFY(doc.m_taskCollection->taskDependTask(p, s));
    QCOMPARE(s->Percent, succPercent);
    QCOMPARE(other->Percent, succPercent);
}

void TestLinkRules::reachesThroughOutline()
{
    TLDocument doc;
    plan(doc);
    TLTaskCollection *c = doc.m_taskCollection;
    TLTaskInfo *s = doc.getTaskInfoByID(1);
    TLTaskInfo *a = doc.getTaskInfoByID(2);
    TLTaskInfo *cc = doc.getTaskInfoByID(4);
    QVERIFY(c->taskEqualDependTask(cc, a));
    QVERIFY(!c->taskEqualDependTask(a, cc));
    QVERIFY(!c->taskEqualDependTask(s, cc));
    // A link into a summary reaches the tasks under it.
    TLTaskInfo *d = doc.getTaskInfoByID(5);
    link(d, s);
    QVERIFY(c->taskEqualDependTask(a, d));
    QVERIFY(!c->taskEqualDependTask(nullptr, d));
}

void TestLinkRules::newSummaryDropsLinks()
{
    TLDocument doc;
    TLTaskInfo *s = addTask(doc, 1, day(8), day(10));
    TLTaskInfo *d = addTask(doc, 2, day(8), day(10), 1);
    TLTaskInfo *x = addTask(doc, 3, day(10), day(12));
    TLTaskInfo *y = addTask(doc, 4, day(6), day(8));
    TLTaskInfo *keep = addTask(doc, 5, day(12), day(14));
    // d -> x -> s (downstream of d into the new summary), s -> y -> d (upstream).
    link(d, x);
    link(x, s);
    link(s, y);
    link(y, d);
    link(x, keep);
    doc.m_taskCollection->deleteDependOrDependOnID(s);
    QVERIFY(!linked(x, s));
    QVERIFY(!linked(s, y));
    QVERIFY(linked(d, x));
    QVERIFY(linked(y, d));
    QVERIFY(linked(x, keep));
}

void TestLinkRules::lag_data()
{
    QTest::addColumn<unsigned int>("finish");
    QTest::addColumn<unsigned int>("start");
    QTest::addColumn<double>("lag");
    QTest::newRow("none") << day(10) << day(10) << 0.0;
    QTest::newRow("reversed") << day(11) << day(10) << 0.0;
    QTest::newRow("two working days") << day(10) << day(12) << 2.0;
    QTest::newRow("over the weekend") << day(12) << day(16) << 2.0;
    QTest::newRow("48 minutes: a tenth") << day(10) << day(10) + 7680 << 0.1;
    QTest::newRow("below a twentieth") << day(10) << day(10) + 2400 << 0.0;
}

void TestLinkRules::lag()
{
    QFETCH(unsigned int, finish);
    QFETCH(unsigned int, start);
    QFETCH(double, lag);
    TLDocument doc;
    QCOMPARE(TLTaskCollection::linkLag(&doc, finish, start), lag);
}

void TestLinkRules::repairDamaged_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<int>("repairs");
    QTest::newRow("links in a ring") << "ring" << 1;
    QTest::newRow("link to itself") << "self" << 2;
    QTest::newRow("sub-task linked to its summary") << "toSummary" << 1;
    QTest::newRow("summary linked to its sub-task") << "fromSummary" << 1;
    QTest::newRow("ring through the outline") << "throughOutline" << 1;
    QTest::newRow("parents in a ring") << "parentRing" << 2;
    QTest::newRow("missing parent") << "missingParent" << 1;
    QTest::newRow("own parent") << "ownParent" << 2;
    QTest::newRow("predecessor side only") << "halfRing" << 1;
}

void TestLinkRules::repairDamaged()
{
    QFETCH(QString, damage);
    QFETCH(int, repairs);
    TLDocument doc;
    TLTaskInfo *s = addTask(doc, 1, day(8), day(12));
    TLTaskInfo *a = addTask(doc, 2, day(8), day(10), 1);
    TLTaskInfo *b = addTask(doc, 3, day(10), day(12), 1);
    TLTaskInfo *c = addTask(doc, 4, day(12), day(16));
    TLTaskInfo *d = addTask(doc, 5, day(16), day(18));
    link(a, b);
    link(c, d);
    if (damage == QLatin1String("ring")) {
        link(d, c);
    } else if (damage == QLatin1String("self")) {
        link(c, c);
    } else if (damage == QLatin1String("toSummary")) {
        link(b, s);
    } else if (damage == QLatin1String("fromSummary")) {
        link(s, a);
    } else if (damage == QLatin1String("throughOutline")) {
        link(b, c);
        link(d, s);
    } else if (damage == QLatin1String("parentRing")) {
        c->ParentID = 5;
        d->ParentID = 4;
        c->Childs = { 5 };
        d->Childs = { 4 };
    } else if (damage == QLatin1String("missingParent")) {
        d->ParentID = 77;
    } else if (damage == QLatin1String("ownParent")) {
        d->ParentID = 5;
        d->Childs = { 5 };
    } else if (damage == QLatin1String("halfRing")) {
        c->Predecessors.append(d->ID);
    }
    QCOMPARE(doc.m_taskCollection->repairOutlineAndLinks(), repairs);
    QCOMPARE(doc.m_taskCollection->repairOutlineAndLinks(), 0);
    // The sound part of the plan is untouched.
    QVERIFY(linked(a, b));
    QCOMPARE(a->ParentID, 1u);
    QCOMPARE(s->Childs, QList<unsigned int>({ 2, 3 }));
    if (damage == QLatin1String("ring") || damage == QLatin1String("halfRing")) {
        QVERIFY(linked(c, d));
        QVERIFY(!linked(d, c));
    } else if (damage == QLatin1String("throughOutline")) {
        QVERIFY(linked(b, c));
        QVERIFY(!linked(d, s));
    } else if (damage == QLatin1String("parentRing")) {
        // The parent id that closed the ring goes; the link from the sub-task into its
        // new summary goes with it.
        QCOMPARE(c->ParentID, 5u);
        QCOMPARE(d->ParentID, 0u);
        QVERIFY(!linked(c, d));
        QCOMPARE(d->Level, 1);
        QCOMPARE(c->Level, 2);
        QCOMPARE(d->Childs, QList<unsigned int>({ 4 }));
        QVERIFY(c->Childs.isEmpty());
    } else if (damage == QLatin1String("missingParent") || damage == QLatin1String("ownParent")) {
        QCOMPARE(d->ParentID, 0u);
        QVERIFY(d->Childs.isEmpty());
    } else if (damage == QLatin1String("self")) {
        QVERIFY(!c->Depends.contains(c->ID));
    }
    QVERIFY(!linked(b, s));
    QVERIFY(!linked(s, a));
    // After the repair every propagation ends at once.
    doc.m_taskCollection->updateTaskCollection();
    c->stretch(&doc, doc.m_taskCollection->positionFromSecs(day(17)), true);
    if (linked(c, d))
        QVERIFY(d->Start >= c->Finish);
}

void TestLinkRules::repairLeavesSoundPlans()
{
    TLDocument doc;
    plan(doc);
    TLTaskInfo *b = doc.getTaskInfoByID(3);
    TLTaskInfo *d = doc.getTaskInfoByID(5);
    link(doc.getTaskInfoByID(1), d);
    link(b, d);
    QCOMPARE(doc.m_taskCollection->repairOutlineAndLinks(), 0);
    QCOMPARE(b->Depends, QList<unsigned int>({ 4, 5 }));
    QCOMPARE(d->Predecessors, QList<unsigned int>({ 1, 3 }));
}

QTEST_GUILESS_MAIN(TestLinkRules)
#include "tst_linkrules.moc"
