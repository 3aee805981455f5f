#include "document/tldocument.h"
#include "model/rowcolumndata.h"
#include "model/tlcalendar.h"
#include "model/tltaskinfo.h"
#include "tlfilepathmanager.h"

#include <QPixmap>
#include <QtTest>

class TestDocument : public QObject
{
    Q_OBJECT
private slots:
    void newDocument();
    void themeColours();
    void lineStyle();
    void positionsRowsAndTags();
    void idLookupFollowsWrittenIds();
    void listChanges();
    void idsSpreadWideOrRepeated();
    void rowGeometry();
    void rowByPointY();
    void rowGeometryAgreesWithWalk();
    void milestoneHit();
    void uniqueNames();
    void namesCountedInParts();
    void totalsAndExtremes();
    void minorUnit();
    void dependRebuild();
    void findAndReplace();
    void picturesBySuffix();
    void autosaveRemovedOnClose();
    void manyTasksLookUp();
};

static TLTaskInfo *addTask(TLDocument &doc, unsigned int id, unsigned int hide = 0, double height = 30.0)
{
    auto *task = new TLTaskInfo;
    task->ID = id;
    task->HideID = hide;
    task->Name = QStringLiteral("Task %1").arg(id);
    doc.appendTaskInfoList(task);
    doc.m_rowColumn->m_rowHeights.append(height);
    return task;
}

void TestDocument::newDocument()
{
    TLDocument doc;
    QCOMPARE(doc.m_dayTimes.size(), 2);
    QCOMPARE(doc.m_dayTimes.at(0)->start, 28800u);
    QCOMPARE(doc.m_dayTimes.at(0)->finish, 43200u);
    QCOMPARE(doc.m_dayTimes.at(1)->start, 46800u);
    QCOMPARE(doc.m_dayTimes.at(1)->finish, 61200u);
    for (int day = 1; day <= 5; ++day)
        QVERIFY(doc.isWorkDayOfWeek(day));
    QVERIFY(!doc.isWorkDayOfWeek(6));
    QVERIFY(!doc.isWorkDayOfWeek(7));
    QVERIFY(!doc.isWorkDayOfWeek(0));
    QCOMPARE(doc.m_majorUnit, 3);
    QCOMPARE(doc.m_minorUnit, 0);
    QCOMPARE(doc.m_unitWidth, 100);
    QVERIFY(doc.m_autoZoom);
    QCOMPARE(doc.m_projectUnit, 4);
    QCOMPARE(doc.m_themeIndex, 0);
    QVERIFY(doc.m_taskCollection && doc.m_resourceInfo && doc.m_rowColumn && doc.m_projectXml);
    QVERIFY(QRegularExpression(QStringLiteral("^\\{[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\}$"))
                .match(doc.m_docGuid)
                .hasMatch());
    TLDocument other;
    QVERIFY(doc.m_docGuid != other.m_docGuid);
}

void TestDocument::themeColours()
{
    TLDocument doc;
    QCOMPARE(doc.themeColor(2), QColor(110, 183, 255));
    QCOMPARE(doc.themeColor(1).alpha(), 150);
    QCOMPARE(doc.themeColor(8), QColor(255, 255, 255));
    doc.m_themeIndex = 8;
    QCOMPARE(doc.themeColor(2), QColor(255, 255, 255));
    doc.m_themeIndex = -1;
    QCOMPARE(doc.themeColor(2), QColor(255, 255, 255));
    doc.setThemeIndexBodyColor(3, Qt::red);
    doc.setThemeIndexBodyColor(8, Qt::red);
    doc.m_themeIndex = 3;
    QCOMPARE(doc.themeColor(2), QColor(Qt::red));
    QCOMPARE(doc.themeColor(4), QColor(0x52, 0x72, 0xac));
    doc.m_themeIndex = 2;
    QCOMPARE(doc.themeColor(2), QColor(0x70, 0x73, 0xce));
}

