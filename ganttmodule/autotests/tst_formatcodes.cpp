/*
 * Checks how numbers, dates, amounts, texts and formula records pass through the format codes of
 * DataFormat, both to text and back. The tests with tables work in pairs: a data slot lists inputs
 * with their expected results, and the slot of the same name fetches one row, calls the function
 * and compares. Expected texts are compared exactly, so they also fix rounding, blanks and letter
 * case. The language is set once before the first test, because the date and unit codes come from
 * a language table held in static lists. The later tests feed short or damaged codes and records.
 */
#include "format/dataformat.h"
#include "format/unitutil.h"
#include "tlversion.h"

#include <QtTest>

#include <cmath>

// Qt Test stores each cell in a typed column, and addColumn and QFETCH need the enum to be known
// to the meta-type system. The tables with a column of DataFormat::eDataType would not compile
// without this line, which has to stand at global scope before their first use.
Q_DECLARE_METATYPE(DataFormat::eDataType)

class TestFormatCodes : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test finds these slots through the meta-object and runs them in the order declared. A
    // slot whose name ends in _data is not a test: it fills the table for the slot of the same
    // name, which then runs once for each row.
    void initTestCase();
    void formatInfo_data();
    void formatInfo();
    void formatInfo2_data();
    void formatInfo2();
    void formatInfo2AppendsToLists();
    void fmlFormat_data();
    void fmlFormat();
    void numberToString_data();
    void numberToString();
    void numberFromString_data();
    void numberFromString();
    void stringToString_data();
    void stringToString();
    void stringFromString_data();
    void stringFromString();
    void generateFormats_data();
    void generateFormats();
    void generateFormatsWithUnits();
    void parseFromFormula_data();
    void parseFromFormula();
    void parseFromFormulaDateKind();
    void malformedFormulaRecords_data();
    void malformedFormulaRecords();
    void malformedCodes_data();
    void malformedCodes();
    void fmlFormatBoundedByItsData();
};

// Qt Test calls this once, before the first test. The language is a static shared by the whole
// process, so setting it here covers each later test that makes the format table load.
void TestFormatCodes::initTestCase()
{
    TLVersion::s_langID = 1; // the English table in build/Config
}

// The group size is the number of # signs right after the comma, not a fixed three: "#,###0.00"
// gives 3 and "#,##0.00" gives 2. Decimals are the zeros after the point, and the unit is the text
// in quotes, returned without them.
void TestFormatCodes::formatInfo_data()
{
    // QFETCH finds a column by the name of its variable and checks the type as well, so a column
    // and the variable that reads it have to be renamed or retyped together.
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("unit");
    QTest::newRow("thousands, two decimals") << "#,###0.00" << 3 << 2 << "";
    QTest::newRow("spreadsheet style") << "#,##0.00" << 2 << 2 << "";
    QTest::newRow("zero") << "0" << 0 << 0 << "";
    QTest::newRow("unit in single quotes") << "0.00 'kg'" << 0 << 2 << "kg";
    // A unit may open with one kind of quote and close with the other.
    QTest::newRow("mixed quotes") << "0 \"kg'" << 0 << 0 << "kg";
    // A blank inside the quotes means that no unit is found, so the result is empty and not "k".
    QTest::newRow("blank ends unit") << "0 \"k g\"" << 0 << 0 << "";
    QTest::newRow("empty") << "" << 0 << 0 << "";
    // Only the first group run (one #) and the first run of decimals (one zero) count. The longer
    // runs of four and three in the second half must not replace or add to them.
    QTest::newRow("first runs only") << "#,#0.0 #,####0.000" << 1 << 1 << "";
}

void TestFormatCodes::formatInfo()
{
    QFETCH(QString, format);
    QFETCH(int, group);
    QFETCH(int, decimals);
    QFETCH(QString, unit);
    // The outputs start with values that no row expects, so a function that left one of them
    // unwritten, for example on the empty code, would fail the comparison.
    int g = -1;
    int d = -1;
    QString u = QStringLiteral("stale");
    DataFormat::formatInfo(format, g, d, u);
    QCOMPARE(g, group);
    QCOMPARE(d, decimals);
    QCOMPARE(u, unit);
}

