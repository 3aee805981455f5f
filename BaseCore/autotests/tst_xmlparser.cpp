#include "filesizelimit.h"
#include "tlfilepathmanager.h"
#include "tlxmlfastreader.h"
#include "tlxmlreader.h"
#include "tlxmlwriter.h"
#include "xmlparser.h"

#include <QDomDocument>
#include <QTextCodec>
#include <QtTest>

#include <algorithm>
#include <cstring>

class TestXmlParser : public QObject
{
    Q_OBJECT
private slots:
    void savedLayout();
    void noIndent();
    void shorterOverLonger();
    void saveIntoMissingFolderKeepsNothing();
    void writeErrorKeepsOldFile();
    void badFiles_data();
    void badFiles();
    void entitiesRefused();
    void nestingCountedInTheBuildingPass_data();
    void nestingCountedInTheBuildingPass();
    void treeAsTheDomParserBuildsIt_data();
    void treeAsTheDomParserBuildsIt();
    void piecesLongerThanTheLimitAreRefused_data();
    void piecesLongerThanTheLimitAreRefused();
    void elementTextSummedWithinTheLimit();
    void attributesOfOneTagBounded_data();
    void attributesOfOneTagBounded();
    void documentTypeDeclarationsRefused_data();
    void documentTypeDeclarationsRefused();
    void writerMeasuresAsTheReaders_data();
    void writerMeasuresAsTheReaders();
    void declaredEncodingReadAsTheParserReadsIt_data();
    void declaredEncodingReadAsTheParserReadsIt();
    void fastReaderStreamedAsWhole_data();
    void fastReaderStreamedAsWhole();
    void startTagsCountedInPieces_data();
    void startTagsCountedInPieces();

private:
    static QDomDocument typesDocument();
    static QByteArray readAll(const QString &path);
    QTemporaryDir m_dir;
};

QDomDocument TestXmlParser::typesDocument()
{
    QDomDocument doc;
    doc.appendChild(
        doc.createProcessingInstruction(QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    doc.appendChild(doc.createElement(QStringLiteral("Types")));
    return doc;
}

QByteArray TestXmlParser::readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void TestXmlParser::savedLayout()
{
    QDomDocument doc = typesDocument();
    const QString path = m_dir.filePath(QStringLiteral("types.xml"));
    QVERIFY(XmlParser::saveToFile(path, doc));
    QCOMPARE(readAll(path), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Types/>\n"));
    QDomDocument back;
    QVERIFY(XmlParser::loadFile(path, back));
    QCOMPARE(back.documentElement().tagName(), QStringLiteral("Types"));
}

void TestXmlParser::noIndent()
{
    QDomDocument doc = typesDocument();
    doc.documentElement().appendChild(doc.createElement(QStringLiteral("A")));
    const QString path = m_dir.filePath(QStringLiteral("flat.xml"));
    QVERIFY(XmlParser::saveToFileNoIdent(path, doc));
    // Qt ends the declaration with a line break; the nodes themselves get no whitespace.
    QCOMPARE(readAll(path), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Types><A/></Types>"));
}

void TestXmlParser::shorterOverLonger()
{
    const QString path = m_dir.filePath(QStringLiteral("over.xml"));
    QVERIFY(XmlParser::writeFileAtomic(path, QByteArray(4096, 'x')));
    QDomDocument doc = typesDocument();
    QVERIFY(XmlParser::saveToFile(path, doc));
    QDomDocument back;
    QVERIFY(XmlParser::loadFile(path, back));
    QVERIFY(readAll(path).size() < 100);
}

void TestXmlParser::saveIntoMissingFolderKeepsNothing()
{
    QDomDocument doc = typesDocument();
    const QString path = m_dir.filePath(QStringLiteral("missing/sub/a.xml"));
    QVERIFY(!XmlParser::saveToFile(path, doc));
    QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("missing"))));
}

void TestXmlParser::writeErrorKeepsOldFile()
{
    // The new content goes to a save file first, so an existing file survives a
    // save that cannot complete: here every write past a few bytes fails.
    QDomDocument doc = typesDocument();
    for (int i = 0; i < 200; ++i)
        doc.documentElement().appendChild(doc.createElement(QStringLiteral("Entry")));
    const QString path = m_dir.filePath(QStringLiteral("kept.xml"));
    QVERIFY(XmlParser::writeFileAtomic(path, "<Old/>"));
    {
        FileSizeLimit limit(256);
        QVERIFY(limit.active());
        QVERIFY(!XmlParser::saveToFile(path, doc));
        QVERIFY(!XmlParser::writeFileAtomic(path, QByteArray(4096, 'x')));
    }
    QCOMPARE(readAll(path), QByteArray("<Old/>"));
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("kept")),
        QStringList { QStringLiteral("kept.xml") });
}

void TestXmlParser::badFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("create");
    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("two roots") << QByteArray("<a/><b/>") << true;
    QTest::newRow("unclosed") << QByteArray("<a><b></a>") << true;
}

