/*
 * Builds the folder of XML parts that makes up a Word (.docx) package and has it zipped.
 * exportPackage opens a temporary work folder, hands it to a WordDataBase and zips the result only
 * when the export reports success. exportWord and exportResourWord share initExport, which sets
 * the paths, creates the folders and writes the fixed parts, and then add the table part by
 * createDocument or createResourDocument. Some fixed parts are built as DOM trees, others are
 * copied from compiled-in templates. Both ways report failure through m_allWritten, which
 * initExport sets and a failed write clears for the rest of that export.
 */
#include "wordpdf/worddatabase.h"

#include "common/partxml_p.h"
#include "document/tldocument.h"
#include "format/dataformat.h"
#include "model/tlshowntime.h"
#include "model/tlsubtaskresources.h"
#include "tlallocationprobe.h"
#include "tltemporarydir.h"
#include "tlzip.h"
#include "xmlparser.h"

#include <QDir>
#include <QFile>

#include <new>

using namespace PartXml;

QStringList WordDataBase::s_xmlNameList;

namespace {
const QString kRelNs = QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships");
// A prefix for relationship types, so the trailing slash matters: createRels appends
// "officeDocument" or "extended-properties" to it.
const QString kOfficeRel = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/");
const QString kW14 = QStringLiteral("http://schemas.microsoft.com/office/word/2010/wordml");
const QString kW15 = QStringLiteral("http://schemas.microsoft.com/office/word/2012/wordml");
const QString kW16se = QStringLiteral("http://schemas.microsoft.com/office/word/2015/wordml/symex");
const QString kMc = QStringLiteral("http://schemas.openxmlformats.org/markup-compatibility/2006");
// The same address as kOfficeRel but without the slash. This one is bound to the prefix r as a
// namespace, and namespaces are compared character by character.
const QString kR = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
} // namespace

// The templates live in this library; a static build would need this to find them.
// (The resource initialiser must be named from the global namespace.)
static void initResources()
{
    // The static local makes the lambda run on the first call only, so copyTemplate can call this
    // before each copy at no cost.
    static const bool done = [] {
        Q_INIT_RESOURCE(wordtemplates);
        return true;
    }();
    Q_UNUSED(done);
}

// A null document is accepted and leaves m_dateTimeFormat empty. The fixed parts written by
// initExport do not read m_doc.
WordDataBase::WordDataBase(TLDocument *doc)
    : m_doc(doc)
{
    if (doc)
        m_dateTimeFormat = DataFormat::deftDateFormat() + QStringLiteral(" hh:mm");
}

// initExport has to come first: it resets m_allWritten and creates the folders. The table part is
// attempted even when a fixed part failed, but the result is then still false.
bool WordDataBase::exportWord(const QString &folder)
{
    initExport(folder);
    const bool written = createDocument();
    return written && m_allWritten;
}

bool WordDataBase::exportResourWord(const QString &folder)
{
    initExport(folder);
    const bool written = createResourDocument();
    return written && m_allWritten;
}

// Assigns every path and the flag anew, then writes the fixed parts. A time for createCore must be
// set through setExportTime before this runs. The folder is expected without a trailing slash,
// since one is added here.
void WordDataBase::initExport(const QString &folder)
{
    m_allWritten = true;
    m_packagePath = folder + QLatin1Char('/');
    m_relsPath = m_packagePath + QStringLiteral("_rels/");
    m_docPropsPath = m_packagePath + QStringLiteral("docProps/");
    m_wordPath = m_packagePath + QStringLiteral("word/");
    m_themePath = m_wordPath + QStringLiteral("theme/");
    m_wordRelsPath = m_wordPath + QStringLiteral("_rels/");
    // mkpath also creates missing parents and succeeds for a folder that already exists. A failure
    // does not stop the loop; it is only remembered in the flag.
    for (const QString &dir : { m_relsPath, m_docPropsPath, m_wordPath, m_themePath, m_wordRelsPath }) {
        if (!QDir().mkpath(dir))
            m_allWritten = false;
    }
    // Each of these calls writes one file of its own and reads none of the others, so their order
    // is free. They only need the paths and folders made above.
    createContent();
    createApp();
    createCore();
    createfontTable();
    createRels();
    createSetting();
    createWordtheme();
    createStyles();
    createWordRels();
    createwebSetting();
}

