/*
 * Tests the working time dialog, where one table lists exceptions to the calendar with their dates
 * and another lists the periods worked in a day. Most tests build a Fixture, commit a value
 * through a table's delegate or send a key or click, then compare the table's text with the
 * dialog's own lists and the colours in its calendar. The dialog works on those lists while the
 * document stays as it was. Opening depends on today's date, so tests about it set the clock
 * before building the Fixture and reset it later.
 */
#include "dialogs/calendarwidget.h"
#include "dialogs/daytimedelegate.h"
#include "dialogs/exceptiondelegate.h"
#include "dialogs/ganttoptionwidget.h"
#include "dialogs/timetable.h"

#include "dialogtesthost.h"
#include "widgets/clock.h"

#include "model/tlcalendar.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QHelpEvent>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTest>
#include <QTextCharFormat>
#include <QTimeEdit>
#include <QToolTip>

namespace {

// Both dates belong to the exception, so equal dates make one day. It starts without periods; a
// test that needs some appends them to m_dayTimes. The object is allocated here and given to the
// Fixture, which puts it in the document's list.
TLCalendar *exception(const QString &name, const QDate &start, const QDate &finish, bool working = false)
{
    auto *calendar = new TLCalendar;
    calendar->CdExceptionName = name;
    calendar->CdIsException = true;
    calendar->CdIsWork = working;
    calendar->CdStartDate = start;
    calendar->CdFinishDate = finish;
    return calendar;
}

QDate march(int day) { return QDate(2024, 3, day); }

// Periods are kept in seconds since midnight: hours(17, 30) is 17 * 3600 + 30 * 60 = 63000.
unsigned int hours(int h, int m = 0) { return unsigned(h * 3600 + m * 60); }

// Clicks a day of the month the calendar shows, as the user does. Days 15 to 25 show once
// and never as a week number.
void clickDay(CalendarWidget *calendar, int day)
{
    // The view that draws the days is internal to the calendar and can be reached only by its
    // object name.
    auto *view = calendar->findChild<QAbstractItemView *>(QStringLiteral("qt_calendar_calendarview"));
    // A failed check returns from this helper only, not from the test that called it; the test is
    // still marked as failed.
    QVERIFY(view);
    const QAbstractItemModel *model = view->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex index = model->index(row, column);
            if (index.data().toString() == QString::number(day)) {
                // Both the rectangle and the click use viewport coordinates, so the view's headers
                // and frame need no correction.
                QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
                return;
            }
        }
    }
    QFAIL("no such day shown");
}

// Clicks a check box on its indicator, as the user does.
void clickBox(QCheckBox *box)
{
    // A check box can be wider than its drawn parts, and a click on the empty area would do
    // nothing. The style is asked where the indicator lies, with an option filled in from this
    // very box.
    QStyleOptionButton option;
    option.initFrom(box);
    const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    QTest::mouseClick(box, Qt::LeftButton, {}, indicator.center());
}

// The dialog over a one-task project, its calendar on 1 March 2024 and its exceptions
// given; the document keeps its default periods 08:00-12:00 and 13:00-17:00.
struct Fixture
{
    // The order matters: the exceptions join the document and calendarsChanged is called before
    // the dialog is built from it. Exceptions have to be passed in here to be present at opening.
    explicit Fixture(const QList<TLCalendar *> &exceptions = {})
        : doc(ProjectFixture::build(QStringLiteral("Task")))
    {
        for (TLCalendar *calendar : exceptions)
            doc->m_calendars.append(calendar);
        doc->calendarsChanged();
        host.document = doc.get();
        dialog.reset(new GanttOptionWidget(&host));
        // Brings March 2024 into view whatever today's date is, so that the days the tests click
        // are on screen.
        dialog->calendarWidget()->setSelectedDate(march(1));
    }
    ExceptionDelegate *exceptionEditor() const
    {
        // The cast is unchecked; it relies on the dialog having set this type of delegate on the
        // table. The same goes for periodEditor.
        return static_cast<ExceptionDelegate *>(dialog->exceptionTable()->itemDelegate());
    }
    DayTimeDelegate *periodEditor() const
    {
        return static_cast<DayTimeDelegate *>(dialog->dayTimeTable()->itemDelegate());
    }
    QModelIndex exceptionCell(int row, int column) const
    {
        return dialog->exceptionTable()->model()->index(row, column);
    }
    QModelIndex periodCell(int row, int column) const { return dialog->dayTimeTable()->model()->index(row, column); }
    QString exceptionText(int row, int column) const { return exceptionCell(row, column).data().toString(); }
    // The edit role yields the time itself, and an empty cell yields an invalid QTime, which the
    // tests use to recognise an empty row.
    QTime periodTime(int row, int column) const { return periodCell(row, column).data(Qt::EditRole).toTime(); }

