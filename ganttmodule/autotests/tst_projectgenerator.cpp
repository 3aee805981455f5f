// The generated projects that benchmarks and fuzz seeds rely on must be sound projects.
#include "testsupport/tleditcheck.h"
#include "testsupport/tlprojectgenerator.h"

#include "document/taskedits.h"
#include "model/resource.h"
#include "model/resourceinfo.h"
#include "model/resourceinfodata.h"

#include <QtTest>

// Runs a project generator with fixed seeds and checks the resulting documents against rules any
// valid plan must meet: hierarchy and links that agree in both directions, dates on working days,
// sums that match a full recompute. Each test builds its own documents, so no state passes between
// tests and their order does not matter. Some tests look at the generated document directly, while
// others send it through task elements, project XML or a saved package and compare what comes
// back. Several also require that the generated plan holds enough assignments or summaries, so
// that a loop over nothing cannot pass.
class TestProjectGenerator : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs each private slot as a test and takes its rows from the slot of the same name
    // ending in _data, so the two names must be changed together.
    void projectIsConsistent_data();
    void projectIsConsistent();
    void sameSeedSameProject();
    void chainLinksEveryTask();
    void partDayChainFollowsOn_data();
    void partDayChainFollowsOn();
    void taskElementsRoundTrip();
    void damagedTaskElementsRefused();
    void appendsAfterExistingTasks();
    void mspdiImportsAsGenerated();
    void assignedResourcesAreOnTheSheet_data();
    void assignedResourcesAreOnTheSheet();
    void packageOpensWithItsRollUps();
    void assignmentWorkIsTheProgramsOwn();

private:
    static QString describe(const TLDocument &doc);
};

// Flattens a document to one line per task, in list order, so that two projects compare as strings
// and a failure shows the differing text. Rates, work and calendars are not in it; tests that care
// about those compare them separately.
QString TestProjectGenerator::describe(const TLDocument &doc)
{
    QString text;
    for (const TLTaskInfo *t : doc.taskList()) {
        text += QStringLiteral("%1 %2 L%3 P%4 %5-%6 d%7 [%8] [%9] [%10] %11\n")
                    .arg(t->ID)
                    .arg(t->Name)
                    .arg(t->Level)
                    .arg(t->ParentID)
                    .arg(t->Start)
                    .arg(t->Finish)
                    .arg(t->DurationSecs)
                    .arg(TLXmlValue::joinIdList(t->Childs), TLXmlValue::joinIdList(t->Depends),
                        TLXmlValue::joinIdList(t->Predecessors), t->Resources);
    }
    return text;
}

// The first two rows check consistency only. The two large ones also reach the 10,000-task
// threshold at which the test checks the shape of the project.
void TestProjectGenerator::projectIsConsistent_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("count");
    QTest::newRow("one task") << 1u << 1;
    QTest::newRow("small") << 7u << 40;
    QTest::newRow("ten thousand") << 42u << 10000;
    QTest::newRow("hundred thousand") << 42u << 100000;
}

