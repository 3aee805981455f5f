// The file types through every route that opens a file: the Open command's dialog, a drop
// on the window, a file handed over at start-up, the recent-file and recent-folder rows and
// the Microsoft Project import. Each route takes every type the table says the program reads,
// and a file goes into the recent list only once it opened.
#include "shell/mainwindow.h"
#include "testsupport/projectfixture.h"
#include "widgets/dialogseam.h"
#include "widgets/docbtnitem.h"
#include "widgets/externalopener.h"

#include "common/filetypes.h"
#include "document/tldocument.h"
#include "document/tlpackagesave.h"
#include "spreadsheet/importmpp.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QtTest>

#include <functional>

namespace {

enum class Route
{
    OpenDialog,
    Drop,
    StartUp,
    RecentFile,
    RecentFolder,
    MppImport
};

const char *routeName(Route route)
{
    switch (route) {
    case Route::OpenDialog:
        return "open dialog";
    case Route::Drop:
        return "drop";
    case Route::StartUp:
        return "start-up";
    case Route::RecentFile:
        return "recent file";
    case Route::RecentFolder:
        return "recent folder";
    case Route::MppImport:
        return "mpp import";
    }
    return "";
}

DocBtnItem *firstRow(QListWidget *list) { return qobject_cast<DocBtnItem *>(list->itemWidget(list->item(0))); }

// What the recent list holds, files and folders, in order.
QStringList recentState()
{
    const TLRecentFileManager &recent = TLDocument::s_config.m_recentFiles;
    QStringList state { recent.m_recentFileFolder };
    for (const auto &entry : recent.m_files)
        state << QStringLiteral("file ") + entry.m_path;
    for (const auto &entry : recent.m_folders)
        state << QStringLiteral("folder ") + entry.m_path;
    return state;
}

// Hands the path to the window the way the route does; the file dialog answers with it, and
// when `failing` the failure's message box is answered after it.
bool runRoute(MainWindow &window, Route route, const QString &path, bool failing = false)
{
    const auto queueFile = [&] {
        DialogSeam::queueFile(path);
        if (failing)
            DialogSeam::queueAnswer(QMessageBox::Ok);
    };
    if (failing && route != Route::OpenDialog && route != Route::RecentFolder && route != Route::MppImport)
        DialogSeam::queueAnswer(QMessageBox::Ok);
    switch (route) {
    case Route::OpenDialog:
        QTest::mouseClick(window.openGroup()->buttons().at(1), Qt::LeftButton);
        queueFile();
        window.open();
        return window.currentDocument() != nullptr;
    case Route::Drop: {
        QMimeData data;
        data.setUrls({ QUrl::fromLocalFile(path) });
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        return window.drop(&drop);
    }
    case Route::StartUp:
        window.otherClientOpen(path);
        return window.currentDocument() != nullptr;
    case Route::RecentFile:
        window.updateOpenRecentFileList();
        QTest::mouseClick(firstRow(window.recentFileList()), Qt::LeftButton);
        return window.currentDocument() != nullptr;
    case Route::RecentFolder:
        window.updateOpenRecentFolderList();
        queueFile();
        QTest::mouseClick(firstRow(window.recentFolderList()), Qt::LeftButton);
        return window.currentDocument() != nullptr;
    case Route::MppImport:
        queueFile();
        window.importProj();
        return window.currentDocument() != nullptr;
    }
    return false;
}

} // namespace

Q_DECLARE_METATYPE(Route)

class TestFileRoutes : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void tableIsConsistent();
    void failedOpenLeavesRecentAlone_data();
    void failedOpenLeavesRecentAlone();
    void openedFileIsRemembered_data();
    void openedFileIsRemembered();
    void dragTakesEveryReadableType();
    void unknownSuffixIsNoFileOfOurs_data();
    void unknownSuffixIsNoFileOfOurs();
    void projectXmlOpensByDrop();
    void saveAsOfferedTypesWriteByTheirOwnRule_data();
    void saveAsOfferedTypesWriteByTheirOwnRule();