    // Members are destroyed in reverse order, so the dialog goes first while the host it points
    // to, and the document the host points to, still exist.
    std::unique_ptr<TLDocument> doc;
    DialogTestHost host;
    std::unique_ptr<GanttOptionWidget> dialog;
};

} // namespace

// A slot ending in _data supplies the rows for the test of the same name, which then runs once per
// row and builds a new Fixture each time.
class TestWorkingTimeTables : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { DialogFixture::setUpProgram(); }
    void init() { DialogSeam::clear(); }

    void exceptionOverlap_data();
    void exceptionOverlap();
    void periodOverlap_data();
    void periodOverlap();
    void sortOrdersStartThenFinish();
    void changeTestSeesExceptionPeriods();
    void namingANewRowCreatesAnException_data();
    void namingANewRowCreatesAnException();
    void renamingWithBlanksChangesNothing();
    void dateEditsCompleteTheRow();
    void overlappingDateIsRefused();
    void periodEdits_data();
    void periodEdits();
    void suggestedTimes_data();
    void suggestedTimes();
    void deletingExceptionsMovesTheMark();
    void nonworkingMarkCopiesPeriods();
    void deletingAPeriodAlsoLeavesTheException();
    void tableKeys();
    void doubleClickEditsOnTheSuggestion();
    void tipTexts();
    void openingOnAnExceptionSelectsIt();
    void editedExceptionStaysInView();
    void pickingADayEnablesNonworking();
};

void TestWorkingTimeTables::exceptionOverlap_data()
{
    // Row 9 lies past the three exceptions and stands for a new entry, which is compared with all
    // of them.
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("isStart");
    QTest::addColumn<bool>("overlap");
    // Exceptions: 0 is 1-5 March, 1 is 10-20 March, 2 is 3-4 April.
    QTest::newRow("new start on another's last day") << march(5) << 9 << true << true;
    // Ranges include their last day, so the first free start after 1-5 March is the 6th.
    QTest::newRow("new start the day after") << march(6) << 9 << true << false;
    QTest::newRow("new finish inside another") << march(12) << 9 << false << true;
    // Neither end of the new range falls inside another: 28 February to 20 March contains all of
    // 1-5 March. Looking only at the date typed would miss this.
    QTest::newRow("start moved to enclose another") << QDate(2024, 2, 28) << 1 << true << true;
    // 7-20 March is free. Row 1's own range, 10-20 March, must be left out of the comparison.
    QTest::newRow("start moved before its own range") << march(7) << 1 << true << false;
    // The same from the other end: 10 March to 10 April contains 3-4 April.
    QTest::newRow("finish moved to enclose another") << QDate(2024, 4, 10) << 1 << false << true;
    // A date that is not valid is reported as an overlap, so it is turned down in the same way.
    QTest::newRow("invalid date") << QDate() << 9 << true << true;
    // -1 must not be used as an index into the list. The 21st lies outside all three ranges, so
    // the answer is no overlap.
    QTest::newRow("negative row is no entry") << march(21) << -1 << true << false;
}

void TestWorkingTimeTables::exceptionOverlap()
{
    QFETCH(QDate, date);
    QFETCH(int, row);
    QFETCH(bool, isStart);
    QFETCH(bool, overlap);
    Fixture f({ exception("A", march(1), march(5)), exception("B", march(10), march(20)),
        exception("C", QDate(2024, 4, 3), QDate(2024, 4, 4)) });
    QCOMPARE(f.dialog->isCalendarDateOverlap(date, row, isStart), overlap);
}

void TestWorkingTimeTables::periodOverlap_data()
{
    QTest::addColumn<unsigned int>("secs");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("isStart");
    QTest::addColumn<bool>("overlap");
    // Periods that touch count as overlapping: 12:00 ends the morning, so 12:01 is the first start
    // allowed.
    QTest::newRow("start where another ends") << hours(12) << 5 << true << true;
    QTest::newRow("start a minute later") << hours(12, 1) << 5 << true << false;
    QTest::newRow("finish where another starts") << hours(13) << 5 << false << true;
    // 09:00 lies inside 08:00-12:00, but that is the period being edited.
    QTest::newRow("own row left out") << hours(9) << 0 << true << false;
    // 08:00-18:00 would swallow 13:00-17:00 although 18:00 itself lies outside it.
    QTest::newRow("finish moved to enclose the afternoon") << hours(18) << 0 << false << true;
}

void TestWorkingTimeTables::periodOverlap()
{
    QFETCH(unsigned int, secs);
    QFETCH(int, row);
    QFETCH(bool, isStart);
    QFETCH(bool, overlap);
    Fixture f;
    QCOMPARE(f.dialog->isDayTimeOverlap(secs, row, isStart), overlap);
}

