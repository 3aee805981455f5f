/*
 * Checks how a TLTaskInfo is stored as a Task XML element and read back. Most tests either save a
 * task through write() and inspect or reread the element, or build an element from literal XML
 * through element() and feed it to parse(). fullTask() supplies the filled task that the round
 * trip and the attribute name test share, while the number and id list tests run once per row of
 * their data tables. Each test creates its own tasks and QDomDocument, so the tests share no state
 * and do not depend on running order.
 */
#include "model/resource.h"
#include "model/tlhyperlink.h"
#include "model/tltaskinfo.h"

#include <QDomDocument>
#include <QtTest>

// Qt Test runs the private slots in the order they are declared. A slot ending in _data is not a
// test itself: it fills the table for the slot with the same base name, which then runs once per
// row. The static helpers are not slots, so they are never run as tests.
class TestTaskElement : public QObject
{
    Q_OBJECT
private slots:
    void roundTripKeepsEveryStoredField();
    void attributeNames();
    void emptyTaskWritesNothing();
    void idLists_data();
    void idLists();
    void numbers_data();
    void numbers();
    void labelStylesAndColours();
    void flagsReadAsIntegers();
    void childrenOnlyWhenNeeded();
    void secondResourceListReplacesFirst();
    void parseAppendsToLists();
    void resourceDefaultsAndDamage();
    void damagedElementNeverFails();

private:
    static QDomElement write(const TLTaskInfo &task, QDomDocument &doc);
    static QDomElement element(const QString &xml, QDomDocument &doc);
};

// Saves the task under a new TaskList root and returns its Task child. The caller supplies the
// document, so the tree behind the returned element outlives this function.
QDomElement TestTaskElement::write(const TLTaskInfo &task, QDomDocument &doc)
{
    // Starting from an empty document lets one doc be reused for several writes; without this the
    // new list would join the earlier tree.
    doc = QDomDocument();
    QDomElement list = doc.createElement(QStringLiteral("TaskList"));
    doc.appendChild(list);
    task.saveTo(list, 0);
    // Null when saveTo() added no Task element, which emptyTaskWritesNothing() relies on.
    return list.firstChildElement(QStringLiteral("Task"));
}

QDomElement TestTaskElement::element(const QString &xml, QDomDocument &doc)
{
    doc = QDomDocument();
    // Malformed XML gives a null element.
    if (!doc.setContent(xml))
        return QDomElement();
    return doc.documentElement();
}

