/*
 * Checks how TLConfig reads and writes its settings file, key by key, and which defaults stand in
 * for missing or unusable values. Most tests pass a few elements to loadKeys, which wraps them in
 * a root element, writes the user's file and returns a freshly loaded TLConfig. Loading also
 * changes process-wide state, the TLVersion language, locale and cloud address, so tests can
 * affect one another through it. Qt runs init and cleanup around each test function and each data
 * row, which removes the user's file and the data directory variable in between.
 */
#include "document/tldocument.h"
#include "model/tlconfig.h"
#include "tlfilepathmanager.h"
#include "tlversion.h"

#include <QDomDocument>
#include <QtTest>

class TestConfig : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void writesTheKeysInOrder();
    void roundTrip();
    void missingKeysKeepDefaults();
    void shippedDefaultUsedWhenUserFileUnreadable_data();
    void shippedDefaultUsedWhenUserFileUnreadable();
    void nothingReadableChangesNothing();
    void values_data();
    void values();
    void languageSetsTheLocale_data();
    void languageSetsTheLocale();
    void workDays();
    void lists();
    void formatMarks();
    void windowRectangle();
    void numbersOutOfRangeTakeTheirDefault_data();
    void numbersOutOfRangeTakeTheirDefault();
    void recentColours();
    void networkAddresses();

private:
    static QString userFile() { return TLFilePathManager::configPath(QStringLiteral("settings.xml")); }
    // Static helpers can use QVERIFY, but a failure there only leaves the helper: the calling test
    // runs on with whatever file is on disk.
    static void writeUserFile(const QByteArray &bytes);
    static TLConfig loadKeys(const QString &keys);
    // Stays empty, so that pointing the data directory here leaves load without a default file to
    // fall back on. The directory is removed together with the test object.
    QTemporaryDir m_data;
};

// The element order that save must produce. The array is compared as a whole list, so a key added
// to save, dropped from it or moved has to be changed here too, along with the count of 44 in the
// test below.
static const char *const orderedKeys[] = { "MouseSensitive", "MinValidDist", "MinValidSize", "HideCptsMinSize",
    "AutoSaveElapse", "UndoLevel", "RecentTemplates", "RecentFileNum", "DefaultTheme", "ExportFilename",
    "m_isShowSpecificTime", "m_isChangDelaytime", "m_isKeepTimeFromtask", "ExpSize", "ExpZoom", "ExpShapes",
    "ExpSolution", "ExpSolutionX", "ExpSolutionY", "ExpUnit", "HSpacing", "VSpacing", "ApplyTheme", "ExportFlag",
    "DefaultFont", "DefaultFontClr", "DefaultFillClr", "Language", "WorkDay", "MajorUnit", "MinorUnit", "StartDate",
    "FinishDate", "StartTime", "FinishTime", "DateFormat", "TimeFormat", "CurrencyUnit", "WindowPos", "Lib",
    "OpenLibIdx", "ShapeColors", "ShapeFonts", "LastCrashTime" };

// Gives each test and each data row a start without a user file. The locale is not reset here, so
// a test that changes it and cares about later ones has to put it back itself.
void TestConfig::init()
{
    QFile::remove(userFile());
    qunsetenv("TAVLOPLAN_DATA_DIR");
    TLVersion::s_langID = 1;
}

// Runs even when a check has ended the test early, so the variable set by
// nothingReadableChangesNothing cannot leak into the tests after it.
void TestConfig::cleanup() { qunsetenv("TAVLOPLAN_DATA_DIR"); }

