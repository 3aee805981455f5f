// DataFormat: number text. Every text here uses the C locale's notation ("." as
// the point, "-" as the sign, "," as the only group separator) whatever the user's locale.
#include "format/dataformat.h"
#include "format/dataformat_p.h"
#include "format/unitutil.h"

#include <algorithm>
#include <cmath>

using namespace DataFormatPatterns;

namespace {
// Inserts a separator before every group-th digit of the integer part; a sign
// or a non-number ("nan", "inf") is left alone.
void insertGroups(QString &text, int group)
{
    int start = 0;
    if (text.startsWith(QLatin1Char('-')) || text.startsWith(QLatin1Char('+')))
        start = 1;
    int end = text.indexOf(QLatin1Char('.'));
    if (end < 0)
        end = text.size();
    if (end <= start)
        return;
    for (int i = start; i < end; ++i) {
        if (!text.at(i).isDigit())
            return;
    }
    // Working from the right keeps the positions still to come valid: "1234567" in threes gets a
    // comma at 4, then at 1, giving "1,234,567". Stopping at start keeps "-123" from becoming
    // "-,123".
    for (int pos = end - group; pos > start; pos -= group)
        text.insert(pos, QLatin1Char(','));
}
} // namespace

// A group of -1 asks for exponent notation and returns before any trimming. roundDigits counts
// only from 2 up and only when decimals is not positive; otherwise the value is printed with its
// decimals, six when decimals is negative.
QString DataFormat::formatNumber(double value, int group, int decimals, int roundDigits)
{
    if (group == -1)
        return QString::number(value, 'e', decimals < 0 ? 6 : decimals);

    QString text;
    if (decimals > 0 || roundDigits < 2) {
        text = QString::number(value, 'f', decimals < 0 ? 6 : decimals);
    } else {
        // Halves go toward positive infinity. Doubles give the same digits as
        // 32-bit integers where those fit, and no overflow where they do not.
        const double p = std::pow(10.0, roundDigits - 1);
        // With roundDigits 3, p is 100: 1250 gives floor(13.0) and so 1300, while -1250 gives
        // floor(-12.0) and so -1200.
        const double n = std::floor(value / p + 0.5);
        text = QString::number(n * p + 0.0, 'f', 0);
    }
    if (group > 0)
        insertGroups(text, group);
    // Only a text with a point is trimmed, or "1300" would lose its zeros. "2.500000" becomes
    // "2.5", and "3.000000" loses the point as well.
    if (text.contains(QLatin1Char('.'))) {
        int len = text.size();
        while (len > 0 && text.at(len - 1) == QLatin1Char('0'))
            --len;
        if (len > 0 && text.at(len - 1) == QLatin1Char('.'))
            --len;
        text.truncate(len);
    }
    // A small negative amount rounded away is nothing, not a negative nothing.
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text;
}

QString DataFormat::numberStringFromString(QString text, int decimals)
{
    if (text.isEmpty())
        return QStringLiteral("0");
    text.remove(numberNoise());
    double number = 0;
    const QRegularExpressionMatch m = numberWithExponent().match(text);
    if (m.hasMatch()) {
        bool ok = false;
        number = m.captured().toDouble(&ok);
        if (!ok)
            number = 0;
    }
    return formatNumber(number, 0, decimals, 1);
}

// Splits the text into number and word tokens, then adds up the numbers, each converted by the
// word right after it, else by the entry of units at its position, else taken as it is. Tokens
// "5", "ft", "6" with units { "m", "cm" } give 5 ft plus 6 cm, because a number with its own unit
// still uses up a position.
double DataFormat::numberFromStringMU(const QString &text, const QVector<QString> &units)
{
    QString rest = text;
    rest.remove(numberNoise());

    QStringList tokens;
    int pos = 0;
    for (;;) {
        const int before = pos;
        const QRegularExpressionMatch n = numberWithExponent().match(rest, pos);
        if (n.hasMatch()) {
            tokens.append(n.captured());
            pos = n.capturedEnd();
        }
        const QRegularExpressionMatch w = word().match(rest, pos);
        if (w.hasMatch()) {
            tokens.append(w.captured());
            pos = w.capturedEnd();
        }
        if (pos == before)
            break;
    }

    // The brackets make both anchors hold for the whole pattern, even if it contains alternatives.
    static const QRegularExpression wholeNumber(
        QLatin1String("^(?:") + numberWithExponent().pattern() + QLatin1String(")$"));
    static const QRegularExpression wholeWord(QStringLiteral("^[a-zA-Z]+$"));
    double sum = 0;
    int used = 0;
    for (int i = 0; i < tokens.size(); ++i) {
        if (!wholeNumber.match(tokens.at(i)).hasMatch())
            continue;
        const double x = tokens.at(i).toDouble();
        if (i + 1 < tokens.size() && wholeWord.match(tokens.at(i + 1)).hasMatch()) {
            sum += UnitUtil::unitToPixel(x, tokens.at(i + 1));
            ++i;
        } else if (!units.isEmpty()) {
            // Numbers beyond the end of the list share its last unit.
            sum += UnitUtil::unitToPixel(x, units.at(std::min(used, units.size() - 1)));
        } else {
            sum += x;
        }
        ++used;
    }
    return sum;
}