void TestXmlParser::badFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, create);
    const QString path = m_dir.filePath(QStringLiteral("bad.xml"));
    QFile::remove(path);
    if (create)
        QVERIFY(XmlParser::writeFileAtomic(path, content));
    QDomDocument doc = typesDocument();
    QVERIFY(!XmlParser::loadFile(path, doc));
    QVERIFY(!TLFilePathManager::loadXmlFile(doc, path));
    QCOMPARE(doc.documentElement().tagName(), QStringLiteral("Types"));
}

void TestXmlParser::entitiesRefused()
{
    const QByteArray bomb = "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY a \"aaaaaaaa\">"
                            "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">]><r>&b;</r>";
    QDomDocument doc;
    QString message;
    QVERIFY(!XmlParser::setContentSafe(doc, bomb, false, &message));
    QVERIFY(!message.isEmpty());
    XmlSafeReader reader(bomb);
    QVERIFY(!reader.readNextStartElement());
    QVERIFY(reader.hasError());
    QVERIFY(XmlParser::setContentSafe(doc, "<r>&amp;</r>"));
    QCOMPARE(doc.documentElement().text(), QStringLiteral("&"));
    // Declarations behind comments and instructions, and in an encoding the search
    // over the bytes cannot read, are refused all the same.
    const QByteArray behind = "<?xml version=\"1.0\"?><!-- <a/> --><?pi <b/>?>"
                              "<!DOCTYPE r [<!ENTITY a \"aaaaaaaa\">]><r>&a;</r>";
    QVERIFY(!XmlParser::setContentSafe(doc, behind));
    QVERIFY(XmlParser::declaresEntities(behind));
    QVERIFY(!XmlParser::declaresEntities("<r><![CDATA[<!DOCTYPE r [<!ENTITY a \"a\">]>]]></r>"));
    QString utf16Text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>"
                                       "<!DOCTYPE r [<!ENTITY a \"aaaaaaaa\">]><r>&a;</r>");
    const QByteArray utf16
        = QByteArray("\xff\xfe") + QByteArray(reinterpret_cast<const char *>(utf16Text.utf16()), utf16Text.size() * 2);
    QVERIFY(!XmlParser::setContentSafe(doc, utf16, false, &message));
    // Found by the scan that decodes the document type, before the parser names them.
    // A declaration of single bytes in a document that begins in UTF-16 is refused for that
    // first, as the parser would switch to it.
    if (QByteArray(QTest::currentDataTag()).endsWith("declared otherwise")) {
        QVERIFY2(message.contains(QLatin1String("does not begin in it")), qPrintable(message));
        return;
    }
    QCOMPARE(message, QStringLiteral("The document declares a document type of its own."));
    // Deep nesting would exhaust the DOM builder's stack.
    const QByteArray deep = QByteArray("<a>").repeated(50000) + QByteArray("</a>").repeated(50000);
    QVERIFY(!XmlParser::setContentSafe(doc, deep, false, &message));
    const QByteArray shallow = QByteArray("<a>").repeated(200) + QByteArray("</a>").repeated(200);
    QVERIFY(XmlParser::setContentSafe(doc, shallow));
}

void TestXmlParser::nestingCountedInTheBuildingPass_data()
{
    QTest::addColumn<QByteArray>("xml");
    const QByteArray open = QByteArray("<a>").repeated(30000);
    const QByteArray close = QByteArray("</a>").repeated(30000);
    // A separate check for depth that stopped at the first error let these through to
    // a parser that accepts the character and recurses once per element.
    QTest::newRow("control character after the root") << QByteArray("<r>\x01") + open + close + "</r>";
    QTest::newRow("control character in a name") << QByteArray("<r\x02>") + open + close + "</r>";
    QTest::newRow("deep and unclosed") << open;
    QTest::newRow("one past the limit") << QByteArray("<a>").repeated(XmlParser::maxNesting + 1)
            + QByteArray("</a>").repeated(XmlParser::maxNesting + 1);
}

void TestXmlParser::nestingCountedInTheBuildingPass()
{
    QFETCH(QByteArray, xml);
    QDomDocument doc = typesDocument();
    QString message;
    QVERIFY(!XmlParser::setContentSafe(doc, xml, false, &message));
    QVERIFY(!message.isEmpty());
    // A refusal leaves the document as it was.
    QCOMPARE(doc.documentElement().tagName(), QStringLiteral("Types"));
    QVERIFY(!XmlParser::nestingWithin(xml, XmlParser::maxNesting));
    // The stream reader that takes files apart without a tree refuses them in its pass.
    XmlSafeReader reader(xml);
    while (!reader.atEnd())
        reader.readNext();
    QVERIFY(reader.hasError());
    QVERIFY(!reader.errorMessage().isEmpty());
}

