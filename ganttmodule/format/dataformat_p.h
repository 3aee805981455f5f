#ifndef DATAFORMAT_P_H
#define DATAFORMAT_P_H

// Patterns shared by the number, date and format-code texts of DataFormat.

#include <QRegularExpression>
#include <QString>

#include <cmath>

namespace DataFormatPatterns {

// A number as users type it, exponent included ("12e" matches but reads as no number).
inline const QRegularExpression &numberWithExponent()
{
    static const QRegularExpression re(QStringLiteral("[+-]?[\\d]+([\\.][\\d]*)?([Ee][+-]?[0-9]{0,2})?"));
    return re;
}

inline const QRegularExpression &numberPlain()
{
    static const QRegularExpression re(QStringLiteral("[+-]?[\\d]+([\\.][\\d]*)?"));
    return re;
}

inline const QRegularExpression &word()
{
    static const QRegularExpression re(QStringLiteral("[a-zA-Z]+"));
    return re;
}

// Quotes, blanks and commas carry no value in a typed number.
inline const QRegularExpression &numberNoise()
{
    static const QRegularExpression re(QStringLiteral("[\"'\\s,]"));
    return re;
}

inline const QRegularExpression &durationToken()
{
    static const QRegularExpression re(QStringLiteral("\\[[a-zA-Z]+\\]"));
    return re;
}

// A whole number as text without the undefined behaviour of casting a huge or
// NaN double to an integer; -0 is written 0.
inline QString wholeText(double value) { return QString::number(std::trunc(value) + 0.0, 'f', 0); }

} // namespace DataFormatPatterns

#endif