// The caller owns the returned task; the tests put it in a QScopedPointer. Neighbouring fields of
// one type get different values where it matters, such as 11 to 14 for LateStart to BaseFinish, so
// two swapped attributes would show up.
static TLTaskInfo *fullTask()
{
    auto *task = new TLTaskInfo;
    task->Resources = QStringLiteral("Ann; Bob");
    // The brackets, ampersand and quotes need escaping in XML text. The round trip passes the DOM
    // element directly to parse(), so they are escaped only when toString() serializes the
    // documents for the final comparison.
    task->Name = QStringLiteral("Design <review> & \"sign\"");
    // Has to stay within 0 to 8, because parse() limits Priority to that range and a larger value
    // would not survive the round trip.
    task->Priority = 7;
    task->Progress = 5;
    task->Percent = 0.1;
    // Above 2147483647 but below 4294967296, so a reader or writer going through a signed 32-bit
    // integer would lose the value.
    task->Start = 4000000000u;
    task->Finish = 4000086400u;
    task->LateStart = 11;
    task->LateFinish = 12;
    task->BaseStart = 13;
    task->BaseFinish = 14;
    task->EarlySlack = QStringLiteral("2.5 d");
    task->LateSlack = QStringLiteral("3 h");
    task->DurationSecs = 3000000000u;
    task->DurationUnits = 6;
    task->Work = 12.75;
    task->Cost = 1234.5678;
    // One third has no finite decimal form. Written with six digits it would come back as
    // 0.333333, off by about one part in a million, while QCOMPARE on doubles tolerates only about
    // one part in 10^12.
    task->RemainingCost = 1.0 / 3.0;
    task->BaselineCost = QStringLiteral("99.5");
    task->Notes = QStringLiteral("line one\nline two");
    task->CriticalPath = true;
    task->CountWidth = 123.25;
    task->FirstWidth = 61.5;
    task->Milestone = true;
    task->MilestoneBar = true;
    task->BaseLineNumber = 3;
    task->FontColor = QStringLiteral("#112233");
    task->BackGroundColor = QStringLiteral("#445566");
    task->LastSaveDate = QStringLiteral("2026-12-01");
    task->BaseLinePointxBegin = 21;
    task->BaseLinePointxEnd = 22;
    task->IsToggler = true;
    task->Level = 2;
    task->ID = 7;
    task->ParentID = 3;
    task->HideID = 3;
    task->m_Istyletext = QStringLiteral("in");
    task->m_Ifontdesign = QStringLiteral("Bold");
    task->m_Istylefontname = QStringLiteral("DejaVu Sans");
    task->m_Istyletextsize = 12;
    // Three different channel bytes make a swapped channel visible; this colour is expected in the
    // file as #123456.
    task->m_IstyletextCol = QColor(0x12, 0x34, 0x56);
    task->m_Bestyletext = QStringLiteral("after");
    task->m_Befontdesign = QStringLiteral("Bold Italic");
    task->m_Bestylefontname = QStringLiteral("Liberation Serif");
    task->m_Bestyletextsize = 8;
    task->m_BestyletextCol = QColor(0xab, 0xcd, 0xef);
    task->CustomizeColunmName = QStringLiteral("custom");
    // Two entries are needed to exercise the separator: 9 and 10 are stored as "9;10".
    task->Depends << 9 << 10;
    task->Predecessors << 5;
    task->SplitPointList << 100 << 200;
    task->SplitOffsetDuration << 50;
    task->Childs << 8;
    task->Font.setFamily(QStringLiteral("DejaVu Serif"));
    task->Font.setPointSize(15);
    // A default QFont normally has these styles off, so turning all four on reveals any that is
    // not stored.
    task->Font.setBold(true);
    task->Font.setItalic(true);
    task->Font.setUnderline(true);
    task->Font.setStrikeOut(true);
    // ID and Name are not set here, yet the round trip expects 1 and H1 for them.
    TLHyperlink *link = task->Hyperlinks.autoAddHyperlink();
    link->Type = TLHyperlink::Internet;
    link->Address = QStringLiteral("example.com");
    link->Default = true;
    // The list stores the pointer, so the resource must be on the heap to outlast this function.
    auto *resource = new Resource;
    resource->Name = QStringLiteral("Ann");
    resource->Percent = 0.5;
    resource->WorkSecs = 86400;
    resource->ID = 2;
    resource->Type = 3;
    resource->Cost = 10.25;
    resource->CostUnit = 2;
    resource->OvertimeCost = 15.5;
    // A new Resource has 1 here, so 0 proves that the attribute is really read instead of the
    // default being left in place.
    resource->OvertimeUnit = 0;
    resource->CostPer = 7;
    task->ResourceList.append(resource);
    return task;
}