void TestXmlParser::treeAsTheDomParserBuildsIt_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<bool>("namespaces");
    QTest::newRow("declaration") << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<r a=\"1\"/>") << false;
    QTest::newRow("standalone") << QByteArray("<?xml version=\"1.0\" standalone=\"yes\"?><r/>") << false;
    QTest::newRow("white space between elements")
        << QByteArray("<r>\n  <a> x </a>\n  <b>   </b>\t<c/>\r\n</r>") << false;
    QTest::newRow("no-break space only") << QByteArray("<r><a>\xc2\xa0</a><b>\xc2\xa0x</b></r>") << false;
    QTest::newRow("mixed content") << QByteArray("<r>one<b>two</b>three &amp; &#65;<!-- c -->four</r>") << false;
    QTest::newRow("cdata") << QByteArray("<r><a><![CDATA[<x> & y]]></a><b>t<![CDATA[ ]]>u</b></r>") << false;
    QTest::newRow("processing instructions")
        << QByteArray("<?pi data?><r><?inner x=\"1\"?></r><!-- after -->") << false;
    QTest::newRow("document type") << QByteArray("<!DOCTYPE r SYSTEM \"r.dtd\"><r/>") << false;
    QTest::newRow("names as written") << QByteArray(
        "<p:r xmlns:p=\"urn:p\" xmlns=\"urn:d\" p:a=\"1\"><p:b/><c x=\"&lt;\"/></p:r>")
                                      << false;
    QTest::newRow("namespaces") << QByteArray("<p:r xmlns:p=\"urn:p\" xmlns=\"urn:d\" p:a=\"1\"><p:b/><c/></p:r>")
                                << true;
    QTest::newRow("latin-1") << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r>caf\xe9</r>") << false;
}

void TestXmlParser::treeAsTheDomParserBuildsIt()
{
    QFETCH(QByteArray, xml);
    QFETCH(bool, namespaces);
    QDomDocument expected;
    QVERIFY(expected.setContent(xml, namespaces));
    QDomDocument built;
    QString message;
    QVERIFY2(XmlParser::setContentSafe(built, xml, namespaces, &message), qPrintable(message));
    QCOMPARE(built.toString(-1), expected.toString(-1));
    QCOMPARE(built.documentElement().text(), expected.documentElement().text());
    QCOMPARE(built.documentElement().namespaceURI(), expected.documentElement().namespaceURI());
    QCOMPARE(built.documentElement().localName(), expected.documentElement().localName());

    // Read element by element, the root's text and its copy come out the same.
    XmlSafeReader texts(xml, namespaces);
    QVERIFY(texts.readNextStartElement());
    QCOMPARE(texts.readElementText(), expected.documentElement().text());
    // Each child's text read into one reused buffer, also while a copy of it is
    // kept, comes out as the DOM's.
    XmlSafeReader children(xml, namespaces);
    QVERIFY(children.readNextStartElement());
    QString buffer;
    QStringList kept;
    while (children.readNextStartElement()) {
        children.readElementText(buffer);
        kept.append(buffer);
    }
    QStringList expectedTexts;
    for (QDomElement e = expected.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        expectedTexts.append(e.text());
    QCOMPARE(kept, expectedTexts);
    XmlSafeReader copies(xml, namespaces);
    QVERIFY(copies.readNextStartElement());
    QDomDocument copy;
    copy.appendChild(copies.readElement(copy));
    QCOMPARE(copy.documentElement().toElement().text(), expected.documentElement().text());
    QCOMPARE(copy.documentElement().childNodes().count(), expected.documentElement().childNodes().count());
    QVERIFY(!copies.hasError());
}

// The limit lowered, so that a few kilobytes reach it; each piece just within and just past.
static const int s_limit = 1024;

void TestXmlParser::piecesLongerThanTheLimitAreRefused_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<bool>("fits");
    // Whether the quick reader of our own parts meets the piece itself; the rest (text,
    // comments, a value never closed) it leaves to the careful readers.
    QTest::addColumn<bool>("quick");
    const auto x = [](int count) { return QByteArray(count, 'x'); };
    QTest::newRow("value within") << "<r a=\"" + x(s_limit - 16) + "\"/>" << true << true;
    QTest::newRow("value past") << "<r a=\"" + x(s_limit + 1) + "\"/>" << false << true;
    QTest::newRow("value never closed") << "<r a=\"" + x(s_limit + 1) << false << false;
    QTest::newRow("value of references") << "<r a=\"" + QByteArray("&lt;").repeated(s_limit / 4 + 1) + "\"/>" << false
                                         << true;
    QByteArray attributes;
    for (int i = 0; attributes.size() <= s_limit; ++i)
        attributes += " a" + QByteArray::number(i) + "=\"x\"";
    QTest::newRow("many short values in one tag") << "<r" + attributes + "/>" << false << true;
    QTest::newRow("text within") << "<r>" + x(s_limit) + "</r>" << true << false;
    QTest::newRow("text past") << "<r>" + x(s_limit + 1) + "</r>" << false << false;
    QTest::newRow("text after the root") << "<r/>" + x(s_limit + 1) << false << false;
    QTest::newRow("comment within") << "<r><!--" + x(s_limit) + "--></r>" << true << false;
    QTest::newRow("comment past") << "<r><!--" + x(s_limit + 1) + "--></r>" << false << false;
    QTest::newRow("instruction past") << "<?pi " + x(s_limit) + "?><r/>" << false << false;
    QTest::newRow("document type past") << "<!DOCTYPE r [<!--" + x(s_limit) + "-->]><r/>" << false << false;
    QTest::newRow("picture data within") << "<r><![CDATA[" + x(8 * s_limit) + "]]></r>" << true << true;
    QTest::newRow("picture data past") << "<r><![CDATA[" + x(8 * s_limit + 1) + "]]></r>" << false << true;
    QTest::newRow("quote in text is no value") << "<r>\"" + x(s_limit - 2) + "</r><!-- \" -->" << true << false;
    // In UTF-16 a byte of '<' may be half of another character (U+4E3C here): the measure
    // is of the characters the reader decodes.
    const auto utf16 = [](const QString &text) -> QByteArray {
        return QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    };
    const QString wide(s_limit / 2 - 8, QChar(0x4E3C));
    QTest::newRow("UTF-16 text within") << utf16("<r>" + wide + "</r>") << true << false;
    QTest::newRow("UTF-16 text past") << utf16("<r>" + wide + wide + "</r>") << false << false;
    QTest::newRow("UTF-16 value past") << utf16("<r a=\"" + wide + wide + "\"/>") << false << false;
    // Without a mark the stream reader tells UTF-16 and UTF-32 by how the first '<' is
    // written; the measure must follow it.
    const auto wideBytes = [](const QString &text, int width, bool big) {
        QByteArray bytes;
        for (const uint unit : text.toUcs4()) {
            for (int i = 0; i < width; ++i)
                bytes += char(unit >> (8 * (big ? width - 1 - i : i)));
        }
        return bytes;
    };
    // U+4E3C and U+4E3E in turn: read as bytes, a run of short tags.
    QString turns;
    for (int i = 0; i < s_limit / 2 - 8; ++i)
        turns += QChar(i % 2 ? 0x4E3E : 0x4E3C);
    QTest::newRow("UTF-16LE without a mark, text within")
        << wideBytes("<r>" + wide + "</r>", 2, false) << true << false;
    QTest::newRow("UTF-16LE without a mark, text past")
        << wideBytes("<r>" + turns + turns + "</r>", 2, false) << false << false;
    QTest::newRow("UTF-16BE without a mark, value past")
        << wideBytes("<r a=\"" + turns + turns + "\"/>", 2, true) << false << false;
    const QString wider = turns.left(s_limit / 4 - 4);
    QTest::newRow("UTF-32LE without a mark, text within")
        << wideBytes("<r>" + wider + "</r>", 4, false) << true << false;
    QTest::newRow("UTF-32LE without a mark, text past")
        << wideBytes("<r>" + wider + wider + "</r>", 4, false) << false << false;
    QTest::newRow("UTF-32BE without a mark, comment past")
        << wideBytes("<r><!--" + wider + wider + "--></r>", 4, true) << false << false;
}