// Writes the bytes unchanged, without a root element or declaration, so that a test can also store
// content that is not XML. Truncate matters when one test writes several files in a row: no tail
// of a longer one remains.
void TestConfig::writeUserFile(const QByteArray &bytes)
{
    QFile file(userFile());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// The result of load is not checked, and the config is returned by value. Since the object starts
// out new, each member that the given keys do not touch shows its default after a load.
TLConfig TestConfig::loadKeys(const QString &keys)
{
    writeUserFile(QStringLiteral("<Settings Version=\"2.1\">%1</Settings>").arg(keys).toUtf8());
    TLConfig config;
    config.load(QStringLiteral("settings.xml"));
    return config;
}

void TestConfig::writesTheKeysInOrder()
{
    TLConfig config;
    // An index without a language code of its own: further down it is expected to be stored as
    // "en", so the file still names a language that can be read back.
    config.m_language = 9;
    QVERIFY(config.save(QStringLiteral("settings.xml")));
    QFile file(userFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>"));
    // Pins the layout as well as the content: each key on a line of its own, indented by four
    // spaces.
    QVERIFY(bytes.contains("\n    <MouseSensitive"));
    QDomDocument doc;
    QVERIFY(doc.setContent(bytes));
    const QDomElement root = doc.documentElement();
    QCOMPARE(root.tagName(), QStringLiteral("Settings"));
    QCOMPARE(root.attribute("Version"), QStringLiteral("2.1"));
    QStringList written;
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        written << e.tagName();
    // Comparing whole lists checks names, order and duplicates in one step, which looking up
    // single keys would not do.
    QStringList expected;
    for (const char *key : orderedKeys)
        expected << QLatin1String(key);
    QCOMPARE(written.size(), 44);
    QCOMPARE(written, expected);
    QCOMPARE(root.firstChildElement("MouseSensitive").attribute("V"), QStringLiteral("1.5"));
    QCOMPARE(root.firstChildElement("MinValidDist").attribute("V"), QStringLiteral("5"));
    QCOMPARE(root.firstChildElement("ExportFilename").attribute("V"), QStringLiteral("TRUE"));
    QCOMPARE(root.firstChildElement("ExpUnit").attribute("V"), QStringLiteral("pixel"));
    QCOMPARE(root.firstChildElement("ExportFlag").attribute("V"), QStringLiteral("9568255"));
    QCOMPARE(root.firstChildElement("Language").attribute("V"), QStringLiteral("en"));
    QCOMPARE(root.firstChildElement("WorkDay").attribute("V"), QStringLiteral("1;1;1;1;1;0;0"));
    // Two empty lists are stored differently: an empty Lib has no V attribute at all, while an
    // empty ShapeColors keeps one with no text in it.
    QVERIFY(!root.firstChildElement("Lib").hasAttribute("V"));
    QVERIFY(root.firstChildElement("ShapeColors").hasAttribute("V"));
    // M marks a format as set. Nothing has set a flag on this new object, so the attribute must be
    // absent; formatMarks shows that its mere presence counts on reading.
    QVERIFY(!root.firstChildElement("DateFormat").hasAttribute("M"));
    const QDomElement window = root.firstChildElement("WindowPos");
    QCOMPARE(window.attribute("X"), QStringLiteral("0"));
    QCOMPARE(window.attribute("Width"), QStringLiteral("0"));
    QCOMPARE(window.attribute("Height"), QStringLiteral("0"));
    // The Recovery switch is understood by load, as formatMarks shows, but save does not write it.
    QVERIFY(root.firstChildElement("Recovery").isNull());
}

// Gives the members values that differ from their defaults, so that a key lost on the way shows up
// as a default instead of passing unnoticed. The second object is new and gets its values from the
// file alone.
void TestConfig::roundTrip()
{
    TLConfig config;
    // 2.25 has an exact binary form, so the float can be compared for equality after its trip
    // through text.
    config.m_mouseSensitive = 2.25f;
    config.m_autoSaveElapse = 120;
    config.m_undoLevel = 15;
    config.m_recentFileNum = 7;
    config.m_exportFilename = false;
    config.m_isChangDelaytime = true;
    config.m_expUnit = 2;
    // All 32 bits set, 4294967295, does not fit a signed int. It would come back wrong if either
    // direction went through int, and so would the crash time of 4000000000 below.
    config.m_exportFlag = 0xFFFFFFFFu;
    config.m_defaultFont = QStringLiteral("DejaVu Sans");
    config.m_language = 3;
    // The default week is 1;1;1;1;1;0;0. Turning one day on and another off shows that both values
    // are read, and that each lands at its own index.
    config.m_workDays[5] = true;
    config.m_workDays[0] = false;
    config.m_startDate = -5;
    config.m_dateFormat = QStringLiteral("yyyy-MM-dd");
    config.m_currencyUnit = QStringLiteral("EUR");
    config.m_formatSetFlags = TLConfig::DateFormatSet | TLConfig::CurrencyUnitSet;
    config.m_windowRect = QRect(100, 200, 800, 600);
    config.m_libs = QStringList { QStringLiteral("a"), QStringLiteral("b") };
    config.m_shapeColors = QStringList { QStringLiteral("#ff0000"), QStringLiteral("#00ff00") };
    config.m_lastCrashTime = 4000000000u;
    QVERIFY(config.save(QStringLiteral("settings.xml")));

    TLConfig read;
    QVERIFY(read.load(QStringLiteral("settings.xml")));
    QCOMPARE(read.m_mouseSensitive, 2.25f);
    QCOMPARE(read.m_autoSaveElapse, 120u);
    QCOMPARE(read.m_undoLevel, 15);
    QCOMPARE(read.m_recentFileNum, 7);
    // The limit of the recent file list is not stored separately: load has to pass RecentFileNum
    // on to it, or the list would keep its default of 50.
    QCOMPARE(read.m_recentFiles.m_maxCount, 7);
    QVERIFY(!read.m_exportFilename);
    QVERIFY(read.m_isChangDelaytime);
    QCOMPARE(read.m_expUnit, 2);
    QCOMPARE(read.m_exportFlag, 0xFFFFFFFFu);
    QCOMPARE(read.m_defaultFont, QStringLiteral("DejaVu Sans"));
    QCOMPARE(read.m_language, 3);
    // Loading reaches beyond the object: language index 3 also becomes the global language and
    // switches the global locale to German.
    QCOMPARE(TLVersion::s_langID, 3);
    QCOMPARE(TLVersion::s_locale.language(), QLocale::German);
    QVERIFY(!read.m_workDays[0]);
    QVERIFY(read.m_workDays[5]);
    QCOMPARE(read.m_startDate, -5);
    QCOMPARE(read.m_dateFormat, QStringLiteral("yyyy-MM-dd"));
    QCOMPARE(read.m_currencyUnit, QStringLiteral("EUR"));
    QCOMPARE(read.m_formatSetFlags, unsigned(TLConfig::DateFormatSet | TLConfig::CurrencyUnitSet));
    QCOMPARE(read.m_windowRect, QRect(100, 200, 800, 600));
    QCOMPARE(read.m_libs, config.m_libs);
    QCOMPARE(read.m_shapeColors, config.m_shapeColors);
    QCOMPARE(read.m_lastCrashTime, 4000000000u);
    // Nothing in this test sets the option flags, so this is the state an ordinary load leaves:
    // 0x2FF, that is bits 0 to 7 and bit 9.
    QCOMPARE(read.m_optionFlags, 0x2FFu);
}

void TestConfig::missingKeysKeepDefaults()
{
    // An element that load does not know is passed over and must not stop the keys after it from
    // being read.
    const TLConfig config = loadKeys(QStringLiteral("<Unknown V=\"1\"/><UndoLevel V=\"x\"/>"));
    // Not a number is no value: the default stays.
    QCOMPARE(config.m_undoLevel, 60);
    QCOMPARE(config.m_autoSaveElapse, 600u);
    QCOMPARE(config.m_dateFormat, QStringLiteral("MM/dd/yyyy"));
    QCOMPARE(config.m_language, 0); // no "Language" read
    QCOMPARE(config.m_recentFiles.m_maxCount, 50);
}

// In the rows that hold a file, UndoLevel would be 3, a value found neither in the shipped file
// nor in the test's starting state. A 3 in the result would mean that part of a refused file had
// been used.
void TestConfig::shippedDefaultUsedWhenUserFileUnreadable_data()
{
    QTest::addColumn<QByteArray>("userBytes");
    // Empty bytes mean that no file is written at all, and init has already removed any earlier
    // one.
    QTest::newRow("missing") << QByteArray();
    // The value can be read before the missing end tags are noticed, so a reader that stored
    // values as it went would already have taken the 3.
    QTest::newRow("not xml") << QByteArray("<Settings><UndoLevel V=\"3\">");
    QTest::newRow("declares entities") << QByteArray(
        "<!DOCTYPE Settings [<!ENTITY a \"aaaa\">]><Settings><UndoLevel V=\"3\"/></Settings>");
    // A default declared for an attribute would be copied into every element that leaves it out.
    QTest::newRow("declares a default attribute")
        << QByteArray("<!DOCTYPE Settings [<!ATTLIST UndoLevel V CDATA \"3\">]><Settings><UndoLevel/></Settings>");
    // The stream reader checks each attribute against all before it: 100,000 took 45 s.
    QByteArray many;
    // The names a0 to a99999 are all different, because a repeated attribute is an error in XML
    // and would end the parse early. Checking each against those before it takes about five
    // billion comparisons.
    for (int i = 0; i < 100000; ++i)
        many += " a" + QByteArray::number(i) + "=\"\"";
    QTest::newRow("100,000 attributes at the start") << "<Settings" + many + "><UndoLevel V=\"3\"/></Settings>";
}

void TestConfig::shippedDefaultUsedWhenUserFileUnreadable()
{
    QFETCH(QByteArray, userBytes);
    if (!userBytes.isEmpty())
        writeUserFile(userBytes);
    // The default copy the build lays into Config/ beside the programs.
    const QString shipped = TLFilePathManager::macAppPath() + QStringLiteral("/Config/settings.xml");
    // Checked first, with the path as the message, so that an incomplete build directory is not
    // mistaken for an error in load.
    QVERIFY2(QFile::exists(shipped), qPrintable(shipped));
    TLConfig config;
    // Neither the default of 60 nor the 3 of the data rows, so a 60 afterwards proves that the
    // shipped file was read and applied.
    config.m_undoLevel = 99;
    QElapsedTimer clock;
    clock.start();
    QVERIFY(config.load(QStringLiteral("settings.xml")));
    // Far above what an ordinary load needs, yet well below the time that the pairwise attribute
    // check takes.
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(config.m_undoLevel, 60);
    // This comes from the Language key of the shipped file: without such a key the member would be
    // 0, as missingKeysKeepDefaults shows.
    QCOMPARE(config.m_language, 1);
    QVERIFY(config.m_optionFlags & TLConfig::RecoveryOn);

    // The next save writes the user's own file.
    QVERIFY(config.save(QStringLiteral("settings.xml")));
    TLConfig again;
    QVERIFY(again.load(QStringLiteral("settings.xml")));
    QCOMPARE(again.m_undoLevel, 60);
}

void TestConfig::nothingReadableChangesNothing()
{
    // Takes the shipped default out of reach, so the broken user file is the only candidate and
    // load has to fail.
    qputenv("TAVLOPLAN_DATA_DIR", m_data.path().toUtf8());
    writeUserFile("not xml at all");
    // French serves as a marker: no language is set in this test that would lead to it, so finding
    // it afterwards means load left the locale alone.
    TLVersion::s_locale = QLocale(QLocale::French);
    TLConfig config;
    config.m_undoLevel = 42;
    QVERIFY(!config.load(QStringLiteral("settings.xml")));
    QCOMPARE(config.m_undoLevel, 42);
    QCOMPARE(TLVersion::s_locale.language(), QLocale::French);

    // A well-formed file with another root changes no member but sets the locale.
    writeUserFile("<Other><UndoLevel V=\"3\"/></Other>");
    // A false result therefore does not mean that the global state is as it was before the call.
    QVERIFY(!config.load(QStringLiteral("settings.xml")));
    QCOMPARE(config.m_undoLevel, 42);
    QCOMPARE(TLVersion::s_locale.language(), QLocale::English);
}

// The columns hold the complete expected state. A row names one key only, and the other two
// columns repeat the defaults: language 0, export of the file name on, unit 0.
void TestConfig::values_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("exportFilename");
    QTest::addColumn<int>("expUnit");
    // A Language key that is present but not spelt like a known code gives 1, the index of "en",
    // and not the 0 that stands for no key at all.
    QTest::newRow("wrong case language") << "<Language V=\"EN\"/>" << 1 << true << 0;
    QTest::newRow("ch") << "<Language V=\"ch\"/>" << 5 << true << 0;
    QTest::newRow("ru") << "<Language V=\"ru\"/>" << 7 << true << 0;
    QTest::newRow("true any case") << "<ExportFilename V=\"tRuE\"/>" << 0 << true << 0;
    QTest::newRow("one is true") << "<ExportFilename V=\"1\"/>" << 0 << true << 0;
    QTest::newRow("yes is false") << "<ExportFilename V=\"yes\"/>" << 0 << false << 0;
    // An element without V is not the same as a missing element: the latter keeps the default of
    // true, the former is read as empty text, which is not a true value.
    QTest::newRow("missing V is false") << "<ExportFilename/>" << 0 << false << 0;
    QTest::newRow("inches") << "<ExpUnit V=\"in\"/>" << 0 << true << 3;
    // Units are matched with their case, unlike the words for true: "MM" is no known unit and
    // gives 0, the pixel unit.
    QTest::newRow("unit wrong case") << "<ExpUnit V=\"MM\"/>" << 0 << true << 0;
    // Elements are applied in file order, so the second one overwrites the first and the result is
    // 2 for "cm".
    QTest::newRow("later key wins") << "<ExpUnit V=\"mm\"/><ExpUnit V=\"cm\"/>" << 0 << true << 2;
}

void TestConfig::values()
{
    QFETCH(QString, keys);
    QFETCH(int, language);
    QFETCH(bool, exportFilename);
    QFETCH(int, expUnit);
    const TLConfig config = loadKeys(keys);
    QCOMPARE(config.m_language, language);
    QCOMPARE(config.m_exportFilename, exportFilename);
    QCOMPARE(config.m_expUnit, expUnit);
}

void TestConfig::languageSetsTheLocale_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("locale");
    QTest::newRow("cn") << "cn"
                        << "zh_CN";
    QTest::newRow("en") << "en"
                        << "en_US";
    QTest::newRow("fr") << "fr"
                        << "fr_FR";
    QTest::newRow("de") << "de"
                        << "de_DE";
    // The codes are the settings' own and not ISO language codes: "jp" has to be mapped to the
    // locale language "ja".
    QTest::newRow("jp") << "jp"
                        << "ja_JP";
    // Differs from "cn" above by one letter only, but selects Taiwan and so the traditional
    // script.
    QTest::newRow("ch: traditional script") << "ch"
                                            << "zh_TW";
    QTest::newRow("es: was English") << "es"
                                     << "es_ES";
    QTest::newRow("ru") << "ru"
                        << "ru_RU";
}