void TestProjectGenerator::projectIsConsistent()
{
    QFETCH(quint32, seed);
    QFETCH(int, count);
    TLDocument doc;
    TLProjectGenerator generator(seed, count);
    generator.generate(doc);
    QCOMPARE(doc.taskCount(), count);
    QVERIFY(!doc.m_calendars.isEmpty());

    int maxLevel = 0;
    for (int pos = 0; pos < doc.taskCount(); ++pos) {
        const TLTaskInfo *task = doc.getTaskInfoAt(pos);
        // IDs run without gaps from 1 in document order, so position 0 holds ID 1. Other tests
        // here rely on this when they turn a position into an ID.
        QCOMPARE(task->ID, unsigned(pos + 1));
        QVERIFY(!task->isEmpty());
        maxLevel = qMax(maxLevel, task->Level);
        QVERIFY2(task->Finish >= task->Start, qPrintable(task->Name));
        // Nothing wrapped past the end of task time back to 1970.
        QVERIFY2(task->Start >= doc.m_projectStart, qPrintable(task->Name));
        // A ParentID of 0 marks a top-level task, which must then be at level 1. Otherwise the
        // parent must come earlier in the list, list this task as a child, sit exactly one level
        // above it and span its dates.
        if (task->ParentID) {
            const TLTaskInfo *parent = doc.getTaskInfoByID(task->ParentID);
            QVERIFY(parent);
            QVERIFY(doc.getPosByID(parent->ID) < pos);
            QVERIFY(parent->Childs.contains(task->ID));
            QCOMPARE(task->Level, parent->Level + 1);
            QVERIFY(parent->Start <= task->Start && parent->Finish >= task->Finish);
        } else {
            QCOMPARE(task->Level, 1);
        }
        // The reverse of the parent check: a listed child must name this task as its parent.
        // Together the two catch a hierarchy updated on one side only.
        for (unsigned int child : task->Childs)
            QCOMPARE(doc.getTaskInfoByID(child)->ParentID, task->ID);
        // A link is stored on both ends, in Predecessors of the later task and Depends of the
        // earlier one, and may join only tasks without children. A start equal to the
        // predecessor's finish is allowed.
        for (unsigned int id : task->Predecessors) {
            const TLTaskInfo *predecessor = doc.getTaskInfoByID(id);
            QVERIFY(predecessor);
            QVERIFY(predecessor->Depends.contains(task->ID));
            QVERIFY(!predecessor->isParent() && !task->isParent());
            QVERIFY2(task->Start >= predecessor->Finish, "a finish-to-start link is kept");
        }
        for (unsigned int id : task->Depends)
            QVERIFY(doc.getTaskInfoByID(id)->Predecessors.contains(task->ID));
        // Summaries are left out because their dates come from their sub-tasks, and milestones
        // because they are no bars.
        if (!task->isParent() && !task->Milestone) {
            // Generated bars start and end on working days.
            const QDateTime start = QDateTime::fromSecsSinceEpoch(task->Start, QTimeZone::utc());
            QVERIFY(TLTaskInfo::isWorkday(&doc, start) != 0);
        }
    }
    if (count >= 10000) {
        // Shaped like the sizes the program must handle: an outline a few levels deep,
        // about three links per ten tasks, assignments spread over the resource pool.
        QVERIFY(maxLevel >= 3);
        // Integer bounds that scale with the size: for 10,000 tasks, more than 2,000 and fewer
        // than 5,000 links, then more than 500 summaries and more than 3,333 assignments.
        QVERIFY2(generator.linkCount() > count / 5 && generator.linkCount() < count / 2,
            qPrintable(QString::number(generator.linkCount())));
        QVERIFY(generator.summaryCount() > count / 20);
        QVERIFY(generator.assignmentCount() > count / 3);
    }
}

void TestProjectGenerator::sameSeedSameProject()
{
    // Three separate documents, since generating into one that already has tasks appends to it.
    // The third, with another seed, shows that the seed really changes the result; without it a
    // generator that ignored its seed would pass.
    TLDocument a, b, c;
    TLProjectGenerator(5, 300).generate(a);
    TLProjectGenerator(5, 300).generate(b);
    TLProjectGenerator(6, 300).generate(c);
    QCOMPARE(describe(a), describe(b));
    QVERIFY(describe(a) != describe(c));
}

void TestProjectGenerator::chainLinksEveryTask()
{
    TLProjectGenerator::Options options;
    options.chain = true;
    TLDocument doc;
    TLProjectGenerator generator(3, 500, options);
    generator.generate(doc);
    // 500 tasks in a row have 499 links, the first task having no predecessor. The loop below
    // starts at position 1 for the same reason.
    QCOMPARE(generator.linkCount(), 499);
    for (int pos = 1; pos < doc.taskCount(); ++pos) {
        const TLTaskInfo *task = doc.getTaskInfoAt(pos);
        QCOMPARE(task->Level, 1);
        // The whole list is compared, so a second link besides the one to the task just before
        // fails as well.
        QCOMPARE(task->Predecessors, QList<unsigned int> { task->ID - 1 });
        QVERIFY(task->Start >= doc.getTaskInfoAt(pos - 1)->Finish);
    }
}