void TestXmlParser::piecesLongerThanTheLimitAreRefused()
{
    QFETCH(QByteArray, xml);
    QFETCH(bool, fits);
    QFETCH(bool, quick);
    XmlParser::setMaxTokenBytes(s_limit);
    const auto restore = qScopeGuard([] { XmlParser::setMaxTokenBytes(0); });
    QCOMPARE(XmlParser::piecesWithinLimits(xml), fits);
    // The DOM road and the reader that takes outside files apart.
    QDomDocument doc;
    QString message;
    QCOMPARE(XmlParser::setContentSafe(doc, xml, false, &message), fits);
    if (!fits)
        QCOMPARE(message, QStringLiteral("The document holds a value or text too long to be read."));
    XmlSafeReader safe(xml);
    while (!safe.atEnd())
        safe.readNext();
    QCOMPARE(safe.tooLarge(), !fits);
    // The readers of our own parts: refused, not merely unsure.
    TLXmlReader stream(xml);
    if (stream.readRoot())
        stream.readToEnd();
    QCOMPARE(stream.tooLarge(), !fits);
    TLXmlFastReader fast(xml);
    if (fast.readRoot())
        fast.readDomElement(doc);
    QCOMPARE(fast.tooLarge(), quick && !fits);
}

void TestXmlParser::elementTextSummedWithinTheLimit()
{
    XmlParser::setMaxTokenBytes(s_limit);
    const auto restore = qScopeGuard([] { XmlParser::setMaxTokenBytes(0); });
    // Each text within the limit, their sum past it: an element's text is all of them.
    const QByteArray child = "<c>" + QByteArray(s_limit / 2, 'x') + "</c>";
    for (int children : { 2, 3 }) {
        XmlSafeReader reader("<r><e>" + child.repeated(children) + "</e></r>");
        QVERIFY(reader.readNextStartElement());
        QVERIFY(reader.readNextStartElement());
        const QString text = reader.readElementText();
        QCOMPARE(reader.tooLarge(), children == 3);
        QCOMPARE(reader.hasError(), children == 3);
        if (children == 2)
            QCOMPARE(text.size(), s_limit);
    }
    // The same for the texts between an element's children, gathered while walking them.
    const QByteArray between = "<c/>" + QByteArray(s_limit / 2, 'x');
    for (int children : { 2, 3 }) {
        XmlSafeReader reader("<r>" + between.repeated(children) + "</r>");
        QVERIFY(reader.readNextStartElement());
        QString text;
        int seen = 0;
        while (reader.readNextStartElement(&text)) {
            ++seen;
            reader.skipCurrentElement();
        }
        QCOMPARE(seen, children);
        QCOMPARE(reader.tooLarge(), children == 3);
        if (children == 2)
            QCOMPARE(text.size(), s_limit);
    }
}