// A code may hold several number parts, each closed by its quoted unit. The three lists run in
// parallel: "0 "ft" 0.000 "in"" gives groups 0 and 0, decimals 0 and 3, units ft and in.
void TestFormatCodes::formatInfo2_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QVector<int>>("groups");
    QTest::addColumn<QVector<int>>("decimals");
    QTest::addColumn<QStringList>("units");
    // Without a unit there is still one entry for group and decimals, but none in the unit list. A
    // caller may not assume that the three lists have the same length.
    QTest::newRow("no unit") << "#,###0.0" << QVector<int> { 3 } << QVector<int> { 1 } << QStringList();
    QTest::newRow("one unit") << "#,###0.00 \"m\"" << QVector<int> { 3 } << QVector<int> { 2 } << QStringList { "m" };
    QTest::newRow("feet and inches") << "0 \"ft\" 0.000 \"in\"" << QVector<int> { 0, 0 } << QVector<int> { 0, 3 }
                                     << QStringList { "ft", "in" };
    QTest::newRow("text after last unit ignored")
        << "0 \"ft\" 0.00" << QVector<int> { 0 } << QVector<int> { 0 } << QStringList { "ft" };
}

void TestFormatCodes::formatInfo2()
{
    QFETCH(QString, format);
    QFETCH(QVector<int>, groups);
    QFETCH(QVector<int>, decimals);
    QFETCH(QStringList, units);
    QVector<int> g;
    QVector<int> d;
    QStringList u;
    DataFormat::formatInfo2(format, g, d, u);
    QCOMPARE(g, groups);
    QCOMPARE(d, decimals);
    QCOMPARE(u, units);
}

// Unlike formatInfo(), which overwrites its outputs, formatInfo2() adds to the lists it is given.
// A caller that reuses its lists has to clear them first, or old entries stay in front of the new
// ones.
void TestFormatCodes::formatInfo2AppendsToLists()
{
    QVector<int> g { 9 };
    QVector<int> d { 9 };
    QStringList u { QStringLiteral("x") };
    DataFormat::formatInfo2(QStringLiteral("0.0 \"cm\""), g, d, u);
    // The inner parentheses are needed because the preprocessor does not treat braces as grouping:
    // the comma between 9 and 0 would otherwise split the macro argument.
    QCOMPARE(g, (QVector<int> { 9, 0 }));
    QCOMPARE(d, (QVector<int> { 9, 1 }));
    QCOMPARE(u, (QStringList { QStringLiteral("x"), QStringLiteral("cm") }));
}

// In these codes the letter u or U stands for the unit handed in by the caller, here "mm". One
// blank is put before the unit whether or not the code has one.
void TestFormatCodes::fmlFormat_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<double>("value");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("unit") << QByteArray("0.00 u") << 3.14159 << QByteArray("3.14 mm");
    QTest::newRow("capital U") << QByteArray("0.0U") << 2.0 << QByteArray("2.0 mm");
    QTest::newRow("no unit") << QByteArray("0.000") << 2.0 << QByteArray("2.000");
    QTest::newRow("no point") << QByteArray("#") << 2.6 << QByteArray("3");
    // Decimals are capped at six, so a seventh zero in the code has no effect.
    QTest::newRow("seven zeros give six") << QByteArray("0.0000000") << 1.0 << QByteArray("1.000000");
    // 2.5 is held exactly in binary and is a true tie, which printf rounds to the even neighbour
    // 2, not up to 3.
    QTest::newRow("printf rounding of a tie") << QByteArray("0") << 2.5 << QByteArray("2");
    // Counting stops at the # sign, so one decimal is used and the last zero is ignored. 1.25 is
    // again an exact tie and goes to the even digit, 1.2.
    QTest::newRow("zeros directly after point") << QByteArray("0.0#0") << 1.25 << QByteArray("1.2");
}

void TestFormatCodes::fmlFormat()
{
    QFETCH(QByteArray, format);
    QFETCH(double, value);
    QFETCH(QByteArray, text);
    QCOMPARE(DataFormat::fmlFormat(format, value, "mm"), text);
}

