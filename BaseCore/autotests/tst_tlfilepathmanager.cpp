/*
 * Checks the paths that TLFilePathManager hands out for configuration, application data and
 * temporary files, and which folders exist once it has been asked. The answers depend on
 * XDG_CONFIG_HOME, TMPDIR and TAVLOPLAN_DATA_DIR, so tests point these at scratch folders and put
 * them back at their end. The process must start with the first two set, since several tests
 * compare results with their values. The index counters also live as long as the process, which
 * ties their test to what ran before it.
 */
#include "tlfilepathmanager.h"

#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

class TestTLFilePathManager : public QObject
{
    Q_OBJECT
private slots:
    void configFolderUnderXdg();
    void configFolderEndsWithTavlo();
    void configDirMakesOneLevel();
    void configFailsWithoutFolder();
    void appFolders();
    void fileRandNameFields_data();
    void fileRandNameFields();
    void shortRandName();
    void temporaryAreaIsPrivate();
    void temporaryNamesNeverCollide();
    void temporaryAreaRefusesLink();
    void counters();

private:
    QByteArray m_savedXdg;
};

static QString xdgHome() { return qEnvironmentVariable("XDG_CONFIG_HOME"); }

void TestTLFilePathManager::configFolderUnderXdg()
{
    // This holds only while XDG_CONFIG_HOME itself does not end in Tavlo or TavloProject; the next
    // test covers those endings.
    const QString expected = xdgHome() + QStringLiteral("/Tavlo/TavloProject");
    QCOMPARE(TLFilePathManager::configPath(), expected);
    QVERIFY(QFileInfo(expected).isDir());
    QCOMPARE(TLFilePathManager::configPath(QStringLiteral("settings.xml")), expected + QStringLiteral("/settings.xml"));
    // Passing a file name only appends it to the folder: the folder is made, the file is not.
    QVERIFY(!QFileInfo::exists(expected + QStringLiteral("/settings.xml")));
}

// Folder names already at the end of the config home are not doubled. A home of x/Tavlo gives
// x/Tavlo/TavloProject, and a home of x/TavloProject is used as it stands.
void TestTLFilePathManager::configFolderEndsWithTavlo()
{
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    QTemporaryDir scratch;
    const QString tavlo = scratch.path() + QStringLiteral("/Tavlo");
    QVERIFY(QDir().mkpath(tavlo));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(tavlo));
    QCOMPARE(TLFilePathManager::configPath(), tavlo + QStringLiteral("/TavloProject"));
    const QString product = scratch.path() + QStringLiteral("/TavloProject");
    QVERIFY(QDir().mkpath(product));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(product));
    QCOMPARE(TLFilePathManager::configPath(), product);
    qputenv("XDG_CONFIG_HOME", saved);
}

void TestTLFilePathManager::configDirMakesOneLevel()
{
    const QString autosave = TLFilePathManager::configDir(QStringLiteral("autosave"));
    QCOMPARE(autosave, TLFilePathManager::configPath() + QStringLiteral("/autosave"));
    QVERIFY(QFileInfo(autosave).isDir());
    QCOMPARE(TLFilePathManager::configDir(), TLFilePathManager::configPath());
    // Only one level below the config folder is accepted, so a name with a slash gives an empty
    // string rather than a nested folder.
    QVERIFY(TLFilePathManager::configDir(QStringLiteral("a/b")).isEmpty());
}

void TestTLFilePathManager::configFailsWithoutFolder()
{
    if (::getuid() == 0)
        QSKIP("root can write anywhere");
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    QTemporaryDir scratch;
    // Without write permission no subfolder can be made in the scratch folder, so both calls must
    // report failure by an empty string. Root is not held back by permission bits, hence the skip
    // above.
    QFile::setPermissions(scratch.path(), QFile::ReadOwner | QFile::ExeOwner);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(scratch.path()));
    QVERIFY(TLFilePathManager::configPath().isEmpty());
    QVERIFY(TLFilePathManager::configDir(QStringLiteral("autosave")).isEmpty());
    qputenv("XDG_CONFIG_HOME", saved);
    QFile::setPermissions(scratch.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TestTLFilePathManager::appFolders()
{
    QVERIFY(TLFilePathManager::appConfigDir().endsWith(QStringLiteral("/Config/")));
    QVERIFY(TLFilePathManager::appLibraryDir().endsWith(QStringLiteral("/library/")));
    // Test programs live in build/tests, so the application folder is build/.
    QCOMPARE(TLFilePathManager::macAppPath() + QStringLiteral("/tests"), QCoreApplication::applicationDirPath());
    // The value ends in a slash on purpose: the result must have a single slash before Config. The
    // variable is removed again below so that later look-ups use the application folder.
    qputenv("TAVLOPLAN_DATA_DIR", "/opt/tavlo/");
    QCOMPARE(TLFilePathManager::appConfigDir(), QStringLiteral("/opt/tavlo/Config/"));
    qunsetenv("TAVLOPLAN_DATA_DIR");
}

void TestTLFilePathManager::fileRandNameFields_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("prefix");
    // The prefix is hour, minute, second and millisecond in hex without padding: 23 is 17, 59 is
    // 3b twice and 999 is 3e7. In the morning row 45 milliseconds become 2d.
    QTest::newRow("last millisecond") << QTime(23, 59, 59, 999) << "173b3b3e7";
    QTest::newRow("midnight") << QTime(0, 0, 0, 0) << "0000";
    QTest::newRow("morning") << QTime(9, 5, 7, 45) << "9572d";
}