void TestWorkingTimeTables::sortOrdersStartThenFinish()
{
    // Ranges that overlap still sort by start, then finish, instead of comparing equal.
    QList<TLDayTime *> periods = { new TLDayTime(hours(9), hours(12)), new TLDayTime(hours(8), hours(17)),
        new TLDayTime(hours(8), hours(10)) };
    // std::sort needs a strict weak ordering. Treating overlapping ranges as equal would break it,
    // since two ranges may both overlap a third and not each other. The expected order is 08-10,
    // 08-17, 09-12.
    std::sort(periods.begin(), periods.end(), GanttOptionWidget::sortByDayTime);
    QCOMPARE(periods.at(0)->finish, hours(10));
    QCOMPARE(periods.at(1)->finish, hours(17));
    QCOMPARE(periods.at(2)->start, hours(9));
    // These periods were never given to a document or dialog, so the test frees them itself.
    qDeleteAll(periods);

    TLCalendar a, b;
    a.CdStartDate = march(1);
    a.CdFinishDate = march(9);
    b.CdStartDate = march(1);
    b.CdFinishDate = march(3);
    // The starts are equal, so the finish decides: 3 March comes before 9 March. Both directions
    // are checked because an ordering must not hold both ways.
    QVERIFY(GanttOptionWidget::sortByCalendarDate(&b, &a));
    QVERIFY(!GanttOptionWidget::sortByCalendarDate(&a, &b));
}

void TestWorkingTimeTables::changeTestSeesExceptionPeriods()
{
    auto *worked = exception("Open day", march(2), march(2), true);
    worked->m_dayTimes.append(new TLDayTime(hours(9), hours(12)));
    Fixture f({ worked });
    // Right after opening neither table may report a change, even though an exception with periods
    // of its own was loaded.
    QVERIFY(!f.dialog->isChangeExceptionTableData());
    QVERIFY(!f.dialog->isChangeDayTimeTableData());
    // Only a period inside the exception changes; its name, dates and working mark stay. The
    // comparison therefore has to go down into m_dayTimes.
    f.dialog->exceptions().first()->m_dayTimes.first()->finish = hours(13);
    QVERIFY(f.dialog->isChangeExceptionTableData());
    // The day's periods have a change test of their own, separate from the exceptions.
    f.dialog->dayTimes().first()->start = hours(7);
    QVERIFY(f.dialog->isChangeDayTimeTableData());
}

void TestWorkingTimeTables::namingANewRowCreatesAnException_data()
{
    QTest::addColumn<QDate>("selected");
    QTest::addColumn<QDate>("expected");
    // 25 March lies outside both exceptions, so the date selected in the calendar is used as it
    // is.
    QTest::newRow("on the selected date") << march(25) << march(25);
    // 1 March lies in the first exception: the first free day after the last one.
    QTest::newRow("after the last exception") << march(1) << march(21);
}

void TestWorkingTimeTables::namingANewRowCreatesAnException()
{
    QFETCH(QDate, selected);
    QFETCH(QDate, expected);
    Fixture f({ exception("A", march(1), march(5)), exception("B", march(10), march(20)) });
    f.dialog->calendarWidget()->setSelectedDate(selected);
    auto *model = f.dialog->exceptionTable()->model();
    // Row 2 is the first empty row below the two exceptions. Calling the delegate directly commits
    // the name without opening an editor.
    f.exceptionEditor()->commitName(model, f.exceptionCell(2, 0), QStringLiteral("Audit"));
    QCOMPARE(f.dialog->exceptions().size(), 3);
    const TLCalendar *made = f.dialog->exceptions().last();
    QCOMPARE(made->CdExceptionName, QStringLiteral("Audit"));
    QCOMPARE(made->CdStartDate, expected);
    // Naming alone gives a complete entry: an exception of a single day.
    QCOMPARE(made->CdFinishDate, expected);
    QVERIFY(made->CdIsException);
    QCOMPARE(made->m_dayTimes.size(), 2); // the day's periods as they stand
    QCOMPARE(f.exceptionText(2, 1), expected.toString(QStringLiteral("yyyy-MM-dd")));
    // The new day is coloured in the calendar at once, without waiting for the dialog to be
    // accepted.
    QCOMPARE(f.dialog->calendarWidget()->dateTextFormat(expected).background().color(),
        GanttOptionWidget::exceptionColour());
    QVERIFY(f.doc->m_calendars.size() == 2); // the document waits for OK
}