private:
    QString writePlan(const QString &name);
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QTemporaryDir> m_noConverter;
};

void TestFileRoutes::initTestCase()
{
    DialogSeam::setTestMode(true);
    ProjectFixture::useFormats();
    ExternalOpener::setHandler([](const QUrl &) { return true; });
}

void TestFileRoutes::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Without the converter an .mpp file fails to open, with its reason told.
    m_noConverter = std::make_unique<QTemporaryDir>();
    ImportMpp::s_libraryFolder = m_noConverter->path();
    DialogSeam::clear();
    TLDocument::s_config = TLConfig();
    TLDocument::s_config.m_windowRect = QRect(QPoint(0, 0), QPoint(-1, -1));
    TLDocument::s_config.m_recentFiles.m_recentFileFolder = m_dir->path();
}

void TestFileRoutes::cleanup()
{
    ImportMpp::s_libraryFolder.clear();
    QVERIFY2(DialogSeam::unanswered().isEmpty(), qPrintable(DialogSeam::unanswered().join(QLatin1Char('|'))));
}

QString TestFileRoutes::writePlan(const QString &name)
{
    auto doc = ProjectFixture::build(QStringLiteral("A\nB\n"));
    const QString path = m_dir->filePath(name);
    return doc->saveTo(path, false, true) ? path : QString();
}

// The dialogs offer what the routes take: every readable type in the Open filter (the
// converter's own type on the import page), every writer in Save As, only the keeping
// writers before a close.
void TestFileRoutes::tableIsConsistent()
{
    const QString open = FileTypes::openFilter();
    const QString saveAs = FileTypes::saveAsFilter(true);
    const QString keeping = FileTypes::keepingFilter(true);
    for (const FileTypes::Type &type : FileTypes::all()) {
        const QString pattern = QStringLiteral("(*.%1)").arg(type.suffixText());
        const bool viaConverter = type.reader == FileTypes::Reader::MppConverter;
        QCOMPARE(open.contains(pattern), type.opens() && !viaConverter);
        QCOMPARE(FileTypes::mppFilter().contains(pattern), viaConverter);
        QCOMPARE(FileTypes::canOpen(QStringLiteral("/x/plan.") + type.suffixText()), type.opens());
        // The capital ending is no file this program wrote.
        QVERIFY(!FileTypes::canOpen(QStringLiteral("/x/plan.") + type.suffixText().toUpper()));
        QCOMPARE(keeping.contains(pattern), type.keepsProject());
        if (type.saveAsFilter)
            QCOMPARE(FileTypes::ofFilter(FileTypes::tr(type.saveAsFilter)), &type);
        if (type.exportFilter)
            QCOMPARE(FileTypes::exportFilter({ type.suffixText() }).endsWith(pattern), true);
        // A recent entry is a file the program can open again.
        QCOMPARE(type.recent == FileTypes::Recent::File, type.opens());
        QVERIFY(type.opens() || type.writer != FileTypes::Writer::None);
    }
    QVERIFY(saveAs.contains(QLatin1String("(*.xml)")));
    QVERIFY(!FileTypes::saveAsFilter(false).contains(QLatin1String("(*.xml)")));
    QVERIFY(!FileTypes::keepingFilter(false).contains(QLatin1String("(*.xml)")));
    // A Save As answer without a filter goes by the name, and a name of no known type is a package.
    QCOMPARE(FileTypes::ofSaveAnswer(QStringLiteral("/x/plan.xml"), QString()).writer, FileTypes::Writer::ProjectXml);
    QCOMPARE(FileTypes::ofSaveAnswer(QStringLiteral("/x/plan"), QString()).writer, FileTypes::Writer::Package);
    QCOMPARE(FileTypes::ofSaveAnswer(QStringLiteral("/x/plan.mpp"), QString()).writer, FileTypes::Writer::Package);
}