void TestFormatCodes::numberToString_data()
{
    // Lengths are held in a base unit of which 96 make an inch, and a foot is 12 * 96 = 1152. A
    // code with the unit "in" or "ft" divides by these before the digits are written.
    const double inch = 96;
    const double foot = 1152;
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("format");
    QTest::addColumn<DataFormat::eDataType>("type");
    QTest::addColumn<QString>("text");
    QTest::newRow("abbreviated K") << 1500.0 << "0.0[br]" << DataFormat::Number << "1.5K";
    QTest::newRow("not abbreviated") << 999.0 << "0.0[br]" << DataFormat::Number << "999";
    // The value has to exceed 1000 to be shortened: 1000 itself stays as it is, while 1500 becomes
    // 1.5K.
    QTest::newRow("thousand itself") << 1000.0 << "0.0[br]" << DataFormat::Number << "1000";
    // The threshold looks at the signed value, so negative numbers are written in full whatever
    // their size.
    QTest::newRow("negative not abbreviated") << -5000.0 << "0.0[br]" << DataFormat::Number << "-5000";
    QTest::newRow("abbreviated M") << 1234567.0 << "#,###0.0[br]" << DataFormat::Number << "1.2M";
    // T is the largest step. 2e18 / 1e12 leaves 2,000,000, which is grouped as usual in front of
    // the letter.
    QTest::newRow("abbreviated T at most") << 2e18 << "#,###0[br]" << DataFormat::Number << "2,000,000T";
    QTest::newRow("grouped") << 1234567.891 << "#,###0.00" << DataFormat::Number << "1,234,567.89";
    QTest::newRow("one unit") << 2.5 * inch << "0.00 \"in\"" << DataFormat::Number << "2.5 in";
    // The value is 5 * 1152 + 3.25 * 96 = 6072. Whole feet are taken out first (5, leaving 312),
    // and the rest is divided by 96 to give 3.25 inches.
    QTest::newRow("feet and inches") << 5 * foot + 3.25 * inch << "0 \"ft\" 0.00 \"in\"" << DataFormat::Number
                                     << "5 ft 3.25 in";
    // A part that is zero is left out together with its unit, so there is no "0 ft" here and no "0
    // in" in the next row.
    QTest::newRow("inches only") << 6 * inch << "0 \"ft\" 0.00 \"in\"" << DataFormat::Number << "6 in";
    QTest::newRow("whole feet") << 5 * foot << "0 \"ft\" 0.00 \"in\"" << DataFormat::Number << "5 ft";
    // When both parts are zero the inches remain, so the text is not empty.
    QTest::newRow("zero length") << 0.0 << "0 \"ft\" 0.00 \"in\"" << DataFormat::Number << "0 in";
    // Splitting into two parts is expected for feet and inches only. Another pair of units gives
    // an empty text, not a number.
    QTest::newRow("two other units") << 100.0 << "0 \"m\" 0 \"cm\"" << DataFormat::Number << "";
    // Dates are day counts in which 2 is 1900-01-01, and the fraction is the time of day: 2.5 is
    // noon on that day.
    QTest::newRow("date") << 2.5 << "yyyy-MM-dd hh:mm" << DataFormat::Date << "1900-01-01 12:00";
    QTest::newRow("duration") << 1.5 << "[d]\"d\" [h]\"h\"" << DataFormat::Duration << "1d 12h";
    // The place of the unit follows from how the code begins. A leading quoted unit or a leading 0
    // puts it before the number, a leading # puts it after; one blank separates the two either
    // way.
    QTest::newRow("amount, unit before") << 1234.5 << "\"$\"#,###0.00" << DataFormat::Amount << "$ 1,234.5";
    QTest::newRow("amount, unit after") << 1234.5 << "#,###0.00 \"USD\"" << DataFormat::Amount << "1,234.5 USD";
    QTest::newRow("amount, zero first") << 12.0 << "0 \"EUR\"" << DataFormat::Amount << "EUR 12";
    QTest::newRow("amount, no zero") << 12.0 << "# \"EUR\"" << DataFormat::Amount << "12 EUR";
    // Here the tie 12.25 goes up to 12.3, unlike the ties in the fmlFormat() rows, which go to the
    // even digit. The two ways of rounding must not be merged without changing one set of results.
    QTest::newRow("amount, no unit") << 12.25 << "0.0" << DataFormat::Amount << "12.3";
    QTest::newRow("boolean half") << 0.5 << "whatever" << DataFormat::Boolean << "TRUE";
    QTest::newRow("boolean zero") << 0.0 << "" << DataFormat::Boolean << "FALSE";
    QTest::newRow("percentage") << 0.125 << "0.0%" << DataFormat::Percentage << "12.5%";
    QTest::newRow("percentage whole") << 0.5 << "0%" << DataFormat::Percentage << "50%";
    QTest::newRow("scientific") << 0.000123 << "0.00E+00" << DataFormat::Scientific << "1.23e-04";
    // A type without number rules of its own is written in the short form of printf's g, with six
    // significant digits; the same holds for the undefined type 99 below.
    QTest::newRow("text falls back to g") << 1234567.0 << "@" << DataFormat::Text << "1.23457e+06";
    QTest::newRow("unknown type") << 0.1 << "" << static_cast<DataFormat::eDataType>(99) << "0.1";
}

