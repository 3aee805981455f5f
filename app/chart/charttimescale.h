#pragma once
// The chart's time scale apart from painting: which minor cells lie where, which of
// them open a major period, and the texts both bands show. The chart paints from these,
// and they are checked without a window.

#include <QDateTime>
#include <QPair>
#include <QString>
#include <QVector>
#include <functional>

class TLAxisDates;
class TLDocument;
class TLTaskCollection;

class ChartTimescale
{
public:
    // One minor cell: its number from the axis start (its x is unit width x number),
    // its date (for hours and minutes the day's date at the cell's hour) and, for the
    // hour and minute scales, the hour and minute it stands for.
    struct Cell
    {
        int number = -1;
        QDateTime date;
        int hour = 0;
        int minute = 0;
        bool valid() const { return number >= 0; }
    };

    // How a major text is drawn.
    enum MajorKind
    {
        NoMajor,
        MajorYear, // the year alone
        MajorYearDate, // the boundary date, by the year painter
        MajorMoreDate, // the boundary date, by the general painter
        MajorHour // the day's date and the hour
    };

    ChartTimescale(TLDocument *doc, int minorUnit, int majorUnit, int unitWidth);

    // Cells of the scale; Cell::valid() is false outside.
    qint64 cellCount() const { return m_cellCount; }
    Cell cellAt(qint64 number) const;

    // The parts of an hour or minute cell that lie outside the working time, as pairs of
    // fractions of the cell (from, to): a window opening at 8:30 leaves the first half of
    // the 8 o'clock cell off. Empty for a cell of working time, and for the scales above
    // hours (their days are shaded whole).
    QVector<QPair<double, double>> offSpans(const Cell &cell) const;

    // The major text that starts at a cell of every scale but the week scale
    // (which places its majors between cells, see weekMajor).
    MajorKind majorAt(const Cell &cell) const;
    // The week scale: for week cell `number`, the boundary that gets a label in or at
    // this week and its x; false when none does.
    bool weekMajor(qint64 number, QDateTime *boundary, int *x) const;

    // How far, in unscaled pixels, the major text at cell `number` (drawn at x) may
    // reach before the next major's separator: at most `limit`.
    int majorRoom(qint64 number, int x, int limit) const;
    // The major text of `date` (written by `text`) in a form that fits `room` pixels as
    // measured by `width`: the full text, else a shorter form of the same boundary (a
    // month's opening as "MMM yyyy", "MMM yy", "MMM"; another day as "MMM d", "d"), else
    // the full text elided. A form fits when it fits in every month of the year, so
    // the labels of one band take one form rather than each its own.
    static QString fitMajorText(const std::function<QString(const QDateTime &)> &text, const QDateTime &date, int room,
        const std::function<int(const QString &)> &width, const std::function<QString(const QString &, int)> &elide);
    static QString minorText(int minorUnit, int unitWidth, const Cell &cell);
    static QString majorYearText(const QDateTime &date, int unitWidth, bool withDate, int docMinorUnit);
    static QString majorMoreText(const QDateTime &date, int unitWidth, int docMinorUnit, int docMajorUnit);
    static QString majorHourText(const QDateTime &dateTime);
    // The default date format, the long English weekday form shortened for the English
    // interface without a country.
    static QString shortDefaultFormat();

private:
    int hoursPerDay() const { return m_finishHour > m_startHour ? m_finishHour - m_startHour : 0; }
    // The axis keeps its dates as seconds; a paint asks for each cell's date several times
    // (the minor text, the major test, the room of the major before), so the local
    // date-times made last are kept, a few dozen at most.
    QDateTime listDate(const TLAxisDates &list, int index) const;
    bool dayOpensMajor(const QDate &date) const;
    MajorKind dayMajorKind() const;

    TLDocument *m_doc;
    TLTaskCollection *m_collection;
    int m_minorUnit;
    int m_majorUnit;
    int m_unitWidth;
    int m_startHour = 0;
    int m_finishHour = 0;
    qint64 m_cellCount = 0;
    struct MadeDate
    {
        const TLAxisDates *list = nullptr;
        int index = -1;
        QDateTime date;
    };
    mutable MadeDate m_made[64];
};
