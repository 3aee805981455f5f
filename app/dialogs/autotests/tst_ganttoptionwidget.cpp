/*
 * Checks the options dialog against documents built from short text plans: what it offers, what OK
 * writes to the document, the chart and the program's configuration, and what Cancel leaves alone.
 * Working days, day times and exceptions are edited on the dialog's copies and reach the document
 * on OK, as a single undo step named "Option", while the specific-time box and the report title
 * colour act at once. The tests press the real child widgets and read the host's recorded calls to
 * see what it was asked to do. Answers for nested dialogs are queued in DialogSeam and must be
 * there before the click that opens them. Snapshots taken before and after show whether the
 * document changed.
 */
#include "dialogs/ganttoptionwidget.h"

#include "dialogs/calendarwidget.h"
#include "dialogs/timetable.h"
#include "dialogtesthost.h"
#include "widgets/combobox.h"
#include "widgets/stylebutton.h"

#include "model/tlcalendar.h"
#include "model/tltaskcollection.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCharFormat>

using DialogFixture::dateOf;

namespace {

// Goes through the real button, so the dialog's own checks run and may refuse. It needs a dialog
// built with a document, since one without has no button box.
void clickOk(GanttOptionWidget &dialog)
{
    dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
}

// QComboBox emits activated only when the user picks an entry, not for setCurrentIndex(), so the
// signal is sent by hand to run the handlers that wait for it.
void choose(ComboBox *box, int index)
{
    box->setCurrentIndex(index);
    emit box->activated(index);
}

// Days count from 1 for Monday to 7 for Sunday, while the list of boxes starts at 0: Saturday is
// day 6 and box 5. It clicks only when the state differs, so asking for a state that is already
// set does not toggle it away, and a real click runs the same handlers as the user's.
void setWorkDay(GanttOptionWidget &dialog, int dayOfWeek, bool working)
{
    QCheckBox *box = dialog.weekDayBoxes().at(dayOfWeek - 1);
    if (box->isChecked() != working)
        box->click();
}

// A two-day task that starts on a Saturday of a week that works on Saturdays, with a
// successor and a summary above both.
std::unique_ptr<TLDocument> saturdayPlan()
{
    // IDs follow the order of the lines: Phase is 1, Weekend job 2 and Follow-up 3, so "after=2"
    // ties the follow-up to the weekend job. The indentation puts both under Phase.
    auto doc = ProjectFixture::build(QStringLiteral("Phase\n"
                                                    "  Weekend job | start=2024-01-12 | days=2\n"
                                                    "  Follow-up   | after=2 | days=1\n"));
    // Saturday has to count as a working day before the finish and duration are worked out,
    // because both are calculated with the document's calendar.
    doc->setWorkDayOfWeek(6, true);
    TLTaskInfo *job = doc->getTaskInfoByID(2);
    // The 12th in the plan is a Friday; the start is moved by hand to Saturday the 13th.
    job->Start = unsigned(QDateTime(QDate(2024, 1, 13), QTime(0, 0)).toSecsSinceEpoch());
    // The finish comes from the new start plus two days, and the duration in seconds from both, so
    // the three values agree before rescheduleAll() brings the successor and the summary into
    // line.
    job->Finish = TLTaskInfo::backwardsDateTime(doc.get(), job->Start, 2, TLTaskInfo::Day);
    job->DurationSecs = TLTaskInfo::durationSecs(doc.get(), job->Start, job->Finish, job->DurationUnits);
    doc->rescheduleAll();
    // The preparation above must not count as an edit, because the tests read this flag to see
    // what the dialog did.
    doc->m_modified = false;
    return doc;
}

} // namespace

class TestGanttOptionWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { DialogFixture::setUpProgram(); }
    // Queued answers, the configuration and the default date format are static and outlive a test.
    // Without the reset, the date format test would leave format 1 behind for the tests after it.
    void init()
    {
        DialogSeam::clear();
        TLDocument::s_config = TLConfig();
        DataFormat::s_deftDateFmt = 0;
    }

    void minorUnitsOffered_data();
    void minorUnitsOffered();
    void storedMinorPosition_data();
    void storedMinorPosition();
    void dateFormatSamplesAndChoice();
    void unchangedOkRecordsNothing();
    void autoProgressAlwaysRecordsAStep();
    void autoProgressConfirmationDeclined();
    void saturdayOffMovesTasksAsOneStep();
    void okWithoutWorkingTimeIsRefused_data();
    void okWithoutWorkingTimeIsRefused();
    void cancelDropsTheCopies();
    void reportTitleColourTakesEffectAtOnce();
    void noDocumentLeavesAnEmptyFrame();
    void savedAndReopenedKeepsTheCalendar();
    void openingKeepsTheOrderOfExceptions_data();
    void openingKeepsTheOrderOfExceptions();
};