double DataFormat::numberFromStringSU(const QString &text, const QString &unit)
{
    return numberFromStringMU(text, QVector<QString> { unit });
}

// `chars` goes into the character class as given (ranges and escapes work), so
// callers pass fixed character sets only.
QString DataFormat::spanInclude(const QString &text, const QString &chars)
{
    // An empty set would build "[^]", which is not a complete character class.
    if (chars.isEmpty())
        return text;
    QString result = text;
    result.remove(QRegularExpression(QLatin1String("[^") + chars + QLatin1Char(']')));
    return result;
}

QString DataFormat::spanExclude(const QString &text, const QString &chars)
{
    if (chars.isEmpty())
        return text;
    QString result = text;
    result.remove(QRegularExpression(QLatin1Char('[') + chars + QLatin1Char(']')));
    return result;
}

// An empty text leaves value alone, but a failed conversion still overwrites it, so value counts
// only after a true result.
bool DataFormat::isAbsReal(const QString &text, double &value)
{
    if (text.isEmpty())
        return false;
    bool ok = false;
    value = text.toDouble(&ok);
    return ok;
}

bool DataFormat::isAbsBool(const QString &text, bool &value)
{
    if (text.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0 || text == QLatin1String("1")) {
        value = true;
        return true;
    }
    if (text.compare(QLatin1String("FALSE"), Qt::CaseInsensitive) == 0 || text == QLatin1String("0")) {
        value = false;
        return true;
    }
    if (text.isEmpty())
        return false;
    double number = 0;
    if (isAbsReal(text, number)) {
        // "0.5" reads as true, "0.0" and "-3" as false.
        value = number > 1e-10;
        return true;
    }
    return false;
}

bool DataFormat::isAbsString(const QString &text, QString &value)
{
    // The length test keeps a lone quote mark from serving as both the opening and the closing
    // one.
    if (text.size() < 2 || !text.startsWith(QLatin1Char('"')) || !text.endsWith(QLatin1Char('"')))
        return false;
    value = text.mid(1, text.size() - 2);
    return true;
}

QString DataFormat::formatFraction(double value)
{
    const double whole = std::trunc(value);
    const double f = value - whole;
    if (f >= 0.96875)
        return wholeText(whole + 1);

    // Odd multiples of 1/32: each sixteenth takes the values nearest to it.
    static const struct
    {
        // Exclusive upper bound. The rows must stay in rising order because the first bound above
        // the fraction wins: 2.4 leaves 0.4, which is below 0.40625, and gives "2 3/8". The last
        // bound equals the limit of the early return above, so a row is found for whatever gets
        // this far.
        double below;
        const char *text;
    } kSixteenths[] = {
        { 0.09375, "1/16" },
        { 0.15625, "1/8" },
        { 0.21875, "3/16" },
        { 0.28125, "1/4" },
        { 0.34375, "5/16" },
        { 0.40625, "3/8" },
        { 0.46875, "7/16" },
        { 0.53125, "1/2" },
        { 0.59375, "9/16" },
        { 0.65625, "5/8" },
        { 0.71875, "11/16" },
        { 0.78125, "3/4" },
        { 0.84375, "13/16" },
        { 0.90625, "7/8" },
        { 0.96875, "15/16" },
    };
    QString text;
    if (whole != 0)
        text = wholeText(whole);
    if (f >= 0.01) {
        if (!text.isEmpty())
            text += QLatin1Char(' ');
        for (const auto &s : kSixteenths) {
            if (f < s.below) {
                text += QLatin1String(s.text);
                break;
            }
        }
    }
    return text;
}

// Unlike isAbsBool, this cannot report a text that is no boolean: "2" and "yes" are simply false.
bool DataFormat::stringToBool(const QString &text)
{
    return text.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0 || text == QLatin1String("1");
}