void TestFormatCodes::numberToString()
{
    QFETCH(double, value);
    QFETCH(QString, format);
    QFETCH(DataFormat::eDataType, type);
    QFETCH(QString, text);
    QCOMPARE(DataFormat::numberToString(value, format, type), text);
}

// Reads texts back into numbers under a code. The type is passed as a plain number here, and the
// row names tell which kind each one selects. NaN marks a text that cannot be read, which keeps it
// apart from a true zero.
void TestFormatCodes::numberFromString_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("format");
    QTest::addColumn<uint>("type");
    QTest::addColumn<double>("value"); // NaN where the text cannot be read
    const double nan = qQNaN();
    QTest::newRow("abbreviated k") << "2.5k"
                                   << "0[br]" << 1u << 2500.0;
    // Letter case does not matter for the abbreviation: a small m means a million here, not a
    // metre or a thousandth.
    QTest::newRow("small m is mega") << "3 m"
                                     << "0[br]" << 1u << 3e6;
    // The abbreviation is applied first and the unit after it: 1 * 1000 * 96 = 96000.
    QTest::newRow("abbreviated with unit") << "1k"
                                           << "0 \"in\"[br]" << 1u << 96000.0;
    QTest::newRow("letters only") << "abc"
                                  << "0" << 1u << nan;
    QTest::newRow("empty number") << ""
                                  << "0" << 1u << nan;
    // With no unit between them, digits parted by a blank run together. "5 3" is read as 53 in the
    // first unit of the code, 53 * 1152, not as 5 feet 3 inches.
    QTest::newRow("blanks join digits") << "5 3"
                                        << "0 \"ft\" 0 \"in\"" << 1u << 53 * 1152.0;
    // Once "ft" is found in the text, the number after it belongs to the second unit of the code
    // even though "in" is not written: 5760 + 288 = 6048.
    QTest::newRow("units of the code") << "5 ft 3"
                                       << "0 \"ft\" 0 \"in\"" << 1u << 5 * 1152.0 + 3 * 96.0;
    QTest::newRow("plain number") << " 12.5 "
                                  << "0.0" << 1u << 12.5;
    QTest::newRow("percentage") << "45"
                                << "0%" << 7u << 0.45;
    QTest::newRow("percentage none") << "%"
                                     << "0%" << 7u << nan;
    QTest::newRow("amount") << "$ 1234.5"
                            << "\"$\"0.0" << 4u << 1234.5;
    // A word other than true is read as zero rather than refused, so a Boolean text gives no NaN
    // here.
    QTest::newRow("boolean yes") << "yes"
                                 << "" << 5u << 0.0;
    QTest::newRow("boolean quoted true") << "\" TRUE \""
                                         << "" << 5u << 1.0;
    // A positive number counts as true and is brought down to 1.
    QTest::newRow("boolean number") << "2"
                                    << "" << 5u << 1.0;
    QTest::newRow("scientific") << "1.5e3"
                                << "0.00E+00" << 8u << 1500.0;
    QTest::newRow("scientific none") << "e"
                                     << "0.00E+00" << 8u << nan;
    // The inverse of the date row in numberToString_data(): 1900-01-01 is day 2.
    QTest::newRow("date") << "1900-01-01"
                          << "yyyy-MM-dd" << 2u << 2.0;
    QTest::newRow("bad date") << "1900-13-01"
                              << "yyyy-MM-dd" << 2u << nan;
    // 2 days and 12 / 24 of a day make 2.5. The unit letters stand in the text although the code
    // has only the bare tokens.
    QTest::newRow("duration") << "2 d 12 h"
                              << "[d] [h]" << 3u << 2.5;
    QTest::newRow("text type") << "12"
                               << "@" << 0u << nan;
}