void TestGanttOptionWidget::minorUnitsOffered_data()
{
    QTest::addColumn<int>("major");
    QTest::addColumn<QStringList>("offered");
    // Year offers all seven units, itself included. Quarter and Hour offer only finer ones, so
    // Quarter starts at Month and Hour is left with Minute.
    QTest::newRow("year offers year to minute")
        << 0 << QStringList { "Year", "Quarter", "Month", "Week", "Day", "Hour", "Minute" };
    QTest::newRow("quarter offers month to minute") << 1 << QStringList { "Month", "Week", "Day", "Hour", "Minute" };
    QTest::newRow("hour offers minute alone") << 5 << QStringList { "Minute" };
}

void TestGanttOptionWidget::minorUnitsOffered()
{
    QFETCH(int, major);
    QFETCH(QStringList, offered);
    auto doc = ProjectFixture::build(QStringLiteral("Task"));
    DialogTestHost host;
    host.document = doc.get();
    GanttOptionWidget dialog(&host);
    choose(dialog.majorUnitBox(), major);
    QStringList shown;
    for (int i = 0; i < dialog.minorUnitBox()->count(); ++i)
        shown << dialog.minorUnitBox()->itemText(i);
    // The list and the value are checked separately, because minorUnit() gives the number of the
    // unit and not its row. For Quarter five units are offered and 7 - 5 = 2 is Month; for Hour
    // one is offered and 7 - 1 = 6 is Minute.
    QCOMPARE(shown, offered);
    // Choosing a major unit resets the minor unit to the first offered.
    QCOMPARE(dialog.minorUnit(), offered.size() == 7 ? 0 : 7 - offered.size());
}

void TestGanttOptionWidget::storedMinorPosition_data()
{
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minorIndex");
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("saturdayToo");
    // Both major units end at Day, but at different rows: row 1 below Month, after Week, and row 4
    // below Year, after Year, Quarter, Month and Week.
    QTest::newRow("month and day") << 2 << 1 << 1 << false;
    QTest::newRow("year and day") << 0 << 4 << 4 << false;
    QTest::newRow("with a working day, one step") << 2 << 1 << 1 << true;
}

void TestGanttOptionWidget::storedMinorPosition()
{
    QFETCH(int, major);
    QFETCH(int, minorIndex);
    QFETCH(int, stored);
    QFETCH(bool, saturdayToo);
    auto doc = ProjectFixture::build(QStringLiteral("Task"));
    DialogTestHost host;
    host.document = doc.get();
    GanttOptionWidget dialog(&host);
    choose(dialog.majorUnitBox(), major);
    choose(dialog.minorUnitBox(), minorIndex);
    if (saturdayToo)
        setWorkDay(dialog, 6, true);
    // Created after the choices, so that it counts only what OK announces.
    QSignalSpy announced(doc.get(), &TLDocument::changed);
    clickOk(dialog);
    QCOMPARE(doc->m_majorUnit, major);
    // The document keeps the row within the list of its major unit, and getMinorUnit() turns that
    // row back into a unit. A stored minor value therefore has a meaning only together with
    // m_majorUnit. The chart, in contrast, is given the unit itself.
    QCOMPARE(doc->m_minorUnit, stored);
    QCOMPARE(doc->getMinorUnit(), int(TLTaskInfo::Day));
    QCOMPARE(host.chartMajor, major);
    QCOMPARE(host.chartMinor, int(TLTaskInfo::Day));
    // A timescale change alone records no step but is saved with the document, which marks
    // itself modified and says so once; beside a step, the step's announcement is the one.
    QCOMPARE(doc->m_actionManager.m_undoStack.size(), saturdayToo ? 1 : 0);
    QVERIFY(doc->m_modified);
    QCOMPARE(announced.count(), 1);
    // Choosing a timescale by hand ends automatic zoom, both in the document and, through the
    // host, in the view.
    QVERIFY(!doc->m_autoZoom);
    QVERIFY(host.calls.contains(QStringLiteral("auto zoom 0")));
}