void TestFileRoutes::failedOpenLeavesRecentAlone_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<Route>("route");
    for (const FileTypes::Type &type : FileTypes::all()) {
        if (!type.opens())
            continue;
        QList<Route> routes { Route::OpenDialog, Route::Drop, Route::StartUp, Route::RecentFile, Route::RecentFolder };
        if (type.reader == FileTypes::Reader::MppConverter)
            routes << Route::MppImport;
        for (Route route : routes)
            QTest::addRow("%s by %s", type.suffix, routeName(route)) << type.suffixText() << route;
    }
}

// A damaged file of each type, through each route: the route takes it to its reader (which
// says it failed, once), nothing opens and the recent list is as it was.
void TestFileRoutes::failedOpenLeavesRecentAlone()
{
    QFETCH(QString, suffix);
    QFETCH(Route, route);
    const QString path = m_dir->filePath(QStringLiteral("damaged.") + suffix);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("no file of this type at all");
    file.close();
    TLRecentFileManager &recent = TLDocument::s_config.m_recentFiles;
    // The recent rows need an entry to click: the damaged file itself, and another folder.
    recent.addRecentFolder(m_dir->filePath(QStringLiteral("x.tlpx")), 1, QString());
    if (route == Route::RecentFile)
        recent.addOpenFileInfo(path, 1, QString());
    recent.m_recentFileFolder = QStringLiteral("/somewhere/else");
    const QStringList before = recentState();

    MainWindow window;
    QVERIFY(!runRoute(window, route, path, true));
    // The start-up tells its failures together, once the files handed over have all come.
    QTRY_COMPARE(DialogSeam::messageTexts().size(), 1);
    QVERIFY(MainWindow::m_documents.isEmpty());
    QCOMPARE(recentState(), before);
    // Nor was it written down for the next run.
    TLRecentFileManager stored;
    stored.load();
    for (const auto &entry : stored.m_files)
        QVERIFY(entry.m_path != path);
}

void TestFileRoutes::openedFileIsRemembered_data()
{
    QTest::addColumn<Route>("route");
    for (Route route : { Route::OpenDialog, Route::Drop, Route::StartUp, Route::RecentFile, Route::RecentFolder })
        QTest::addRow("%s", routeName(route)) << route;
}

// The same file through each route opens and leads the recent list afterwards.
void TestFileRoutes::openedFileIsRemembered()
{
    QFETCH(Route, route);
    const QString path = writePlan(QStringLiteral("plan.tlpx"));
    TLRecentFileManager &recent = TLDocument::s_config.m_recentFiles;
    recent.addRecentFolder(path, 1, QString());
    recent.addOpenFileInfo(m_dir->filePath(QStringLiteral("other.tlpx")), 1, QString());
    if (route == Route::RecentFile)
        recent.addOpenFileInfo(path, 1, QString());
    MainWindow window;
    QVERIFY(runRoute(window, route, path));
    QCOMPARE(window.currentDocument()->m_filePath, path);
    QCOMPARE(recent.m_files.value(0).m_path, path);
    QCOMPARE(recent.m_recentFileFolder, m_dir->path());
    QVERIFY(DialogSeam::messageTexts().isEmpty());
}

// Every type the program reads may be dragged onto the window; other files are refused.
void TestFileRoutes::dragTakesEveryReadableType()
{
    MainWindow window;
    for (const FileTypes::Type &type : FileTypes::all()) {
        QMimeData data;
        data.setUrls({ QUrl::fromLocalFile(m_dir->filePath(QStringLiteral("plan.") + type.suffixText())) });
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        enter.setAccepted(false);
        window.drag(&enter);
        QVERIFY2(enter.isAccepted() == type.opens(), type.suffix);
    }
}

void TestFileRoutes::unknownSuffixIsNoFileOfOurs_data()
{
    QTest::addColumn<Route>("route");
    for (Route route : { Route::OpenDialog, Route::Drop, Route::StartUp })
        QTest::addRow("%s", routeName(route)) << route;
}

