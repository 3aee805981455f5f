/*
 * Tests how a TLDocument is saved to and loaded from its package file, covering full round trips,
 * saves that must fail and input that must be refused or mended. Typically a test fills a
 * document, often through buildProject, saves it under the shared folder m_dir, loads the file
 * into a fresh document and compares the two. tasksText, resourcesText and printText flatten parts
 * of a document into strings, so that one comparison covers many fields. zipOf packs hand-written
 * parts into an archive for the cases that need special input. initTestCase has to come first
 * because it sets m_dir, and Qt Test calls it before the other slots.
 */
#include "document/savepacking.h"
#include "document/taskedits.h"
#include "document/tldocument.h"
#include "filesizelimit.h"
#include "fulldisk.h"
#include "model/resource.h"
#include "model/resourceinfo.h"
#include "model/resourceinfodata.h"
#include "model/rowcolumndata.h"
#include "model/tlcalendar.h"
#include "model/tltaskinfo.h"
#include "testsupport/tlprojectgenerator.h"
#include "tlfilepathmanager.h"
#include "tlzip.h"

#include <QDomDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

// Qt Test runs the private slots one after the other on a single object. A slot whose name ends in
// _data fills the table for the slot of the same name, which then runs once per row.
class TestPackage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void roundTrip();
    void packingLetsEventsRun();
    void documentPartLetsEventsRun();
    void outsideProgramsAcceptPackage();
    void suffixRules();
    void failedSaveKeepsOldFile_data();
    void failedSaveKeepsOldFile();
    void partTooLargeToReadIsNotSaved();
    void reversedDatesRepaired();
    void autosave();
    void damagedPackages_data();
    void damagedPackages();
    void hostileOutline();
    void idsPastTheRange_data();
    void idsPastTheRange();
    void optionReading_data();
    void optionReading();
    void withoutSideParts();

private:
    // Path of m_tmp with a slash at its end, so that tests append a bare file name. The tests
    // share the folder, so two that use one file name would overwrite each other's files.
    QString m_dir;
    // Owns the folder on disk and removes it with its contents when the test object is destroyed.
    QTemporaryDir m_tmp;
};

// Flattens the task list in list order, so a changed order of rows shows up as a difference too.
// The link lists follow the semicolon of the task they belong to.
static QString tasksText(const TLDocument &doc)
{
    QString text;
    for (const TLTaskInfo *t : doc.taskList()) {
        text += QStringLiteral("%1/%2/%3/%4/%5/%6/%7/%8/%9;")
                    .arg(t->ID)
                    .arg(t->ParentID)
                    .arg(t->Level)
                    .arg(t->HideID)
                    .arg(t->Name)
                    .arg(QString())
                    .arg(t->Start)
                    .arg(t->Finish)
                    .arg(t->IsToggler);
        // The letters c, d and p keep the three lists apart: an ID that moved from Childs to
        // Depends would change the text from c6 to d6.
        for (unsigned int id : t->Childs)
            text += QStringLiteral("c%1").arg(id);
        for (unsigned int id : t->Depends)
            text += QStringLiteral("d%1").arg(id);
        for (unsigned int id : t->Predecessors)
            text += QStringLiteral("p%1").arg(id);
    }
    return text;
}

// Fills an empty document with six tasks and with settings chosen to differ from the defaults,
// since a value equal to its default would look right even if it had not been stored. Rows count
// from 0 and task IDs from 1, so row 4 is task 5.
static void buildProject(TLDocument &doc)
{
    // The column list has to be filled before columns 0 and 1 are addressed by index further down.
    doc.m_rowColumn->initColumnDataList();
    for (int i = 0; i < 6; ++i)
        doc.addTaskInfo();
    // Rows 1 to 3 first go under row 0. Row 3 can go one level deeper only once row 2 stands
    // beside it as a possible parent, hence the second call for row 3 comes last.
    doc.indentTaskByRow(1);
    doc.indentTaskByRow(2);
    doc.indentTaskByRow(3);
    doc.indentTaskByRow(3); // task 4 under task 3
    // The lists are written directly here, so both ends of the link are set by hand: task 5 names
    // 6 in Depends, and task 6 names 5 in Predecessors.
    doc.getTaskInfoAt(4)->Depends << 6;
    doc.getTaskInfoAt(5)->Predecessors << 5;
    // As every link the program makes, it places its successor after its predecessor.
    TLTaskInfo *successor = doc.getTaskInfoAt(5);
    // The length is taken before Start moves; computed afterwards it would mix the new start with
    // the old finish.
    const unsigned int span = successor->Finish - successor->Start;
    successor->Start = doc.getTaskInfoAt(4)->Finish;
    successor->Finish = successor->Start + span;
    doc.getTaskInfoAt(5)->Name = QStringLiteral("Ünïcode & <markup>");
    // Row 2 is the parent of row 3, so collapsing it hides a row, and the visible row count that
    // roundTrip compares differs from the task count.
    doc.collapseTaskInfo(doc.getTaskInfoAt(2));
    doc.m_rowColumn->m_rowHeights[1] = 44.5;
    doc.m_rowColumn->m_colDataList.at(1)->IsHide = true;
    doc.m_rowColumn->m_colDataList.at(0)->Width = 123;
    auto *exception = new TLCalendar;
    exception->CdExceptionName = QStringLiteral("Holiday");
    exception->CdStartDate = QDate(2026, 12, 24);
    exception->CdFinishDate = QDate(2026, 12, 26);
    exception->CdIsException = true;
    exception->CdIsWork = false;
    doc.m_calendars.append(exception);
    // The exception was appended straight to the list, so the document has to be told of the
    // change.
    doc.calendarsChanged();
    // The default week reads 1111100, as optionReading expects, so index 5 comes back true only if
    // the file carried it.
    doc.m_workDays[5] = true;
    // Nine significant digits: a text of six digits would come back as 1234570.
    doc.m_baselineCost = 1234567.89;
    // The alpha of 100 is not carried through a save: roundTrip expects the opaque colour 10, 20,
    // 30 back.
    doc.m_lineColor = QColor(10, 20, 30, 100);
    doc.m_lineWidth = 2.5;
    doc.m_lineIndex = 3;
    doc.m_themeIndex = 4;
    doc.m_customizeTitle = QStringLiteral("Title");

    auto *designer = new ResourceInfo;
    designer->Name = QStringLiteral("Designer");
    designer->ID = 1;
    designer->Type = 0;
    designer->Cost = 45.5;
    designer->CostUnit = 2;
    designer->Group = QStringLiteral("Studio");
    designer->Email = QStringLiteral("d@example.org");
    auto *crane = new ResourceInfo;
    // The ampersand and angle brackets have a meaning in XML, so the name survives only if the
    // writer escapes them.
    crane->Name = QStringLiteral("Crane & <hoist>");
    crane->ID = 2;
    crane->Type = 1;
    crane->Cost = 300;
    crane->OvertimeCost = 12.25;
    crane->CostPer = 80;
    crane->Notes = QStringLiteral("Ünïcode notes");
    doc.m_resourceInfo->m_resources << designer << crane;
    // The assignment repeats the designer's name, ID and cost, so that it matches an entry in the
    // resource list. It goes to row 1, which resourcesText shows as t2:Designer/1/0.5;
    auto *assignment = new Resource;
    assignment->Name = designer->Name;
    assignment->ID = designer->ID;
    assignment->Percent = 0.5;
    assignment->Cost = designer->Cost;
    assignment->CostUnit = designer->CostUnit;
    doc.getTaskInfoAt(1)->ResourceList.append(assignment);

    doc.m_printConfig.Portrait = true;
    // Fitted to sheets: the zoom is then not stored, so it stays at its default.
    doc.m_printConfig.Background = false;
    doc.m_printConfig.Toggle = true;
    doc.m_printConfig.HSheet = 3;
    doc.m_printConfig.VSheet = 2;
    doc.m_printConfig.Left = 12.5;
    doc.m_printConfig.Top = 7.25;
    doc.m_printConfig.Width = 8.5;
    doc.m_printConfig.Height = 11;
    doc.m_printConfig.Unit = 2;

    doc.m_watermark.Type = 2;
    doc.m_watermark.Text = QStringLiteral("DRAFT & <confidential>");
    doc.m_watermark.FontName = QStringLiteral("DejaVu Sans");
    doc.m_watermark.FontSize = 48;
    doc.m_watermark.Mode = 1;
    doc.m_watermark.Transparency = 90;
    doc.m_watermark.Color = QColor(200, 30, 40);
}