// The language read from the settings gives the locale every date is written with.
void TestConfig::languageSetsTheLocale()
{
    QFETCH(QString, code);
    QFETCH(QString, locale);
    // The returned config is dropped on purpose: what counts here is the change load makes to the
    // global locale.
    loadKeys(QStringLiteral("<Language V=\"%1\"/>").arg(code));
    // The name is copied and the locale put back before the comparison, because a failing QCOMPARE
    // returns at once and would leave the foreign locale to the tests that follow.
    const QString got = TLVersion::s_locale.name();
    TLVersion::s_locale = QLocale(QLocale::English, QLocale::UnitedStates);
    QCOMPARE(got, locale);
}

void TestConfig::workDays()
{
    // A list shorter than the week changes only the days it names: day 0 goes off, day 1 stays on,
    // and days 2 and 6 keep their defaults of on and off.
    TLConfig config = loadKeys(QStringLiteral("<WorkDay V=\"0;1\"/>"));
    QVERIFY(!config.m_workDays[0]);
    QVERIFY(config.m_workDays[1]);
    QVERIFY(config.m_workDays[2]);
    QVERIFY(!config.m_workDays[6]);
    // The eighth value has no day to go to and must be ignored, not written behind the end of the
    // array.
    config = loadKeys(QStringLiteral("<WorkDay V=\"1;1;1;1;1;1;1;1\"/>"));
    for (bool day : config.m_workDays)
        QVERIFY(day);
    // An empty list is not read as a week without work: the default week stays.
    config = loadKeys(QStringLiteral("<WorkDay V=\"\"/>"));
    QVERIFY(config.m_workDays[0] && !config.m_workDays[5]);
}

