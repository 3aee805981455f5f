// The task page's "Task" tab: what a refresh shows and how each edit becomes one undo step.
#include "panelharness.h"
#include "panels/taskpage.h"
#include "ribbonkit/slider.h"
#include "widgets/checkbox.h"
#include "widgets/dialogseam.h"
#include "widgets/uiscale.h"

#include "pictures/pictures.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

// Each test opens a small plan in a test host, selects rows, builds a TaskPage on them and drives
// its fields as a user would. The page writes to the document's tasks, and the test then checks
// the tasks, the fields and the number of undo steps. A snapshot taken before an edit lets
// undoRedoRoundTrip check that the edit is a single step that can be undone and redone. Questions
// and warnings go through DialogSeam, whose answers have to be queued before the edit that raises
// them. Its state is shared by all tests, so init clears it before each one.
class TestTaskPage : public QObject
{
    Q_OBJECT

private:
    // The row is the active one and alsoSelected adds more rows to the selection. Rows count from
    // 0 with summaries included, so in "Sum / A / B" task A is row 1. Plan and selection are set
    // before the page is built, and the refresh that follows fills its fields from them.
    struct Page
    {
        TestPanelHost host;
        TaskPage *page = nullptr;
        explicit Page(const QString &plan, int row = 0, const QList<int> &alsoSelected = {})
        {
            host.open(plan);
            host.select(row, alsoSelected);
            page = new TaskPage(&host);
            page->resize(336, 600);
            page->updateTaskInfoPage();
        }
        TLDocument *doc() const { return host.m_current; }
        TLTaskInfo *task(int row) const { return doc()->getTaskInfoByRow(row); }
        int steps() const { return doc()->m_actionManager.m_undoStack.size(); }
    };
    // Return is what commits a typed value. Setting a spin box or a date field from code leaves
    // the commit still to come, so most edits below are a set followed by this call.
    static void finishEditing(QWidget *w) { QTest::keyClick(w, Qt::Key_Return); }

private slots:
    // The pictures are loaded for the icons of the priority list, and the dialogs' test mode has
    // to be on before any edit can raise a question.
    void initTestCase()
    {
        initPictures();
        ProjectFixture::fillVocabulary();
        ProjectFixture::useFormats();
        DialogSeam::setTestMode(true);
    }
    // QtTest calls this before every test function and every data row. Without it an unused answer
    // or an old message would carry over and spoil the checks on asked() and messageTexts().
    void init() { DialogSeam::clear(); }

    // A task without dates, as some imports leave it, is shown starting on a working day
    // from today; the refresh writes none of it to the task.
    void refreshOfUndatedTaskWritesNothing()
    {
        Page p(QStringLiteral("A | days=3\n"));
        TLTaskInfo *a = p.task(0);
        a->Start = a->Finish = 0;
        const QByteArray before = ProjectFixture::snapshot(*p.doc());
        p.page->updateTaskInfoPage();
        QCOMPARE(ProjectFixture::snapshot(*p.doc()), before);
        // Compared with >= because today may be a day off, in which case the start shown lies
        // later than today.
        QVERIFY(p.page->startEdit()->date() >= QDate::currentDate());
        QCOMPARE(p.steps(), 0);
    }