// A name of no type in the table opens nothing and is not remembered; asked for, it is told
// as of an unknown type.
void TestFileRoutes::unknownSuffixIsNoFileOfOurs()
{
    QFETCH(Route, route);
    const QString path = m_dir->filePath(QStringLiteral("plan.TLPX"));
    QVERIFY(QFile::copy(writePlan(QStringLiteral("plan.tlpx")), path));
    const QStringList before = recentState();
    MainWindow window;
    QVERIFY(!runRoute(window, route, path, true));
    QTRY_COMPARE(
        DialogSeam::messageTexts(), QStringList { QStringLiteral("Open file failed!\n%1: unknown type").arg(path) });
    QCOMPARE(recentState(), before);
}

// The drop took only packages and workbooks; a Microsoft Project XML file opens as from the
// Open dialog.
void TestFileRoutes::projectXmlOpensByDrop()
{
    const QString source = QStringLiteral(TAVLO_SOURCE_DIR "/ganttmodule/autotests/data/linklags.xml");
    const QString path = m_dir->filePath(QStringLiteral("relations.xml"));
    QVERIFY(QFile::copy(source, path));
    MainWindow window;
    QVERIFY(runRoute(window, Route::Drop, path));
    TLDocument *doc = window.currentDocument();
    QVERIFY(doc->taskCount() > 0);
    QCOMPARE(doc->m_fileName, QStringLiteral("relations"));
    QCOMPARE(TLDocument::s_config.m_recentFiles.m_files.value(0).m_path, path);
}

void TestFileRoutes::saveAsOfferedTypesWriteByTheirOwnRule_data()
{
    QTest::addColumn<bool>("fromRecentFolder");
    QTest::newRow("Save As") << false;
    QTest::newRow("recent folder") << true;
}

// Both Save As routes apply the same rule by type: a package is adopted and remembered,
// a workbook is remembered as a file the program can open again, a PDF only by its folder.
void TestFileRoutes::saveAsOfferedTypesWriteByTheirOwnRule()
{
    QFETCH(bool, fromRecentFolder);
    TLRecentFileManager &recent = TLDocument::s_config.m_recentFiles;
    recent.addRecentFolder(m_dir->filePath(QStringLiteral("x.tlpx")), 1, QString());
    MainWindow window;
    window.newDrawing();
    TLDocument *doc = window.currentDocument();
    window.updateSaveRecentFolderList();
    const auto saveAs = [&](const QString &name, const QString &filter) {
        DialogSeam::queueFile(m_dir->filePath(name), filter);
        // A workbook's columns are mapped first.
        if (filter.contains(QLatin1String("xls")))
            DialogSeam::queueButton(QStringLiteral("OK"));
        if (fromRecentFolder)
            QTest::mouseClick(firstRow(window.saveFolderList()), Qt::LeftButton);
        else
            window.saveAs();
        // A package is written aside; the document takes the path once the file is there.
        TLPackageSave::waitForAll();
    };
    saveAs(QStringLiteral("chart"), QStringLiteral("Adobe PDF(*.pdf)"));
    QVERIFY(QFileInfo::exists(m_dir->filePath(QStringLiteral("chart.pdf"))));
    QVERIFY(recent.m_files.isEmpty());
    QCOMPARE(recent.m_recentFileFolder, m_dir->path());
    QVERIFY(doc->m_filePath.isEmpty());

    saveAs(QStringLiteral("sheet"), QStringLiteral("Excel Format(*.xlsx)"));
    QCOMPARE(recent.m_files.value(0).m_path, m_dir->filePath(QStringLiteral("sheet.xlsx")));
    QVERIFY(doc->m_filePath.isEmpty());

    saveAs(QStringLiteral("plan"), QStringLiteral("Quillfern Tavloplan XML Files (*.tlpx)"));
    QCOMPARE(doc->m_filePath, m_dir->filePath(QStringLiteral("plan.tlpx")));
    QCOMPARE(recent.m_files.value(0).m_path, doc->m_filePath);
    QVERIFY(DialogSeam::messageTexts().isEmpty());
}

QTEST_MAIN(TestFileRoutes)
#include "tst_fileroutes.moc"
