/*
 * Checks the language-dependent tables of DataFormat: how an XML file fills the static lists, how
 * values are looked up in them, and what the accessors return when a list is empty or a default is
 * out of range. Before each test the lists are emptied and the data folder is pointed at a
 * temporary one, so a test first writes its own XML, then loads it and inspects the lists. The
 * order matters, since a successful load is not repeated by DataFormat::init(). The tests of the
 * shipped tables leave the temporary folder aside and use the real files.
 */
#include "format/dataformat.h"
#include "tlversion.h"

#include <QtTest>

// The localised format tables: reading Config/DataFormat/<lang>.xml, the look-ups
// over them and the bounded default accessors.
class TestFormatTables : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init() before and cleanup() after each test, and for tests with a table around
    // each row. They are different from DataFormat::init(), which the tests call themselves to
    // load a table.
    void init();
    void cleanup();
    void indexU_data();
    void indexU();
    void lookUpU_data();
    void lookUpU();
    void dateTableKey();
    void displayString_data();
    void displayString();
    void currencyAndUnitIndex();
    void emptyTablesGiveFallbacks();
    void defaultsOutOfRangeAreBounded();
    void sectionsFillTables();
    void secondDatesSectionWins();
    void userDateFormat_data();
    void userDateFormat();
    void userCurrency();
    void missingFileIsRetried();
    void unreadableFilesAreRefused_data();
    void unreadableFilesAreRefused();
    void shippedTables_data();
    void shippedTables();
    void shippedTablesAreWellFormed();
    void localDateString();

private:
    void writeTable(const QByteArray &xml);
    static void resetTables();
    // Owns the data folder of the current test; the folder is deleted from disk when the pointer
    // is reset.
    QScopedPointer<QTemporaryDir> m_dir;
};

// Brings the static state back to that of a program that has loaded nothing. Lists left over from
// one test would otherwise decide the result of the next, and the durations would even grow,
// because loading adds to them.
void TestFormatTables::resetTables()
{
    DataFormat::s_dateFormats.clear();
    DataFormat::s_deftDateFmt = 0;
    DataFormat::s_currencyUnits.clear();
    DataFormat::s_deftCurrencyFmt = 0;
    DataFormat::s_numberUnits.clear();
    // These two are arrays of fixed size, so their items are emptied one by one instead of the
    // array being cleared.
    for (QString &s : DataFormat::s_dtUnits)
        s.clear();
    for (QString &s : DataFormat::s_strFormts)
        s.clear();
    DataFormat::s_durUnits.clear();
    // Without this DataFormat::init() would take the tables as loaded and skip the file of the
    // next test.
    DataFormat::s_inited = false;
    // The flag false means that the user has made no choice, so the default named in the file
    // applies.
    DataFormat::setUserDateFormat(QStringLiteral("MM/dd/yyyy"), false);
    DataFormat::setUserCurrencyUnit(QStringLiteral("USD"), false);
}

void TestFormatTables::init()
{
    resetTables();
    TLVersion::s_langID = 1;
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir().mkpath(m_dir->path() + QStringLiteral("/Config/DataFormat")));
    // The loader is led to the temporary folder through the environment. It expects
    // Config/DataFormat below that folder, which is why the path is created first.
    qputenv("TAVLOPLAN_DATA_DIR", QFile::encodeName(m_dir->path()));
}

void TestFormatTables::cleanup()
{
    // The variable goes before the folder it names is deleted, so it does not point at a missing
    // place.
    qunsetenv("TAVLOPLAN_DATA_DIR");
    m_dir.reset();
    resetTables();
}

// Writes the table for language 1, which init() has selected; another language would look for
// another file name. An earlier file is replaced, and the data is on disk on return because the
// local QFile closes itself. A failed check leaves only this helper, not the test that called it,
// though the test is still marked as failed.
void TestFormatTables::writeTable(const QByteArray &xml)
{
    QFile file(m_dir->path() + QStringLiteral("/Config/DataFormat/en.xml"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(xml), qint64(xml.size()));
}

// Positions count from 1 in a list parted by semicolons. A position outside the list, whether
// zero, negative or too large, gives the last item, and empty items keep their place.
void TestFormatTables::indexU_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("item");
    QTest::newRow("below range gives last") << 0 << "a;b;c"
                                            << "c";
    QTest::newRow("above range gives last") << 4 << "a;b;c"
                                            << "c";
    QTest::newRow("in range") << 2 << "a;b;c"
                              << "b";
    QTest::newRow("empty list") << 1 << ""
                                << "";
    QTest::newRow("empty item kept") << 2 << "a;;b"
                                     << "";
    QTest::newRow("negative") << -5 << "a;b"
                              << "b";
}

