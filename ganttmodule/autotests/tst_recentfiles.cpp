/*
 * Checks how the manager of recent files and folders fills, orders, shortens, shows and stores its
 * lists. A test builds its own manager, fills it through the add calls or by appending straight to
 * its public lists, and then compares either those lists or the display items that getRecentFiles
 * and getRecentFolder make from them. The stored XML file is the one state the tests share, so
 * init() removes it before each run. The tests of saving and loading go through that file, while
 * the others stay in memory.
 */
#include "model/tlrecentfilemanager.h"
#include "tlfilepathmanager.h"

#include <QDomDocument>
#include <QStandardPaths>
#include <QtTest>

using Items = QVector<TLRecentFileManager::RecFileInfo>;

class TestRecentFiles : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls this before every test function and again before every data row, so no test
    // sees a list stored by the one before it.
    void init();
    void initialFolders();
    void openingTwiceKeepsOneEntry();
    void typeFromPath();
    void shortenedOnDisplay();
    void locations_data();
    void locations();
    void folderItems();
    void moveAndDelete();
    void fileRoundTrip();
    void readsListAmongRootChildrenOnly();
    void damagedFiles_data();
    void damagedFiles();

private:
    // The manager is never told this path; fileRoundTrip shows that save() writes here, and
    // damagedFiles relies on load() reading here.
    static QString recentPath() { return TLFilePathManager::configPath(QStringLiteral("RecentFiles.xml")); }
    static QString home() { return QStandardPaths::writableLocation(QStandardPaths::HomeLocation); }
    static QString documents() { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); }
};

void TestRecentFiles::init() { QFile::remove(recentPath()); }

// With no stored file and no load(), the limit is 60 entries and each of the remembered folders
// starts at the documents location.
void TestRecentFiles::initialFolders()
{
    const TLRecentFileManager manager;
    QCOMPARE(manager.m_maxCount, 60);
    QCOMPARE(manager.m_recentFileFolder, documents());
    QCOMPARE(manager.m_symbolFolder, documents());
    QCOMPARE(manager.m_libraryFolder, documents());
}

// Newest entries come first. Opening a, b and a again gives the files a, b and the folders /p, /q,
// so a known entry moves to the front instead of being added a second time.
void TestRecentFiles::openingTwiceKeepsOneEntry()
{
    TLRecentFileManager manager;
    manager.addOpenFileInfo(QStringLiteral("/p/a.tlpx"), 1, QString());
    manager.addOpenFileInfo(QStringLiteral("/q/b.tlpx"), 1, QString());
    manager.addOpenFileInfo(QStringLiteral("/p/a.tlpx"), 1, QString());
    QCOMPARE(manager.m_files.size(), 2);
    QCOMPARE(manager.m_files.first().m_path, QStringLiteral("/p/a.tlpx"));
    QCOMPARE(manager.m_folders.size(), 2);
    QCOMPARE(manager.m_folders.first().m_path, QStringLiteral("/p"));
    QCOMPARE(manager.m_recentFileFolder, QStringLiteral("/p"));
    // An entry is known by path and type together, so a change to the duplicate check has to
    // compare both.
    manager.addRecentFile(QStringLiteral("/p/a.tlpx"), 2, QString());
    QCOMPARE(manager.m_files.size(), 3); // the same path under another type is another entry
}

// With type 0 passed in, the type is worked out from the folder names in the path. Each save goes
// to the front of the list, which is why first() is always the entry just added.
void TestRecentFiles::typeFromPath()
{
    TLRecentFileManager manager;
    // The path holds both Team and Personal, and Team wins with type 4. The team name passed in is
    // dropped, and a file of this type adds no entry to the folder list.
    manager.addSaveFileInfo(QStringLiteral("/c/Team/x/Personal/y.tlpx"), 0, QStringLiteral("ignored"));
    QCOMPARE(manager.m_files.first().m_type, 4u);
    QVERIFY(manager.m_files.first().m_teamName.isEmpty());
    QVERIFY(manager.m_folders.isEmpty());
    manager.addSaveFileInfo(QStringLiteral("/c/Public/y.tlpx"), 0, QString());
    QCOMPARE(manager.m_files.first().m_type, 3u);
    manager.addSaveFileInfo(QStringLiteral("/c/local/y.tlpx"), 0, QString());
    QCOMPARE(manager.m_files.first().m_type, 1u);
    // Three files have been saved by now, but only one of their folders is listed.
    QCOMPARE(manager.m_folders.size(), 1);
}