void TestWorkingTimeTables::renamingWithBlanksChangesNothing()
{
    Fixture f({ exception("Audit", march(1), march(1)) });
    auto *model = f.dialog->exceptionTable()->model();
    // The spy has to exist before the commit. The blanks are trimmed first, the name then equals
    // the old one, and the model must not be told of any change.
    QSignalSpy changes(model, &QAbstractItemModel::dataChanged);
    f.exceptionEditor()->commitName(model, f.exceptionCell(0, 0), QStringLiteral("  Audit "));
    QCOMPARE(changes.count(), 0);
    QCOMPARE(f.dialog->exceptions().first()->CdExceptionName, QStringLiteral("Audit"));
}

void TestWorkingTimeTables::dateEditsCompleteTheRow()
{
    Fixture f({ exception("A", march(1), march(5)) });
    auto *model = f.dialog->exceptionTable()->model();
    // Only the finish of a new row: the start takes the same date.
    f.exceptionEditor()->commitDate(model, f.exceptionCell(1, 2), march(12));
    // One date is enough to create the exception: it runs from 12 to 12 March.
    QCOMPARE(f.exceptionText(1, 1), QStringLiteral("2024-03-12"));
    QCOMPARE(f.dialog->exceptions().size(), 2);
    QCOMPARE(f.dialog->exceptions().at(1)->CdStartDate, march(12));
    // A start after the finish moves the finish to it; the old range is cleared.
    f.exceptionEditor()->commitDate(model, f.exceptionCell(1, 1), march(14));
    // With the start at the 14th the finish of the 12th would lie before it, so the range becomes
    // 14-14 March and no message appears.
    QCOMPARE(f.exceptionText(1, 2), QStringLiteral("2024-03-14"));
    QCOMPARE(f.dialog->exceptions().at(1)->CdFinishDate, march(14));
    QCOMPARE(
        f.dialog->calendarWidget()->dateTextFormat(march(12)).background().color(), GanttOptionWidget::clearedColour());
    QVERIFY(DialogSeam::messageTexts().isEmpty());
}

void TestWorkingTimeTables::overlappingDateIsRefused()
{
    Fixture f({ exception("A", march(1), march(5)), exception("B", march(10), march(20)) });
    auto *model = f.dialog->exceptionTable()->model();
    // 3 March lies inside 1-5 March. After the message both the cell and the exception keep the
    // old start, so the table and the list do not drift apart.
    f.exceptionEditor()->commitDate(model, f.exceptionCell(1, 1), march(3));
    QCOMPARE(
        DialogSeam::messageTexts(), QStringList { QStringLiteral("Date intervals overlap, please change the range.") });
    QCOMPARE(f.exceptionText(1, 1), QStringLiteral("2024-03-10"));
    QCOMPARE(f.dialog->exceptions().at(1)->CdStartDate, march(10));
}

// On a filled row a new start cuts the finish to its full hour: 14:00 turns 17:30 into 17:00. A
// start of 17:10 would put that cut finish before it, so 17:30 is kept. Rows where a warning is
// expected give the times that must still stand afterwards.
void TestWorkingTimeTables::periodEdits_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QTime>("typed");
    QTest::addColumn<QTime>("from");
    QTest::addColumn<QTime>("to");
    QTest::addColumn<bool>("warned");
    // Periods: 0 is 08:00-12:00, 1 is 13:00-17:30; rows 2 on are empty.
    QTest::newRow("from moved snaps the finish to its hour")
        << 1 << 0 << QTime(14, 0) << QTime(14, 0) << QTime(17, 0) << false;
    // The finish is the next full hour, not sixty minutes later: 18:20 gives 19:00.
    QTest::newRow("from of an empty row ends an hour on")
        << 2 << 0 << QTime(18, 20) << QTime(18, 20) << QTime(19, 0) << false;
    // The next full hour after 23:10 is the end of the day, which a QTime can only hold as 00:00.
    QTest::newRow("from in the last hour ends at midnight")
        << 2 << 0 << QTime(23, 10) << QTime(23, 10) << QTime(0, 0) << false;
    // The start goes back to the previous hour and drops the minutes: 19:30 gives 18:00, not
    // 18:30.
    QTest::newRow("to of an empty row starts an hour before")
        << 2 << 1 << QTime(19, 30) << QTime(18, 0) << QTime(19, 30) << false;
    // As a finish, 00:00 means the end of the day, so the hour before it is 23:00.
    QTest::newRow("to midnight on an empty row starts at 23:00")
        << 2 << 1 << QTime(0, 0) << QTime(23, 0) << QTime(0, 0) << false;
    // 09:00 lies in the morning period. The row stays empty, which the invalid times stand for.
    QTest::newRow("from inside another period") << 2 << 0 << QTime(9, 0) << QTime() << QTime() << true;
    // A finish before its own start gets the same message as a clash with another period, and
    // 13:00-17:30 stays.
    QTest::newRow("to before its from") << 1 << 1 << QTime(12, 30) << QTime(13, 0) << QTime(17, 30) << true;
    // The finish never snaps back to before the start, and 00:30 is no end of the day.
    QTest::newRow("from close to its finish keeps the finish")
        << 1 << 0 << QTime(17, 10) << QTime(17, 10) << QTime(17, 30) << false;
    // Only 00:00 exactly is read as the end of the day; 00:30 is half an hour into it and so lies
    // before 13:00.
    QTest::newRow("to just after midnight before its from")
        << 1 << 1 << QTime(0, 30) << QTime(13, 0) << QTime(17, 30) << true;
    QTest::newRow("unchanged time commits nothing") << 0 << 0 << QTime(8, 0) << QTime(8, 0) << QTime(12, 0) << false;
}