void TestFormatCodes::numberFromString()
{
    QFETCH(QString, text);
    QFETCH(QString, format);
    QFETCH(uint, type);
    QFETCH(double, value);
    const double got = DataFormat::numberFromString(text, format, type);
    // NaN compares unequal to itself, so the rows that expect it are checked with isnan; the
    // message then shows the number that came back instead.
    if (std::isnan(value))
        QVERIFY2(std::isnan(got), qPrintable(QString::number(got)));
    else
        QCOMPARE(got, value);
}

// Formats a value that is already text. The codes "@+" and "@-" change the letter case, but for
// the Text type only: the Choice row keeps "MixEd" under "@+". For numeric types the text is read
// as a number first and then written under the code.
void TestFormatCodes::stringToString_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("format");
    QTest::addColumn<DataFormat::eDataType>("type");
    QTest::addColumn<QString>("result");
    QTest::newRow("lower") << "MixEd"
                           << "@-" << DataFormat::Text << "mixed";
    QTest::newRow("upper") << "MixEd"
                           << "@+" << DataFormat::Text << "MIXED";
    QTest::newRow("unchanged") << "MixEd"
                               << "@" << DataFormat::Text << "MixEd";
    QTest::newRow("list") << "MixEd"
                          << "@+" << DataFormat::Choice << "MixEd";
    QTest::newRow("bool word") << "tRuE"
                               << "" << DataFormat::Boolean << "TRUE";
    QTest::newRow("bool number") << "0"
                                 << "" << DataFormat::Boolean << "FALSE";
    QTest::newRow("bool positive") << "3"
                                   << "" << DataFormat::Boolean << "TRUE";
    QTest::newRow("percentage") << "0.5"
                                << "0%" << DataFormat::Percentage << "50%";
    QTest::newRow("number") << "1234.5"
                            << "#,###0.00" << DataFormat::Number << "1,234.5";
    // A text that is no number is shown as zero here, while numberFromString() reports the same
    // text as NaN.
    QTest::newRow("not a number") << "abc"
                                  << "0.0" << DataFormat::Number << "0";
}

void TestFormatCodes::stringToString()
{
    QFETCH(QString, text);
    QFETCH(QString, format);
    QFETCH(DataFormat::eDataType, type);
    QFETCH(QString, result);
    QCOMPARE(DataFormat::stringToString(text, format, type), result);
}

// Cleans up text typed for a cell. Choice values are matched against a list parted by semicolons,
// text types lose their quotes and outer blanks, and numeric types pass through unchanged, quotes
// and blanks included.
void TestFormatCodes::stringFromString_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("table");
    QTest::addColumn<uint>("type");
    QTest::addColumn<QString>("result");
    QTest::newRow("quoted choice") << "\"b\""
                                   << "a;b;c" << 6u << "b";
    // A value that is not in the list becomes the last item, not an empty text.
    QTest::newRow("unknown choice") << "x"
                                    << "a;b;c" << 6u << "c";
    QTest::newRow("text trimmed") << "  \"hi\"  "
                                  << "" << 0u << "hi";
    QTest::newRow("plain text") << " a\"b "
                                << "" << 10u << "ab";
    QTest::newRow("number untouched") << " \"5\" "
                                      << "" << 1u << " \"5\" ";
}

void TestFormatCodes::stringFromString()
{
    QFETCH(QString, text);
    QFETCH(QString, table);
    QFETCH(uint, type);
    QFETCH(QString, result);
    QCOMPARE(DataFormat::stringFromString(text, table, type), result);
}

// Lists the codes offered for a type. Grouping is ignored for percentages, as the row with
// grouping on shows, and Duration and Boolean offer no codes at all.
void TestFormatCodes::generateFormats_data()
{
    QTest::addColumn<DataFormat::eDataType>("type");
    QTest::addColumn<bool>("grouping");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QStringList>("codes");
    QTest::newRow("plain number") << DataFormat::Number << false << 0 << QStringList { "0" };
    QTest::newRow("grouped number") << DataFormat::Number << true << 2 << QStringList { "#,###0.00" };
    QTest::newRow("percentage") << DataFormat::Percentage << true << 1 << QStringList { "0.0%" };
    QTest::newRow("scientific") << DataFormat::Scientific << false << 2 << QStringList { "0.00E+00", "0.00E+0" };
    QTest::newRow("duration") << DataFormat::Duration << false << 0 << QStringList();
    QTest::newRow("boolean") << DataFormat::Boolean << false << 0 << QStringList();
    QTest::newRow("text") << DataFormat::Text << false << 0 << QStringList { "@", "@+", "@-" };
}