void TestGanttOptionWidget::dateFormatSamplesAndChoice()
{
    auto doc = ProjectFixture::build(QStringLiteral("Task"));
    DialogTestHost host;
    host.document = doc.get();
    GanttOptionWidget dialog(&host);
    QCOMPARE(dialog.dateFormatBox()->count(), 2);
    QCOMPARE(dialog.dateFormatBox()->itemText(0), QStringLiteral("2014-08-24"));
    QCOMPARE(dialog.dateFormatBox()->itemText(1), QStringLiteral("24.08.2014"));
    QCOMPARE(dialog.dateFormatBox()->currentIndex(), 0);
    // Distinctive values set after the dialog was built, so that a date written back from its
    // fields would show in the comparisons at the end.
    const unsigned int startDate = doc->m_startDate = 12345;
    doc->m_finishDate = 67890;

    dialog.dateFormatBox()->setCurrentIndex(1);
    clickOk(dialog);
    QCOMPARE(DataFormat::s_deftDateFmt, 1);
    QCOMPARE(TLDocument::s_config.m_dateFormat, QStringLiteral("dd.MM.yyyy"));
    // Chosen by the user: marked so that the next start keeps it.
    QVERIFY(TLDocument::s_config.m_formatSetFlags & TLConfig::DateFormatSet);
    // The format belongs to the program's configuration and not to the document, so there is no
    // undo step; the host is told through the "formats" call instead.
    QVERIFY(doc->m_actionManager.m_undoStack.isEmpty());
    QVERIFY(host.calls.contains(QStringLiteral("formats")));
    // The hidden start and finish editors leave the project's dates alone.
    QCOMPARE(doc->m_startDate, startDate);
    QCOMPARE(doc->m_finishDate, 67890u);
}

void TestGanttOptionWidget::unchangedOkRecordsNothing()
{
    auto doc = ProjectFixture::build(QStringLiteral("Task | days=2\nNext | after=1"));
    const QByteArray before = ProjectFixture::snapshot(*doc);
    DialogTestHost host;
    host.document = doc.get();
    GanttOptionWidget dialog(&host);
    // Run as the main window runs it.
    DialogSeam::queueButton(QStringLiteral("OK"));
    QCOMPARE(DialogSeam::exec(&dialog), int(QDialog::Accepted));
    QVERIFY(doc->m_actionManager.m_undoStack.isEmpty());
    // The action pointer is static, so it is checked as well as the stack: no action may stay set
    // once the dialog has closed.
    QVERIFY(ActionManager::s_undoAction == nullptr);
    QVERIFY(!host.calls.contains(QStringLiteral("undo buttons")));
    // The view is refreshed even when nothing was recorded.
    QVERIFY(host.calls.contains(QStringLiteral("viewport")));
    QVERIFY(!doc->m_modified);
    QCOMPARE(ProjectFixture::snapshot(*doc), before);
}

void TestGanttOptionWidget::autoProgressAlwaysRecordsAStep()
{
    auto doc = ProjectFixture::build(QStringLiteral("Task"));
    DialogTestHost host;
    host.document = doc.get();
    GanttOptionWidget dialog(&host);
    // Ticking the box opens a confirmation, so its answer has to be waiting before the click.
    DialogSeam::queueButton(QStringLiteral("OK"));
    dialog.autoProgressBox()->click();
    QVERIFY(dialog.autoProgressBox()->isChecked());
    QVERIFY(doc->m_autoPercent == false); // only OK writes it
    clickOk(dialog);
    QVERIFY(doc->m_autoPercent);
    // The flag is part of the document, unlike the date format, so OK records a step and has the
    // undo buttons updated.
    QCOMPARE(doc->m_actionManager.undoActionNames(), QStringList { QStringLiteral("Option") });
    QVERIFY(host.calls.contains(QStringLiteral("undo buttons")));
}

void TestGanttOptionWidget::autoProgressConfirmationDeclined()
{
    auto doc = ProjectFixture::build(QStringLiteral("Task"));
    DialogTestHost host;
    host.document = doc.get();
    GanttOptionWidget dialog(&host);
    // Cancelling the confirmation unticks the box again, so a later OK would find it as it was
    // before the click.
    DialogSeam::queueButton(QStringLiteral("Cancel"));
    dialog.autoProgressBox()->click();
    QVERIFY(!dialog.autoProgressBox()->isChecked());
    QVERIFY(DialogSeam::messageTexts().last().startsWith(QStringLiteral("The progress is automatically set")));
}

