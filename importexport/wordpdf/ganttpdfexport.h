#ifndef GANTTPDFEXPORT_H
#define GANTTPDFEXPORT_H

#include "tlimportexport_export.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QVector>

class QColor;
class QImage;
class QSaveFile;
class TLDocument;
class TLTaskInfo;
typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

// Draws the task table and the Gantt chart of one document onto a single PDF page,
// sized to hold every shown column and every visible task. Points, origin top left:
// margins 80, header band y 80 to 120, one row of 24 per visible task from y 120.
// One object serves one export: construct, exportGannt once, destroy.
class TLIMPORTEXPORT_EXPORT GanttPdfExport : public QObject
{
    Q_OBJECT

public:
    explicit GanttPdfExport(TLDocument *doc);
    ~GanttPdfExport() override;

    // False without a document, when the file cannot be written or when drawing
    // failed; the file at `path` is then left as it was. On true the file is complete.
    bool exportGannt(const QString &path);
    // Whether the last export failed because memory ran out.
    bool ranOutOfMemory() const { return m_outOfMemory; }
    bool initExport();
    void exportGanntPage();
    void initTaskSize();
    void setTaskMinMaxDate();
    void getWorkDayStartEndTime();
    void determineTableAndPageSize();

    // Timescale.
    void createTaskTableTitleDateList();
    void adjustDateListHeadTail();
    void setTaskTableUnit();
    QString getSubDateFormat();
    double getPosXFromTimeSecs(unsigned int t) const;
    double getHourPosXFromTimeSecs(unsigned int t) const;

    // Drawing steps, in the order the page is drawn.
    void drawRowFillColor();
    void drawDataTableFrame();
    void drawDataTableContent();
    void drawTaskTableFrame();
    void drawTaskDepend();
    void drawTask();
    void drawOutline();
    void drawWaterMark();

    void drawTaskTableHead();
    void drawTaskTableVertLine(double x, int rows, bool withTick);
    void drawSubDate(double x, const QString &text);
    void drawSubDateHour(double x, int index);
    void drawMainDateAndVertLine(double x, const QDateTime &date);
    void drawWeekendRect(const QRectF &rect);
    void drawMilestone(const QPointF &top);
    void drawParent(const QPointF &topLeft, double width, double progressWidth);
    void drawPriorityMark(int priority, const QRectF &square);

    QString getColumnContent(TLTaskInfo *task, const QString &key) const;

    // Pictures reach the page from memory; the file forms remain for callers that have one.
    static bool saveImageToFile(const QImage &image, const QString &path);
    void exportImageFromFile(const QString &path, const QRectF &rect);
    void paintImage(const QImage &image, const QRectF &rect);
    static QString suffixToFormat(const QString &suffix);
    static QString formatToSuffix(const QString &format);

    // The installed family that draws `family`: itself when installed, else a CJK
    // family (so Chinese and Japanese names keep their glyphs), else DejaVu Sans.
    static QString resolveFamily(const QString &family);

    // Column id of a grid column's key in the table's order of recognition; -1 when none.
    static int columnIdOfKey(const QString &key);
    int columnWidth(int columnId) const;
    // x of a task time on the axis of the chosen unit.
    double timeX(unsigned int t) const;
    // Middle of the timescale cell that holds `finish` (milestone diamonds); on the
    // hour axis the finish itself.
    double cellMiddleX(unsigned int finish) const;
    const QVector<QDateTime> &unitList() const;
    // Hours of the working window, a fraction where it starts or ends between hours.
    double workHours() const;
    // Where a day's hour cell begins, in hours from the window's start. The cells follow
    // the clock's hours from m_workStartHour to m_workEndHour; a window that opens or
    // closes between hours cuts its first or last cell short.
    double hourCellStart(int cell) const;

signals:
    void getHideList(QList<bool> &hidden);

public:
    TLDocument *m_doc = nullptr;
    cairo_t *m_cairo = nullptr;
    cairo_surface_t *m_surface = nullptr;
    QString m_fontFamily;
    int m_chartWidth = 0;
    bool m_hasHourUnits = false;
    unsigned int m_minStart = 0;
    unsigned int m_maxFinish = 0;
    unsigned int m_axisStart = 0;
    unsigned int m_axisEnd = 0;
    int m_workStartHour = 8;
    int m_workEndHour = 16;
    // The working window to the minute, in seconds of the day: the hour axis gives each
    // day exactly this much room, so that a day of 8:30 to 17:30 is nine hours wide.
    int m_workStartSecs = 8 * 3600;
    int m_workEndSecs = 16 * 3600;
    int m_pageHeight = 596;
    int m_pageWidth = 0;
    double m_unitWidth = 0.0;
    int m_unit = 4;
    int m_rowsDone = 0;
    QVector<QDateTime> m_years;
    QVector<QDateTime> m_quarters;
    QVector<QDateTime> m_months;
    QVector<QDateTime> m_weeks;
    QVector<QDateTime> m_days;
    int m_taskWidth = 0;
    int m_resourcesWidth = 0;
    int m_dateWidth = 0;
    int m_progressWidth = 0;
    int m_priorityWidth = 0;
    int m_tableWidth = 0;
    int m_idWidth = 0;
    int m_durationWidth = 0;
    int m_costWidth = 0;
    int m_workWidth = 0;
    int m_earlySlackWidth = 0;
    int m_lateSlackWidth = 0;
    int m_baselineCostWidth = 0;
    int m_remainingCostWidth = 0;
    int m_baselineDateWidth = 0;
    int m_notesWidth = 0;
    int m_hyperlinksWidth = 0;
    int m_criticalWidth = 0;
    int m_outlineWidth = 0;
    int m_chartLeft = 0;
    int m_rowCount = 0;

private:
    // Selects a family (resolved once per name) on the page's context; a CJK family
    // when `text` holds Chinese or Japanese, since cairo's simple text interface
    // takes every glyph from the one face and Latin faces lack them.
    // On cr when given, else on the page being drawn.
    void selectFont(const QString &family, bool bold = false, const QString &text = QString(), cairo_t *cr = nullptr);
    // The member that holds a column's width; columns of one kind share one.
    int *widthSlot(int columnId);
    void drawBracket(const QPointF &topLeft, double width, double progressWidth, const QColor &body);
    void releaseSurface();
    // The page drawn into the open save file, which it commits when all went well.
    bool writePage(QSaveFile &file);

    QHash<QString, QString> m_resolvedFamilies;
    bool m_outOfMemory = false;
};

#endif