// The flag is only ever cleared here, never set, so a later successful write cannot hide an
// earlier failure.
void WordDataBase::save(const QString &path, QDomDocument &doc)
{
    if (!XmlParser::saveToFile(path, doc))
        m_allWritten = false;
}

// Copies a compiled-in resource to a file in the package. A failure clears m_allWritten, just as
// in save().
void WordDataBase::copyTemplate(const QString &resource, const QString &target)
{
    initResources();
    // QFile::copy refuses to overwrite, so a file left from an earlier export into the same folder
    // has to go first. If it cannot be removed, the copy below fails and reports it.
    if (QFile::exists(target))
        QFile::remove(target);
    if (!QFile::copy(resource, target)) {
        m_allWritten = false;
        return;
    }
    // Resources copy read-only; the package folder must stay removable.
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
}

// Gives the content type of the package's parts. A Default applies by file extension, and an
// Override applies to one named part and wins over the Default. Without its Override,
// word/document.xml would count as plain application/xml and not as a Word document.
void WordDataBase::createContent()
{
    QDomDocument doc = newPart();
    QDomElement root = add(doc, doc, "Types",
        { { "xmlns", QStringLiteral("http://schemas.openxmlformats.org/package/2006/content-types") } });
    add(doc, root, "Default",
        { { "ContentType", QStringLiteral("application/vnd.openxmlformats-package.relationships+xml") },
            { "Extension", QStringLiteral("rels") } });
    add(doc, root, "Default",
        { { "ContentType", QStringLiteral("application/xml") }, { "Extension", QStringLiteral("xml") } });
    const QString wml = QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.");
    static const char *const overrides[][2] = {
        { "/word/document.xml", "document.main+xml" },
        { "/word/styles.xml", "styles+xml" },
        { "/word/settings.xml", "settings+xml" },
        { "/word/webSettings.xml", "webSettings+xml" },
        { "/word/footnotes.xml", "footnotes+xml" },
        { "/word/endnotes.xml", "endnotes+xml" },
        { "/word/fontTable.xml", "fontTable+xml" },
    };
    // Each row holds a part name and the tail of its type. For example, "styles+xml" is joined to
    // wml and gives "application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml".
    // Part names start with a slash because they are counted from the package root.
    for (const auto &o : overrides)
        add(doc, root, "Override",
            { { "ContentType", wml + QLatin1String(o[1]) }, { "PartName", QLatin1String(o[0]) } });
    add(doc, root, "Override",
        { { "ContentType", QStringLiteral("application/vnd.openxmlformats-officedocument.theme+xml") },
            { "PartName", QStringLiteral("/word/theme/theme1.xml") } });
    add(doc, root, "Override",
        { { "ContentType", QStringLiteral("application/vnd.openxmlformats-package.core-properties+xml") },
            { "PartName", QStringLiteral("/docProps/core.xml") } });
    add(doc, root, "Override",
        { { "ContentType", QStringLiteral("application/vnd.openxmlformats-officedocument.extended-properties+xml") },
            { "PartName", QStringLiteral("/docProps/app.xml") } });
    save(m_packagePath + QStringLiteral("[Content_Types].xml"), doc);
}