void TestProjectGenerator::partDayChainFollowsOn_data()
{
    QTest::addColumn<unsigned int>("length");
    // 10800 is 86400 / 8, so eight tasks fill a day exactly. 25000 does not divide the day: laid
    // end to end from midnight, the fourth task would run from 75000 to 100000, past the day's end
    // at 86400. The last row fills a day with one task.
    QTest::newRow("eighth day") << 10800u;
    QTest::newRow("not a divisor of the day") << 25000u;
    QTest::newRow("whole day") << 86400u;
}

void TestProjectGenerator::partDayChainFollowsOn()
{
    QFETCH(unsigned int, length);
    TLProjectGenerator::Options options;
    options.chain = true;
    options.leafDurationSecs = length;
    TLDocument doc;
    TLProjectGenerator(9, 3000, options).generate(doc);
    // Dates are read in UTC, which matches the test for midnight by remainder of 86400 below. A
    // finish is exclusive, so callers pass Finish - 1 to get the last day worked: a whole-day task
    // from Monday midnight finishes at Tuesday midnight, yet its last second is on Monday.
    auto dateOf = [](unsigned int t) { return QDateTime::fromSecsSinceEpoch(t, QTimeZone::utc()).date(); };
    auto isOff = [&doc](const QDate &d) {
        if (d.dayOfWeek() > 5)
            return true;
        // Any calendar entry covering the date counts as time off here, so this holds only while
        // the generator adds no entries for extra working days. qAsConst keeps the loop from
        // detaching the shared list.
        for (const TLCalendar *c : qAsConst(doc.m_calendars)) {
            if (c->contains(d))
                return true;
        }
        return false;
    };
    for (int pos = 0; pos < doc.taskCount(); ++pos) {
        const TLTaskInfo *task = doc.getTaskInfoAt(pos);
        QCOMPARE(task->DurationSecs, length);
        QVERIFY(task->Start < task->Finish);
        QVERIFY2(!isOff(dateOf(task->Start)), qPrintable(QString::number(task->ID)));
        // Inside one day the task takes its length; across a night it goes on at the next working day.
        if (dateOf(task->Start) == dateOf(task->Finish - 1))
            QCOMPARE(task->Finish - task->Start, length);
        else
            QVERIFY(task->Finish - task->Start >= length && !isOff(dateOf(task->Finish - 1)));
        // The gap is subtracted only after Start is known to be larger, as these are unsigned
        // values. A finish at Saturday midnight followed by a Monday start is a gap of two days;
        // the limit of under six leaves room for holidays next to a weekend.
        if (pos > 0) {
            const TLTaskInfo *previous = doc.getTaskInfoAt(pos - 1);
            QCOMPARE(task->Predecessors, QList<unsigned int> { previous->ID });
            // Straight after its predecessor, or at the next working day's start.
            QVERIFY(task->Start == previous->Finish
                || (task->Start > previous->Finish && task->Start % 86400 == 0
                    && task->Start - previous->Finish < 6 * 86400));
        }
    }
}

