// DataFormat: format codes in the manner of spreadsheet number formats, the
// typed conversions between values and texts, and the small formula records.
#include "format/dataformat.h"
#include "format/dataformat_p.h"
#include "format/unitutil.h"

#include <climits>
#include <clocale>
#include <cmath>
#include <cstdio>

using namespace DataFormatPatterns;

namespace {
// Matches a comma with "#" signs on both sides. A zero ends the run, so "#,###0" yields "#,###"
// and segmentInfo counts only the three signs after the comma.
const QRegularExpression &groupRun()
{
    static const QRegularExpression re(QStringLiteral("[#]+[\\,]{1}[#]+"));
    return re;
}

// The run has to begin with a zero: "0.00" matches whole, while ".00" matches only its "00" and so
// counts as having no decimals.
const QRegularExpression &decimalRun()
{
    static const QRegularExpression re(QStringLiteral("[0]+[\\.]{0,1}[0]*"));
    return re;
}

// A unit is quoted and holds no blank; the two quotes need not be of one kind.
const QRegularExpression &quotedUnit()
{
    // The match is greedy and stops only at a blank, so two units need a blank somewhere between
    // them. In '0 "ft" 0 "in"' they are found separately, but '"ft"0"in"' would be taken as one
    // unit.
    static const QRegularExpression re(QStringLiteral("[\"'][^\\s]+[\"']"));
    return re;
}

// The C library's "%.Nf", whose digits (ties to even on exact halves) the code
// promises, with the point kept as "." whatever locale the process runs in.
QByteArray printfFixed(double value, int decimals)
{
    char buffer[400];
    const int length = std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    // snprintf returns the length the full text needs, not the length it wrote. A negative result
    // is an encoding error, and a result of the buffer size or more means the text was cut off and
    // must not be used.
    if (length < 0)
        return QByteArray();
    if (length >= int(sizeof buffer)) // beyond 1e300 or so: no printf digits fit; Qt's are as good
        return QByteArray::number(value, 'f', decimals);
    QByteArray text(buffer, length);
    // "%f" writes no thousands separators, so the locale's decimal point is the one part of the
    // text that depends on the locale. It is replaced as a string because it may be longer than
    // one byte.
    const char *point = std::localeconv()->decimal_point;
    if (point && qstrcmp(point, ".") != 0 && *point)
        text.replace(point, ".");
    return text;
}

// Marks a Number code whose large values are shortened with K, M, G or T. It has to be taken out
// before the rest of the code is read for digits and units.
const QString kAbbreviate = QStringLiteral("[br]");

// Reads the group size and the decimal count from one stretch of a format code; a part that is not
// found counts as 0. For "#,###0.00" the run "#,###" has 5 characters with the comma at 1, giving
// group 3, and "0.00" has 4 with the point at 1, giving 2 decimals.
void segmentInfo(const QString &segment, int &group, int &decimals)
{
    group = 0;
    decimals = 0;
    const QRegularExpressionMatch g = groupRun().match(segment);
    if (g.hasMatch()) {
        const QString run = g.captured();
        group = run.size() - run.indexOf(QLatin1Char(',')) - 1;
    }
    const QRegularExpressionMatch d = decimalRun().match(segment);
    if (d.hasMatch()) {
        const QString run = d.captured();
        const int point = run.indexOf(QLatin1Char('.'));
        if (point >= 0)
            decimals = run.size() - point - 1;
    }
}

QString quoted(const QString &text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

// Applies one operation of a formula record: 1 adds, 3 multiplies, 4 divides, and subtraction has
// the code the caller passes, because the two steps of a record number it differently. Any other
// code returns the value unchanged, which is how an absent operation is passed over.
double applyOperation(double value, int operation, double operand, int subtractCode)
{
    if (operation == 1)
        return value + operand;
    if (operation == subtractCode)
        return value - operand;
    if (operation == 3)
        return value * operand;
    if (operation == 4)
        return value / operand;
    return value;
}
} // namespace

void DataFormat::formatInfo(const QString &format, int &group, int &decimals, QString &unit)
{
    // Group and decimals are read from the whole code, and only the first quoted unit is returned.
    // Codes with a unit per part, such as feet and inches, need formatInfo2 instead.
    segmentInfo(format, group, decimals);
    unit.clear();
    const QRegularExpressionMatch u = quotedUnit().match(format);
    if (u.hasMatch()) {
        const QString match = u.captured();
        unit = match.mid(1, match.size() - 2);
    }
}

// Splits a code into one segment per quoted unit, each segment being the text between the previous
// unit and this one. '#,###0 "ft" 0.00 "in"' gives groups 3 and 0, decimals 0 and 2, units ft and
// in. The results are appended, so the caller has to pass empty lists.
void DataFormat::formatInfo2(const QString &format, QVector<int> &groups, QVector<int> &decimals, QStringList &units)
{
    int group = 0;
    int decimal = 0;
    int segmentStart = 0;
    bool anyUnit = false;
    QRegularExpressionMatchIterator it = quotedUnit().globalMatch(format);
    while (it.hasNext()) {
        const QRegularExpressionMatch u = it.next();
        const QString match = u.captured();
        units.append(match.mid(1, match.size() - 2));
        segmentInfo(format.mid(segmentStart, u.capturedStart() - segmentStart), group, decimal);
        groups.append(group);
        decimals.append(decimal);
        segmentStart = u.capturedEnd();
        anyUnit = true;
    }
    // A code without a unit still yields one group and one decimal count, so callers may read
    // entry 0 whether or not units is empty.
    if (!anyUnit) {
        segmentInfo(format, group, decimal);
        groups.append(group);
        decimals.append(decimal);
        return;
    }
    // Callers use a unit's position as the index into groups and decimals, so neither list may end
    // up shorter than units.
    while (groups.size() < units.size())
        groups.append(0);
    while (decimals.size() < units.size())
        decimals.append(0);
}

// Takes the decimals from the zeros directly after the first point, so "0.00" gives 2 and "0.0#0"
// gives 1. A "u" or "U" anywhere in the format appends the unit after a blank.
QByteArray DataFormat::fmlFormat(const QByteArray &format, double value, QByteArray unit)
{
    int count = 0;
    const int point = format.indexOf('.');
    if (point >= 0) {
        for (int i = point + 1; i < format.size() && format.at(i) == '0'; ++i)
            ++count;
    }
    // printf's "%f" stands for six decimals.
    if (count > 5)
        count = 6;
    QByteArray text = printfFixed(value, count);
    if (format.contains('u') || format.contains('U'))
        text += ' ' + unit;
    return text;
}

// Writes a stored number as the text its format code describes; numberFromString reads such text
// back. Lengths with a unit are stored in pixels and converted on the way out. Date and Duration
// codes are passed on to the functions that understand them.
QString DataFormat::numberToString(double value, const QString &format, eDataType type)
{
    QString code = format;
    const bool abbreviate = code.contains(kAbbreviate);
    if (abbreviate)
        code.remove(kAbbreviate);

    switch (type) {
    case Number: {
        QVector<int> groups;
        QVector<int> decimals;
        QStringList units;
        formatInfo2(code, groups, decimals, units);
        if (units.size() >= 2) {
            // Feet with inches is the one pair of units supported; a code with any other pair
            // gives an empty text.
            if (units.at(0) != QLatin1String("ft") || units.at(1) != QLatin1String("in"))
                return QString();
            const double feet = UnitUtil::pixelToUnit(value, QStringLiteral("ft"));
            const double inches = UnitUtil::pixelToUnit(value, QStringLiteral("in"));
            // Adding 0.0 turns a negative zero into a plain zero. The whole feet are then taken
            // out of the inches: 5.5 ft is 66 in, and 66 - 5 * 12 leaves 6, written as "5 ft 6
            // in".
            const double whole = std::trunc(feet) + 0.0;
            const QString feetText = whole != 0 ? wholeText(whole) + QLatin1String(" ft") : QString();
            const QString inchText = formatNumber(inches - whole * 12, groups.at(1), decimals.at(1), 1);
            // Zero inches are dropped after whole feet, giving "5 ft", but a length that is zero
            // altogether must still show something and becomes "0 in".
            if (inchText == QLatin1String("0"))
                return whole != 0 ? feetText : inchText + QLatin1String(" in");
            return (whole != 0 ? feetText + QLatin1Char(' ') : QString()) + inchText + QLatin1String(" in");
        }
        // The conversion comes before the abbreviation, so K, M, G and T count units rather than
        // pixels.
        if (units.size() == 1)
            value = UnitUtil::pixelToUnit(value, units.at(0));
        QString letter;
        if (abbreviate) {
            static const char *const kLetters[] = { "K", "M", "G", "T" };
            int times = 0;
            // Each pass divides by a thousand and moves one letter on: 2500000 becomes 2500, then
            // 2.5 with the letter M. Exactly 1000 is not shortened. The limit of four passes also
            // keeps the index inside kLetters.
            while (times < 4 && value > 1000) {
                value *= 0.001;
                ++times;
            }
            if (times > 0)
                letter = QLatin1String(kLetters[times - 1]);
        }
        QString text = formatNumber(value, groups.at(0), decimals.at(0), 1) + letter;
        if (units.size() == 1)
            text += QLatin1Char(' ') + units.at(0);
        return text;
    }
    case Date:
        return daysToDateString(value, format);
    case Duration:
        return durationToString(value, format);
    case Amount: {
        int group = 0;
        int decimals = 0;
        QString unit;
        formatInfo(code, group, decimals, unit);
        const QString number = formatNumber(value, group, decimals, 1);
        if (unit.isEmpty())
            return number;
        const int zero = code.indexOf(QLatin1Char('0'));
        const int unitAt = code.indexOf(unit);
        const bool unitFirst = zero == 0 || (zero > 0 && unitAt >= 0 && unitAt <= zero);
        return unitFirst ? unit + QLatin1Char(' ') + number : number + QLatin1Char(' ') + unit;
    }
    case Boolean:
        return value > 0 ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    // The value is stored as a fraction, so 0.256 is written as 25.6%. The grouping of the code is
    // deliberately passed as 0.
    case Percentage: {
        int group = 0;
        int decimals = 0;
        QString unit;
        formatInfo(code, group, decimals, unit);
        return formatNumber(value * 100, 0, decimals, 1) + QLatin1Char('%');
    }
    case Scientific: {
        int group = 0;
        int decimals = 0;
        QString unit;
        formatInfo(code, group, decimals, unit);
        // The decimals come from the zeros before the "E"; the exponent part of the code is not
        // read. With "0.00E+00", 12345 becomes "1.23e+04".
        return QString::number(value, 'e', decimals);
    }
    default:
        return QString::number(value, 'g', 6);
    }
}

// Reads typed text back into the stored value. For most types NaN means that the text holds no
// usable value, so callers have to test with qIsNaN, since NaN compares unequal even to itself.
double DataFormat::numberFromString(const QString &input, const QString &format, unsigned int type)
{
    const QString text = input.simplified();
    QString code = format;
    const int br = code.indexOf(kAbbreviate);
    const bool abbreviate = br >= 0;
    if (abbreviate)
        code.truncate(br);

    switch (type) {
    case Number: {
        // Without this test a text that has no digit, such as a unit alone, would come out of the
        // abbreviated branch as 0 instead of NaN.
        static const QRegularExpression digit(QStringLiteral("[0-9]"));
        if (text.isEmpty() || !text.contains(digit))
            return qQNaN();
        QVector<QString> units;
        static const QRegularExpression unitInQuotes(QStringLiteral("\"([^\\s\"]+)\""));
        QRegularExpressionMatchIterator it = unitInQuotes.globalMatch(code);
        while (it.hasNext())
            units.append(it.next().captured(1));
        if (!abbreviate)
            return numberFromStringMU(text, units);
        double value = 0;
        // End of the number's text, where the search for a letter begins: "2.5 M" gives 2.5 * 1e6
        // = 2500000.
        int after = 0;
        const QRegularExpressionMatch n = numberPlain().match(text);
        if (n.hasMatch()) {
            value = n.captured().toDouble();
            after = n.capturedEnd();
        }
        // A small m is mega here, never milli: the codes abbreviate large values only.
        for (int i = after; i < text.size(); ++i) {
            const char c = text.at(i).toLatin1();
            double factor = 0;
            if (c == 'K' || c == 'k')
                factor = 1e3;
            else if (c == 'M' || c == 'm')
                factor = 1e6;
            else if (c == 'G' || c == 'g')
                factor = 1e9;
            else if (c == 'T' || c == 't')
                factor = 1e12;
            if (factor != 0) {
                value *= factor;
                break;
            }
        }
        // The letter is applied first and the unit second, the reverse of numberToString, so the
        // result is in pixels again.
        if (!units.isEmpty())
            value = UnitUtil::unitToPixel(value, units.last());
        return value;
    }
    case Date: {
        const QDateTime dt = QDateTime::fromString(text, format);
        return dt.isValid() ? dateTimeToDouble(dt) : qQNaN();
    }
    case Duration:
        return durationFromString(text, format);
    case Amount:
    case Percentage: {
        const QRegularExpressionMatch n = numberPlain().match(text);
        if (!n.hasMatch())
            return qQNaN();
        const double value = n.captured().toDouble();
        // Turns the shown percentage back into a fraction, so "45%" is stored as 0.45.
        return type == Percentage ? value * 0.01 : value;
    }
    case Boolean: {
        // Quotes are removed before comparing, so a quoted "TRUE" counts as well. Other text is
        // true only if it reads as a number above zero: "2" gives 1, while "-1" and "yes" give 0.
        QString plain = text;
        plain.remove(QLatin1Char('"'));
        plain = plain.simplified();
        if (plain.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return 1;
        if (plain.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            return 0;
        return plain.toDouble() > 0 ? 1 : 0;
    }
    case Scientific: {
        const QRegularExpressionMatch n = numberWithExponent().match(text);
        return n.hasMatch() ? n.captured().toDouble() : qQNaN();
    }
    default:
        return qQNaN();
    }
}

// Formats a value that is held as text. A Text code can force the case, "@+" to upper and "@-" to
// lower; types without a case of their own are converted to a number first, and text that is no
// number counts as 0.
QString DataFormat::stringToString(QString text, QString format, eDataType type)
{
    switch (type) {
    case Text:
        if (format.contains(QLatin1String("@+")))
            return text.toUpper();
        if (format.contains(QLatin1String("@-")))
            return text.toLower();
        return text;
    case Choice:
    case PlainText:
        return text;
    case Boolean:
        if (text.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0)
            return QStringLiteral("TRUE");
        if (text.compare(QLatin1String("FALSE"), Qt::CaseInsensitive) == 0)
            return QStringLiteral("FALSE");
        return text.toDouble() > 0 ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    default:
        return numberToString(text.toDouble(), format, type);
    }
}

QString DataFormat::stringFromString(const QString &text, const QString &table, unsigned int type)
{
    // Only text types are cleaned up; the text of any other type goes back untouched, quotes and
    // blanks included.
    if (type != Text && type != PlainText && type != Choice)
        return text;
    QString result = text;
    result.remove(QLatin1Char('"'));
    result = result.trimmed();
    // A choice has to be an entry of its table, so an unknown text is replaced by the entry at
    // position 0.
    if (type == Choice && lookUpU(table, result) < 0)
        result = indexU(0, table);
    return result;
}

void DataFormat::generateFormats(
    QList<QString> &formats, eDataType type, bool grouping, int decimals, int unitIndex, const QString &unitText)
{
    // The date, currency and unit tables are read below, so they have to be loaded before the
    // switch.
    if (!s_inited)
        loadLocalize();
    formats.clear();

    const QString places = decimals > 0 ? QLatin1Char('.') + QString(decimals, QLatin1Char('0')) : QString();
    // With grouping and two decimals this builds "#,###0.00", which segmentInfo reads back as
    // group 3 and 2 decimals.
    const QString number = (grouping ? QStringLiteral("#,###") : QString()) + QLatin1Char('0') + places;

    switch (type) {
    case Text:
        formats << QStringLiteral("@") << QStringLiteral("@+") << QStringLiteral("@-");
        break;
    case Number:
        // An explicit unit text takes precedence over the index. Otherwise the first two entries
        // and the last one of the unit table give a plain number, as does an index out of range; a
        // table of 5 accepts 2 and 3.
        if (!unitText.isEmpty()) {
            formats << number + QLatin1Char(' ') + quoted(unitText);
        } else if (unitIndex >= 2 && unitIndex <= s_numberUnits.size() - 2) {
            const FmtUnit &u = s_numberUnits.at(unitIndex);
            formats << number + QLatin1Char(' ') + quoted(u.code) << number + QLatin1Char(' ') + quoted(u.local);
        } else {
            formats << number;
        }
        break;
    case Date:
        formats = s_dateFormats;
        break;
    case Amount:
        // Index 0 and any index outside the table mean an amount without a currency. The others
        // offer four forms: sign or code before the number, code or local name after it.
        if (unitIndex >= 1 && unitIndex < s_currencyUnits.size()) {
            const FmtUnit &u = s_currencyUnits.at(unitIndex);
            formats << quoted(u.sign) + number << quoted(u.code) + number << number + QLatin1Char(' ') + quoted(u.code)
                    << number + QLatin1Char(' ') + quoted(u.local);
        } else {
            formats << number;
        }
        break;
    case Percentage:
        formats << QLatin1Char('0') + places + QLatin1Char('%');
        break;
    case Scientific:
        formats << QLatin1Char('0') + places + QLatin1String("E+00")
                << QLatin1Char('0') + places + QLatin1String("E+0");
        break;
    default:
        break;
    }
}

// Evaluates a record of fields separated by "|", where field 1 selects the kind and later fields
// are its arguments. Empty fields are kept so that positions stay fixed. Only kind 30 reads or
// changes the format.
void DataFormat::parseFromFormula(QString formula, QByteArray &format, QVariant &value, QVariant input)
{
    const QStringList fields = formula.split(QLatin1Char('|'), Qt::KeepEmptyParts);
    // A record that lacks a field its kind reads is refused as a whole: the value
    // stays as it was rather than being computed from data that is not there.
    if (fields.size() < 2)
        return;
    const int kind = fields.at(1).toInt();
    auto needs = [&fields](int count) { return fields.size() >= count; };

    switch (kind) {
    case 10:
    case 13:
    case 14:
    case 15:
    case 16:
        value = QVariant(0);
        break;
    case 11:
    case 12: {
        double number = input.toDouble();
        // Up to two operations follow, each a code and an operand, applied from left to right
        // without precedence. With fields 5 to 8 being 3, 2, 1 and 10, an input of 5 becomes 5 * 2
        // + 10 = 20. A shorter record passes the input on as a number.
        if (fields.size() >= 6) {
            const int first = fields.at(5).toInt();
            const double firstOperand = fields.size() > 6 ? fields.at(6).toDouble() : 0.0;
            number = applyOperation(number, first, firstOperand, 2);
            // The -1 for a missing field matches no operation, so the first result is kept.
            const int second = fields.size() > 7 ? fields.at(7).toInt() : -1;
            const double secondOperand = fields.size() > 8 ? fields.at(8).toDouble() : 0.0;
            number = applyOperation(number, second, secondOperand, 14);
        }
        value = QVariant(number);
        break;
    }
    case 30: {
        if (!needs(4))
            return;
        // The code is text up to its first zero byte, never beyond the array.
        const int end = format.indexOf('\0');
        const QString code = QString::fromUtf8(end >= 0 ? format.left(end) : format);
        // The result is a number of days: the date in field 3 minus the input, taken as a day
        // serial. The date format must be read before it is overwritten with a number format,
        // because the difference is no longer a date. An unreadable date makes the result NaN.
        value = QVariant(numberFromString(fields.at(3), code, Date) - input.toDouble());
        format = QByteArrayLiteral("#,###0");
        break;
    }
    case 50:
        // The size counts UTF-16 units, so a character outside the basic plane counts as two.
        value = QVariant(input.toString().size());
        break;
    case 51:
        if (!needs(4))
            return;
        // A count beyond the length, or a negative one, makes left return the whole text.
        value = QVariant(input.toString().left(fields.at(3).toInt()));
        break;
    case 52: {
        if (!needs(5))
            return;
        const QString text = input.toString();
        // The 1-based start as a position; the lowest integer start stays in range.
        const int start = static_cast<int>(qMax<qint64>(qint64(fields.at(3).toInt()) - 1, INT_MIN));
        // With "hello", start 2 and length 3 give position 1 and "ell". When nothing is selected,
        // as with start 9, the last character is returned instead.
        QString part = text.mid(start, fields.at(4).toInt());
        if (part.isEmpty())
            part = text.right(1);
        value = QVariant(part);
        break;
    }
    case 53:
        if (!needs(4))
            return;
        value = QVariant(input.toString().right(fields.at(3).toInt()));
        break;
    case 54:
        value = QVariant(input.toString().toLower());
        break;
    case 55:
        value = QVariant(input.toString().toUpper());
        break;
    case 56:
        value = input;
        break;
    default:
        break;
    }
}