// Adding does not enforce the limit; reading the list for display does, and it cuts the stored
// list as well as the items it returns.
void TestRecentFiles::shortenedOnDisplay()
{
    TLRecentFileManager manager;
    for (int i = 0; i < 61; ++i)
        manager.addRecentFile(QStringLiteral("/f/%1.tlpx").arg(i), 1, QString());
    QCOMPARE(manager.m_files.size(), 61);
    Items items;
    manager.getRecentFiles(items);
    QCOMPARE(items.size(), 60);
    QCOMPARE(manager.m_files.size(), 60);
    // The files run from /f/0 to /f/60 with the newest first, so cutting 61 entries to 60 drops
    // /f/0 and leaves /f/1 last.
    QCOMPARE(manager.m_files.last().m_path, QStringLiteral("/f/1.tlpx"));
    // A negative limit has to act like zero. Both getters must cope with it, and the stored file
    // list ends up empty too.
    manager.m_maxCount = -3;
    Items none;
    manager.getRecentFolder(none);
    manager.getRecentFiles(none);
    QVERIFY(none.isEmpty());
    QVERIFY(manager.m_files.isEmpty());
}

void TestRecentFiles::locations_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<uint>("type");
    QTest::addColumn<QString>("team");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("location");
    const QString docs = documents();
    // Only the last component of the documents path is shown, so a path such as /home/u/Documents
    // is displayed from Documents onwards.
    const QString docsName = docs.mid(docs.lastIndexOf(QLatin1Char('/')) + 1);
    QTest::newRow("below documents") << docs + "/Plans/a.tlpx" << 1u << ""
                                     << "a.tlpx" << docsName + ">Plans";
    // Whole path components: a sibling folder that only starts like home is not home.
    QTest::newRow("home prefix is no component") << home() + "ing/x/a.tlpx" << 1u << ""
                                                 << "a.tlpx" << QString(home() + "ing/x").replace('/', '>');
    // Outside the known folders the full folder path is shown. Its leading slash is turned into >
    // as well, hence the > at the front.
    QTest::newRow("outside known folders") << "/srv/p/a.tlpx" << 1u << ""
                                           << "a.tlpx"
                                           << ">srv>p";
    // A stored team name replaces the folder taken from the path: Design is shown and x is not.
    // The next row has no name and falls back to x, the folder below Team.
    QTest::newRow("team with name") << "/c/Team/x/a.tlpx" << 4u << "Design"
                                    << "a.tlpx"
                                    << ">Design";
    QTest::newRow("team without name") << "/c/Team/x/a.tlpx" << 4u << ""
                                       << "a.tlpx"
                                       << ">x";
    QTest::newRow("personal") << "/c/Personal/Plans/a.tlpx" << 2u << ""
                              << "a.tlpx"
                              << ">Plans";
    // The type says 2, but Personally is not the path component Personal, so there is nothing to
    // cut and the whole folder path is shown.
    QTest::newRow("personal lookalike") << "/c/Personally/a.tlpx" << 2u << ""
                                        << "a.tlpx"
                                        << ">c>Personally";
    // Type 0 gives an empty location even though the path has a folder.
    QTest::newRow("no type") << "/c/a.tlpx" << 0u << ""
                             << "a.tlpx"
                             << "";
}