void TestProjectGenerator::taskElementsRoundTrip()
{
    TLDocument doc;
    TLProjectGenerator(11, 2000).generate(doc);
    const QByteArray xml = TLProjectGenerator::writeTaskElements(doc);
    TLDocument back;
    QVERIFY(TLProjectGenerator::readTaskElements(back, xml));
    back.m_calendars = {}; // exceptions are not part of the task elements
    // Two comparisons, because describe() covers only some fields: writing the read document again
    // must also give the same bytes, which covers everything else the writer puts out.
    QCOMPARE(describe(back), describe(doc));
    QCOMPARE(TLProjectGenerator::writeTaskElements(back), xml);
    // Assignments come back with their rates.
    int assignments = 0;
    for (int pos = 0; pos < doc.taskCount(); ++pos) {
        const TLTaskInfo *a = doc.getTaskInfoAt(pos);
        const TLTaskInfo *b = back.getTaskInfoAt(pos);
        // Sizes are compared first, since QCOMPARE leaves the test on failure and at(k) below
        // would otherwise run past the shorter list.
        QCOMPARE(b->ResourceList.size(), a->ResourceList.size());
        for (int k = 0; k < a->ResourceList.size(); ++k) {
            QCOMPARE(b->ResourceList.at(k)->Name, a->ResourceList.at(k)->Name);
            QCOMPARE(b->ResourceList.at(k)->WorkSecs, a->ResourceList.at(k)->WorkSecs);
            ++assignments;
        }
    }
    QVERIFY(assignments > 0);
}

void TestProjectGenerator::damagedTaskElementsRefused()
{
    TLDocument doc;
    TLProjectGenerator(2, 50).generate(doc);
    QByteArray xml = TLProjectGenerator::writeTaskElements(doc);
    TLDocument back;
    // Three kinds of refusal: input cut off halfway, a document type declaring an entity, and
    // well-formed XML with the wrong root. All read into the same document, which must hold no
    // tasks afterwards.
    QVERIFY(!TLProjectGenerator::readTaskElements(back, xml.left(xml.size() / 2)));
    QVERIFY(!TLProjectGenerator::readTaskElements(
        back, QByteArray("<!DOCTYPE Tasks [<!ENTITY x \"y\">]><Tasks><Task Name=\"&x;\"/></Tasks>")));
    QVERIFY(!TLProjectGenerator::readTaskElements(back, QByteArray("<Other/>")));
    QCOMPARE(back.taskCount(), 0);
}

void TestProjectGenerator::appendsAfterExistingTasks()
{
    TLDocument doc;
    TLProjectGenerator(1, 30).generate(doc);
    TLProjectGenerator(1, 30).generate(doc);
    QCOMPARE(doc.taskCount(), 60);
    for (int pos = 0; pos < 60; ++pos)
        QCOMPARE(doc.getTaskInfoAt(pos)->ID, unsigned(pos + 1));
    // Position 45 is ID 46, from the second run, which owns IDs 31 to 60. Its links and parent
    // must point into that range, not at the tasks of the first run that have the same place.
    const TLTaskInfo *task = doc.getTaskInfoAt(45);
    for (unsigned int id : task->Predecessors)
        QVERIFY(id > 30);
    if (task->ParentID)
        QVERIFY(task->ParentID > 30);
}

void TestProjectGenerator::mspdiImportsAsGenerated()
{
    TLDocument doc;
    TLProjectGenerator(9, 200).generate(doc);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("generated.xml"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(TLProjectGenerator::writeMspdi(doc));
    // Closed before the import so that the buffered data is on disk when the file is opened again
    // by path.
    file.close();

    TLDocument imported;
    QVERIFY(imported.loadFromXml(path));
    QCOMPARE(imported.taskCount(), doc.taskCount());
    int links = 0, children = 0;
    for (int pos = 0; pos < doc.taskCount(); ++pos) {
        const TLTaskInfo *a = doc.getTaskInfoAt(pos);
        // Matched by name, so the test does not depend on how the import numbers tasks. The totals
        // below rely on generated names being distinct. For the same reason links and children are
        // compared as counts, not as ID lists.
        const TLTaskInfo *b = imported.getTaskInfoByName(a->Name);
        QVERIFY2(b, qPrintable(a->Name));
        QCOMPARE(b->Level, a->Level);
        links += b->Predecessors.size();
        children += b->Childs.size();
    }
    int generatedLinks = 0, generatedChildren = 0;
    for (const TLTaskInfo *a : doc.taskList()) {
        generatedLinks += a->Predecessors.size();
        generatedChildren += a->Childs.size();
    }
    QCOMPARE(links, generatedLinks);
    QCOMPARE(children, generatedChildren);
    QVERIFY(imported.saveXml(dir.filePath(QStringLiteral("again.xml"))));
}

void TestProjectGenerator::assignedResourcesAreOnTheSheet_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("resources");
    // The project the pictures are made from, and one of the benchmarks' sizes.
    QTest::newRow("40 tasks, seed 7") << 7u << 40 << 0;
    // The last column is the number of distinct resources expected to be in use; 0, as in the row
    // above, skips that check.
    QTest::newRow("2,000 tasks: the whole pool") << 11u << 2000 << 50;
}

