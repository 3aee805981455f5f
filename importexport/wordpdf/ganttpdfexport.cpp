#include "wordpdf/ganttpdfexport.h"

#include "document/tldocument.h"
#include "format/dataformat.h"
#include "model/rowcolumndata.h"
#include "model/tlshowntime.h"
#include "model/tlsubtaskresources.h"
#include "model/tltaskinfo.h"
#include "model/translatetext.h"
#include "tlallocationprobe.h"
#include "tlversion.h"
#include "wordpdf/ganttpdfexport_p.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QSaveFile>
#include <QSet>

#include <cairo-pdf.h>
#include <climits>
#include <cmath>
#include <new>

namespace {

// The order in which a column's key is compared with the translated titles.
const int kColumnOrder[] = { 0, 1, 2, 3, 12, 13, 14, 15, 20, 21, 4, 5, 6, 7, 8, 9, 10, 22, 16, 17, 19, 25, 11, 18, 23 };

cairo_status_t writeToSaveFile(void *closure, const unsigned char *data, unsigned int length)
{
    auto *file = static_cast<QSaveFile *>(closure);
    // Called from inside cairo: a failure must come back as a status, never as an exception.
    try {
        return file->write(reinterpret_cast<const char *>(data), qint64(length)) == qint64(length)
            ? CAIRO_STATUS_SUCCESS
            : CAIRO_STATUS_WRITE_ERROR;
    } catch (const std::bad_alloc &) {
        return CAIRO_STATUS_NO_MEMORY;
    }
}

QString firstFamilyOf(QFontDatabase::WritingSystem system)
{
    if (!qGuiApp)
        return QString();
    const QStringList families = QFontDatabase().families(system);
    return families.isEmpty() ? QString() : families.first();
}

// A family that holds Chinese and Japanese glyphs, or DejaVu Sans when none is installed.
QString cjkFamily()
{
    static const QString found = [] {
        if (qGuiApp) {
            const QStringList families = QFontDatabase().families(QFontDatabase::SimplifiedChinese);
            for (const char *preferred : { "Noto Sans CJK SC", "Noto Sans CJK JP", "WenQuanYi Micro Hei" }) {
                if (families.contains(QLatin1String(preferred)))
                    return QString::fromLatin1(preferred);
            }
            if (!families.isEmpty())
                return families.first();
        }
        return QStringLiteral("DejaVu Sans");
    }();
    return found;
}

} // namespace

GanttPdfExport::GanttPdfExport(TLDocument *doc)
    : QObject(nullptr)
    , m_doc(doc)
{
    QString requested = QStringLiteral("宋体");
    if (TLVersion::s_langID == 0)
        requested = firstFamilyOf(QFontDatabase::SimplifiedChinese);
    else if (TLVersion::s_langID == 4)
        requested = firstFamilyOf(QFontDatabase::Japanese);
    m_fontFamily = resolveFamily(requested);
}

GanttPdfExport::~GanttPdfExport() { releaseSurface(); }

void GanttPdfExport::releaseSurface()
{
    if (m_cairo) {
        cairo_destroy(m_cairo);
        m_cairo = nullptr;
    }
    if (m_surface) {
        cairo_surface_destroy(m_surface);
        m_surface = nullptr;
    }
}

QString GanttPdfExport::resolveFamily(const QString &family)
{
    if (!qGuiApp)
        return family.isEmpty() ? cjkFamily() : family;
    static const QSet<QString> installed = [] {
        const QStringList families = QFontDatabase().families();
        return QSet<QString>(families.begin(), families.end());
    }();
    if (!family.isEmpty() && installed.contains(family))
        return family;
    return cjkFamily();
}