void TestFormatCodes::generateFormats()
{
    QFETCH(DataFormat::eDataType, type);
    QFETCH(bool, grouping);
    QFETCH(int, decimals);
    QFETCH(QStringList, codes);
    // The leftover entry shows that the list is emptied before it is filled, also for the types
    // that add nothing to it.
    QList<QString> formats { QStringLiteral("stale") };
    DataFormat::generateFormats(formats, type, grouping, decimals, 0, QString());
    QCOMPARE(QStringList(formats), codes);
}

void TestFormatCodes::generateFormatsWithUnits()
{
    // The shipped English table is loaded on demand.
    QList<QString> formats;
    DataFormat::generateFormats(formats, DataFormat::Date, false, 0, 0, QString());
    QVERIFY(DataFormat::s_inited);
    QCOMPARE(formats, DataFormat::s_dateFormats);
    QVERIFY(!formats.isEmpty());

    DataFormat::generateFormats(formats, DataFormat::Number, true, 1, 0, QStringLiteral("kg"));
    QCOMPARE(QStringList(formats), QStringList { "#,###0.0 \"kg\"" });

    // The final entry of the unit table is at last + 1. The check last >= 2 makes sure that entry
    // 2, used next, exists and is not that final one.
    const int last = DataFormat::s_numberUnits.size() - 2;
    QVERIFY(last >= 2);
    const DataFormat::FmtUnit unit = DataFormat::s_numberUnits.at(2);
    DataFormat::generateFormats(formats, DataFormat::Number, false, 0, 2, QString());
    // A table unit gives two codes, one with its short code and one with its local name.
    QCOMPARE(QStringList(formats), (QStringList { "0 \"" + unit.code + "\"", "0 \"" + unit.local + "\"" }));
    // The final unit entry adds no unit, only the bare number code. The shipped tables keep feet
    // and inches in that place, which a single quoted unit could not express.
    DataFormat::generateFormats(formats, DataFormat::Number, false, 0, last + 1, QString());
    QCOMPARE(QStringList(formats), QStringList { "0" });

    // The index is -1 for an unknown currency and 0 stands for no currency, so a usable one starts
    // at 1.
    const int usd = DataFormat::currencyUnitIndex(QStringLiteral("USD"));
    QVERIFY(usd >= 1);
    DataFormat::generateFormats(formats, DataFormat::Amount, true, 2, usd, QString());
    // One currency gives four codes in a fixed order: sign before, code before, code after, local
    // name after. The next check takes the first of them and formats with it.
    QCOMPARE(QStringList(formats),
        (QStringList { "\"$\"#,###0.00", "\"USD\"#,###0.00", "#,###0.00 \"USD\"", "#,###0.00 \"US Dollar\"" }));
    QCOMPARE(DataFormat::numberToString(1234.5, formats.at(0), DataFormat::Amount), QStringLiteral("$ 1,234.5"));
    DataFormat::generateFormats(formats, DataFormat::Amount, true, 2, 0, QString());
    QCOMPARE(QStringList(formats), QStringList { "#,###0.00" });
    // An index equal to the table size is one past the end and is treated like 0, giving the code
    // without a currency.
    DataFormat::generateFormats(formats, DataFormat::Amount, true, 2, DataFormat::s_currencyUnits.size(), QString());
    QCOMPARE(QStringList(formats), QStringList { "#,###0.00" });
}