void TestFormatTables::indexU()
{
    QFETCH(int, position);
    QFETCH(QString, table);
    QFETCH(QString, item);
    // The QString and the UTF-8 variant have to agree, so each row runs through both.
    QCOMPARE(DataFormat::indexU(position, table), item);
    QCOMPARE(DataFormat::index(position, table.toUtf8()), item.toUtf8());
}

// The counterpart of indexU(): it returns the position counted from 1, or -1 when the value is
// absent. Giving that -1 to indexU() would yield the last item, so a caller who needs to know
// about a miss has to test for it first.
void TestFormatTables::lookUpU_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("position");
    QTest::newRow("found") << "a;b;c"
                           << "b" << 2;
    QTest::newRow("case matters") << "a;b;c"
                                  << "B" << -1;
    QTest::newRow("empty item") << "a;;b"
                                << "" << 2;
    // An empty table counts as a list with one empty item, so the empty value is found at position
    // 1.
    QTest::newRow("empty list, empty value") << ""
                                             << "" << 1;
    QTest::newRow("first of two") << "x;y;x"
                                  << "x" << 1;
}

void TestFormatTables::lookUpU()
{
    QFETCH(QString, table);
    QFETCH(QString, value);
    QFETCH(int, position);
    QCOMPARE(DataFormat::lookUpU(table, value), position);
    QCOMPARE(DataFormat::lookUp(table.toUtf8(), value.toUtf8()), position);
}

void TestFormatTables::dateTableKey()
{
    // The name TLDATEFORMAT stands for the loaded date formats and is not a list itself. Read as
    // an ordinary list it would return its own text at position 1; with no formats loaded the
    // result is empty.
    QCOMPARE(DataFormat::indexU(1, QStringLiteral("TLDATEFORMAT")), QString());
    QCOMPARE(DataFormat::index(1, "TLDATEFORMAT"), QByteArray());
    DataFormat::s_dateFormats = { QStringLiteral("MM/dd/yyyy"), QStringLiteral("yyyy年M月d日") };
    // Characters outside ASCII check that the byte variant converts the formats as UTF-8 before
    // comparing.
    QCOMPARE(DataFormat::lookUpU(QStringLiteral("TLDATEFORMAT"), QStringLiteral("yyyy年M月d日")), 2);
    QCOMPARE(DataFormat::lookUp("TLDATEFORMAT", QStringLiteral("yyyy年M月d日").toUtf8()), 2);
    QCOMPARE(DataFormat::indexU(0, QStringLiteral("TLDATEFORMAT")), QStringLiteral("yyyy年M月d日"));
    QCOMPARE(DataFormat::index(1, "TLDATEFORMAT"), QByteArray("MM/dd/yyyy"));
}

// The code decides the form. Without one only the local name is shown, even if there is a sign;
// with a code but no sign the name follows in round brackets; with both, sign and name follow in
// square ones.
void TestFormatTables::displayString_data()
{
    QTest::addColumn<QString>("local");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("text");
    QTest::newRow("local only") << "None"
                                << ""
                                << ""
                                << "None";
    QTest::newRow("measuring unit") << "Inch"
                                    << "in"
                                    << ""
                                    << "in(Inch)";
    QTest::newRow("currency") << "Euro"
                              << "EUR"
                              << "€"
                              << "EUR[€][Euro]";
    QTest::newRow("sign without code") << "Odd"
                                       << ""
                                       << "$"
                                       << "Odd";
}

void TestFormatTables::displayString()
{
    QFETCH(QString, local);
    QFETCH(QString, code);
    QFETCH(QString, sign);
    QFETCH(QString, text);
    DataFormat::FmtUnit unit;
    unit.local = local;
    unit.code = code;
    unit.sign = sign;
    QCOMPARE(unit.displayString(), text);
}