// Lists the resources first and then the assignments, each of these marked with the ID of its
// task, so that an assignment that moved to another task changes the text.
static QString resourcesText(const TLDocument &doc)
{
    QString text;
    for (const ResourceInfo *r : doc.m_resourceInfo->m_resources) {
        text += QStringLiteral("%1/%2/%3/%4/%5/%6/%7/%8/%9/")
                    .arg(r->Name)
                    .arg(r->ID)
                    .arg(r->Type)
                    .arg(r->Unit)
                    .arg(r->Cost)
                    .arg(r->CostUnit)
                    .arg(r->OvertimeCost)
                    .arg(r->OvertimeUnit)
                    .arg(r->CostPer);
        // The three free texts go in through one arg call, which replaces its markers in a single
        // pass, so a percent sign inside a text is not taken for a marker.
        text += QStringLiteral("%1/%2/%3;").arg(r->Group, r->Email, r->Notes);
    }
    for (const TLTaskInfo *t : doc.taskList()) {
        for (const Resource *a : t->ResourceList)
            text += QStringLiteral("t%1:%2/%3/%4;").arg(t->ID).arg(a->Name).arg(a->ID).arg(a->Percent);
    }
    return text;
}

// QString reads up to two digits after the percent sign, so %10 is the tenth marker and not %1
// followed by a zero. The flags appear as 0 or 1.
static QString printText(const TLPrintConfig &p)
{
    return QStringLiteral("%1/%2/%3/%4/%5/%6/%7/%8/%9/%10/%11/%12")
        .arg(p.Portrait)
        .arg(p.FittoSheet)
        .arg(p.Background)
        .arg(p.Toggle)
        .arg(p.Zoom)
        .arg(p.HSheet)
        .arg(p.VSheet)
        .arg(p.Left)
        .arg(p.Top)
        .arg(p.Width)
        .arg(p.Height)
        .arg(p.Unit);
}

void TestPackage::initTestCase()
{
    // If the folder could not be made, the failure here keeps Qt Test from running the test slots,
    // which would otherwise write to a wrong path.
    QVERIFY(m_tmp.isValid());
    m_dir = m_tmp.path() + QLatin1Char('/');
    // The names sit in a static member, so setting them once serves the documents of the whole
    // run.
    RowColumnData::s_columnNames.insert(1, QStringLiteral("Task Name"));
    RowColumnData::s_columnNames.insert(2, QStringLiteral("Duration"));
    RowColumnData::s_columnNames.insert(3, QStringLiteral("Start"));
}