void TestGanttOptionWidget::saturdayOffMovesTasksAsOneStep()
{
    auto doc = saturdayPlan();
    TLTaskInfo *phase = doc->getTaskInfoByID(1);
    TLTaskInfo *job = doc->getTaskInfoByID(2);
    TLTaskInfo *next = doc->getTaskInfoByID(3);
    QCOMPARE(dateOf(job->Start), QDate(2024, 1, 13));
    // Kept as a value in the task's own unit, to show later that the job moved without becoming
    // shorter or longer.
    const double duration = TLTaskInfo::getDurValueByTaskInfo(doc.get(), job);
    const QByteArray before = ProjectFixture::snapshot(*doc);

    DialogTestHost host;
    host.document = doc.get();
    GanttOptionWidget dialog(&host);
    QVERIFY(dialog.weekDayBoxes().at(5)->isChecked());
    setWorkDay(dialog, 6, false);
    // The dialog's calendar shows the change at once, with days off in red and working days in
    // dark grey, although the document still has the old setting.
    QCOMPARE(dialog.calendarWidget()->weekdayTextFormat(Qt::Saturday).foreground().color(), QColor(255, 0, 0));
    QCOMPARE(dialog.calendarWidget()->weekdayTextFormat(Qt::Friday).foreground().color(), QColor(60, 60, 60));
    QVERIFY(doc->isWorkDayOfWeek(6)); // the dialog works on its own copy until OK
    clickOk(dialog);

    QVERIFY(!doc->isWorkDayOfWeek(6));
    // Saturday the 13th is no longer worked and Sunday is off too, so the job starts on Monday the
    // 15th.
    QCOMPARE(dateOf(job->Start), QDate(2024, 1, 15));
    QCOMPARE(TLTaskInfo::getDurValueByTaskInfo(doc.get(), job), duration);
    // The move carries on through the plan: the successor may not start before the job ends, and
    // the summary spans from the start of its first task to the finish of its last.
    QVERIFY(next->Start >= job->Finish);
    QCOMPARE(phase->Start, job->Start);
    QCOMPARE(phase->Finish, next->Finish);
    QCOMPARE(doc->m_actionManager.undoActionNames(), QStringList { QStringLiteral("Option") });
    QVERIFY(doc->m_modified);
    const QByteArray after = ProjectFixture::snapshot(*doc);

    // One undo has to bring back the calendar and all the moved dates together, and one redo has
    // to give exactly the state that OK produced.
    doc->m_actionManager.undo();
    QCOMPARE(ProjectFixture::snapshot(*doc), before);
    QVERIFY(doc->isWorkDayOfWeek(6));
    doc->m_actionManager.redo();
    QCOMPARE(ProjectFixture::snapshot(*doc), after);
}

void TestGanttOptionWidget::okWithoutWorkingTimeIsRefused_data()
{
    QTest::addColumn<bool>("noDays");
    QTest::newRow("no working day") << true;
    QTest::newRow("no working period") << false;
}

void TestGanttOptionWidget::okWithoutWorkingTimeIsRefused()
{
    QFETCH(bool, noDays);
    auto doc = ProjectFixture::build(QStringLiteral("Task"));
    const QByteArray before = ProjectFixture::snapshot(*doc);
    DialogTestHost host;
    host.document = doc.get();
    GanttOptionWidget dialog(&host);
    if (noDays) {
        for (int day = 1; day <= 7; ++day)
            setWorkDay(dialog, day, false);
    } else {
        dialog.dayTimeTable()->setCurrentCell(0, 0);
        dialog.dayTimeTable()->setCurrentCell(0, 0);
        // Two deletions empty the list of working periods. The check below confirms it, so that
        // the refusal tested afterwards really comes from the missing working time.
        QTest::keyClick(dialog.dayTimeTable(), Qt::Key_Delete);
        QTest::keyClick(dialog.dayTimeTable(), Qt::Key_Delete);
        QVERIFY(dialog.dayTimes().isEmpty());
    }
    clickOk(dialog);
    QCOMPARE(dialog.result(), int(QDialog::Rejected)); // still open: nothing decided
    // The user is told once why the dialog stays open, and neither the document nor the undo stack
    // is touched.
    QCOMPARE(DialogSeam::messageTexts().size(), 1);
    QCOMPARE(ProjectFixture::snapshot(*doc), before);
    QVERIFY(doc->m_actionManager.m_undoStack.isEmpty());
}

