// OK of the working-time dialog: the copies go back to the document as one "Option"
// step, and the tasks are placed again on the new working time.
#include "dialogs/ganttoptionwidget.h"

#include "dialogs/ganttoptionhost.h"
#include "widgets/clock.h"
#include "widgets/combobox.h"
#include "widgets/msgbox.h"

#include "document/taskedits.h"
#include "document/tldocument.h"
#include "format/dataformat.h"
#include "model/tlcalendar.h"
#include "model/tltaskcollection.h"
#include "model/tltaskinfo.h"

#include <QCheckBox>

bool GanttOptionWidget::canApply()
{
    // A calendar without a working period or a working weekday has no working time at all:
    // every task would be pushed without end.
    bool anyDay = false;
    for (const QCheckBox *box : qAsConst(m_weekDayBoxes))
        anyDay = anyDay || box->isChecked();
    if (anyDay && !m_dayTimes.isEmpty())
        return true;
    MsgBox::warning(this, tr("Quillfern Tavloplan"),
        tr("Please keep at least one working day and one working time period."), QMessageBox::Ok);
    return false;
}

void GanttOptionWidget::accepted()
{
    if (!m_host)
        return;
    // A document that had periods was filled into the dialog; only its edit can be refused.
    const bool filled = m_document && !m_document->m_dayTimes.isEmpty() && m_document->m_taskCollection;
    if (filled && !canApply())
        return;
    accept();
    if (!filled || !m_host->hasChartView())
        return;
    applyToDocument();
}

void GanttOptionWidget::applyToDocument()
{
    TLDocument *doc = m_document;
    TLUndoStep step(doc, UndoName::Option);
    step.saveAllTasks();

    std::sort(m_exceptions.begin(), m_exceptions.end(), sortByCalendarDate);
    std::sort(m_dayTimes.begin(), m_dayTimes.end(), sortByDayTime);
    m_host->setChartUnits(m_majorUnit, m_minorUnit);

    doc->m_autoPercent = m_autoProgressBox->isChecked();
    bool stepChanged = doc->m_autoPercent;

    bool unitsChanged = false;
    if (m_majorUnit != doc->m_majorUnit) {
        doc->m_majorUnit = m_majorUnit;
        unitsChanged = true;
    }
    const int minorPosition = m_majorUnit != 0 ? m_minorUnit - m_majorUnit - 1 : m_minorUnit;
    if (minorPosition != doc->m_minorUnit) {
        doc->m_minorUnit = minorPosition;
        unitsChanged = true;
    }
    // The timescale is saved with the document even when no undo step is recorded.
    if (unitsChanged)
        doc->m_modified = true;

    bool formatChanged = false;
    const int formatIndex = m_dateFormatBox->currentIndex();
    if (formatIndex >= 0 && formatIndex < DataFormat::s_dateFormats.size()) {
        DataFormat::s_deftDateFmt = formatIndex;
        TLConfig &config = TLDocument::s_config;
        const QString format = DataFormat::s_dateFormats.at(formatIndex);
        if (config.m_dateFormat != format) {
            config.m_dateFormat = format;
            formatChanged = true;
        }
        // Chosen here by the user: the next start keeps it rather than the locale's default.
        config.m_formatSetFlags |= TLConfig::DateFormatSet;
        DataFormat::setUserDateFormat(format, true);
    }

    QList<double> durations;
    for (const TLTaskInfo *task : doc->taskList())
        durations.append(task ? TLTaskInfo::getDurValueByTaskInfo(doc, task) : 0.0);

    bool weekChanged = false;
    for (int i = 0; i < m_weekDayBoxes.size() && i < 7; ++i) {
        const bool working = m_weekDayBoxes.at(i)->isChecked();
        if (doc->isWorkDayOfWeek(i + 1) != working) {
            doc->setWorkDayOfWeek(i + 1, working);
            weekChanged = true;
        }
    }

    bool calendarChanged = weekChanged;
    if (isChangeExceptionTableData()) {
        doc->clearCalendar();
        for (const TLCalendar *exception : qAsConst(m_exceptions)) {
            auto *copy = new TLCalendar;
            oldToNewCalear(exception, copy);
            doc->m_calendars.append(copy);
        }
        doc->calendarsChanged();
        calendarChanged = true;
    }
    stepChanged = stepChanged || calendarChanged;
    if (isChangeDayTimeTableData()) {
        doc->clearDayTimes();
        for (const TLDayTime *period : qAsConst(m_dayTimes))
            doc->m_dayTimes.append(new TLDayTime(period->start, period->finish));
        stepChanged = true;
        calendarChanged = true;
    }

    if (calendarChanged)
        placeTasksAgain(durations);

    // Automatic progress moves with the working time, inside the same step.
    TLTaskEdits::afterWorkingTime(doc, Clock::now());
    if (stepChanged)
        step.commit();
    if (unitsChanged) {
        doc->m_autoZoom = false;
        m_host->setAutoZoomChecked(false);
    }
    // The bars are laid out again and the chart widens to the new scale whatever changed.
    unsigned int changes = TLChange::Spans | TLChange::Axis;
    if (formatChanged)
        changes |= TLChange::Formats;
    if (stepChanged)
        changes |= TLChange::History | TLChange::Current;
    m_host->edited(changes);
}

bool GanttOptionWidget::placeTasksAgain(const QList<double> &durations)
{
    TLDocument *doc = m_document;
    TLTaskCollection *collection = doc->m_taskCollection;
    const QList<TLTaskInfo *> &tasks = doc->taskList();
    QList<unsigned int> parents;
    bool visited = false;
    for (int pos = tasks.size() - 1; pos >= 0; --pos) {
        TLTaskInfo *task = tasks.at(pos);
        if (!task || task->isParent())
            continue;
        visited = true;
        const unsigned int start = TLTaskCollection::moveForwarstartOnDayOff(doc, task->Start, true);
        const unsigned int finish
            = TLTaskInfo::backwardsDateTime(doc, start, durations.value(pos), task->DurationUnits);
        if (start != task->Start || finish != task->Finish) {
            task->Start = start;
            task->Finish = finish;
            // Successors are pushed to the bar's end, so the bar follows the new dates first.
            task->BarBegin.setX(collection->getTaskPtBeginX(task));
            task->BarEnd.setX(collection->getTaskPtEndX(task));
            task->CountWidth = task->BarEnd.x() - task->BarBegin.x();
            const QList<unsigned int> successors = task->Depends;
            for (int i = successors.size() - 1; i >= 0; --i) {
                TLTaskInfo *successor = doc->getTaskInfoByID(successors.at(i));
                if (successor && successor->Start < task->Finish) {
                    collection->compareTaskAndDepenTask(task, successor, 0, 0);
                    collection->recalculateTask(task, 0);
                }
            }
            if (task->ParentID != 0 && !parents.contains(task->ParentID))
                parents.append(task->ParentID);
        }
        task->setDurationSecs(TLTaskInfo::durationSecs(doc, task->Start, task->Finish, task->DurationUnits));
        task->updateResourceWorkSecs(doc);
        task->updateCostAndWork(doc);
    }
    if (visited) {
        for (int i = parents.size() - 1; i >= 0; --i) {
            TLTaskInfo *parent = doc->getTaskInfoByID(parents.at(i));
            if (parent && parent->isParent())
                collection->updateTaskTimeToChildsTask(parent, true);
        }
    }
    return visited;
}