// The archive of a large plan is packed while the event loop goes on (the window keeps
// drawing): a timer ticks during the save, and the package holds what was saved.
void TestPackage::packingLetsEventsRun()
{
    TLDocument doc;
    buildProject(doc);
    // Text that deflate packs slowly: some tens of milliseconds of packing.
    QString notes;
    notes.reserve(8 * 1024 * 1024);
    // The fixed seed gives the same text in each run, so a failure can be repeated.
    quint32 seed = 7;
    for (int i = 0; i < 8 * 1024 * 1024; ++i) {
        // One step of a linear congruential generator; the unsigned product wraps at 2 to the
        // power of 32. The letter comes from the upper bits, as the low bits repeat after short
        // periods. From seed 7 the first step gives 3429651764, shifted 52332, and modulo 26 that
        // is 20, the letter u.
        seed = seed * 1103515245u + 12345u;
        notes.append(QLatin1Char(char('a' + (seed >> 16) % 26)));
    }
    doc.getTaskInfoAt(0)->Notes = notes;
    doc.m_modified = true;
    // The name must be set before autosaveFile is built, because m_autosaveName is derived from it
    // and saveBackup returns false for a document without a name.
    doc.setFileName(QStringLiteral("packed"));
    const QString autosaveFile = TLFilePathManager::configDir(QStringLiteral("autosave")) + QLatin1Char('/')
        + doc.m_autosaveName + QStringLiteral(".tlpx");
    int ticks = 0;
    bool backedUp = false;
    QTimer timer;
    // With an interval of 0 the timer fires whenever the event loop runs, so the count rises
    // during the blocking save call only if that call lets events through.
    timer.setInterval(0);
    connect(&timer, &QTimer::timeout, [&] {
        // Just the first tick tries a backup, from inside the running save. Should that tick come
        // when no packing is active, backedUp stays false and the test fails, so the tick's timing
        // is checked too.
        ++ticks;
        // An autosave's timer meanwhile writes nothing: the document is being saved.
        if (ticks == 1 && SavePacking::active())
            backedUp = doc.saveBackup() && !QFile::exists(autosaveFile);
    });
    timer.start();
    const QString path = m_dir + QStringLiteral("packed.tlpx");
    QVERIFY(doc.save(path));
    timer.stop();
    QVERIFY(ticks > 0);
    QVERIFY(backedUp);
    // The backup attempt in the middle must not disturb the outer save, which still clears the
    // mark.
    QVERIFY(!doc.m_modified);
    TLDocument back;
    QVERIFY(back.loadFromFile(path));
    QCOMPARE(back.getTaskInfoAt(0)->Notes, notes);
}

// Writing the document part of a large plan takes a good part of a second too: the event loop
// goes on while it is written, and the part holds the plan as it stood when the save began,
// whatever the document meanwhile becomes.
void TestPackage::documentPartLetsEventsRun()
{
    TLDocument doc;
    TLProjectGenerator(7, 20000).generate(doc);
    doc.m_modified = true;
    TLTaskInfo *first = doc.getTaskInfoAt(0);
    // Copied now because the first tick renames this very task while the save is running.
    const QString nameBefore = first->Name;
    // The part as the first tick finds it in the save's work folder: -1 when not there yet.
    qint64 partAtFirstTick = -2;
    QTimer timer;
    timer.setInterval(0);
    connect(&timer, &QTimer::timeout, [&] {
        if (partAtFirstTick != -2)
            return;
        partAtFirstTick = -1;
        // The save writes its parts into a folder named work-* in the temporary area before
        // packing them, so the size of document.xml there tells how far the writing has come.
        QDir area(TLFilePathManager::temporaryArea());
        for (const QString &work : area.entryList({ QStringLiteral("work-*") }, QDir::Dirs)) {
            const QFileInfo part(area.filePath(work + QStringLiteral("/document.xml")));
            if (part.exists())
                partAtFirstTick = part.size();
        }
        // The task is changed while the part is being written. The package must still hold the old
        // name and the document must keep the new one, which the last two checks confirm.
        first->Name = QStringLiteral("Renamed while saving");
    });
    timer.start();
    const QString path = m_dir + QStringLiteral("written.tlpx");
    QVERIFY(doc.save(path));
    timer.stop();
    QVERIFY(partAtFirstTick != -2);
    // If writing blocked the event loop, the first tick would find the finished part and the two
    // sizes would be equal. A smaller size, or -1 for no part yet, proves that the tick came
    // before the end.
    QVERIFY2(partAtFirstTick < doc.lastSavedPartSize(),
        qPrintable(QStringLiteral("the first tick came with %1 of %2 bytes written")
                       .arg(partAtFirstTick)
                       .arg(doc.lastSavedPartSize())));
    QVERIFY(!doc.m_modified);
    TLDocument back;
    QVERIFY(back.loadFromFile(path));
    QCOMPARE(back.taskCount(), doc.taskCount());
    QCOMPARE(back.getTaskInfoAt(0)->Name, nameBefore);
    QCOMPARE(first->Name, QStringLiteral("Renamed while saving"));
}

