// The fixed parts and the shared strings of an .xlsx package.
#include "spreadsheet/xlsxdatabase.h"

#include "common/partxml_p.h"
#include "spreadsheet/xlsxpartreader.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <climits>

namespace {

const char kMainNs[] = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
const char kRelNs[] = "http://schemas.openxmlformats.org/package/2006/relationships";
const char kDocRelBase[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

QString ns(const char *uri) { return QLatin1String(uri); }

// The base ends in a slash, so a bare word completes it: "styles" yields a type ending in
// relationships/styles. The core properties type has a different base and is spelled out where it
// is used.
QString docRel(const char *type) { return QLatin1String(kDocRelBase) + QLatin1String(type); }

} // namespace

// Sets the paths that the later writers build on, makes the folders, then writes the fixed parts.
// s_xmlNameList must already be filled, because createContent() and createOthers() read it to
// decide how many sheets to declare. The sheet parts, the styles and the shared strings are
// declared here but not written by this call, so the caller still has to produce them. Returns
// false if any folder or part fails.
bool XLSXDataBase::initExport(const QString &folder)
{
    m_rootPath = folder + QLatin1Char('/');
    bool ok = true;
    auto make = [&ok](QString &member, const QString &path) {
        member = path;
        // mkpath stands before "&& ok" so that it still runs after an earlier failure; the other
        // order would skip the remaining folders. It also succeeds on a folder that already
        // exists, so exporting into the same place again is no error.
        ok = QDir().mkpath(path) && ok;
    };
    ok = QDir().mkpath(m_rootPath);
    make(m_relsPath, m_rootPath + QLatin1String("_rels/"));
    make(m_docPropsPath, m_rootPath + QLatin1String("docProps/"));
    make(m_xlPath, m_rootPath + QLatin1String("xl/"));
    make(m_worksheetsPath, m_xlPath + QLatin1String("worksheets/"));
    // No per-sheet relationships and no theme are written: a package declares only
    // the parts it holds, so neither folder is made.
    m_worksheetRelsPath = m_worksheetsPath + QLatin1String("_rels/");
    make(m_xlRelsPath, m_xlPath + QLatin1String("_rels/"));
    m_themePath = m_xlPath + QLatin1String("theme/");
    if (!ok)
        return false;
    // Each result goes into its own variable first. Chaining the calls with && would stop at the
    // first failure and leave the later parts unwritten.
    const bool content = createContent();
    const bool app = createApp();
    const bool core = createCore();
    const bool others = createOthers();
    return content && app && core && others;
}

// Maps parts to content types. The two Default entries go by file extension, and each Override
// names one part by its absolute path, with a leading slash, from the package root. A part that is
// added to the package with a type of its own needs an Override here as well as a relationship.
bool XLSXDataBase::createContent()
{
    PartXml::Stream out(m_rootPath + QLatin1String("[Content_Types].xml"));
    out.start("Types", { { "xmlns", ns("http://schemas.openxmlformats.org/package/2006/content-types") } });
    out.empty("Default",
        { { "Extension", QStringLiteral("rels") },
            { "ContentType", QStringLiteral("application/vnd.openxmlformats-package.relationships+xml") } });
    out.empty(
        "Default", { { "Extension", QStringLiteral("xml") }, { "ContentType", QStringLiteral("application/xml") } });
    out.empty("Override",
        { { "PartName", QStringLiteral("/xl/workbook.xml") },
            { "ContentType",
                QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml") } });
    // The bound must stay the same as the sheet count in createOthers(), or the workbook would
    // refer to sheets with no declared type. One name gives sheet1 to sheet3, five names give
    // sheet1 to sheet5.
    for (int n = 1; n <= qMax(3, s_xmlNameList.size()); ++n)
        out.empty("Override",
            { { "PartName", QStringLiteral("/xl/worksheets/sheet%1.xml").arg(n) },
                { "ContentType",
                    QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml") } });
    out.empty("Override",
        { { "PartName", QStringLiteral("/xl/styles.xml") },
            { "ContentType",
                QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml") } });
    out.empty("Override",
        { { "PartName", QStringLiteral("/xl/sharedStrings.xml") },
            { "ContentType",
                QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml") } });
    out.empty("Override",
        { { "PartName", QStringLiteral("/docProps/core.xml") },
            { "ContentType", QStringLiteral("application/vnd.openxmlformats-package.core-properties+xml") } });
    out.empty("Override",
        { { "PartName", QStringLiteral("/docProps/app.xml") },
            { "ContentType",
                QStringLiteral("application/vnd.openxmlformats-officedocument.extended-properties+xml") } });
    out.end();
    return out.finish();
}

bool XLSXDataBase::createApp()
{
    PartXml::Stream out(m_docPropsPath + QLatin1String("app.xml"));
    out.start("Properties",
        { { "xmlns", ns("http://schemas.openxmlformats.org/officeDocument/2006/extended-properties") },
            { "xmlns:vt", ns("http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes") } });
    out.text("Application", QStringLiteral("Microsoft Excel"));
    out.text("DocSecurity", QStringLiteral("0"));
    out.text("ScaleCrop", QStringLiteral("false"));
    out.start("HeadingPairs");
    // The size counts variants, not pairs: one label and its number make two.
    out.start("vt:vector", { { "size", QStringLiteral("2") }, { "baseType", QStringLiteral("variant") } });
    out.start("vt:variant");
    out.text("vt:lpstr", QStringLiteral("Work Sheets"));
    out.end();
    out.start("vt:variant");
    out.text("vt:i4", QStringLiteral("3"));
    out.end();
    out.end();
    out.end();
    out.start("TitlesOfParts");
    out.start("vt:vector", { { "size", QStringLiteral("3") }, { "baseType", QStringLiteral("lpstr") } });
    for (int n = 1; n <= 3; ++n)
        out.text("vt:lpstr", QStringLiteral("%1%2").arg(QLatin1String("Sheet")).arg(n));
    out.end();
    out.end();
    out.text("LinksUpToDate", QStringLiteral("false"));
    out.text("SharedDoc", QStringLiteral("false"));
    out.text("HyperlinksChanged", QStringLiteral("false"));
    out.text("AppVersion", QStringLiteral("15.0300"));
    out.end();
    return out.finish();
}

bool XLSXDataBase::createCore()
{
    // The Z in the pattern is plain text that marks the time as UTC, so the value has to come from
    // the UTC clock. It is taken once so that the created and modified stamps agree.
    const QString now = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-ddThh:mm:ssZ"));
    PartXml::Stream out(m_docPropsPath + QLatin1String("core.xml"));
    out.start("cp:coreProperties",
        { { "xmlns:cp", ns("http://schemas.openxmlformats.org/package/2006/metadata/core-properties") },
            { "xmlns:dc", ns("http://purl.org/dc/elements/1.1/") },
            { "xmlns:dcterms", ns("http://purl.org/dc/terms/") },
            { "xmlns:dcmitype", ns("http://purl.org/dc/dcmitype/") },
            { "xmlns:xsi", ns("http://www.w3.org/2001/XMLSchema-instance") } });
    out.text("dc:creator", QString());
    out.text("cp:lastModifiedBy", QString());
    // The attribute value itself uses the dcterms prefix, so that namespace and xsi must both stay
    // declared on the root element.
    out.text("dcterms:created", now, { { "xsi:type", QStringLiteral("dcterms:W3CDTF") } });
    out.text("dcterms:modified", now, { { "xsi:type", QStringLiteral("dcterms:W3CDTF") } });
    out.end();
    return out.finish();
}

// Writes the workbook, its relationships and the root relationships, in that order. The ids tie
// the first two together: every r:id in the workbook's sheet list needs a relationship with the
// same Id in workbook.xml.rels.
bool XLSXDataBase::createOthers()
{
    const int sheets = qMax(3, s_xmlNameList.size());
    PartXml::Stream book(m_xlPath + QLatin1String("workbook.xml"));
    // mc:Ignorable lists a prefix, and a prefix named there must be declared, so x15 has its xmlns
    // entry although no element below uses it.
    book.start("workbook",
        { { "xmlns", ns(kMainNs) },
            { "xmlns:r", ns("http://schemas.openxmlformats.org/officeDocument/2006/relationships") },
            { "xmlns:mc", ns("http://schemas.openxmlformats.org/markup-compatibility/2006") },
            { "mc:Ignorable", QStringLiteral("x15") },
            { "xmlns:x15", ns("http://schemas.microsoft.com/office/spreadsheetml/2010/11/main") } });
    book.empty("fileVersion",
        { { "appName", QStringLiteral("xl") }, { "lastEdited", QStringLiteral("6") },
            { "lowestEdited", QStringLiteral("4") }, { "rupBuild", QStringLiteral("14420") } });
    book.empty("workbookPr",
        { { "filterPrivacy", QStringLiteral("1") }, { "defaultThemeVersion", QStringLiteral("124226") } });
    book.start("bookViews");
    book.empty("workbookView",
        { { "xWindow", QStringLiteral("240") }, { "yWindow", QStringLiteral("105") },
            { "windowWidth", QStringLiteral("14805") }, { "windowHeight", QStringLiteral("8010") } });
    book.end();
    book.start("sheets");
    for (int k = 0; k < sheets; ++k) {
        // A sheet needs a name, and names must differ: a missing one gets the usual one.
        QString name = s_xmlNameList.value(k);
        // value() returns an empty string past the end of the list, so with a single name the
        // second and third sheets become Sheet2 and Sheet3. Only earlier names are compared, so
        // the first of two equal names keeps it: "Data", "Data" is written as "Data", "Sheet2".
        if (name.isEmpty() || s_xmlNameList.mid(0, k).contains(name))
            name = QStringLiteral("Sheet%1").arg(k + 1);
        // Both ids count from 1 while k counts from 0. The loop over the relationships below
        // starts at 1 to produce the same rId values.
        book.empty("sheet",
            { { "name", PartXml::xmlSafe(name) }, { "sheetId", QString::number(k + 1) },
                { "r:id", QStringLiteral("rId%1").arg(k + 1) } });
    }
    book.end();
    book.empty("calcPr", { { "calcId", QStringLiteral("122211") } });
    book.empty("fileRecoveryPr", { { "repairLoad", QStringLiteral("1") } });
    book.end();
    const bool bookOk = book.finish();

    PartXml::Stream rels(m_xlRelsPath + QLatin1String("workbook.xml.rels"));
    rels.start("Relationships", { { "xmlns", ns(kRelNs) } });
    // Targets here are relative to the xl folder, where the workbook lies, unlike the absolute
    // part names in createContent().
    for (int k = 1; k <= sheets; ++k)
        rels.empty("Relationship",
            { { "Id", QStringLiteral("rId%1").arg(k) }, { "Type", docRel("worksheet") },
                { "Target",
                    QStringLiteral("%1%2%3")
                        .arg(QLatin1String("worksheets/sheet"))
                        .arg(k)
                        .arg(QLatin1String(".xml")) } });
    // Styles and shared strings take the two ids after the last sheet, so they cannot clash with a
    // sheet: three sheets use rId1 to rId3, then these get rId4 and rId5.
    rels.empty("Relationship",
        { { "Id", QStringLiteral("rId%1").arg(sheets + 1) }, { "Type", docRel("styles") },
            { "Target", QStringLiteral("styles.xml") } });
    rels.empty("Relationship",
        { { "Id", QStringLiteral("rId%1").arg(sheets + 2) }, { "Type", docRel("sharedStrings") },
            { "Target", QStringLiteral("sharedStrings.xml") } });
    rels.end();
    const bool relsOk = rels.finish();

    PartXml::Stream root(m_relsPath + QLatin1String(".rels"));
    root.start("Relationships", { { "xmlns", ns(kRelNs) } });
    // These ids only have to differ within this file; they are separate from the ones in
    // workbook.xml.rels. Targets are relative to the package root.
    root.empty("Relationship",
        { { "Id", QStringLiteral("rId3") }, { "Type", docRel("extended-properties") },
            { "Target", QStringLiteral("docProps/app.xml") } });
    root.empty("Relationship",
        { { "Id", QStringLiteral("rId2") },
            { "Type", ns("http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties") },
            { "Target", QStringLiteral("docProps/core.xml") } });
    root.empty("Relationship",
        { { "Id", QStringLiteral("rId1") }, { "Type", docRel("officeDocument") },
            { "Target", QStringLiteral("xl/workbook.xml") } });
    root.end();
    // finish() comes first so that it runs even when an earlier part has failed.
    return root.finish() && bookOk && relsOk;
}

// Returns the zero-based position of the text in the shared table, adding it on first use. Asking
// for "a", "b", "a" gives 0, 1, 0. The list holds the order and the hash makes the lookup quick;
// both must change together. Text added after createSharedString() has run will not be in the
// written file.
int XLSXDataBase::sharedStringIndex(const QString &text)
{
    const auto found = m_sharedIndex.constFind(text);
    if (found != m_sharedIndex.constEnd())
        return found.value();
    // Taken before the append, so the old size is the position of the new entry.
    const int index = m_sharedStrings.size();
    m_sharedStrings.append(text);
    m_sharedIndex.insert(text, index);
    return index;
}

bool XLSXDataBase::createSharedString()
{
    // Always written: the package declares the part, and an empty table is valid.
    PartXml::Stream out(m_xlPath + QLatin1String("sharedStrings.xml"));
    const QString count = QString::number(m_sharedStrings.size());
    out.start("sst", { { "xmlns", ns(kMainNs) }, { "count", count }, { "uniqueCount", count } });
    // Cells refer to an entry by its position, so the order must stay that of the list, and no
    // entry may be dropped, not even an empty one.
    for (const QString &text : qAsConst(m_sharedStrings)) {
        out.start("si");
        // The test for edge spaces below looks at this cleaned text, since it is what gets
        // written.
        const QString safe = PartXml::xmlSafe(text);
        // Readers drop spaces at either end of a text unless told to keep them.
        const bool edges = !safe.isEmpty() && (safe.at(0).isSpace() || safe.at(safe.size() - 1).isSpace());
        if (edges)
            out.text("t", safe, { { "xml:space", QStringLiteral("preserve") } });
        else
            out.text("t", safe);
        out.empty("phoneticPr", { { "type", QStringLiteral("noConversion") }, { "fontId", QStringLiteral("0") } });
        out.end();
    }
    out.end();
    return out.finish();
}

// Turns each format kind into a pair of number format id and format code. Exactly one pair is
// appended per kind, so the results line up by position with m_formatKinds if m_numFmts starts out
// empty.
void XLSXDataBase::combineExportFormat()
{
    // Counts custom formats only; the first gets id 176. Kinds 1, 0, 4 yield ids 176, 49, 177,
    // because the fixed ids do not advance it. Built-in formats use ids below 164, so the custom
    // ones cannot collide with them.
    int n = 1;
    for (int kind : qAsConst(m_formatKinds)) {
        switch (kind) {
        case 0:
            // An empty code means that the id alone selects a built-in format.
            m_numFmts.append({ 49, QString() });
            break;
        case 1:
            m_numFmts.append({ 175 + n++, QStringLiteral("0.00_);(0.00)") });
            break;
        case 2:
            // The inner quotes make the three characters literal text in the format code, and the
            // section after the semicolon shows text values unchanged.
            m_numFmts.append({ 175 + n++, QStringLiteral("yyyy\"年\"m\"月\"d\"日\";@") });
            break;
        case 4:
            m_numFmts.append({ 175 + n++, m_currencyFormat });
            break;
        case 7:
            m_numFmts.append({ 10, QString() });
            break;
        case 8:
            m_numFmts.append({ 11, QString() });
            break;
        // Kinds without a case still get an entry; skipping them would shift every later pair.
        default:
            m_numFmts.append({ 0, QString() });
            break;
        }
    }
}

// Reads column letters as a number in base 26 with digits 1 to 26, so A is 1 and "AB" is 1 * 26 +
// 2 = 28. Returns 0, which is no valid column, for empty, too long, lowercase or other input.
int XLSXDataBase::convertCharToNum(const QString &letters)
{
    // Three letters reach the last column a sheet has ("XFD").
    if (letters.isEmpty() || letters.size() > 3)
        return 0;
    int value = 0;
    for (const QChar c : letters) {
        if (c < QLatin1Char('A') || c > QLatin1Char('Z'))
            return 0;
        value = value * 26 + (c.unicode() - 'A' + 1);
    }
    // Three letters can go beyond the last column: "XFD" is 16384 and passes, "XFE" is 16385 and
    // gives 0. The length limit above also keeps the sum far from overflowing.
    return value <= 16384 ? value : 0;
}

// Inverse of convertCharToNum() for valid columns, counted from 1. Zero or a negative number gives
// an empty string. No upper limit is applied here.
QString XLSXDataBase::columnLetters(int column)
{
    QString letters;
    while (column > 0) {
        // There is no zero digit, hence the minus one before dividing. For 28 the rest is 1, which
        // is B, and 27 / 26 leaves 1, which is A: "AB". For 26 the rest is 25, which is Z, and 0
        // remains, so the loop ends.
        const int rest = (column - 1) % 26;
        letters.prepend(QChar('A' + rest));
        column = (column - 1) / 26;
    }
    return letters;
}

// The folder must end in a slash, since the path is joined on directly. A file that cannot be
// opened and one that cannot be parsed both give an empty list.
QStringList XLSXDataBase::praserShareStrXml(const QString &folder)
{
    QStringList list;
    QFile file(folder + QLatin1String("xl/sharedStrings.xml"));
    if (!file.open(QIODevice::ReadOnly))
        return list;
    if (!parseSharedStrings(file.readAll(), list, INT_MAX, nullptr))
        list.clear();
    return list;
}

// Fills the list with one string per si element, in file order, so that positions match the
// indexes used by cells. It is all or nothing: on any error the list is emptied and false
// returned, with the message in reason if that is not null.
bool XLSXDataBase::parseSharedStrings(const QByteArray &bytes, QStringList &list, int maxCount, QString *reason)
{
    list.clear();
    XlsxPartReader xml(bytes);
    QString current;
    // Nesting level inside the current entry: 0 outside, 1 in si itself, and one more for each
    // element below it. It tells the end tag that closes the entry from those of its children.
    int depthInSi = 0;
    bool inPhonetic = false;
    bool inText = false;
    while (xml.next()) {
        if (xml.isStartElement()) {
            const QStringRef name = xml.name();
            if (name == QLatin1String("si") && depthInSi == 0) {
                depthInSi = 1;
                current.clear();
            } else if (depthInSi > 0) {
                ++depthInSi;
                if (name == QLatin1String("rPh"))
                    inPhonetic = true; // reading aids are not part of the text
                else if (name == QLatin1String("t"))
                    inText = true; // only text elements: the layout between them is no text
            }
        } else if (xml.isEndElement() && depthInSi > 0) {
            if (xml.name() == QLatin1String("rPh"))
                inPhonetic = false;
            else if (xml.name() == QLatin1String("t"))
                inText = false;
            // An entry without text is appended as an empty string, which keeps later positions
            // right.
            if (--depthInSi == 0) {
                // Tested before the append, so exactly maxCount entries are accepted and one more
                // fails. Raising an error on the reader sends this case through the same cleanup
                // as malformed XML.
                if (list.size() >= maxCount) {
                    xml.raiseError(QStringLiteral("more than %1 entries").arg(maxCount));
                    break;
                }
                list.append(current);
            }
        } else if (xml.isCharacters() && inText && !inPhonetic) {
            // Appends rather than assigns, because formatted text is split into runs with a t
            // element each, and the reader may deliver one text in pieces. Runs "ab" and "cd"
            // become "abcd".
            current += xml.text();
        }
    }
    if (xml.hasError()) {
        if (reason)
            *reason = xml.errorString();
        list.clear();
        return false;
    }
    return true;
}
