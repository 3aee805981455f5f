/*
 * Finds a column's kind from its title, then turns the matching task field into a cell's text or
 * picture number, or into its tooltip. cell() and tooltip() have the document settle its late
 * dates first when the kind reads them, while cellAsCounted() takes the fields as they stand and
 * leaves that to its caller. Cells and tooltips share the formatters for dates, money, work,
 * duration and progress. No state is kept here between calls, but the column names, translated
 * texts and settings are static tables of other classes and must be filled beforehand.
 */
#include "grid/gridcelltext.h"

#include "document/tldocument.h"
#include "format/dataformat.h"
#include "model/rowcolumndata.h"
#include "model/tlshowntime.h"
#include "model/tltaskinfo.h"
#include "model/translatetext.h"

#include <QDateTime>

namespace {

// A summary also counts when only tasks below it have resources; without any, the cost cells stay
// blank instead of showing a zero amount.
bool hasResources(TLDocument *doc, const TLTaskInfo *task)
{
    return task->isHaveResource() || (task->isParent() && task->isSubHaveResource(doc));
}

QString hourUnit() { return TLDocument::getNameByMinorUnit(TLTaskInfo::Hour, false); }

// Work shows in hours: a summary's is kept in hours, a task's in its own unit.
QString workText(TLDocument *doc, const TLTaskInfo *task, bool taskUnitName)
{
    // Tested first, so a summary with resources below it never goes through the unit conversion at
    // the end: its Work is already in hours.
    if (task->isParent() && task->isSubHaveResource(doc))
        return DataFormat::formatNumber(task->Work, 0, 2, 1) + QLatin1Char(' ') + hourUnit();
    if (!task->isHaveResource())
        return QString();
    // The tooltip asks for this form, the task's own figure with its own unit; the cell asks for
    // the converted hours.
    if (taskUnitName)
        return DataFormat::formatNumber(task->Work, 0, 2, 1) + QLatin1Char(' ')
            + TLDocument::getNameByMinorUnit(task->DurationUnits, false);
    return DataFormat::formatNumber(task->transforHourWork(doc, task->Work), 0, 2, 1) + QLatin1Char(' ') + hourUnit();
}

QString baselineCostText(const TLTaskInfo *task)
{
    if (task->BaselineCost.isEmpty())
        return QString();
    return GridCellText::moneyText(task->BaselineCost.toDouble());
}
} // namespace