void TestXmlParser::attributesOfOneTagBounded_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("wide");
    QTest::newRow("at the bound") << XmlParser::MaxAttributes << false;
    QTest::newRow("one past") << XmlParser::MaxAttributes + 1 << false;
    QTest::newRow("a hundred thousand") << 100000 << false;
    QTest::newRow("UTF-16, at the bound") << XmlParser::MaxAttributes << true;
    QTest::newRow("UTF-16, one past") << XmlParser::MaxAttributes + 1 << true;
}

void TestXmlParser::attributesOfOneTagBounded()
{
    // The stream reader checks each attribute against all before it: a tag of very many
    // short ones would read for hours. Refused before it is read, by every reader.
    QFETCH(int, count);
    QFETCH(bool, wide);
    QByteArray xml = "<r><t";
    for (int i = 0; i < count; ++i)
        xml += " a" + QByteArray::number(i) + "=\"\"";
    xml += "/></r>";
    if (wide) {
        const QString text = QString::fromLatin1(xml);
        xml = QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    }
    const bool fits = count <= XmlParser::MaxAttributes;
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(XmlParser::piecesWithinLimits(xml), fits);
    XmlSafeReader safe(xml);
    while (!safe.atEnd())
        safe.readNext();
    QCOMPARE(safe.hasError(), !fits);
    QCOMPARE(safe.tooLarge(), !fits);
    TLXmlReader stream(xml);
    if (stream.readRoot())
        stream.readToEnd();
    QCOMPARE(stream.tooLarge(), !fits);
    QCOMPARE(stream.failed(), !fits);
    if (!wide) {
        QDomDocument doc;
        TLXmlFastReader fast(xml);
        QVERIFY(fast.readRoot());
        fast.readDomElement(doc);
        QCOMPARE(fast.tooLarge(), !fits);
        QCOMPARE(fast.failed(), !fits);
    }
    // The refusal comes before the quadratic check could start.
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
}

void TestXmlParser::documentTypeDeclarationsRefused_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<bool>("fits");
    const QByteArray tasks = "<r>" + QByteArray("<t/>").repeated(50) + "</r>";
    // A declared default is copied into every element that leaves the attribute out.
    QTest::newRow("default attribute") << "<!DOCTYPE r [<!ATTLIST t n CDATA \"" + QByteArray(1000, 'n') + "\">]>"
            + tasks << false;
    QTest::newRow("fixed attribute") << "<!DOCTYPE r [<!ATTLIST t n CDATA #FIXED \"x\">]>" + tasks << false;
    QTest::newRow("element declarations only") << "<!DOCTYPE r [<!ELEMENT r ANY>]>" + tasks << false;
    QString wide
        = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?><!DOCTYPE r [<!ATTLIST t n CDATA \"nnnn\">]>")
        + QString::fromLatin1(tasks);
    QTest::newRow("UTF-16 default attribute")
        << QByteArray("\xff\xfe") + QByteArray(reinterpret_cast<const char *>(wide.utf16()), wide.size() * 2) << false;
    QTest::newRow("comment only") << "<!DOCTYPE r [<!-- -->]>" + tasks << false;
    QTest::newRow("parameter entity reference") << "<!DOCTYPE r [%p;]>" + tasks << false;
    // The parser gathers a subset whole, in quadratic time, before it hands on the document
    // type: refused before it reads any, these are refused for their document type and not
    // for the damage that the parser would find at their end.
    const QByteArray unclosed = "<!DOCTYPE r [" + QByteArray("<!ATTLIST r a ID #IMPLIED>").repeated(100);
    QTest::newRow("subset never closed") << unclosed << false;
    QTest::newRow("behind a declaration, a comment and an instruction")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- [ <!DOCTYPE --><?pi ]>?>\n" + unclosed << false;
    QTest::newRow("UTF-8 with a byte order mark") << "\xEF\xBB\xBF" + unclosed << false;
    const QString wideUnclosed
        = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>") + QString::fromLatin1(unclosed);
    const QByteArray wideBytes(reinterpret_cast<const char *>(wideUnclosed.utf16()), wideUnclosed.size() * 2);
    QTest::newRow("UTF-16 without a mark") << wideBytes << false;
    QTest::newRow("UTF-16 with a mark") << "\xff\xfe" + wideBytes << false;
    // Whether the parser keeps to the mark or to the declaration, the scan reads both ways.
    const QString otherwise = QString(wideUnclosed).replace(QLatin1String("UTF-16"), QLatin1String("ISO-8859-1"));
    QTest::newRow("UTF-16 with a mark, declared otherwise")
        << "\xff\xfe" + QByteArray(reinterpret_cast<const char *>(otherwise.utf16()), otherwise.size() * 2) << false;
    // Without declarations a document type brings nothing: kept as before.
    QTest::newRow("bare name") << "<!DOCTYPE r>" + tasks << true;
    QTest::newRow("outside declarations, never fetched") << "<!DOCTYPE r SYSTEM \"r.dtd\">" + tasks << true;
    QTest::newRow("empty subset") << "<!DOCTYPE r []>" + tasks << true;
    QTest::newRow("blank subset") << "<!DOCTYPE r [ \r\n\t]  >" + tasks << true;
    QTest::newRow("bracket in a quoted identifier") << "<!DOCTYPE r SYSTEM \"mspdi[2007].dtd\">" + tasks << true;
    QTest::newRow("bracket in quotes, then an empty subset") << "<!DOCTYPE r SYSTEM 'a[b' [ ]>" + tasks << true;
}

