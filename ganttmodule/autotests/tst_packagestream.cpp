// The document part written and read as a stream: the same bytes as the DOM writer,
// the same document as the DOM reader, the same refusals; and a package opened by
// reading its document part alone.
#include "testsupport/tlprojectgenerator.h"

#include "document/tldocument.h"
#include "model/resource.h"
#include "model/resourceinfo.h"
#include "model/resourceinfodata.h"
#include "model/rowcolumndata.h"
#include "model/tlcalendar.h"
#include "model/tlhyperlink.h"
#include "model/tltaskinfo.h"
#include "tlxmlfastreader.h"
#include "tlzip.h"
#include "xmlparser.h"

#include <QDirIterator>
#include <QDomDocument>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "timebudget.h"
#include <algorithm>
#include <functional>

using Builder = std::function<void(TLDocument &)>;
// Qt Test keeps the cells of a data table by their meta-type, so a std::function can stand in a
// column and be fetched by QFETCH once its type is declared here.
Q_DECLARE_METATYPE(Builder)

class TestPackageStream : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs these slots in the order they are declared: initTestCase once before the rest,
    // and a slot ending in _data before the test of the same name, which then runs once for each
    // row the data slot added.
    void initTestCase();
    void streamedBytesEqualDom_data();
    void streamedBytesEqualDom();
    void streamedReadEqualsDom_data();
    void streamedReadEqualsDom();
    void earlierPackageOpensAlike();
    void prefetchedPackageOpensAlike();
    void ownPartsTakenStraight_data();
    void ownPartsTakenStraight();
    void referenceBeyondBmp();
    void forbiddenCharactersLeftOut();
    void refusedLikeDom_data();
    void refusedLikeDom();
    void extraEntriesNotUnpacked();
    void oversizedDocumentPart();
    void textLongerThanTheReadersHoldIsRefused_data();
    void textLongerThanTheReadersHoldIsRefused();
    void packageWithAValuePastTheBound();
    void whatIsSavedOpensAgain_data();
    void whatIsSavedOpensAgain();
    void hostilePackagesRefusedQuickly_data();
    void hostilePackagesRefusedQuickly();
    void startTagAtTheBoundSaves();
    void floodOfEmptyTasksRefused();

private:
    // Path of m_tmp with a slash at its end, set in initTestCase, so a test appends a file name to
    // it directly.
    QString m_dir;
    // One folder for the whole run, removed with all its packages when the test object goes. The
    // tests share it, so a file one test leaves is still there for the next; each test therefore
    // uses file names of its own.
    QTemporaryDir m_tmp;
};

