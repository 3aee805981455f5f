// The files the program writes, as a user finds them on disk: a new file gets the permissions
// the user's umask leaves, a replaced one keeps its own, whichever route wrote it (the
// package, a print to file, a workbook); and a name as long as the system allows saves and
// has its autosave copy.
#include "shell/mainwindow.h"
#include "testsupport/projectfixture.h"
#include "widgets/dialogseam.h"
#include "widgets/externalopener.h"

#include "ribbonkit/ribbonbackstagepage.h"

#include "document/tldocument.h"
#include "document/tlpackagesave.h"
#include "tlfilepathmanager.h"

#include <QCheckBox>
#include <QMessageBox>
#include <QtTest>

#include <memory>
#include <sys/stat.h>

namespace {
const QString packageFilter = QStringLiteral("Quillfern Tavloplan XML Files (*.tlpx)");

int modeOf(const QString &path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}
} // namespace

class TestWrittenFiles : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void writtenFileTakesTheUmask_data();
    void writtenFileTakesTheUmask();
    void longNameSavesAndAutosaves_data();
    void longNameSavesAndAutosaves();

private:
    // Writes the window's document to "path" by the route named: "package" (Save As, or
    // Save over a file it saved before), "print" (Print to File), "xls" (the workbook export),
    // "pdf" (the chart's export).
    static bool write(MainWindow &window, const QString &route, const QString &path);
    static QStringList entries(const QString &folder)
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestWrittenFiles::initTestCase()
{
    DialogSeam::setTestMode(true);
    MainWindow::initialize();
    ProjectFixture::fillVocabulary();
    ProjectFixture::useFormats();
    ExternalOpener::setHandler([](const QUrl &) { return true; });
}

void TestWrittenFiles::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    DialogSeam::clear();
    TLDocument::s_config.m_windowRect = QRect(QPoint(0, 0), QPoint(-1, -1));
    TLDocument::s_config.m_recentFiles.m_recentFileFolder = m_dir->path();
}

void TestWrittenFiles::cleanup()
{
    QVERIFY2(DialogSeam::unanswered().isEmpty(), qPrintable(DialogSeam::unanswered().join(QLatin1Char('|'))));
    QVERIFY2(DialogSeam::messageTexts().isEmpty(), qPrintable(DialogSeam::messageTexts().join(QLatin1Char('|'))));
}

bool TestWrittenFiles::write(MainWindow &window, const QString &route, const QString &path)
{
    if (route == QLatin1String("package")) {
        TLDocument *doc = window.currentDocument();
        if (doc->m_filePath == path) {
            doc->m_modified = true;
            window.save();
            TLPackageSave::waitForAll();
            return !doc->m_modified;
        }
        DialogSeam::queueFile(path, packageFilter);
        window.saveAs();
        TLPackageSave::waitForAll();
        return doc->m_filePath == path && !doc->m_modified;
    }
    if (route == QLatin1String("print")) {
        window.printToFileBox()->setChecked(true);
        DialogSeam::queueFile(path);
        window.quickPrint();
        return !window.printToFileBox()->isChecked();
    }
    QString target = path;
    if (route == QLatin1String("pdf"))
        return window.exportToFile(target, QStringLiteral("Adobe PDF(*.pdf)")) && target == path;
    DialogSeam::queueButton(QStringLiteral("OK"));
    return window.exportToFile(target, QStringLiteral("Excel Format(*.xls)")) && target == path;
}

void TestWrittenFiles::writtenFileTakesTheUmask_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<int>("umask");
    // The mode of the file there before, -1 for none.
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("mode");
    for (const char *route : { "package", "print", "xls", "pdf" }) {
        const QByteArray name(route);
        QTest::newRow(QByteArray(name + ", new, umask 022").constData())
            << QString::fromLatin1(route) << 022 << -1 << 0644;
        QTest::newRow(QByteArray(name + ", new, umask 077").constData())
            << QString::fromLatin1(route) << 077 << -1 << 0600;
        QTest::newRow(QByteArray(name + ", new, umask 027").constData())
            << QString::fromLatin1(route) << 027 << -1 << 0640;
        QTest::newRow(QByteArray(name + ", over a 0664 file, umask 077").constData())
            << QString::fromLatin1(route) << 077 << 0664 << 0664;
        QTest::newRow(QByteArray(name + ", over a 0600 file, umask 022").constData())
            << QString::fromLatin1(route) << 022 << 0600 << 0600;
    }
}