    void refreshShowsTheTask()
    {
        Page p(QStringLiteral("Sum\n  A | days=3 | prio=9 | pct=40\n  B | after=2\n"), 1);
        QCOMPARE(p.page->nameEdit()->text(), QStringLiteral("A"));
        QCOMPARE(p.page->priorityBox()->currentText(), QStringLiteral("Priority 8"));
        // Shown as the highest there is; the refresh writes nothing to the task.
        QCOMPARE(p.task(1)->Priority, 9);
        QCOMPARE(p.steps(), 0);
        QCOMPARE(p.page->progressSpin()->value(), 40);
        QCOMPARE(p.page->progressSlider()->value(), 40);
        QCOMPARE(p.page->durationSpin()->value(), 3.0);
        QCOMPARE(p.page->durationUnitBox()->currentText(), QStringLiteral("Workday"));
        QCOMPARE(p.page->startEdit()->date(), QDate(2024, 1, 8));
        QCOMPARE(p.page->startEdit()->displayFormat(), QStringLiteral("yyyy-MM-dd      hh:mm"));
        // Open for an ordinary task; the same field closes below once the summary is selected.
        QVERIFY(p.page->finishEdit()->isEnabled());

        // A summary: progress, end, duration and milestone closed; start and unit open.
        p.host.select(0);
        p.page->updateTaskInfoPage();
        // The list's type is spelled out because the fields are of different classes, and a plain
        // braced list of mixed pointers has no common type to deduce.
        for (QWidget *closed : std::initializer_list<QWidget *> { p.page->progressSpin(), p.page->progressSlider(),
                 p.page->finishEdit(), p.page->durationSpin(), p.page->milestoneBox() })
            QVERIFY(!closed->isEnabled());
        QVERIFY(p.page->startEdit()->isEnabled());
        QVERIFY(p.page->durationUnitBox()->isEnabled());

        // Several rows: the single-task fields close.
        p.host.select(1, { 2 });
        p.page->updateTaskInfoPage();
        for (QWidget *closed : std::initializer_list<QWidget *> { p.page->nameEdit(), p.page->startEdit(),
                 p.page->finishEdit(), p.page->durationSpin(), p.page->durationUnitBox() })
            QVERIFY(!closed->isEnabled());
        // The priority stays open with several rows, since one choice is written to every selected
        // row; priorityOnEverySelectedRow checks that.
        QVERIFY(p.page->priorityBox()->isEnabled());

        // No active task: the page closes.
        p.doc()->m_taskCollection->setTaskInfoActive(nullptr);
        // A refresh with no active task must cope with the null and close the whole page, not just
        // single fields.
        p.page->updateTaskInfoPage();
        QVERIFY(!p.page->isEnabled());
    }

    // Each priority entry carries the set's picture of its level (they were asked for under a
    // name with the level where the set's name belongs, and showed none); "none" has none.
    void priorityEntriesShowTheirPictures()
    {
        Page p(QStringLiteral("A\n"));
        QComboBox *box = p.page->priorityBox();
        // One entry for "none" and eight levels, so the index in the box equals the level: index 3
        // is level 3 and shows the picture 3.png.
        QCOMPARE(box->count(), 9);
        QVERIFY(box->itemIcon(0).isNull());
        for (int level = 1; level <= 8; ++level) {
            const QString path = QStringLiteral(":/priority/%1/priority/%2.png").arg(UiScale::pictureSet()).arg(level);
            const QImage picture(path);
            // The file is checked first, so a picture that cannot be loaded fails here with its
            // path and not later as a puzzling difference between two images.
            QVERIFY2(!picture.isNull(), qPrintable(path));
            const QIcon icon = box->itemIcon(level);
            QVERIFY2(!icon.isNull(), qPrintable(box->itemText(level)));
            // Images of different pixel formats compare as unequal even when they look alike, and
            // a trip through a pixmap may change the format, so both sides are brought to the same
            // one.
            QCOMPARE(icon.pixmap(picture.size()).toImage().convertToFormat(QImage::Format_ARGB32),
                picture.convertToFormat(QImage::Format_ARGB32));
        }
    }

    void renameIsOneStep()
    {
        Page p(QStringLiteral("A\nB\n"), 1);
        const QByteArray before = ProjectFixture::snapshot(*p.doc());
        p.page->nameEdit()->setText(QStringLiteral("Build"));
        finishEditing(p.page->nameEdit());
        QCOMPARE(p.task(1)->Name, QStringLiteral("Build"));
        QVERIFY(p.doc()->m_modified);
        QVERIFY(undoRedoRoundTrip(p.doc(), before, QStringLiteral("Modify")));
        // "Build" is not used by another task, so the rename goes through without a question;
        // duplicateNameAsksFirst covers the other case.
        QVERIFY(DialogSeam::asked().isEmpty());
    }

    void duplicateNameAsksFirst()
    {
        Page p(QStringLiteral("A\nB\n"), 1);
        // The answer is queued before Return is sent because the question comes up, and is
        // answered, within that key press.
        DialogSeam::queueButton(QStringLiteral("Cancel"));
        p.page->nameEdit()->setText(QStringLiteral("A"));
        finishEditing(p.page->nameEdit());
        QCOMPARE(DialogSeam::asked(), QStringList { QStringLiteral("Tavloplan") });
        QCOMPARE(p.task(1)->Name, QStringLiteral("B"));
        // Refusing the duplicate restores the field as well as the task; otherwise the page would
        // show "A" for a task still called "B".
        QCOMPARE(p.page->nameEdit()->text(), QStringLiteral("B"));
        QCOMPARE(p.steps(), 0);

        DialogSeam::queueButton(QStringLiteral("OK"));
        p.page->nameEdit()->setText(QStringLiteral("A"));
        finishEditing(p.page->nameEdit());
        QCOMPARE(p.task(1)->Name, QStringLiteral("A"));
        // The cancelled attempt recorded nothing, so the one step on the stack is the confirmed
        // rename.
        QCOMPARE(p.steps(), 1);
    }