void TestDocument::lineStyle()
{
    TLDocument doc;
    QCOMPARE(doc.getlineCol(), QColor(0, 0, 0, 255));
    doc.setLineindex(24);
    QCOMPARE(doc.getLineindex(), 0);
    doc.setLineindex(-1);
    QCOMPARE(doc.getLineindex(), 0);
    doc.setLineindex(23);
    QCOMPARE(doc.getLineindex(), 23);
    doc.setlinewidth(0);
    QCOMPARE(doc.getlinewidth(), 1.0);
    doc.setlinewidth(-2);
    QCOMPARE(doc.getlinewidth(), 1.0);
    doc.setlineroudingsize(-1);
    QCOMPARE(doc.getlineroundingsize(), 0.0);
}

void TestDocument::positionsRowsAndTags()
{
    TLDocument doc;
    TLTaskInfo *a = addTask(doc, 1);
    TLTaskInfo *b = addTask(doc, 2, 1);
    TLTaskInfo *c = addTask(doc, 3);
    a->IsToggler = true;
    a->Childs << 2;
    b->ParentID = 1;
    QCOMPARE(doc.getPosByID(3), 2);
    QCOMPARE(doc.getTaskInfoByRow(0), a);
    QCOMPARE(doc.getTaskInfoByRow(1), c);
    QVERIFY(!doc.getTaskInfoByRow(2));
    QVERIFY(!doc.getTaskInfoByRow(-1));
    QCOMPARE(doc.getPosByRow(1), 2);
    QCOMPARE(doc.getTagByRow(1), 3);
    QCOMPARE(doc.getTagByRow(5), 0);
    QCOMPARE(doc.getRowByTaskID(2), 0);
    QCOMPARE(doc.getTagByTaskID(2), 1);
    QCOMPARE(doc.getRowByTaskID(99), -1);
    QCOMPARE(doc.getTagByTaskID(99), 0);
    QVERIFY(!doc.getTaskByTag(2));
    QCOMPARE(doc.getTaskByTag(3), c);
    QVERIFY(!doc.getTaskByTag(0));
    QVERIFY(!doc.getTaskByTag(4));
    QVERIFY(!doc.getTaskInfoAt(3));
    QVERIFY(!doc.getTaskInfoAt(-1));
    QCOMPARE(doc.getPreTaskInfoByTaskInfo(c), b);
    QVERIFY(!doc.getPreTaskInfoByTaskInfo(a));
    QVERIFY(!doc.getPreTaskInfoByTaskInfo(nullptr));
    QCOMPARE(doc.getTaskInfoByName(QStringLiteral("  Task 3 ")), c);

    // Expanding shows the hidden row once the rows are told about it.
    TLTaskInfo::recurveShowOrHide(&doc, a, a, false);
    QCOMPARE(doc.getTaskInfoByRow(1), b);
    QCOMPARE(doc.getTagByTaskID(2), 2);
    QCOMPARE(doc.m_rowColumn->rowCount(), 3);
}

void TestDocument::idLookupFollowsWrittenIds()
{
    TLDocument doc;
    TLTaskInfo *a = addTask(doc, 0);
    TLTaskInfo *b = addTask(doc, 0);
    QCOMPARE(doc.getTaskInfoByID(0), a);
    // Ids are written after appending; the index must never answer with a stale task.
    a->ID = 10;
    b->ID = 11;
    QCOMPARE(doc.getTaskInfoByID(11), b);
    QCOMPARE(doc.getTaskInfoByID(10), a);
    QVERIFY(!doc.getTaskInfoByID(0));
    a->ID = 12;
    QVERIFY(!doc.getTaskInfoByID(10));
    QCOMPARE(doc.getPosByID(12), 0);
    QVERIFY(doc.isHaveSameTaskID(11));
    QVERIFY(!doc.isHaveSameTaskID(10));
    QCOMPARE(doc.maxTaskID(), 12u);
}