namespace GridCellText {

QString customTitle(const TLDocument *doc)
{
    // A null document is allowed and gives the registered title, as an unset custom title does.
    if (doc && !doc->m_customizeTitle.isEmpty())
        return doc->m_customizeTitle;
    return RowColumnData::s_columnNames.value(int(GridColumnKind::Customize));
}

GridColumnKind kindOfTitle(const TLDocument *doc, const QString &title)
{
    // The order decides which kind wins when titles are equal. BaselineCost (22) stands before
    // RemainingCost (11), so a title shared by both gives BaselineCost. A custom column (25)
    // renamed to the title of Notes (19) is taken for Notes, but renamed to that of OutlineLevel
    // (23) it stays Customize.
    static const int order[]
        = { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 22, 12, 13, 14, 15, 16, 17, 19, 25, 20, 21, 18, 11, 23 };
    for (int id : order) {
        const QString known
            = id == int(GridColumnKind::Customize) ? customTitle(doc) : RowColumnData::s_columnNames.value(id);
        // Unregistered ids yield an empty name and are skipped, so an empty title gives None and
        // not the first unregistered kind.
        if (!known.isEmpty() && known == title)
            return GridColumnKind(id);
    }
    return GridColumnKind::None;
}

QString dateText(TLDocument *doc, unsigned int taskTime, bool isStart, bool withTime)
{
    QString pattern = DataFormat::deftDateFormat();
    if (withTime)
        pattern += QLatin1String(" hh:mm");
    // isStart must match the field passed in: a finish at midnight, read as a finish, shows the
    // day before.
    return DataFormat::toLocalDateString(TLTaskInfo::showDateTime(doc, taskTime, isStart), pattern);
}

QStringList widestDateTexts(bool withTime)
{
    QString pattern = DataFormat::deftDateFormat();
    if (withTime)
        pattern += QLatin1String(" hh:mm");
    QStringList texts;
    // Every month (its name or number may be the widest), on a two-digit day in a week
    // whose day names cover the week, at a two-digit hour.
    for (int month = 1; month <= 12; ++month) {
        // Days 22 to 28 exist in every month, February included, and being seven in a row they
        // meet each weekday once. That makes 12 x 7 = 84 texts.
        for (int day = 22; day <= 28; ++day)
            texts.append(DataFormat::toLocalDateString(QDateTime(QDate(2028, month, day), QTime(23, 58)), pattern));
    }
    // A format without the day gives the same text seven times a month, so fewer remain to be
    // measured.
    texts.removeDuplicates();
    return texts;
}

bool holdsDates(GridColumnKind kind, bool *withTime)
{
    // withTime must point to a bool and is written only when the result is true. The choices
    // mirror those in cellAsCounted: Start and Finish follow the setting, the other six always
    // carry the time. If the two drift apart, columns are sized for the wrong text.
    switch (kind) {
    case GridColumnKind::Start:
    case GridColumnKind::Finish:
        *withTime = TLDocument::s_config.m_isShowSpecificTime;
        return true;
    case GridColumnKind::EarlyStart:
    case GridColumnKind::EarlyFinish:
    case GridColumnKind::LateStart:
    case GridColumnKind::LateFinish:
    case GridColumnKind::BaselineStart:
    case GridColumnKind::BaselineFinish:
        *withTime = true;
        return true;
    default:
        return false;
    }
}

// The late dates an edit left to count are counted before one of these columns is read,
// and only then (a drag's frame repaints every other column without them).
bool readsLateDates(GridColumnKind kind)
{
    // Relies on the enum's numbering: 14 to 18 are LateStart, LateFinish, EarlySlack, LateSlack
    // and CriticalPath. A kind renumbered into or out of that range changes what gets settled.
    return kind >= GridColumnKind::LateStart && kind <= GridColumnKind::CriticalPath;
}

QString moneyText(double value) { return DataFormat::deftCurrencySign() + DataFormat::formatNumber(value, 3, 2, 1); }

QString durationText(TLDocument *doc, const TLTaskInfo *task)
{
    return DataFormat::formatNumber(TLTaskInfo::getDurValueByTaskInfo(doc, task), 0, 1, 1) + QLatin1Char(' ')
        + TLDocument::getNameByMinorUnit(task->DurationUnits, false);
}

QString progressText(const TLTaskInfo *task)
{
    // Percent is a fraction: 0.5 is formatted as 50.
    return DataFormat::formatNumber(task->Percent * 100.0, 0, 1, 1) + QLatin1Char('%');
}

// The cap also keeps priorities clear of HyperlinkPicture: an uncapped 9 would paint the hyperlink
// mark. Negative values pass through unchanged.
int shownPriority(const TLTaskInfo *task) { return qMin(task->Priority, 8); }

GridCell cell(TLDocument *doc, int row, const TLTaskInfo *task, GridColumnKind kind)
{
    // The null checks only guard the call on the document; cellAsCounted answers null with an
    // empty cell.
    if (doc && task && readsLateDates(kind))
        doc->settleLateDates();
    return cellAsCounted(doc, row, task, kind);
}

GridCell cellAsCounted(TLDocument *doc, int row, const TLTaskInfo *task, GridColumnKind kind)
{
    GridCell out;
    if (!doc || !task)
        return out;
    const bool specificTime = TLDocument::s_config.m_isShowSpecificTime;
    // Only texts set through this helper may be shortened to the column width; ids, costs, work,
    // the critical mark and the outline level are set without it.
    auto elided = [&out](const QString &text) {
        out.text = text;
        out.elide = true;
    };
    switch (kind) {
    case GridColumnKind::Id:
        // The one kind that reads the row instead of the task, so row must be the one the task is
        // shown in.
        out.text = QString::number(doc->getTagByRow(row));
        break;
    case GridColumnKind::Task:
        elided(task->Name);
        break;
    case GridColumnKind::Start:
        elided(TLShownTime::startText(doc, task, specificTime));
        break;
    case GridColumnKind::Finish:
        elided(TLShownTime::finishText(doc, task, specificTime));
        break;
    case GridColumnKind::Duration:
        elided(durationText(doc, task));
        break;
    case GridColumnKind::Progress:
        elided(progressText(task));
        break;
    case GridColumnKind::Priority: {
        const int priority = shownPriority(task);
        // Priority 0 shows a word, 1 to 8 a picture of the same number, so 9 shows picture 8. A
        // negative priority leaves the cell empty.
        if (priority == 0)
            out.text = TranslateText::s_translateText.value(0);
        else if (priority > 0)
            out.picture = priority;
        break;
    }
    case GridColumnKind::Resources:
        elided(task->Resources);
        break;
    case GridColumnKind::Hyperlinks:
        if (!task->Hyperlinks.isEmpty())
            out.picture = GridCell::HyperlinkPicture;
        break;
    case GridColumnKind::Cost:
        if (hasResources(doc, task))
            out.text = moneyText(task->Cost);
        break;
    case GridColumnKind::Work:
        out.text = workText(doc, task, false);
        break;
    case GridColumnKind::RemainingCost:
        if (hasResources(doc, task))
            out.text = moneyText(task->RemainingCost);
        break;
    case GridColumnKind::EarlyStart:
        // Same source as the Start column, but with the time whatever the setting says.
        elided(TLShownTime::startText(doc, task, true));
        break;
    case GridColumnKind::EarlyFinish:
        elided(TLShownTime::finishText(doc, task, true));
        break;
    case GridColumnKind::LateStart:
        // A task without length starts where it finishes: shown as a finish, like its late finish.
        elided(dateText(doc, task->LateStart, task->LateStart != task->LateFinish, true));
        break;
    case GridColumnKind::LateFinish:
        elided(dateText(doc, task->LateFinish, false, true));
        break;
    case GridColumnKind::EarlySlack:
        elided(task->EarlySlack);
        break;
    case GridColumnKind::LateSlack:
        elided(task->LateSlack);
        break;
    case GridColumnKind::CriticalPath:
        if (task->CriticalPath)
            out.text = TranslateText::s_translateText.value(1);
        break;
    case GridColumnKind::Notes:
        elided(task->Notes);
        break;
    case GridColumnKind::BaselineStart:
        // Zero means no baseline was set; without this test the cell would show a date made from
        // 0.
        if (task->BaseStart != 0)
            elided(dateText(doc, task->BaseStart, true, true));
        break;
    case GridColumnKind::BaselineFinish:
        if (task->BaseFinish != 0)
            elided(dateText(doc, task->BaseFinish, false, true));
        break;
    case GridColumnKind::BaselineCost:
        elided(baselineCostText(task));
        break;
    case GridColumnKind::OutlineLevel:
        out.text = QString::number(task->Level);
        break;
    case GridColumnKind::Customize:
        elided(task->CustomizeColunmName);
        break;
    case GridColumnKind::None:
        break;
    }
    return out;
}

QString tooltip(TLDocument *doc, const TLTaskInfo *task, GridColumnKind kind)
{
    if (!doc || !task)
        return QString();
    // LateFinish is read below, so the late dates still due have to be counted before the switch.
    if (readsLateDates(kind))
        doc->settleLateDates();
    QString text;
    switch (kind) {
    case GridColumnKind::Task:
        text = task->Name;
        break;
    case GridColumnKind::Start:
    case GridColumnKind::EarlyStart:
        // The tooltip gives the time even when the setting hides it in the cell.
        text = dateText(doc, task->Start, true, true);
        break;
    case GridColumnKind::Finish:
    case GridColumnKind::EarlyFinish:
        text = dateText(doc, TLShownTime::finish(doc, task), false, true);
        break;
    case GridColumnKind::LateFinish:
        text = dateText(doc, task->LateFinish, false, true);
        break;
    case GridColumnKind::BaselineStart:
        if (task->BaseStart != 0)
            text = dateText(doc, task->BaseStart, true, true);
        break;
    case GridColumnKind::BaselineFinish:
        if (task->BaseFinish != 0)
            text = dateText(doc, task->BaseFinish, false, true);
        break;
    case GridColumnKind::Duration:
        text = durationText(doc, task);
        break;
    case GridColumnKind::Progress:
        text = progressText(task);
        break;
    case GridColumnKind::Resources:
        text = task->Resources;
        break;
    case GridColumnKind::Cost:
        text = moneyText(task->Cost);
        break;
    case GridColumnKind::RemainingCost:
        text = moneyText(task->RemainingCost);
        break;
    case GridColumnKind::BaselineCost:
        text = baselineCostText(task);
        break;
    case GridColumnKind::Work:
        text = workText(doc, task, true);
        break;
    case GridColumnKind::Notes:
        text = task->Notes;
        break;
    case GridColumnKind::OutlineLevel:
        text = QString::number(task->Level);
        break;
    // Kinds without a case leave the text empty, which means no tooltip.
    default:
        break;
    }
    // Trimming turns a name or note of nothing but spaces into no tooltip as well.
    return text.trimmed();
}

} // namespace GridCellText