void TestTaskElement::roundTripKeepsEveryStoredField()
{
    QScopedPointer<TLTaskInfo> source(fullTask());
    QDomDocument doc;
    const QDomElement e = write(*source, doc);
    QVERIFY(!e.isNull());
    TLTaskInfo read;
    QVERIFY(read.parse(e, 0));

    QCOMPARE(read.Resources, source->Resources);
    QCOMPARE(read.Name, source->Name);
    QCOMPARE(read.Priority, 7);
    QCOMPARE(read.Progress, 5);
    QCOMPARE(read.Percent, 0.1);
    QCOMPARE(read.Start, 4000000000u);
    QCOMPARE(read.Finish, 4000086400u);
    QCOMPARE(read.LateStart, 11u);
    QCOMPARE(read.LateFinish, 12u);
    QCOMPARE(read.BaseStart, 13u);
    QCOMPARE(read.BaseFinish, 14u);
    QCOMPARE(read.EarlySlack, source->EarlySlack);
    QCOMPARE(read.LateSlack, source->LateSlack);
    QCOMPARE(read.DurationSecs, 3000000000u);
    QCOMPARE(read.DurationUnits, 6u);
    QCOMPARE(read.Work, 12.75);
    QCOMPARE(read.Cost, 1234.5678);
    QCOMPARE(read.RemainingCost, 1.0 / 3.0);
    QCOMPARE(read.BaselineCost, source->BaselineCost);
    QCOMPARE(read.Notes, source->Notes);
    QVERIFY(read.CriticalPath);
    QCOMPARE(read.CountWidth, 123.25);
    QCOMPARE(read.FirstWidth, 61.5);
    QVERIFY(read.Milestone);
    QVERIFY(read.MilestoneBar);
    QCOMPARE(read.BaseLineNumber, 3);
    QCOMPARE(read.FontColor, source->FontColor);
    QCOMPARE(read.BackGroundColor, source->BackGroundColor);
    QCOMPARE(read.LastSaveDate, source->LastSaveDate);
    QCOMPARE(read.BaseLinePointxBegin, 21u);
    QCOMPARE(read.BaseLinePointxEnd, 22u);
    QVERIFY(read.IsToggler);
    QCOMPARE(read.Level, 2);
    QCOMPARE(read.ID, 7u);
    QCOMPARE(read.ParentID, 3u);
    QCOMPARE(read.HideID, 3u);
    QCOMPARE(read.m_Istyletext, source->m_Istyletext);
    QCOMPARE(read.m_Ifontdesign, source->m_Ifontdesign);
    QCOMPARE(read.m_Istylefontname, source->m_Istylefontname);
    QCOMPARE(read.m_Istyletextsize, 12);
    QCOMPARE(read.m_IstyletextCol, source->m_IstyletextCol);
    QCOMPARE(read.m_Bestyletext, source->m_Bestyletext);
    QCOMPARE(read.m_Befontdesign, source->m_Befontdesign);
    QCOMPARE(read.m_Bestylefontname, source->m_Bestylefontname);
    QCOMPARE(read.m_Bestyletextsize, 8);
    QCOMPARE(read.m_BestyletextCol, source->m_BestyletextCol);
    QCOMPARE(read.CustomizeColunmName, source->CustomizeColunmName);
    QCOMPARE(read.Depends, source->Depends);
    QCOMPARE(read.Predecessors, source->Predecessors);
    QCOMPARE(read.SplitPointList, source->SplitPointList);
    QCOMPARE(read.SplitOffsetDuration, source->SplitOffsetDuration);
    QCOMPARE(read.Childs, source->Childs);
    // family() returns the requested name and not the font the system picks, so this holds on
    // machines without that font.
    QCOMPARE(read.Font.family(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(read.Font.pointSize(), 15);
    QVERIFY(read.Font.bold());
    QVERIFY(read.Font.italic());
    QVERIFY(read.Font.underline());
    QVERIFY(read.Font.strikeOut());

    QCOMPARE(read.Hyperlinks.count(), 1);
    const TLHyperlink *link = read.Hyperlinks.at(0);
    QCOMPARE(link->ID, 1);
    QCOMPARE(link->Name, QStringLiteral("H1"));
    // QCOMPARE is strict about operand types, hence the cast here and the u suffixes on unsigned
    // values.
    QCOMPARE(link->Type, int(TLHyperlink::Internet));
    QCOMPARE(link->Address, QStringLiteral("example.com"));
    QVERIFY(link->Default);

    QCOMPARE(read.ResourceList.size(), 1);
    const Resource *r = read.ResourceList.first();
    QCOMPARE(r->Name, QStringLiteral("Ann"));
    QCOMPARE(r->Percent, 0.5);
    QCOMPARE(r->WorkSecs, 86400u);
    QCOMPARE(r->ID, 2);
    QCOMPARE(r->Type, 3);
    QCOMPARE(r->Cost, 10.25);
    QCOMPARE(r->CostUnit, 2);
    QCOMPARE(r->OvertimeCost, 15.5);
    QCOMPARE(r->OvertimeUnit, 0);
    QCOMPARE(r->CostPer, 7.0);

    // What the reader gives back is written again byte for byte.
    QDomDocument again;
    // This also catches a field that saveTo() writes but parse() drops, even if no comparison
    // above names it, provided its value differs from the default.
    write(read, again);
    QCOMPARE(again.toString(), doc.toString());
}

// Pins the stored names as literals. The round trip alone would still pass if reader and writer
// changed a name together, yet files written earlier would no longer be read.
void TestTaskElement::attributeNames()
{
    QScopedPointer<TLTaskInfo> task(fullTask());
    QDomDocument doc;
    const QDomElement e = write(*task, doc);
    const QStringList names = { "Resources", "Name", "Priority", "Progress", "Percent", "Start", "Finish", "LateStart",
        "LateFinish", "BaseStart", "BaseFinish", "EarlySlack", "LateSlack", "DurationSecs", "DurationUnits", "Work",
        "Cost", "RemainingCost", "BaselineCost", "Notes", "CriticalPath", "CountWidth", "FirstWidth", "Milestone",
        "MilestoneBar", "BaseLineNumber", "FontColor", "BackGroundColor", "LastSaveDate", "BaseLinePointxBegin",
        "BaseLinePointxEnd", "IsToggler", "Level", "ID", "ParentID", "HideID", "m_Istyletext", "m_Ifontdesign",
        "m_Istylefontname", "m_Istyletextsize", "m_IstyletextCol", "m_Bestyletext", "m_Befontdesign",
        "m_Bestylefontname", "m_Bestyletextsize", "m_BestyletextCol", "CustomizeColunmName", "Depends", "Predecessors",
        "SplitPointList", "SplitOffsetDuration", "Childs" };
    // An equal count plus the presence of each name means the two sets match exactly, so a newly
    // stored attribute has to be added to this list too.
    QCOMPARE(e.attributes().count(), names.size());
    for (const QString &name : names)
        QVERIFY2(e.hasAttribute(name), qPrintable(name));
    QCOMPARE(e.attribute("Depends"), QStringLiteral("9;10"));
    QCOMPARE(e.attribute("CriticalPath"), QStringLiteral("1"));
    QCOMPARE(e.attribute("m_IstyletextCol"), QStringLiteral("#123456"));
    QCOMPARE(e.attribute("ID"), QStringLiteral("7"));

    // Asking for the first child without a tag name also fixes the order of the children: Format,
    // Hyperlinks, ResourceList.
    const QDomElement format = e.firstChildElement();
    QCOMPARE(format.tagName(), QStringLiteral("Format"));
    QCOMPARE(format.attribute("Family"), QStringLiteral("DejaVu Serif"));
    QCOMPARE(format.attribute("PointSize"), QStringLiteral("15"));
    QCOMPARE(format.attribute("Bold"), QStringLiteral("1"));
    QCOMPARE(format.attribute("Italic"), QStringLiteral("1"));
    QCOMPARE(format.nextSiblingElement().tagName(), QStringLiteral("Hyperlinks"));
    const QDomElement resources = format.nextSiblingElement().nextSiblingElement();
    QCOMPARE(resources.tagName(), QStringLiteral("ResourceList"));
    const QDomElement resource = resources.firstChildElement();
    QCOMPARE(resource.tagName(), QStringLiteral("Resource"));
    // Only presence is checked here; the round trip covers the values.
    for (const char *name :
        { "ID", "Name", "Percent", "WorkSecs", "Type", "CostUnit", "Cost", "OvertimeUnit", "OvertimeCost", "CostPer" })
        QVERIFY2(resource.hasAttribute(QLatin1String(name)), name);
}

// Both tasks are default constructed and differ only in Level. With Level 0 no element is written,
// while the untouched task is stored, so the default Level is not 0.
void TestTaskElement::emptyTaskWritesNothing()
{
    TLTaskInfo blank;
    blank.Level = 0;
    QDomDocument doc;
    QVERIFY(write(blank, doc).isNull());
    TLTaskInfo fresh;
    const QDomElement e = write(fresh, doc);
    QVERIFY(!e.isNull());
    QCOMPARE(e.firstChildElement().tagName(), QStringLiteral("Format"));
}

void TestTaskElement::idLists_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<unsigned int>>("ids");
    QTest::newRow("two ids") << "4;9" << QList<unsigned int> { 4, 9 };
    // Damaged pieces are skipped instead of inventing a link to id 0.
    QTest::newRow("empty piece skipped") << "4;;9" << QList<unsigned int> { 4, 9 };
    QTest::newRow("word skipped") << "4;x" << QList<unsigned int> { 4 };
    // Read as a wrapping unsigned number, -3 would become the id 4294967293.
    QTest::newRow("negative skipped") << "-3;5" << QList<unsigned int> { 5 };
    QTest::newRow("trailing separator") << "6;" << QList<unsigned int> { 6 };
    QTest::newRow("only separators") << ";;;" << QList<unsigned int> {};
    QTest::newRow("empty") << "" << QList<unsigned int> {};
}

void TestTaskElement::idLists()
{
    QFETCH(QString, text);
    QFETCH(QList<unsigned int>, ids);
    QDomDocument doc;
    QDomElement e = element(QStringLiteral("<Task/>"), doc);
    // Setting the raw text on the element avoids quoting it into an XML literal. Both attributes
    // get the same text because both are expected to follow the same list rules.
    e.setAttribute("Depends", text);
    e.setAttribute("Childs", text);
    TLTaskInfo task;
    task.parse(e, 0);
    QCOMPARE(task.Depends, ids);
    QCOMPARE(task.Childs, ids);
}

// The value column is a double because it holds every 32-bit unsigned integer exactly as well as
// fractional costs, so one column serves all the fields.
void TestTaskElement::numbers_data()
{
    QTest::addColumn<QString>("attribute");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("negative start") << "Start"
                                    << "-5" << 0.0;
    QTest::newRow("word start") << "Start"
                                << "abc" << 0.0;
    // This is 2^32, one more than a 32-bit unsigned field can hold. It reads as 0 and is not
    // capped at 4294967295.
    QTest::newRow("start beyond 32 bits") << "Start"
                                          << "4294967296" << 0.0;
    // Task time and ids are unsigned: a large duration stays what was written.
    QTest::newRow("large duration") << "DurationSecs"
                                    << "3000000000" << 3000000000.0;
    QTest::newRow("large id") << "ID"
                              << "4000000000" << 4000000000.0;
    QTest::newRow("word cost") << "Cost"
                               << "ten" << 0.0;
    QTest::newRow("infinite cost") << "Cost"
                                   << "inf" << 0.0;
    QTest::newRow("level") << "Level"
                           << "3" << 3.0;
    // Out of range priorities move to the nearest limit: 12 becomes 8 and -2 becomes 0.
    QTest::newRow("priority above eight") << "Priority"
                                          << "12" << 8.0;
    QTest::newRow("negative priority") << "Priority"
                                       << "-2" << 0.0;
}

static double numberOf(const TLTaskInfo &task, const QString &attribute)
{
    if (attribute == QLatin1String("Start"))
        return task.Start;
    if (attribute == QLatin1String("DurationSecs"))
        return task.DurationSecs;
    if (attribute == QLatin1String("ID"))
        return task.ID;
    if (attribute == QLatin1String("Cost"))
        return task.Cost;
    if (attribute == QLatin1String("Level"))
        return task.Level;
    if (attribute == QLatin1String("Priority"))
        return task.Priority;
    // No row expects a negative value, so a row for an attribute without a branch above fails
    // instead of passing by accident.
    return -1;
}

void TestTaskElement::numbers()
{
    QFETCH(QString, attribute);
    QFETCH(QString, text);
    QFETCH(double, value);
    QDomDocument doc;
    QDomElement e = element(QStringLiteral("<Task/>"), doc);
    e.setAttribute(attribute, text);
    TLTaskInfo task;
    // Nonzero starting values show that bad text actively resets the field: Start="-5" must turn
    // 77 into 0, not leave 77 behind.
    task.Start = 77;
    task.Cost = 5;
    task.parse(e, 0);
    QCOMPARE(numberOf(task, attribute), value);
}

void TestTaskElement::labelStylesAndColours()
{
    QDomDocument doc;
    const QDomElement e = element(
        QStringLiteral(
            "<Task m_Ifontdesign=\"\" m_Istylefontname=\"\" m_IstyletextCol=\"red\" m_BestyletextCol=\"zz\"/>"),
        doc);
    TLTaskInfo task;
    task.parse(e, 0);
    // Attributes that are present but empty must not leave the label without a font style or font
    // name.
    QCOMPARE(task.m_Ifontdesign, QStringLiteral("Regular"));
    QCOMPARE(task.m_Istylefontname, QStringLiteral("Microsoft YaHei"));
    // Colour names are accepted on reading, but writing always uses the hex form, so "red" is
    // stored again as #ff0000.
    QCOMPARE(task.m_IstyletextCol, QColor(255, 0, 0));
    // Unreadable colour text gives an invalid QColor, not black or some other usable colour.
    QVERIFY(!task.m_BestyletextCol.isValid());
    QDomDocument out;
    QCOMPARE(write(task, out).attribute("m_IstyletextCol"), QStringLiteral("#ff0000"));
}

// A flag is true when its text is a nonzero integer: "2" sets Milestone, while the word "true" is
// not a number and leaves CriticalPath false. IsToggler starts as true to show that "0" clears it.
void TestTaskElement::flagsReadAsIntegers()
{
    QDomDocument doc;
    const QDomElement e = element(QStringLiteral("<Task Milestone=\"2\" CriticalPath=\"true\" IsToggler=\"0\"/>"), doc);
    TLTaskInfo task;
    task.IsToggler = true;
    task.parse(e, 0);
    QVERIFY(task.Milestone);
    QVERIFY(!task.CriticalPath);
    QVERIFY(!task.IsToggler);
}

// Empty lists produce no wrapper element, and a missing wrapper must in turn read back as an empty
// list.
void TestTaskElement::childrenOnlyWhenNeeded()
{
    TLTaskInfo task;
    task.Name = QStringLiteral("plain");
    QDomDocument doc;
    const QDomElement e = write(task, doc);
    QVERIFY(e.firstChildElement(QStringLiteral("Hyperlinks")).isNull());
    QVERIFY(e.firstChildElement(QStringLiteral("ResourceList")).isNull());
    TLTaskInfo read;
    read.parse(e, 0);
    QVERIFY(read.Hyperlinks.isEmpty());
    QVERIFY(read.ResourceList.isEmpty());
}

// The first list yields A and B, the second discards them and leaves only C. The input also shows
// that an unknown sibling is passed over and that entries inside ResourceList are read whatever
// their tag name is.
void TestTaskElement::secondResourceListReplacesFirst()
{
    QDomDocument doc;
    const QDomElement e = element(QStringLiteral("<Task><ResourceList><Resource Name=\"A\"/><Resource Name=\"B\"/>"
                                                 "</ResourceList><Unknown/><ResourceList><Anything Name=\"C\"/>"
                                                 "</ResourceList></Task>"),
        doc);
    TLTaskInfo task;
    task.parse(e, 0);
    QCOMPARE(task.ResourceList.size(), 1);
    QCOMPARE(task.ResourceList.first()->Name, QStringLiteral("C"));
}

// Unlike ResourceList, id lists are added to: 2 is already there and 5 follows it. Reading into a
// task that already holds ids therefore mixes old and new ones, so an exact copy needs a fresh
// task.
void TestTaskElement::parseAppendsToLists()
{
    QDomDocument doc;
    const QDomElement e = element(QStringLiteral("<Task Depends=\"5\"/>"), doc);
    TLTaskInfo task;
    task.Depends << 2;
    task.parse(e, 0);
    QCOMPARE(task.Depends, (QList<unsigned int> { 2, 5 }));
}

void TestTaskElement::resourceDefaultsAndDamage()
{
    QDomDocument doc;
    Resource fresh;
    QDomElement list = element(QStringLiteral("<ResourceList/>"), doc);
    fresh.save(list);
    const QDomElement written = list.firstChildElement();
    // Compared as a number so that the test does not depend on how the writer formats 1.
    QCOMPARE(written.attribute("Percent").toDouble(), 1.0);
    QCOMPARE(written.attribute("CostUnit"), QStringLiteral("1"));
    QCOMPARE(written.attribute("OvertimeUnit"), QStringLiteral("1"));
    QCOMPARE(written.attribute("WorkSecs"), QStringLiteral("0"));
    // The name is still empty here, but its attribute is written anyway.
    QVERIFY(written.hasAttribute("Name"));

    Resource partial;
    // element() replaces the tree in doc, so the checks on the written element are finished before
    // this call.
    partial.parse(element(QStringLiteral("<Resource Name=\"Ann\" ID=\"4\" WorkSecs=\"-1\" Percent=\"0.5\"/>"), doc));
    QCOMPARE(partial.Name, QStringLiteral("Ann"));
    QCOMPARE(partial.ID, 4);
    QCOMPARE(partial.Percent, 0.5);
    // Wrapped to unsigned, -1 would be 4294967295 seconds of work; it must read as 0.
    QCOMPARE(partial.WorkSecs, 0u);
    QCOMPARE(partial.Type, 0);
    // An absent unit attribute keeps the default of 1, whereas text that is present but damaged,
    // such as the WorkSecs above, gives 0.
    QCOMPARE(partial.CostUnit, 1);
    QCOMPARE(partial.OvertimeUnit, 1);
}

// Bad content must still let parse() return true. An empty attribute leaves the field as it was,
// so Name and Start keep their values, while nonempty junk resets it, so Level="x" becomes 0.
void TestTaskElement::damagedElementNeverFails()
{
    QDomDocument doc;
    const QDomElement e = element(QStringLiteral("<Task Name=\"\" Level=\"x\" Percent=\"nan\" Start=\"\">"
                                                 "<Format PointSize=\"-4\" Bold=\"x\" Family=\"\"/>"
                                                 "<Hyperlinks><Hyperlink/><Link ID=\"q\"><Default V=\"TRUE\"/></Link>"
                                                 "</Hyperlinks></Task>"),
        doc);
    TLTaskInfo task;
    task.Name = QStringLiteral("kept");
    task.Start = 9;
    // The default size depends on the platform font, so it is remembered instead of being written
    // as a literal. The negative PointSize must leave it unchanged.
    const int pointSize = task.Font.pointSize();
    QVERIFY(task.parse(e, 0));
    QCOMPARE(task.Name, QStringLiteral("kept"));
    QCOMPARE(task.Start, 9u);
    QCOMPARE(task.Level, 0);
    QCOMPARE(task.Percent, 0.0);
    QCOMPARE(task.Font.pointSize(), pointSize);
    QVERIFY(!task.Font.bold());
    // Both children count as links although their tag names differ, and the empty one is kept with
    // Type 0.
    QCOMPARE(task.Hyperlinks.count(), 2);
    QCOMPARE(task.Hyperlinks.at(0)->Type, 0);
    QCOMPARE(task.Hyperlinks.at(1)->ID, 0);
    // Uppercase TRUE counts as true here, unlike the integer flags stored on the task itself.
    QVERIFY(task.Hyperlinks.at(1)->Default);
}

// Supplies main() with an application object, which the font code needs. The moc file has to be
// included below because the Q_OBJECT class is defined in this source file; without it the class
// would have no meta-object and linking would fail.
QTEST_MAIN(TestTaskElement)
#include "tst_taskelement.moc"
