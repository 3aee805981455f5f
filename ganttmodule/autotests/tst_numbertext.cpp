/*
 * Checks how DataFormat turns numbers, lengths, fractions and truth values into text and back,
 * mostly as tables of input and expected result. Qt Test runs each function ending in _data first,
 * then calls its namesake once per row, where QFETCH reads the columns by name. Column names and
 * types must therefore agree between the two. Several parsers return a bool and write through a
 * reference, so their tests also pin down what is left in the variable after a failure.
 */
#include "format/dataformat.h"
#include "format/unitutil.h"

#include <QtTest>

#include <clocale>

class TestNumberText : public QObject
{
    Q_OBJECT
private slots:
    void formatNumber_data();
    void formatNumber();
    void formatNumberIgnoresProcessLocale();
    void numberStringFromString_data();
    void numberStringFromString();
    void numberFromStringMU_data();
    void numberFromStringMU();
    void numberFromStringSU();
    void spans_data();
    void spans();
    void isAbsReal();
    void isAbsBool_data();
    void isAbsBool();
    void isAbsString_data();
    void isAbsString();
    void formatFraction_data();
    void formatFraction();
    void stringToBool_data();
    void stringToBool();
};

void TestNumberText::formatNumber_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<int>("roundDigits");
    QTest::addColumn<QString>("text");
    // A group of 3 puts a comma between every three integer digits, 0 turns grouping off and -1
    // selects scientific notation. The last number, roundDigits, rounds to a power of ten one
    // below itself: 1 keeps the units, 3 rounds to hundreds.
    QTest::newRow("grouped with decimals") << 1234567.891 << 3 << 2 << 1 << "1,234,567.89";
    // The minus sign must not count towards a group, or six digits would come out as "-,123,456".
    QTest::newRow("sign is no digit") << -123456.0 << 3 << 0 << 1 << "-123,456";
    QTest::newRow("sign, short group") << -123.0 << 3 << 0 << 1 << "-123";
    QTest::newRow("ungrouped one decimal") << 12345.678 << 0 << 1 << 1 << "12345.7";
    QTest::newRow("trailing zero dropped") << 1234.5 << 3 << 2 << 1 << "1,234.5";
    QTest::newRow("whole number") << 1234.0 << 3 << 2 << 1 << "1,234";
    // Grouping has to follow rounding: 999.96 has three integer digits, but at one decimal it
    // becomes 1000.0 and needs a comma.
    QTest::newRow("rounds up a digit") << 999.96 << 3 << 1 << 1 << "1,000";
    QTest::newRow("group of two") << 1234567.0 << 2 << 0 << 1 << "1,23,45,67";
    // 1234567 / 100 is 12345.67, which rounds to 12346 and gives 1234600.
    QTest::newRow("round to hundreds") << 1234567.0 << 3 << 0 << 3 << "1,234,600";
    // -250 / 100 is -2.5, and a half goes up to -2, hence -200; rounding away from zero would give
    // -300.
    QTest::newRow("halves toward +inf") << -250.0 << 0 << 0 << 3 << "-200";
    QTest::newRow("negative rounding") << -249.0 << 0 << 0 << 3 << "-200";
    // The rounding step here is 10^11, more than a 32-bit integer holds. The value is a multiple
    // of it and must come back unchanged.
    QTest::newRow("rounding beyond 32 bits stays defined") << 1e12 << 0 << 0 << 12 << "1000000000000";
    QTest::newRow("tiny value to nothing") << 0.004 << 0 << 2 << 1 << "0";
    // The sign has to go together with the digits, so that no "-0" is shown.
    QTest::newRow("tiny negative to nothing") << -0.004 << 0 << 2 << 1 << "0";
    QTest::newRow("negative decimals mean six") << 12.3456 << 0 << -1 << 1 << "12.3456";
    QTest::newRow("scientific") << 1234.5 << -1 << 2 << 1 << "1.23e+03";
    // Unlike the fixed notation above, the mantissa keeps its trailing zeros.
    QTest::newRow("scientific keeps zeros") << 1500.0 << -1 << 2 << 1 << "1.50e+03";
    QTest::newRow("scientific small") << 0.0001234 << -1 << 3 << 1 << "1.234e-04";
    QTest::newRow("zero decimals no point") << 2.4 << 0 << 0 << 1 << "2";
}

void TestNumberText::formatNumber()
{
    QFETCH(double, value);
    QFETCH(int, group);
    QFETCH(int, decimals);
    QFETCH(int, roundDigits);
    QFETCH(QString, text);
    QCOMPARE(DataFormat::formatNumber(value, group, decimals, roundDigits), text);
}

