#pragma once
// The modal "Working Hours" dialog: the chart's timescale, the default date format,
// automatic progress, the working week, the working periods of a day and the
// calendar exceptions. It edits copies of the document's lists; OK writes them back
// as one "Option" undo step and places the tasks again, Cancel drops them.
#include "widgets/dialog.h"

#include <QDate>
#include <QList>
#include <QStringList>

#include <functional>

class CalendarWidget;
class ComboBox;
class GanttOptionHost;
class QCheckBox;
class QDateTimeEdit;
class QTabWidget;
class QTableWidgetItem;
class StyleButton;
class TimeTable;
class TLCalendar;
class TLDayTime;
class TLDocument;

class GanttOptionWidget : public Dialog
{
    Q_OBJECT
public:
    enum TableType
    {
        DayTimeTableType = 0,
        CdrDayTimeTableType = 1,
        ExceptionTableType = 2
    };

    GanttOptionWidget(GanttOptionHost *host, QWidget *parent = nullptr);
    ~GanttOptionWidget() override;

    // The colour of an exception's days on the calendar, and of a cleared range.
    static QColor exceptionColour() { return QColor(170, 188, 147); }
    static QColor clearedColour() { return QColor(255, 255, 255); }
    // The first of the seven unit names a major unit offers as minor units.
    static int firstMinorUnit(int majorUnit) { return majorUnit == 0 ? 0 : majorUnit + 1; }
    // Dates in the tables are text in the default date format.
    static QString dateText(const QDate &date);
    static QDate cellDate(const QTableWidgetItem *item);

    // Refreshes, also called by the cell editors.
    void updateExceptionTable(bool grow);
    // Makes the row current and visible, and shows its "Nonworking" mark.
    void showExceptionRow(int row);
    void updateDayTimeTable(bool grow);
    void updateCdrDayTimeTable(bool grow);
    void updateTableWidth(TimeTable *table, TableType type);
    void updateWeekOffText();

    // Overlap tests: true when the value may not be taken. `row` is left out of the
    // comparison; a row beyond the list is a new entry.
    bool isCalendarDateOverlap(const QDate &date, int row, bool isStart) const;
    bool isDayTimeOverlap(unsigned int secs, int row, bool isStart) const;
    bool isChangeExceptionTableData() const;
    bool isChangeDayTimeTableData() const;

    static void oldToNewCalear(const TLCalendar *from, TLCalendar *to);
    void removeCalendarAt(int index);
    void clearCalendar();
    void clearDayTimes();
    // Orders for sorting the lists: by start, then by finish.
    static bool sortByCalendarDate(const TLCalendar *a, const TLCalendar *b);
    static bool sortByDayTime(const TLDayTime *a, const TLDayTime *b);

    // The working copies the tables show and the cell editors change.
    QList<TLCalendar *> &exceptions() { return m_exceptions; }
    QList<TLDayTime *> &dayTimes() { return m_dayTimes; }
    TLDocument *document() const { return m_document; }
    CalendarWidget *calendarWidget() const { return m_calendarWidget; }
    TimeTable *exceptionTable() const { return m_exceptionTable; }
    TimeTable *exceptionTimeTable() const { return m_exceptionTimeTable; }
    TimeTable *dayTimeTable() const { return m_dayTimeTable; }
    QTabWidget *tabWidget() const { return m_tabWidget; }
    ComboBox *majorUnitBox() const { return m_majorUnitBox; }
    ComboBox *minorUnitBox() const { return m_minorUnitBox; }
    ComboBox *dateFormatBox() const { return m_dateFormatBox; }
    QCheckBox *autoProgressBox() const { return m_autoProgressBox; }
    QCheckBox *specificTimeBox() const { return m_showSpecificTimeBox; }
    QCheckBox *nonWorkingBox() const { return m_nonWorkingBox; }
    const QList<QCheckBox *> &weekDayBoxes() const { return m_weekDayBoxes; }
    int majorUnit() const { return m_majorUnit; }
    int minorUnit() const { return m_minorUnit; }

    // The timescale's sample moment in the date format box: 24 August 2014, 20:07.
    static constexpr double SampleDays = 41875.8382;

private slots:
    void majorBox(int index);
    void minorBox(int index);
    void reportTitleColor();
    void autoProgreBox(bool checked);
    void showSpecificTimeBox(bool checked);
    void accepted();
    void rejected();
    void itemExceptChanged(QTableWidgetItem *current, QTableWidgetItem *previous);
    void cellExceptClicked(int row, int column);
    void addExceptRow();
    void deleteExceptRow();
    void itemCdrTimeChanged(QTableWidgetItem *current, QTableWidgetItem *previous);
    void cdrAddTimeRow();
    void cdrDeleteTimeRow();
    void itemTimeChanged(QTableWidgetItem *current, QTableWidgetItem *previous);
    void addTimeRow();
    void deleteTimeRow();
    void nonWorkChecked(bool checked);
    void calendarDayPicked(const QDate &day);
    void workCheckBox();
    void tabChanged(int index);

private:
    void createCalendarUI();
    void createGenernalUI();
    QLayout *createWeekDays();
    TimeTable *createTimeTable(int height, const QStringList &titles);
    StyleButton *createRowButton(const QString &text);
    void updateStyleSheet();
    void initDialog();
    void fillMinorUnits(int majorUnit);
    void fillTable(TimeTable *table, TableType type, int entries, bool grow, const std::function<void(int)> &fillRow);
    void updatePeriodTable(TimeTable *table, TableType type, bool grow);
    void deletePeriodRow(TimeTable *table, TableType type);
    // The picked day becomes an exception of one day off, its row current.
    void addPickedDayOff();
    bool canApply();
    void applyToDocument();
    // The date format chosen; true when it differs from the one before.
    bool applyDateFormat();

    GanttOptionHost *m_host = nullptr;
    TLDocument *m_document = nullptr;
    QTabWidget *m_tabWidget = nullptr;
    StyleButton *m_titleColorButton = nullptr;
    QCheckBox *m_autoProgressBox = nullptr;
    QCheckBox *m_showSpecificTimeBox = nullptr;
    ComboBox *m_dateFormatBox = nullptr;
    ComboBox *m_majorUnitBox = nullptr;
    ComboBox *m_minorUnitBox = nullptr;
    int m_majorUnit = 0;
    int m_minorUnit = 0;
    QStringList m_minorUnitNames;
    QDateTimeEdit *m_startDateEdit = nullptr;
    QDateTimeEdit *m_finishDateEdit = nullptr;
    QList<QCheckBox *> m_weekDayBoxes;
    QCheckBox *m_nonWorkingBox = nullptr;
    CalendarWidget *m_calendarWidget = nullptr;
    TimeTable *m_exceptionTable = nullptr;
    StyleButton *m_addExceptionButton = nullptr;
    StyleButton *m_deleteExceptionButton = nullptr;
    TimeTable *m_exceptionTimeTable = nullptr;
    StyleButton *m_addExceptionTimeButton = nullptr;
    StyleButton *m_deleteExceptionTimeButton = nullptr;
    TimeTable *m_dayTimeTable = nullptr;
    StyleButton *m_addTimeButton = nullptr;
    StyleButton *m_deleteTimeButton = nullptr;
    QList<TLCalendar *> m_exceptions;
    QList<TLDayTime *> m_dayTimes;
    // A day the user picked in the calendar outside every exception: "Nonworking" on a row
    // without an entry makes it one. Forgotten when an exception's row is shown.
    QDate m_pickedDay;
    QWidget *m_generalPage = nullptr;
    QWidget *m_calendarPage = nullptr;
};