void TestFormatTables::currencyAndUnitIndex()
{
    // An empty name means no currency and gives 0 even while the table is empty; an unknown name
    // gives -1.
    QCOMPARE(DataFormat::currencyUnitIndex(QString()), 0);
    QCOMPARE(DataFormat::currencyUnitIndex(QStringLiteral("USD")), -1);
    DataFormat::s_currencyUnits = { { QStringLiteral("None"), QString(), QString() },
        { QStringLiteral("Euro"), QStringLiteral("EUR"), QStringLiteral("€") },
        { QStringLiteral("US Dollar"), QStringLiteral("USD"), QStringLiteral("$") },
        { QStringLiteral("Hong Kong Dollar"), QStringLiteral("HKD"), QStringLiteral("$") } };
    // These indexes count from 0, unlike the positions of lookUpU(). Code, local name and sign are
    // all accepted, with letter case respected.
    QCOMPARE(DataFormat::currencyUnitIndex(QStringLiteral("USD")), 2);
    QCOMPARE(DataFormat::currencyUnitIndex(QStringLiteral("Euro")), 1);
    // Two currencies share the sign $, and the first in the table is taken: USD at 2, not HKD at
    // 3.
    QCOMPARE(DataFormat::currencyUnitIndex(QStringLiteral("$")), 2);
    QCOMPARE(DataFormat::currencyUnitIndex(QStringLiteral("usd")), -1);
    QCOMPARE(DataFormat::numberUnitIndex(QStringLiteral("mm")), -1);
}

// With nothing loaded the accessors still return something usable: a fixed date format, an empty
// sign and an empty currency. An index below zero takes the same way as an empty table.
void TestFormatTables::emptyTablesGiveFallbacks()
{
    QCOMPARE(DataFormat::deftDateFormat(), QStringLiteral("MM/dd/yyyy"));
    QCOMPARE(DataFormat::deftCurrencySign(), QString());
    QCOMPARE(DataFormat::deftCurrencyUnit().code, QString());
    QCOMPARE(DataFormat::dateFormatAt(-1), QStringLiteral("MM/dd/yyyy"));
}

void TestFormatTables::defaultsOutOfRangeAreBounded()
{
    // The defaults are stored as the file says; only the accessors bound them.
    writeTable("<T><Dates Default=\"7\"><D Format=\"yyyy-MM-dd\"/></Dates>"
               "<Currency Default=\"-3\"><C Flag=\"$\" NewFlag=\"USD\" Local=\"US Dollar\"/></Currency></T>");
    DataFormat::init();
    QVERIFY(DataFormat::s_inited);
    // Only one date format and one currency are listed, so both stored defaults are out of range.
    // Code that uses these fields directly as an index has to check them, while the accessors
    // below fall back.
    QCOMPARE(DataFormat::s_deftDateFmt, 7);
    QCOMPARE(DataFormat::s_deftCurrencyFmt, -3);
    QCOMPARE(DataFormat::deftDateFormat(), QStringLiteral("MM/dd/yyyy"));
    QCOMPARE(DataFormat::deftCurrencySign(), QString());
    QCOMPARE(DataFormat::currencyUnitAt(0).sign, QStringLiteral("$"));
}