void TestRecentFiles::locations()
{
    QFETCH(QString, path);
    QFETCH(uint, type);
    QFETCH(QString, team);
    QFETCH(QString, name);
    QFETCH(QString, location);
    TLRecentFileManager manager;
    // Appended directly, because the add calls may work out a type from the path or drop the team
    // name, and these rows need exact combinations of the two.
    manager.m_files.append(TLRecentFileManager::RecFile { type, path, team });
    Items items;
    manager.getRecentFiles(items);
    QCOMPARE(items.size(), 1);
    QCOMPARE(items.first().m_name, name);
    QCOMPARE(items.first().m_folder, location);
    QCOMPARE(items.first().m_path, path);
}

// For a folder entry the path is itself the folder, so the name is its last component and the
// location includes that component too.
void TestRecentFiles::folderItems()
{
    TLRecentFileManager manager;
    manager.m_folders.append(TLRecentFileManager::RecFile { 2, QStringLiteral("/c/Personal/Plans"), QString() });
    manager.m_folders.append(TLRecentFileManager::RecFile { 2, QStringLiteral("/c/Personal"), QString() });
    manager.m_folders.append(TLRecentFileManager::RecFile { 1, documents() + QStringLiteral("/Plans"), QString() });
    Items items;
    manager.getRecentFolder(items);
    QCOMPARE(items.size(), 3);
    QCOMPARE(items.at(0).m_name, QStringLiteral("Plans"));
    // The whole last folder name is shown; nothing is cut from it.
    QCOMPARE(items.at(0).m_folder, QStringLiteral(">Plans"));
    // Nothing is left below Personal here, so name and location are both empty, yet the entry
    // still takes its place among the items.
    QVERIFY(items.at(1).m_name.isEmpty());
    QVERIFY(items.at(1).m_folder.isEmpty());
    QCOMPARE(items.at(2).m_name, QStringLiteral("Plans"));
    QVERIFY(items.at(2).m_folder.endsWith(QStringLiteral(">Plans")));
}

// Positions count from the newest entry. After the three adds the files are 3, 2, 1, so moving
// position 2 to the top gives 1, 3, 2.
void TestRecentFiles::moveAndDelete()
{
    TLRecentFileManager manager;
    for (const char *path : { "/a/1.tlpx", "/b/2.tlpx", "/c/3.tlpx" })
        manager.addRecentFile(QLatin1String(path), 1, QString());
    manager.moveRecentFileTop(2);
    QCOMPARE(manager.m_files.first().m_path, QStringLiteral("/a/1.tlpx"));
    // Position 3 is one past the end, -1 is before the start and /nowhere is not listed; all of
    // them must leave the list as it is.
    manager.moveRecentFileTop(3);
    manager.delRecentFile(-1);
    manager.delRecentFile(QStringLiteral("/nowhere"));
    QCOMPARE(manager.m_files.size(), 3);
    manager.delRecentFile(QStringLiteral("/b/2.tlpx"));
    manager.delRecentFile(0);
    QCOMPARE(manager.m_files.size(), 1);
    // The folders are still /c, /b, /a, since moving and deleting files does not touch them.
    // Position 1 is therefore /b.
    manager.moveRecentFolderTop(1);
    QCOMPARE(manager.m_folders.first().m_path, QStringLiteral("/b"));
    manager.delRecentFolder(5);
    manager.delRecentFolder(0);
    QCOMPARE(manager.m_folders.size(), 2);
    // The setter takes the path of a file and keeps its directory. A bare file name, as used below
    // for the library, gives the current directory ".".
    manager.setSymbolFolder(QStringLiteral("/s/pic.png"));
    QCOMPARE(manager.m_symbolFolder, QStringLiteral("/s"));
    manager.setLibraryFolder(QStringLiteral("bare.png"));
    QCOMPARE(manager.m_libraryFolder, QStringLiteral("."));
}

