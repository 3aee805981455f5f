// The Word export: package parts, the task and resource tables, and what Word readers
// (python-docx, LibreOffice) make of the result.
#include "../../ganttmodule/autotests/costfixture.h"
#include "../../ganttmodule/autotests/schedulefixture.h"
#include "outsidetools.h"

#include "document/tldocument.h"
#include "format/dataformat.h"
#include "model/resourceinfo.h"
#include "model/resourceinfodata.h"
#include "model/tltaskinfo.h"
#include "wordpdf/worddatabase.h"
#include "wordpdf/wordtitles.h"

#include <QDomDocument>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Paths come back relative to root, so they compare against fixed lists wherever the temporary
// folder lies. QDir::Hidden is needed for _rels/.rels, whose leading dot hides it on Unix.
QStringList filesUnder(const QString &root)
{
    QStringList found;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(root).relativeFilePath(it.next());
    // The iterator promises no order. Sorting goes by character code, which puts
    // "[Content_Types].xml" before "_rels/.rels" and both before the lower-case names.
    found.sort();
    return found;
}

// A part that can't be opened or parsed gives an empty document, whose lookups yield null elements
// and zero counts, so the caller's comparison fails instead of crashing. Namespaces aren't
// processed, which is why elements are looked up with their prefix, as in "dcterms:created".
QDomDocument readXml(const QString &path)
{
    QFile f(path);
    QDomDocument doc;
    if (f.open(QIODevice::ReadOnly))
        doc.setContent(&f);
    return doc;
}

// The given grid columns, each under its own title; by default every grid column in
// grid order, then the predecessors.
void chooseAllTaskColumns(const QList<int> &ids
    = { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 25, 24 })
{
    // The choice lives in two static lists that outlast a test, so both are emptied before they
    // are filled again. One holds the titles the project offers, the other the columns of the Word
    // table.
    WordTitles::clearWordTitles(WordTitles::s_projectTaskTitles);
    WordTitles::clearWordTitles(WordTitles::s_WordTaskTitles);
    for (int id : ids) {
        auto *project = new WordData;
        project->m_strTitle = RowColumnData::s_columnNames.value(id);
        WordTitles::s_projectTaskTitles.append(project);
        auto *column = new WordData;
        column->m_strTitle = project->m_strTitle;
        // m_nPos ties the Word column to the project title just appended, hence the size less one.
        // With ids { 0, 1, 4 } the third column gets 2, its place in the list, not the id 4.
        column->m_nPos = WordTitles::s_projectTaskTitles.size() - 1;
        WordTitles::s_WordTaskTitles.append(column);
    }
}

// Pairs the two resource lists as the task columns are paired, taking every title of
// s_strResourceList in its order. initTestCase fills that list; before it has run, the table would
// get no columns.
void chooseAllResourceColumns()
{
    WordTitles::clearWordTitles(WordTitles::s_projectResTitles);
    WordTitles::clearWordTitles(WordTitles::s_WordResourceTitles);
    for (const QString &title : qAsConst(WordTitles::s_strResourceList)) {
        auto *project = new WordData;
        project->m_strTitle = title;
        WordTitles::s_projectResTitles.append(project);
        auto *column = new WordData;
        column->m_strTitle = title;
        column->m_nPos = WordTitles::s_projectResTitles.size() - 1;
        WordTitles::s_WordResourceTitles.append(column);
    }
}

QString python()
{
    // The search runs once per process and its answer is kept. An empty path makes
    // documentOpensInPythonDocx and resourceDocument skip.
    static const QString found = OutsideTools::pythonWith(QStringLiteral("docx"));
    return found;
}