void TestFormatTables::sectionsFillTables()
{
    // An entry made before loading shows that durations are added to the list, whereas the date
    // formats are replaced.
    DataFormat::s_durUnits = { QStringLiteral("kept") };
    // The root element may have any name, but section names are matched with their case, so
    // "dates" is skipped. Items without attributes differ by section: in dates and durations they
    // are dropped, while currencies and units keep them as blank entries, so later indexes do not
    // shift.
    writeTable("<?xml version=\"1.0\"?><Anything>"
               "<Dates Default=\"abc\"><D Format=\"MM/dd/yyyy\"/><D/><D Format=\"yyyy-MM-dd\"/></Dates>"
               "<Currency Default=\"2\"><C Local=\"None\"/><C/><C Flag=\"€\" NewFlag=\"EUR\" Local=\"Euro\"/>"
               "</Currency>"
               "<Units><U Flag=\"mm\" Local=\"Millimeter\" NewFlag=\"ignored\"/><U/></Units>"
               "<Durations><D Local=\"Days\"/><D/><D Local=\"Hours\"/></Durations>"
               "<DTUnits>"
        + QByteArray("<U Local=\"u\"/>").repeated(3) + "<U/>" + QByteArray("<U Local=\"v\"/>").repeated(6)
        + "</DTUnits>"
          "<Strings><S Local=\"a\"/><S/><S Local=\"c\"/><S Local=\"d\"/></Strings>"
          "<dates><D Format=\"ignored, wrong case\"/></dates>"
          "</Anything>");
    DataFormat::init();
    QVERIFY(DataFormat::s_inited);
    QCOMPARE(DataFormat::s_dateFormats, (QList<QString> { "MM/dd/yyyy", "yyyy-MM-dd" }));
    // A default that is no number is read as 0.
    QCOMPARE(DataFormat::s_deftDateFmt, 0);
    QCOMPARE(DataFormat::s_currencyUnits.size(), 3);
    // The empty currency element still takes index 1. That is why Default="2" leads to the euro
    // and not past the end.
    QCOMPARE(DataFormat::s_currencyUnits.at(1).displayString(), QString());
    QCOMPARE(DataFormat::s_deftCurrencyFmt, 2);
    QCOMPARE(DataFormat::deftCurrencySign(), QStringLiteral("€"));
    QCOMPARE(DataFormat::s_numberUnits.size(), 2);
    // For measuring units Flag is the code, whereas for currencies Flag is the sign and NewFlag
    // the code. NewFlag is ignored here, and the sign stays empty.
    QCOMPARE(DataFormat::s_numberUnits.at(0).displayString(), QStringLiteral("mm(Millimeter)"));
    QCOMPARE(DataFormat::s_numberUnits.at(0).sign, QString());
    QCOMPARE(DataFormat::s_durUnits, (QVector<QString> { "kept", "Days", "Hours" }));
    const QStringList dt(std::begin(DataFormat::s_dtUnits), std::end(DataFormat::s_dtUnits));
    // Ten items are in the file but the array holds eight, so the last two are dropped. The empty
    // one keeps the fourth place, because these texts are found by position. The strings below
    // work the same way, with three places for four items.
    QCOMPARE(dt, (QStringList { "u", "u", "u", "", "v", "v", "v", "v" }));
    const QStringList strings(std::begin(DataFormat::s_strFormts), std::end(DataFormat::s_strFormts));
    QCOMPARE(strings, (QStringList { "a", "", "c" }));
}

void TestFormatTables::secondDatesSectionWins()
{
    writeTable("<T><Dates Default=\"1\"><D Format=\"a\"/><D Format=\"b\"/></Dates>"
               "<Dates><D Format=\"c\"/></Dates></T>");
    DataFormat::init();
    // A second section replaces the formats of the first instead of adding to them. The default of
    // 1 then lies outside the single remaining format, so the accessor falls back.
    QCOMPARE(DataFormat::s_dateFormats, QList<QString> { "c" });
    QCOMPARE(DataFormat::s_deftDateFmt, 1); // kept from the first section
    QCOMPARE(DataFormat::deftDateFormat(), QStringLiteral("MM/dd/yyyy"));
}

// A format chosen by the user replaces the file's default of 1 only when the flag is set and the
// list holds it with the same letter case. Otherwise the index from the file stays.
void TestFormatTables::userDateFormat_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("chosen");
    QTest::addColumn<int>("index");
    QTest::newRow("chosen, third listed") << "dd.MM.yyyy" << true << 2;
    QTest::newRow("chosen, not listed") << "yy" << true << 1;
    QTest::newRow("chosen, case differs") << "DD.MM.YYYY" << true << 1;
    QTest::newRow("not chosen") << "dd.MM.yyyy" << false << 1;
}

void TestFormatTables::userDateFormat()
{
    QFETCH(QString, format);
    QFETCH(bool, chosen);
    QFETCH(int, index);
    // The choice has to be set before the table is loaded, since loading is what turns it into an
    // index.
    DataFormat::setUserDateFormat(format, chosen);
    writeTable("<T><Dates Default=\"1\"><D Format=\"MM/dd/yyyy\"/><D Format=\"yyyy-MM-dd\"/>"
               "<D Format=\"dd.MM.yyyy\"/></Dates></T>");
    DataFormat::init();
    QCOMPARE(DataFormat::s_deftDateFmt, index);
}