// Each resource a task is assigned to is a row of the sheet, with the assignment's ID and
// rates, and the sheet lists nothing else; appending to a project adds no second row for a
// resource already listed.
void TestProjectGenerator::assignedResourcesAreOnTheSheet()
{
    QFETCH(quint32, seed);
    QFETCH(int, count);
    QFETCH(int, resources);
    TLDocument doc;
    TLProjectGenerator generator(seed, count);
    generator.generate(doc);
    QVERIFY(generator.assignmentCount() > 0);
    QSet<QString> used;
    for (const TLTaskInfo *task : doc.taskList()) {
        for (const Resource *a : task->ResourceList) {
            used.insert(a->Name);
            const ResourceInfo *row = doc.m_resourceInfo->getResourceInfoByName(a->Name);
            QVERIFY2(row, qPrintable(a->Name));
            QCOMPARE(row->ID, a->ID);
            QCOMPARE(row->Type, a->Type);
            QCOMPARE(row->Cost, a->Cost);
            QCOMPARE(row->CostUnit, a->CostUnit);
        }
    }
    // Every used name was found on the sheet above, so equal counts mean the sheet has no row that
    // no task uses.
    QCOMPARE(doc.m_resourceInfo->m_resources.size(), used.size());
    if (resources > 0)
        QCOMPARE(used.size(), resources);
    // Strictly rising IDs also rule out duplicates.
    for (int i = 1; i < doc.m_resourceInfo->m_resources.size(); ++i)
        QVERIFY(doc.m_resourceInfo->m_resources.at(i - 1)->ID < doc.m_resourceInfo->m_resources.at(i)->ID);

    // A different seed appends different tasks to the same document, so resources already listed
    // are met again in new assignments.
    TLProjectGenerator(seed + 1, count).generate(doc);
    QSet<QString> names;
    for (const ResourceInfo *row : doc.m_resourceInfo->m_resources) {
        QVERIFY2(!names.contains(row->Name), qPrintable(row->Name));
        names.insert(row->Name);
    }
    // The caller owns the returned objects. They are counted and deleted before the comparison,
    // because a failing QCOMPARE returns at once and would leak them.
    const QVector<ResourceInfo *> unlisted = doc.m_resourceInfo->unlistedResources(&doc);
    const int missing = unlisted.size();
    qDeleteAll(unlisted);
    QCOMPARE(missing, 0);
}