void GanttPdfExport::selectFont(const QString &family, bool bold, const QString &text, cairo_t *cr)
{
    if (!cr)
        cr = m_cairo;
    bool cjk = false;
    for (const QChar c : text)
        cjk = cjk || c.unicode() >= 0x2E80;
    if (cjk) {
        cairo_select_font_face(cr, cjkFamily().toUtf8().constData(), CAIRO_FONT_SLANT_NORMAL,
            bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
        return;
    }
    auto it = m_resolvedFamilies.constFind(family);
    if (it == m_resolvedFamilies.constEnd())
        it = m_resolvedFamilies.insert(family, resolveFamily(family));
    cairo_select_font_face(cr, it.value().toUtf8().constData(), CAIRO_FONT_SLANT_NORMAL,
        bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
}

int GanttPdfExport::columnIdOfKey(const QString &key)
{
    for (int id : kColumnOrder) {
        if (RowColumnData::s_columnNames.contains(id) && RowColumnData::s_columnNames.value(id) == key)
            return id;
    }
    return -1;
}

int GanttPdfExport::columnWidth(int columnId) const
{
    const int *slot = const_cast<GanttPdfExport *>(this)->widthSlot(columnId);
    return slot ? *slot : 0;
}

int *GanttPdfExport::widthSlot(int columnId)
{
    switch (columnId) {
    case 0:
        return &m_idWidth;
    case 1:
        return &m_taskWidth;
    case 2:
    case 3:
    case 12:
    case 13:
    case 14:
    case 15:
        return &m_dateWidth;
    case 20:
    case 21:
        return &m_baselineDateWidth;
    case 4:
        return &m_durationWidth;
    case 5:
        return &m_progressWidth;
    case 6:
        return &m_priorityWidth;
    case 7:
        return &m_resourcesWidth;
    case 8:
        return &m_hyperlinksWidth;
    case 9:
        return &m_costWidth;
    case 10:
        return &m_workWidth;
    case 11:
        return &m_remainingCostWidth;
    case 16:
        return &m_earlySlackWidth;
    case 17:
        return &m_lateSlackWidth;
    case 18:
        return &m_criticalWidth;
    case 19:
    case 25:
        return &m_notesWidth;
    case 22:
        return &m_baselineCostWidth;
    case 23:
        return &m_outlineWidth;
    default:
        return nullptr;
    }
}

bool GanttPdfExport::exportGannt(const QString &path)
{
    if (!m_doc || m_surface)
        return false;
    m_outOfMemory = false;
    // Every summary's sub-tasks looked at once, not once a summary and column.
    const TLSubTaskResources::Scope subTasks(m_doc);
    const TLShownTime::Scope shownFinishes(m_doc);
    // The page goes to a temporary file beside the target, which replaces the target
    // only once cairo has finished the file without error.
    QSaveFile file(path);
    // Memory that runs out while the page is drawn fails the export, not the program: the
    // surface goes before the file it writes into, and the file is discarded.
    try {
        initExport();
        if (!file.open(QIODevice::WriteOnly))
            return false;
        TLAllocationProbe::pass("export.pdf");
        return writePage(file);
    } catch (const std::bad_alloc &) {
        releaseSurface();
        file.cancelWriting();
        m_outOfMemory = true;
        return false;
    }
}

bool GanttPdfExport::writePage(QSaveFile &file)
{
    m_surface = cairo_pdf_surface_create_for_stream(writeToSaveFile, &file, m_pageWidth, m_pageHeight);
    if (cairo_surface_status(m_surface) != CAIRO_STATUS_SUCCESS) {
        releaseSurface();
        return false;
    }
    m_cairo = cairo_create(m_surface);
    if (cairo_status(m_cairo) != CAIRO_STATUS_SUCCESS) {
        releaseSurface();
        return false;
    }
    cairo_save(m_cairo);
    // cairo's PDF surface collects the area of every drawing operation into one
    // region, which costs time in proportion to the region's pieces: a white page
    // drawn first makes that region one rectangle, so a page of many rows stays linear.
    cairo_set_source_rgb(m_cairo, 1, 1, 1);
    cairo_paint(m_cairo);
    exportGanntPage();
    cairo_show_page(m_cairo);
    cairo_restore(m_cairo);
    const bool drawn = cairo_status(m_cairo) == CAIRO_STATUS_SUCCESS;
    // Finished here rather than in the destructor, so that a failed write is known.
    cairo_surface_finish(m_surface);
    const bool finished = drawn && cairo_surface_status(m_surface) == CAIRO_STATUS_SUCCESS;
    // The file's own buffer is emptied here: commit would not notice a failure to, and a
    // small page lies wholly in that buffer until then.
    if (!finished || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

void GanttPdfExport::exportGanntPage()
{
    drawRowFillColor();
    drawDataTableFrame();
    drawDataTableContent();
    drawTaskTableFrame();
    drawTaskDepend();
    drawTask();
    drawOutline();
    drawWaterMark();
}

bool GanttPdfExport::initExport()
{
    initTaskSize();
    setTaskMinMaxDate();
    getWorkDayStartEndTime();
    determineTableAndPageSize();
    createTaskTableTitleDateList();
    adjustDateListHeadTail();
    setTaskTableUnit();
    return true;
}

void GanttPdfExport::initTaskSize()
{
    if (!m_doc)
        return;
    for (const TLTaskInfo *task : m_doc->taskList()) {
        if (task->HideID == 0)
            ++m_rowCount;
    }
}

void GanttPdfExport::setTaskMinMaxDate()
{
    if (!m_doc)
        return;
    bool first = true;
    for (const TLTaskInfo *task : m_doc->taskList()) {
        if (task->HideID != 0)
            continue;
        m_minStart = first ? task->Start : qMin(m_minStart, task->Start);
        m_maxFinish = qMax(m_maxFinish, task->Finish);
        first = false;
        if (task->DurationUnits >= TLTaskInfo::Hour)
            m_hasHourUnits = true;
    }
    // Without a visible task, or with nothing but zero-length tasks, the chart shows
    // the one day of the earliest start rather than a span running backwards; at the last
    // second of task time there is no second after it.
    if (m_maxFinish <= m_minStart)
        m_maxFinish = m_minStart < UINT_MAX ? m_minStart + 1 : UINT_MAX;
}

void GanttPdfExport::getWorkDayStartEndTime()
{
    if (!m_doc || m_doc->m_dayTimes.isEmpty())
        return;
    const int s = TLTaskInfo::startOrFinishHour(m_doc, true);
    const int f = TLTaskInfo::startOrFinishHour(m_doc, false);
    if (s > 0 && s < f && f <= 23) {
        m_workStartHour = s;
        m_workEndHour = f;
        m_workStartSecs = TLTaskInfo::startOrFinishSecs(m_doc, true);
        m_workEndSecs = TLTaskInfo::startOrFinishSecs(m_doc, false);
    }
}

double GanttPdfExport::workHours() const { return (m_workEndSecs - m_workStartSecs) / 3600.0; }

void GanttPdfExport::determineTableAndPageSize()
{
    if (!m_doc || !m_doc->m_rowColumn)
        return;
    m_doc->settleLateDates();
    cairo_surface_t *surface = cairo_pdf_surface_create(nullptr, 0, 0);
    cairo_t *cr = cairo_create(surface);
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
        return;
    }
    cairo_select_font_face(cr, m_fontFamily.toUtf8().constData(), CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 9);
    const auto width = [cr](const QString &text) { return PdfDraw::textWidth(cr, text); };
    const auto up = [&width](const QString &text) { return int(std::ceil(width(text))); };
    const auto title = [&width](int id) { return int(width(RowColumnData::s_columnNames.value(id)) + 20); };
    // A value gets room on both sides: measured flush, "Alice; Bob" and "$2,640" touched
    // across the rule and read as one value.
    const auto cell = [&up](const QString &text) { return text.isEmpty() ? 0 : up(text) + 12; };

    m_idWidth = title(0);
    m_durationWidth = title(4);
    m_progressWidth = title(5);
    m_priorityWidth = title(6);
    m_resourcesWidth = title(7);
    m_hyperlinksWidth = title(8);
    m_costWidth = title(9);
    m_workWidth = title(10);
    m_earlySlackWidth = title(16);
    m_lateSlackWidth = title(17);
    m_baselineCostWidth = title(22);
    m_baselineDateWidth = title(20);
    m_remainingCostWidth = title(11);
    m_criticalWidth = title(18);
    m_outlineWidth = title(23);
    m_notesWidth = title(25);
    m_dateWidth
        = int(width(QStringLiteral("2022-02-22 08:00")) + (TLDocument::s_config.m_isShowSpecificTime ? 50 : 20));

    const QString currency = DataFormat::deftCurrencySign();
    const QString pattern = DataFormat::deftDateFormat();
    const QString hourName = TLDocument::getNameByMinorUnit(TLTaskInfo::Hour, false);
    const auto number = [](double value, int decimals) { return DataFormat::formatNumber(value, 3, decimals, 1); };
    QStringList shownKeys;
    for (int c = 0; c < m_doc->m_rowColumn->columnCount(); ++c) {
        if (const RowColumnData::ColumnData *column = m_doc->m_rowColumn->getColumnDataByColumn(c))
            shownKeys.append(column->Key);
    }
    for (TLTaskInfo *task : m_doc->taskList()) {
        if (task->HideID != 0)
            continue;
        const auto widen = [](int &member, int value) { member = qMax(member, value); };
        // Measured in the size and weight the name is drawn in: a large or bold name measured
        // at the table's 9 points ran over the next column.
        const double nameSize = task->Font.pointSizeF() > 0 ? task->Font.pointSizeF() : 9.0;
        cairo_save(cr);
        selectFont(task->Font.family(), task->Font.weight() >= 58, task->Name, cr);
        cairo_set_font_size(cr, nameSize);
        widen(m_taskWidth, up(task->Name) + 20 * task->Level);
        cairo_restore(cr);
        widen(m_durationWidth,
            cell(number(TLTaskInfo::getDurValueByTaskInfo(m_doc, task), 1) + QLatin1Char(' ')
                + TLDocument::getNameByMinorUnit(task->DurationUnits, false)));
        widen(m_resourcesWidth, cell(task->Resources));
        if (!task->Hyperlinks.isEmpty())
            widen(m_hyperlinksWidth, cell(task->getHyperlinksContent(false)));
        widen(m_costWidth, cell(currency + number(task->Cost, 2)));
        widen(m_workWidth, cell(number(task->Work, 2) + QLatin1Char(' ') + hourName));
        widen(m_earlySlackWidth, cell(task->EarlySlack));
        widen(m_lateSlackWidth, cell(task->LateSlack));
        widen(m_baselineCostWidth, cell(currency + task->BaselineCost));
        widen(m_dateWidth,
            int(std::ceil(
                width(DataFormat::toLocalDateString(TLTaskInfo::showDateTime(m_doc, task->Start, true), pattern))
                + 20)));
        if (task->BaseStart)
            widen(m_baselineDateWidth,
                int(std::ceil(width(DataFormat::toLocalDateString(
                                  TLTaskInfo::showDateTime(m_doc, task->BaseStart, true), pattern))
                    + 20)));
        widen(m_notesWidth, cell(task->Notes));
        widen(m_remainingCostWidth, cell(currency + number(task->RemainingCost, 2)));
        if (task->CriticalPath)
            widen(m_criticalWidth, cell(TranslateText::s_translateText.value(1)));
        widen(m_outlineWidth, cell(QString::number(task->Level)));
        // Every shown value measured as it is drawn, in its row's font and size: measured
        // at the table's 9 points, or not at all (a baseline finish), a value of a large or
        // bold row was cut ("01/08/20…", "$4,9…") in a column that only looked wide enough.
        const bool bold = task->Font.weight() >= 58;
        for (const QString &key : qAsConst(shownKeys)) {
            const int id = columnIdOfKey(key);
            int *slot = id == 1 || id == 6 ? nullptr : widthSlot(id);
            const QString text = slot ? getColumnContent(task, key) : QString();
            if (text.isEmpty())
                continue;
            cairo_save(cr);
            selectFont(task->Font.family(), bold, text, cr);
            cairo_set_font_size(cr, nameSize);
            widen(*slot, int(std::ceil(width(text) + 2 * PdfDraw::kCellPad)) + 1);
            cairo_restore(cr);
        }
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    m_resourcesWidth += 10;
    m_taskWidth += 10;

    const int d = int(QDateTime::fromSecsSinceEpoch(qint64(m_minStart))
                          .date()
                          .daysTo(QDateTime::fromSecsSinceEpoch(qint64(m_maxFinish - 1)).date()));
    if (d >= 14) {
        m_chartWidth = 800;
    } else if (d >= 7) {
        m_chartWidth = (d + 1) * 56;
    } else {
        const double h = (d + 1) * workHours();
        m_chartWidth = (m_hasHourUnits && h <= 59) ? int(std::ceil(h * 18)) : (d + 1) * 56;
    }

    double table = 0.0;
    const RowColumnData *columns = m_doc->m_rowColumn;
    for (int c = 0; c < columns->columnCount(); ++c) {
        if (const RowColumnData::ColumnData *column = columns->getColumnDataByColumn(c))
            table += columnWidth(columnIdOfKey(column->Key));
    }
    m_tableWidth = int(table);
    m_chartLeft = m_tableWidth + 82;
    m_pageWidth = m_tableWidth + m_chartWidth + 162;
    m_pageHeight = m_rowCount * 24 + 200;
}
