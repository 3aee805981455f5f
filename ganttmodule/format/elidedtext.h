#ifndef ELIDEDTEXT_H
#define ELIDEDTEXT_H

// Text fitted into a width at the cost of what the width shows, not of the text's length. A
// value may be tens of megabytes long (a task name inside the files' bound): measured whole on
// every paint, one row froze the window. Only a start of the text that overflows the width is
// measured; what lies beyond it is never shown.

#include "tlganttmodule_export.h"

#include <QFontMetrics>
#include <QString>

namespace ElidedText {

// The text elided at its right end to `width` pixels, as QFontMetrics::elidedText gives it.
TLGANTTMODULE_EXPORT QString right(const QFontMetrics &metrics, const QString &text, int width);

// The start of the text that reaches past `width` pixels (by more than an ellipsis), or the
// whole text when it does not: what a painter clipping at that width draws of it.
TLGANTTMODULE_EXPORT QString head(const QFontMetrics &metrics, const QString &text, int width);

// Whether the text has more characters than `width` pixels could show at a quarter of a pixel
// each: drawn whole, it would cost its length; drawn as `head`, it shows what fits.
TLGANTTMODULE_EXPORT bool longerThanShown(const QString &text, int width);

// The text as a tooltip shows it: no tip holds more than a screenful, so a longer text is cut
// there and ends with an ellipsis.
TLGANTTMODULE_EXPORT QString forTip(const QString &text);

} // namespace ElidedText

#endif