void TestNumberText::formatNumberIgnoresProcessLocale()
{
    // A German locale, for Qt and for the C library, must not turn the point into a comma.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The copy is needed because a later setlocale call may overwrite the string this one returns.
    const QByteArray cNumeric = std::setlocale(LC_NUMERIC, nullptr);
    const bool german = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    const QString number = DataFormat::formatNumber(1234.5, 3, 2, 1);
    const QByteArray fml = DataFormat::fmlFormat("0.00 u", 3.14159, "mm");
    // Both locales are restored before the first QCOMPARE, which returns from the function on
    // failure and would leave the German locale to the tests that follow.
    std::setlocale(LC_NUMERIC, cNumeric.constData());
    QLocale::setDefault(saved);
    QCOMPARE(number, QStringLiteral("1,234.5"));
    QCOMPARE(fml, QByteArray("3.14 mm"));
    if (!german)
        qInfo("de_DE.UTF-8 is not installed: only Qt's default locale was changed");
}

void TestNumberText::numberStringFromString_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("result");
    QTest::newRow("empty") << QString() << 2 << "0";
    QTest::newRow("grouped input") << "1,234.50" << 1 << "1234.5";
    QTest::newRow("letters only") << "abc" << 2 << "0";
    QTest::newRow("first number wins") << "x 12.5 y 7" << 2 << "12.5";
    QTest::newRow("blanks joined") << "1 2 3" << 0 << "123";
    QTest::newRow("quotes removed") << "\"4'2\"" << 0 << "42";
    QTest::newRow("exponent") << "1.5e3" << 0 << "1500";
    // An exponent without digits spoils the whole number: the result is 0, not 12.
    QTest::newRow("incomplete exponent") << "12e" << 0 << "0";
    QTest::newRow("rounded to decimals") << "-3.14159" << 2 << "-3.14";
}

void TestNumberText::numberStringFromString()
{
    QFETCH(QString, text);
    QFETCH(int, decimals);
    QFETCH(QString, result);
    QCOMPARE(DataFormat::numberStringFromString(text, decimals), result);
}

void TestNumberText::numberFromStringMU_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("units");
    QTest::addColumn<double>("pixels");
    // Expected lengths are in pixels at 96 to the inch, so a foot is 1152 and "5 ft 3 in" is 5760
    // + 288 = 6048.
    const double inch = 96;
    const double foot = 96 * 12;
    QTest::newRow("empty") << QString() << QStringList() << 0.0;
    QTest::newRow("bare number") << "3" << QStringList() << 3.0;
    QTest::newRow("feet and inches") << "5 ft 3 in" << QStringList() << 5 * foot + 3 * inch;
    // The list supplies units for numbers written without one, by position: 3 is the second number
    // and takes "in".
    QTest::newRow("second number takes second unit") << "5 ft 3" << QStringList { "ft", "in" } << 5 * foot + 3 * inch;
    // The expected value is 12 inches, 1152 pixels, and not 1 + 2 inches, 288: a blank between
    // digits joins them into one number.
    QTest::newRow("last unit repeats") << "1 2" << QStringList { "in" } << 12 * inch;
    QTest::newRow("repeated unit") << "2 in 2 in" << QStringList() << 4 * inch;
    QTest::newRow("unit case ignored") << "1 IN" << QStringList() << inch;
    // An unrecognised word leaves the number unscaled; the listed "in" does not step in, which
    // would give 672.
    QTest::newRow("unknown unit word") << "7 parsecs" << QStringList { "in" } << 7.0;
    QTest::newRow("leading letters skipped") << "about 2in" << QStringList() << 2 * inch;
    QTest::newRow("no number") << "inches" << QStringList { "in" } << 0.0;
    QTest::newRow("millimetres") << "25.4mm" << QStringList() << 96.0;
}

void TestNumberText::numberFromStringMU()
{
    QFETCH(QString, text);
    QFETCH(QStringList, units);
    QFETCH(double, pixels);
    QCOMPARE(DataFormat::numberFromStringMU(text, units.toVector()), pixels);
}

void TestNumberText::numberFromStringSU()
{
    QCOMPARE(DataFormat::numberFromStringSU(QStringLiteral("2"), QStringLiteral("in")), 192.0);
    // A unit written in the text wins over the one passed in: 2 * 1152 = 2304.
    QCOMPARE(DataFormat::numberFromStringSU(QStringLiteral("2 ft"), QStringLiteral("in")), 2304.0);
}

void TestNumberText::spans_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("chars");
    QTest::addColumn<QString>("included");
    QTest::addColumn<QString>("excluded");
    QTest::newRow("digits") << "a1b2c3"
                            << "1234567890"
                            << "123"
                            << "abc";
    QTest::newRow("no chars") << "a1b2" << QString() << "a1b2"
                              << "a1b2";
    // The hyphen in "a-c" denotes a range and is not itself a member, so the text's own hyphen
    // lands in the excluded part.
    QTest::newRow("range") << "abc-xyz"
                           << "a-c"
                           << "abc"
                           << "-xyz";
}