void TestRecentFiles::fileRoundTrip()
{
    TLRecentFileManager manager;
    manager.addOpenFileInfo(QStringLiteral("/p/a.tlpx"), 1, QString());
    // Added second, so it is written first. It changes neither the last used folder, which stays
    // /p, nor the folder list, which is why one folder is read back.
    manager.addRecentFile(QStringLiteral("/c/Team/t/b.tlpx"), 4, QStringLiteral("Design"));
    manager.m_symbolFolder = QStringLiteral("/sym");
    QVERIFY(manager.save());

    QFile file(recentPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>"));
    QDomDocument doc;
    QVERIFY(doc.setContent(bytes));
    QStringList order;
    for (QDomElement e = doc.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        order << e.tagName();
    // The order of the root's children is part of the stored format, so this fails if save()
    // writes them in another order.
    QCOMPARE(order, (QStringList { "RecentFile", "RecentSymbol", "RecentLibrary", "RecentFiles", "RecentFolders" }));
    const QDomElement first = doc.documentElement().firstChildElement("RecentFiles").firstChildElement();
    QCOMPARE(first.attribute("TeamName"), QStringLiteral("Design"));
    // The attribute is left out when there is no team name, not written as an empty text.
    QVERIFY(!first.nextSiblingElement().hasAttribute("TeamName"));

    TLRecentFileManager read;
    read.load();
    QCOMPARE(read.m_recentFileFolder, QStringLiteral("/p"));
    QCOMPARE(read.m_symbolFolder, QStringLiteral("/sym"));
    QCOMPARE(read.m_files.size(), 2);
    QCOMPARE(read.m_files.at(0).m_type, 4u);
    QCOMPARE(read.m_files.at(0).m_teamName, QStringLiteral("Design"));
    QCOMPARE(read.m_files.at(1).m_path, QStringLiteral("/p/a.tlpx"));
    QCOMPARE(read.m_folders.size(), 1);
}

// The root and the list inside it share the tag RecentFiles, and RecentFile is both the last
// folder and an entry's tag. A search through all descendants could take /a.tlpx for the last
// folder, so parse() has to look at direct children.
void TestRecentFiles::readsListAmongRootChildrenOnly()
{
    QDomDocument doc;
    QVERIFY(doc.setContent(QStringLiteral("<RecentFiles><RecentFile V=\"/last\"/><RecentFiles>"
                                          "<RecentFile V=\"/a.tlpx\" Type=\"1\"/><Other V=\"/b.tlpx\"/>"
                                          "</RecentFiles></RecentFiles>")));
    TLRecentFileManager manager;
    QVERIFY(manager.parse(doc.documentElement()));
    QCOMPARE(manager.m_recentFileFolder, QStringLiteral("/last"));
    // An entry counts whatever its tag is, so Other is read too. It has no Type attribute, which
    // reads as 0 and leaves its location empty.
    QCOMPARE(manager.m_files.size(), 2);
    QCOMPARE(manager.m_files.at(1).m_type, 0u);
    Items items;
    manager.getRecentFiles(items);
    QVERIFY(items.at(1).m_folder.isEmpty());
}

void TestRecentFiles::damagedFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("not xml") << QByteArray("<RecentFiles><RecentFiles>");
    QTest::newRow("other root") << QByteArray("<Other><RecentFile V=\"/x\"/></Other>");
    // A well-formed file that declares an entity is refused as a whole: the folder stays at its
    // default and does not become /x.
    QTest::newRow("entities") << QByteArray("<!DOCTYPE RecentFiles [<!ENTITY e \"/x\">]>"
                                            "<RecentFiles><RecentFile V=\"&e;\"/></RecentFiles>");
}

void TestRecentFiles::damagedFiles()
{
    QFETCH(QByteArray, bytes);
    QFile file(recentPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // Closing flushes the bytes to disk, so that load() below reads the complete file.
    file.close();
    TLRecentFileManager manager;
    manager.load();
    QVERIFY(manager.m_files.isEmpty());
    QCOMPARE(manager.m_recentFileFolder, documents());
}

// The class is declared in a .cpp file, so the moc output has to be included after it for the
// Q_OBJECT code to be built.
QTEST_MAIN(TestRecentFiles)
#include "tst_recentfiles.moc"