// Ids far apart (a file's own numbering) are found as well as 1..n; of two tasks with
// one id the first is found.
void TestDocument::idsSpreadWideOrRepeated()
{
    TLDocument doc;
    const QList<unsigned int> ids = { 7, 4000000000u, 900000, 7, 1 };
    for (unsigned int id : ids)
        addTask(doc, id);
    QCOMPARE(doc.getPosByID(4000000000u), 1);
    QCOMPARE(doc.getPosByID(900000), 2);
    QCOMPARE(doc.getPosByID(7), 0);
    QCOMPARE(doc.getPosByID(1), 4);
    QCOMPARE(doc.getPosByID(2), -1);
    QCOMPARE(doc.getPosByID(4294967295u), -1);
    // Narrowed to ids close together, the same answers.
    doc.getTaskInfoByID(4000000000u)->ID = 3;
    doc.getTaskInfoByID(900000)->ID = 2;
    QCOMPARE(doc.getPosByID(3), 1);
    QCOMPARE(doc.getPosByID(2), 2);
    QCOMPARE(doc.getPosByID(7), 0);
    QCOMPARE(doc.getPosByID(900000), -1);
    QCOMPARE(doc.getPosByID(4294967295u), -1);
}

void TestDocument::listChanges()
{
    TLDocument doc;
    addTask(doc, 1);
    addTask(doc, 2, 1);
    addTask(doc, 3);
    auto *inserted = new TLTaskInfo;
    inserted->ID = 4;
    doc.insertTaskInfoList(1, inserted);
    QCOMPARE(doc.getPosByID(4), 2);
    QCOMPARE(doc.getPosByID(3), 3);
    auto *front = new TLTaskInfo;
    front->ID = 5;
    doc.insertTaskInfoList(-3, front);
    QCOMPARE(doc.getPosByID(5), 0);
    auto *last = new TLTaskInfo;
    last->ID = 6;
    doc.insertTaskInfoList(40, last);
    QCOMPARE(doc.getPosByID(6), doc.taskCount() - 1);

    doc.m_rowColumn->m_rowHeights = { 10, 20, 30, 40, 50, 60 };
    doc.removeTaskInfoByID(4);
    QCOMPARE(doc.getPosByID(4), -1);
    QCOMPARE(doc.getPosByID(3), 3);
    QCOMPARE(doc.m_rowColumn->m_rowHeights, (QList<double> { 10, 20, 30, 50, 60 }));
    doc.removeTaskInfoByID(77);
    QCOMPARE(doc.taskCount(), 5);
    QList<unsigned int> top;
    doc.taskParentZeroIDList(top);
    QCOMPARE(top, (QList<unsigned int> { 5, 1, 2, 3, 6 }));
    doc.clearTaskInfoList();
    QCOMPARE(doc.taskCount(), 0);
    QVERIFY(!doc.getTaskInfoByID(3));
}

void TestDocument::rowGeometry()
{
    TLDocument doc;
    QCOMPARE(doc.getRowYByPos(0, false), 40.0);
    addTask(doc, 1);
    addTask(doc, 2, 1);
    addTask(doc, 3, 0, 50);
    QCOMPARE(doc.getRowYByRow(0, false), 70.0);
    QCOMPARE(doc.getRowYByRow(0, true), 47.0);
    QCOMPARE(doc.getRowYByRow(-1, true), 40.0);
    QCOMPARE(doc.getRowYByRow(1, false), 120.0);
    QCOMPARE(doc.getRowYByRow(1, true), 70.0 + 17.0);
    QCOMPARE(doc.getRowYByRow(7, false), 40.0);
    QCOMPARE(doc.getRowYByPos(-1, false), 40.0);
    // A hidden position gives the bottom of the last row.
    QCOMPARE(doc.getRowYByPos(1, false), 120.0);
}

