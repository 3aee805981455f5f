#ifndef SAMPLEBOOK_H
#define SAMPLEBOOK_H

// The sample workbook the round-trip tests write: texts narrow and wide, numbers of
// every record kind, shared and long strings, an empty sheet.

#include "biff/xlsworkbook.h"

#include <QString>

namespace SampleBook {

using namespace Biff8;

inline QString longText(int length)
{
    QString text;
    for (int i = 0; text.size() < length; ++i)
        text += QStringLiteral("Zeile %1 – Grüße, ").arg(i);
    return text.left(length);
}

inline std::wstring wide(const QString &text) { return text.toStdWString(); }

// A workbook with the kinds of content the exports write and some they never do.
inline void fillSample(XlsWorkbook &book)
{
    book.New(1);
    XlsWorksheet *first = book.GetWorksheet(size_t(0));
    first->Cell(0, 0)->SetString("Task");
    first->Cell(0, 1)->SetString("Days");
    first->Cell(0, 2)->SetWString(L"Kosten €");
    const int integers[] = { 1, 2, 3, 4, 5, -1, 0, 536870911, -536870912, 536870912, -2147483647 };
    for (int c = 0; c < int(sizeof integers / sizeof integers[0]); ++c)
        first->Cell(1, size_t(c))->SetInteger(integers[c]);
    const double doubles[] = { 0.5, 0.25, 1.0 / 3.0, 2.5, -0.75, 1e-5, 123456.789, 3.14, 1e300, -2.7 };
    for (int c = 0; c < int(sizeof doubles / sizeof doubles[0]); ++c)
        first->Cell(2, size_t(c))->SetDouble(doubles[c]);
    first->Cell(3, 0)->SetInteger(1);
    first->Cell(3, 1)->SetDouble(2.5);
    first->Cell(3, 2)->SetInteger(3);
    first->Cell(3, 4)->SetString("Task"); // shared with A1
    first->Cell(40, 3)->SetString("far \"quoted\" row");

    XlsWorksheet *second = book.AddWorksheet(L"Übersicht 日本", -1);
    second->Cell(0, 0)->SetWString(L"Größe");
    second->Cell(0, 1)->SetWString(L"日本語テキスト");
    second->Cell(2, 5)->SetWString(wide(longText(10000)).c_str());
    for (int r = 3; r < 300; ++r)
        second->Cell(size_t(r), size_t(r % 7))->SetWString(wide(QStringLiteral("Zeile %1 ä").arg(r)).c_str());
    second->Cell(300, 255)->SetInteger(255);

    XlsWorksheet *third = book.AddWorksheet("Empty", -1);
    Q_UNUSED(third);
    XlsWorksheet *fourth = book.AddWorksheet("Narrow", -1);
    fourth->Cell(0, 0)->SetString("plain");
    fourth->Cell(0, 1)->SetWString(L"plain");
    fourth->Cell(1, 0)->SetDouble(-123.5);
}

} // namespace SampleBook

#endif