void TestConfig::lists()
{
    // A separator at the end adds no entry, so the colours number two, but an empty entry between
    // two others is kept, so the fonts still have "" in second place.
    TLConfig config = loadKeys(QStringLiteral("<ShapeColors V=\"#ff0000;#00ff00;\"/><ShapeFonts V=\"A;;B\"/>"));
    QCOMPARE(config.m_shapeColors.size(), 2);
    QCOMPARE(config.m_shapeFonts, (QStringList { "A", "", "B" }));
    config = loadKeys(QStringLiteral("<ShapeColors V=\"\"/>"));
    QVERIFY(config.m_shapeColors.isEmpty());
}

void TestConfig::formatMarks()
{
    // The M attribute counts by being there, whatever it says: "FALSE" and "x" both mark their
    // format as set, while the currency unit, which has a value but no M, stays unmarked. Options
    // work the other way round: there the value decides, and "FALSE" and "0" switch them off.
    TLConfig config = loadKeys(QStringLiteral("<DateFormat V=\"dd.MM.yyyy\" M=\"FALSE\"/><CurrencyUnit V=\"EUR\"/>"
                                              "<TimeFormat V=\"HH:mm\" M=\"x\"/><Recovery V=\"FALSE\"/>"
                                              "<AntiAlias V=\"0\"/>"));
    QCOMPARE(config.m_dateFormat, QStringLiteral("dd.MM.yyyy"));
    QCOMPARE(config.m_formatSetFlags, unsigned(TLConfig::DateFormatSet | TLConfig::TimeFormatSet));
    QVERIFY(!(config.m_optionFlags & TLConfig::RecoveryOn));
    QVERIFY(!(config.m_optionFlags & TLConfig::AntiAliasOn));
    // Not named in the file, so it keeps its default: reading two options must not clear the
    // others.
    QVERIFY(config.m_optionFlags & TLConfig::CheckUpdateOn);
}