// Saves the project from buildProject, loads it into a fresh document and compares field by field,
// directly or through the text functions.
void TestPackage::roundTrip()
{
    TLDocument doc;
    buildProject(doc);
    // Set by hand so that the check after the save shows the mark being cleared.
    doc.m_modified = true;
    const QString path = m_dir + QStringLiteral("project.tlpx");
    QVERIFY(doc.save(path));
    QVERIFY(!doc.m_modified);
    // save adopts the new path as the document's own; the file name is kept without its suffix,
    // and fileSaveName adds it again.
    QCOMPARE(doc.m_filePath, path);
    QCOMPARE(doc.m_fileName, QStringLiteral("project"));
    QCOMPARE(doc.fileSaveName(), QStringLiteral("project.tlpx"));

    TLDocument back;
    QVERIFY(back.loadFromFile(path));
    QCOMPARE(tasksText(back), tasksText(doc));
    QCOMPARE(back.m_rowColumn->m_rowHeights, doc.m_rowColumn->m_rowHeights);
    QCOMPARE(back.m_rowColumn->m_colDataList.size(), doc.m_rowColumn->m_colDataList.size());
    // The sizes were compared just before, and a failed QCOMPARE leaves the test, so the index
    // stays in range for both lists.
    for (int i = 0; i < doc.m_rowColumn->m_colDataList.size(); ++i) {
        QCOMPARE(back.m_rowColumn->m_colDataList.at(i)->Key, doc.m_rowColumn->m_colDataList.at(i)->Key);
        QCOMPARE(back.m_rowColumn->m_colDataList.at(i)->IsHide, doc.m_rowColumn->m_colDataList.at(i)->IsHide);
        QCOMPARE(back.m_rowColumn->m_colDataList.at(i)->Width, doc.m_rowColumn->m_colDataList.at(i)->Width);
    }
    QCOMPARE(back.m_calendars.size(), 1);
    QCOMPARE(back.m_calendars.at(0)->CdExceptionName, QStringLiteral("Holiday"));
    QCOMPARE(back.m_calendars.at(0)->CdStartDate, QDate(2026, 12, 24));
    QVERIFY(back.m_workDays[5]);
    // The shortest exact text: no rounding to six digits.
    QCOMPARE(back.m_baselineCost, 1234567.89);
    QCOMPARE(back.m_lineColor, QColor(10, 20, 30));
    QCOMPARE(back.m_lineWidth, 2.5);
    QCOMPARE(back.m_lineIndex, 3);
    QCOMPARE(back.m_themeIndex, 4);
    QCOMPARE(back.m_customizeTitle, QStringLiteral("Title"));
    QCOMPARE(back.m_docGuid, doc.m_docGuid);
    // buildProject sets no periods of the day, so the two default ones are expected.
    QCOMPARE(back.m_dayTimes.size(), 2);
    QCOMPARE(back.visibleRowCount(), doc.visibleRowCount());
    QCOMPARE(back.m_resourceInfo->m_resources.size(), 2);
    QCOMPARE(resourcesText(back), resourcesText(doc));
    QCOMPARE(back.getTaskInfoAt(1)->ResourceList.size(), 1);
    QCOMPARE(printText(back.m_printConfig), printText(doc.m_printConfig));
    // Makes the comparison before it meaningful: two configurations left at their defaults would
    // be equal as well.
    QVERIFY(printText(back.m_printConfig) != printText(TLPrintConfig()));
    QCOMPARE(back.m_watermark.Type, 2);
    QCOMPARE(back.m_watermark.Text, doc.m_watermark.Text);
    QCOMPARE(back.m_watermark.FontName, doc.m_watermark.FontName);
    QCOMPARE(back.m_watermark.FontSize, 48);
    // QCOMPARE wants the same type on both sides, hence the cast to the field's qint16.
    QCOMPARE(back.m_watermark.Mode, qint16(1));
    QCOMPARE(back.m_watermark.Transparency, 90);
    QCOMPARE(back.m_watermark.Color, QColor(200, 30, 40));

    // Saved again unchanged: the same document part.
    QCOMPARE(back.documentXml(), doc.documentXml());
}

// Checks the package with unzip and xmllint, so that an error shared by the program's own writer
// and reader would still be noticed. The save itself is tested even where the tools are not
// installed.
void TestPackage::outsideProgramsAcceptPackage()
{
    TLDocument doc;
    buildProject(doc);
    const QString path = m_dir + QStringLiteral("checked.tlpx");
    QVERIFY(doc.saveTo(path, false, true));
    const QString unzip = QStandardPaths::findExecutable(QStringLiteral("unzip"));
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    if (unzip.isEmpty() || xmllint.isEmpty())
        QSKIP("unzip or xmllint is not installed");
    QProcess test;
    // With -t unzip unpacks the entries in memory and compares their checksums; it exits with 0
    // when they match.
    test.start(unzip, { QStringLiteral("-t"), path });
    QVERIFY(test.waitForFinished(20000));
    QCOMPARE(test.exitCode(), 0);
    QProcess list;
    // -Z1 prints bare entry names, one per line, which makes the list easy to split.
    list.start(unzip, { QStringLiteral("-Z1"), path });
    QVERIFY(list.waitForFinished(20000));
    QStringList entries = QString::fromUtf8(list.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The order of entries in the archive does not matter here, but the set does: an extra or
    // absent entry fails the comparison.
    entries.sort();
    QCOMPARE(entries, QStringList({ "document.xml", "page/page.xml", "rels/page_rels.xml" }));
    const QString out = m_dir + QStringLiteral("extracted");
    QProcess extract;
    // -o overwrites without asking; a question from unzip would wait for an answer until the time
    // limit.
    extract.start(unzip, { QStringLiteral("-o"), QStringLiteral("-q"), path, QStringLiteral("-d"), out });
    QVERIFY(extract.waitForFinished(20000));
    for (const QString &part : entries) {
        QProcess lint;
        // --noout suppresses the printed document, so xmllint just parses the part and reports by
        // its exit code whether it is well formed.
        lint.start(xmllint, { QStringLiteral("--noout"), out + QLatin1Char('/') + part });
        QVERIFY(lint.waitForFinished(20000));
        QVERIFY2(lint.exitCode() == 0, qPrintable(QString::fromUtf8(lint.readAllStandardError())));
    }
}

// The suffix decides whether save and loadFromFile take a path, and its case counts. saveTo does
// not apply that rule, so it can write the upper-case file that loadFromFile is then seen to
// refuse.
void TestPackage::suffixRules()
{
    TLDocument doc;
    doc.addTaskInfo();
    QVERIFY(!doc.save(QString()));
    const QString upper = m_dir + QStringLiteral("upper.TLPX");
    QVERIFY(!doc.save(upper));
    QVERIFY(!QFile::exists(upper));
    QVERIFY(!doc.save(m_dir + QStringLiteral("other.txt")));
    // A document that was never imported has no Microsoft Project file to refill.
    QVERIFY(!doc.save(m_dir + QStringLiteral("other.xml")));
    QVERIFY(!QFile::exists(m_dir + QStringLiteral("other.xml")));
    QVERIFY(doc.saveTo(upper, true, false));
    TLDocument back;
    QVERIFY(!back.loadFromFile(upper));
    QCOMPARE(back.taskCount(), 0);
    // saveTo without adopting keeps the old path but clears the mark.
    doc.m_modified = true;
    doc.setFilePath(m_dir + QStringLiteral("kept.tlpx"), QString());
    // Remembered to show that writing a copy elsewhere leaves the autosave name as it was.
    const QString autosave = doc.m_autosaveName;
    QVERIFY(doc.saveTo(m_dir + QStringLiteral("elsewhere.tlpx"), false, false));
    QVERIFY(!doc.m_modified);
    QCOMPARE(doc.m_filePath, m_dir + QStringLiteral("kept.tlpx"));
    QCOMPARE(doc.m_autosaveName, autosave);
}

// Each row gives a way to make the save fail, the errno value expected from it, and whether the
// failing write is in the work area or at the target.
void TestPackage::failedSaveKeepsOldFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("reason");
    QTest::addColumn<bool>("inWorkArea");
    QTest::newRow("parent is a file") << "parentFile" << ENOTDIR << false;
    QTest::newRow("missing folder") << "missing" << ENOENT << false;
    QTest::newRow("read-only folder") << "readOnly" << EACCES << false;
    // The limit binds every file: the first past it is the document part, in the work area.
    QTest::newRow("write fails midway") << "sizeLimit" << EFBIG << true;
    QTest::newRow("disk full at the target") << "fullTarget" << ENOSPC << false;
    QTest::newRow("disk full in the work area") << "fullWorkArea" << ENOSPC << true;
}