    void priorityOnEverySelectedRow()
    {
        Page p(QStringLiteral("A\nB\nC\n"), 0, { 2 });
        const QByteArray before = ProjectFixture::snapshot(*p.doc());
        // The signal is raised directly because a combo box emits activated for a choice by the
        // user, not for setCurrentIndex.
        p.page->priorityBox()->activated(3);
        QCOMPARE(p.task(0)->Priority, 3);
        // Row 1 lies between the two selected rows and has to keep its priority: the choice goes
        // to the selected rows, not to the range they span.
        QCOMPARE(p.task(1)->Priority, 0);
        QCOMPARE(p.task(2)->Priority, 3);
        QVERIFY(undoRedoRoundTrip(p.doc(), before, QStringLiteral("Modify")));

        // With an empty selection the choice has no row to go to, so the count stays at the one
        // step from before.
        p.host.m_selected.clear();
        p.page->priorityBox()->activated(5);
        QCOMPARE(p.steps(), 1);
    }

    // The value is set on row 1, task B, and percents holds the percent expected for each row
    // afterwards.
    void progressRule_data()
    {
        QTest::addColumn<QString>("plan");
        QTest::addColumn<int>("value");
        QTest::addColumn<QList<int>>("percents");
        QTest::addColumn<bool>("warned");
        // B needs A to be complete. A stands at 80, so the 50 is refused, B stays at 0, C keeps
        // its 30 and the warning appears.
        QTest::newRow("held back by an unfinished predecessor") << "A | pct=80\nB | after=1\nC | after=2 | pct=30\n"
                                                                << 50 << QList<int> { 80, 0, 30 } << true;
        // A is complete, so B takes the 60. C depends on B, which is not finished, and so drops
        // from 30 to 0.
        QTest::newRow("below 100 resets the successors") << "A | pct=100\nB | after=1\nC | after=2 | pct=30\n"
                                                         << 60 << QList<int> { 100, 60, 0 } << false;
        // At 100 B is complete and C may have been started, so its 30 stays.
        QTest::newRow("100 leaves the successors") << "A | pct=100\nB | after=1\nC | after=2 | pct=30\n"
                                                   << 100 << QList<int> { 100, 100, 30 } << false;
        QTest::newRow("0 on tasks at 0 is no step") << "A\nB\nC\n" << 0 << QList<int> { 0, 0, 0 } << false;
    }
    void progressRule()
    {
        QFETCH(QString, plan);
        QFETCH(int, value);
        QFETCH(QList<int>, percents);
        QFETCH(bool, warned);
        Page p(plan, 1);
        const QByteArray before = ProjectFixture::snapshot(*p.doc());
        // Queued just for the rows that expect a warning; the message check below then tells
        // whether one really appeared.
        if (warned)
            DialogSeam::queueButton(QStringLiteral("Ok"));
        p.page->progressSpin()->setValue(value);
        finishEditing(p.page->progressSpin());
        // Percent is stored as a fraction, 0.3 for 30, and multiplying by 100 may miss the whole
        // number by a hair, hence the rounding.
        for (int row = 0; row < percents.size(); ++row)
            QCOMPARE(qRound(p.task(row)->Percent * 100), percents.at(row));
        QCOMPARE(DialogSeam::messageTexts(),
            warned ? QStringList { QStringLiteral("Make sure the front task is complete.") } : QStringList());
        // The slider takes the number set in the spin box, not the percent stored: in the first
        // data row it stands at 50 while B keeps 0.
        QCOMPARE(p.page->progressSlider()->value(), value);
        // A percent held back at the 0 the task had, or 0 on tasks at 0, changes nothing: no step.
        const bool changed = ProjectFixture::snapshot(*p.doc()) != before;
        if (changed)
            QVERIFY(undoRedoRoundTrip(p.doc(), before, QStringLiteral("Modify")));
        else
            QCOMPARE(p.doc()->m_actionManager.m_undoStack.size(), 0);

        // Leaving the box without typing is no edit.
        QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
        // The event is sent by hand because this test does not show the window, so no real change
        // of focus can be counted on. The step count must be the same as before it.
        QApplication::sendEvent(p.page->progressSpin(), &leave);
        QCOMPARE(p.doc()->m_actionManager.m_undoStack.size(), changed ? 1 : 0);
    }