void TestConfig::windowRectangle()
{
    TLConfig config = loadKeys(QStringLiteral("<WindowPos X=\"10\" Y=\"5\" Width=\"300\" Height=\"200\"/>"));
    // A top edge of 5 is moved down to 24; the left edge and the size stay as read.
    QCOMPARE(config.m_windowRect, QRect(10, 24, 300, 200));
    // With a width of 0 there is no window to place, and the top edge is kept as read, 5 instead
    // of 24.
    config = loadKeys(QStringLiteral("<WindowPos X=\"10\" Y=\"5\" Width=\"0\" Height=\"200\"/>"));
    QCOMPARE(config.m_windowRect.top(), 5);
    config = loadKeys(QStringLiteral("<WindowPos X=\"-100\" Y=\"50\" Width=\"300\" Height=\"200\"/>"));
    // The window is moved back to the left border, not cut off there: its width is still 300.
    QCOMPARE(config.m_windowRect.left(), 0);
    QCOMPARE(config.m_windowRect.width(), 300);
}

// Each row gives one key and checks three members, so a refused number has to fall back to its own
// default without disturbing the others.
void TestConfig::numbersOutOfRangeTakeTheirDefault_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<unsigned>("autoSave");
    QTest::addColumn<int>("undoLevel");
    QTest::addColumn<QRect>("window");
    // A null rectangle, the state of a config without a stored window. Comparing with it shows
    // that a refused position is dropped whole, not only the number that was too large.
    const QRect none;
    // 4294967 seconds are 4294967000 milliseconds, more than the 2147483647 a signed int can hold.
    QTest::newRow("autosave whose milliseconds overflow") << "<AutoSaveElapse V=\"4294967\"/>" << 600u << 60 << none;
    // Converted to unsigned without a check, -1 would become 4294967295 seconds.
    QTest::newRow("negative autosave") << "<AutoSaveElapse V=\"-1\"/>" << 600u << 60 << none;
    // Zero is a valid setting that turns saving off, so it must not be taken for a missing value
    // and replaced by 600.
    QTest::newRow("autosave off") << "<AutoSaveElapse V=\"0\"/>" << 0u << 60 << none;
    QTest::newRow("longest autosave") << "<AutoSaveElapse V=\"60000\"/>" << 60000u << 60 << none;
    QTest::newRow("undo levels beyond 32 bits") << "<UndoLevel V=\"99999999999\"/>" << 600u << 60 << none;
    // Written like a number, but beyond the range of a double, which ends near 1.8e308.
    QTest::newRow("undo levels not a number") << "<UndoLevel V=\"1e400\"/>" << 600u << 60 << none;
    QTest::newRow("undo levels in range") << "<UndoLevel V=\"1000\"/>" << 600u << 1000 << none;
    // With X at 10 the right edge would be 10 + 2147483647 - 1, which overflows an int.
    QTest::newRow("widest int window") << "<WindowPos X=\"10\" Y=\"30\" Width=\"2147483647\" Height=\"200\"/>" << 600u
                                       << 60 << none;
    // Here the right edge, 2147483299, still fits an int. The window has to be refused for its
    // distance, so an overflow check alone is not enough.
    QTest::newRow("far away window") << "<WindowPos X=\"2147483000\" Y=\"30\" Width=\"300\" Height=\"200\"/>" << 600u
                                     << 60 << none;
    QTest::newRow("sound window") << "<WindowPos X=\"10\" Y=\"30\" Width=\"300\" Height=\"200\"/>" << 600u << 60
                                  << QRect(10, 30, 300, 200);
}