// Prepares the failure named by kind, tries to save over an older package where there can be one,
// then checks the reported reason, the unchanged document state and the old file.
void TestPackage::failedSaveKeepsOldFile()
{
    QFETCH(QString, kind);
    QFETCH(int, reason);
    QFETCH(bool, inWorkArea);
    TLDocument doc;
    buildProject(doc);
    QString path;
    QString folder;
    if (kind == QLatin1String("parentFile")) {
        const QString file = m_dir + QStringLiteral("plainfile");
        // An ordinary file takes the place of the folder, so the path below it cannot be resolved.
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("x");
        f.close();
        path = file + QStringLiteral("/project.tlpx");
    } else if (kind == QLatin1String("missing")) {
        path = m_dir + QStringLiteral("gone/project.tlpx");
    } else {
        if (kind == QLatin1String("readOnly") && geteuid() == 0)
            QSKIP("root writes into read-only folders; the ctest variant tst_package_nobody runs this as a "
                  "normal user");
        folder = m_dir + kind;
        QVERIFY(QDir().mkpath(folder));
        path = folder + QStringLiteral("/project.tlpx");
        // The old package has one task and the new project six, so the task count tells later
        // which of them is on disk.
        TLDocument old;
        old.addTaskInfo();
        QVERIFY(old.saveTo(path, false, true));
        if (kind == QLatin1String("readOnly"))
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    }
    // A path other than the target, so that a failed save which adopted the target would be
    // noticed.
    doc.setFilePath(m_dir + QStringLiteral("before.tlpx"), QString());
    doc.m_modified = true;
    bool saved = false;
    if (kind == QLatin1String("sizeLimit")) {
        // The limit binds the whole process, so the object lives in this block only and the checks
        // below run without it.
        FileSizeLimit limit(1024);
        QVERIFY(limit.active());
        saved = doc.save(path);
    } else if (kind.startsWith(QLatin1String("full"))) {
        // The full disk is placed either under the work area, where the parts are written, or
        // under the target folder, where the package ends up.
        FullDisk full(inWorkArea ? TLFilePathManager::temporaryArea() : folder);
        QVERIFY(full.active());
        saved = doc.save(path);
    } else {
        saved = doc.save(path);
    }
    // Write permission comes back before the first check, because a failing check leaves the
    // function at once and the temporary folder could then not be emptied.
    if (!folder.isEmpty())
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(!saved);
    // The reason is the one the system gave the write that failed, and where it failed.
    QCOMPARE(doc.lastSaveError(), reason);
    QCOMPARE(doc.lastSaveErrorFolder(), inWorkArea ? TLFilePathManager::temporaryArea() : QString());
    QVERIFY(doc.m_modified);
    QCOMPARE(doc.m_filePath, m_dir + QStringLiteral("before.tlpx"));
    // Hidden files are listed as well, since a temporary file may have a name that starts with a
    // dot.
    if (!folder.isEmpty()) {
        TLDocument old;
        QVERIFY(old.loadFromFile(path));
        QCOMPARE(old.taskCount(), 1);
        // Nothing half written is left beside it.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList { QStringLiteral("project.tlpx") });
    }
}

void TestPackage::partTooLargeToReadIsNotSaved()
{
    // A document part larger than the reader takes would make a package that never opens
    // again: such a save fails, says why and keeps the old file. The limit is lowered so
    // that a small project reaches it; writer and reader share it, so a part just at it
    // is written and read back.
    struct LimitGuard
    {
        // The limit is static and would reach into the tests that follow. The destructor also runs
        // when a failed check returns early.
        ~LimitGuard() { TLDocument::setMaxDocumentPartSize(0); }
    } restore;
    const QString path = m_dir + QStringLiteral("large.tlpx");
    TLDocument old;
    old.addTaskInfo();
    QVERIFY(old.saveTo(path, false, true));
    TLDocument doc;
    for (int i = 0; i < 20; ++i) {
        // Twenty notes of 4096 characters make at least 81920 bytes, and the markup around them
        // puts the part above that.
        doc.addTaskInfo();
        doc.getTaskInfoAt(i)->Notes = QString(4096, QLatin1Char('n'));
    }
    // A first save under the normal limit measures the unpacked size of the part, from which the
    // limits below are set.
    QVERIFY(doc.saveTo(m_dir + QStringLiteral("measure.tlpx"), true, false));
    const qint64 size = doc.lastSavedPartSize();
    QVERIFY(size > 20 * 4096);

    // One byte less than the part needs, so this is the tightest limit that must refuse it.
    TLDocument::setMaxDocumentPartSize(size - 1);
    doc.m_modified = true;
    QVERIFY(!doc.saveTo(path, false, true));
    // This reason is the document's own code and not an errno value, as no write failed. The size
    // is still reported.
    QCOMPARE(doc.lastSaveError(), TLDocument::SavePartTooLarge);
    QCOMPARE(doc.lastSavedPartSize(), size);
    QVERIFY(doc.m_modified);
    TLDocument back;
    QVERIFY(back.loadFromFile(path));
    QCOMPARE(back.taskCount(), 1);
    // Nor does the reader take the part written before under the higher limit, and it says
    // which limit the part passed.
    TLDocument refused;
    QVERIFY(!refused.loadFromFile(m_dir + QStringLiteral("measure.tlpx")));
    QCOMPARE(refused.lastLoadLimit(), TLDocument::LoadLimit::PartBytes);
    QCOMPARE(refused.loadRefusalText(),
        QStringLiteral("too large: its document part unpacks to more than %1, the most a part may be")
            .arg(QLocale().formattedDataSize(size - 1, 0, QLocale::DataSizeIecFormat)));

    // The limit is inclusive: a part of exactly this size is written and read. The successful save
    // also sets the last error back to 0.
    TLDocument::setMaxDocumentPartSize(size);
    QVERIFY(doc.saveTo(path, false, true));
    QCOMPARE(doc.lastSaveError(), 0);
    TLDocument again;
    QVERIFY(again.loadFromFile(path));
    QCOMPARE(again.taskCount(), 20);
    QCOMPARE(again.getTaskInfoAt(19)->Notes, QString(4096, QLatin1Char('n')));
}