// A record is a list of fields parted by |. The second field is the kind, and arithmetic kinds
// take pairs of operator and operand from the sixth field on, while text kinds read their numbers
// from the fourth.
void TestFormatCodes::parseFromFormula_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QVariant>("input");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("constant zero") << "x|13" << QVariant(5) << QVariant(0);
    QTest::newRow("number") << "x|11" << QVariant(QStringLiteral("4.5")) << QVariant(4.5);
    // Steps are applied from left to right without precedence: operator 1 adds 10 to 5, then
    // operator 3 multiplies by 2, giving 30.
    QTest::newRow("add then multiply") << "x|11||||1|10|3|2" << QVariant(5) << QVariant(30.0);
    // Operators 2 and 14 both subtract: 5 - 1 - 1 = 3.
    QTest::newRow("subtract then subtract") << "x|12||||2|1|14|1" << QVariant(5) << QVariant(3.0);
    QTest::newRow("five fields: no steps") << "x|12|a|b|c" << QVariant(5) << QVariant(5.0);
    // An operator without an operand uses 0, so 5 + 0 leaves the value as it was.
    QTest::newRow("six fields: operand 0") << "x|12||||1" << QVariant(5) << QVariant(5.0);
    QTest::newRow("divide by zero") << "x|11||||4|0" << QVariant(5) << QVariant(qInf());
    QTest::newRow("length") << "x|50" << QVariant(QStringLiteral("hello")) << QVariant(5);
    QTest::newRow("left") << "x|51||2" << QVariant(QStringLiteral("hello")) << QVariant(QStringLiteral("he"));
    // The start counts from 1: position 2 of "hello" is the e, and three characters from there are
    // "ell".
    QTest::newRow("mid") << "x|52||2|3" << QVariant(QStringLiteral("hello")) << QVariant(QStringLiteral("ell"));
    // When the start lies past the end, the last character is returned instead of an empty text.
    // An empty length gives the same result in the next row.
    QTest::newRow("mid past the end") << "x|52||10|3" << QVariant(QStringLiteral("abc"))
                                      << QVariant(QStringLiteral("c"));
    QTest::newRow("mid empty length") << "x|52||1|" << QVariant(QStringLiteral("abc")) << QVariant(QStringLiteral("c"));
    // The smallest 32-bit int: turning this start into a position counted from 0 by taking 1 away
    // would overflow an int.
    QTest::newRow("mid lowest start") << "x|52||-2147483648|3" << QVariant(QStringLiteral("abc"))
                                      << QVariant(QStringLiteral("c"));
    QTest::newRow("right") << "x|53||3" << QVariant(QStringLiteral("hello")) << QVariant(QStringLiteral("llo"));
    QTest::newRow("lower") << "x|54" << QVariant(QStringLiteral("HeLLo")) << QVariant(QStringLiteral("hello"));
    QTest::newRow("upper") << "x|55" << QVariant(QStringLiteral("HeLLo")) << QVariant(QStringLiteral("HELLO"));
    QTest::newRow("identity") << "x|56" << QVariant(7) << QVariant(7);
    QTest::newRow("unknown kind") << "x|99" << QVariant(7) << QVariant(QStringLiteral("old"));
}

void TestFormatCodes::parseFromFormula()
{
    QFETCH(QString, formula);
    QFETCH(QVariant, input);
    QFETCH(QVariant, value);
    // The preset value shows which records write a result. The unknown kind has to leave "old" in
    // place, and none of these rows may touch the format.
    QVariant got(QStringLiteral("old"));
    QByteArray format("0.0");
    DataFormat::parseFromFormula(formula, format, got, input);
    QCOMPARE(got, value);
    QCOMPARE(format, QByteArray("0.0"));
}

void TestFormatCodes::parseFromFormulaDateKind()
{
    // The code is read up to its first zero byte; what follows it is no part of it.
    QByteArray format("yyyy-MM-dd\0garbage", 18);
    QVariant value;
    // The input is taken away from the date in the fourth field: 1900-01-03 is day 4, and 4 - 1.5
    // = 2.5. The result is a number of days, so the date code is replaced by a number code.
    DataFormat::parseFromFormula(QStringLiteral("x|30||1900-01-03"), format, value, QVariant(1.5));
    QCOMPARE(value.toDouble(), 2.5);
    QCOMPARE(format, QByteArray("#,###0"));

    // The first call overwrote the format, so the date code has to be set again before the second
    // one.
    format = "yyyy-MM-dd";
    DataFormat::parseFromFormula(QStringLiteral("x|30||no date"), format, value, QVariant(1));
    QVERIFY(std::isnan(value.toDouble()));
}