void TestConfig::numbersOutOfRangeTakeTheirDefault()
{
    QFETCH(QString, keys);
    QFETCH(unsigned, autoSave);
    QFETCH(int, undoLevel);
    QFETCH(QRect, window);
    const TLConfig config = loadKeys(keys);
    QCOMPARE(config.m_autoSaveElapse, autoSave);
    QCOMPARE(config.m_undoLevel, undoLevel);
    QCOMPARE(config.m_windowRect, window);
}

void TestConfig::recentColours()
{
    TLConfig config;
    for (int i = 0; i < 10; ++i)
        config.insertShapeColor(QStringLiteral("#00000%1").arg(i));
    // The list is full with ten colours, newest first. A colour already in it moves to the front
    // instead of being added twice, so the size stays at 10.
    config.insertShapeColor(QStringLiteral("#000007"));
    QCOMPARE(config.m_shapeColors.size(), 10);
    QCOMPARE(config.m_shapeColors.first(), QStringLiteral("#000007"));
    // A colour that is new pushes out the oldest one, which is #000000, the first inserted.
    config.insertShapeColor(QStringLiteral("#ffffff"));
    QCOMPARE(config.m_shapeColors.size(), 10);
    QVERIFY(!config.m_shapeColors.contains(QStringLiteral("#000000")));
    // An empty name is ignored: it neither takes the front place nor costs the oldest colour its
    // own.
    config.insertShapeColor(QString());
    QCOMPARE(config.m_shapeColors.first(), QStringLiteral("#ffffff"));
}

void TestConfig::networkAddresses()
{
    // The update address is given with plain http and is refused in favour of the built-in https
    // one. The cloud address uses https, is accepted, and is also copied to TLVersion.
    TLConfig config = loadKeys(QStringLiteral("<UpdateUrl V=\"http://insecure.example/\"/>"
                                              "<CloudUrl V=\"https://cloud.example/api/\"/>"));
    QCOMPARE(config.m_updateUrl, QStringLiteral("https://tavloplan.example/update/"));
    QCOMPARE(config.m_cloudUrl, QStringLiteral("https://cloud.example/api/"));
    QCOMPARE(TLVersion::s_cloud, QStringLiteral("https://cloud.example/api/"));
    QVERIFY(config.save(QStringLiteral("settings.xml")));
    QFile file(userFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Save does not write CloudUrl, so an address entered in the file by hand applies to this run
    // but is gone after the next save.
    QVERIFY(!file.readAll().contains("CloudUrl"));
}

// The moc include at the end is needed because a class with Q_OBJECT is declared in this .cpp and
// not in a header.
QTEST_MAIN(TestConfig)
#include "tst_config.moc"