// Writes the package's entry point: a reader follows the officeDocument relationship to find the
// main part. Targets carry no leading slash and resolve against the package root. The Ids must be
// unique within this file, but their order means nothing.
void WordDataBase::createRels()
{
    QDomDocument doc = newPart();
    QDomElement root = add(doc, doc, "Relationships", { { "xmlns", kRelNs } });
    add(doc, root, "Relationship",
        { { "Id", QStringLiteral("rId3") }, { "Target", QStringLiteral("docProps/app.xml") },
            { "Type", kOfficeRel + QStringLiteral("extended-properties") } });
    // The core-properties type lies under the package namespace and not under kOfficeRel, so it is
    // spelled out in full.
    add(doc, root, "Relationship",
        { { "Id", QStringLiteral("rId2") }, { "Target", QStringLiteral("docProps/core.xml") },
            { "Type",
                QStringLiteral(
                    "http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties") } });
    add(doc, root, "Relationship",
        { { "Id", QStringLiteral("rId1") }, { "Target", QStringLiteral("word/document.xml") },
            { "Type", kOfficeRel + QStringLiteral("officeDocument") } });
    save(m_relsPath + QStringLiteral(".rels"), doc);
}

// The page, word and character figures are constants, the same for every export; they are not
// counted from the table.
void WordDataBase::createApp()
{
    QDomDocument doc = newPart();
    QDomElement root = add(doc, doc, "Properties",
        { { "xmlns", QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/extended-properties") },
            { "xmlns:vt", QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes") } });
    static const char *const fields[][2] = {
        { "Template", "Normal.dotm" },
        { "TotalTime", "2" },
        { "Pages", "1" },
        { "Words", "31" },
        { "Characters", "177" },
        { "Application", "Microsoft Office Word" },
        { "DocSecurity", "0" },
        { "Lines", "1" },
        { "Paragraphs", "1" },
        { "ScaleCrop", "false" },
        { "Company", nullptr },
        { "LinksUpToDate", "false" },
        { "CharactersWithSpaces", "750" },
        { "SharedDoc", "false" },
        { "HyperlinksChanged", "false" },
        { "AppVersion", "16.0000" },
    };
    // A null value stands for an element without text, as with Company. It has to be tested before
    // the value is turned into a string for addText.
    for (const auto &f : fields) {
        if (f[1])
            addText(doc, root, f[0], QLatin1String(f[1]));
        else
            add(doc, root, f[0]);
    }
    save(m_docPropsPath + QStringLiteral("app.xml"), doc);
}

void WordDataBase::createCore()
{
    QDomDocument doc = newPart();
    QDomElement root = add(doc, doc, "cp:coreProperties",
        { { "xmlns:cp", QStringLiteral("http://schemas.openxmlformats.org/package/2006/metadata/core-properties") },
            { "xmlns:dc", QStringLiteral("http://purl.org/dc/elements/1.1/") },
            { "xmlns:dcterms", QStringLiteral("http://purl.org/dc/terms/") },
            { "xmlns:dcmitype", QStringLiteral("http://purl.org/dc/dcmitype/") },
            { "xmlns:xsi", QStringLiteral("http://www.w3.org/2001/XMLSchema-instance") } });
    add(doc, root, "dc:title");
    add(doc, root, "dc:subject");
    addText(doc, root, "dc:creator", QString());
    add(doc, root, "cp:keywords");
    add(doc, root, "dc:description");
    addText(doc, root, "cp:lastModifiedBy", QString());
    addText(doc, root, "cp:revision", QStringLiteral("1"));
    // The conversion to UTC is needed because the Z in the format below is a literal letter that
    // declares UTC. For example, 10:00 at an offset of +08:00 is written as 02:00:00Z. An unset
    // m_exportTime is invalid and falls back to the clock.
    const QDateTime when = (m_exportTime.isValid() ? m_exportTime : QDateTime::currentDateTime()).toUTC();
    const QString stamp = when.toString(QStringLiteral("yyyy-MM-ddThh:mm:ssZ"));
    // Both dates get the same stamp, so a new file shows itself as unmodified. The xsi:type
    // attribute names the date format, and its prefixes xsi and dcterms must be declared on the
    // root.
    addText(doc, root, "dcterms:created", stamp, { { "xsi:type", QStringLiteral("dcterms:W3CDTF") } });
    addText(doc, root, "dcterms:modified", stamp, { { "xsi:type", QStringLiteral("dcterms:W3CDTF") } });
    save(m_docPropsPath + QStringLiteral("core.xml"), doc);
}

// Writes fixed document settings; nothing here depends on the project. The schema defines the
// children of w:settings as a sequence, so a new element must go in at its place in that order and
// not simply at the end.
void WordDataBase::createSetting()
{
    QDomDocument doc = newPart();
    // mc:Ignorable tells a reader that does not know these extension namespaces to skip their
    // content. Each prefix listed there must also be declared on this element, or the part is
    // invalid.
    QDomElement root = add(doc, doc, "w:settings",
        { { "xmlns:w", QLatin1String(mainNs()) }, { "xmlns:mc", kMc },
            { "xmlns:o", QStringLiteral("urn:schemas-microsoft-com:office:office") }, { "xmlns:r", kR },
            { "xmlns:m", QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/math") },
            { "xmlns:v", QStringLiteral("urn:schemas-microsoft-com:vml") },
            { "xmlns:w10", QStringLiteral("urn:schemas-microsoft-com:office:word") }, { "xmlns:w14", kW14 },
            { "xmlns:w15", kW15 }, { "xmlns:w16se", kW16se },
            { "xmlns:sl", QStringLiteral("http://schemas.openxmlformats.org/schemaLibrary/2006/main") },
            { "mc:Ignorable", QStringLiteral("w14 w15 w16se") } });
    add(doc, root, "w:zoom", { { "w:percent", QStringLiteral("100") } });
    add(doc, root, "w:bordersDoNotSurroundHeader");
    add(doc, root, "w:bordersDoNotSurroundFooter");
    for (const char *lang : { "en-US", "zh-CN" }) {
        add(doc, root, "w:activeWritingStyle",
            { { "w:appName", QStringLiteral("MSWord") }, { "w:lang", QLatin1String(lang) },
                { "w:vendorID", QStringLiteral("64") }, { "w:dllVersion", QStringLiteral("131078") },
                { "w:nlCheck", QStringLiteral("1") },
                { "w:checkStyle", QLatin1String(qstrcmp(lang, "en-US") == 0 ? "0" : "1") } });
    }
    // This and the two grid spacings are in twentieths of a point: 420 is 21 pt, 105 is 5.25 pt
    // and 156 is 7.8 pt.
    add(doc, root, "w:defaultTabStop", { { "w:val", QStringLiteral("420") } });
    add(doc, root, "w:drawingGridHorizontalSpacing", { { "w:val", QStringLiteral("105") } });
    add(doc, root, "w:drawingGridVerticalSpacing", { { "w:val", QStringLiteral("156") } });
    add(doc, root, "w:displayHorizontalDrawingGridEvery", { { "w:val", QStringLiteral("0") } });
    add(doc, root, "w:displayVerticalDrawingGridEvery", { { "w:val", QStringLiteral("2") } });
    add(doc, root, "w:characterSpacingControl", { { "w:val", QStringLiteral("compressPunctuation") } });

    QDomElement compat = add(doc, root, "w:compat");
    // These are on/off elements, where being present without a w:val means on. To turn one off,
    // remove it from the list.
    for (const char *flag : { "w:spaceForUL", "w:balanceSingleByteDoubleByteWidth", "w:doNotLeaveBackslashAlone",
             "w:ulTrailSpace", "w:doNotExpandShiftReturn", "w:adjustLineHeightInTable", "w:useFELayout" })
        add(doc, compat, flag);
    static const char *const settings[][2] = {
        { "compatibilityMode", "15" },
        { "overrideTableStyleFontSizeAndJustification", "1" },
        { "enableOpenTypeFeatures", "1" },
        { "doNotFlipMirrorIndents", "1" },
        { "differentiateMultirowTableHeaders", "1" },
    };
    for (const auto &s : settings)
        add(doc, compat, "w:compatSetting",
            { { "w:name", QLatin1String(s[0]) },
                { "w:uri", QStringLiteral("http://schemas.microsoft.com/office/word") },
                { "w:val", QLatin1String(s[1]) } });

    // The ids used by the paragraphs in writeNotes, 00BC2981 and 00394588, are also in this list.
    // Keep the two places in step.
    QDomElement rsids = add(doc, root, "w:rsids");
    add(doc, rsids, "w:rsidRoot", { { "w:val", QStringLiteral("005D4D70") } });
    for (const char *id : { "00394588", "005D4D70", "006C2525", "00BC2981" })
        add(doc, rsids, "w:rsid", { { "w:val", QLatin1String(id) } });

    QDomElement math = add(doc, root, "m:mathPr");
    static const char *const mathProps[][2] = {
        { "m:mathFont", "Cambria Math" },
        { "m:brkBin", "before" },
        { "m:brkBinSub", "--" },
        { "m:smallFrac", "0" },
        { "m:dispDef", nullptr },
        { "m:lMargin", "0" },
        { "m:rMargin", "0" },
        { "m:defJc", "centerGroup" },
        { "m:wrapIndent", "1440" },
        { "m:intLim", "subSup" },
        { "m:naryLim", "undOvr" },
    };
    // A null value writes the element without m:val, which for an on/off property such as
    // m:dispDef means on.
    for (const auto &m : mathProps) {
        if (m[1])
            add(doc, math, m[0], { { "m:val", QLatin1String(m[1]) } });
        else
            add(doc, math, m[0]);
    }
    add(doc, root, "w:themeFontLang",
        { { "w:val", QStringLiteral("en-US") }, { "w:eastAsia", QStringLiteral("zh-CN") } });
    QDomElement mapping = add(doc, root, "w:clrSchemeMapping",
        { { "w:bg1", QStringLiteral("light1") }, { "w:t1", QStringLiteral("dark1") },
            { "w:bg2", QStringLiteral("light2") }, { "w:t2", QStringLiteral("dark2") } });
    // Adds w:accent1 to w:accent6, each mapped to the theme colour of the same name; n = 3 gives
    // w:accent3="accent3". The element is already in the tree, but a QDomElement is a handle to
    // its node, so attributes set now still reach the file.
    for (int n = 1; n <= 6; ++n)
        mapping.setAttribute(QStringLiteral("w:accent%1").arg(n), QStringLiteral("accent%1").arg(n));
    mapping.setAttribute(QStringLiteral("w:hyperlink"), QStringLiteral("hyperlink"));
    mapping.setAttribute(QStringLiteral("w:followedHyperlink"), QStringLiteral("followedHyperlink"));

    QDomElement shapes = add(doc, root, "w:shapeDefaults");
    add(doc, shapes, "o:shapedefaults", { { "v:ext", QStringLiteral("edit") }, { "spidmax", QStringLiteral("1026") } });
    QDomElement layout = add(doc, shapes, "o:shapelayout", { { "v:ext", QStringLiteral("edit") } });
    add(doc, layout, "o:idmap", { { "v:ext", QStringLiteral("edit") }, { "data", QStringLiteral("1") } });
    // The separators are fixed and do not follow the locale of the machine that exports.
    add(doc, root, "w:decimalSymbol", { { "w:val", QStringLiteral(".") } });
    add(doc, root, "w:listSeparator", { { "w:val", QStringLiteral(",") } });
    // Both ids are constants, so every exported document carries the same ones.
    add(doc, root, "w14:docId", { { "w14:val", QStringLiteral("4A416218") } });
    add(doc, root, "w15:docId", { { "w15:val", QStringLiteral("{3DC99E65-3B6F-4551-858A-66CB5F22DAEA}") } });
    save(m_wordPath + QStringLiteral("settings.xml"), doc);
}

// Describes three fonts to the reader by name, class and coverage, so that a substitute can be
// picked where one is not installed. No font data is embedded.
void WordDataBase::createfontTable()
{
    QDomDocument doc = newPart();
    QDomElement root = add(doc, doc, "w:fonts",
        { { "xmlns:w", QLatin1String(mainNs()) }, { "xmlns:mc", kMc }, { "xmlns:r", kR }, { "xmlns:w14", kW14 },
            { "xmlns:w15", kW15 }, { "xmlns:w16se", kW16se }, { "mc:Ignorable", QStringLiteral("w14 w15 w16se") } });
    // The rows below are filled by position, so the member order matters: csb0 comes before usb0,
    // unlike in the written element. In the first row "0004000F" is csb0 and "A00002BF" is usb0.
    struct Font
    {
        // A QString and not a char pointer like the others, because two of the names hold Chinese
        // characters that QLatin1String cannot represent.
        QString name;
        const char *altName, *panose, *charset, *family, *csb0;
        const char *usb0, *usb1, *usb2;
    };
    const Font fonts[] = {
        { QStringLiteral("等线"), "DengXian", "02010600030101010101", "86", "auto", "0004000F", "A00002BF", "38CF7CFA",
            "00000016" },
        { QStringLiteral("Times New Roman"), nullptr, "02020603050405020304", "00", "roman", "000001FF", "E0002EFF",
            "C000785B", "00000009" },
        { QStringLiteral("等线 Light"), nullptr, "02010600030101010101", "86", "auto", "0004001F", "A00002BF",
            "38CF7CFA", "00000016" },
    };
    for (const Font &f : fonts) {
        QDomElement font = add(doc, root, "w:font", { { "w:name", f.name } });
        // Only altName may be null, and w:altName is then left out. The other fields are written
        // without a test.
        if (f.altName)
            add(doc, font, "w:altName", { { "w:val", QLatin1String(f.altName) } });
        add(doc, font, "w:panose1", { { "w:val", QLatin1String(f.panose) } });
        add(doc, font, "w:charset", { { "w:val", QLatin1String(f.charset) } });
        add(doc, font, "w:family", { { "w:val", QLatin1String(f.family) } });
        add(doc, font, "w:pitch", { { "w:val", QStringLiteral("variable") } });
        // usb3 and csb1 are zero for all three fonts, so they are written here and have no member
        // in Font.
        add(doc, font, "w:sig",
            { { "w:usb0", QLatin1String(f.usb0) }, { "w:usb1", QLatin1String(f.usb1) },
                { "w:usb2", QLatin1String(f.usb2) }, { "w:usb3", QStringLiteral("00000000") },
                { "w:csb0", QLatin1String(f.csb0) }, { "w:csb1", QStringLiteral("00000000") } });
    }
    save(m_wordPath + QStringLiteral("fontTable.xml"), doc);
}

void WordDataBase::createWordtheme()
{
    copyTemplate(QStringLiteral(":/files/theme1.xml"), m_themePath + QStringLiteral("theme1.xml"));
}

void WordDataBase::createStyles()
{
    copyTemplate(QStringLiteral(":/files/styles.xml"), m_wordPath + QStringLiteral("styles.xml"));
}

// The file name is bound to its source: the relationships of word/document.xml are looked up in
// word/_rels/document.xml.rels. Since the file is a fixed template, any relationship id used in
// document.xml must already be in it.
void WordDataBase::createWordRels()
{
    copyTemplate(QStringLiteral(":/files/document.xml.rels"), m_wordRelsPath + QStringLiteral("document.xml.rels"));
}

void WordDataBase::createwebSetting()
{
    copyTemplate(QStringLiteral(":/files/webSettings.xml"), m_wordPath + QStringLiteral("webSettings.xml"));
}

namespace {
// Writes a notes part that holds just the two separator notes and no note text. It is a free
// function without access to the private save(), so failure comes back through ok, which is
// cleared but never set to true.
void writeNotes(const char *rootName, const char *noteName, const QString &path, bool &ok)
{
    QDomDocument doc = newPart();
    QDomElement root = add(doc, doc, rootName);
    addBodyNamespaces(root);
    // Each row holds the note's type, its id and the element placed in its run. The ids -1 and 0
    // keep the separators apart from real notes, which can then count from 1.
    static const char *const kinds[][3]
        = { { "separator", "-1", "w:separator" }, { "continuationSeparator", "0", "w:continuationSeparator" } };
    for (const auto &k : kinds) {
        QDomElement note
            = add(doc, root, noteName, { { "w:type", QLatin1String(k[0]) }, { "w:id", QLatin1String(k[1]) } });
        QDomElement p = add(doc, note, "w:p",
            { { "w:rsidR", QStringLiteral("00BC2981") }, { "w:rsidRDefault", QStringLiteral("00BC2981") },
                { "w:rsidP", QStringLiteral("00394588") } });
        QDomElement r = add(doc, p, "w:r");
        add(doc, r, k[2]);
    }
    if (!XmlParser::saveToFile(path, doc))
        ok = false;
}
} // namespace

// Needs initExport to have run: before that m_wordPath is empty, and the file would land in the
// current directory.
void WordDataBase::createFootnotes()
{
    writeNotes("w:footnotes", "w:footnote", m_wordPath + QStringLiteral("footnotes.xml"), m_allWritten);
}

void WordDataBase::createEndnotes()
{
    writeNotes("w:endnotes", "w:endnote", m_wordPath + QStringLiteral("endnotes.xml"), m_allWritten);
}

void WordDataBase::createFooter1() { }

// Returns true only when the parts were written and zipped. outOfMemory may be null; it is only
// ever set to true, so the caller must initialise it to false to tell the cases apart.
bool WordDataBase::exportPackage(
    TLDocument *doc, const QString &docxPath, bool resources, const QDateTime &exportTime, bool *outOfMemory)
{
    if (!doc || docxPath.isEmpty())
        return false;
    // Every summary's sub-tasks looked at once, not once a summary and column.
    const TLSubTaskResources::Scope subTasks(doc);
    // Both scopes are tied to this function's block, so they span the building of the parts as
    // well as the zipping and end on every way out.
    const TLShownTime::Scope shownFinishes(doc);
    TLTemporaryDir work;
    QString folder = work.path();
    // This check also guards the paths: with an empty folder, initExport would form "/" as the
    // package path and write the parts at the root of the file system.
    if (folder.isEmpty())
        return false;
    // For example, "/tmp/x/" becomes "/tmp/x", from which initExport makes "/tmp/x/" and
    // "/tmp/x/word/". Without this the paths would hold a double slash.
    folder.chop(1); // the exporter adds its own separator
    // Memory that runs out while the parts are made fails the export, not the program: the
    // parts lie in the work folder, which goes with it, and the target is not yet touched.
    try {
        WordDataBase exporter(doc);
        // Must come before the export call, because createCore reads the time while initExport
        // runs.
        exporter.setExportTime(exportTime);
        const bool written = resources ? exporter.exportResourWord(folder) : exporter.exportWord(folder);
        TLAllocationProbe::pass("export.word");
        // The short circuit keeps zip from running after a failed write, so an incomplete folder
        // never reaches docxPath. The zipping is inside the try block too, so memory running out
        // there is also reported as a failed export.
        return written && TLZip::zip(docxPath, QDir(folder));
    } catch (const std::bad_alloc &) {
        if (outOfMemory)
            *outOfMemory = true;
        return false;
    }
}