void TestXmlParser::documentTypeDeclarationsRefused()
{
    QFETCH(QByteArray, xml);
    QFETCH(bool, fits);
    QDomDocument doc;
    QString message;
    QCOMPARE(XmlParser::setContentSafe(doc, xml, false, &message), fits);
    if (fits) {
        QCOMPARE(doc.documentElement().childNodes().size(), 50);
        QVERIFY(!doc.documentElement().firstChildElement().hasAttributes());
        return;
    }
    // A declaration of single bytes in a document that begins in UTF-16 is refused for that
    // first, as the parser would switch to it.
    if (QByteArray(QTest::currentDataTag()).endsWith("declared otherwise")) {
        QVERIFY2(message.contains(QLatin1String("does not begin in it")), qPrintable(message));
        return;
    }
    QCOMPARE(message, QStringLiteral("The document declares a document type of its own."));
    // The reader stops at the declaration: no element, with or without its default, is seen.
    XmlSafeReader reader(xml);
    int elements = 0;
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement)
            ++elements;
    }
    QVERIFY(reader.hasError());
    QCOMPARE(elements, 0);
    QVERIFY(!reader.tooLarge());
    // The reader of our own parts says why, as the careful one does.
    TLXmlReader stream(xml);
    QVERIFY(!stream.readRoot());
    QVERIFY(stream.sawDocumentType());
}

void TestXmlParser::writerMeasuresAsTheReaders_data()
{
    QTest::addColumn<int>("shape");
    QTest::newRow("empty element") << 0;
    QTest::newRow("element with a child") << 1;
    QTest::newRow("tree, empty element") << 2;
    QTest::newRow("tree, element with text") << 3;
}

void TestXmlParser::writerMeasuresAsTheReaders()
{
    // What the writer says it wrote is what the readers measure: a tag the writer counts
    // as within the limit reads back, exactly at it too, and one byte less refuses it.
    QFETCH(int, shape);
    QByteArray bytes;
    qint64 longest = 0;
    {
        TLXmlWriter w(&bytes, 1);
        w.writeDeclaration();
        w.startElement(QLatin1String("Document"));
        const QString value(300, QLatin1Char('v'));
        if (shape < 2) {
            w.startElement(QLatin1String("Task"));
            w.attribute(QLatin1String("Notes"), value);
            if (shape == 1) {
                w.startElement(QLatin1String("Child"));
                w.endElement();
            }
            w.endElement();
        } else {
            QDomDocument owner;
            QDomElement task = owner.createElement(QStringLiteral("Task"));
            task.setAttribute(QStringLiteral("Notes"), value);
            if (shape == 3)
                task.appendChild(owner.createTextNode(QStringLiteral("t")));
            w.writeElement(task);
        }
        w.endElement();
        QVERIFY(w.flush());
        longest = w.longestPiece();
    }
    QVERIFY(longest > 300);
    const auto restore = qScopeGuard([] { XmlParser::setMaxTokenBytes(0); });
    XmlParser::setMaxTokenBytes(longest);
    QVERIFY(XmlParser::piecesWithinLimits(bytes));
    QDomDocument doc;
    TLXmlFastReader fast(bytes);
    QVERIFY(fast.readRoot());
    fast.readDomElement(doc);
    // The quick reader takes no text inside an element: it leaves that to the others.
    QCOMPARE(fast.failed(), shape == 3);
    QVERIFY(!fast.tooLarge());
    TLXmlReader stream(bytes);
    QVERIFY(stream.readRoot());
    stream.readToEnd();
    QVERIFY(!stream.failed());
    XmlParser::setMaxTokenBytes(longest - 1);
    QVERIFY(!XmlParser::piecesWithinLimits(bytes));
    TLXmlFastReader refused(bytes);
    if (refused.readRoot())
        refused.readDomElement(doc);
    QVERIFY(refused.tooLarge());
}