void TestTLFilePathManager::fileRandNameFields()
{
    QFETCH(QTime, time);
    QFETCH(QString, prefix);
    const QString name = TLFilePathManager::fileRandName(time);
    QVERIFY2(name.startsWith(prefix), qPrintable(name));
    bool ok = false;
    // What follows the time prefix must be a plain decimal number from 0 to 255. An empty rest
    // fails too, because toInt rejects it.
    const int random = name.mid(prefix.size()).toInt(&ok);
    QVERIFY(ok);
    QVERIFY(random >= 0 && random <= 255);
}

void TestTLFilePathManager::shortRandName()
{
    // The hour may turn during the call: either side of it is right.
    const QString before = QDateTime::currentDateTime().toString(QStringLiteral("ddhh"));
    const QString name = TLFilePathManager::shortRandName();
    const QString after = QDateTime::currentDateTime().toString(QStringLiteral("ddhh"));
    QVERIFY(name.startsWith(before) || name.startsWith(after));
    // Four digits of day and hour leave one or two characters for the random part.
    QVERIFY(name.size() >= 5 && name.size() <= 6);
}

void TestTLFilePathManager::temporaryAreaIsPrivate()
{
    const QString area = TLFilePathManager::templatePath();
    QVERIFY(!area.isEmpty());
    QVERIFY(area.startsWith(qEnvironmentVariable("TMPDIR")));
    QVERIFY(area.endsWith(QStringLiteral("/TavloProject-") + QString::number(::getuid())));
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(area).constData(), &st), 0);
    // The mask drops the file type bits from st_mode and leaves the permissions, which must give
    // the owner full access and group and others none.
    QCOMPARE(int(st.st_mode & 0777), 0700);

    const QString png = TLFilePathManager::templatePathName(QStringLiteral(".png"));
    QVERIFY(png.endsWith(QStringLiteral(".png")));
    QCOMPARE(QFileInfo(png).absolutePath(), area);
    QVERIFY(QFileInfo(png).fileName().startsWith(QStringLiteral("tavlo_temp_")));
}

void TestTLFilePathManager::temporaryNamesNeverCollide()
{
    // A set drops duplicates, so a size of 50 after 50 rounds proves that no name or folder came
    // twice.
    QSet<QString> names;
    QSet<QString> folders;
    for (int i = 0; i < 50; ++i) {
        names.insert(TLFilePathManager::templatePathName(QStringLiteral(".xml")));
        const QString folder = TLFilePathManager::templateFolder();
        QVERIFY(folder.endsWith(QLatin1Char('/')));
        QVERIFY(QFileInfo(folder).isDir());
        QVERIFY(TLFilePathManager::isInsideTemporaryArea(folder));
        folders.insert(folder);
    }
    QCOMPARE(names.size(), 50);
    QCOMPARE(folders.size(), 50);
}

void TestTLFilePathManager::temporaryAreaRefusesLink()
{
    const QByteArray saved = qgetenv("TMPDIR");
    QTemporaryDir scratch;
    QTemporaryDir elsewhere;
    const QString area = scratch.path() + QStringLiteral("/TavloProject-") + QString::number(::getuid());
    // A link already stands where the area would be made. It points to a real folder, so a check
    // that followed links would accept it; instead all three calls must give an empty string.
    QVERIFY(QFile::link(elsewhere.path(), area));
    qputenv("TMPDIR", QFile::encodeName(scratch.path()));
    QVERIFY(TLFilePathManager::templatePath().isEmpty());
    QVERIFY(TLFilePathManager::templateFolder().isEmpty());
    QVERIFY(TLFilePathManager::templatePathName(QStringLiteral(".x")).isEmpty());
    qputenv("TMPDIR", saved);
}

void TestTLFilePathManager::counters()
{
    // Numbers start at 001 only if nothing earlier in this process has drawn one, so a test that
    // uses these counters must come after this one. Files and folders count separately.
    QCOMPARE(TLFilePathManager::fileIndStr(), QStringLiteral("001"));
    QCOMPARE(TLFilePathManager::fileIndStr(), QStringLiteral("002"));
    QCOMPARE(TLFilePathManager::folderIndStr(), QStringLiteral("001"));
    // Two numbers are gone already, so the loop draws 003 to 999. The next one simply grows to
    // four digits instead of wrapping or being cut.
    for (int i = 3; i < 1000; ++i)
        TLFilePathManager::fileIndStr();
    QCOMPARE(TLFilePathManager::fileIndStr(), QStringLiteral("1000"));
}

QTEST_GUILESS_MAIN(TestTLFilePathManager)
#include "tst_tlfilepathmanager.moc"