    // The spin box visits the rows from the last to the first, the slider the other way, so a
    // predecessor selected first is complete in time for its successor only from the slider.
    void progressRowOrder()
    {
        // Rows 0 and 1 are both selected. The slider sets A to 100 first, so by the time B is
        // visited its predecessor is complete and B takes 100 too, without a warning.
        Page bySlider(QStringLiteral("A\nB | after=1\n"), 0, { 1 });
        // No Return follows: the slider applies its value as soon as it changes, unlike the spin
        // box.
        bySlider.page->progressSlider()->setValue(100);
        QCOMPARE(bySlider.task(1)->Percent, 1.0);
        QVERIFY(DialogSeam::messageTexts().isEmpty());

        // The same plan and selection through the spin box: B is visited first while A is still at
        // 0, so B is held back with one warning, and then A takes 100.
        Page bySpin(QStringLiteral("A\nB | after=1\n"), 0, { 1 });
        DialogSeam::queueButton(QStringLiteral("Ok"));
        bySpin.page->progressSpin()->setValue(100);
        finishEditing(bySpin.page->progressSpin());
        QCOMPARE(bySpin.task(0)->Percent, 1.0);
        QCOMPARE(bySpin.task(1)->Percent, 0.0);
        QCOMPARE(DialogSeam::messageTexts().size(), 1);
        // The edit covers two rows but is recorded as one step, even though one of them was
        // refused.
        QCOMPARE(bySpin.steps(), 1);

        // A held-back slider with one row shows 0 again.
        Page single(QStringLiteral("A\nB | after=1\n"), 1);
        DialogSeam::queueButton(QStringLiteral("Ok"));
        single.page->progressSlider()->setValue(70);
        QCOMPARE(single.page->progressSlider()->value(), 0);
        QCOMPARE(single.page->progressSpin()->value(), 0);
        QCOMPARE(single.steps(), 0); // B had 0 already: held back, nothing changed
    }

    void startDateIsOneStep()
    {
        Page p(QStringLiteral("A | start=2024-01-08 | days=2\n"));
        const QByteArray before = ProjectFixture::snapshot(*p.doc());
        const QTime shownTime = p.page->startEdit()->time();
        // The time shown is kept so that the edit changes the day alone.
        p.page->startEdit()->setDateTime(QDateTime(QDate(2024, 1, 10), shownTime));
        finishEditing(p.page->startEdit());
        QCOMPARE(p.steps(), 1);
        QCOMPARE(QDateTime::fromSecsSinceEpoch(p.task(0)->Start).date(), QDate(2024, 1, 10));
        QVERIFY(undoRedoRoundTrip(p.doc(), before, QStringLiteral("Modify")));

        // Confirming the shown value again records nothing.
        finishEditing(p.page->startEdit());
        // The field still holds the 10th, the same start the task has, so confirming it must not
        // add a second step.
        QCOMPARE(p.steps(), 1);

        // A start on a Saturday moves on to Monday.
        p.page->startEdit()->setDateTime(QDateTime(QDate(2024, 1, 13), shownTime));
        finishEditing(p.page->startEdit());
        QCOMPARE(QDateTime::fromSecsSinceEpoch(p.task(0)->Start).date(), QDate(2024, 1, 15));
    }

    void finishDateIsOneStep()
    {
        Page p(QStringLiteral("A | start=2024-01-08 | days=2\n"));
        const QByteArray before = ProjectFixture::snapshot(*p.doc());
        const QTime shownTime = p.page->finishEdit()->time();
        // The task runs from Monday 8 to Tuesday 9; the new finish on Friday 12 makes it longer.
        p.page->finishEdit()->setDateTime(QDateTime(QDate(2024, 1, 12), shownTime));
        finishEditing(p.page->finishEdit());
        QCOMPARE(p.steps(), 1);
        // The last argument tells showDateTime which end is meant: false for a finish, true for a
        // start, as dateFromCalendar passes it.
        QCOMPARE(TLTaskInfo::showDateTime(p.doc(), p.task(0)->Finish, false).date(), QDate(2024, 1, 12));
        QVERIFY(undoRedoRoundTrip(p.doc(), before, QStringLiteral("Modify")));

        // Midnight stands for the whole day before it: the task still ends on the 11th.
        p.page->finishEdit()->setDateTime(QDateTime(QDate(2024, 1, 11), QTime(0, 0)));
        finishEditing(p.page->finishEdit());
        QCOMPARE(TLTaskInfo::showDateTime(p.doc(), p.task(0)->Finish, false).date(), QDate(2024, 1, 11));
    }