void TestFormatTables::userCurrency()
{
    const QByteArray table = "<T><Currency Default=\"1\"><C Local=\"None\"/>"
                             "<C Flag=\"$\" NewFlag=\"USD\" Local=\"US Dollar\"/>"
                             "<C Flag=\"€\" NewFlag=\"EUR\" Local=\"Euro\"/></Currency></T>";
    writeTable(table);
    DataFormat::setUserCurrencyUnit(QStringLiteral("EUR"), true);
    // loadLocalize() is called directly because the same test loads three times, and
    // DataFormat::init() would do nothing after the first. Each load takes the default of 1 from
    // the file again before the user's choice is applied.
    DataFormat::loadLocalize();
    QCOMPARE(DataFormat::s_deftCurrencyFmt, 2);
    QCOMPARE(DataFormat::deftCurrencySign(), QStringLiteral("€"));
    // Only the code is compared, not the name or the sign.
    DataFormat::setUserCurrencyUnit(QStringLiteral("Euro"), true);
    DataFormat::loadLocalize();
    // currencyUnitIndex() would find "Euro" by its local name, but the user's choice would not, so
    // the default of the file stays.
    QCOMPARE(DataFormat::s_deftCurrencyFmt, 1);
    DataFormat::setUserCurrencyUnit(QStringLiteral("EUR"), false);
    DataFormat::loadLocalize();
    QCOMPARE(DataFormat::s_deftCurrencyFmt, 1);
}

void TestFormatTables::missingFileIsRetried()
{
    DataFormat::init();
    // A failed load leaves the flag unset. This is what lets the second call pick up the file
    // written in the meantime.
    QVERIFY(!DataFormat::s_inited);
    QVERIFY(DataFormat::s_dateFormats.isEmpty());
    QCOMPARE(DataFormat::deftDateFormat(), QStringLiteral("MM/dd/yyyy"));
    writeTable("<T><Dates><D Format=\"yyyy-MM-dd\"/></Dates></T>");
    DataFormat::init();
    QVERIFY(DataFormat::s_inited);
    QCOMPARE(DataFormat::deftDateFormat(), QStringLiteral("yyyy-MM-dd"));
    // Loaded once: a changed file is not read again.
    writeTable("<T><Dates><D Format=\"dd\"/></Dates></T>");
    DataFormat::init();
    QCOMPARE(DataFormat::deftDateFormat(), QStringLiteral("yyyy-MM-dd"));
}

// Each of these files has to be refused as a whole. The first breaks only after a date format has
// been opened, so it also checks that nothing read before the error is kept.
void TestFormatTables::unreadableFilesAreRefused_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::newRow("not well-formed") << QByteArray("<T><Dates><D Format=\"x\"></Dates>");
    QTest::newRow("empty file") << QByteArray();
    // This one is well-formed XML: b stands for eight times a, 64 characters in all. It is refused
    // because of the entities it declares and uses.
    QTest::newRow("entity expansion") << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE T [<!ENTITY a \"aaaaaaaa\">"
                                                    "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">]>"
                                                    "<T><Dates><D Format=\"&b;\"/></Dates></T>");
}

void TestFormatTables::unreadableFilesAreRefused()
{
    QFETCH(QByteArray, xml);
    writeTable(xml);
    DataFormat::init();
    QVERIFY(!DataFormat::s_inited);
    QVERIFY(DataFormat::s_dateFormats.isEmpty());
    QCOMPARE(DataFormat::s_deftDateFmt, 0);
}

void TestFormatTables::shippedTables_data()
{
    QTest::addColumn<int>("langId");
    // One row per language, named by its short form. The ids 0 to 7 match the eight files counted
    // in shippedTablesAreWellFormed(), so a new language has to be added in both places.
    for (int id = 0; id < 8; ++id)
        QTest::newRow(qPrintable(TLVersion::langBrev(id))) << id;
}