void TestWorkingTimeTables::periodEdits()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QTime, typed);
    QFETCH(QTime, from);
    QFETCH(QTime, to);
    QFETCH(bool, warned);
    Fixture f;
    f.dialog->dayTimes().last()->finish = hours(17, 30);
    // The line above writes to the list behind the table's back, so the table has to be refilled
    // before its cells are used.
    f.dialog->updateDayTimeTable(false);
    auto *model = f.dialog->dayTimeTable()->model();
    f.periodEditor()->commitTime(model, f.periodCell(row, column), typed);
    QCOMPARE(!DialogSeam::messageTexts().isEmpty(), warned);
    if (warned)
        QCOMPARE(
            DialogSeam::messageTexts().first(), QStringLiteral("Time intervals overlap, please change the range."));
    // The cells are checked after a refusal too, as they must show the old values again.
    QCOMPARE(f.periodTime(row, 0), from);
    QCOMPARE(f.periodTime(row, 1), to);
    // A row that stayed empty has no entry in dayTimes(), so looking it up would go out of range.
    if (from.isValid()) {
        const TLDayTime *period = f.dialog->dayTimes().at(row);
        // The flag is true when the time is a start and false when it is a finish; the two calls
        // must not be mixed up.
        QCOMPARE(period->start, unsigned(TLTaskInfo::timeToSecs(from, true)));
        QCOMPARE(period->finish, unsigned(TLTaskInfo::timeToSecs(to, false)));
        // The Calendar page's table shows the same list.
        f.dialog->tabWidget()->setCurrentIndex(1);
        QCOMPARE(f.dialog->exceptionTimeTable()->model()->index(row, 0).data(Qt::EditRole).toTime(), from);
    }
}

void TestWorkingTimeTables::suggestedTimes_data()
{
    QTest::addColumn<unsigned int>("lastFinish");
    QTest::addColumn<QTime>("from");
    QTest::addColumn<QTime>("to");
    // The suggestion is the next full hour after the last finish: 17:30 gives 18:00.
    QTest::newRow("after 17:30") << hours(17, 30) << QTime(18, 0) << QTime(18, 0);
    // The next full hour would be midnight, when no period can start any more. The start is
    // therefore one minute after the last finish, 23:31, and the finish is the end of the day.
    QTest::newRow("after 23:30") << hours(23, 30) << QTime(23, 31) << QTime(0, 0);
    // 0 is not a finish here but tells the test to clear the list. An empty day is offered 08:00
    // to 12:00.
    QTest::newRow("empty list") << 0u << QTime(8, 0) << QTime(12, 0);
}

void TestWorkingTimeTables::suggestedTimes()
{
    QFETCH(unsigned int, lastFinish);
    QFETCH(QTime, from);
    QFETCH(QTime, to);
    Fixture f;
    if (lastFinish == 0)
        f.dialog->clearDayTimes();
    else
        f.dialog->dayTimes().last()->finish = lastFinish;
    QCOMPARE(f.periodEditor()->suggestedTime(DayTimeDelegate::FromColumn), from);
    QCOMPARE(f.periodEditor()->suggestedTime(DayTimeDelegate::ToColumn), to);
}

