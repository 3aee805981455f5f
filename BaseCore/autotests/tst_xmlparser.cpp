#include "tlfilepathmanager.h"
#include "xmlparser.h"

#include <QDomDocument>
#include <QtTest>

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

private:
    static QDomDocument typesDocument();
    static QByteArray readAll(const QString &path);
    QTemporaryDir m_dir;
};

QDomDocument TestXmlParser::typesDocument()
{
    QDomDocument doc;
    doc.appendChild(doc.createProcessingInstruction(QStringLiteral("xml"),
                                                    QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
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
    // save that cannot complete (here: the folder is not writable).
    QDomDocument doc = typesDocument();
    const QString path = m_dir.filePath(QStringLiteral("kept.xml"));
    QVERIFY(XmlParser::writeFileAtomic(path, "<Old/>"));
    QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    const bool saved = XmlParser::saveToFile(path, doc);
    QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (saved)
        QSKIP("running as root: the folder stays writable");
    QCOMPARE(readAll(path), QByteArray("<Old/>"));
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
    QVERIFY(XmlParser::setContentSafe(doc, "<r>&amp;</r>"));
    QCOMPARE(doc.documentElement().text(), QStringLiteral("&"));
    // Deep nesting would exhaust the DOM builder's stack.
    const QByteArray deep = QByteArray("<a>").repeated(50000) + QByteArray("</a>").repeated(50000);
    QVERIFY(!XmlParser::setContentSafe(doc, deep, false, &message));
    const QByteArray shallow = QByteArray("<a>").repeated(200) + QByteArray("</a>").repeated(200);
    QVERIFY(XmlParser::setContentSafe(doc, shallow));
}

QTEST_GUILESS_MAIN(TestXmlParser)
#include "tst_xmlparser.moc"