void TestFormatTables::shippedTables()
{
    QFETCH(int, langId);
    qunsetenv("TAVLOPLAN_DATA_DIR"); // build/Config, laid out by the build
    TLVersion::s_langID = langId;
    DataFormat::init();
    QVERIFY2(DataFormat::s_inited, qPrintable(DataFormat::tablePath()));
    QVERIFY(DataFormat::s_deftDateFmt >= 0 && DataFormat::s_deftDateFmt < DataFormat::s_dateFormats.size());
    QVERIFY(DataFormat::s_dateFormats.contains(QStringLiteral("MM/dd/yyyy")));
    // Each listed format has to give some text for a day with a time of day, so a code that the
    // formatter cannot use shows up here with its name.
    for (const QString &format : qAsConst(DataFormat::s_dateFormats))
        QVERIFY2(!DataFormat::daysToDateString(44259.5, format).isEmpty(), qPrintable(format));
    // Index 0 is the entry without a currency, which has no code, so a shipped default has to be 1
    // or higher. The loop below starts at 1 for the same reason.
    QVERIFY(DataFormat::s_deftCurrencyFmt >= 1 && DataFormat::s_deftCurrencyFmt < DataFormat::s_currencyUnits.size());
    QVERIFY(!DataFormat::deftCurrencySign().isEmpty());
    QCOMPARE(DataFormat::s_currencyUnits.at(0).code, QString());
    for (int i = 1; i < DataFormat::s_currencyUnits.size(); ++i) {
        const DataFormat::FmtUnit &u = DataFormat::s_currencyUnits.at(i);
        QVERIFY2(u.code.size() == 3 && !u.sign.isEmpty() && !u.local.isEmpty(), qPrintable(u.displayString()));
    }
    // None, a custom unit, the lengths, and feet and inches last.
    QVERIFY(DataFormat::s_numberUnits.size() >= 4);
    // Code generation adds no unit for the final entry of this list, so a unit placed after feet
    // and inches would lose its codes.
    QCOMPARE(DataFormat::s_numberUnits.last().code, QStringLiteral("ft in"));
    for (const QString &s : DataFormat::s_dtUnits)
        QVERIFY(!s.isEmpty());
    if (langId == 1) {
        QCOMPARE(DataFormat::deftDateFormat(), QStringLiteral("MM/dd/yyyy"));
        QCOMPARE(DataFormat::deftCurrencyUnit().code, QStringLiteral("USD"));
        QCOMPARE(DataFormat::deftCurrencySign(), QStringLiteral("$"));
    }
}

// Checks the files in the source tree with an outside XML parser, while shippedTables() loads the
// copies laid out by the build. With --noout xmllint prints only errors, and its exit code is 0
// when all files parse.
void TestFormatTables::shippedTablesAreWellFormed()
{
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    if (xmllint.isEmpty())
        QSKIP("xmllint is not installed");
    QStringList files;
    // The macro has to be a string literal, because it is joined with the path at compile time.
    const QString config = QStringLiteral(TAVLO_SOURCE_DIR "/data/Config");
    for (const QString &name : QDir(config + QStringLiteral("/DataFormat")).entryList({ "*.xml" }, QDir::Files))
        files << config + QStringLiteral("/DataFormat/") + name;
    QCOMPARE(files.size(), 8);
    QProcess lint;
    lint.start(xmllint, QStringList { QStringLiteral("--noout") } + files);
    // Gives the process up to 20 seconds; a process that could not be started fails here too,
    // before its exit code is looked at.
    QVERIFY(lint.waitForFinished(20000));
    QVERIFY2(lint.exitCode() == 0, lint.readAllStandardError().constData());
}

// Month names come from the program's own locale and not from that of the system, hence "mars" for
// March. Without a format argument the default date format is used, here the only one in the list.
void TestFormatTables::localDateString()
{
    DataFormat::s_dateFormats = { QStringLiteral("dd MMMM yyyy") };
    // The locale is not part of what resetTables() restores, so the test keeps the old one and
    // puts it back itself.
    const QLocale saved = TLVersion::s_locale;
    TLVersion::s_locale = QLocale(QLocale::French, QLocale::France);
    const QDateTime dt(QDate(2021, 3, 4), QTime(9, 0));
    QCOMPARE(DataFormat::toLocalDateString(dt), QStringLiteral("04 mars 2021"));
    QCOMPARE(DataFormat::toLocalDateString(dt, QStringLiteral("yyyy-MM-dd")), QStringLiteral("2021-03-04"));
    TLVersion::s_locale = saved;
}

// The tests need no display, only a QCoreApplication. The .moc file follows because the test class
// is defined in this source file.
QTEST_GUILESS_MAIN(TestFormatTables)
#include "tst_formattables.moc"
