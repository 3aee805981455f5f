#include "wordpdf/wordtablelayout.h"

#include <QVector>

#include <algorithm>

namespace {

// Longest word and whole line of a text, in thousandths of an em. Word does not tell us
// which face the reader will use, so each letter counts as wide as in the widest of the
// usual fallbacks (DejaVu Sans): a flat average let "Work" break as "Wor k".
struct Extent
{
    int word = 0;
    int whole = 0;
};

bool isWide(ushort u)
{
    return u >= 0x1100
        && (u <= 0x115f || (u >= 0x2e80 && u <= 0xa4cf) || (u >= 0xac00 && u <= 0xd7a3) || (u >= 0xf900 && u <= 0xfaff)
            || (u >= 0xff00 && u <= 0xff60));
}

int milliEm(QChar c)
{
    const ushort u = c.unicode();
    if (isWide(u))
        return 1000;
    if (QStringLiteral("MWmw@%").contains(c))
        return 1020;
    if (QStringLiteral("ijlI.,:;'|!").contains(c))
        return 340;
    if (QStringLiteral("frt ()[]-/").contains(c))
        return 460;
    if (c.isUpper())
        return 800;
    if (c.isDigit())
        return 660;
    return 660;
}

Extent extentOf(const QString &text)
{
    Extent e;
    int word = 0;
    int line = 0;
    for (const QChar c : text) {
        if (c == QLatin1Char('\n')) {
            e.whole = std::max(e.whole, line);
            e.word = std::max(e.word, word);
            line = word = 0;
            continue;
        }
        const int width = milliEm(c);
        line += width;
        if (c.isSpace()) {
            e.word = std::max(e.word, word);
            word = 0;
        } else if (isWide(c.unicode())) {
            // Ideographs may break between any two of them.
            e.word = std::max({ e.word, word, width });
            word = 0;
        } else {
            word += width;
        }
    }
    e.word = std::max(e.word, word);
    e.whole = std::max(e.whole, line);
    return e;
}

} // namespace

int WordTableLayout::tableWidth() const
{
    int sum = 0;
    for (int w : widths)
        sum += w;
    return sum;
}

int WordTableLayout::textTwips(int milliEm, int halfPoints)
{
    // An em is the font size: halfPoints / 2 points of 20 twips each.
    return (milliEm * halfPoints * 10 + 999) / 1000;
}

WordTableLayout WordTableLayout::fit(const QStringList &header, const QList<QStringList> &rows)
{
    const int columns = header.size();
    QVector<Extent> extents(columns);
    for (int c = 0; c < columns; ++c)
        extents[c] = extentOf(header.at(c));
    for (const QStringList &row : rows) {
        for (int c = 0; c < columns && c < row.size(); ++c) {
            const Extent e = extentOf(row.at(c));
            extents[c].word = std::max(extents[c].word, e.word);
            extents[c].whole = std::max(extents[c].whole, e.whole);
        }
    }

    const auto least = [&](int halfPoints) {
        int sum = 0;
        for (const Extent &e : extents)
            sum += textTwips(std::max(e.word, 1400), halfPoints) + kCellPadding;
        return sum;
    };

    struct Paper
    {
        int width;
        int height;
        int smallestHalfPoints;
    };
    // Smaller type before larger paper, but never below 8 pt before A2, nor below 6 pt.
    static const Paper papers[] = { { 11906, 16838, kLargestHalfPoints }, { 16838, 11906, 16 }, { 23811, 16838, 16 },
        { 33676, 23811, kSmallestHalfPoints } };
    WordTableLayout layout;
    for (const Paper &paper : papers) {
        layout.pageWidth = paper.width;
        layout.pageHeight = paper.height;
        layout.landscape = paper.width > paper.height;
        for (layout.halfPoints = kLargestHalfPoints;
             layout.halfPoints > paper.smallestHalfPoints && least(layout.halfPoints) > layout.textWidth();
             --layout.halfPoints) { }
        if (least(layout.halfPoints) <= layout.textWidth())
            break;
    }

    const int available = layout.textWidth();
    QVector<int> minimum(columns), wanted(columns);
    int minSum = 0, extraWanted = 0;
    for (int c = 0; c < columns; ++c) {
        minimum[c] = textTwips(std::max(extents[c].word, 1400), layout.halfPoints) + kCellPadding;
        wanted[c] = std::max(minimum[c], textTwips(extents[c].whole, layout.halfPoints) + kCellPadding);
        minSum += minimum[c];
        extraWanted += wanted[c] - minimum[c];
    }
    // Room above the words goes to the columns whose texts would otherwise wrap, in
    // proportion to what each would need to stay on one line.
    const int room = std::max(0, available - minSum);
    for (int c = 0; c < columns; ++c) {
        int w = minimum[c];
        if (extraWanted > 0)
            w += int(qint64(wanted[c] - minimum[c]) * std::min(room, extraWanted) / extraWanted);
        layout.widths.append(w);
    }
    return layout;
}
