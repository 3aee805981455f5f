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
    bool unitsChanged = false;
    bool formatChanged = false;
    // The dialog's copies go back to the document inside the edit layer's step, which
    // places the tasks again when the working time changed.
    // Whether the step below was announced: the timescale alone is announced once after it.
    bool announced = false;
    const QMetaObject::Connection heard
        = connect(doc, &TLDocument::changed, this, [&announced](unsigned int) { announced = true; });
    const unsigned int stepChanges = TLTaskEdits::setWorkingTime(
        doc,
        [&]() -> unsigned int {
            std::sort(m_exceptions.begin(), m_exceptions.end(), sortByCalendarDate);
            std::sort(m_dayTimes.begin(), m_dayTimes.end(), sortByDayTime);
            m_host->setChartUnits(m_majorUnit, m_minorUnit);

            doc->m_autoPercent = m_autoProgressBox->isChecked();
            // Automatic progress is read again at OK: a step even when nothing else changed.
            unsigned int changed = doc->m_autoPercent ? TLTaskEdits::SettingsChanged : TLTaskEdits::NothingChanged;

            if (m_majorUnit != doc->m_majorUnit) {
                doc->m_majorUnit = m_majorUnit;
                unitsChanged = true;
            }
            const int minorPosition = m_majorUnit != 0 ? m_minorUnit - m_majorUnit - 1 : m_minorUnit;
            if (minorPosition != doc->m_minorUnit) {
                doc->m_minorUnit = minorPosition;
                unitsChanged = true;
            }
            formatChanged = applyDateFormat();

            for (int i = 0; i < m_weekDayBoxes.size() && i < 7; ++i) {
                const bool working = m_weekDayBoxes.at(i)->isChecked();
                if (doc->isWorkDayOfWeek(i + 1) != working) {
                    doc->setWorkDayOfWeek(i + 1, working);
                    changed |= TLTaskEdits::WorkingTimeChanged;
                }
            }
            if (isChangeExceptionTableData()) {
                doc->clearCalendar();
                for (const TLCalendar *exception : qAsConst(m_exceptions)) {
                    auto *copy = new TLCalendar;
                    oldToNewCalear(exception, copy);
                    doc->m_calendars.append(copy);
                }
                doc->calendarsChanged();
                changed |= TLTaskEdits::WorkingTimeChanged;
            }
            if (isChangeDayTimeTableData()) {
                doc->clearDayTimes();
                for (const TLDayTime *period : qAsConst(m_dayTimes))
                    doc->m_dayTimes.append(new TLDayTime(period->start, period->finish));
                changed |= TLTaskEdits::WorkingTimeChanged;
            }
            return changed;
        },
        Clock::now(), UndoName::Option);
    disconnect(heard);
    // The timescale is saved with the document even when no undo step is recorded: the
    // document then marks itself modified and says so.
    if (unitsChanged) {
        doc->m_autoZoom = false;
        m_host->setAutoZoomChecked(false);
        // A committed step has marked it already.
        if (!announced)
            doc->markModified();
    }
    // The document announced the step; the timescale and the date format are kept without
    // one: the bars are laid out at the new scale, and every view shows the new format.
    unsigned int shown = stepChanges ? 0u : unsigned(ViewChange::Spans);
    if (formatChanged)
        shown |= ViewChange::Formats;
    if (shown)
        m_host->edited(shown);
}

bool GanttOptionWidget::applyDateFormat()
{
    const int formatIndex = m_dateFormatBox->currentIndex();
    if (formatIndex < 0 || formatIndex >= DataFormat::s_dateFormats.size())
        return false;
    DataFormat::s_deftDateFmt = formatIndex;
    TLConfig &config = TLDocument::s_config;
    const QString format = DataFormat::s_dateFormats.at(formatIndex);
    const bool changed = config.m_dateFormat != format;
    if (changed)
        config.m_dateFormat = format;
    // Chosen here by the user: the next start keeps it rather than the locale's default.
    config.m_formatSetFlags |= TLConfig::DateFormatSet;
    DataFormat::setUserDateFormat(format, true);
    return changed;
}
