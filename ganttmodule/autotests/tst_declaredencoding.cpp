// A document whose XML declaration, in ASCII, names an encoding in which no markup keeps
// its ASCII byte (EBCDIC): every measure over the bytes saw one long text, and the parser,
// switched at the declaration, read a document type's subset of 100,000 definitions for
// 40 s and more. Each reader refuses it before parsing, and says why.
#include "document/actionmanager.h"
#include "document/taskedits.h"
#include "document/tldocument.h"
#include "model/tlconfig.h"
#include "model/tltaskinfo.h"
#include "tlfilepathmanager.h"
#include "tlzip.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

class TestDeclaredEncoding : public QObject
{
    Q_OBJECT
private slots:
    void everyReaderRefusesIt_data();
    void everyReaderRefusesIt();

private:
    QTemporaryDir m_dir;
};

namespace {
enum Reader
{
    Package,
    ProjectXml,
    Clipboard,
    Settings
};

// The declaration in ASCII, the rest in `codec`, a subset of `definitions` before `body`.
QByteArray declaredIn(const QByteArray &codec, const QString &root, int definitions, const QString &body)
{
    QString rest;
    if (definitions > 0) {
        rest = QStringLiteral("<!DOCTYPE %1 [<!ATTLIST %1").arg(root);
        for (int i = 0; i < definitions; ++i)
            rest += QStringLiteral(" a%1 ID #IMPLIED").arg(i);
        rest += QStringLiteral(">]>");
    }
    return "<?xml version=\"1.0\" encoding=\"" + codec + "\"?>"
        + QTextCodec::codecForName(codec)->fromUnicode(rest + body);
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}
} // namespace

void TestDeclaredEncoding::everyReaderRefusesIt_data()
{
    QTest::addColumn<int>("reader");
    QTest::addColumn<QByteArray>("codec");
    QTest::addColumn<int>("definitions");
    const struct
    {
        Reader reader;
        const char *name;
    } readers[] = { { Package, "package" }, { ProjectXml, "Project XML" }, { Clipboard, "clipboard" },
        { Settings, "settings" } };
    for (const auto &r : readers) {
        for (const char *codec : { "IBM037", "IBM500", "IBM1140" }) {
            QTest::addRow("%s, %s, a subset of 100,000", r.name, codec) << int(r.reader) << QByteArray(codec) << 100000;
            QTest::addRow("%s, %s, no subset", r.name, codec) << int(r.reader) << QByteArray(codec) << 0;
        }
        // The same documents in a Latin encoding are read as before.
        QTest::addRow("%s, ISO-8859-1", r.name) << int(r.reader) << QByteArray("ISO-8859-1") << 0;
    }
}

void TestDeclaredEncoding::everyReaderRefusesIt()
{
    QFETCH(int, reader);
    QFETCH(QByteArray, codec);
    QFETCH(int, definitions);
    const bool read = codec == "ISO-8859-1";
    const QString name = QStringLiteral("caf\u00e9");
    switch (reader) {
    case Package: {
        const QString path = m_dir.filePath(QStringLiteral("declared.tlpx"));
        QTemporaryDir parts;
        QVERIFY(writeFile(parts.filePath(QStringLiteral("document.xml")),
            declaredIn(codec, QStringLiteral("Document"), definitions,
                QStringLiteral("<Document><TaskList><Task ID=\"1\" Name=\"%1\"/></TaskList></Document>").arg(name))));
        QFile::remove(path);
        QVERIFY(TLZip::zip(path, QDir(parts.path())));
        TLDocument doc;
        QCOMPARE(doc.loadFromFile(path), read);
        if (read) {
            QCOMPARE(doc.getTaskInfoAt(0)->Name, name);
            return;
        }
        QCOMPARE(doc.lastLoadError(), TLDocument::LoadError::Encoding);
        QCOMPARE(doc.taskCount(), 0);
        break;
    }
    case ProjectXml: {
        const QString path = m_dir.filePath(QStringLiteral("declared.xml"));
        QVERIFY(writeFile(path,
            declaredIn(codec, QStringLiteral("Project"), definitions,
                QStringLiteral("<Project><Tasks><Task><UID>1</UID><ID>1</ID><Name>%1</Name><OutlineLevel>1</"
                               "OutlineLevel></Task></Tasks></Project>")
                    .arg(name))));
        TLDocument doc;
        QCOMPARE(doc.loadFromXml(path), read);
        if (read) {
            QCOMPARE(doc.getTaskInfoAt(0)->Name, name);
            return;
        }
        QCOMPARE(doc.lastLoadError(), TLDocument::LoadError::Encoding);
        QCOMPARE(doc.taskCount(), 0);
        break;
    }
    case Clipboard: {
        TLDocument doc;
        doc.addTaskInfo();
        doc.m_modified = false;
        auto *mime = new QMimeData;
        mime->setData(ClipbdManager::s_mimeType,
            declaredIn(codec, QStringLiteral("Clipboard"), definitions,
                QStringLiteral("<Clipboard><TaskList><Task ID=\"1\" Name=\"%1\"/></TaskList></Clipboard>").arg(name)));
        QGuiApplication::clipboard()->setMimeData(mime);
        QString refusal;
        const unsigned int changes = TLTaskEdits::paste(&doc, 1, 0, {}, &refusal);
        if (read) {
            QCOMPARE(doc.taskCount(), 2);
            QCOMPARE(doc.getTaskInfoAt(1)->Name, name);
            return;
        }
        QCOMPARE(changes, unsigned(TLChange::None));
        QVERIFY2(refusal.contains(QLatin1String("encoding")), qPrintable(refusal));
        QCOMPARE(doc.taskCount(), 1);
        QVERIFY(doc.m_actionManager.m_undoStack.isEmpty());
        QVERIFY(!doc.m_modified);
        break;
    }
    case Settings: {
        // Read at every start: refused, the shipped defaults are taken at once.
        const QString path = TLFilePathManager::configPath(QStringLiteral("settings.xml"));
        QVERIFY(writeFile(path,
            declaredIn(codec, QStringLiteral("Settings"), definitions,
                QStringLiteral("<Settings><UndoLevel V=\"7\"/></Settings>"))));
        TLConfig config;
        QVERIFY(config.load(QStringLiteral("settings.xml")));
        QCOMPARE(config.m_undoLevel, read ? 7 : 60);
        QFile::remove(path);
        break;
    }
    }
}

QTEST_MAIN(TestDeclaredEncoding)
#include "tst_declaredencoding.moc"