void TestDocument::rowByPointY()
{
    TLDocument doc;
    addTask(doc, 1);
    addTask(doc, 2);
    QCOMPARE(doc.getRowByPtY(40), -1);
    QCOMPARE(doc.getRowByPtY(40.5), 0);
    QCOMPARE(doc.getRowByPtY(70), 0);
    QCOMPARE(doc.getRowByPtY(70.5), 1);
    QCOMPARE(doc.getRowByPtY(101), -1);
    QCOMPARE(doc.getRowByPtY(101, true), 1);
    QCOMPARE(doc.getRowByPtY(10, true), -1);
}

// The row geometry as a plain walk over the list, to compare the indexed answers with.
static double walkedBottom(const TLDocument &doc, int pos)
{
    double bottom = 40.0;
    const bool shown = pos < doc.taskCount() && doc.getTaskInfoAt(pos)->HideID == 0;
    for (int p = 0; p < doc.taskCount(); ++p) {
        if (doc.getTaskInfoAt(p)->HideID != 0)
            continue;
        if (shown && p > pos)
            break;
        bottom += doc.m_rowColumn->getRowHeightByPos(p, true);
    }
    return bottom;
}

static int walkedRow(const TLDocument &doc, double y)
{
    double bottom = 40.0;
    int row = 0;
    for (int p = 0; p < doc.taskCount(); ++p) {
        if (doc.getTaskInfoAt(p)->HideID != 0)
            continue;
        const double height = doc.m_rowColumn->getRowHeightByPos(p, true);
        bottom += height;
        if (y > bottom - height && y <= bottom)
            return row;
        ++row;
    }
    return -1;
}

void TestDocument::rowGeometryAgreesWithWalk()
{
    TLDocument doc;
    const double heights[] = { 30, 0, 45.5, 30, 0, 60, 12, 30 };
    for (int i = 0; i < 8; ++i)
        addTask(doc, unsigned(i + 1), i == 3 ? 1u : 0u, heights[i]);
    auto compareAll = [&doc]() {
        for (int pos = -1; pos <= doc.taskCount(); ++pos)
            QCOMPARE(doc.getRowYByPos(pos, false), pos < 0 ? 40.0 : walkedBottom(doc, pos));
        for (double y = 0; y < 300; y += 2.5)
            QCOMPARE(doc.getRowByPtY(y), walkedRow(doc, y));
    };
    compareAll();
    doc.m_rowColumn->replaceRowHeight(2, 10); // through the grid model
    compareAll();
    doc.m_rowColumn->m_rowHeights[5] = 5; // written directly
    compareAll();
    doc.m_rowColumn->m_rowHeights[6] = -20; // damaged: heights no longer only grow
    compareAll();
    doc.getTaskInfoAt(3)->HideID = 0;
    doc.invalidateRows();
    compareAll();
}

void TestDocument::milestoneHit()
{
    TLDocument doc;
    TLTaskInfo *task = addTask(doc, 1);
    task->Milestone = true;
    task->BarBegin = QPointF(200, 40);
    task->BarEnd = QPointF(200, 40);
    doc.m_unitWidth = 60;
    QVERIFY(!doc.getTaskInfoByToScenePoint(QPointF(222, 50), true));
    QCOMPARE(doc.getTaskInfoByToScenePoint(QPointF(222.5, 50), true), task);
    QCOMPARE(doc.getTaskInfoByToScenePoint(QPointF(237.5, 50), true), task);
    QVERIFY(!doc.getTaskInfoByToScenePoint(QPointF(238, 50), true));
    doc.m_unitWidth = 30;
    QCOMPARE(doc.getTaskInfoByToScenePoint(QPointF(200, 50), true), task);
    QVERIFY(!doc.getTaskInfoByToScenePoint(QPointF(216, 50), true));
    QCOMPARE(doc.getTaskInfoByToScenePoint(QPointF(999, 50), false), task);
    QVERIFY(!doc.getTaskInfoByToScenePoint(QPointF(200, 80), false));
    task->MilestoneBar = true;
    task->BarEnd = QPointF(300, 40);
    QCOMPARE(doc.getTaskInfoByToScenePoint(QPointF(302, 50), true), task);
    QVERIFY(!doc.getTaskInfoByToScenePoint(QPointF(197.5, 50), true));
}

