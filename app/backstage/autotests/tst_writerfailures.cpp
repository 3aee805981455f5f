// Every writer the program saves or exports with, under one rule: a write that fails keeps
// the file that was there byte for byte and leaves nothing beside it, and a write-protected
// target is refused, never replaced. Root ignores file modes, so the write-protected rows
// run only as a normal user (ctest runs this program once more as "nobody" for them).
#include "backstage/officeexport.h"
#include "testsupport/projectfixture.h"

#include "document/tldocument.h"
#include "filesizelimit.h"
#include "tlallocationprobe.h"
#include "wordpdf/ganttpdfexport.h"
#include "wordpdf/worddatabase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>
#include <unistd.h>

using Writer = std::function<bool(TLDocument *, const QString &)>;
Q_DECLARE_METATYPE(Writer)

class TestWriterFailures : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void failedWriteKeepsTheOldFile_data();
    void failedWriteKeepsTheOldFile();
    void writeProtectedTargetIsRefused_data();
    void writeProtectedTargetIsRefused();
    void memoryRunningOutKeepsTheOldFile_data();
    void memoryRunningOutKeepsTheOldFile();

private:
    void addWriters();
    QString oldFile(const QString &name) const;
    static QByteArray bytesOf(const QString &path);
    QStringList folderEntries() const;

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TLDocument> m_doc;
    const QByteArray m_oldBytes = QByteArray("the file that was there\n").repeated(4);
};

void TestWriterFailures::initTestCase()
{
    ProjectFixture::fillVocabulary();
    ProjectFixture::useFormats();
}

void TestWriterFailures::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // A project read from Microsoft Project XML, so that every writer, .xml included, takes it.
    m_doc = std::make_unique<TLDocument>();
    QVERIFY(m_doc->loadFromXml(QStringLiteral(TAVLO_SOURCE_DIR "/ganttmodule/autotests/data/linklags.xml")));
}

void TestWriterFailures::addWriters()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<Writer>("writer");
    // Where the writer passes while it makes the file, for a failed allocation there.
    QTest::addColumn<QByteArray>("point");
    QTest::newRow(".tlpx") << ".tlpx" << Writer([](TLDocument *doc, const QString &path) {
        return doc->saveTo(path, false, true);
    }) << QByteArray("save.package");
    QTest::newRow(".xml") << ".xml" << Writer([](TLDocument *doc, const QString &path) {
        return doc->saveXml(path, false, true);
    }) << QByteArray("save.projectXml");
    QTest::newRow(".xls") << ".xls" << Writer([](TLDocument *doc, const QString &path) {
        return OfficeExport::writeWorkbook(doc, path, false);
    }) << QByteArray("export.workbook");
    QTest::newRow(".xlsx") << ".xlsx" << Writer([](TLDocument *doc, const QString &path) {
        return OfficeExport::writeWorkbook(doc, path, true);
    }) << QByteArray("export.workbook");
    QTest::newRow(".docx") << ".docx" << Writer([](TLDocument *doc, const QString &path) {
        return WordDataBase::exportPackage(doc, path, false);
    }) << QByteArray("export.word");
    QTest::newRow("PDF") << ".pdf" << Writer([](TLDocument *doc, const QString &path) {
        GanttPdfExport pdf(doc);
        return pdf.exportGannt(path);
    }) << QByteArray("export.pdf");
}

QString TestWriterFailures::oldFile(const QString &name) const
{
    const QString path = m_dir->filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(m_oldBytes) != m_oldBytes.size())
        return QString();
    return path;
}

QByteArray TestWriterFailures::bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList TestWriterFailures::folderEntries() const
{
    return QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

void TestWriterFailures::failedWriteKeepsTheOldFile_data() { addWriters(); }

void TestWriterFailures::failedWriteKeepsTheOldFile()
{
    QFETCH(QString, suffix);
    QFETCH(Writer, writer);
    // The writer works: the failure below is the disk's, not the writer's.
    const QString fresh = m_dir->filePath(QLatin1String("fresh") + suffix);
    QVERIFY(writer(m_doc.get(), fresh));
    QVERIFY(QFileInfo(fresh).size() > 256);
    QVERIFY(QFile::remove(fresh));

    const QString path = oldFile(QLatin1String("plan") + suffix);
    QVERIFY(!path.isEmpty());
    const QStringList before = folderEntries();
    {
        // A full disk: no file may grow past a few hundred bytes.
        FileSizeLimit limit(256);
        QVERIFY(limit.active());
        QVERIFY(!writer(m_doc.get(), path));
    }
    QCOMPARE(bytesOf(path), m_oldBytes);
    QCOMPARE(folderEntries(), before);
}

void TestWriterFailures::writeProtectedTargetIsRefused_data() { addWriters(); }

void TestWriterFailures::writeProtectedTargetIsRefused()
{
    if (::geteuid() == 0)
        QSKIP("root writes whatever the mode says: the ctest variant tst_writerfailures_nobody runs this as a "
              "normal user");
    QFETCH(QString, suffix);
    QFETCH(Writer, writer);
    const QString path = oldFile(QLatin1String("protected") + suffix);
    QVERIFY(!path.isEmpty());
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const QStringList before = folderEntries();
    QVERIFY(!writer(m_doc.get(), path));
    QCOMPARE(bytesOf(path), m_oldBytes);
    QVERIFY(!(QFile::permissions(path) & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther)));
    QCOMPARE(folderEntries(), before);
}

void TestWriterFailures::memoryRunningOutKeepsTheOldFile_data() { addWriters(); }

// Memory that runs out half-way through a save or an export fails that write, not the
// program: the old file stays byte for byte, nothing is left beside it, and the next write
// goes through. Before, the failure left every writer uncaught.
void TestWriterFailures::memoryRunningOutKeepsTheOldFile()
{
    QFETCH(QString, suffix);
    QFETCH(Writer, writer);
    QFETCH(QByteArray, point);
    const QString path = oldFile(QLatin1String("plan") + suffix);
    QVERIFY(!path.isEmpty());
    const QStringList before = folderEntries();
    TLAllocationProbe::failAt(point.constData());
    const bool written = writer(m_doc.get(), path);
    TLAllocationProbe::failAt(nullptr);
    QVERIFY(!written);
    QCOMPARE(bytesOf(path), m_oldBytes);
    QCOMPARE(folderEntries(), before);
    QVERIFY(writer(m_doc.get(), path));
    QVERIFY(bytesOf(path) != m_oldBytes);
}

QTEST_MAIN(TestWriterFailures)
#include "tst_writerfailures.moc"
