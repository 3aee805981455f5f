// Opening small hostile files: each must end, opened or refused, in time about linear in
// its size (compare the sizes per item, and the growth exponents, 1 for linear).
//
// A document type whose internal subset is one attribute list of n definitions, in every
// reader that takes outside XML: the parser gathered such a subset whole before it handed
// on the document type, in time that grew with the square of n (100,000 took 22 s and more).
//
// An .xlsx work sheet whose data is wrapped in elements that declare namespace prefixes,
// around n empty elements: resolving each name walked every declaration in scope.
#include "../../ganttmodule/benchmarks/benchsupport.h"
#include "document/tldocument.h"
#include "spreadsheet/xlsxdataengine.h"
#include "tlzip.h"
#include "xmlparser.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include <functional>

namespace {

const char kMain[] = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
const char kRels[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

QByteArray withSubset(const QByteArray &root, int definitions, const QByteArray &body)
{
    QByteArray bytes = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><!DOCTYPE " + root + " [<!ATTLIST " + root;
    bytes.reserve(bytes.size() + definitions * 20 + body.size() + 8);
    for (int i = 0; i < definitions; ++i)
        bytes += " a" + QByteArray::number(i) + " ID #IMPLIED";
    return bytes + ">]>" + body;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray sheet(const QByteArray &data)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><worksheet xmlns=\"") + kMain + "\"><sheetData>" + data
        + "</sheetData></worksheet>";
}

QByteArray inlineCell(const char *ref, const char *text)
{
    return QByteArray("<c r=\"") + ref + "\" t=\"inlineStr\"><is><t>" + text + "</t></is></c>";
}

// A workbook of three sheets, a task "Alpha" in the first, with the workbook part and the
// data of the third sheet as given.
bool writeWorkbook(const QString &path, const QByteArray &workbook, const QByteArray &thirdSheetData)
{
    QTemporaryDir parts;
    const QByteArray relations = QByteArray("<?xml version=\"1.0\"?><Relationships "
                                            "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">")
        + "<Relationship Id=\"rId1\" Type=\"" + kRels + "/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
        + "<Relationship Id=\"rId2\" Type=\"" + kRels + "/worksheet\" Target=\"worksheets/sheet2.xml\"/>"
        + "<Relationship Id=\"rId3\" Type=\"" + kRels + "/worksheet\" Target=\"worksheets/sheet3.xml\"/>"
        + "</Relationships>";
    const QByteArray tasks = sheet("<row r=\"1\">" + inlineCell("A1", "ID") + inlineCell("B1", "Task")
        + "</row><row r=\"2\"><c r=\"A2\"><v>1</v></c>" + inlineCell("B2", "Alpha") + "</row>");
    const QByteArray workTitles = "<row r=\"1\">" + inlineCell("A1", "Task") + inlineCell("B1", "Resource") + "</row>";
    const QString root = parts.path() + QLatin1Char('/');
    bool ok = writeFile(root + QStringLiteral("[Content_Types].xml"),
                  "<?xml version=\"1.0\"?><Types "
                  "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"><Default Extension=\"xml\" "
                  "ContentType=\"application/xml\"/></Types>")
        && writeFile(root + QStringLiteral("xl/workbook.xml"), workbook)
        && writeFile(root + QStringLiteral("xl/_rels/workbook.xml.rels"), relations)
        && writeFile(root + QStringLiteral("xl/worksheets/sheet1.xml"), tasks)
        && writeFile(root + QStringLiteral("xl/worksheets/sheet2.xml"),
            sheet("<row r=\"1\">" + inlineCell("A1", "Name") + "</row>"))
        && writeFile(root + QStringLiteral("xl/worksheets/sheet3.xml"), sheet(thirdSheetData + workTitles));
    QFile::remove(path);
    return ok && TLZip::zip(path, QDir(parts.path()));
}

QByteArray plainWorkbook()
{
    return QByteArray("<?xml version=\"1.0\"?><workbook xmlns=\"") + kMain + "\" xmlns:r=\"" + kRels
        + "\"><sheets><sheet name=\"Task\" sheetId=\"1\" r:id=\"rId1\"/><sheet name=\"Resource\" sheetId=\"2\" "
          "r:id=\"rId2\"/><sheet name=\"Work\" sheetId=\"3\" r:id=\"rId3\"/></sheets></workbook>";
}

// `levels` nested elements declaring `prefixes` prefixes each, around `leaves` empty elements.
QByteArray namespacedData(int levels, int prefixes, int leaves)
{
    QByteArray declarations;
    for (int i = 0; i < prefixes; ++i)
        declarations += " xmlns:p" + QByteArray::number(i) + "=\"urn:p" + QByteArray::number(i) + "\"";
    const QByteArray open = "<e" + declarations + ">";
    return open.repeated(levels) + QByteArray("<z/>").repeated(leaves) + QByteArray("</e>").repeated(levels);
}

double timed(const std::function<void()> &work)
{
    const double began = BenchSupport::cpuSecs();
    work();
    return BenchSupport::cpuSecs() - began;
}

// The readers a document type reaches, by the number state.range(1) names.
enum Reader
{
    ProjectXml,
    PackagePart,
    Clipboard,
    Settings,
    XlsxWorkbook
};

// What a reader is handed: the bytes, or the file they were written to.
struct Input
{
    QByteArray bytes;
    QString path;
};

Input prepare(Reader reader, int n, const QString &folder)
{
    Input input;
    switch (reader) {
    case ProjectXml:
        input.path = folder + QStringLiteral("/project.xml");
        writeFile(input.path, withSubset("Project", n, "<Project><Tasks/></Project>"));
        break;
    case PackagePart:
        input.bytes = withSubset("Document", n, "<Document><TaskList/></Document>");
        break;
    case Clipboard:
        input.bytes = withSubset("Clipboard", n, "<Clipboard><TaskList><Task ID=\"1\"/></TaskList></Clipboard>");
        break;
    case Settings:
        input.path = folder + QStringLiteral("/settings.xml");
        writeFile(input.path, withSubset("Settings", n, "<Settings Version=\"2.1\"/>"));
        break;
    case XlsxWorkbook: {
        input.path = folder + QStringLiteral("/book.xlsx");
        const QByteArray book = plainWorkbook();
        writeWorkbook(input.path, withSubset("workbook", n, book.mid(book.indexOf("?>") + 2)), QByteArray());
        break;
    }
    }
    return input;
}

// One reading by the reader; true when it refused.
bool refused(Reader reader, const Input &input)
{
    switch (reader) {
    case ProjectXml: {
        TLDocument doc;
        return !doc.loadFromXml(input.path);
    }
    case PackagePart: {
        TLDocument doc;
        return !doc.readDocumentBytes(input.bytes, 0);
    }
    case Clipboard: {
        TLDocument doc;
        doc.addTaskInfo();
        return !doc.m_clipboard.pasteData(input.bytes, 1) && doc.taskCount() == 1;
    }
    case Settings: {
        QDomDocument dom;
        return !XmlParser::loadFile(input.path, dom);
    }
    case XlsxWorkbook: {
        TLDocument doc;
        XLSXDataEngine engine(&doc);
        return !engine.initExcelTitles(input.path);
    }
    }
    return false;
}

// Args: definitions, reader. Every reader refuses (refused 1).
void refuseDocumentTypeSubset(benchmark::State &state)
{
    const int n = int(state.range(0));
    const Reader reader = Reader(state.range(1));
    QTemporaryDir dir;
    const Input input = prepare(reader, n, dir.path());
    bool all = true;
    for (auto _ : state)
        all = refused(reader, input) && all;
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["refused"] = all ? 1 : 0;
}
BENCHMARK(refuseDocumentTypeSubset)
    ->ArgsProduct({ { 10000, 30000, 100000 }, { ProjectXml, PackagePart, Clipboard, Settings, XlsxWorkbook } })
    ->Unit(benchmark::kMillisecond);

// Args: the small and the large count of definitions; Project XML, as the slowest reader was.
void refuseDocumentTypeSubsetGrowth(benchmark::State &state)
{
    QTemporaryDir dir;
    QHash<int, QByteArray> files;
    BenchSupport::reportGrowth(state, [&](int n) {
        if (!files.contains(n))
            files.insert(n, withSubset("Project", n, "<Project><Tasks/></Project>"));
        const QString path = dir.filePath(QStringLiteral("project%1.xml").arg(n));
        if (!QFileInfo::exists(path))
            writeFile(path, files.value(n));
        return timed([&] {
            TLDocument doc;
            if (doc.loadFromXml(path))
                state.SkipWithError("the document type was not refused");
        });
    });
}
BENCHMARK(refuseDocumentTypeSubsetGrowth)
    ->Args({ 100000, 1000000 })
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// A work sheet of `leaves` empty elements inside `levels` elements declaring 255 prefixes each:
// 254 levels are refused for their declarations, 4 (1,020 in scope) open.
void importNamespacedSheet(int levels, int leaves, const QString &path)
{
    if (!QFileInfo::exists(path))
        writeWorkbook(path, plainWorkbook(), namespacedData(levels, 255, leaves));
}

// Args: empty elements, nested levels. 4 levels open (opened 1), 254 are refused.
void importManyNamespaces(benchmark::State &state)
{
    const int leaves = int(state.range(0));
    const int levels = int(state.range(1));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sheet.xlsx"));
    importNamespacedSheet(levels, leaves, path);
    bool opened = true;
    for (auto _ : state) {
        TLDocument doc;
        XLSXDataEngine engine(&doc);
        opened = engine.initExcelTitles(path) && engine.importData(path) && opened;
    }
    state.SetItemsProcessed(state.iterations() * leaves);
    state.counters["opened"] = opened ? 1 : 0;
    state.counters["packedKiB"] = double(QFileInfo(path).size()) / 1024.0;
}
BENCHMARK(importManyNamespaces)
    ->ArgsProduct({ { 100000, 400000, 1600000 }, { 4, 254 } })
    ->Unit(benchmark::kMillisecond);

// Args: the small and the large count of empty elements, within 4 levels (which open).
void importManyNamespacesGrowth(benchmark::State &state)
{
    QTemporaryDir dir;
    BenchSupport::reportGrowth(state, [&](int leaves) {
        const QString path = dir.filePath(QStringLiteral("sheet%1.xlsx").arg(leaves));
        importNamespacedSheet(4, leaves, path);
        return timed([&] {
            TLDocument doc;
            XLSXDataEngine engine(&doc);
            if (!engine.initExcelTitles(path) || !engine.importData(path))
                state.SkipWithError("the workbook did not open");
        });
    });
}
BENCHMARK(importManyNamespacesGrowth)
    ->Args({ 200000, 2000000 })
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

TAVLO_BENCHMARK_MAIN()