void TestDocument::uniqueNames()
{
    TLDocument doc;
    for (unsigned int id = 1; id <= 4; ++id)
        addTask(doc, id);
    doc.getTaskInfoAt(0)->Name = QStringLiteral("Design");
    doc.getTaskInfoAt(1)->Name = QStringLiteral("Design5");
    QCOMPARE(doc.differentSuffixTaskName(QStringLiteral("Fresh"), false), QStringLiteral("Fresh"));
    QCOMPARE(doc.differentSuffixTaskName(QStringLiteral("Design"), false), QStringLiteral("Design56"));
    RowColumnData::s_columnNames.insert(1, QStringLiteral("Task Name"));
    doc.getTaskInfoAt(2)->Name = QStringLiteral("Task Name5");
    // A default name takes the first free number from 2, not the number of tasks + 1: no
    // number is skipped because another task was renamed.
    QCOMPARE(doc.differentSuffixTaskName(QStringLiteral("Design"), true), QStringLiteral("Task Name2"));
    doc.getTaskInfoAt(2)->Name = QStringLiteral("Task Name2");
    QCOMPARE(doc.differentSuffixTaskName(QStringLiteral("Design"), true), QStringLiteral("Task Name3"));
    doc.getTaskInfoAt(2)->Name = QStringLiteral("Task Name5");
    QVERIFY(doc.isHaveSameTaskName(QStringLiteral(" Design5 ")));

    // Renaming through the field is seen by the next look-up; the first task with a name wins.
    doc.getTaskInfoAt(3)->Name = QStringLiteral("Design");
    QCOMPARE(doc.getTaskInfoByName(QStringLiteral("Design")), doc.getTaskInfoAt(0));
    doc.getTaskInfoAt(0)->Name = QStringLiteral("Renamed");
    QCOMPARE(doc.getTaskInfoByName(QStringLiteral("Design")), doc.getTaskInfoAt(3));
    QCOMPARE(doc.getTaskInfoByName(QStringLiteral("Renamed ")), doc.getTaskInfoAt(0));
    doc.getTaskInfoAt(1)->Name.append(QStringLiteral("x"));
    QCOMPARE(doc.getTaskInfoByName(QStringLiteral("Design5x")), doc.getTaskInfoAt(1));
    QVERIFY(!doc.getTaskInfoByName(QStringLiteral("Design5")));
}

void TestDocument::namesCountedInParts()
{
    // Counted while idle in parts with the list changed between them, before and past the
    // part counted so far: the counts come out as one count of the list as it ends.
    TLDocument doc;
    const int tasks = 20000;
    for (int id = 1; id <= tasks; ++id)
        addTask(doc, unsigned(id));
    QVERIFY(!doc.taskNamesCounted());
    unsigned int next = tasks;
    int parts = 0;
    while (!doc.countTaskNamesPart(0)) { // parts of 1,024 tasks
        ++parts;
        auto *front = new TLTaskInfo;
        front->ID = ++next;
        front->Name = QStringLiteral("Front %1").arg(parts);
        doc.insertTaskInfoAt(0, front);
        delete doc.takeTaskInfoAt(2); // "Task 2", "Task 3", ... in turn
        doc.getTaskInfoAt(5)->Name = QStringLiteral("Renamed %1").arg(parts);
        doc.moveTaskInfo(1, doc.taskList().size() - 1);
        delete doc.takeTaskInfoAt(doc.taskList().size() - 2);
        QVERIFY(!doc.taskNamesCounted());
    }
    QVERIFY(doc.taskNamesCounted());
    QVERIFY(parts > 10);
    QSet<QString> names;
    for (const TLTaskInfo *task : doc.taskList())
        names.insert(task->Name);
    for (unsigned int id = 1; id <= next; ++id) {
        for (const QString &name : { QStringLiteral("Task %1").arg(id), QStringLiteral("Front %1").arg(id),
                 QStringLiteral("Renamed %1").arg(id) })
            QCOMPARE(doc.isHaveSameTaskName(name), names.contains(name));
    }
    int free = 2;
    while (names.contains(QStringLiteral("Task 7%1").arg(free)))
        ++free;
    const QString seven = QStringLiteral("Task 7");
    QCOMPARE(doc.differentSuffixTaskName(seven, false), names.contains(seven) ? seven + QString::number(free) : seven);
}

