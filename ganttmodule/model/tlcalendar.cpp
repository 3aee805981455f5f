/*
 * Holds one calendar exception and turns it into a CdCalendar XML element and back. The periods
 * are heap objects owned through m_dayTimes: copying clones them, and clearing, removal or
 * destruction deletes them, so a pointer from getDayTimeAt lasts no longer than that. Saving
 * splits the periods into two semicolon lists, starts and finishes, matched by position. Parsing
 * creates the periods from the starts first and then fills in the finishes.
 */
#include "model/tlcalendar.h"

#include <QDateTime>
#include <QDomDocument>
#include <QDomElement>
#include <QStringList>

namespace {
// A parsed period keeps this finish when CdFinishTime is missing or lists fewer values than
// CdStartTime.
constexpr unsigned int defaultPeriodFinish = 43200; // 12:00

// Periods 28800-43200 and 46800-61200 give "28800;46800" for the starts and "43200;61200" for the
// finishes.
QString joinValues(const QList<TLDayTime *> &periods, bool starts)
{
    QStringList parts;
    for (const TLDayTime *period : periods)
        parts.append(QString::number(starts ? period->start : period->finish));
    return parts.join(QLatin1Char(';'));
}

QDate dateFromSeconds(const QString &text) { return QDateTime::fromSecsSinceEpoch(qint64(text.toUInt())).date(); }
} // namespace

TLCalendar::TLCalendar()
    : CdStartDate(QDate::currentDate())
    , CdFinishDate(QDate::currentDate())
{
}

// The new object's list is still empty here, so the clear inside the assignment deletes nothing.
TLCalendar::TLCalendar(const TLCalendar &other) { *this = other; }

TLCalendar::~TLCalendar() { clear(); }

TLCalendar &TLCalendar::operator=(const TLCalendar &other)
{
    // Without this test, clear would empty the very list the loop copies from, and the periods
    // would be lost.
    if (this == &other)
        return *this;
    CdExceptionName = other.CdExceptionName;
    CdStartDate = other.CdStartDate;
    CdFinishDate = other.CdFinishDate;
    CdIsException = other.CdIsException;
    CdIsWork = other.CdIsWork;
    clear();
    for (const TLDayTime *period : other.m_dayTimes)
        m_dayTimes.append(new TLDayTime(*period));
    return *this;
}

void TLCalendar::clear()
{
    qDeleteAll(m_dayTimes);
    m_dayTimes.clear();
}

TLDayTime *TLCalendar::getDayTimeAt(int index) const
{
    return (index >= 0 && index < m_dayTimes.size()) ? m_dayTimes.at(index) : nullptr;
}

void TLCalendar::removeDayTimesAt(int index)
{
    if (index >= 0 && index < m_dayTimes.size())
        delete m_dayTimes.takeAt(index);
}

void TLCalendar::saveTo(QDomElement &list, unsigned int version) const
{
    Q_UNUSED(version)
    QDomElement element = list.ownerDocument().createElement(QStringLiteral("CdCalendar"));
    element.setAttribute(QStringLiteral("CdExceptionName"), CdExceptionName);
    // Dates travel as the instant of their local midnight.
    element.setAttribute(
        QStringLiteral("CdStartDate"), QString::number(uint(QDateTime(CdStartDate, QTime(0, 0)).toSecsSinceEpoch())));
    element.setAttribute(
        QStringLiteral("CdFinishDate"), QString::number(uint(QDateTime(CdFinishDate, QTime(0, 0)).toSecsSinceEpoch())));
    element.setAttribute(QStringLiteral("CdIsException"), CdIsException ? QStringLiteral("1") : QStringLiteral("0"));
    element.setAttribute(QStringLiteral("CdIsWork"), CdIsWork ? QStringLiteral("1") : QStringLiteral("0"));
    element.setAttribute(QStringLiteral("CdStartTime"), joinValues(m_dayTimes, true));
    element.setAttribute(QStringLiteral("CdFinishTime"), joinValues(m_dayTimes, false));
    list.appendChild(element);
}

void TLCalendar::parse(const QDomElement &calendar, unsigned int version)
{
    Q_UNUSED(version)
    if (calendar.isNull())
        return;
    // A missing or empty attribute leaves its field as it was; this holds for the fields down to
    // CdIsWork, but not for the periods.
    QString text = calendar.attribute(QStringLiteral("CdExceptionName"));
    if (!text.isEmpty())
        CdExceptionName = text;
    text = calendar.attribute(QStringLiteral("CdStartDate"));
    if (!text.isEmpty())
        CdStartDate = dateFromSeconds(text);
    text = calendar.attribute(QStringLiteral("CdFinishDate"));
    if (!text.isEmpty())
        CdFinishDate = dateFromSeconds(text);
    text = calendar.attribute(QStringLiteral("CdIsException"));
    if (!text.isEmpty())
        CdIsException = text.toInt() != 0;
    text = calendar.attribute(QStringLiteral("CdIsWork"));
    if (!text.isEmpty())
        CdIsWork = text.toInt() != 0;

    // The old periods go even when the element lists none. Without starts the calendar ends up
    // with no periods, and finishes alone create none.
    clear();
    const QString starts = calendar.attribute(QStringLiteral("CdStartTime"));
    if (!starts.isEmpty()) {
        // Empty parts are kept so that positions still match the finishes: "28800;;46800" makes
        // three periods, the middle one starting at 0.
        const QStringList parts = starts.split(QLatin1Char(';'), Qt::KeepEmptyParts);
        for (const QString &part : parts)
            m_dayTimes.append(new TLDayTime(part.toUInt(), defaultPeriodFinish));
    }
    const QString finishes = calendar.attribute(QStringLiteral("CdFinishTime"));
    if (!finishes.isEmpty()) {
        const QStringList parts = finishes.split(QLatin1Char(';'), Qt::KeepEmptyParts);
        for (int i = 0; i < parts.size() && i < m_dayTimes.size(); ++i)
            m_dayTimes.at(i)->finish = parts.at(i).toUInt();
    }
}