// A generated package opens with the roll-ups its tasks give: each task's cost, work and
// remaining cost and each summary's progress are what a full roll-up of the opened plan
// gives, so that the first edit below a summary moves nothing the edit did not change.
void TestProjectGenerator::packageOpensWithItsRollUps()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("plan.tlpx"));
    {
        TLDocument doc;
        TLProjectGenerator(7, 60).generate(doc);
        // Rolled up before saving, so that the package itself carries the sums the test expects to
        // read back.
        TLProjectGenerator::rollUp(doc);
        QVERIFY(doc.saveTo(path, true, false));
    }
    // 17 significant digits tell any two different doubles apart, so comparing these strings is an
    // exact comparison, with no tolerance for rounding.
    const auto rollUps = [](const TLDocument &doc) {
        QStringList lines;
        for (const TLTaskInfo *t : doc.taskList())
            lines << QStringLiteral("%1 %2 %3 %4 %5")
                         .arg(t->ID)
                         .arg(t->Percent, 0, 'g', 17)
                         .arg(t->Cost, 0, 'g', 17)
                         .arg(t->Work, 0, 'g', 17)
                         .arg(t->RemainingCost, 0, 'g', 17);
        return lines;
    };
    TLDocument opened;
    QVERIFY(opened.loadFromTLGT(path));
    // Taken before anything is recomputed; the later comparison needs the values exactly as the
    // file gave them.
    const QStringList asOpened = rollUps(opened);
    // The plan has summaries partly done and costs to sum.
    bool summaryBegun = false;
    for (const TLTaskInfo *t : opened.taskList())
        summaryBegun = summaryBegun || (t->isParent() && t->Percent > 0.0 && t->Cost > 0.0);
    QVERIFY(summaryBegun);
    // What an edit of each task counts, then the full roll-up.
    for (TLTaskInfo *t : opened.taskList()) {
        // Only tasks without children compute their own cost and work. Summaries get theirs from
        // the roll-up after the loop, which therefore has to run last.
        if (!t->isParent())
            t->updateCostAndWork(&opened);
    }
    opened.rollUpAll();
    opened.updateAllSummaryPercent();
    QCOMPARE(rollUps(opened), asOpened);
}

// Each assignment holds the work the program gives an assignment of its task's duration:
// a task of n days at full units shows 8n hours of work, and the first duration edit of a
// task changes its cost by the days it adds and no more.
void TestProjectGenerator::assignmentWorkIsTheProgramsOwn()
{
    // The same arguments give the same plan on every call, so a position found in one copy names
    // the same task in the next.
    const auto generate = [](TLDocument &doc) {
        TLEditCheck::generate(doc, 5, 40, true);
        TLProjectGenerator::rollUp(doc);
    };
    TLDocument plan;
    generate(plan);
    int checked = 0;
    for (int pos = 0; pos < plan.taskCount(); ++pos) {
        const TLTaskInfo *generated = plan.getTaskInfoAt(pos);
        if (generated->isParent() || generated->ResourceList.isEmpty())
            continue;
        // A fresh copy for each task, so that each edit is the first one made to its plan and
        // earlier edits cannot push dates or change costs.
        TLDocument doc;
        generate(doc);
        TLTaskInfo *task = doc.getTaskInfoAt(pos);
        const QByteArray name = task->Name.toUtf8();
        const double days = TLTaskInfo::getDurValueByTaskInfo(&doc, task);
        // Percent is a fraction, 1.0 being full units. Two resources at full units on a three-day
        // task give units of 2.0 and an expected 3 * 8 * 2 = 48 hours.
        double units = 0.0;
        for (const Resource *a : task->ResourceList)
            units += a->Percent;
        QVERIFY2(days >= 1.0, name.constData());
        QVERIFY2(qFuzzyCompare(task->transforHourWork(&doc, task->Work), days * 8.0 * units), name.constData());
        // The cost must be wholly proportional to the duration: a three-day task costing 240 has a
        // day cost of 80 and must cost 320 at four days. The setter returns change flags, of which
        // only the one for dates is tested.
        const double costOfADay = task->Cost / days;
        QVERIFY2(costOfADay > 0.0, name.constData());
        QVERIFY(TLTaskEdits::setDuration(&doc, task, days + 1.0) & TLChange::Dates);
        QVERIFY2(qFuzzyCompare(task->Cost, costOfADay * (days + 1.0)), name.constData());
        ++checked;
    }
    // Guards against a plan where nearly every task is skipped as a summary or for having no
    // resources.
    QVERIFY(checked >= 5);
}

// The .moc include after this is needed because the Q_OBJECT class is declared in a source file,
// so its generated code has to be compiled here.
QTEST_MAIN(TestProjectGenerator)
#include "tst_projectgenerator.moc"