void TestDocument::totalsAndExtremes()
{
    TLDocument doc;
    QCOMPARE(doc.getMinStartSecs(), 0u);
    QCOMPARE(doc.getMaxFinishSecs(), 0u);
    QCOMPARE(doc.getToltalCost(), 0.0);
    TLTaskInfo *a = addTask(doc, 1);
    TLTaskInfo *b = addTask(doc, 2);
    TLTaskInfo *c = addTask(doc, 3);
    a->Start = 500;
    a->Finish = 900;
    b->Start = 300;
    b->Finish = 4000000000u;
    c->Start = 700;
    c->ParentID = 1;
    a->Cost = 10;
    b->Cost = 5;
    c->Cost = 100;
    a->RemainingCost = 1;
    c->RemainingCost = 50;
    QCOMPARE(doc.getMinStartSecs(), 300u);
    QCOMPARE(doc.getMaxFinishSecs(), 4000000000u);
    QCOMPARE(doc.getToltalCost(), 15.0);
    QCOMPARE(doc.getCostToCompletion(), 1.0);
}

void TestDocument::minorUnit()
{
    TLDocument doc;
    QCOMPARE(doc.getMinorUnit(), 4);
    doc.m_majorUnit = 0;
    doc.m_minorUnit = 2;
    QCOMPARE(doc.getMinorUnit(), 2);
    QCOMPARE(TLDocument::getNameByMinorUnit(4, false), QStringLiteral("d"));
    QCOMPARE(TLDocument::getNameByMinorUnit(6, false), QStringLiteral("min"));
    QCOMPARE(TLDocument::getNameByMinorUnit(4, true), QStringLiteral("Workday"));
    QVERIFY(TLDocument::getNameByMinorUnit(7, true).isEmpty());
}

void TestDocument::dependRebuild()
{
    TLDocument doc;
    TLTaskInfo *a = addTask(doc, 1);
    TLTaskInfo *b = addTask(doc, 2);
    TLTaskInfo *c = addTask(doc, 3);
    a->Depends << 3 << 2 << 0 << 9;
    doc.updateDependTask(false);
    QCOMPARE(a->Depends, (QList<unsigned int> { 0, 2, 3, 9 }));
    QCOMPARE(b->Predecessors, (QList<unsigned int> { 1 }));
    QCOMPARE(c->Predecessors, (QList<unsigned int> { 1 }));
    c->Predecessors << 2;
    doc.updateDependTask(true);
    QCOMPARE(b->Depends, (QList<unsigned int> { 3 }));
    QCOMPARE(a->Depends, (QList<unsigned int> { 0, 2, 3, 9 }));
}

void TestDocument::findAndReplace()
{
    const QString rich = QStringLiteral("<p>Pour <b>concrete</b> then concrete again</p>");
    QVERIFY(TLDocument::findTextStr(rich, QStringLiteral("CONCRETE"), false, false));
    QVERIFY(!TLDocument::findTextStr(rich, QStringLiteral("CONCRETE"), true, false));
    QVERIFY(!TLDocument::findTextStr(rich, QStringLiteral("concr"), false, true));
    QVERIFY(!TLDocument::findTextStr(QString(), QStringLiteral("x"), false, false));

    QString text = rich;
    QVERIFY(
        !TLDocument::replaceTextStr(text, QStringLiteral("concrete"), QStringLiteral("concrete"), false, false, false));
    QCOMPARE(text, rich);
    QVERIFY(TLDocument::replaceTextStr(text, QStringLiteral("concrete"), QStringLiteral("steel"), false, false, true));
    QCOMPARE(text, QStringLiteral("Pour steel then concrete again"));
    // A replacement that contains the searched text must not loop.
    QVERIFY(TLDocument::replaceTextStr(text, QStringLiteral("e"), QStringLiteral("ee"), true, false, false));
    QCOMPARE(text, QStringLiteral("Pour steeeel theen concreetee again"));
}