namespace {
// QDom writes attributes in the order of its hash, which changes from run to run; the
// streamed writer keeps the written order. Everything else must match byte for byte,
// so each start tag's attributes are put in one order before comparing.
QByteArray sortedAttributes(const QByteArray &xml)
{
    // What stands between tags, and tags opening with '/', '?' or '!', is copied as it is; start
    // tags alone are rebuilt. From <Task b="2" a="1"/> the name goes out first, then the
    // attributes as a="1" b="2", each after one blank, and the closing "/>" follows on the next
    // turn.
    QByteArray out;
    out.reserve(xml.size());
    int at = 0;
    while (at < xml.size()) {
        const int open = xml.indexOf('<', at);
        // A '<' as the last byte has no following byte to tell its kind, so it is copied with the
        // rest instead of being looked past.
        if (open < 0 || open + 1 >= xml.size()) {
            out += xml.mid(at);
            break;
        }
        out += xml.mid(at, open - at);
        const char kind = xml.at(open + 1);
        // The '>' searched for here is the first after the '<', and a tag cut short runs to the
        // end of the bytes. The position then moves past it, so the loop goes forward on every
        // turn.
        if (kind == '/' || kind == '?' || kind == '!') {
            const int close = xml.indexOf('>', open);
            const int end = close < 0 ? xml.size() : close + 1;
            out += xml.mid(open, end - open);
            at = end;
            continue;
        }
        int p = open + 1;
        while (p < xml.size() && xml.at(p) != ' ' && xml.at(p) != '>' && xml.at(p) != '/')
            ++p;
        out += xml.mid(open, p - open);
        QList<QByteArray> attributes;
        for (;;) {
            while (p < xml.size() && xml.at(p) == ' ')
                ++p;
            if (p >= xml.size() || xml.at(p) == '>' || xml.at(p) == '/')
                break;
            // An attribute is taken from its name to its closing quote, so a blank, '/' or '>'
            // inside a value does not end the tag. This relies on values in double quotes with any
            // inner quote escaped. A value without its closing quote gives a marker text in place
            // of a result, which streamedBytesEqualDom looks for.
            const int quote = xml.indexOf('"', p);
            const int closing = quote < 0 ? -1 : xml.indexOf('"', quote + 1);
            if (closing < 0)
                return "unreadable tag";
            attributes << xml.mid(p, closing + 1 - p);
            p = closing + 1;
        }
        std::sort(attributes.begin(), attributes.end());
        for (const QByteArray &attribute : qAsConst(attributes))
            out += ' ' + attribute;
        // The position stays on the '/' or '>' that ended the attributes; the next turn copies it
        // as part of the text before the next '<'.
        at = p;
    }
    return out;
}

// Appends a named task under the next free ID, with a finish 86400 after its start, and returns it
// so that the caller can set more fields on the task the document now lists.
TLTaskInfo *addTask(TLDocument &doc, const QString &name)
{
    auto *task = new TLTaskInfo;
    task->ID = doc.maxTaskID() + 1;
    task->Name = name;
    task->Start = 1798761600;
    task->Finish = 1798848000;
    doc.appendTaskInfoList(task);
    return task;
}

// Text the readers and writers have to carry through untouched, or at least alike.
void buildAwkward(TLDocument &doc, bool xmlInvalid)
{
    doc.m_rowColumn->initColumnDataList();
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    // Each name strains a different rule: a quote would end an attribute value, "]]>" may not
    // stand in XML text, raw line ends and tabs in an attribute are read back as blanks unless
    // written as references, and half a surrogate pair has no UTF-8 form.
    const QStringList names = {
        QStringLiteral("quote \" and 'apostrophe'"),
        QStringLiteral("<markup> & ]]> end ]>]]]>"),
        QStringLiteral("line\nbreak\ttab\rreturn\r\n"),
        QString::fromUtf8("Überprüfung 計画 проект ") + emoji,
        QStringLiteral("lone high ") + QChar(0xD800),
        QChar(0xDC00) + QStringLiteral(" lone low"),
        QStringLiteral("  spaces kept  "),
    };
    for (const QString &name : names)
        addTask(doc, name);
    // These two go in last because forbiddenCharactersLeftOut looks for them at the last two rows.
    // The rows compared with the DOM pass false here; true is passed where the streamed writer's
    // own result is under test.
    if (xmlInvalid) {
        addTask(doc, QStringLiteral("control \x01 and \x1f characters"));
        addTask(doc, QStringLiteral("a non-character ") + QChar(0xFFFE));
    }

    // The numbers below are ones a formatter easily alters: 0.1 and 1/3 have no exact binary form,
    // 1e21 is beyond a 64-bit integer, -0.0 can lose its sign, and 5e-324 is the smallest double
    // above zero.
    TLTaskInfo *t = doc.getTaskInfoAt(0);
    t->Notes = QStringLiteral("first line\nsecond & <third>");
    t->BaselineCost = QStringLiteral("12,5 €");
    t->Percent = 0.1;
    t->Work = 1e21;
    t->Cost = -0.0;
    t->RemainingCost = 1.0 / 3;
    t->CountWidth = 5e-324;
    t->FirstWidth = 1e15;
    t->Priority = 8;
    t->BaseLineNumber = -1;
    t->m_IstyletextCol = QColor(1, 2, 3, 4);
    t->m_BestyletextCol = QColor(Qt::red);
    t->Depends << 2 << 3;
    t->Predecessors << 4;
    t->SplitPointList << 10 << 20;
    t->SplitOffsetDuration << 5;
    t->Font.setFamily(QString::fromUtf8("Fönt & \"family\""));
    t->Font.setBold(true);
    t->Font.setItalic(true);
    t->Font.setUnderline(true);
    t->Font.setStrikeOut(true);
    // Values kept from a Microsoft Project import: not part of the document part.
    t->m_uid = 77;
    t->m_predecessorUIDs << 5 << 6;
    t->m_stop = 99;

    TLTaskInfo *u = doc.getTaskInfoAt(1);
    u->Work = -5.0;
    // A NaN is not equal even to itself, so comparing this field between two documents would fail
    // for equal ones. compareDocuments therefore compares the written text of the numbers.
    u->Cost = std::numeric_limits<double>::quiet_NaN();
    u->RemainingCost = std::numeric_limits<double>::infinity();
    u->Percent = 123456789.125;
    auto *link = u->Hyperlinks.autoAddHyperlink();
    link->Name = QStringLiteral("site & <more>");
    link->Address = QStringLiteral("https://example.org/?a=1&b=\"2\"");
    link->Description = QString::fromUtf8("Beschreibung ü\nzweite Zeile");
    link->Default = true;
    // The first link has most of its fields filled; this one has a sub-address alone, so the
    // fields left at their defaults are written and read as well.
    auto *second = u->Hyperlinks.autoAddHyperlink();
    second->SubAddress = QStringLiteral("Sheet1!A1");

    // The first turn leaves work and cost at zero, the later ones do not: Percent runs 0.5, 1.5,
    // 2.5, WorkSecs 0, 3600, 7200 and Cost 0, 0.1, 0.2. The names hold markup in the first and
    // quotes with an umlaut in the others.
    for (int i = 0; i < 3; ++i) {
        auto *assignment = new Resource;
        assignment->Name = i == 0 ? QStringLiteral("Crane & <hoist>") : QString::fromUtf8("Kräne \"%1\"").arg(i);
        assignment->ID = i + 1;
        assignment->Percent = 0.5 + i;
        assignment->WorkSecs = 3600u * unsigned(i);
        assignment->Cost = 0.1 * i;
        assignment->CostPer = 1e300;
        u->ResourceList.append(assignment);
    }
    auto *designer = new ResourceInfo;
    designer->Name = QStringLiteral("Designer \"one\" & <two>");
    designer->ID = 1;
    designer->Notes = QStringLiteral("multi\nline");
    doc.m_resourceInfo->m_resources << designer;

    auto *holiday = new TLCalendar;
    holiday->CdExceptionName = QString::fromUtf8("Feiertag & <Ruhe> ü");
    holiday->CdStartDate = QDate(2027, 12, 24);
    holiday->CdFinishDate = QDate(2027, 12, 26);
    holiday->CdIsException = true;
    doc.m_calendars.append(holiday);
    // The holiday was put into the list directly, so the document is told afterwards that its
    // calendars are different.
    doc.calendarsChanged();

    doc.m_customizeTitle = QStringLiteral("Title \"quoted\" & <b>\ttab");
    doc.m_baselineCost = 1234567.89;
    doc.m_lineColor = QColor(10, 20, 30, 100);
    doc.m_lineWidth = 0.1;
    QList<double> &heights = doc.m_rowColumn->m_rowHeights;
    // Heights are filled up to one for each task before the second is set: an index past the end
    // of a QList is not allowed, and the list may be shorter than the tasks appended above. A list
    // already long enough is left as it is.
    while (heights.size() < doc.taskCount())
        heights.append(30.0);
    heights[1] = 44.5;

    // A picture watermark travels as base64 text inside the part.
    QPixmap picture(6, 4);
    // One colour over 6 by 4 pixels keeps the encoded picture short, while it still goes the whole
    // way from pixmap to text and back.
    picture.fill(QColor(20, 200, 40));
    doc.m_watermark.Type = 1;
    doc.m_watermark.Data = picture;
    doc.m_watermark.Text = QStringLiteral("DRAFT & <confidential>");
}

// The document written again by the streamed writer: all that the part stores.
QByteArray stateOf(const TLDocument &doc) { return doc.documentXml(); }

// Everything the part stores, line by line, and what its writer does not show.
void compareDocuments(const TLDocument &got, const TLDocument &want)
{
    // A failed QCOMPARE leaves this helper, not the test that called it: the failure is recorded,
    // but the caller goes on with its next line. The equal count also keeps the row index of the
    // last loop within both documents.
    QCOMPARE(got.taskCount(), want.taskCount());
    const QStringList gotLines = QString::fromUtf8(stateOf(got)).split(QLatin1Char('\n'));
    const QStringList wantLines = QString::fromUtf8(stateOf(want)).split(QLatin1Char('\n'));
    // Equal line counts are made sure of first, since the loop below indexes both lists by the
    // position in one. Going line by line makes a failure show the first line that differs, not
    // two whole documents.
    QCOMPARE(gotLines.size(), wantLines.size());
    for (int i = 0; i < gotLines.size(); ++i)
        QCOMPARE(gotLines.at(i), wantLines.at(i));
    for (int i = 0; i < got.taskCount(); ++i) {
        const TLTaskInfo *a = got.getTaskInfoAt(i);
        const TLTaskInfo *b = want.getTaskInfoAt(i);
        QCOMPARE(a->Font, b->Font);
        QCOMPARE(a->Font.toString(), b->Font.toString());
        QCOMPARE(a->Hyperlinks.count(), b->Hyperlinks.count());
        QCOMPARE(a->ResourceList.size(), b->ResourceList.size());
    }
}

// Lays the parts out as files in a folder of its own, packs that folder to zipPath and gives back
// the archive's bytes. An empty result means that a part could not be written or packed, so
// callers check for it. The archive stays at zipPath: some tests open it there, others patch the
// returned bytes and write them elsewhere.
QByteArray zipBytes(const QMap<QString, QByteArray> &parts, const QString &zipPath)
{
    QTemporaryDir work;
    for (auto it = parts.constBegin(); it != parts.constEnd(); ++it) {
        const QString path = work.path() + QLatin1Char('/') + it.key();
        // A key may name a folder, as "xx/escape.txt" does, and opening a file for writing does
        // not make its folder.
        QDir().mkpath(QFileInfo(path).path());
        // The file closes when f goes at the end of each turn, so all the bytes are on disk before
        // the folder is packed.
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return QByteArray();
        f.write(it.value());
    }
    QFile::remove(zipPath);
    if (!TLZip::zip(zipPath, QDir(work.path())))
        return QByteArray();
    QFile f(zipPath);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// Full paths of all files below the folder, hidden and system ones too. A directory iterator gives
// them in no fixed order, so they are sorted: two listings taken at different times can then be
// compared as they are, and one more or one fewer file shows.
QStringList filesUnder(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}
} // namespace

void TestPackageStream::initTestCase()
{
    QVERIFY(m_tmp.isValid());
    m_dir = m_tmp.path() + QLatin1Char('/');
    // The column names belong to the class and not to one document, so they are set once, before
    // any row or test here makes a document.
    RowColumnData::s_columnNames.insert(1, QStringLiteral("Task Name"));
    RowColumnData::s_columnNames.insert(2, QStringLiteral("Duration"));
}

void TestPackageStream::streamedBytesEqualDom_data()
{
    // The column holds functions that fill a document, not documents: each run makes a fresh one
    // and fills it itself.
    QTest::addColumn<Builder>("build");
    QTest::newRow("new document") << Builder([](TLDocument &) {});
    QTest::newRow("generated 300 tasks") << Builder([](TLDocument &doc) { TLProjectGenerator(42, 300).generate(doc); });
    QTest::newRow("generated chain") << Builder([](TLDocument &doc) {
        TLProjectGenerator::Options options;
        options.chain = true;
        TLProjectGenerator(7, 120, options).generate(doc);
    });
    QTest::newRow("awkward text") << Builder([](TLDocument &doc) { buildAwkward(doc, false); });
    QTest::newRow("blank rows and no periods") << Builder([](TLDocument &doc) {
        // The first row stays as addTaskInfo made it. The second is appended without a name and
        // named afterwards at index 1, which is right because a new document starts with no tasks.
        doc.addTaskInfo();
        addTask(doc, QString());
        doc.getTaskInfoAt(1)->Name = QStringLiteral("named");
        doc.clearDayTimes();
        doc.m_resourceInfo->m_resources.clear();
    });
}

// Writes one document both ways, with the tree and with the stream, and compares the results. It
// then saves the document and reads the part back out of the package, so the path through the file
// is held to the same bytes.
void TestPackageStream::streamedBytesEqualDom()
{
    QFETCH(Builder, build);
    TLDocument doc;
    build(doc);
    const QByteArray dom = doc.documentXmlDom();
    const QByteArray streamed = doc.documentXml();
    // The sizes are compared on the bytes as written: another order of attributes does not change
    // the length, so a difference here is one of content.
    QCOMPARE(streamed.size(), dom.size());
    QCOMPARE(sortedAttributes(streamed), sortedAttributes(dom));
    // Two parts that both gave the marker for an unreadable tag would compare equal above. This
    // makes sure that real text was compared.
    QVERIFY(!sortedAttributes(dom).startsWith("unreadable"));

    // The file a save leaves holds the same part.
    const QString path = m_dir + QStringLiteral("bytes.tlpx");
    QVERIFY(doc.saveTo(path, true, false));
    QByteArray saved;
    QVERIFY(TLZip::readEntry(path, QStringLiteral("document.xml"), TLDocument::MaxDocumentPartSize, saved));
    QCOMPARE(saved, streamed);
}

// The rows say nothing of what the right reading is. Each gives bytes that both readers accept,
// and the test asks that they make the same document of them.
void TestPackageStream::streamedReadEqualsDom_data()
{
    QTest::addColumn<QByteArray>("xml");
    auto written = [](const Builder &build) {
        TLDocument doc;
        build(doc);
        return doc.documentXml();
    };
    QTest::newRow("generated") << written([](TLDocument &doc) { TLProjectGenerator(42, 300).generate(doc); });
    QTest::newRow("awkward text") << written([](TLDocument &doc) { buildAwkward(doc, false); });
    QTest::newRow("written by the DOM") << [] {
        TLDocument doc;
        buildAwkward(doc, false);
        return doc.documentXmlDom();
    }();
    // Several odd things at once: a list with an empty piece and a letter between its numbers, a
    // Format inside an unknown element, an assignment not called Resource, a task not called Task,
    // stray text between elements, and GanttOption given twice.
    QTest::newRow("unknown elements, text, comments") << QByteArray(
        "<?xml version=\"1.0\"?><Document DocGuid=\"{abc}\"><Unknown><Task Name=\"no\"/></Unknown>"
        "<TaskList>text<Task Childs=\"2;;x;3\" Start=\"5\" Name=\"b\" ID=\"1\"><!--c--><Format Bold=\"1\" "
        "PointSize=\"-3\" Family=\"F\"/><Other><Format Italic=\"1\"/></Other><ResourceList><Resource Name=\"r\" "
        "ID=\"3\"><Child/></Resource>x<Item Percent=\"0.5\" Cost=\"nan\"/></ResourceList>tail</Task>"
        "<Row ID=\"3\" Name=\"not called Task\" Priority=\"99\" Level=\"-2\"/></TaskList><?pi data?>"
        "<GanttOption><AutoZoom V=\"0\"/><StartTime V=\"100;200\"/><FinishTime V=\"300\"/></GanttOption>"
        "<GanttOption><ThemeIndex V=\"5\"/></GanttOption></Document><!-- after -->");
    QTest::newRow("two task lists") << QByteArray("<Document><TaskList><Task ID=\"1\" Name=\"gone\"/></TaskList>"
                                                  "<TaskList><Task ID=\"4\" Name=\"kept\"/></TaskList></Document>");
    QTest::newRow("hyperlinks") << QByteArray(
        "<Document><TaskList><Task ID=\"1\" Name=\"h\"><Hyperlinks><Hyperlink ID=\"2\" Type=\"1\" Name=\"n\">"
        "<Address V=\"a&amp;b\"/><Default V=\"1\"/><Description V=\"d\"/></Hyperlink><Hyperlink/></Hyperlinks>"
        "<Hyperlinks><Hyperlink Name=\"second\"/></Hyperlinks></Task></TaskList></Document>");
    // Read from the stream, not from a tree of the list: only a link's own children count.
    QTest::newRow("hyperlinks with every field and more") << QByteArray(
        "<Document><TaskList><Task ID=\"1\" Name=\"h\"><Hyperlinks>text<Hyperlink ID=\"x\" Type=\"4\" Name=\"n\" "
        "Extra=\"e\"><SubAddress V=\"s\"/><RelatAddress V=\"r\">t</RelatAddress><ExtraInfo V=\"i\"/><Other "
        "V=\"o\"><Address V=\"inner\"/></Other><Address/><Default V=\"TRUE\"/><Default V=\"0\"/></Hyperlink>"
        "<!--c--></Hyperlinks></Task></TaskList></Document>");
    QTest::newRow("references and cdata") << QByteArray(
        "<Document><TaskList><Task ID=\"1\" Name=\"&lt;&amp;&#x41;&quot;&#10;&#9;&#xd;\" Notes=\"&#xE9;\"/>"
        "</TaskList><WaterMark Type=\"2\" Text=\"t\"><![CDATA[  not base64  ]]></WaterMark></Document>");
    QTest::newRow("references without cdata")
        << QByteArray("<?xml version='1.0' encoding='UTF-8' standalone='yes'?><Document><TaskList><Task ID = '1' Name= "
                      "\"&lt;&gt;&amp;&#x41;&#65;&quot;&apos;&#10;&#9;&#xd;&#x10FFFF;\" Notes='\"q\" "
                      "&#xE9;'/></TaskList></Document>");
    // The name holds characters of two, three, three and four bytes, the resources one of four
    // bytes close to the end of the Unicode range. A reader that decodes bytes itself has to take
    // each length.
    QTest::newRow("every length of UTF-8")
        << QByteArray("<Document><TaskList><Task ID=\"1\" Name=\"\xc3\xa9 \xe8\xa8\x88 \xef\xbf\xbd \xf0\x9f\x98\x80\" "
                      "Resources=\"\xf4\x8f\xbf\xbd\"><Format Family=\"\xd0\x9f\"/></Task></TaskList></Document>");
    // The sections join to one text: an empty one, then "ab", a line end, a tab and "c ]]", then
    // ">". Cutting it there is the usual way to carry "]]>", which cannot stand inside a single
    // section. The section inside the task is text where none is expected.
    QTest::newRow("cdata where a picture goes") << QByteArray(
        "<Document><WaterMark Type=\"Picture\"><Data><![CDATA[]]><![CDATA[ab\n\tc ]]]]><![CDATA[>]]></Data>"
        "</WaterMark><TaskList><Task ID=\"1\" Name=\"n\"><![CDATA[ignored]]></Task></TaskList></Document>");
    QTest::newRow("names that only look reserved")
        << QByteArray("<Document><TaskList><Task ID=\"1\" Name=\"n\" xmlish=\"1\" XML=\"2\"/></TaskList></Document>");
    // An XML reader turns a raw line end or tab in a value into a blank, and takes "\r\n" as one
    // line end, so x and y end up one blank apart.
    QTest::newRow("raw blanks in attributes")
        << QByteArray("<Document><TaskList><Task ID=\"1\" Name=\"a\nb\tc\" Notes='x\r\ny'/></TaskList></Document>");
    QTest::newRow("line ends of another system") << QByteArray(
        "<?xml version=\"1.0\"?>\r\n<Document>\r\n <TaskList>\r\n  <Task ID=\"1\" Name=\"n\"/>\r\n </TaskList>\r\n"
        "</Document>\r\n");
    // The byte e9 is a letter in Latin-1 but broken UTF-8 in this place, so the part reads rightly
    // only when the declared encoding is followed.
    QTest::newRow("latin-1 declared") << QByteArray(
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><Document><TaskList><Task ID=\"1\" Name=\"caf\xe9\"/>"
        "</TaskList></Document>");
    QTest::newRow("byte order mark") << QByteArray(
        "\xef\xbb\xbf<Document><TaskList><Task ID=\"1\" Name=\"bom\"/></TaskList></Document>");
    QTest::newRow("prefixed names") << QByteArray(
        "<Document xmlns:x=\"urn:x\" x:DocGuid=\"{prefixed}\"><TaskList><x:Task ID=\"1\" x:Name=\"p\" "
        "Name=\"q\"/></TaskList></Document>");
    QTest::newRow("root of any name, no tasks") << QByteArray("<Plan Version=\"1.0\"><GanttOption/></Plan>");
    // A document type that declares nothing brings nothing.
    QTest::newRow("document type with an empty subset") << QByteArray(
        "<?xml version=\"1.0\"?><!DOCTYPE Document [ ]><Document><TaskList><Task ID=\"1\" Name=\"n\"/></TaskList>"
        "</Document>");
    // The '[' in the quoted identifier does not open a subset, so a plain search for a bracket
    // would take this document type for one with declarations.
    QTest::newRow("document type with a bracket in its identifier")
        << QByteArray("<!DOCTYPE Document SYSTEM \"doc[1].dtd\"><Document><TaskList><Task ID=\"1\" Name=\"n\"/>"
                      "</TaskList></Document>");
    // Document, TaskList and Task with 250 elements inside make 253 levels, a little under the 256
    // the readers take. refusedLikeDom has the same part with 300, which makes 303.
    QString deep = QStringLiteral("<Document><TaskList><Task ID=\"1\" Name=\"deep\">");
    for (int i = 0; i < 250; ++i)
        deep += QStringLiteral("<a>");
    for (int i = 0; i < 250; ++i)
        deep += QStringLiteral("</a>");
    deep += QStringLiteral("</Task></TaskList></Document>");
    QTest::newRow("deep but within the limit") << deep.toUtf8();
}

void TestPackageStream::streamedReadEqualsDom()
{
    QFETCH(QByteArray, xml);
    TLDocument streamed;
    // A document has an id of its own before it reads anything. Keeping it tells afterwards
    // whether the part's id was taken or the part had none to give.
    const QString ownGuid = streamed.m_docGuid;
    QVERIFY(streamed.readDocumentBytes(xml, 0));
    QDomDocument dom;
    QVERIFY(XmlParser::setContentSafe(dom, xml));
    TLDocument careful;
    const QString carefulGuid = careful.m_docGuid;
    QVERIFY(careful.readDocumentXml(dom, 0));
    QCOMPARE(streamed.taskCount(), careful.taskCount());
    // Both take the file's id, or both keep their own.
    QCOMPARE(streamed.m_docGuid == ownGuid, careful.m_docGuid == carefulGuid);
    if (streamed.m_docGuid != ownGuid)
        QCOMPARE(streamed.m_docGuid, careful.m_docGuid);
    // Where the part names no id, each document keeps its own and the written texts would differ
    // in that alone. The ids are made equal after they have been checked, so the comparison covers
    // the rest.
    streamed.m_docGuid = careful.m_docGuid;
    compareDocuments(streamed, careful);
}

void TestPackageStream::earlierPackageOpensAlike()
{
    // Written by the version that read every part through the stream reader: generated
    // tasks and awkward texts, links, assignments, hyperlinks, holidays, a watermark.
    const QString earlier = QStringLiteral(TAVLO_TEST_DIR "/data/written-before.tlpx");
    QByteArray part;
    QVERIFY(TLZip::readEntry(earlier, QStringLiteral("document.xml"), TLDocument::MaxDocumentPartSize, part));
    TLDocument opened;
    QVERIFY(opened.loadFromFile(earlier));
    QCOMPARE(opened.m_docGuid, QStringLiteral("{5e1f0c2a-7b3d-4c8e-9f10-2a4b6c8d0e12}"));
    QVERIFY(opened.taskCount() > 12);
    // The same part is also read through the tree, beside the ordinary opening above, so the
    // package is judged twice: against the other reader here, and against the stored text below.
    QDomDocument dom;
    QVERIFY(XmlParser::setContentSafe(dom, part));
    TLDocument careful;
    QVERIFY(careful.readDocumentXml(dom, 0));
    compareDocuments(opened, careful);
    // As that version read it and wrote it again (a NaN cost and a link to no task do not
    // come back, so this is not the part itself), less the link from Task 1 to Phase 3,
    // which closed a loop through Phase 3's sub-task Task 4 and is dropped on opening.
    QFile reread(QStringLiteral(TAVLO_TEST_DIR "/data/written-before.reread.xml"));
    QVERIFY(reread.open(QIODevice::ReadOnly));
    // The stored text has its attributes in the order they were written in then, so both sides are
    // sorted before they are compared.
    QCOMPARE(sortedAttributes(opened.documentXml()), sortedAttributes(reread.readAll()));

    // What this version writes opens as the same document, whole.
    const QString path = m_dir + QStringLiteral("again.tlpx");
    QVERIFY(opened.saveTo(path, true, false));
    TLDocument reopened;
    QVERIFY(reopened.loadFromFile(path));
    QCOMPARE(reopened.m_docGuid, opened.m_docGuid);
    compareDocuments(reopened, opened);
}

void TestPackageStream::prefetchedPackageOpensAlike()
{
    // A start parses the package on a worker while the window is built; the open that
    // follows gives the same document as one without it, and a file replaced meanwhile is
    // read anew, as is one the worker's reader left to the careful one.
    TLDocument source;
    TLProjectGenerator(9, 80).generate(source);
    buildAwkward(source, false);
    const QString path = m_dir + QStringLiteral("prefetched.tlpx");
    QVERIFY(source.saveTo(path, true, false));
    TLDocument plain;
    QVERIFY(plain.loadFromFile(path));

    TLDocument::prefetchPackage(path);
    // Opened straight after the call, with no wait: the worker may be at any stage, and the
    // document must come out the same whichever it is.
    TLDocument prefetched;
    QVERIFY(prefetched.loadFromFile(path));
    QCOMPARE(prefetched.m_docGuid, plain.m_docGuid);
    compareDocuments(prefetched, plain);

    TLDocument::prefetchPackage(path);
    // A short wait gives the worker time to take in the package as it is before it is replaced
    // below. It makes that order likely, not certain; the checks that follow hold in either case.
    QTest::qWait(20);
    TLDocument other;
    TLProjectGenerator(5, 7).generate(other);
    QVERIFY(other.saveTo(path, true, false));
    // The file's time is kept to the millisecond: the replacement must be told apart by it too.
    QFile touched(path);
    QVERIFY(touched.open(QIODevice::ReadWrite));
    QVERIFY(touched.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
    touched.close();
    TLDocument replaced;
    QVERIFY(replaced.loadFromFile(path));
    // The replacement has an id of its own and far fewer tasks, so a result kept from the earlier
    // package would show in either check.
    QCOMPARE(replaced.m_docGuid, other.m_docGuid);
    QCOMPARE(replaced.taskCount(), other.taskCount());

    const QByteArray careful = "<?xml version=\"1.0\"?><!-- a comment --><Document DocGuid=\"{c}\"><TaskList>"
                               "<Task ID=\"1\" Name=\"n\"/></TaskList></Document>";
    QVERIFY(!zipBytes({ { QStringLiteral("document.xml"), careful } }, path).isEmpty());
    TLDocument::prefetchPackage(path);
    TLDocument commented;
    QVERIFY(commented.loadFromFile(path));
    QCOMPARE(commented.m_docGuid, QStringLiteral("{c}"));
    QCOMPARE(commented.taskCount(), 1);
}

void TestPackageStream::ownPartsTakenStraight_data()
{
    QTest::addColumn<QByteArray>("xml");
    auto written = [](const Builder &build) {
        TLDocument doc;
        build(doc);
        return doc.documentXml();
    };
    QTest::newRow("new document") << written([](TLDocument &) {});
    QTest::newRow("generated") << written([](TLDocument &doc) { TLProjectGenerator(42, 300).generate(doc); });
    // The characters XML forbids may be included here: nothing is compared with the DOM, and the
    // question is whether the quick reader takes what our writer makes of them.
    QTest::newRow("awkward text, watermark") << written([](TLDocument &doc) { buildAwkward(doc, true); });
    // The result of the read is not looked at here. If it gave nothing, the part is empty and the
    // first check of the test reports it.
    QByteArray earlier;
    TLZip::readEntry(QStringLiteral(TAVLO_TEST_DIR "/data/written-before.tlpx"), QStringLiteral("document.xml"),
        TLDocument::MaxDocumentPartSize, earlier);
    QTest::newRow("earlier package") << earlier;
}

void TestPackageStream::ownPartsTakenStraight()
{
    // Whatever our writer gives must not fall back to the reader several times slower.
    QFETCH(QByteArray, xml);
    QVERIFY(!xml.isEmpty());
    // Goes over the whole part without building a document: the root is opened, everything in it
    // skipped, and the bytes after it read to the end. A form the quick reader does not take, at
    // any of these steps, leaves it failed.
    TLXmlFastReader reader(xml);
    QVERIFY(reader.readRoot());
    reader.skipElement();
    reader.readToEnd();
    QVERIFY(!reader.failed());
}

void TestPackageStream::referenceBeyondBmp()
{
    // The DOM parser loses a character reference beyond the first 65536 code points.
    TLDocument doc;
    QVERIFY(
        doc.readDocumentBytes("<Document><TaskList><Task ID=\"1\" Name=\"a&#x1F600;b\"/></TaskList></Document>", 0));
    QCOMPARE(doc.taskCount(), 1);
    // The text is in two pieces because 'b' is a hexadecimal digit: written together, "\x80b"
    // would be read as one longer escape.
    QCOMPARE(doc.getTaskInfoAt(0)->Name,
        QString::fromUtf8("a\xF0\x9F\x98\x80"
                          "b"));
}

void TestPackageStream::forbiddenCharactersLeftOut()
{
    // A name pasted with a control character must not make the saved file unopenable.
    TLDocument doc;
    buildAwkward(doc, true);
    const QString path = m_dir + QStringLiteral("forbidden.tlpx");
    QVERIFY(doc.saveTo(path, true, false));
    QByteArray part;
    QVERIFY(TLZip::readEntry(path, QStringLiteral("document.xml"), TLDocument::MaxDocumentPartSize, part));
    QDomDocument dom;
    QVERIFY(XmlParser::setContentSafe(dom, part));

    TLDocument reopened;
    QVERIFY(reopened.loadFromFile(path));
    QCOMPARE(reopened.taskCount(), doc.taskCount());
    const int last = doc.taskCount() - 1;
    // Taking out the two control characters leaves the blanks on both sides of each, which is why
    // two blanks stand together twice.
    QCOMPARE(reopened.getTaskInfoAt(last - 1)->Name, QStringLiteral("control  and  characters"));
    QCOMPARE(reopened.getTaskInfoAt(last)->Name, QStringLiteral("a non-character "));
    QCOMPARE(reopened.getTaskInfoAt(0)->Name, doc.getTaskInfoAt(0)->Name);

    // An XML reader that shares no code with ours judges the part as well. It comes last, so where
    // it is not installed the checks above have already run.
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    if (xmllint.isEmpty())
        QSKIP("xmllint is not installed");
    QProcess lint;
    lint.start(xmllint, { QStringLiteral("--noout"), QStringLiteral("-") });
    lint.write(part);
    // xmllint reads its standard input to the end; without this it would go on waiting for more
    // and the wait below would run out.
    lint.closeWriteChannel();
    QVERIFY(lint.waitForFinished(30000));
    QCOMPARE(lint.exitCode(), 0);
}

// Each part is refused by both readers. Most break a single rule in an otherwise ordinary part, so
// a row that fails points at the rule that was let through.
void TestPackageStream::refusedLikeDom_data()
{
    QTest::addColumn<QByteArray>("xml");
    TLDocument source;
    TLProjectGenerator(3, 50).generate(source);
    const QByteArray whole = source.documentXml();
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("truncated among the tasks") << whole.left(whole.size() / 2);
    QTest::newRow("truncated at the end") << whole.left(whole.size() - 3);
    QTest::newRow("garbage after the root") << whole + "<Document/>";
    // The declared text is small: &b; stands for four times ten letters. The part must be refused
    // for declaring entities at all, not for the size they grow to.
    QTest::newRow("entities declared") << QByteArray(
        "<?xml version=\"1.0\"?><!DOCTYPE d [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]>"
        "<Document><TaskList><Task Name=\"&b;\"/></TaskList></Document>");
    QTest::newRow("mismatched end") << QByteArray("<Document><TaskList><Task ID=\"1\"></TaskList></Task></Document>");
    // Not well-formed: the DOM is built from the same careful reading as the stream.
    QTest::newRow("undeclared entity") << QByteArray(
        "<Document><TaskList><Task ID=\"1\" Name=\"&bomb;\" Notes=\"n\"/></TaskList></Document>");
    QTest::newRow("xml-invalid character")
        << QByteArray("<Document><TaskList><Task ID=\"1\" Name=\"a\x01z\"/></TaskList></Document>");
    QTest::newRow("attribute twice") << QByteArray(
        "<Document><TaskList><Task ID=\"1\" ID=\"2\"/></TaskList></Document>");
    QTest::newRow("attribute twice among many") << QByteArray(
        "<Document><TaskList><Task ID=\"1\" Name=\"a\"/><Task ID=\"2\" Name=\"b\" Name=\"c\"/></TaskList></Document>");
    QTest::newRow("attributes not apart")
        << QByteArray("<Document><TaskList><Task ID=\"1\"Name=\"x\"/></TaskList></Document>");
    QTest::newRow("markup inside a value")
        << QByteArray("<Document><TaskList><Task ID=\"1\" Name=\"a<b\"/></TaskList></Document>");
    QTest::newRow("reference to no character")
        << QByteArray("<Document><TaskList><Task ID=\"1\" Name=\"&#0;\"/></TaskList></Document>");
    QTest::newRow("reference to a surrogate")
        << QByteArray("<Document><TaskList><Task ID=\"1\" Name=\"&#xD800;\"/></TaskList></Document>");
    QTest::newRow("reference without its end")
        << QByteArray("<Document><TaskList><Task ID=\"1\" Name=\"&amp\"/></TaskList></Document>");
    QTest::newRow("root left open") << QByteArray("<Document><TaskList><Task ID=\"1\"/></TaskList>");
    QTest::newRow("text after the root") << whole + "tail";
    QTest::newRow("cdata not closed") << QByteArray(
        "<Document><WaterMark><Data><![CDATA[abc]]</Data></WaterMark></Document>");
    QString deep = QStringLiteral("<Document><TaskList><Task ID=\"1\">");
    for (int i = 0; i < 300; ++i)
        deep += QStringLiteral("<a>");
    for (int i = 0; i < 300; ++i)
        deep += QStringLiteral("</a>");
    deep += QStringLiteral("</Task></TaskList></Document>");
    QTest::newRow("nested too deep") << deep.toUtf8();
}

void TestPackageStream::refusedLikeDom()
{
    QFETCH(QByteArray, xml);
    QDomDocument dom;
    QVERIFY(!XmlParser::setContentSafe(dom, xml));
    TLDocument doc;
    // The document is given a task, a title and an id first, and the number of its day times is
    // noted. After the refused read all four must be as they were: a part is taken whole or not at
    // all.
    doc.addTaskInfo();
    doc.m_customizeTitle = QStringLiteral("kept");
    doc.m_docGuid = QStringLiteral("{kept}");
    const int periods = doc.m_dayTimes.size();
    QVERIFY(!doc.readDocumentBytes(xml, 0));
    QCOMPARE(doc.taskCount(), 1);
    QCOMPARE(doc.m_customizeTitle, QStringLiteral("kept"));
    QCOMPARE(doc.m_docGuid, QStringLiteral("{kept}"));
    QCOMPARE(doc.m_dayTimes.size(), periods);
}

void TestPackageStream::extraEntriesNotUnpacked()
{
    TLDocument source;
    TLProjectGenerator(5, 40).generate(source);
    // A large member of zeros: a few hundred kilobytes packed, 64 MiB unpacked.
    QByteArray zeros(64 * 1024 * 1024, '\0');
    const QString zipPath = m_dir + QStringLiteral("extra.zip");
    QByteArray bytes
        = zipBytes({ { QStringLiteral("document.xml"), source.documentXml() }, { QStringLiteral("huge.bin"), zeros },
                       { QStringLiteral("xx/escape.txt"), QByteArray("outside") } },
            zipPath);
    zeros.clear();
    QVERIFY(!bytes.isEmpty());
    // The same length of name, now leading out of any folder it would be unpacked into.
    QCOMPARE(bytes.count("xx/escape.txt"), 2);
    // The name stands twice in the archive, once in the entry's own header and once in the central
    // directory. Both are changed, and with the length kept the offsets stored in the archive
    // still hold.
    bytes.replace("xx/escape.txt", "../escape.txt");
    // The package lies one folder further down, so an entry unpacked beside it as "../escape.txt"
    // would land in m_dir, where the test looks for it.
    const QString path = m_dir + QStringLiteral("sub/extra.tlpx");
    QDir().mkpath(m_dir + QStringLiteral("sub"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    f.close();

    // Both lists are taken after the package is written and before it is opened, so a file that
    // opening leaves behind is the one thing that can make them differ.
    const QStringList before = filesUnder(QDir::tempPath());
    const QStringList beside = filesUnder(m_dir);
    TLDocument doc;
    TimeBudget::CpuTimer timer;
    timer.start();
    QVERIFY(doc.loadFromFile(path));
    // The timer counts processor time, so other work on the machine does not use up the budget.
    QVERIFY2(timer.elapsed() < TimeBudget::ms(5000), "the large member was read");
    QCOMPARE(doc.taskCount(), source.taskCount());
    TLDocument expected;
    QDomDocument dom;
    QVERIFY(XmlParser::setContentSafe(dom, source.documentXml()));
    QVERIFY(expected.readDocumentXml(dom, 0));
    QCOMPARE(QString::fromUtf8(doc.documentXml()), QString::fromUtf8(expected.documentXml()));
    QCOMPARE(doc.m_filePath, path);
    QCOMPARE(filesUnder(QDir::tempPath()), before);
    QCOMPARE(filesUnder(m_dir), beside);
    QVERIFY(!QFile::exists(m_dir + QStringLiteral("escape.txt")));
    // No "page/page.xml": the structure check fails, having made no file either.
    TLDocument linked;
    QVERIFY(!linked.loadStructure(path));
    QCOMPARE(filesUnder(QDir::tempPath()), before);
}

void TestPackageStream::oversizedDocumentPart()
{
    TLDocument source;
    TLProjectGenerator(5, 10).generate(source);
    const QByteArray part = source.documentXml();
    QByteArray bytes = zipBytes({ { QStringLiteral("document.xml"), part } }, m_dir + QStringLiteral("big.zip"));
    QVERIFY(!bytes.isEmpty());
    // The stated size of the member, in its local header (offset 22) and in the central
    // directory (offset 24), made larger than any document part may be.
    const quint32 stated = quint32(TLDocument::MaxDocumentPartSize + 1);
    auto patch = [&bytes, stated](int at) {
        // The ZIP format stores its numbers with the lowest byte first: turn i takes bits 8*i to
        // 8*i+7, so 0x01020304 would be laid down as 04 03 02 01.
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = char((stated >> (8 * i)) & 0xff);
    };
    // With a single member its local header is at the very start of the archive, so offset 22
    // counts from the first byte. The central directory is found by its signature instead.
    QVERIFY(bytes.startsWith("PK\x03\x04"));
    patch(22);
    const int central = bytes.indexOf(QByteArray("PK\x01\x02", 4));
    QVERIFY(central > 0);
    patch(central + 24);
    const QString path = m_dir + QStringLiteral("big.tlpx");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    f.close();
    QByteArray read;
    QVERIFY(!TLZip::readEntry(path, QStringLiteral("document.xml"), TLDocument::MaxDocumentPartSize, read));
    // A refused entry gives no bytes at all, not even a first piece. Below, the document keeps its
    // own task and takes no path from the file it could not open.
    QVERIFY(read.isEmpty());
    TLDocument doc;
    doc.addTaskInfo();
    QVERIFY(!doc.loadFromFile(path));
    QCOMPARE(doc.taskCount(), 1);
    QVERIFY(doc.m_filePath.isEmpty());
}

void TestPackageStream::textLongerThanTheReadersHoldIsRefused_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<bool>("fits");
    // The limit is lowered to 4 KiB in the test: a few kilobytes reach it.
    const QByteArray x(4096 - 64, 'x');
    // One byte over the limit in the value alone. The shorter text above leaves 64 bytes for the
    // rest of the tag: with <Task ID="1" Notes=" before it and the closing quote and '/' after it,
    // the tag comes to 4054 of the 4096 bytes.
    const QByteArray past(4097, 'x');
    const auto task = [](const QByteArray &inside) -> QByteArray {
        return "<?xml version=\"1.0\" encoding=\"utf-8\"?><Document DocGuid=\"{read}\"><TaskList>" + inside
            + "</TaskList></Document>";
    };
    // Our writer's form goes by the quick reader, a text in an element by the stream reader,
    // a raw tab in a value by the DOM.
    QTest::newRow("notes within") << task("<Task ID=\"1\" Notes=\"" + x + "\"/>") << true;
    QTest::newRow("notes past") << task("<Task ID=\"1\" Notes=\"" + past + "\"/>") << false;
    QTest::newRow("text within") << task("<Task ID=\"1\"><Note>" + x + "</Note></Task>") << true;
    QTest::newRow("text past") << task("<Task ID=\"1\"><Note>" + past + "</Note></Task>") << false;
    QTest::newRow("raw tab, value past") << task("<Task ID=\"1\" Notes=\"\t" + past + "\"/>") << false;
    // A picture's data may be eight times as long as other text, so it takes 8 * 4096 + 1 = 32769
    // letters to pass its bound here.
    QByteArray picture = task("<Task ID=\"1\"/>");
    picture.replace("</Document>",
        "<WaterMark Type=\"Picture\"><Data><![CDATA[" + QByteArray(8 * 4096 + 1, 'A')
            + "]]></Data></WaterMark></Document>");
    QTest::newRow("picture past") << picture << false;
}

void TestPackageStream::textLongerThanTheReadersHoldIsRefused()
{
    QFETCH(QByteArray, xml);
    QFETCH(bool, fits);
    XmlParser::setMaxTokenBytes(4096);
    // The limit holds for the whole program and a failed check leaves the test early, so it is put
    // back by a guard. Otherwise the later tests would run with 4 KiB.
    const auto restore = qScopeGuard([] { XmlParser::setMaxTokenBytes(0); });
    TLDocument doc;
    doc.addTaskInfo();
    doc.m_docGuid = QStringLiteral("{kept}");
    QCOMPARE(doc.readDocumentBytes(xml, 0), fits);
    QCOMPARE(doc.lastLoadError(), fits ? TLDocument::LoadError::None : TLDocument::LoadError::TooLarge);
    // The id tells the two outcomes apart. The count below is 1 in both: the part holds one task,
    // and a document that refused it still has its own.
    QCOMPARE(doc.m_docGuid, fits ? QStringLiteral("{read}") : QStringLiteral("{kept}"));
    QCOMPARE(doc.taskCount(), 1);
}

void TestPackageStream::packageWithAValuePastTheBound()
{
    // At the bound in force, just past it: a task's notes one byte longer than a reader
    // holds. Packed it takes some 64 KB; the reading refuses it before it is decoded.
    QByteArray part = "<?xml version=\"1.0\" encoding=\"utf-8\"?><Document><TaskList><Task ID=\"1\" Notes=\"";
    part += QByteArray(int(XmlParser::MaxTokenBytes) + 1, 'n');
    part += "\"/></TaskList></Document>";
    const QString path = m_dir + QStringLiteral("long notes.tlpx");
    QVERIFY(!zipBytes({ { QStringLiteral("document.xml"), part } }, path).isEmpty());
    part.clear();
    QVERIFY(QFileInfo(path).size() < 256 * 1024);
    // Once opened directly and once after reading ahead: the worker's refusal must reach the
    // document with the same reason.
    for (bool prefetched : { false, true }) {
        if (prefetched)
            TLDocument::prefetchPackage(path);
        TLDocument doc;
        QVERIFY(!doc.loadFromFile(path));
        QCOMPARE(doc.lastLoadError(), TLDocument::LoadError::TooLarge);
        QVERIFY(doc.m_filePath.isEmpty());
    }
}

void TestPackageStream::whatIsSavedOpensAgain_data()
{
    QTest::addColumn<QString>("unit");
    // Written as it stands, as a reference four times its length, as three bytes of UTF-8.
    QTest::newRow("plain") << QStringLiteral("x");
    QTest::newRow("escaped") << QStringLiteral("<");
    QTest::newRow("wide") << QString::fromUtf8("\xe6\x97\xa5");
}

void TestPackageStream::whatIsSavedOpensAgain()
{
    // Around the readers' limit (lowered to 4 KiB): a save either writes a package that
    // opens again with the same notes, or fails and leaves the file that was there.
    QFETCH(QString, unit);
    XmlParser::setMaxTokenBytes(4096);
    const auto restore = qScopeGuard([] { XmlParser::setMaxTokenBytes(0); });
    const QString path = m_dir + QStringLiteral("around the limit.tlpx");
    int saved = 0;
    int refused = 0;
    for (int bytes = 2000; bytes <= 4200; bytes += 50) {
        // The file of the turn before is removed first, so a file found after a refused save could
        // come from that save alone.
        QFile::remove(path);
        TLDocument doc;
        TLProjectGenerator(7, 3).generate(doc);
        // The count is chosen so that the written length comes near bytes. For 2000, "x" is
        // repeated 2000 times, "<" 500 times since each is written as four bytes, and the
        // three-byte character 666 times, which makes 1998.
        doc.getTaskInfoAt(0)->Notes
            = unit.repeated(bytes / unit.toUtf8().size() / (unit == QLatin1String("<") ? 4 : 1));
        if (!doc.saveTo(path, true, false)) {
            ++refused;
            QCOMPARE(doc.lastSaveError(), TLDocument::SaveTextTooLong);
            QVERIFY(!QFile::exists(path));
            continue;
        }
        ++saved;
        TLDocument back;
        QVERIFY2(back.loadFromFile(path), qPrintable(QString::number(bytes)));
        QCOMPARE(back.getTaskInfoAt(0)->Notes, doc.getTaskInfoAt(0)->Notes);
    }
    // The range has to cross the limit. If every save passed, or every one was refused, the loop
    // would have shown nothing about the lengths around it.
    QVERIFY(saved > 0 && refused > 0);
}

void TestPackageStream::hostilePackagesRefusedQuickly_data()
{
    QTest::addColumn<QByteArray>("part");
    QTest::addColumn<int>("tasks");
    // What the refusal says of the bound passed; empty for a part refused as damaged.
    QTest::addColumn<QString>("reason");
    const QString piece = QStringLiteral("too large: it holds a value, text or tag longer than 64 MiB (a picture's "
                                         "data 512 MiB), or a tag of more than 256 attributes, the most the program "
                                         "reads");
    const QString unpacked = QStringLiteral("too large: its document part unpacks to more than 64 MiB plus 16 "
                                            "bytes for each byte it is packed in and 64 KiB for each element it holds, "
                                            "the most a part may unpack to");
    const QByteArray head = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
    const QByteArray tasks = "<TaskList>" + QByteArray("<Task ID=\"1\"/>").repeated(2000) + "</TaskList>";
    // A declared default would be copied into each of the tasks: a megabyte each.
    QTest::newRow("declared default attribute") << head + "<!DOCTYPE Document [<!ATTLIST Task Notes CDATA \""
            + QByteArray(1 << 20, 'n') + "\">]><Document>" + tasks
            + "</Document>" << 0 << QString();
    // A comment sends the part to the stream reader, whose duplicate check is quadratic.
    QByteArray many;
    // The names differ, a0 to a99999, so no attribute stands twice and the part cannot be refused
    // for that.
    for (int i = 0; i < 100000; ++i)
        many += " a" + QByteArray::number(i) + "=\"\"";
    QTest::newRow("a hundred thousand attributes after a comment")
        << head + "<!-- c --><Document><TaskList><Task" + many + "/></TaskList></Document>" << 0 << piece;
    QTest::newRow("a hundred thousand attributes")
        << head + "<Document><TaskList><Task" + many + "/></TaskList></Document>" << 0 << piece;
    // The text is cut just before a256, which leaves a0 to a255: 256 attributes, the most a tag
    // may have. One task is expected, so the bound itself still opens.
    QTest::newRow("at the bound of attributes")
        << head + "<!-- c --><Document><TaskList><Task" + many.left(many.indexOf(" a256=")) + "/></TaskList></Document>"
        << 1 << QString();
    // Document, TaskList, Task and 254 more: one level past the bound, in both readers.
    const QByteArray deep = QByteArray("<a>").repeated(254) + QByteArray("</a>").repeated(254);
    const QString tooDeep = QStringLiteral("too deep: its elements nest more than 256 levels deep, the most the "
                                           "program reads");
    QTest::newRow("one level too deep") << head + "<Document><TaskList><Task ID=\"1\">" + deep
            + "</Task></TaskList></Document>"
                                        << 0 << tooDeep;
    QTest::newRow("one level too deep after a comment") << head + "<!-- c --><Document><TaskList><Task ID=\"1\">" + deep
            + "</Task></TaskList></Document>" << 0 << tooDeep;
    // A raw tab in a value sends the part past both stream readers to the careful one.
    QTest::newRow("one level too deep with a raw tab in a value") << head
            + "<Document><TaskList><Task ID=\"1\" "
              "Name=\"a\tb\">"
            + deep + "</Task></TaskList></Document>" << 0 << tooDeep;
    // Dropping the first three letters and the last four takes away one <a> and its </a>. The 253
    // left make 256 levels with the three around them, one fewer than in the rows above.
    QTest::newRow("a raw tab in a value at the bound of nesting") << head
            + "<Document><TaskList><Task ID=\"1\" Name=\"a\tb\">" + deep.mid(3, deep.size() - 7)
            + "</Task></TaskList></Document>" << 1 << QString();
    // Blanks pack a thousand times: a part may unpack to 64 MiB, and more only for what its
    // packed size and its elements can hold (9 MB of comments unpacked to 2 GB, read 40 s).
    // Refused as it unpacks, before the rest is unpacked.
    const QByteArray oneTask = "<TaskList><Task ID=\"1\"/></TaskList>";
    const int floor = int(TLZip::XmlBytesFloor);
    // Three elements allow 192 KiB above the floor, and blanks pack so small that their packed
    // bytes allow little more, so 4 MiB goes past it. The comment is also longer than a reader
    // holds, but the size is refused first, while unpacking, and that is the reason expected.
    QTest::newRow("a comment past what the elements need")
        << head + "<Document>" + oneTask + "<!--" + QByteArray(floor + (4 << 20), ' ') + "--></Document>" << 0
        << unpacked;
    QTest::newRow("blanks past what the elements need")
        << head + "<Document>" + oneTask + QByteArray(floor + (4 << 20), '\n') + "</Document>" << 0 << unpacked;
    // One MiB below the floor leaves room for the tasks as well, and keeps the comment within what
    // a reader holds at once.
    QTest::newRow("a comment within the floor")
        << head + "<Document>" + tasks + "<!--" + QByteArray(floor - (1 << 20), ' ') + "--></Document>" << 2000
        << QString();
    // Each comment within what a reader holds at once.
    const QByteArray comment = "<!--" + QByteArray(24 << 20, ' ') + "-->";
    // Four comments of 24 MiB make 96 MiB, more than the floor. The 2002 elements allow about 125
    // MiB on top of it, so the part is within its bound and opens.
    QTest::newRow("comments within what the elements need")
        << head + "<Document>" + tasks + comment.repeated(4) + "</Document>" << 2000 << QString();
}

void TestPackageStream::hostilePackagesRefusedQuickly()
{
    // Small packages that flooded memory or read for hours: each opens or is refused in
    // moments, for the true reason.
    QFETCH(QByteArray, part);
    QFETCH(int, tasks);
    QFETCH(QString, reason);
    const QString path = m_dir + QStringLiteral("hostile.tlpx");
    QVERIFY(!zipBytes({ { QStringLiteral("document.xml"), part } }, path).isEmpty());
    part.clear();
    QElapsedTimer clock;
    clock.start();
    TLDocument doc;
    // The expected number of tasks also says whether the package should open: 0 stands for a
    // refusal, so each row that opens holds at least one task.
    QCOMPARE(doc.loadFromFile(path), tasks > 0);
    QCOMPARE(doc.taskCount(), tasks);
    if (tasks == 0) {
        QCOMPARE(doc.loadRefusalText(), reason);
        if (reason.isEmpty())
            QCOMPARE(doc.lastLoadError(), TLDocument::LoadError::Damaged);
    }
    QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
}

void TestPackageStream::startTagAtTheBoundSaves()
{
    // A task whose start tag is exactly as long as the readers take opens, and so saves
    // and opens again; one byte more is refused when saving.
    XmlParser::setMaxTokenBytes(4096);
    const auto restore = qScopeGuard([] { XmlParser::setMaxTokenBytes(0); });
    TLDocument source;
    TLProjectGenerator(1, 5).generate(source);
    source.getTaskInfoAt(0)->Notes = QStringLiteral("n");
    // As the readers measure a tag: up to its '>', a closing '/' included.
    const auto tagLength = [](const QByteArray &part) {
        // The blank after "<Task" keeps the search from stopping at <TaskList>, and the first hit
        // is the task at row 0, whose notes are varied.
        const int from = part.indexOf("<Task ");
        return part.indexOf('>', from) - from;
    };
    const int measured = tagLength(source.documentXml());
    // The measured tag already holds one 'n', so that one is counted in again. With a measured
    // length of 600 the notes get 3497 letters, 3496 more than before, and 600 + 3496 is 4096.
    source.getTaskInfoAt(0)->Notes = QString(1 + 4096 - measured, QLatin1Char('n'));
    const QByteArray part = source.documentXml();
    QCOMPARE(tagLength(part), 4096);
    QVERIFY(XmlParser::piecesWithinLimits(part));
    const QString path = m_dir + QStringLiteral("at the bound.tlpx");
    // The package is packed directly and not by saveTo, so that the reading at the bound is tried
    // without the check a save makes.
    QVERIFY(zipBytes({ { QStringLiteral("document.xml"), part } }, path).size() > 0);
    TLDocument doc;
    QVERIFY(doc.loadFromFile(path));
    QCOMPARE(doc.getTaskInfoAt(0)->Notes, source.getTaskInfoAt(0)->Notes);
    const QString again = m_dir + QStringLiteral("at the bound again.tlpx");
    QVERIFY2(doc.saveTo(again, true, false), qPrintable(QString::number(doc.lastSaveError())));
    TLDocument back;
    QVERIFY(back.loadFromFile(again));
    QCOMPARE(back.getTaskInfoAt(0)->Notes, source.getTaskInfoAt(0)->Notes);

    back.getTaskInfoAt(0)->Notes += QLatin1Char('n');
    // Qt Test expects this warning from now on, and the test fails if it does not come. It has to
    // be announced before the save that gives it.
    QTest::ignoreMessage(QtWarningMsg, "The document holds a text too long to be read back.");
    QVERIFY(!back.saveTo(again, true, false));
    QCOMPARE(back.lastSaveError(), TLDocument::SaveTextTooLong);
}

void TestPackageStream::floodOfEmptyTasksRefused()
{
    // A million empty tasks pack into a few kilobytes and would take a gigabyte once read:
    // refused as too large before any reader sees them, also when read ahead.
    const QString path = m_dir + QStringLiteral("flood.tlpx");
    {
        // The part has 1000002 elements but only some 7 MB, far below the bound on unpacked size,
        // so it is the number of elements that must refuse it.
        const QByteArray part = "<?xml version=\"1.0\" encoding=\"utf-8\"?><Document><TaskList>"
            + QByteArray("<Task/>").repeated(1000000) + "</TaskList></Document>";
        QVERIFY(!zipBytes({ { QStringLiteral("document.xml"), part } }, path).isEmpty());
    }
    // This also bounds what the package may hold: below 65536 bytes, at 8 elements for each, fewer
    // than 524288 are allowed, about half of what is there.
    QVERIFY(QFileInfo(path).size() < 64 * 1024);
    for (bool prefetched : { false, true }) {
        if (prefetched)
            TLDocument::prefetchPackage(path);
        QElapsedTimer clock;
        clock.start();
        TLDocument doc;
        QVERIFY(!doc.loadFromFile(path));
        QCOMPARE(doc.lastLoadError(), TLDocument::LoadError::TooLarge);
        // The number in the text follows from the size of this package and is formatted by the
        // locale in use, so it is worked out here in the same way and not written down.
        QCOMPARE(doc.loadRefusalText(),
            QStringLiteral("too large: its document part holds more than %1 elements, the most a package of this "
                           "size may hold (8 for each byte of the package)")
                .arg(QLocale().toString(QFileInfo(path).size() * 8)));
        QCOMPARE(doc.taskCount(), 0);
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
    }
    // The most packable plan we write, every task at its default values, still opens.
    TLDocument plain;
    // Equal tasks pack very well, which brings an honest plan closest to the limit of elements for
    // each packed byte. The limit must still leave room for it.
    for (int i = 0; i < 3000; ++i)
        plain.addTaskInfo();
    const QString plainPath = m_dir + QStringLiteral("defaults.tlpx");
    QVERIFY(plain.saveTo(plainPath, true, false));
    TLDocument back;
    QVERIFY(back.loadFromFile(plainPath));
    QCOMPARE(back.taskCount(), 3000);
}

// The watermark of buildAwkward is a QPixmap, which needs a GUI application object, so this main
// function, which sets up the application for the Qt modules in use, cannot be swapped for one
// without it.
QTEST_MAIN(TestPackageStream)
#include "tst_packagestream.moc"