// Each record stops one field or more before what its kind needs, or has a kind that is no number.
// Kinds 30, 51 and 53 need four fields, kind 52 needs five.
void TestFormatCodes::malformedFormulaRecords_data()
{
    QTest::addColumn<QString>("formula");
    QTest::newRow("empty") << "";
    QTest::newRow("no kind") << "x";
    QTest::newRow("date without text") << "x|30|";
    QTest::newRow("left without count") << "x|51|";
    QTest::newRow("mid without length") << "x|52||2";
    QTest::newRow("right without count") << "x|53";
    QTest::newRow("kind not a number") << "x|abc|1|2|3";
}

void TestFormatCodes::malformedFormulaRecords()
{
    // A record short of the fields its kind reads is refused, value and code untouched.
    QFETCH(QString, formula);
    QVariant value(QStringLiteral("old"));
    QByteArray format("yyyy-MM-dd");
    DataFormat::parseFromFormula(formula, format, value, QVariant(QStringLiteral("input")));
    QCOMPARE(value, QVariant(QStringLiteral("old")));
    QCOMPARE(format, QByteArray("yyyy-MM-dd"));
}

// The tests format the value 96, which is one inch. A result of "96" therefore shows that no unit
// was applied, and "1 in" that the unit was read and used.
void TestFormatCodes::malformedCodes_data()
{
    // Damaged codes read what they hold and nothing more: a broken unit is no unit.
    QTest::addColumn<QString>("format");
    QTest::addColumn<DataFormat::eDataType>("type");
    QTest::addColumn<QString>("text");
    QTest::newRow("unterminated unit") << "0.00 \"in" << DataFormat::Number << "96";
    QTest::newRow("lone quote") << "\"" << DataFormat::Number << "96";
    QTest::newRow("empty quotes") << "0 \"\"" << DataFormat::Number << "96";
    QTest::newRow("abbreviation only") << "[br]" << DataFormat::Number << "96";
    QTest::newRow("broken abbreviation") << "0[br" << DataFormat::Number << "96";
    QTest::newRow("comma without group") << "#,0" << DataFormat::Number << "96";
    QTest::newRow("point without zeros") << "0." << DataFormat::Number << "96";
    QTest::newRow("unit without number code") << "\"in\"" << DataFormat::Number << "1 in";
    QTest::newRow("amount unterminated") << "\"$0.0" << DataFormat::Amount << "96";
    // The factor of 100 belongs to the type and not to the code, so 96 becomes 9600% even without
    // a digit in the code.
    QTest::newRow("percentage without zero") << "%" << DataFormat::Percentage << "9600%";
    QTest::newRow("unclosed duration token") << "[d" << DataFormat::Duration << "[d";
    QTest::newRow("empty duration token") << "[]" << DataFormat::Duration << "[]";
    QTest::newRow("date code of quotes") << "'" << DataFormat::Date << "";
}

void TestFormatCodes::malformedCodes()
{
    QFETCH(QString, format);
    QFETCH(DataFormat::eDataType, type);
    QFETCH(QString, text);
    QCOMPARE(DataFormat::numberToString(96.0, format, type), text);
    // Reading back with the same code never fails hard either.
    const double back = DataFormat::numberFromString(text, format, type);
    Q_UNUSED(back);
}

void TestFormatCodes::fmlFormatBoundedByItsData()
{
    // The decimal count stops at the end of the code, also when the code ends in the point.
    QCOMPARE(DataFormat::fmlFormat(QByteArray("0."), 1.5, "mm"), QByteArray("2"));
    QCOMPARE(DataFormat::fmlFormat(QByteArray(), 1.25, "mm"), QByteArray("1"));
    const QByteArray zeros = "0." + QByteArray(100000, '0');
    QCOMPARE(DataFormat::fmlFormat(zeros, 1.0, "mm"), QByteArray("1.000000"));
    // The length is given because the code holds a zero byte. Here the u behind that byte still
    // counts as the unit, whereas parseFromFormula() ends its code at the zero byte.
    QCOMPARE(DataFormat::fmlFormat(QByteArray("0.0\0u", 5), 1.0, "mm"), QByteArray("1.0 mm"));
    // 1e300 has 301 digits before the point; with the point and two decimals that makes 304
    // characters. The text must not be cut to a fixed buffer size.
    QCOMPARE(DataFormat::fmlFormat(QByteArray("0.00"), 1e300, QByteArray()).size(), 304);
}

// Runs the tests under a QCoreApplication, so no display is needed. The .moc file is included
// after it because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestFormatCodes)
#include "tst_formatcodes.moc"