void TestWorkingTimeTables::deletingExceptionsMovesTheMark()
{
    Fixture f({ exception("A", march(1), march(2), true), exception("B", march(5), march(6), true),
        exception("C", march(9), march(9), false) });
    TimeTable *table = f.dialog->exceptionTable();
    // The table keeps spare empty rows. It has five rows with three exceptions and still five
    // after one is deleted.
    QCOMPARE(table->rowCount(), 5);
    table->setCurrentCell(1, 0);
    f.dialog->findChild<QTabWidget *>(); // the page is built
    // The key goes to the table and not to a button, so this covers the path from the key through
    // the table's signal to the list.
    QTest::keyClick(table, Qt::Key_Delete);
    QCOMPARE(f.dialog->exceptions().size(), 2);
    QCOMPARE(f.dialog->exceptions().at(1)->CdExceptionName, QStringLiteral("C"));
    QCOMPARE(table->rowCount(), 5);
    // C moves up into the row that was deleted and that row stays current, so the mark must now
    // describe C.
    QCOMPARE(f.exceptionText(1, 0), QStringLiteral("C"));
    QCOMPARE(f.exceptionText(2, 0), QString());
    QVERIFY(f.dialog->nonWorkingBox()->isEnabled());
    QVERIFY(f.dialog->nonWorkingBox()->isChecked()); // C is a day off
    // The colour of the deleted range has to be taken off the calendar as well.
    QCOMPARE(
        f.dialog->calendarWidget()->dateTextFormat(march(5)).background().color(), GanttOptionWidget::clearedColour());
    QTest::keyClick(table, Qt::Key_Delete);
    // C was the last one, so the current row is now empty. Without an exception the mark is
    // unticked and cannot be used.
    QVERIFY(!f.dialog->nonWorkingBox()->isEnabled());
    QVERIFY(!f.dialog->nonWorkingBox()->isChecked());
}

void TestWorkingTimeTables::nonworkingMarkCopiesPeriods()
{
    Fixture f({ exception("Holiday", march(4), march(4), false) });
    f.dialog->exceptionTable()->setCurrentCell(0, 0);
    // Moves the morning start away from its default of 08:00, so the check below can tell a copy
    // of the current periods from a copy of the defaults.
    f.dialog->dayTimes().first()->start = hours(7);
    // click() does nothing on a disabled box. setChecked does not emit clicked, so these two lines
    // only set up the state from which the real click unticks the box.
    f.dialog->nonWorkingBox()->setEnabled(true);
    f.dialog->nonWorkingBox()->setChecked(true);
    f.dialog->nonWorkingBox()->click(); // unchecked: worked in the periods as they stand
    TLCalendar *holiday = f.dialog->exceptions().first();
    QVERIFY(holiday->CdIsWork);
    QCOMPARE(holiday->m_dayTimes.size(), 2);
    QCOMPARE(holiday->m_dayTimes.first()->start, hours(7));
    // A day off keeps no periods, so ticking again empties the list. The pointer taken above is
    // used once more, which relies on the exception being changed in place.
    f.dialog->nonWorkingBox()->click();
    QVERIFY(!holiday->CdIsWork);
    QVERIFY(holiday->m_dayTimes.isEmpty());
}

void TestWorkingTimeTables::deletingAPeriodAlsoLeavesTheException()
{
    // The exception's periods equal the document's defaults, so the period deleted from the day's
    // table has a counterpart in the exception.
    auto *worked = exception("Open day", march(2), march(2), true);
    worked->m_dayTimes.append(new TLDayTime(hours(8), hours(12)));
    worked->m_dayTimes.append(new TLDayTime(hours(13), hours(17)));
    Fixture f({ worked });
    // The exception must be current before the period is deleted, because the deletion also
    // applies to the exception selected at that moment.
    f.dialog->exceptionTable()->setCurrentCell(0, 0);
    f.dialog->dayTimeTable()->setCurrentCell(0, 0);
    QTest::keyClick(f.dialog->dayTimeTable(), Qt::Key_Delete);
    QCOMPARE(f.dialog->dayTimes().size(), 1);
    QCOMPARE(f.dialog->dayTimes().first()->start, hours(13));
    QCOMPARE(f.dialog->exceptions().first()->m_dayTimes.size(), 1);
    QCOMPARE(f.dialog->exceptions().first()->m_dayTimes.first()->start, hours(13));
    QCOMPARE(f.periodTime(0, 0), QTime(13, 0));
    // The afternoon moved up to row 0, and its former row must not keep showing it.
    QCOMPARE(f.periodCell(1, 0).data().toString(), QString());
}

void TestWorkingTimeTables::tableKeys()
{
    Fixture f;
    TimeTable *table = f.dialog->dayTimeTable();
    QSignalSpy added(table, &TimeTable::addRow);
    QSignalSpy deleted(table, &TimeTable::deleteRow);
    const int rows = table->rowCount();
    // Leaves the table without a current cell. Delete then has no row to act on and stays silent,
    // while Return still adds one.
    table->setCurrentCell(-1, -1);
    QTest::keyClick(table, Qt::Key_Delete);
    QCOMPARE(deleted.count(), 0);
    QTest::keyClick(table, Qt::Key_Return);
    QCOMPARE(added.count(), 1);
    QCOMPARE(table->rowCount(), rows + 1);
    table->setCurrentCell(0, 0);
    // At the first and the last row the arrow keys stop; they neither wrap around nor lose the
    // current cell.
    QTest::keyClick(table, Qt::Key_Up);
    QCOMPARE(table->currentRow(), 0);
    table->setCurrentCell(table->rowCount() - 1, 0);
    QTest::keyClick(table, Qt::Key_Down);
    QCOMPARE(table->currentRow(), table->rowCount() - 1);
    QTest::keyClick(table, Qt::Key_Up);
    QCOMPARE(table->currentRow(), table->rowCount() - 2);
    // Typing never opens an editor.
    table->setCurrentCell(0, 0);
    QTest::keyClick(table, Qt::Key_A);
    QVERIFY(table->findChildren<QTimeEdit *>().isEmpty());
    QCOMPARE(f.periodTime(0, 0), QTime(8, 0));
}