void TestDocument::picturesBySuffix()
{
    QTemporaryDir dir;
    QPixmap picture(4, 4);
    picture.fill(Qt::blue);
    QVERIFY(!TLDocument::savePixmapToFile(QPixmap(), dir.filePath(QStringLiteral("null.png"))));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("null.png"))));
    QVERIFY(TLDocument::savePixmapToFile(picture, dir.filePath(QStringLiteral("a.PGM"))));
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("a.ppm"))));
    QVERIFY(TLDocument::savePixmapToFile(picture, dir.filePath(QStringLiteral("b"))));
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("b.png"))));
    QVERIFY(TLDocument::savePixmapToFile(picture, dir.filePath(QStringLiteral("c.JPG"))));
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("c.jpg"))));
    QVERIFY(TLDocument::savePixmapToFile(picture, dir.filePath(QStringLiteral("d.gif"))));
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("d.png"))));
    QCOMPARE(TLDocument::suffixToFormat(QStringLiteral("TIFF")), QStringLiteral("TIFF"));
    QCOMPARE(TLDocument::formatToSuffix(QStringLiteral("jpeg")), QStringLiteral("jpeg"));
}

void TestDocument::autosaveRemovedOnClose()
{
    const QString folder = TLFilePathManager::configDir(QStringLiteral("autosave"));
    QVERIFY(!folder.isEmpty());
    const QString mine = folder + QStringLiteral("/plan_backup_1a2b3c4d.tlpx");
    const QString other = folder + QStringLiteral("/other_backup_99999999.tlpx");
    for (const QString &path : { mine, other }) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    {
        TLDocument unnamed; // no backup of its own: nothing removed
    }
    QVERIFY(QFile::exists(mine) && QFile::exists(other));
    auto *doc = new TLDocument;
    doc->m_autosaveName = QStringLiteral("plan_backup_1a2b3c4d");
    doc->m_calendars.append(new TLCalendar);
    doc->calendarsChanged();
    addTask(*doc, 1);
    delete doc;
    QVERIFY(!QFile::exists(mine));
    QVERIFY(QFile::exists(other));

    // A name that climbs out of the autosave folder never removes anything.
    const QString outside = TLFilePathManager::configPath(QStringLiteral("victim.tlpx"));
    {
        QFile file(outside);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    {
        TLDocument climbing;
        climbing.m_autosaveName = QStringLiteral("../victim");
    }
    QVERIFY(QFile::exists(outside));
}

void TestDocument::manyTasksLookUp()
{
    // Look-ups go through the indexes beside the list: 20,000 look-ups on 20,000
    // tasks finish quickly and agree with the list.
    TLDocument doc;
    const int count = 20000;
    for (int i = 0; i < count; ++i)
        addTask(doc, unsigned(count - i), (i % 3 == 1) ? 1u : 0u);
    int shown = 0;
    for (int i = 0; i < count; ++i) {
        const unsigned int id = unsigned(count - i);
        QCOMPARE(doc.getPosByID(id), i);
        if (i % 3 != 1) {
            QCOMPARE(doc.getRowByTaskID(id), shown);
            QCOMPARE(doc.getPosByRow(shown), i);
            ++shown;
        }
    }
    QCOMPARE(doc.visibleRowCount(), shown);
}

QTEST_MAIN(TestDocument)
#include "tst_document.moc"
