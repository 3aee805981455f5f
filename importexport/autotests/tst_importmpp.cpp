#include "document/tldocument.h"
#include "spreadsheet/importmpp.h"
#include "tlfilepathmanager.h"

#include <QDir>
#include <QDirIterator>
#include <QLibrary>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Directory iteration has no guaranteed order, so the paths are sorted to make two listings
// comparable. Hidden files and subfolders are included so that no stray output is missed.
QStringList filesIn(const QString &folder)
{
    QStringList names;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        names << it.next();
    names.sort();
    return names;
}

// Opening a library that the process has already loaded yields the same instance, so its record of
// the last path is the one the importer's call left. The result is empty if the symbol does not
// resolve.
QString standInLastXmlPath()
{
    using LastPath = const char *(*)();
    QLibrary library(QStringLiteral(MPP4C_STANDIN_DIR "/libmpp4c.so"));
    auto last = reinterpret_cast<LastPath>(library.resolve("mpp4c_standin_last_xml_path"));
    return last ? QFile::decodeName(last()) : QString();
}

} // namespace

class TestImportMpp : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void converterOnlyFromTheProgramsLibFolder();
    void withoutConverter();
    void convertsInThePrivateArea_data();
    void convertsInThePrivateArea();
    void failedConversionLeavesNothing();

private:
    // Shared by all test functions, so files written by one remain for the next; "absent.mpp" must
    // never be created here.
    QTemporaryDir m_user;
};

// Both values are static and would otherwise carry over from one test or data row to the next.
void TestImportMpp::init()
{
    ImportMpp::s_libraryFolder = QStringLiteral(MPP4C_STANDIN_DIR);
    TLDocument::isMPPXML = false;
}

void TestImportMpp::cleanup() { ImportMpp::s_libraryFolder.clear(); }

void TestImportMpp::converterOnlyFromTheProgramsLibFolder()
{
    // An empty folder selects the default: a program in /x/bin looks for /x/lib/libmpp4c.so.
    ImportMpp::s_libraryFolder.clear();
    const QString expected
        = QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../lib/libmpp4c.so"));
    QCOMPARE(ImportMpp::converterPath(), expected);
    // The build's lib folder holds no converter: the stand-in is a test fixture only.
    QVERIFY(!QFile::exists(expected));
    ImportMpp bridge;
    QVERIFY(!bridge.m_exportXml);
}

void TestImportMpp::withoutConverter()
{
    QTemporaryDir empty;
    ImportMpp::s_libraryFolder = empty.path();
    const QString mpp = m_user.filePath("plan.mpp");
    QFile file(mpp);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not converted");
    file.close();
    // Taken after the input is written, so the input itself does not count as a difference.
    const QStringList before = filesIn(m_user.path());

    ImportMpp bridge;
    bridge.m_strMppPath = mpp;
    QCOMPARE(bridge.ImportAction(), 1);
    QCOMPARE(
        bridge.errorString(), QStringLiteral("The converter for Microsoft Project (.mpp) files is not installed."));

    TLDocument doc;
    QString error;
    QVERIFY(!ImportMpp::importFile(&doc, mpp, &error));
    QCOMPARE(error, QStringLiteral("The converter for Microsoft Project (.mpp) files is not installed."));
    QCOMPARE(doc.taskCount(), 0);
    QCOMPARE(filesIn(m_user.path()), before);
}

void TestImportMpp::convertsInThePrivateArea_data()
{
    QTest::addColumn<QString>("relative");
    QTest::newRow("plain name") << "plan.mpp";
    // The old name rule made these write over the input or beside it.
    QTest::newRow("upper-case extension") << "PLAN.MPP";
    QTest::newRow("folder named like a file") << "a.mpp/plan.mpp";
}

void TestImportMpp::convertsInThePrivateArea()
{
    QFETCH(QString, relative);
    // Some Microsoft Project XML of the repository's own: the stand-in converter passes it on.
    const QString source = QStringLiteral(TAVLO_SOURCE_DIR "/ganttmodule/autotests/data/linklags.xml");
    // A new folder for each row keeps the listings free of other rows' files.
    QTemporaryDir user;
    const QString mpp = user.filePath(relative);
    QVERIFY(QDir().mkpath(QFileInfo(mpp).path()));
    QVERIFY(QFile::copy(source, mpp));
    QFile original(mpp);
    QVERIFY(original.open(QIODevice::ReadOnly));
    // The listing compares names only; an input overwritten in place shows up only in its bytes.
    const QByteArray bytes = original.readAll();
    original.close();
    const QStringList before = filesIn(user.path());

    TLDocument doc;
    QString error;
    QVERIFY2(ImportMpp::importFile(&doc, mpp, &error), qPrintable(error));
    QVERIFY(error.isEmpty());
    QVERIFY(doc.taskCount() > 0);
    // The converter wrote into the private area, and the file is gone again.
    const QString xml = standInLastXmlPath();
    QVERIFY(TLFilePathManager::isInsideTemporaryArea(xml));
    QVERIFY(!QFile::exists(xml));
    QVERIFY(!TLDocument::isMPPXML);
    // Nothing beside the user's file, which is untouched; the document keeps no path.
    QCOMPARE(filesIn(user.path()), before);
    QVERIFY(original.open(QIODevice::ReadOnly));
    QCOMPARE(original.readAll(), bytes);
    QVERIFY(doc.m_filePath.isEmpty());
}

void TestImportMpp::failedConversionLeavesNothing()
{
    const QString area = TLFilePathManager::temporaryArea();
    QVERIFY(!area.isEmpty());
    const QStringList areaBefore = filesIn(area);

    // A file the converter cannot read, and one it turns into something unreadable.
    TLDocument doc;
    QString error;
    QVERIFY(!ImportMpp::importFile(&doc, m_user.filePath("absent.mpp"), &error));
    QVERIFY(!error.isEmpty());
    const QString garbage = m_user.filePath("garbage.mpp");
    QFile file(garbage);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The space after \xe0 also ends the hex escape, which would otherwise take in any hex digits
    // that followed.
    file.write("\xd0\xcf\x11\xe0 not project xml");
    file.close();
    QVERIFY(!ImportMpp::importFile(&doc, garbage, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!TLDocument::isMPPXML);
    QCOMPARE(doc.taskCount(), 0);
    QCOMPARE(filesIn(area), areaBefore);

    // Conversion itself succeeds with 0 on the same garbage, so importFile() above failed at
    // reading the result. This comes after the area comparison because the XML now stays until
    // removeXml().
    ImportMpp bridge;
    bridge.m_strMppPath = garbage;
    QCOMPARE(bridge.ImportAction(), 0);
    const QString xml = bridge.m_strXmlPath;
    QVERIFY(QFile::exists(xml));
    bridge.removeXml();
    QVERIFY(!QFile::exists(xml));
}

QTEST_MAIN(TestImportMpp)
#include "tst_importmpp.moc"