void TestWorkingTimeTables::doubleClickEditsOnTheSuggestion()
{
    Fixture f;
    f.dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.dialog.get()));
    TimeTable *table = f.dialog->dayTimeTable();
    // Row 2 is the first empty one after 08:00-12:00 and 13:00-17:00. Its rectangle is in viewport
    // coordinates, as the clicks below need.
    const QPoint at = table->visualRect(f.periodCell(2, 0)).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
    // The delegate's editor becomes a descendant of the table, so finding one there shows that
    // editing has begun.
    auto *editor = table->findChild<QTimeEdit *>();
    QVERIFY(editor);
    QCOMPARE(editor->time(), QTime(18, 0)); // the whole hour after the last period
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(f.dialog->dayTimes().size(), 3); // the view commits after the key
    QCOMPARE(f.periodTime(2, 0), QTime(18, 0));
    // Accepting the suggested 18:00 also fills in the finish, by the same rule as a typed start:
    // the next full hour.
    QCOMPARE(f.periodTime(2, 1), QTime(19, 0));
}

void TestWorkingTimeTables::tipTexts()
{
    // A time is written with two digits for hours and minutes and no seconds; text passes through
    // unchanged.
    QCOMPARE(TimeTable::tipText(QTime(8, 5)), QStringLiteral("08:05"));
    QCOMPARE(TimeTable::tipText(QStringLiteral("Audit")), QStringLiteral("Audit"));
    QCOMPARE(TimeTable::tipText(QString()), QString());

    // The cell under the pointer, measured below the header: the second row's From.
    Fixture f;
    f.dialog->show();
    TimeTable *table = f.dialog->dayTimeTable();
    const QRect cell = table->visualRect(f.periodCell(1, 0));
    // The event goes to the table itself, whose coordinates start above the header. The handler
    // has to take the header off again, or it would look up a different row.
    const QPoint inTable = table->viewport()->mapTo(table, cell.center());
    QHelpEvent tip(QEvent::ToolTip, inTable, table->mapToGlobal(inTable));
    QApplication::sendEvent(table, &tip);
    QCOMPARE(QToolTip::text(), QStringLiteral("13:00"));
}

void TestWorkingTimeTables::openingOnAnExceptionSelectsIt()
{
    // The dialog looks for today's exception while it is being built, so the clock is set before
    // the Fixture and can be reset right after it.
    Clock::setNow(QDateTime(march(10), QTime(9, 0)));
    Fixture f({ exception("A", march(1), march(5), true), exception("B", march(9), march(11), false) });
    Clock::reset();
    // 10 March lies within 9-11 March, so row 1 is current without any click, and its mark is
    // ready to use.
    QCOMPARE(f.dialog->exceptionTable()->currentRow(), 1);
    QCOMPARE(f.dialog->exceptionTable()->currentColumn(), 1);
    QVERIFY(f.dialog->nonWorkingBox()->isEnabled());
    QVERIFY(f.dialog->nonWorkingBox()->isChecked());
    QCOMPARE(f.dialog->exceptionTable()->rowCount(), 5);
    // The whole range is coloured, including its first and last day.
    for (int day = 9; day <= 11; ++day)
        QCOMPARE(f.dialog->calendarWidget()->dateTextFormat(march(day)).background().color(),
            GanttOptionWidget::exceptionColour());
}

