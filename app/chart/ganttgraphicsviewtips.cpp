// The chart's tooltips: the task under the pointer, and the feedback while the progress,
// the finish or a split is dragged. Task names are user text and are escaped.
#include "chart/ganttgraphicsview.h"

#include "document/tldocument.h"
#include "format/dataformat.h"
#include "format/elidedtext.h"
#include "model/rowcolumndata.h"
#include "model/tlshowntime.h"
#include "model/tltaskcollection.h"
#include "model/tltaskinfo.h"
#include "tlversion.h"

#include <QHelpEvent>
#include <QToolTip>

namespace {

// Milliseconds handed to QToolTip, so a tip left alone goes after ten seconds.
const int tipMs = 10000;
const QString br = QStringLiteral("<br />");

QString dateText(const QDateTime &date, bool withTime)
{
    QString pattern = DataFormat::deftDateFormat();
    if (withTime)
        pattern += QStringLiteral(" hh:mm");
    return TLVersion::s_locale.toString(date, pattern);
}

QString number(double value, int group) { return DataFormat::formatNumber(value, group, 1, 1); }

} // namespace

// Writes *code on each path, so callers may pass an uninitialised int. A scale other than hours or
// minutes falls through to days: a chart scaled in years still shows its durations in "d".
QString GanttGraphicsView::scaleUnitText(int *code) const
{
    if (m_minorUnit == TLTaskInfo::Hour) {
        *code = TLTaskInfo::Hour;
        return QStringLiteral("h");
    }
    if (m_minorUnit == TLTaskInfo::Minute) {
        *code = TLTaskInfo::Minute;
        return QStringLiteral("min");
    }
    *code = TLTaskInfo::Day;
    return QStringLiteral("d");
}

double GanttGraphicsView::splitDuration(TLTaskInfo *task) const
{
    // The working parts between the gaps, from the last pair back.
    unsigned int secs = 0;
    const QList<unsigned int> &points = task->SplitPointList;
    // Points are read in pairs from the end: with four points the loop takes (2, 3), then (0, 1).
    // An empty list adds nothing.
    for (int i = points.size() - 1; i >= 1; i -= 2) {
        // A zero point marks no time, so the pair it belongs to is left out of the sum.
        if (points.at(i - 1) == 0 || points.at(i) == 0)
            continue;
        secs += TLTaskInfo::durationSecs(m_document, points.at(i - 1), points.at(i), task->DurationUnits);
    }
    return TLTaskInfo::getDurationValue(m_document, secs, int(task->DurationUnits));
}

// Takes a point and an area in viewport coordinates, so callers subtract the scroll values from
// scene positions first. QToolTip hides the tip as soon as the pointer leaves a non-empty area.
void GanttGraphicsView::showTip(const QPointF &at, const QString &text, const QRect &area)
{
    QToolTip::showText(viewport()->mapToGlobal(at.toPoint()), text, viewport(), area, tipMs);
}