void TestPackage::reversedDatesRepaired()
{
    TLDocument doc;
    doc.addTaskInfo();
    doc.addTaskInfo();
    TLTaskInfo *reversed = doc.getTaskInfoAt(1);
    const unsigned int start = reversed->Start;
    // Three days, 259200 seconds, before the start. The save is expected to go through with the
    // dates reversed, and loading mends them.
    reversed->Finish = start - 3 * 86400;
    const QString path = m_dir + QStringLiteral("reversed.tlpx");
    QVERIFY(doc.saveTo(path, true, false));
    TLDocument back;
    QVERIFY(back.loadFromFile(path));
    QCOMPARE(back.taskCount(), 2);
    // The start is trusted and the finish raised to it, which gives a task of zero length. The
    // other task keeps its dates.
    QCOMPARE(back.getTaskInfoAt(1)->Start, start);
    QCOMPARE(back.getTaskInfoAt(1)->Finish, start);
    QCOMPARE(back.getTaskInfoAt(0)->Finish, doc.getTaskInfoAt(0)->Finish);
}

// Follows saveBackup through its cases: without a name it returns false, with nothing changed it
// returns true and writes nothing, and with changes it writes the file.
void TestPackage::autosave()
{
    TLDocument doc;
    doc.addTaskInfo();
    QVERIFY(!doc.saveBackup());
    // Slashes and double dots in a name could lead out of the autosave folder, so the autosave
    // name must contain neither.
    doc.setFileName(QStringLiteral("../../evil/name"));
    QVERIFY(!doc.m_autosaveName.contains(QLatin1Char('/')));
    QVERIFY(!doc.m_autosaveName.contains(QLatin1String("..")));
    // The name ends in _backup_ and eight hexadecimal digits; this tail lets two documents of the
    // same name have different backups.
    QVERIFY(QRegularExpression(QStringLiteral("_backup_[0-9a-f]{8}$")).match(doc.m_autosaveName).hasMatch());
    const QString target = TLFilePathManager::configDir(QStringLiteral("autosave")) + QLatin1Char('/')
        + doc.m_autosaveName + QStringLiteral(".tlpx");
    QVERIFY(doc.saveBackup());
    QVERIFY(!QFile::exists(target));
    doc.m_modified = true;
    QVERIFY(doc.saveBackup());
    QVERIFY(QFile::exists(target));
    // A backup is not a save: the mark stays set and the document takes no path from it.
    QVERIFY(doc.m_modified);
    QVERIFY(doc.m_filePath.isEmpty());
    TLDocument back;
    QVERIFY(back.loadFromFile(target));
    QCOMPARE(back.taskCount(), 1);
    // Two documents of one name write two backups.
    TLDocument other;
    other.setFileName(QStringLiteral("../../evil/name"));
    QVERIFY(other.m_autosaveName != doc.m_autosaveName);
}