void TestGanttOptionWidget::cancelDropsTheCopies()
{
    auto doc = ProjectFixture::build(QStringLiteral("Task"));
    const QByteArray before = ProjectFixture::snapshot(*doc);
    DialogTestHost host;
    host.document = doc.get();
    GanttOptionWidget dialog(&host);
    setWorkDay(dialog, 1, false);
    // Changes the period object in place, through the pointer. The snapshot can only stay equal if
    // the dialog copied the periods themselves and not just the list of pointers.
    dialog.dayTimes().first()->start = 9 * 3600;
    dialog.specificTimeBox()->click(); // takes effect at once and survives Cancel
    dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(ProjectFixture::snapshot(*doc), before);
    QVERIFY(TLDocument::s_config.m_isShowSpecificTime);
}

void TestGanttOptionWidget::reportTitleColourTakesEffectAtOnce()
{
    auto doc = ProjectFixture::build(QStringLiteral("Task"));
    DialogTestHost host;
    host.document = doc.get();
    GanttOptionWidget dialog(&host);
    StyleButton *swatch = nullptr;
    // The dialog may hold other style buttons, so the swatch is found by its style and not by its
    // position.
    for (StyleButton *button : dialog.findChildren<StyleButton *>()) {
        if (button->styleType() == StyleButton::ColorSwatch)
            swatch = button;
    }
    QVERIFY(swatch);
    // A cancelled colour choice leaves the host's title colour at blue.
    DialogSeam::queueAnswer(QDialog::Rejected);
    swatch->click();
    QCOMPARE(host.titleColour, QColor(Qt::blue));
    // The handler stands in for the user inside the nested dialog. The cast holds because the
    // swatch opens a QColorDialog, so another kind of dialog there would need a different handler.
    DialogSeam::queueHandler([](QDialog *colours) {
        static_cast<QColorDialog *>(colours)->setCurrentColor(Qt::red);
        return int(QDialog::Accepted);
    });
    swatch->click();
    QCOMPARE(host.titleColour, QColor(Qt::red));
    QCOMPARE(swatch->colorBrush().color(), QColor(Qt::red));
    // Cancelling the options afterwards does not take the colour back, because the host received
    // it when it was chosen.
    dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(host.titleColour, QColor(Qt::red));
}

// Without a document the dialog builds neither tabs nor buttons, and a null host is treated the
// same way. Code that uses its child widgets has to allow for their absence.
void TestGanttOptionWidget::noDocumentLeavesAnEmptyFrame()
{
    DialogTestHost host;
    GanttOptionWidget dialog(&host);
    QVERIFY(!dialog.tabWidget());
    QVERIFY(!dialog.findChild<QDialogButtonBox *>());
    GanttOptionWidget orphan(nullptr);
    QVERIFY(!orphan.tabWidget());
}

void TestGanttOptionWidget::savedAndReopenedKeepsTheCalendar()
{
    auto doc = saturdayPlan();
    DialogTestHost host;
    host.document = doc.get();
    {
        // The dialog is destroyed at the end of this block, before the document is read and saved,
        // so whatever OK handed over must not depend on the dialog any longer.
        GanttOptionWidget dialog(&host);
        setWorkDay(dialog, 6, false);
        // Added straight to the dialog's own list, as its exceptions page would leave it. The list
        // takes the raw pointer, so the object is not deleted here.
        auto *holiday = new TLCalendar;
        holiday->CdExceptionName = QStringLiteral("Works holiday");
        holiday->CdIsException = true;
        holiday->CdIsWork = false;
        holiday->CdStartDate = QDate(2024, 1, 16);
        holiday->CdFinishDate = QDate(2024, 1, 17);
        dialog.exceptions().append(holiday);
        // Times of day are seconds since midnight, so 18 * 3600 is 18:00.
        dialog.dayTimes().last()->finish = 18 * 3600;
        clickOk(dialog);
    }
    QCOMPARE(doc->m_calendars.size(), 1);
    QCOMPARE(doc->m_dayTimes.last()->finish, 18u * 3600);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plan.tlpx"));
    QVERIFY(doc->save(path));
    // A fresh document, so everything compared below comes from the file alone.
    TLDocument back;
    QVERIFY(back.loadFromFile(path));
    for (int day = 1; day <= 7; ++day)
        QCOMPARE(back.isWorkDayOfWeek(day), doc->isWorkDayOfWeek(day));
    QCOMPARE(back.m_dayTimes.size(), doc->m_dayTimes.size());
    for (int i = 0; i < back.m_dayTimes.size(); ++i) {
        QCOMPARE(back.m_dayTimes.at(i)->start, doc->m_dayTimes.at(i)->start);
        QCOMPARE(back.m_dayTimes.at(i)->finish, doc->m_dayTimes.at(i)->finish);
    }
    QCOMPARE(back.m_calendars.size(), 1);
    const TLCalendar *holiday = back.m_calendars.first();
    QCOMPARE(holiday->CdExceptionName, QStringLiteral("Works holiday"));
    QCOMPARE(holiday->CdStartDate, QDate(2024, 1, 16));
    QCOMPARE(holiday->CdFinishDate, QDate(2024, 1, 17));
    QVERIFY(!holiday->CdIsWork);
    QCOMPARE(back.taskCount(), doc->taskCount());
    // Positions are compared as well as the calendar, because the loaded tasks must keep the dates
    // that the dialog's change gave them.
    for (int pos = 0; pos < back.taskCount(); ++pos) {
        QCOMPARE(back.getTaskInfoAt(pos)->Start, doc->getTaskInfoAt(pos)->Start);
        QCOMPARE(back.getTaskInfoAt(pos)->Finish, doc->getTaskInfoAt(pos)->Finish);
    }
}