void TestNumberText::spans()
{
    QFETCH(QString, text);
    QFETCH(QString, chars);
    QFETCH(QString, included);
    QFETCH(QString, excluded);
    QCOMPARE(DataFormat::spanInclude(text, chars), included);
    QCOMPARE(DataFormat::spanExclude(text, chars), excluded);
}

void TestNumberText::isAbsReal()
{
    double value = 42;
    QVERIFY(!DataFormat::isAbsReal(QString(), value));
    QCOMPARE(value, 42.0);
    QVERIFY(DataFormat::isAbsReal(QStringLiteral("-1.5e2"), value));
    QCOMPARE(value, -150.0);
    // Empty text leaves the variable alone, but text that fails to parse sets it to 0, so a caller
    // cannot count on keeping its old value.
    QVERIFY(!DataFormat::isAbsReal(QStringLiteral("1,5"), value));
    QCOMPARE(value, 0.0);
}

void TestNumberText::isAbsBool_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("result");
    QTest::addColumn<bool>("value");
    QTest::newRow("True") << "True" << true << true;
    QTest::newRow("1") << "1" << true << true;
    QTest::newRow("fAlSe") << "fAlSe" << true << false;
    QTest::newRow("0") << "0" << true << false;
    QTest::newRow("half") << "0.5" << true << true;
    // Truth means above a small positive threshold, not merely nonzero: -3 and 1e-11 are both
    // false.
    QTest::newRow("negative") << "-3" << true << false;
    QTest::newRow("below threshold") << "1e-11" << true << false;
    // In the failing rows the value column is just the true that isAbsBool starts from.
    QTest::newRow("empty") << "" << false << true;
    QTest::newRow("word") << "yes" << false << true;
}

void TestNumberText::isAbsBool()
{
    QFETCH(QString, text);
    QFETCH(bool, result);
    QFETCH(bool, value);
    bool got = true; // untouched on failure
    QCOMPARE(DataFormat::isAbsBool(text, got), result);
    QCOMPARE(got, value);
}

void TestNumberText::isAbsString_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("value");
    // One quote must not serve as both the opening and the closing one.
    QTest::newRow("lone quote") << "\"" << false << "untouched";
    QTest::newRow("two quotes") << "\"\"" << true << "";
    QTest::newRow("quoted") << "\"abc\"" << true << "abc";
    QTest::newRow("unquoted end") << "\"abc" << false << "untouched";
    QTest::newRow("single quotes") << "'abc'" << false << "untouched";
}

void TestNumberText::isAbsString()
{
    QFETCH(QString, text);
    QFETCH(bool, result);
    QFETCH(QString, value);
    QString got = QStringLiteral("untouched");
    QCOMPARE(DataFormat::isAbsString(text, got), result);
    QCOMPARE(got, value);
}

void TestNumberText::formatFraction_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    // Fractions are counted in sixteenths and reduced: 0.5 is 8/16, shown as 1/2.
    QTest::newRow("two and a half") << 2.5 << "2 1/2";
    QTest::newRow("half alone") << 0.5 << "1/2";
    // 0.98 is 15.68 sixteenths, which round to 16 and carry into the whole number.
    QTest::newRow("rounds to whole") << 1.98 << "2";
    QTest::newRow("tiny rest") << 3.005 << "3";
    QTest::newRow("zero") << 0.0 << "";
    // 0.01 is only 0.16 of a sixteenth, yet it shows as 1/16, whereas the rest of 0.005 above is
    // dropped.
    QTest::newRow("smallest sixteenth") << 0.01 << "1/16";
    QTest::newRow("just below 1/8 threshold") << 0.15 << "1/8";
    QTest::newRow("fifteen sixteenths") << 7.95 << "7 15/16";
    // A negative value loses its fraction, and a whole part of zero writes nothing, so -0.5 gives
    // empty text.
    QTest::newRow("negative whole only") << -2.5 << "-2";
    QTest::newRow("negative below one") << -0.5 << "";
    QTest::newRow("three eighths") << 1.375 << "1 3/8";
}

void TestNumberText::formatFraction()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(DataFormat::formatFraction(value), text);
}

void TestNumberText::stringToBool_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("value");
    QTest::newRow("true") << "true" << true;
    QTest::newRow("TRUE") << "TRUE" << true;
    QTest::newRow("1") << "1" << true;
    // The text is compared as it stands, ignoring case: blanks are not trimmed, and "1.0" is not
    // read as a number the way isAbsBool would.
    QTest::newRow("leading blank") << " TRUE" << false;
    QTest::newRow("yes") << "yes" << false;
    QTest::newRow("1.0") << "1.0" << false;
    QTest::newRow("empty") << "" << false;
}

void TestNumberText::stringToBool()
{
    QFETCH(QString, text);
    QFETCH(bool, value);
    QCOMPARE(DataFormat::stringToBool(text), value);
}

QTEST_GUILESS_MAIN(TestNumberText)
#include "tst_numbertext.moc"