QString GanttGraphicsView::taskInformationText(TLTaskInfo *task) const
{
    // Escaping comes after forTip, so the shortening works on the plain name and not on entities
    // such as &amp;. The <br /> tags make QToolTip read the text as rich text, where a raw name
    // would count as markup.
    const QString name = ElidedText::forTip(task->Name).toHtmlEscaped();
    const QString finish
        = dateText(TLTaskInfo::showDateTime(m_document, TLShownTime::finish(m_document, task), false), true);
    // A milestone gets its name and finish only; the start, durations and progress below are left
    // out.
    if (task->Milestone)
        return tr("Task: ") + name + br + tr("Finish: ") + finish;
    const QString start = dateText(TLTaskInfo::showDateTime(m_document, task->Start, true), true);
    int code;
    const QString unit = scaleUnitText(&code);
    auto duration = [&](unsigned int a, unsigned int b) {
        return TLTaskInfo::getDurationValue(m_document, TLTaskInfo::durationSecs(m_document, a, b, code), code);
    };
    unsigned int done = TLTaskCollection::reduceFinishOnDayOff(
        m_document, TLTaskInfo::getTaskPercentFinishSecs(m_document, task), true);
    // Moving the finish back over days off can land before the start. Clamping keeps the progress
    // span from running backwards: it then goes from the start to the start.
    if (done < task->Start)
        done = task->Start;
    QString text = tr("Task:") + name + br + start + QLatin1Char(' ') + finish;
    text += br + tr("Split Duration:") + QLatin1Char(' ') + number(splitDuration(task), 3) + QLatin1Char(' ') + unit;
    text += br + tr("The Total Duration:") + QLatin1Char(' ') + number(duration(task->Start, task->Finish), 3)
        + QLatin1Char(' ') + unit;
    // Percent is a fraction, so 0.25 goes to the formatter as 25.
    text += br + tr("Progress:") + QLatin1Char(' ') + DataFormat::formatNumber(task->Percent * 100, 0, 1, 1)
        + QStringLiteral("%(") + number(duration(task->Start, done), 3) + unit + QLatin1Char(')');
    // Zero leaves the line out, and larger values are capped: 12 is shown as 8.
    if (task->Priority != 0)
        text += br + tr("Priority:") + QLatin1Char(' ') + QString::number(qMin(task->Priority, 8));
    if (!task->Resources.isEmpty())
        text += br + tr("Resources:") + QLatin1Char(' ') + ElidedText::forTip(task->Resources).toHtmlEscaped();
    return text;
}

// Returns the task only when a tip was shown; viewportEvent takes null as the sign to hide the old
// one.
TLTaskInfo *GanttGraphicsView::showTaskInformation(const QPoint &pos, TLTaskInfo *task)
{
    if (!m_document || !collection())
        return nullptr;
    // Scrolling moves the scene under the viewport: x 40 with a scroll of 300 is scene x 340.
    const QPointF scenePoint(pos.x() + m_hScrollValue, pos.y() + m_vScrollValue);
    if (!task || m_document->getTaskInfoByToScenePoint(scenePoint, true) != task)
        return nullptr;
    const QRect area(
        int(mapX(task->BarBegin.x())), int(task->BarBegin.y() - m_vScrollValue), int(task->CountWidth), 16);
    showTip(pos, taskInformationText(task), area);
    return task;
}

// Feedback while the progress is dragged. The text is both shown and returned; without a task or
// document it is empty and no tip appears.
QString GanttGraphicsView::showStretchFirstInformation(TLTaskInfo *task)
{
    if (!task || !m_document)
        return QString();
    m_document->settleFirstWidths();
    int code;
    const QString unit = scaleUnitText(&code);
    unsigned int p = TLTaskInfo::getTaskPercentFinishSecs(m_document, task);
    TLTaskCollection *c = collection();
    // The date line below takes one second off p. With no progress p is the bar's own start, and
    // for a start at midnight that second would fall on the day before; adding one here cancels
    // it.
    if (c && p == c->secsFromPosition(task->BarBegin.x()))
        ++p;
    const unsigned int done = qMax(task->Start, p);
    const double d
        = TLTaskInfo::getDurationValue(m_document, TLTaskInfo::durationSecs(m_document, task->Start, done, code), code);
    // The end is exclusive, so one second comes off: an end at midnight passes 23:59:59 of the day
    // before. Zero is kept as it is, because the unsigned subtraction would wrap to the far end of
    // the range.
    const QString text = RowColumnData::s_columnNames.value(5) + QStringLiteral(": ")
        + DataFormat::formatNumber(task->Percent * 100, 0, 1, 1) + QStringLiteral("%(")
        + DataFormat::formatNumber(d, 0, 1, 1) + unit + QLatin1Char(')') + br + tr("Percentage Complete:")
        + QLatin1Char(' ') + dateText(TLTaskInfo::showDateTime(m_document, p > 0 ? p - 1 : 0, false), false);
    const double x = task->BarBegin.x() + task->FirstWidth - m_hScrollValue;
    const double top = task->BarBegin.y() - m_vScrollValue;
    showTip(QPointF(x, top), text, QRect(int(x), int(top + 22), 180, 60));
    return text;
}