void TestGanttOptionWidget::openingKeepsTheOrderOfExceptions_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("cancelled") << QStringLiteral("Cancel");
    QTest::newRow("confirmed unchanged") << QStringLiteral("OK");
}

void TestGanttOptionWidget::openingKeepsTheOrderOfExceptions()
{
    // Two exceptions over the same days, the later-starting one first: where they overlap the
    // first in the list decides. Sorting them by date would turn the 17th into a day off.
    QFETCH(QString, button);
    auto doc = ProjectFixture::build(QStringLiteral("Task | start=2024-01-15 | days=5"));
    // Builds an exception with both end dates included; the caller passes it on to the document's
    // list.
    const auto exception = [](const QString &name, QDate from, QDate to, bool work) {
        auto *calendar = new TLCalendar;
        calendar->CdExceptionName = name;
        calendar->CdIsException = true;
        calendar->CdIsWork = work;
        calendar->CdStartDate = from;
        calendar->CdFinishDate = to;
        // A working exception brings its own periods, here 8:00 to 17:00, while a day off has
        // none.
        if (work)
            calendar->m_dayTimes.append(new TLDayTime(8 * 3600, 17 * 3600));
        return calendar;
    };
    doc->m_calendars.append(exception(QStringLiteral("Overtime"), QDate(2024, 1, 17), QDate(2024, 1, 17), true));
    doc->m_calendars.append(exception(QStringLiteral("Shutdown"), QDate(2024, 1, 16), QDate(2024, 1, 18), false));
    // The list was filled directly, so the document is told of it before the dates are worked out
    // again.
    doc->calendarsChanged();
    doc->rescheduleAll();
    doc->m_modified = false;
    const QByteArray before = ProjectFixture::snapshot(*doc);
    // This finish rests on Overtime coming first: the 17th is worked although Shutdown covers it,
    // and only the 16th and 18th are lost.
    const unsigned int finish = doc->getTaskInfoAt(0)->Finish;

    DialogTestHost host;
    host.document = doc.get();
    GanttOptionWidget dialog(&host);
    QCOMPARE(dialog.exceptions().first()->CdExceptionName, QStringLiteral("Shutdown")); // listed by date
    DialogSeam::queueButton(button);
    DialogSeam::exec(&dialog);

    // The date order is for display only. Neither Cancel nor an unchanged OK may carry it into the
    // document or count it as an edit.
    QCOMPARE(doc->m_calendars.first()->CdExceptionName, QStringLiteral("Overtime"));
    QVERIFY(doc->m_actionManager.m_undoStack.isEmpty());
    QVERIFY(!doc->m_modified);
    QCOMPARE(ProjectFixture::snapshot(*doc), before);
    // A changed order would show in the dates only once they are worked out again, so the plan is
    // rescheduled before the finish is compared.
    doc->rescheduleAll();
    QCOMPARE(doc->getTaskInfoAt(0)->Finish, finish);
}

QTEST_MAIN(TestGanttOptionWidget)
#include "tst_ganttoptionwidget.moc"
