#ifndef WORDTABLELAYOUT_H
#define WORDTABLELAYOUT_H
// Column widths, font size and paper orientation of a Word export table, so the table
// stays inside the page's margins and no word has to be broken to fit its cell.
// Word measures nothing for us: widths come from the texts' letters at generous
// widths, so a cell is never narrower than its longest word.

#include "tlimportexport_export.h"

#include <QList>
#include <QStringList>

struct TLIMPORTEXPORT_EXPORT WordTableLayout
{
    // Margins of the section, in twentieths of a point.
    static constexpr int kMarginLeft = 1440;
    static constexpr int kMarginRight = 1080;
    static constexpr int kCellMargin = 57; // each side of a cell's text, about a millimetre
    static constexpr int kCellPadding = 2 * kCellMargin + 20; // both margins and the rule
    static constexpr int kLargestHalfPoints = 20;
    static constexpr int kSmallestHalfPoints = 12;

    QList<int> widths; // per column, twentieths of a point
    int halfPoints = kLargestHalfPoints; // font size of every cell, in half points
    // The paper: A4 upright while the table fits it, then A4, A3 and A2 lying.
    int pageWidth = 11906;
    int pageHeight = 16838;
    bool landscape = false;

    int tableWidth() const;
    int textWidth() const { return pageWidth - kMarginLeft - kMarginRight; }
    // Twentieths of a point a text `milliEm` thousandths of an em wide takes at the size.
    static int textTwips(int milliEm, int halfPoints);

    // Header texts and every row's texts, column by column.
    static WordTableLayout fit(const QStringList &header, const QList<QStringList> &rows);
};

#endif