// Writes the parts into a temporary folder, zips that folder and returns the archive's bytes. A
// key is the entry's path in the archive, and built.zip in dir is replaced with each call.
static QByteArray zipOf(const QMap<QString, QByteArray> &parts, const QString &dir)
{
    QTemporaryDir work;
    for (auto it = parts.constBegin(); it != parts.constEnd(); ++it) {
        const QString path = work.path() + QLatin1Char('/') + it.key();
        // A key such as page/page.xml needs its folder first, since opening a QFile does not
        // create one.
        QDir().mkpath(QFileInfo(path).path());
        // The file object ends with each pass of the loop, which closes it, so its content is on
        // disk before the folder is zipped.
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(it.value());
    }
    const QString zipPath = dir + QStringLiteral("built.zip");
    QFile::remove(zipPath);
    TLZip::zip(zipPath, QDir(work.path()));
    QFile f(zipPath);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// Rows either spoil the bytes of a valid package or pack a valid archive around unsuitable
// content, so that both the unzipping and the XML reading have to refuse something.
void TestPackage::damagedPackages_data()
{
    QTest::addColumn<QByteArray>("bytes");
    TLDocument doc;
    buildProject(doc);
    const QString good = m_dir + QStringLiteral("good.tlpx");
    QVERIFY(doc.saveTo(good, true, false));
    QFile f(good);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray whole = f.readAll();
    QTest::newRow("empty") << QByteArray();
    // A zip file keeps its central directory at the end, so the first half has lost its table of
    // entries.
    QTest::newRow("truncated") << whole.left(whole.size() / 2);
    QByteArray corrupted = whole;
    // Changes every seventh byte but leaves 40 bytes at both ends alone, so the file still begins
    // and ends like an archive and the damage lies inside.
    for (int i = 40; i < corrupted.size() - 40; i += 7)
        corrupted[i] = char(corrupted[i] ^ 0x5a);
    QTest::newRow("corrupted") << corrupted;
    QTest::newRow("not a zip") << QByteArray("<Document/>");
    QTest::newRow("no document part") << zipOf({ { "page/page.xml", "<Page/>" } }, m_dir);
    QTest::newRow("broken xml") << zipOf({ { "document.xml", "<Document><TaskList>" } }, m_dir);
    // Entity b stands for four times the ten letters of entity a, 40 in all. The XML is well
    // formed, yet a part that declares entities must be refused.
    QTest::newRow("entities") << zipOf(
        { { "document.xml",
            "<?xml version=\"1.0\"?><!DOCTYPE d [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]>"
            "<Document><GanttOption><CustomizeTitlt V=\"&b;\"/></GanttOption></Document>" } },
        m_dir);
}

// A refused file must leave the document as it was, so the task and title set beforehand have to
// be there afterwards and no path may be adopted.
void TestPackage::damagedPackages()
{
    QFETCH(QByteArray, bytes);
    const QString path = m_dir + QStringLiteral("damaged.tlpx");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    f.close();
    TLDocument doc;
    doc.addTaskInfo();
    doc.m_customizeTitle = QStringLiteral("kept");
    QVERIFY(!doc.loadFromFile(path));
    QCOMPARE(doc.taskCount(), 1);
    QCOMPARE(doc.m_customizeTitle, QStringLiteral("kept"));
    QVERIFY(doc.m_filePath.isEmpty());
    QVERIFY(!doc.loadStructure(path));
}

void TestPackage::hostileOutline()
{
    // Parents that loop or are missing, repeated ids, links in a cycle and to nowhere.
    const QByteArray xml = "<?xml version=\"1.0\"?><Document Version=\"9.9\"><TaskList>"
                           "<Task ID=\"1\" ParentID=\"2\" Level=\"2\" Name=\"a\" Childs=\"2\" Depends=\"2;99\"/>"
                           "<Task ID=\"2\" ParentID=\"1\" Level=\"2\" Name=\"b\" Childs=\"1\" Depends=\"3\"/>"
                           "<Task ID=\"3\" ParentID=\"0\" Level=\"7\" Name=\"c\" Depends=\"1\"/>"
                           "<Task ID=\"3\" ParentID=\"42\" Level=\"1\" Name=\"d\"/>"
                           "</TaskList></Document>";
    const QString path = m_dir + QStringLiteral("hostile.tlpx");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(zipOf({ { "document.xml", xml } }, m_dir));
    f.close();
    TLDocument doc;
    QVERIFY(doc.loadFromFile(path));
    // Mending drops no task: the second task with ID 3 stays, and the set of IDs below shows that
    // the two no longer share one.
    QCOMPARE(doc.taskCount(), 4);
    QSet<unsigned int> ids;
    for (const TLTaskInfo *t : doc.taskList()) {
        ids.insert(t->ID);
        // Levels must follow the parents and not the file, where a task without a parent claims
        // level 7. A parent ID of 0 means the top level, which is 1.
        QCOMPARE(t->Level, t->ParentID == 0 ? 1 : doc.getTaskInfoByID(t->ParentID)->Level + 1);
        QVERIFY(!t->Depends.contains(99));
    }
    QCOMPARE(ids.size(), 4);
    // The loop 1 -> 2 -> 3 -> 1 lost one link, and 1's link to 2, its own sub-task once the
    // outline is mended, another: a loop through the outline.
    int links = 0;
    for (const TLTaskInfo *t : doc.taskList())
        links += t->Depends.size();
    QCOMPARE(links, 1);
    QCOMPARE(doc.getTaskInfoByID(2)->Depends, QList<unsigned int>({ 3 }));
    // The file lists no rows, so the heights must be made up to one per task.
    QCOMPARE(doc.m_rowColumn->m_rowHeights.size(), 4);
    // Gathering sub-tasks follows the outline downwards and would not end if a loop were left.
    // Tasks at the top are nobody's sub-tasks, so fewer than four IDs come out.
    QList<unsigned int> sub;
    for (const TLTaskInfo *t : doc.taskList())
        doc.subTaskIDs(t, sub);
    QVERIFY(sub.size() < 4);
}

// A task ID the program cannot count on from is renumbered on opening, and the links, parent
// and hide marks that name it follow; new rows never wrap to an ID that is taken. Before, a
// task ID of 4294967295 opened as it was and the next two new rows both took 0.
void TestPackage::idsPastTheRange_data()
{
    // The value is kept as text because it is pasted into the XML as it stands. The last row uses
    // the largest permitted ID, after which a new row cannot simply count on.
    QTest::addColumn<QString>("largest");
    QTest::newRow("largest unsigned") << QStringLiteral("4294967295");
    QTest::newRow("one below it") << QStringLiteral("4294967294");
    QTest::newRow("past the signed range") << QStringLiteral("2147483648");
    QTest::newRow("the largest kept") << QString::number(TLTaskInfo::MaxID);
}

void TestPackage::idsPastTheRange()
{
    QFETCH(QString, largest);
    // The single arg call fills all three places of %1: the link from a, the ID of b and the
    // parent of c. They must still agree after a renumbering.
    const QByteArray xml = QStringLiteral("<?xml version=\"1.0\"?><Document Version=\"9.9\"><TaskList>"
                                          "<Task ID=\"1\" Level=\"1\" Name=\"a\" Depends=\"%1\"/>"
                                          "<Task ID=\"%1\" Level=\"1\" Name=\"b\" Predecessors=\"1\" Childs=\"2\"/>"
                                          "<Task ID=\"2\" ParentID=\"%1\" Level=\"2\" Name=\"c\"/>"
                                          "</TaskList></Document>")
                               .arg(largest)
                               .toUtf8();
    const QString path = m_dir + QStringLiteral("ids.tlpx");
    {
        // The inner block closes the file, so its bytes are written out before the document loads
        // it.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(zipOf({ { "document.xml", xml } }, m_dir));
    }
    TLDocument doc;
    QVERIFY(doc.loadFromFile(path));
    // Used after loading, after adding rows and after reopening. A failed check inside returns
    // from the lambda only, so the test has to ask currentTestFailed before it goes on.
    const auto check = [](const TLDocument &d) {
        QSet<unsigned int> ids;
        for (const TLTaskInfo *t : d.taskList()) {
            // 0 is ruled out as an ID because a ParentID of 0 stands for no parent.
            QVERIFY2(t->ID != 0 && t->ID <= TLTaskInfo::MaxID, qPrintable(QString::number(t->ID)));
            ids.insert(t->ID);
        }
        QCOMPARE(ids.size(), d.taskCount());
        const TLTaskInfo *a = d.getTaskInfoAt(0);
        const TLTaskInfo *b = d.getTaskInfoAt(1);
        const TLTaskInfo *c = d.getTaskInfoAt(2);
        QCOMPARE(a->Name + b->Name + c->Name, QStringLiteral("abc"));
        // Links are compared with the IDs the tasks have now, so the check holds whether or not b
        // was renumbered.
        QCOMPARE(a->Depends, QList<unsigned int> { b->ID });
        QCOMPARE(b->Predecessors, QList<unsigned int> { a->ID });
        QCOMPARE(c->ParentID, b->ID);
        QCOMPARE(b->Childs, QList<unsigned int> { c->ID });
        // The added rows link to nothing.
        for (int pos = 3; pos < d.taskCount(); ++pos) {
            QVERIFY(d.getTaskInfoAt(pos)->Depends.isEmpty());
            QVERIFY(d.getTaskInfoAt(pos)->Predecessors.isEmpty());
        }
    };
    check(doc);
    if (QTest::currentTestFailed())
        return;
    // Two rows are added, since the second must also avoid the ID given to the first.
    TLTaskEdits::addTask(&doc);
    TLTaskEdits::addTask(&doc);
    QCOMPARE(doc.taskCount(), 5);
    check(doc);
    if (QTest::currentTestFailed())
        return;
    const QString saved = m_dir + QStringLiteral("ids-saved.tlpx");
    // Once mended, the IDs are in range, so saving and opening again must not change them or the
    // links.
    QVERIFY(doc.saveTo(saved, true, false));
    TLDocument again;
    QVERIFY(again.loadFromFile(saved));
    QCOMPARE(tasksText(again), tasksText(doc));
    check(again);
}

// The expected text starts with seven digits for the work days. Then comes 2 for the default pair
// of day periods, or the periods themselves, and then a word for each further option that the test
// reports.
void TestPackage::optionReading_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("expected");
    // A short list changes just the days it names: the first two go off and the other five keep
    // their defaults.
    QTest::newRow("work days short") << "<WorkDay V=\"0;0\"/>"
                                     << "0011100 2";
    // Entries after the seventh are ignored, so the two zeros at the end have no effect.
    QTest::newRow("work days long") << "<WorkDay V=\"1;1;1;1;1;1;1;0;0\"/>"
                                    << "1111111 2";
    // A finish that comes before any start has no period to apply to: 50000 is not used, and both
    // periods made by the starts finish at 43200.
    QTest::newRow("finish first") << "<FinishTime V=\"50000\"/><StartTime V=\"100;200\"/>"
                                  << "1111100 100-43200,200-43200";
    // A negative unit is read as 0, and a document without times keeps the default periods.
    QTest::newRow("no periods") << "<MajorUnit V=\"-4\"/>"
                                << "1111100 2 major0";
    // Flags are accepted as words in upper case as well as digits.
    QTest::newRow("flags") << "<Auto V=\"TRUE\"/><AutoZoom V=\"0\"/>"
                           << "1111100 2 auto zoomoff";
    // When an option is repeated, the last one counts.
    QTest::newRow("repeated options") << "<ThemeIndex V=\"3\"/><ThemeIndex V=\"5\"/>"
                                      << "1111100 2 theme5";
}