// Today lies in the first of nine exceptions. A date typed into the row after them
// keeps that row current and in view, with its "Nonworking" mark usable at once; the
// table once jumped back to today's row and left the mark disabled until a click.
void TestWorkingTimeTables::editedExceptionStaysInView()
{
    Clock::setNow(QDateTime(march(1), QTime(9, 0)));
    // One-day exceptions on every second day: i = 0 gives 1 March and i = 8 gives 1 + 2 * 8 = 17
    // March, so none of them touch.
    QList<TLCalendar *> list;
    for (int i = 0; i < 9; ++i)
        list.append(exception(QStringLiteral("E%1").arg(i), march(1 + 2 * i), march(1 + 2 * i)));
    Fixture f(list);
    TimeTable *table = f.dialog->exceptionTable();
    // The table's page has to be the one shown, or its viewport would not have the size that the
    // check for visibility depends on.
    auto *tabs = f.dialog->findChild<QTabWidget *>();
    QVERIFY(tabs);
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->widget(i)->isAncestorOf(table))
            tabs->setCurrentIndex(i);
    }
    f.dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.dialog.get()));
    QCOMPARE(table->currentRow(), 0);
    QVERIFY(f.dialog->nonWorkingBox()->isEnabled());

    // Row 9 is the first empty row, and 25 March lies after all nine exceptions, so the date is
    // accepted without a message.
    f.exceptionEditor()->commitDate(table->model(), f.exceptionCell(9, 1), march(25));
    QCOMPARE(f.dialog->exceptions().size(), 10);
    QCOMPARE(table->currentRow(), 9);
    // Being current is not enough: the cell's rectangle must lie wholly inside the viewport, which
    // means the table has scrolled to it.
    QVERIFY2(table->viewport()->rect().contains(table->visualRect(f.exceptionCell(9, 1))),
        qPrintable(QStringLiteral("row 9 at %1, viewport %2 high")
                       .arg(table->visualRect(f.exceptionCell(9, 1)).top())
                       .arg(table->viewport()->height())));
    QVERIFY(f.dialog->nonWorkingBox()->isEnabled());
    // The box says "Nonworking", so it is the opposite of CdIsWork.
    QCOMPARE(f.dialog->nonWorkingBox()->isChecked(), !f.dialog->exceptions().at(9)->CdIsWork);

    // Moving with the keys shows each row's mark as a click would.
    table->setFocus();
    // The exceptions were all made as days off. Turning this one into a worked day gives it a
    // different mark, so a box that was not refreshed would be noticed.
    f.dialog->exceptions().at(8)->CdIsWork = true;
    QTest::keyClick(table, Qt::Key_Up);
    QCOMPARE(table->currentRow(), 8);
    QVERIFY(f.dialog->nonWorkingBox()->isEnabled());
    QVERIFY(!f.dialog->nonWorkingBox()->isChecked());
    // The clock is shared by the whole program; later tests must not go on living on 1 March.
    Clock::reset();
}

// A day clicked in the calendar makes "Nonworking" usable at once: on a free day it makes
// the day an exception of one day off, on an exception's day it shows that exception's
// mark. It once stayed disabled until a row was typed into the table.
void TestWorkingTimeTables::pickingADayEnablesNonworking()
{
    Fixture f({ exception("Holiday", march(18), march(19)) });
    f.dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.dialog.get()));
    QCheckBox *box = f.dialog->nonWorkingBox();
    TimeTable *table = f.dialog->exceptionTable();
    // Selecting 1 March in the Fixture is done from code and is not a click, so the box is still
    // disabled here.
    QVERIFY(!box->isEnabled());

    clickDay(f.dialog->calendarWidget(), 21);
    QCOMPARE(f.dialog->calendarWidget()->selectedDate(), march(21));
    QVERIFY(box->isEnabled());
    // A click on a free day only makes the box usable. No exception exists until it is ticked.
    QVERIFY(!box->isChecked());
    clickBox(box);
    QVERIFY(box->isChecked());
    QCOMPARE(f.dialog->exceptions().size(), 2);
    const TLCalendar *dayOff = f.dialog->exceptions().at(1);
    QCOMPARE(dayOff->CdStartDate, march(21));
    QCOMPARE(dayOff->CdFinishDate, march(21));
    QVERIFY(!dayOff->CdIsWork);
    // The new exception starts as a day off and so has no periods. Unticking it later copies in
    // the two periods of the day.
    QVERIFY(dayOff->m_dayTimes.isEmpty());
    QCOMPARE(table->currentRow(), 1);
    QCOMPARE(f.exceptionText(1, 1), GanttOptionWidget::dateText(march(21)));
    QCOMPARE(f.dialog->calendarWidget()->dateTextFormat(march(21)).background().color(),
        GanttOptionWidget::exceptionColour());
    // Unticked again, the day is worked in the periods as they stand, as any exception.
    clickBox(box);
    QVERIFY(dayOff->CdIsWork);
    QCOMPARE(dayOff->m_dayTimes.size(), 2);

    // The 19th is the last day of the first exception, so any day of a range, not just its start,
    // selects the row.
    clickDay(f.dialog->calendarWidget(), 19);
    QCOMPARE(table->currentRow(), 0);
    QVERIFY(box->isEnabled());
    QVERIFY(box->isChecked());
    // Picking a day that already belongs to an exception shows that exception and adds none.
    QCOMPARE(f.dialog->exceptions().size(), 2);
}

QTEST_MAIN(TestWorkingTimeTables)
#include "tst_workingtimetables.moc"