// Shared by the finish and split tips. The order matters: the end is first rounded by the task,
// then converted for fine scales, then moved back over days off, and clamped last.
unsigned int GanttGraphicsView::draggedFinish(TLTaskInfo *task, unsigned int end, int code, double *duration) const
{
    // The finish the release would give, in task time, and the duration up to it.
    unsigned int f = task->onHalfOrOneDaySecs(m_document, end);
    // Units count upwards from coarse to fine, so this covers hours and minutes.
    if (m_minorUnit >= TLTaskInfo::Hour)
        f = TLTaskInfo::secsHourTransDay(m_document, f);
    // Dragging left past the start gives the start itself, not an earlier finish.
    f = qMax(task->Start, TLTaskCollection::reduceFinishOnDayOff(m_document, f, true));
    *duration
        = TLTaskInfo::getDurationValue(m_document, TLTaskInfo::durationSecs(m_document, task->Start, f, code), code);
    return f;
}

QString GanttGraphicsView::showStretchSecondInformation(TLTaskInfo *task)
{
    TLTaskCollection *c = collection();
    if (!task || !c)
        return QString();
    int code;
    const QString unit = scaleUnitText(&code);
    double d;
    // The end is read from the bar's current width, so the drag has to update CountWidth before
    // asking for the tip.
    const unsigned int f = draggedFinish(task, c->secsFromPosition(task->BarBegin.x() + task->CountWidth), code, &d);
    const QString text = tr("Task:") + ElidedText::forTip(task->Name).toHtmlEscaped() + br + tr("Duration:")
        + QLatin1Char(' ') + number(d, 3) + QLatin1Char(' ') + unit + br + tr("Finish:") + QLatin1Char(' ')
        + dateText(TLTaskInfo::showDateTime(m_document, f > 0 ? f - 1 : 0, false), false);
    const double x = task->BarBegin.x() + task->CountWidth - m_hScrollValue;
    const double top = task->BarBegin.y() - m_vScrollValue;
    showTip(QPointF(x, top), text, QRect(int(x + 1), int(top + 23), 150, 70));
    return text;
}

// The finish comes from BarEnd here, not from the width. The x argument plays no part in the text;
// it only places the area in which the tip stays up.
QString GanttGraphicsView::showSplitSecondInformation(TLTaskInfo *task, double x)
{
    TLTaskCollection *c = collection();
    if (!task || !c)
        return QString();
    int code;
    const QString unit = scaleUnitText(&code);
    double total;
    const unsigned int f = draggedFinish(task, c->secsFromPosition(task->BarEnd.x()), code, &total);
    const QString text = tr("Task:") + ElidedText::forTip(task->Name).toHtmlEscaped() + br + tr("Split Duration:")
        + QLatin1Char(' ') + number(splitDuration(task), 3) + QLatin1Char(' ') + unit + br + tr("The Total Duration:")
        + QLatin1Char(' ') + number(total, 3) + QLatin1Char(' ') + unit + br + tr("Finish:") + QLatin1Char(' ')
        + dateText(TLTaskInfo::showDateTime(m_document, f > 0 ? f - 1 : 0, false), false);
    const double tx = task->BarBegin.x() + task->CountWidth - m_hScrollValue;
    const double top = task->BarBegin.y() - m_vScrollValue;
    showTip(QPointF(tx, top), text, QRect(int(x + 1), int(top + 23), 150, 70));
    return text;
}

// Tooltip events are consumed whether or not a task was hit, so the base class sees them only when
// there is no document.
bool GanttGraphicsView::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::ToolTip && m_document) {
        const QPoint pos = static_cast<QHelpEvent *>(event)->pos();
        const QPointF scenePoint(pos.x() + m_hScrollValue, pos.y() + m_vScrollValue);
        TLTaskInfo *task = m_document->getTaskInfoByToScenePoint(scenePoint, true);
        if (!showTaskInformation(pos, task)) {
            // Empty text makes QToolTip hide a tip left over from another task.
            QToolTip::showText(QPoint(), QString());
            event->ignore();
        }
        return true;
    }
    return QGraphicsView::viewportEvent(event);
}