// The table of a .docx as python-docx reads it: one line per row, cells joined by tabs.
QStringList docxRows(const QString &path, QString *title = nullptr)
{
    // The first line printed is the document's first paragraph, the title, and each further line
    // is a table row. A line break inside a cell becomes '|', since a real one would split the row
    // in two. The assert makes the script fail unless the body holds exactly one table.
    const QString script = QStringLiteral("import sys, docx\n"
                                          "d = docx.Document(sys.argv[1])\n"
                                          "print(d.paragraphs[0].text)\n"
                                          "assert len(d.tables) == 1\n"
                                          "for r in d.tables[0].rows:\n"
                                          "    print('\\t'.join(c.text for c in r.cells).replace('\\n', '|'))\n");
    QString errors;
    const QString out = OutsideTools::runPython(python(), script, { path }, &errors);
    if (out.isNull())
        qWarning() << errors;
    // The last print ends in a newline, which leaves an empty string at the end of the split,
    // dropped below. Null output splits into a single empty string, so it ends as an empty title
    // and no rows, and the callers' checks on the rows fail.
    QStringList lines = out.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    if (title)
        *title = lines.value(0);
    return lines.mid(1);
}

} // namespace

// The tests fill a TLDocument, put the choice of columns into the static lists of WordTitles, and
// then look either at the text of single cells or at the exported result, read back as XML,
// through python-docx or as a PDF made by LibreOffice. The lists carry over from one test to the
// next, so a test that exports a table must choose its columns first. Tests that need an outside
// tool skip when it isn't installed.
class TestWordExport : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once, ahead of the other tests, which rely on the shared tables it fills.
    // The resource titles are appended to s_strResourceList, so a second run would double the
    // columns.
    void initTestCase()
    {
        ScheduleFixture::fillVocabulary();
        CostFixture::fillVocabulary();
        const char *const resourceTitles[] = { "ID", "Name", "Max Units", "Type", "Standard Rate", "Overtime Rate",
            "Cost Per", "Group", "E-Mail", "Notes", "Overwork" };
        // The bound must match the number of titles above. The same title goes in under its number
        // for lookups and in sequence for the column choice.
        for (int i = 0; i < 11; ++i) {
            WordTitles::s_resourcNames.insert(i, QLatin1String(resourceTitles[i]));
            WordTitles::s_strResourceList << QLatin1String(resourceTitles[i]);
        }
        DataFormat::setUserDateFormat(QStringLiteral("MM/dd/yyyy"), true);
        DataFormat::init();
        // The expected amounts are written with '$' and get the real sign put in later. An empty
        // sign would turn "$1,500" into "1,500" and let an export without any sign pass.
        QVERIFY(!DataFormat::deftCurrencySign().isEmpty());
    }

    // initExport alone writes the fixed parts of the package, so it works with a null document and
    // leaves no word/document.xml. The two-level folder doesn't exist beforehand and has to be
    // created on the way.
    void packagePartsWithoutBody()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("new/package"));
        WordDataBase exporter(nullptr);
        // A fixed time with an offset of eight hours makes the conversion visible: 14:05:09 has to
        // appear in the core properties as 06:05:09Z.
        exporter.setExportTime(QDateTime(QDate(2024, 3, 1), QTime(14, 5, 9), Qt::OffsetFromUTC, 8 * 3600));
        exporter.initExport(folder);
        QVERIFY(exporter.allWritten());
        QCOMPARE(filesUnder(folder),
            QStringList({ "[Content_Types].xml", "_rels/.rels", "docProps/app.xml", "docProps/core.xml",
                "word/_rels/document.xml.rels", "word/fontTable.xml", "word/settings.xml", "word/styles.xml",
                "word/theme/theme1.xml", "word/webSettings.xml" }));

        const QDomElement types = readXml(folder + "/[Content_Types].xml").documentElement();
        // The entry counts here and below are pinned. Whoever adds or drops an entry in one of
        // these parts has to change its number too.
        QCOMPARE(types.childNodes().count(), 12);
        const QDomElement core = readXml(folder + "/docProps/core.xml").documentElement();
        QCOMPARE(core.firstChildElement("dcterms:created").text(), QStringLiteral("2024-03-01T06:05:09Z"));
        QCOMPARE(core.firstChildElement("dcterms:modified").text(), QStringLiteral("2024-03-01T06:05:09Z"));
        const QDomElement settings = readXml(folder + "/word/settings.xml").documentElement();
        QCOMPARE(settings.childNodes().count(), 21);
        QCOMPARE(settings.firstChildElement("w:compat").childNodes().count(), 12);
        QCOMPARE(settings.firstChildElement("w:clrSchemeMapping").attributes().count(), 12);
        const QDomElement fonts = readXml(folder + "/word/fontTable.xml").documentElement();
        // The name is outside ASCII, so the comparison also shows that the part's encoding
        // survives writing and parsing.
        QCOMPARE(fonts.firstChildElement("w:font").attribute("w:name"), QString::fromUtf8("\u7B49\u7EBF"));

        // The copied templates keep their two-line form, byte for byte.
        QFile styles(folder + "/word/styles.xml");
        QVERIFY(styles.open(QIODevice::ReadOnly));
        QFile embedded(QStringLiteral(":/files/styles.xml"));
        QVERIFY(embedded.open(QIODevice::ReadOnly));
        // The bytes are kept because a second readAll on the same file would return nothing. One
        // newline in them means two lines.
        const QByteArray bytes = styles.readAll();
        QCOMPARE(bytes, embedded.readAll());
        QCOMPARE(bytes.count('\n'), 1);
        QVERIFY(bytes.contains("w:styleId=\"a7\""));

        // The notes writers exist but no export calls them.
        QVERIFY(!QFile::exists(folder + "/word/footnotes.xml"));
        // Both calls write into the folder that initExport was given, so they have to come after
        // it.
        exporter.createFootnotes();
        exporter.createEndnotes();
        QVERIFY(QFile::exists(folder + "/word/footnotes.xml"));
        QVERIFY(QFile::exists(folder + "/word/endnotes.xml"));
    }

    // The task name holds characters that XML reserves. If they were written unescaped, "<b>"
    // would open an element that nothing closes and the parser would reject the part.
    void partsAreWellFormed()
    {
        QTemporaryDir dir;
        TLDocument doc;
        CostFixture::addTask(doc, 0, 2)->Name = QStringLiteral("A & <b>");
        chooseAllTaskColumns();
        WordDataBase exporter(&doc);
        QVERIFY(exporter.exportWord(dir.path()));
        const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
        // The skip comes after the export, so its success is checked even where xmllint is
        // missing.
        if (xmllint.isEmpty())
            QSKIP("xmllint is not installed");
        for (const QString &part : filesUnder(dir.path())) {
            QProcess p;
            // --noout makes xmllint parse the part without printing it. This proves that the part
            // is well formed, not that it follows the schema for Word documents.
            p.start(xmllint, { QStringLiteral("--noout"), dir.filePath(part) });
            QVERIFY(p.waitForFinished(20000));
            QVERIFY2(p.exitCode() == 0, qPrintable(part + ": " + p.readAllStandardError()));
        }
    }

    // Each row names a column by its id and gives the text expected for three tasks: "plain" is
    // the unrelated task, "summary" the parent, "costed" the leaf with a resource. The values
    // behind them are set in taskCells, so the two functions have to change together.
    void taskCells_data()
    {
        QTest::addColumn<int>("columnId");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("costed");
        // Rows: the summary is 1, its leaf 2, the other task 3. Dates are shown on the clock:
        // a day's working window is 08:00-17:00, and a finish is the end of its last day.
        QTest::newRow("ID") << 0 << "3"
                            << "1"
                            << "2";
        QTest::newRow("Start") << 2 << "03/02/2026 08:00"
                               << "03/02/2026 08:00"
                               << "03/02/2026 08:00";
        // The first day counts as a full day: four days from 2 March end on 5 March at 17:00, not
        // on 6 March at 08:00. The leaf's two days end on 3 March.
        QTest::newRow("Finish at the end of the last day") << 3 << "03/05/2026 17:00"
                                                           << "03/05/2026 17:00"
                                                           << "03/03/2026 17:00";
        QTest::newRow("Duration") << 4 << "4 d"
                                  << "4 d"
                                  << "2 d";
        QTest::newRow("Progress") << 5 << "50%"
                                  << "0%"
                                  << "0%";
        // The stored priorities are 12 for the plain task and 3 for the leaf; the summary's isn't
        // set by the test and shows as "None".
        QTest::newRow("Priority shown as at most 8") << 6 << "Priority8"
                                                     << "None"
                                                     << "Priority3";
        // The resource is assigned to the leaf, yet the summary above it shows its cost too.
        // Thousands are grouped and decimals aren't padded, so 1234.5 becomes "1,234.5".
        QTest::newRow("Cost only with resources") << 9 << ""
                                                  << "$1,234.5"
                                                  << "$1,234.5";
        // The unit depends on the kind of task: the summary's 16.0 is read as hours, the leaf's
        // 2.0 as days.
        QTest::newRow("Work of a summary in hours") << 10 << ""
                                                    << "16 h"
                                                    << "2 d";
        QTest::newRow("Critical") << 18 << "Yes"
                                  << ""
                                  << "";
        QTest::newRow("Baseline start 0 is empty") << 20 << ""
                                                   << ""
                                                   << "03/02/2026 08:00";
        // The baseline cost is stored as text, here "1500", and still has to come out formatted as
        // an amount.
        QTest::newRow("Baseline cost") << 22 << ""
                                       << ""
                                       << "$1,500";
        // Levels count from 1 for a task without a parent, so the leaf under the summary is at 2.
        QTest::newRow("Outline level") << 23 << "1"
                                       << "1"
                                       << "2";
        QTest::newRow("Predecessors") << 24 << ""
                                      << ""
                                      << "";
        QTest::newRow("Customize") << 25 << "own"
                                   << ""
                                   << "";
    }

    void taskCells()
    {
        QFETCH(int, columnId);
        QFETCH(QString, plain);
        QFETCH(QString, summary);
        QFETCH(QString, costed);
        // Amounts carry the sign of the default currency, whatever the tables make it.
        const QString sign = DataFormat::deftCurrencySign();
        plain.replace(QLatin1Char('$'), sign);
        summary.replace(QLatin1Char('$'), sign);
        costed.replace(QLatin1Char('$'), sign);

        TLDocument doc;
        TLTaskInfo *top = CostFixture::addTask(doc, 0, 4);
        TLTaskInfo *leaf = CostFixture::addTask(doc, 0, 2, top);
        TLTaskInfo *other = CostFixture::addTask(doc, 0, 4);
        CostFixture::assign(leaf, QStringLiteral("Ann"), 0, 10.0);
        top->Cost = leaf->Cost = 1234.5;
        top->Work = 16.0;
        leaf->Work = 2.0;
        leaf->Priority = 3;
        leaf->BaseStart = leaf->Start;
        leaf->BaselineCost = QStringLiteral("1500");
        other->Priority = 12;
        other->Percent = 0.5;
        other->CriticalPath = true;
        other->CustomizeColunmName = QStringLiteral("own");
        // Rows come in list order: the summary, its leaf, then the other task.
        const QList<TLTaskInfo *> order { top, leaf, other };
        // The ID cells 1, 2 and 3 rest on this order, so it is checked before any cell is.
        QCOMPARE(doc.taskList(), order);

        chooseAllTaskColumns();
        WordDataBase exporter(&doc);
        // The exporter wants the position among the chosen columns, which isn't the id: the
        // default choice ends with 25 and 24, so id 25 stands at position 24. Looking it up by
        // title keeps the rows independent of that order.
        const int column = WordTitles::getPosByTaskTitles(RowColumnData::s_columnNames.value(columnId));
        QVERIFY(column >= 0);
        // The text is asked from the exporter directly, without writing a package, so these rows
        // need no outside tool.
        const auto cellOf = [&](TLTaskInfo *task) { return exporter.taskColumnText(column, task); };
        QCOMPARE(cellOf(other), plain);
        QCOMPARE(cellOf(top), summary);
        QCOMPARE(cellOf(leaf), costed);
        QCOMPARE(other->Priority, 12); // shown as 8, kept as it was
    }

    void documentOpensInPythonDocx()
    {
        if (python().isEmpty())
            QSKIP("python3-docx is not installed");
        QTemporaryDir dir;
        TLDocument doc;
        doc.setFileName(QStringLiteral("Plan ü & <Co>"));
        TLTaskInfo *top = CostFixture::addTask(doc, 0, 4);
        // XML readers of Word documents may drop leading blanks unless the text run asks to keep
        // them, so the two spaces test that request along with the escaping.
        top->Name = QStringLiteral("  indented & <tagged>");
        TLTaskInfo *child = CostFixture::addTask(doc, 0, 2, top);
        // XML 1.0 doesn't allow the character 0x07 even as an escape, so the export has to leave
        // it out: "Bell and" is expected back.
        child->Name = QStringLiteral("Bell\x07 and ü 漢字");
        child->Notes = QStringLiteral("line one\nline two");
        top->IsToggler = true; // collapsed: the child is still exported
        chooseAllTaskColumns();
        // Renames the Word column alone; the project title it points to through m_nPos stays. The
        // header must therefore show the new name while the cells below still hold task names.
        WordTitles::s_WordTaskTitles.at(1)->m_strTitle = QStringLiteral("Name of task");

        const QString target = dir.filePath(QStringLiteral("plan.docx"));
        QVERIFY(WordDataBase::exportPackage(&doc, target, false));
        QString title;
        const QStringList rows = docxRows(target, &title);
        QCOMPARE(title, QStringLiteral("Plan ü & <Co>"));
        // One header row and two tasks, the child of the collapsed summary included.
        QCOMPARE(rows.size(), 3);
        const QStringList header = rows.at(0).split('\t');
        // Empty cells still leave their tabs, so the split gives one entry per column even where a
        // row ends in blanks.
        QCOMPARE(header.size(), WordTitles::s_WordTaskTitles.size());
        QCOMPARE(header.at(1), QStringLiteral("Name of task"));
        QCOMPARE(header.last(), QStringLiteral("Predecessors"));
        QCOMPARE(rows.at(1).split('\t').at(1), QStringLiteral("  indented & <tagged>"));
        const QStringList childCells = rows.at(2).split('\t');
        QCOMPARE(childCells.at(1), QStringLiteral("Bell and ü 漢字"));
        // The '|' is docxRows' mark for a line break, so the note kept its two lines within one
        // cell.
        QCOMPARE(childCells.at(header.indexOf("Notes")), QStringLiteral("line one|line two"));
    }

    void resourceDocument()
    {
        if (python().isEmpty())
            QSKIP("python3-docx is not installed");
        QTemporaryDir dir;
        TLDocument doc;
        const auto addResource = [&](const QString &name, int type, double units, double rate) {
            auto *r = new ResourceInfo;
            // Taken before the append, so the ids run 1, 2 and match the row numbers expected
            // below.
            r->ID = doc.m_resourceInfo->m_resources.size() + 1;
            r->Name = name;
            r->Type = type;
            r->Unit = units;
            r->Cost = rate;
            r->CostUnit = 1;
            r->OvertimeCost = rate * 1.5;
            r->OvertimeUnit = 1;
            r->CostPer = 2;
            doc.m_resourceInfo->m_resources.append(r);
        };
        addResource(QStringLiteral("Ann"), 0, 1.0, 1250.5);
        addResource(QStringLiteral("Sand"), 1, 0.5, 3);
        chooseAllResourceColumns();
        const QString target = dir.filePath(QStringLiteral("plan_Resour.docx"));
        // The last argument picks the table: true exports the resources, false the tasks.
        QVERIFY(WordDataBase::exportPackage(&doc, target, true));
        const QStringList rows = docxRows(target);
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.at(0).split('\t'), WordTitles::s_strResourceList);
        const QString sign = DataFormat::deftCurrencySign();
        // Ann's overtime rate is 1250.5 * 1.5 = 1875.75, and unit 1 shows as "/h". The four
        // closing tabs stand for the empty Group, E-Mail, Notes and Overwork, which brings the row
        // to eleven cells.
        QCOMPARE(
            rows.at(1), QStringLiteral("1\tAnn\t100%\tWork\t$1,250.5/h\t$1,875.75/h\t$2\t\t\t\t").replace('$', sign));
        // A material has a plain price: no "/h" after the 3, and an empty overtime cell although
        // the resource carries an overtime rate of 4.5.
        QCOMPARE(rows.at(2), QStringLiteral("2\tSand\t50%\tMaterial\t$3\t\t$2\t\t\t\t").replace('$', sign));
    }

    void emptyProjectGivesHeaderOnly()
    {
        QTemporaryDir dir;
        TLDocument doc;
        chooseAllTaskColumns();
        WordDataBase exporter(&doc);
        QVERIFY(exporter.exportWord(dir.path()));
        const QDomDocument xml = readXml(dir.filePath(QStringLiteral("word/document.xml")));
        QCOMPARE(xml.elementsByTagName(QStringLiteral("w:tr")).count(), 1);
        QCOMPARE(xml.elementsByTagName(QStringLiteral("w:gridCol")).count(), WordTitles::s_WordTaskTitles.size());
        // Each cell is as wide as its grid column, and the table is laid out fixed.
        const QDomNodeList widths = xml.elementsByTagName(QStringLiteral("w:tcW"));
        const QDomNodeList grid = xml.elementsByTagName(QStringLiteral("w:gridCol"));
        // Only the header row exists here, so the first cell widths in document order are those of
        // the header, one per grid column.
        for (int c = 0; c < grid.count(); ++c)
            QCOMPARE(widths.at(c).toElement().attribute("w:w"), grid.at(c).toElement().attribute("w:w"));
        QCOMPARE(xml.elementsByTagName(QStringLiteral("w:tblLayout")).at(0).toElement().attribute("w:type"),
            QStringLiteral("fixed"));
        // No name: the title run is there, empty.
        QCOMPARE(xml.elementsByTagName(QStringLiteral("w:t")).at(0).toElement().text(), QString());
    }

    void unwritableTargetLeavesNothing()
    {
        QTemporaryDir dir;
        TLDocument doc;
        CostFixture::addTask(doc, 0, 2);
        chooseAllTaskColumns();
        // The export doesn't create the folders above its target; it has to fail and leave nothing
        // at that path.
        const QString missingFolder = dir.filePath(QStringLiteral("no/such/folder/plan.docx"));
        QVERIFY(!WordDataBase::exportPackage(&doc, missingFolder, false));
        QVERIFY(!QFile::exists(missingFolder));

        // A folder standing at the target path stays what it was.
        const QString folderTarget = dir.filePath(QStringLiteral("taken.docx"));
        QVERIFY(QDir().mkdir(folderTarget));
        QVERIFY(!WordDataBase::exportPackage(&doc, folderTarget, false));
        QVERIFY(QFileInfo(folderTarget).isDir());

        // A package folder that cannot be written is reported.
        WordDataBase exporter(&doc);
        // An ordinary file takes the name the package folder needs, so the folder can't be made.
        // This fails for every user, while a read-only folder wouldn't stop root.
        QFile blocker(dir.filePath(QStringLiteral("blocked")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QVERIFY(!exporter.exportWord(dir.filePath(QStringLiteral("blocked"))));
    }

    void libreOfficeShowsTheTable()
    {
        const QString office = OutsideTools::libreOffice();
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (office.isEmpty() || pdftotext.isEmpty())
            QSKIP("LibreOffice or pdftotext is not installed");
        QTemporaryDir dir;
        TLDocument doc;
        doc.setFileName(QStringLiteral("Harbour works"));
        CostFixture::addTask(doc, 0, 4)->Name = QStringLiteral("Dredge basin");
        chooseAllTaskColumns({ 0, 1, 4 });
        const QString target = dir.filePath(QStringLiteral("harbour.docx"));
        QVERIFY(WordDataBase::exportPackage(&doc, target, false));
        QProcess convert;
        convert.setWorkingDirectory(dir.path());
        // The profile lies in the temporary folder, so the conversion neither touches the user's
        // own settings nor hands its work to an office already running on them.
        convert.start(office,
            { QStringLiteral("-env:UserInstallation=file://") + dir.filePath("lo"), QStringLiteral("--headless"),
                QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"), dir.path(),
                target });
        // The generous limit covers a first start, which has to build the new profile. The exit
        // code isn't looked at: a failed conversion shows up below as missing text.
        QVERIFY(convert.waitForFinished(180000));
        QProcess text;
        text.start(pdftotext, { dir.filePath(QStringLiteral("harbour.pdf")), QStringLiteral("-") });
        QVERIFY(text.waitForFinished(30000));
        const QString shown = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY2(shown.contains(QStringLiteral("Harbour works")), qPrintable(shown));
        // Whatever LibreOffice does with the lines, the words come through.
        QString joined = shown;
        // A narrow cell may wrap "Dredge basin" over two lines, so blanks and line breaks are
        // removed and the words are sought joined together.
        joined.remove(QRegularExpression(QStringLiteral("\\s")));
        QVERIFY2(joined.contains(QStringLiteral("Dredgebasin")), qPrintable(shown));
        QVERIFY(joined.contains(QStringLiteral("Duration")));
    }

    // An empty column list stands for the full default choice. For the resource row the list isn't
    // used.
    void tableStaysOnThePage_data()
    {
        QTest::addColumn<bool>("resources");
        QTest::addColumn<QList<int>>("columns");
        QTest::newRow("every task column") << false << QList<int>();
        QTest::newRow("three task columns") << false << QList<int>({ 0, 1, 4 });
        QTest::newRow("every resource column") << true << QList<int>();
    }

    // LibreOffice lays the table out as a reader would: every word of every cell comes
    // out whole (no word broken to fit a narrow cell) and nothing crosses the right margin.
    void tableStaysOnThePage()
    {
        QFETCH(bool, resources);
        QFETCH(QList<int>, columns);
        const QString office = OutsideTools::libreOffice();
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (office.isEmpty() || pdftotext.isEmpty())
            QSKIP("LibreOffice or pdftotext is not installed");
        QTemporaryDir dir;
        TLDocument doc;
        doc.setFileName(QStringLiteral("Harbour works"));
        TLTaskInfo *first = CostFixture::addTask(doc, 0, 4);
        first->Name = QStringLiteral("Dredge the northern basin before the pilings");
        first->Notes = QStringLiteral("Permit from the harbour master is required");
        CostFixture::addTask(doc, 4, 12)->Name = QStringLiteral("Reinforcement");
        for (const char *name : { "Alice Marchbanks", "Bob" }) {
            auto *r = new ResourceInfo;
            // The ids start at 2 on purpose of the check below: rows are expected to be numbered 1
            // and 2 by position, whatever ID the resource holds.
            r->ID = doc.m_resourceInfo->m_resources.size() + 2;
            r->Name = QLatin1String(name);
            r->Cost = 2640;
            r->CostUnit = 1;
            r->OvertimeCost = 3960;
            r->OvertimeUnit = 1;
            r->Group = QStringLiteral("Earthworks crew");
            r->Email = QStringLiteral("crew@harbour.example");
            doc.m_resourceInfo->m_resources.append(r);
        }
        if (resources)
            chooseAllResourceColumns();
        else if (columns.isEmpty())
            chooseAllTaskColumns();
        else
            chooseAllTaskColumns(columns);
        const QString target = dir.filePath(QStringLiteral("wide.docx"));
        QVERIFY(WordDataBase::exportPackage(&doc, target, resources));

        QStringList expected;
        const QStringList rows = docxRows(target);
        // Without rows the list of expected words would stay empty and the search at the end would
        // pass without comparing anything.
        QVERIFY(!rows.isEmpty());
        for (const QString &row : rows) {
            // The expected words come from the exported file itself, so they cover the header and
            // the formatted values too. Cells are cut at blanks and at '|', because a wrap at
            // those places is allowed.
            for (const QString &cell : row.split(QLatin1Char('\t')))
                expected += cell.split(QRegularExpression(QStringLiteral("[\\s|]+")), Qt::SkipEmptyParts);
        }
        if (resources) {
            QVERIFY2(rows.value(1).startsWith(QStringLiteral("1\tAlice Marchbanks")), qPrintable(rows.value(1)));
            QVERIFY2(rows.value(2).startsWith(QStringLiteral("2\tBob")), qPrintable(rows.value(2)));
        }

        QProcess convert;
        convert.setWorkingDirectory(dir.path());
        convert.start(office,
            { QStringLiteral("-env:UserInstallation=file://") + dir.filePath("lo"), QStringLiteral("--headless"),
                QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"), dir.path(),
                target });
        QVERIFY(convert.waitForFinished(180000));
        QProcess text;
        // With -bbox pdftotext prints every word with its box, in points, along with the size of
        // each page.
        text.start(
            pdftotext, { QStringLiteral("-bbox"), dir.filePath(QStringLiteral("wide.pdf")), QStringLiteral("-") });
        QVERIFY(text.waitForFinished(30000));
        const QString boxes = QString::fromUtf8(text.readAllStandardOutput());
        const QRegularExpression page(QStringLiteral("<page width=\"([\\d.]+)\""));
        // The first page's width serves for the words of all pages. No match gives 0, which the
        // next check catches. The limit below is the width less 54, plus 1 for rounding: on a page
        // 600 pt wide a word may end at 547.
        const double pageWidth = page.match(boxes).captured(1).toDouble();
        QVERIFY2(pageWidth > 0, qPrintable(boxes.left(500)));
        // The pattern relies on xMax and yMax being the last two attributes of a word, in that
        // order, and captures the right edge and the text.
        const QRegularExpression word(QStringLiteral("xMax=\"([\\d.]+)\" yMax=\"[\\d.]+\">([^<]*)</word>"));
        QStringList printed;
        for (auto it = word.globalMatch(boxes); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            printed << m.captured(2).replace(QStringLiteral("&amp;"), QStringLiteral("&"));
            // The right margin is 54 pt.
            QVERIFY2(m.captured(1).toDouble() <= pageWidth - 54 + 1, qPrintable(m.captured(0)));
        }
        // A word broken to fit its cell is printed as two pieces, such as "Reinforce" and "ment",
        // and neither equals the whole. Repeated words aren't counted; one whole copy is enough.
        for (const QString &w : qAsConst(expected))
            QVERIFY2(printed.contains(w),
                qPrintable(QStringLiteral("\"%1\" broken or missing in: %2").arg(w, printed.join(QLatin1Char(' ')))));
    }
};

QTEST_MAIN(TestWordExport)
#include "tst_wordexport.moc"