namespace {
// The declaration in ASCII, the rest in `codec`: as a document in that encoding is written.
QByteArray declaredIn(const char *codec, const QString &rest)
{
    return "<?xml version=\"1.0\" encoding=\"" + QByteArray(codec) + "\"?>"
        + QTextCodec::codecForName(codec)->fromUnicode(rest);
}

QByteArray utf16(const QString &text, bool mark)
{
    const QByteArray units(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    return mark ? "\xff\xfe" + units : units;
}
} // namespace

void TestXmlParser::declaredEncodingReadAsTheParserReadsIt_data()
{
    QTest::addColumn<QByteArray>("xml");
    // The name the refusal gives, empty for a document that is read.
    QTest::addColumn<QString>("refused");
    QString subset = QStringLiteral("<!DOCTYPE r [<!ATTLIST r");
    for (int i = 0; i < 100000; ++i)
        subset += QStringLiteral(" a%1 ID #IMPLIED").arg(i);
    subset += QStringLiteral(">]>");
    const QString body = QStringLiteral("<r>caf\u00e9</r>");
    // In EBCDIC no markup has its ASCII byte: a scan for '<' saw only text, and the parser,
    // switched at the declaration, read the subset for half a minute.
    for (const char *codec : { "IBM037", "IBM500", "IBM1140" }) {
        QTest::addRow("%s with a subset", codec) << declaredIn(codec, subset + body) << QString::fromLatin1(codec);
        QTest::addRow("%s without a subset", codec) << declaredIn(codec, body) << QString::fromLatin1(codec);
    }
    // Its second byte may be a bracket.
    QTest::newRow("Shift_JIS") << declaredIn("Shift_JIS", body) << QStringLiteral("Shift_JIS");
    // Its bytes of markup may stand for other characters after an escape.
    QTest::newRow("encoding that shifts by escapes")
        << declaredIn("ISO-2022-JP", QStringLiteral("<r>cafe</r>")) << QStringLiteral("ISO-2022-JP");
    QTest::newRow("UTF-16 declared in single bytes") << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-16LE\"?>")
            + utf16(body, false) << QStringLiteral("UTF-16LE");
    // The parser takes each name in turn, the last one last.
    QTest::newRow("declared twice") << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" encoding=\"IBM037\"?>")
            + QTextCodec::codecForName("IBM037")->fromUnicode(body)
                                    << QStringLiteral("IBM037");
    QTest::newRow("behind kilobytes of blanks") << "<?xml version=\"1.0\"" + QByteArray(8000, ' ')
            + "encoding=\"IBM037\"?>" + QTextCodec::codecForName("IBM037")->fromUnicode(body)
                                                << QStringLiteral("IBM037");
    // What a project, clipboard or workbook part is written in: read as before.
    for (const char *codec : { "UTF-8", "ISO-8859-1", "windows-1252", "ISO-8859-15", "ISO-8859-2", "IBM850" })
        QTest::addRow("%s", codec) << declaredIn(codec, body) << QString();
    QTest::newRow("no declaration") << body.toUtf8() << QString();
    QTest::newRow("UTF-16 with a mark") << utf16(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>") + body,
        true) << QString();
    QTest::newRow("UTF-16LE without a mark")
        << utf16(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16LE\"?>") + body, false) << QString();
}

void TestXmlParser::declaredEncodingReadAsTheParserReadsIt()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, refused);
    const QString refusal = XmlParser::encodingRefusal(xml);
    QDomDocument doc;
    QString message;
    const bool read = XmlParser::setContentSafe(doc, xml, false, &message);
    TLXmlReader stream(xml);
    if (refused.isEmpty()) {
        QVERIFY2(refusal.isEmpty(), qPrintable(refusal));
        QVERIFY2(read, qPrintable(message));
        QCOMPARE(doc.documentElement().text(), QStringLiteral("caf\u00e9"));
        QVERIFY(stream.readRoot());
        return;
    }
    QVERIFY2(refusal.contains(refused), qPrintable(refusal));
    QVERIFY(!read);
    QCOMPARE(message, refusal);
    QVERIFY(!stream.readRoot());
    QVERIFY(stream.failed());
    // The same rule on the name the parser took from the declaration.
    QVERIFY(!XmlParser::encodingRefusal(xml.left(4), refused).isEmpty());
}

namespace {
// What the quick reader makes of a document: its tree, or why it stopped.
QString fastRead(TLXmlFastReader &reader)
{
    QDomDocument doc;
    if (reader.readRoot())
        doc.appendChild(reader.readDomElement(doc));
    if (!reader.failed() && !reader.tooLarge())
        reader.readToEnd();
    return doc.toString(-1) + (reader.failed() ? QStringLiteral(" failed") : QString())
        + (reader.tooLarge() ? QStringLiteral(" too large") : QString());
}
} // namespace