void TestWrittenFiles::writtenFileTakesTheUmask()
{
    QFETCH(QString, route);
    QFETCH(int, umask);
    QFETCH(int, before);
    QFETCH(int, mode);
    const QString suffix = route == QLatin1String("package") ? QStringLiteral(".tlpx")
        : route == QLatin1String("xls")                      ? QStringLiteral(".xls")
                                                             : QStringLiteral(".pdf");
    const QString path = m_dir->filePath(QStringLiteral("plan") + suffix);

    MainWindow window;
    Ribbon::RibbonBackstagePage page;
    window.addDocument(ProjectFixture::build(QStringLiteral("Design\nBuild\nShip\n")).release());
    window.createPrintPage(&page);
    window.updateDocToPrint();
    // The file there before is one the same route wrote, so that each route replaces its own.
    if (before >= 0) {
        QVERIFY(write(window, route, path));
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode_t(before)), 0);
    }
    const mode_t saved = ::umask(mode_t(umask));
    const bool written = write(window, route, path);
    ::umask(saved);
    QVERIFY(written);
    QCOMPARE(QString::number(modeOf(path), 8), QString::number(mode, 8));
    // Nothing is left beside it.
    QCOMPARE(entries(m_dir->path()), QStringList { QFileInfo(path).fileName() });
}

void TestWrittenFiles::longNameSavesAndAutosaves_data()
{
    // The file name in bytes as the system stores it, up to its limit of 255.
    QTest::addColumn<QString>("name");
    const auto named = [](int bytes, const QString &letter) -> QString {
        QString name;
        while (QFile::encodeName(name + letter).size() + 5 <= bytes)
            name += letter;
        name += QString(bytes - 5 - QFile::encodeName(name).size(), QLatin1Char('n'));
        return name + QStringLiteral(".tlpx");
    };
    for (int bytes : { 240, 247, 248, 254, 255 })
        QTest::newRow(qPrintable(QStringLiteral("%1 bytes").arg(bytes))) << named(bytes, QStringLiteral("n"));
    // Letters of two and four bytes: the names made from it are cut between letters.
    QTest::newRow("255 bytes of two-byte letters") << named(255, QStringLiteral("\u00e9"));
    QTest::newRow("255 bytes of four-byte letters") << named(255, QString::fromUcs4(U"\U0001F600"));
}

void TestWrittenFiles::longNameSavesAndAutosaves()
{
    QFETCH(QString, name);
    QCOMPARE(QFile::encodeName(name).size() <= 255, true);
    const QString path = m_dir->filePath(name);
    QVERIFY(ProjectFixture::build(QStringLiteral("A\nB\n"))->saveTo(path, false, true));

    MainWindow window;
    QVERIFY(window.openFile(path));
    TLDocument *doc = window.currentDocument();
    doc->addTaskInfo();
    doc->m_modified = true;
    window.save();
    TLPackageSave::waitForAll();
    QVERIFY(!doc->m_modified);
    QCOMPARE(entries(m_dir->path()), QStringList { name });
    auto reopened = std::make_unique<TLDocument>();
    QVERIFY(reopened->loadFromFile(path));
    QCOMPARE(reopened->taskCount(), 3);

    // The autosave copy and its lock, under a name cut to fit, and recovered as the project.
    doc->addTaskInfo();
    doc->m_modified = true;
    window.saveTimerTimeOut();
    TLPackageSave::waitForAll();
    const QString folder = TLFilePathManager::configDir(QStringLiteral("autosave"));
    const QString copy = folder + QLatin1Char('/') + doc->m_autosaveName + QStringLiteral(".tlpx");
    QVERIFY2(QFileInfo::exists(copy), qPrintable(copy));
    QVERIFY(QFileInfo::exists(folder + QLatin1Char('/') + doc->m_autosaveName + QStringLiteral(".lock")));
    QVERIFY(QFile::encodeName(QFileInfo(copy).fileName()).size() <= 255);
    QVERIFY(doc->m_autosaveName.contains(QStringLiteral("_backup_")));
    auto recovered = std::make_unique<TLDocument>();
    QVERIFY(recovered->loadFromFile(copy));
    QCOMPARE(recovered->taskCount(), 4);
    QVERIFY(QFile::remove(copy));
}

QTEST_MAIN(TestWrittenFiles)
#include "tst_writtenfiles.moc"
