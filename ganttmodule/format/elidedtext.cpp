#include "format/elidedtext.h"

#include <QtGlobal>

namespace ElidedText {

QString right(const QFontMetrics &metrics, const QString &text, int width)
{
    return metrics.elidedText(head(metrics, text, width), Qt::ElideRight, width);
}

QString head(const QFontMetrics &metrics, const QString &text, int width)
{
    // Past the width by more than the ellipsis: eliding that start cuts where eliding the whole
    // text does. A character a pixel to begin with; characters narrower than that (or of no
    // width, as combining marks are) double the length measured, so the cost stays within
    // twice what the width shows.
    const qint64 past = qint64(qMax(width, 0)) + metrics.horizontalAdvance(QChar(0x2026)) + 1;
    qint64 length = qMax(width, 0) + 16;
    while (length < text.size()) {
        int cut = int(length);
        // A surrogate pair is one character.
        if (text.at(cut - 1).isHighSurrogate())
            ++cut;
        const QString start = text.left(cut);
        if (metrics.horizontalAdvance(start) >= past)
            return start;
        length *= 2;
    }
    return text;
}

bool longerThanShown(const QString &text, int width) { return qint64(text.size()) > 4 * (qint64(qMax(width, 0)) + 16); }

QString forTip(const QString &text)
{
    // Some seventy lines of seventy characters fill a tip as large as a screen.
    const int most = 5000;
    if (text.size() <= most)
        return text;
    const int cut = text.at(most - 1).isHighSurrogate() ? most + 1 : most;
    return text.left(cut) + QChar(0x2026);
}

} // namespace ElidedText