void TestXmlParser::fastReaderStreamedAsWhole_data()
{
    QTest::addColumn<QByteArray>("xml");
    // Whether a stream may stop where the whole bytes are read (a raw '>' in a value).
    QTest::addColumn<bool>("mayStop");
    QByteArray tasks = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Document DocGuid=\"g\"><TaskList>";
    for (int i = 0; i < 3000; ++i)
        tasks += "<Task ID=\"" + QByteArray::number(i) + "\" Name=\"caf\xc3\xa9 &amp; &#x1F600; "
            + QByteArray::number(i) + "\" Start=\"1700000000\"><Res N=\"a\"/></Task>\n";
    tasks += "</TaskList></Document>";
    QTest::newRow("tasks") << tasks << false;
    QTest::newRow("byte order mark") << QByteArray("\xef\xbb\xbf<?xml version=\"1.0\"?><r a='1'/>") << false;
    const QByteArray picture = QByteArray("QUJD").repeated(300000);
    QTest::newRow("long section") << "<r><p><![CDATA[" + picture + "]]></p><p><![CDATA[]]x]]]]></p></r>" << false;
    QTest::newRow("long value") << "<r v=\"" + QByteArray(200000, 'v') + "\"><e/></r>" << false;
    QTest::newRow("deep") << QByteArray("<a>").repeated(200) + QByteArray("</a>").repeated(200) << false;
    QTest::newRow("unclosed") << tasks.left(tasks.size() - 12) << false;
    QTest::newRow("wrong end") << QByteArray("<r><a></b></r>") << false;
    QTest::newRow("text after the root") << QByteArray("<r/>  x") << false;
    QTest::newRow("cut in a section") << "<r><![CDATA[" + picture << false;
    QTest::newRow("raw > in a value") << QByteArray("<r a=\"x>y\" b=\"z\"><e/></r>") << true;
}

void TestXmlParser::fastReaderStreamedAsWhole()
{
    QFETCH(QByteArray, xml);
    QFETCH(bool, mayStop);
    TLXmlFastReader whole(xml);
    const QString expected = fastRead(whole);
    // Pieces of every size, down to a byte: each token may straddle any two of them.
    for (const qint64 piece : { qint64(1), qint64(2), qint64(7), qint64(64), qint64(4099), qint64(1) << 22 }) {
        qint64 at = 0;
        TLXmlFastReader streamed([&xml, &at, piece](char *to, qint64 most) {
            const qint64 n = std::min({ piece, most, qint64(xml.size()) - at });
            std::memcpy(to, xml.constData() + at, size_t(n));
            at += n;
            return n;
        });
        const QString got = fastRead(streamed);
        if (mayStop && got.endsWith(QLatin1String(" failed")))
            continue;
        QVERIFY2(got == expected,
            qPrintable(QStringLiteral("piece %1: %2 / %3").arg(piece).arg(got.right(60), expected.right(60))));
    }
    // A source that fails part-way makes the reader fail.
    qint64 at = 0;
    TLXmlFastReader broken([&xml, &at](char *to, qint64 most) -> qint64 {
        if (at > xml.size() / 2)
            return -1;
        const qint64 n = std::min<qint64>({ 5, most, qint64(xml.size()) - at });
        std::memcpy(to, xml.constData() + at, size_t(n));
        at += n;
        return n;
    });
    if (xml.size() > 20)
        QVERIFY(fastRead(broken).endsWith(QLatin1String(" failed")));
}

void TestXmlParser::startTagsCountedInPieces_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("most");
    QTest::addColumn<qint64>("count");
    const QByteArray doc = "<?xml version=\"1.0\"?><!-- c --><a x=\"1\"><b/><c></c><d>t</d></a>";
    QTest::newRow("tags, ends, a comment and a declaration") << doc << qint64(100) << qint64(4);
    QTest::newRow("stops one past the most") << doc << qint64(2) << qint64(3);
    QTest::newRow("a '<' as the last byte opens nothing") << QByteArray("<a><") << qint64(10) << qint64(1);
    QTest::newRow("nothing") << QByteArray() << qint64(10) << qint64(0);
}

// A part read as it is inflated is counted piece by piece: every cut, the one just after a
// '<' too, must count as the whole does.
void TestXmlParser::startTagsCountedInPieces()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, most);
    QFETCH(qint64, count);
    QCOMPARE(XmlParser::startTagCount(bytes, most), count);
    for (int piece = 1; piece <= qMax(1, bytes.size()); ++piece) {
        XmlParser::StartTagCounter counter(most);
        bool within = true;
        for (int at = 0; at < bytes.size() && within; at += piece)
            within = counter.take(bytes.constData() + at, qMin(piece, bytes.size() - at));
        QCOMPARE(counter.count(), count);
        QCOMPARE(within, count <= most);
    }
}

QTEST_GUILESS_MAIN(TestXmlParser)
#include "tst_xmlparser.moc"