// Hands the options to readDocumentXml without any package around them, then describes the
// resulting fields as text for a single comparison.
void TestPackage::optionReading()
{
    QFETCH(QString, options);
    QFETCH(QString, expected);
    QDomDocument xml;
    QVERIFY(xml.setContent(QStringLiteral("<Document><GanttOption>%1</GanttOption></Document>").arg(options)));
    TLDocument doc;
    QVERIFY(doc.readDocumentXml(xml, 0));
    QString text;
    for (bool day : doc.m_workDays)
        text += day ? QLatin1Char('1') : QLatin1Char('0');
    // The default pair is recognised by the start of its first period and the finish of its
    // second, and is shortened to 2.
    if (doc.m_dayTimes.size() == 2 && doc.m_dayTimes.at(0)->start == 28800 && doc.m_dayTimes.at(1)->finish == 61200) {
        text += QStringLiteral(" 2");
    } else {
        QStringList periods;
        for (const TLDayTime *p : doc.m_dayTimes)
            periods << QStringLiteral("%1-%2").arg(p->start).arg(p->finish);
        text += QLatin1Char(' ') + periods.join(QLatin1Char(','));
    }
    // Reported only when the row sets it, so the other rows need not state its default. The
    // options after it appear only when they differ from theirs.
    if (options.contains(QLatin1String("MajorUnit")))
        text += QStringLiteral(" major%1").arg(doc.m_majorUnit);
    if (doc.m_autoPercent)
        text += QStringLiteral(" auto");
    if (!doc.m_autoZoom)
        text += QStringLiteral(" zoomoff");
    if (doc.m_themeIndex)
        text += QStringLiteral(" theme%1").arg(doc.m_themeIndex);
    QCOMPARE(text, expected);
}

// loadFromFile needs the document part alone. loadStructure reports false without the side parts,
// but the task it has read stays in the document.
void TestPackage::withoutSideParts()
{
    TLDocument source;
    source.addTaskInfo();
    const QString path = m_dir + QStringLiteral("bare.tlpx");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(zipOf({ { "document.xml", source.documentXml() } }, m_dir));
    f.close();
    TLDocument doc;
    QVERIFY(doc.loadFromFile(path));
    QCOMPARE(doc.taskCount(), 1);
    TLDocument linked;
    QVERIFY(!linked.loadStructure(path));
    QCOMPARE(linked.taskCount(), 1);
}

// Provides main, which creates the application object and runs the slots. The moc file is included
// below because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestPackage)
#include "tst_package.moc"