    // The fields' drop-down calendars are made when first opened; a date picked in one still
    // moves the task, as one step, whether the calendar was opened by a click or a key.
    void dateFromCalendar_data()
    {
        QTest::addColumn<bool>("finish");
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<QDate>("picked");
        QTest::addColumn<QDate>("expected");
        QTest::newRow("start, click") << false << false << QDate(2024, 1, 10) << QDate(2024, 1, 10);
        QTest::newRow("start, key, Saturday moves on") << false << true << QDate(2024, 1, 13) << QDate(2024, 1, 15);
        QTest::newRow("finish, click") << true << false << QDate(2024, 1, 12) << QDate(2024, 1, 12);
        QTest::newRow("finish, key") << true << true << QDate(2024, 1, 16) << QDate(2024, 1, 16);
    }
    void dateFromCalendar()
    {
        QFETCH(bool, finish);
        QFETCH(bool, byKey);
        QFETCH(QDate, picked);
        QFETCH(QDate, expected);
        Page p(QStringLiteral("A | start=2024-01-08 | days=2\n"));
        // The drop-down and the mouse click need a window that is really on screen, so the test
        // waits for it before touching the field.
        p.page->window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(p.page->window()));
        const QByteArray before = ProjectFixture::snapshot(*p.doc());
        // Both date fields go through the same steps; the data row picks which one, and with it
        // which stored time is read back at the end.
        QDateTimeEdit *field = finish ? p.page->finishEdit() : p.page->startEdit();
        if (byKey)
            QTest::keyClick(field, Qt::Key_F4);
        else
            QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, QPoint(field->width() - 4, field->height() / 2));
        // Asked for after the field has been opened, because the calendar does not exist before
        // that.
        QCalendarWidget *calendar = field->calendarWidget();
        QVERIFY(calendar);
        // Raised directly instead of clicking a day's cell, whose position depends on the month on
        // show and the style. No Return follows: the pick by itself has to make the step.
        emit calendar->clicked(picked);
        QCOMPARE(p.steps(), 1);
        const qint64 secs = finish ? p.task(0)->Finish : p.task(0)->Start;
        QCOMPARE(TLTaskInfo::showDateTime(p.doc(), secs, !finish).date(), expected);
        QVERIFY(undoRedoRoundTrip(p.doc(), before, QStringLiteral("Modify")));
        // A calendar still open would take the mouse and keys meant for the next data row.
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    }

    void durationAppliesOnceWhenEditingFinishes()
    {
        Page p(QStringLiteral("A | days=2\n"));
        p.page->durationSpin()->setValue(5);
        QCOMPARE(p.steps(), 0); // not per keystroke
        finishEditing(p.page->durationSpin());
        QCOMPARE(TLTaskInfo::getDurValueByTaskInfo(p.doc(), p.task(0)), 5.0);
        QCOMPARE(p.steps(), 1);
        // The first Return stored 5, so the second finds no difference and the count stays at 1.
        finishEditing(p.page->durationSpin()); // the value the task now has
        QCOMPARE(p.steps(), 1);
    }

    void unitChangeIsOneStep()
    {
        Page p(QStringLiteral("A | days=2 | res=Ann\n"));
        const QByteArray before = ProjectFixture::snapshot(*p.doc());
        // The entries stand in the order of the units' enum, so the enum value serves as the
        // index.
        p.page->durationUnitBox()->setCurrentIndex(TLTaskInfo::Hour);
        QCOMPARE(p.task(0)->DurationUnits, unsigned(TLTaskInfo::Hour));
        // The number shown stays and counts in the new unit.
        QCOMPARE(TLTaskInfo::getDurValueByTaskInfo(p.doc(), p.task(0)), 2.0);
        QVERIFY(p.doc()->m_modified);
        QVERIFY(undoRedoRoundTrip(p.doc(), before, QStringLiteral("Modify")));
    }

    void displaySwitchesAreNoEdits()
    {
        Page p(QStringLiteral("A\n"));
        p.host.resize(400, 700);
        p.host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p.host));
        // One switch is clicked with the mouse and the other through click(), so the first also
        // shows that the box reacts to a press at its centre.
        QTest::mouseClick(
            p.page->criticalBox(), Qt::LeftButton, Qt::NoModifier, p.page->criticalBox()->rect().center());
        QVERIFY(p.page->criticalBox()->isChecked());
        QVERIFY(p.doc()->m_showCritical);
        p.page->delayedBox()->click();
        QVERIFY(p.doc()->m_showDelayed);
        QCOMPARE(p.steps(), 0);
        // The switches are kept on the document but change only what the chart shows, so they must
        // neither add a step nor ask for saving.
        QVERIFY(!p.doc()->m_modified);
        // At least one repaint for each switch. It is a lower bound because other events may
        // repaint the chart as well.
        QVERIFY(p.host.m_chartRepaints >= 2);
    }

    void tabTitlesElide()
    {
        Page p(QStringLiteral("A\n"));
        p.host.resize(400, 700);
        p.host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p.host));
        p.page->tabWidget()->resize(336, 400);
        // Sent by hand with equal old and new sizes: the page itself keeps its size, but its
        // handler has to run once more to fit the titles to the tab widget resized just above.
        QResizeEvent resize(p.page->size(), p.page->size());
        QApplication::sendEvent(p.page, &resize);
        QFont bold;
        bold.setBold(true);
        // The title of the current tab is measured in bold and the other in the regular font, so
        // at the same width of 163 they may be cut at different places.
        QCOMPARE(p.page->tabWidget()->tabText(0),
            QFontMetrics(bold).elidedText(QStringLiteral("Task"), Qt::ElideRight, 163));
        QCOMPARE(p.page->tabWidget()->tabText(1),
            QFontMetrics(QFont()).elidedText(QStringLiteral("Assign Resource"), Qt::ElideRight, 163));
        // Kept for looking at by eye; the test does not check the picture or whether it could be
        // saved.
        p.page->grab().save(QStringLiteral("/tmp/panels-task-page.png"));
    }

    // The entry under the pointer in the unit and priority lists is read on its band: it was
    // drawn white on the page's white.
    void highlightedEntryIsReadable_data()
    {
        QTest::addColumn<bool>("units");
        QTest::newRow("unit list") << true;
        QTest::newRow("priority list") << false;
    }
    void highlightedEntryIsReadable()
    {
        QFETCH(bool, units);
        Page p(QStringLiteral("A\n"));
        p.host.resize(400, 700);
        p.host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p.host));
        QComboBox *box = units ? p.page->durationUnitBox() : p.page->priorityBox();
        box->showPopup();
        QAbstractItemView *list = box->view();
        // The list may take a moment to appear, and grabbing it too early would give a picture
        // without the highlight.
        QTRY_VERIFY(list->isVisible());
        const QModelIndex entry = list->model()->index(2, 0);
        list->setCurrentIndex(entry);
        const QImage shot = list->viewport()->grab().toImage();
        shot.save(QStringLiteral("/tmp/panels-task-page-list.png"));
        // The band right of the priorities' pictures, where the entry's text stands: the
        // text's pixels stand out from the band's own colour.
        const QRect band = list->visualRect(entry).intersected(shot.rect()).adjusted(30, 2, -2, -2);
        QVERIFY(band.isValid());
        // The ground colour is read at the right end of the band at half height, a place the short
        // entry texts are expected to leave free.
        const int ground = qGray(shot.pixel(band.right(), band.center().y()));
        int text = 0;
        // Counts the pixels whose grey differs from the ground by 100 or more. Dark text of grey
        // 40 on a ground of 200 differs by 160 and counts; white on white differs by 0 and does
        // not.
        for (int y = band.top(); y <= band.bottom(); ++y) {
            for (int x = band.left(); x <= band.right(); ++x)
                text += qAbs(qGray(shot.pixel(x, y)) - ground) >= 100 ? 1 : 0;
        }
        // Closed before the check, since a failing QVERIFY2 leaves the function at once and would
        // leave the list open for the next row.
        box->hidePopup();
        QVERIFY2(
            text >= 20, qPrintable(QStringLiteral("%1 pixels of text on a band of grey %2").arg(text).arg(ground)));
    }

    // A parent that is no host gives the page no document to work on. It builds no fields, the
    // getters return null, and a refresh must still return without touching them.
    void withoutHostNothingIsBuilt()
    {
        QWidget plain;
        TaskPage page(&plain);
        page.updateTaskInfoPage();
        QVERIFY(!page.nameEdit());
        QVERIFY(!page.milestoneBox());
    }
};

QTEST_MAIN(TestTaskPage)
#include "tst_taskpage.moc"
