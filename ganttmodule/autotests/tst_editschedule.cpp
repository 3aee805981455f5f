// Outline and date edits on small linked plans leave the dates a full layout gives: a summary
// spans every sub-task, milestones included, and starts after its predecessors, so that no
// sub-task of a summary linked after a task starts before that task ends; successors of a
// summary that grows are pushed in the same step. Nothing moves afterwards: not the full
// recompute (what a view switch or the chart's refresh runs), not reopening the saved document.
// Undo and redo give back each side exactly.
#include "schedulefixture.h"
#include "testsupport/tleditcheck.h"
#include "testsupport/tleditjudges.h"
#include "testsupport/tleditroutes.h"

#include "document/actionmanager.h"
#include "document/taskedits.h"
#include "model/resource.h"
#include "model/tlcalendar.h"

#include <QtTest>

#include <functional>

using namespace ScheduleFixture;

namespace {

using Plan = std::function<void(TLDocument &doc)>;
using Edit = std::function<unsigned int(TLDocument &doc)>;

QDateTime clock(int d) { return QDateTime::fromSecsSinceEpoch(day(d)); }

// Each task as "id start-finish", days of January 2024, other dates as month/day/year
// (finish exclusive, at midnight).
QString datesOf(const TLDocument &doc)
{
    const auto date = [](const QDate &d) {
        return d.year() == 2024 && d.month() == 1 ? QString::number(d.day()) : d.toString(QStringLiteral("M/d/yyyy"));
    };
    QStringList dates;
    for (const TLTaskInfo *t : doc.taskList()) {
        const QDateTime s = QDateTime::fromSecsSinceEpoch(t->Start);
        const QDateTime f = QDateTime::fromSecsSinceEpoch(t->Finish);
        QString text = QStringLiteral("%1 %2-%3").arg(t->ID).arg(date(s.date()), date(f.date()));
        if (s.time() != QTime(0, 0) || f.time() != QTime(0, 0))
            text += QStringLiteral("(%1 %2)").arg(s.time().toString(), f.time().toString());
        dates << text;
    }
    return dates.join(QStringLiteral(", "));
}

// A day off.
void holidayOn(TLDocument &doc, const QDate &date)
{
    auto *holiday = new TLCalendar;
    holiday->CdExceptionName = QStringLiteral("Holiday");
    holiday->CdStartDate = holiday->CdFinishDate = date;
    holiday->CdIsException = true;
    holiday->CdIsWork = false;
    doc.m_calendars.append(holiday);
    doc.calendarsChanged();
}

// A Wednesday 10 January off.
void holidayOn10(TLDocument &doc) { holidayOn(doc, QDate(2024, 1, 10)); }

int rowOf(TLDocument &doc, unsigned int id) { return doc.getRowByTaskID(id); }

// A change of the working time as the options dialog makes it: one step.
unsigned int changeWorkingTime(TLDocument &doc, const std::function<void(TLDocument &)> &change)
{
    return TLTaskEdits::setWorkingTime(
        &doc,
        [&] {
            change(doc);
            return unsigned(TLTaskEdits::WorkingTimeChanged);
        },
        clock(1), UndoName::Option);
}

} // namespace

Q_DECLARE_METATYPE(Plan)
Q_DECLARE_METATYPE(Edit)

class TestEditSchedule : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void editsKeepLinksAndSpans_data();
    void editsKeepLinksAndSpans();
    void unmovedDatesRecordNothing_data();
    void unmovedDatesRecordNothing();
    void datesHoldAtEveryScale_data();
    void datesHoldAtEveryScale();
    void splitGapsStayInsideTheBar_data();
    void splitGapsStayInsideTheBar();
    void noDurationLeavesNoGaps();
    void aSummaryKeepsNoGaps();
    void aGapPressedOnADayOffOpensWhereWorkStops();
    void splitsWithoutAGapRecordNothing_data();
    void splitsWithoutAGapRecordNothing();
    void summaryHeldInPlaceMovesItsFreeSubTasks();
    void newTaskAfterASecondLongTaskEndsAfterItsStart();
    void durationInAnotherUnitCountsItsSeconds_data();
    void durationInAnotherUnitCountsItsSeconds();
    void randomEditsKeepTheFullLayout_data();
    void randomEditsKeepTheFullLayout();
    void randomEditsKeepProgressInOneUnit_data();
    void randomEditsKeepProgressInOneUnit();
    void judgesSeeHideMarksAndProgress();
    void judgesSeeWhatAnEditConserves_data();
    void judgesSeeWhatAnEditConserves();
    void randomEditsKeepWhatTheyConserve_data();
    void randomEditsKeepWhatTheyConserve();
    void aLinkPlacesAsTheFullRecompute_data();
    void aLinkPlacesAsTheFullRecompute();
    void showCountsEditsAsFailuresName();

private:
    void checkEdit(const Plan &plan, const Edit &edit, const QString &dates, const Edit &prepare, int scale);
};

void TestEditSchedule::initTestCase()
{
    fillVocabulary();
    TLEditCheck::fillStepNames();
}

void TestEditSchedule::cleanup()
{
    ActionManager::clearUndoAction();
    TLTaskInfo::s_isSetTime = false;
}

void TestEditSchedule::editsKeepLinksAndSpans_data()
{
    QTest::addColumn<Plan>("plan");
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QString>("dates");
    // What comes before the edit on the plan, as steps of their own (a cut before its paste).
    QTest::addColumn<Edit>("prepare");
    const Edit nothing = [](TLDocument &) { return 0u; };
    const Edit cutB = [](TLDocument &d) { return TLTaskEdits::cut(&d, { d.visibleRowCount() - 1 }); };

    // A (8-9) -> C (10-12), B (9-10) below A.
    const Plan indentPlan = [](TLDocument &doc) {
        TLTaskInfo *a = addTask(doc, 1, day(8), day(10));
        addTask(doc, 2, day(9), day(11));
        TLTaskInfo *c = addTask(doc, 3, day(10), day(13));
        link(a, c);
    };
    QTest::newRow("indent under a predecessor's row pushes its successor")
        << indentPlan << Edit([](TLDocument &d) { return TLTaskEdits::indent(&d, { 1 }); }) << "1 9-11, 2 9-11, 3 11-16"
        << nothing;

    // S {A (8), B (9-11)}, C (9) after A.
    const Plan outdentPlan = [](TLDocument &doc) {
        addTask(doc, 1, day(8), day(12));
        TLTaskInfo *a = addTask(doc, 2, day(8), day(9), 1);
        addTask(doc, 3, day(9), day(12), 1);
        TLTaskInfo *c = addTask(doc, 4, day(9), day(10));
        link(a, c);
    };
    QTest::newRow("outdent that adopts a sub-task pushes the successor")
        << outdentPlan << Edit([](TLDocument &d) { return TLTaskEdits::outdent(&d, { 1 }); })
        << "1 8-12, 2 9-12, 3 9-12, 4 12-13" << nothing;

    // P (8-10) -> S {X (11)}, B (8-9) below S.
    const Plan intoLinkedSummary = [](TLDocument &doc) {
        TLTaskInfo *p = addTask(doc, 1, day(8), day(11));
        TLTaskInfo *s = addTask(doc, 2, day(11), day(12));
        addTask(doc, 3, day(11), day(12), 2);
        addTask(doc, 4, day(8), day(10));
        link(p, s);
    };
    QTest::newRow("indent into a summary linked after a task")
        << intoLinkedSummary << Edit([](TLDocument &d) { return TLTaskEdits::indent(&d, { rowOf(d, 4) }); })
        << "1 8-11, 2 11-13, 3 11-12, 4 11-13" << nothing;
    // B cut, and pasted above X: it takes the next free ID.
    QTest::newRow("paste into a summary linked after a task") << intoLinkedSummary << Edit([](TLDocument &d) {
        return TLTaskEdits::paste(&d, rowOf(d, 3), 0, d.m_clipboard.m_topTaskIDs);
    }) << "1 8-11, 2 11-13, 4 11-13, 3 11-12" << cutB;
    // The same after a summary Q {P}.
    QTest::newRow("paste into a summary linked after a summary") << Plan([](TLDocument &doc) {
        TLTaskInfo *q = addTask(doc, 1, day(8), day(11));
        addTask(doc, 2, day(8), day(11), 1);
        TLTaskInfo *s = addTask(doc, 3, day(11), day(12));
        addTask(doc, 4, day(11), day(12), 3);
        addTask(doc, 5, day(8), day(10));
        link(q, s);
    }) << Edit([](TLDocument &d) { return TLTaskEdits::paste(&d, rowOf(d, 4), 0, d.m_clipboard.m_topTaskIDs); })
                                                                 << "1 8-11, 2 8-11, 3 11-13, 5 11-13, 4 11-12" << cutB;

    // S {X (8)} -> B (9), B cut and pasted above X: no sub-task follows its own summary.
    QTest::newRow("paste under its own predecessor drops the link") << Plan([](TLDocument &doc) {
        TLTaskInfo *s = addTask(doc, 1, day(8), day(9));
        addTask(doc, 2, day(8), day(9), 1);
        TLTaskInfo *b = addTask(doc, 3, day(9), day(10));
        link(s, b);
    }) << Edit([](TLDocument &d) { return TLTaskEdits::paste(&d, rowOf(d, 2), 0, d.m_clipboard.m_topTaskIDs); })
                                                                    << "1 8-10, 3 9-10, 2 8-9" << cutB;

    // Y {X (9)} -> A (10), B (8) -> X: B indented under A would lead, through X and the end
    // of Y, to A's start and so its own; the link into A goes.
    QTest::newRow("indent closing a loop through another summary drops the link into it") << Plan([](TLDocument &doc) {
        TLTaskInfo *y = addTask(doc, 1, day(9), day(10));
        TLTaskInfo *x = addTask(doc, 2, day(9), day(10), 1);
        TLTaskInfo *a = addTask(doc, 3, day(10), day(11));
        TLTaskInfo *b = addTask(doc, 4, day(8), day(9));
        link(y, a);
        link(b, x);
    }) << Edit([](TLDocument &d) { return TLTaskEdits::indent(&d, { rowOf(d, 4) }); }) << "1 9-10, 2 9-10, 3 8-9, 4 8-9"
                                                                                          << nothing;

    // S {M (Tue 9, made a milestone), X (10-11) after M}.
    QTest::newRow("summary start keeps a milestone with a span inside") << Plan([](TLDocument &doc) {
        addTask(doc, 1, day(9), day(12));
        TLTaskInfo *m = addTask(doc, 2, day(9), day(10), 1);
        TLTaskInfo *x = addTask(doc, 3, day(10), day(12), 1);
        m->Milestone = true;
        link(m, x);
    }) << Edit([](TLDocument &d) { return TLTaskEdits::setStart(&d, d.getTaskInfoByID(1), clock(10)); })
                                                                        << "1 10-13, 2 10-11, 3 11-13" << nothing;

    // P (Mon 8 00:00 - 06:00), S {M (a milestone keeping a span, Mon 8 - Wed 10)}, M -> T {B (10-12)}:
    // P linked before S moves S and M by a part of a day, and M pushes T and B by as much.
    QTest::newRow("link moving a summary pushes the successor of a milestone inside it")
        << Plan([](TLDocument &doc) {
               addTask(doc, 1, day(8), day(8, 6));
               addTask(doc, 2, day(8), day(10));
               TLTaskInfo *m = addTask(doc, 3, day(8), day(10), 2);
               TLTaskInfo *t = addTask(doc, 4, day(10), day(12));
               addTask(doc, 5, day(10), day(12), 4);
               m->Milestone = true;
               link(m, t);
           })
        << Edit([](TLDocument &d) {
               return TLTaskEdits::link(&d, { d.getTaskInfoByID(1), d.getTaskInfoByID(2) });
           })
        << "1 8-8(00:00:00 06:00:00), 2 8-10(06:00:00 06:00:00), 3 8-10(06:00:00 06:00:00), 4 10-12(06:00:00 "
           "06:00:00), "
           "5 10-12(06:00:00 06:00:00)"
        << nothing;

    // P (Fri 12, ending at its last second) -> M (a milestone keeping a span, Tue 16 00:00 -
    // 07:59:57), M's start typed as Monday 15: held behind P's last second, which rounds up to
    // Saturday's midnight, M starts on Monday, where the full layout places it, not on the
    // weekend.
    QTest::newRow("typed start keeps a milestone with a span off the weekend") << Plan([](TLDocument &doc) {
        TLTaskInfo *p = addTask(doc, 1, day(12), day(13) - 3);
        TLTaskInfo *m = addTask(doc, 2, day(16), day(16, 8) - 3);
        m->Milestone = true;
        link(p, m);
    }) << Edit([](TLDocument &d) {
        return TLTaskEdits::setStart(&d, d.getTaskInfoByID(2), clock(15));
    }) << "1 12-12(00:00:00 23:59:57), 2 15-15(00:00:00 07:59:57)" << nothing;

    // S {X (Fri 5), T {A (Mon 8 08:00 - Fri 12 08:00), B (Thu 11 - Mon 15)}}, S started on Wednesday 3
    // at 11:00: T spans A and B where each lands, not its own bar moved by its own working span.
    QTest::newRow("summary start moves a summary inside it with its sub-tasks")
        << Plan([](TLDocument &doc) {
               addTask(doc, 1, day(5), day(16));
               addTask(doc, 2, day(5), day(6), 1);
               addTask(doc, 3, day(8, 8), day(16), 1);
               addTask(doc, 4, day(8, 8), day(12, 8), 3);
               addTask(doc, 5, day(11), day(16), 3);
           })
        << Edit([](TLDocument &d) {
               return TLTaskEdits::setStart(&d, d.getTaskInfoByID(1), clock(3).addSecs(11 * 3600));
           })
        << "1 3-12(08:00:00 08:00:00), 2 3-4(08:00:00 08:00:00), 3 4-12(18:40:00 08:00:00), 4 4-10(18:40:00 18:40:00), "
           "5 9-12(08:00:00 08:00:00)"
        << nothing;

    // X (1), S {M (a milestone on Monday 8)} folded, M -> T {B (8)}; X started on the 15th moves
    // the chart's start, and M's bar, hidden, is not laid out again. M made a task ends a second
    // after its start, past T's: T is held after where M's finish is, not where its bar was
    // last drawn.
    QTest::newRow("milestone made a task in a folded summary")
        << Plan([](TLDocument &doc) {
               addTask(doc, 1, day(1), day(2));
               addTask(doc, 2, day(8), day(8) + 1);
               TLTaskInfo *m = addTask(doc, 3, day(8), day(8) + 1, 2);
               m->Milestone = true;
               m->DurationSecs = 0;
               TLTaskInfo *t = addTask(doc, 4, day(8), day(9));
               addTask(doc, 5, day(8), day(9), 4);
               link(m, t);
           })
        << Edit([](TLDocument &d) { return TLTaskEdits::toggleMilestone(&d, { d.getTaskInfoByID(3) }); })
        << "1 15-16, 2 8-8(00:00:00 00:00:01), 3 8-8(00:00:00 00:00:01), 4 8-9, 5 8-9" << Edit([](TLDocument &d) {
               TLTaskEdits::fold(&d, { d.getTaskInfoByID(2) }, true, UndoName::Collapse);
               return TLTaskEdits::setStart(&d, d.getTaskInfoByID(1), clock(15));
           });

    // A (8, 3 d over the holiday on the 10th) -> C.
    QTest::newRow("sub-task over a holiday pushes its summary's successor") << Plan([](TLDocument &doc) {
        holidayOn10(doc);
        TLTaskInfo *a = addTask(doc, 1, day(8), day(11));
        TLTaskInfo *c = addTask(doc, 2, day(11), day(12));
        link(a, c);
    }) << Edit([](TLDocument &d) { return TLTaskEdits::addSubTask(&d, 0); }) << "1 8-12, 3 8-12, 2 12-13"
                                                                            << nothing;

    // S {A (Mon 8, 3 d, half done), P {B (Mon 8, 4 d)}} -> C (Fri 12). Wednesday off: A and
    // B end a day later, and so do P and S, which push C over the weekend.
    QTest::newRow("holiday spans every summary and pushes their successor") << Plan([](TLDocument &doc) {
        TLTaskInfo *s = addTask(doc, 1, day(8), day(12));
        addTask(doc, 2, day(8), day(11), 1)->Percent = 0.5;
        addTask(doc, 3, day(8), day(12), 1);
        addTask(doc, 4, day(8), day(12), 3);
        TLTaskInfo *c = addTask(doc, 5, day(12), day(13));
        link(s, c);
    }) << Edit([](TLDocument &d) { return changeWorkingTime(d, holidayOn10); })
                                                                            << "1 8-13, 2 8-12, 3 8-13, 4 8-13, 5 15-16"
                                                                            << nothing;
    // S {A (Thu 11, 3 d), P {B (Thu 11, 5 d)}} -> C (Thu 18). Sundays worked: A and B end a
    // day sooner, and S ends with B, not where the stale P ended.
    QTest::newRow("working Sunday shortens every summary") << Plan([](TLDocument &doc) {
        TLTaskInfo *s = addTask(doc, 1, day(11), day(18));
        addTask(doc, 2, day(11), day(16), 1);
        addTask(doc, 3, day(11), day(18), 1);
        addTask(doc, 4, day(11), day(18), 3);
        TLTaskInfo *c = addTask(doc, 5, day(18), day(19));
        link(s, c);
    }) << Edit([](TLDocument &d) {
        return changeWorkingTime(d, [](TLDocument &doc) { doc.setWorkDayOfWeek(7, true); });
    }) << "1 11-17, 2 11-15, 3 11-17, 4 11-17, 5 18-19" << nothing;
    // S {A (Mon 8 - Tue 9, half done), P {B (Mon 8 - Tue 9), D (Thu 11)}}: Wednesday off moves
    // no task, but P then spans three working days instead of four, and weighs less in S.
    QTest::newRow("holiday inside a summary's span weighs it anew") << Plan([](TLDocument &doc) {
        addTask(doc, 1, day(8), day(12));
        addTask(doc, 2, day(8), day(10), 1)->Percent = 0.5;
        addTask(doc, 3, day(8), day(12), 1);
        addTask(doc, 4, day(8), day(10), 3);
        addTask(doc, 5, day(11), day(12), 3);
    }) << Edit([](TLDocument &d) { return changeWorkingTime(d, holidayOn10); })
                                                                    << "1 8-12, 2 8-10, 3 8-12, 4 8-10, 5 11-12"
                                                                    << nothing;

    // M (Wednesday 10, without working time): Wednesday off moves it to Thursday, where it
    // still ends a second after its start.
    QTest::newRow("holiday moves a milestone without working time") << Plan([](TLDocument &doc) {
        TLTaskInfo *m = addTask(doc, 1, day(10), day(10) + 1);
        m->Milestone = true;
        m->DurationSecs = 0;
    }) << Edit([](TLDocument &d) { return changeWorkingTime(d, holidayOn10); })
                                                                    << "1 11-11(00:00:00 00:00:01)" << nothing;

    // M (Wednesday 10, without working time) given a sub-task: it has none either.
    QTest::newRow("sub-task under a milestone without working time") << Plan([](TLDocument &doc) {
        TLTaskInfo *m = addTask(doc, 1, day(10), day(10) + 1);
        m->Milestone = true;
        m->DurationSecs = 0;
    }) << Edit([](TLDocument &d) {
        return TLTaskEdits::addSubTask(&d, 0);
    }) << "1 10-10(00:00:00 00:00:01), 2 10-10(00:00:00 00:00:01)" << nothing;

    // A (8-10) linked before S {T {X (8-9), M (9, without length)}}: the moved milestone
    // ends a second after its start, and so does T, the summary inside S.
    const Edit linkAtoS = [](TLDocument &d) {
        return TLTaskEdits::link(&d, { d.getTaskInfoByID(1), d.getTaskInfoByID(2) });
    };
    QTest::newRow("link moves a summary inside a summary ending with a milestone")
        << Plan([](TLDocument &doc) {
               addTask(doc, 1, day(8), day(10));
               addTask(doc, 2, day(8), day(9));
               addTask(doc, 3, day(8), day(9), 2);
               addTask(doc, 4, day(8), day(9), 3);
               addTask(doc, 5, day(9), day(9), 3)->Milestone = true;
           })
        << linkAtoS
        << "1 8-10, 2 10-11(00:00:00 00:00:01), 3 10-11(00:00:00 00:00:01), 4 10-11, "
           "5 11-11(00:00:00 00:00:01)"
        << nothing;

    // A (8-10) linked before S {X (8-9)}, folded; Y (9-10) after X.
    QTest::newRow("link moves a folded summary whose sub-task has a successor") << Plan([](TLDocument &doc) {
        addTask(doc, 1, day(8), day(10));
        addTask(doc, 2, day(8), day(9));
        TLTaskInfo *x = addTask(doc, 3, day(8), day(9), 2);
        TLTaskInfo *y = addTask(doc, 4, day(9), day(10));
        link(x, y);
    }) << linkAtoS << "1 8-10, 2 10-11, 3 10-11, 4 11-12" << Edit([](TLDocument &d) {
        return TLTaskEdits::fold(&d, { d.getTaskInfoByID(2) }, true, UndoName::Collapse);
    });

    // Q {M (9, ending a second later)} -> S {Y (9-10)}; X (12-13); C (12-13) -> D (13-14).
    // X linked before Q moves the plan's start to the 12th, and the link is undone: the
    // plan starts before the axis the link left again, and the unlink lays nothing.
    QTest::newRow("unlink after an undo that gave the plan back its earlier start")
        << Plan([](TLDocument &doc) {
               TLTaskInfo *q = addTask(doc, 1, day(9), day(9) + 1);
               addTask(doc, 2, day(9), day(9) + 1, 1)->Milestone = true;
               TLTaskInfo *s = addTask(doc, 3, day(9), day(10));
               addTask(doc, 4, day(9), day(10), 3);
               addTask(doc, 5, day(12), day(13));
               TLTaskInfo *c = addTask(doc, 6, day(12), day(13));
               TLTaskInfo *d = addTask(doc, 7, day(13), day(14));
               link(q, s);
               link(c, d);
           })
        << Edit([](TLDocument &d) { return TLTaskEdits::unlinkPair(&d, d.getTaskInfoByID(6), d.getTaskInfoByID(7)); })
        << "1 9-9(00:00:00 00:00:01), 2 9-9(00:00:00 00:00:01), 3 9-10, 4 9-10, 5 12-13, 6 12-13, 7 13-14"
        << Edit([](TLDocument &d) {
               TLTaskEdits::link(&d, { d.getTaskInfoByID(5), d.getTaskInfoByID(1) });
               d.m_actionManager.undo();
               return 0u;
           });
}

// Each edit on its small plan: the dates wanted, every link and span kept, nothing a full
// recompute or a reopening would move, one step that undo and redo replay exactly.
void TestEditSchedule::editsKeepLinksAndSpans()
{
    QFETCH(Plan, plan);
    QFETCH(Edit, edit);
    QFETCH(QString, dates);
    QFETCH(Edit, prepare);
    checkEdit(plan, edit, dates, prepare, -1);
}

// The edit on its plan with the chart at the scale of `scale` (its own, days, when -1): the
// dates wanted, every link and span kept, nothing a full recompute or a reopening of the file
// saved at that scale would move, one step that undo and redo replay exactly.
void TestEditSchedule::checkEdit(
    const Plan &plan, const Edit &edit, const QString &dates, const Edit &prepare, int scale)
{
    TLDocument doc;
    doc.m_autoZoom = false;
    plan(doc);
    doc.rescheduleAll();
    TLEditCheck::setScale(doc, scale);
    doc.m_modified = false;
    prepare(doc);
    const QString planned = TLEditCheck::brokenRules(doc);
    QVERIFY2(planned.isEmpty(), qPrintable(planned));
    const QString before = TLEditCheck::state(doc);
    const int steps = doc.m_actionManager.m_undoStack.size();
    QVERIFY(edit(doc) != TLChange::None);
    QCOMPARE(doc.m_actionManager.m_undoStack.size(), steps + 1);
    QCOMPARE(datesOf(doc), dates);
    const QString broken = TLEditCheck::brokenRules(doc);
    QVERIFY2(broken.isEmpty(), qPrintable(broken));
    const QString after = TLEditCheck::state(doc);
    doc.rescheduleAll();
    QVERIFY2(
        TLEditCheck::state(doc) == after, qPrintable(TLEditCheck::firstDifference(after, TLEditCheck::state(doc))));
    // Saved and opened again as a package is.
    TLDocument reopened;
    reopened.m_autoZoom = false;
    QVERIFY(reopened.readDocumentBytes(doc.documentXml(), 0));
    reopened.settleLinksOnOpen();
    reopened.rescheduleAll();
    QCOMPARE(reopened.getMinorUnit(), doc.getMinorUnit());
    QCOMPARE(datesOf(reopened), dates);
    doc.m_actionManager.undo();
    QVERIFY2(
        TLEditCheck::state(doc) == before, qPrintable(TLEditCheck::firstDifference(TLEditCheck::state(doc), before)));
    doc.m_actionManager.redo();
    QVERIFY2(
        TLEditCheck::state(doc) == after, qPrintable(TLEditCheck::firstDifference(TLEditCheck::state(doc), after)));
}

void TestEditSchedule::datesHoldAtEveryScale_data()
{
    QTest::addColumn<int>("scale");
    QTest::addColumn<Plan>("plan");
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QString>("dates");

    // M (a milestone on Monday 8) -> S {X (8, 5 d), T (8, 3 d)}; T's start typed as Monday
    // 10:00, two working hours in: T runs to Thursday 10:00, and the recompute keeps it there.
    const Plan typedStartPlan = [](TLDocument &doc) {
        TLTaskInfo *m = addTask(doc, 1, day(8), day(8) + 1);
        m->Milestone = true;
        m->DurationSecs = 0;
        TLTaskInfo *s = addTask(doc, 2, day(8), day(13));
        addTask(doc, 3, day(8), day(13), 2);
        addTask(doc, 4, day(8), day(11), 2);
        link(m, s);
    };
    const Edit typeStart = [](TLDocument &d) {
        return TLTaskEdits::setStart(&d, d.getTaskInfoByID(4), QDateTime(QDate(2024, 1, 8), QTime(10, 0)));
    };
    // S {X (8, 5 d), T (Monday 13:00 - Thursday 13:00)} started on Tuesday: T keeps its four
    // working hours from S's start.
    const Plan summaryPlan = [](TLDocument &doc) {
        addTask(doc, 1, day(8), day(13));
        addTask(doc, 2, day(8), day(13), 1);
        addTask(doc, 3, at(2024, 1, 8, 13, 20), at(2024, 1, 11, 13, 20), 1);
    };
    const Edit startSummary = [](TLDocument &d) { return TLTaskEdits::setStart(&d, d.getTaskInfoByID(1), clock(9)); };
    // P (8-10) linked before S {X (8-10), T (Friday 12, 2 d)}: S moves to Wednesday and T
    // keeps its four working days from S's start, over the weekend.
    const Plan linkPlan = [](TLDocument &doc) {
        addTask(doc, 1, day(8), day(10));
        addTask(doc, 2, day(8), day(16));
        addTask(doc, 3, day(8), day(10), 2);
        addTask(doc, 4, day(12), day(16), 2);
    };
    const Edit linkPtoS = [](TLDocument &d) {
        return TLTaskEdits::link(&d, { d.getTaskInfoByID(1), d.getTaskInfoByID(2) });
    };
    // B (Thursday 14 January 2027, 3 d) listed above A (Thursday 7, 5 d), A -> B, Thursday 11
    // February off: Shift All moves the plan by one unit of the chart, and each task by the
    // working time the plan's start moved, so that B still starts where A ends.
    const Plan shiftPlan = [](TLDocument &doc) {
        holidayOn(doc, QDate(2027, 2, 11));
        TLTaskInfo *b = addTask(doc, 1, at(2027, 1, 14), at(2027, 1, 19));
        TLTaskInfo *a = addTask(doc, 2, at(2027, 1, 7), at(2027, 1, 14));
        link(a, b);
    };
    // M (a milestone keeping a span, Friday 8 - Monday 11) listed above P (Thursday 7, 1 d),
    // P -> M.
    const Plan shiftMilestonePlan = [](TLDocument &doc) {
        holidayOn(doc, QDate(2027, 2, 11));
        TLTaskInfo *m = addTask(doc, 1, at(2027, 1, 8), at(2027, 1, 12));
        m->Milestone = true;
        TLTaskInfo *p = addTask(doc, 2, at(2027, 1, 7), at(2027, 1, 8));
        link(p, m);
    };
    const Edit shiftByOne = [](TLDocument &d) { return TLTaskEdits::shiftAll(&d, 1); };
    const Edit shiftBackByOne = [](TLDocument &d) { return TLTaskEdits::shiftAll(&d, -1); };
    // A (Tuesday 9, 2 d) -> B (Friday 12, 2 d), a working day of lag between them.
    const Plan laggedPlan = [](TLDocument &doc) {
        TLTaskInfo *a = addTask(doc, 1, day(9), day(11));
        TLTaskInfo *b = addTask(doc, 2, day(12), day(16));
        link(a, b);
    };
    // With "keep the lag" on, A starts a day later and B keeps its working day of lag, over
    // the weekend.
    const Edit laterKeepingLag = [](TLDocument &d) {
        const LinkSettings keep(true, false);
        return TLTaskEdits::setStart(&d, d.getTaskInfoByID(1), clock(10));
    };
    // With "pull successors back" on, A starts a day earlier: B, a day of lag after A's old
    // finish, is no successor that ended up against it and stays.
    const Edit earlierPullingBack = [](TLDocument &d) {
        const LinkSettings pull(false, true);
        return TLTaskEdits::setStart(&d, d.getTaskInfoByID(1), clock(8));
    };
    // By scale, years to minutes: a year, a quarter or a month of the chart is 365, 90 or 30
    // days, a week its working days.
    const QStringList shifted = { "1 1/14/2028-1/19/2028, 2 1/7/2028-1/14/2028",
        "1 4/14/2027-4/17/2027, 2 4/7/2027-4/14/2027", "1 2/16/2027-2/19/2027, 2 2/8/2027-2/16/2027",
        "1 1/21/2027-1/26/2027, 2 1/14/2027-1/21/2027", "1 1/15/2027-1/20/2027, 2 1/8/2027-1/15/2027",
        "1 1/14/2027-1/19/2027(02:40:00 02:40:00), 2 1/7/2027-1/14/2027(02:40:00 02:40:00)",
        "1 1/14/2027-1/19/2027(00:02:40 00:02:40), 2 1/7/2027-1/14/2027(00:02:40 00:02:40)" };
    const QStringList shiftedMilestone = { "1 1/10/2028-1/12/2028, 2 1/7/2028-1/8/2028",
        "1 4/8/2027-4/10/2027, 2 4/7/2027-4/8/2027", "1 2/9/2027-2/11/2027, 2 2/8/2027-2/9/2027",
        "1 1/15/2027-1/19/2027, 2 1/14/2027-1/15/2027", "1 1/11/2027-1/13/2027, 2 1/8/2027-1/9/2027",
        "1 1/8/2027-1/12/2027(02:40:00 02:40:00), 2 1/7/2027-1/8/2027(02:40:00 02:40:00)",
        "1 1/8/2027-1/12/2027(00:02:40 00:02:40), 2 1/7/2027-1/8/2027(00:02:40 00:02:40)" };
    const QStringList shiftedBack = { "1 1/14/2026-1/17/2026, 2 1/7/2026-1/14/2026",
        "1 10/16/2026-10/21/2026, 2 10/9/2026-10/16/2026", "1 12/15/2026-12/18/2026, 2 12/8/2026-12/15/2026",
        "1 1/7/2027-1/12/2027, 2 12/31/2026-1/7/2027", "1 1/13/2027-1/16/2027, 2 1/6/2027-1/13/2027",
        "1 1/13/2027-1/18/2027(21:20:00 21:20:00), 2 1/6/2027-1/13/2027(21:20:00 21:20:00)",
        "1 1/13/2027-1/18/2027(23:57:20 23:57:20), 2 1/6/2027-1/13/2027(23:57:20 23:57:20)" };

    const QStringList scales = TLEditCheck::scaleNames();
    for (int scale = TLTaskInfo::Year; scale <= TLTaskInfo::Minute; ++scale) {
        const QByteArray name = scales.at(scale).toLatin1();
        QTest::addRow("typed start of a sub-task at %s", name.constData())
            << scale << typedStartPlan << typeStart
            << "1 8-8(00:00:00 00:00:01), 2 8-13, 3 8-13, 4 8-11(05:20:00 05:20:00)";
        QTest::addRow("summary start moves a sub-task by its working time at %s", name.constData())
            << scale << summaryPlan << startSummary << "1 9-16, 2 9-16, 3 9-12(13:20:00 10:40:00)";
        QTest::addRow("link into a summary moves a sub-task by its working time at %s", name.constData())
            << scale << linkPlan << linkPtoS << "1 8-10, 2 10-18, 3 10-12, 4 16-18";
        QTest::addRow("shift all keeps a link over a holiday at %s", name.constData())
            << scale << shiftPlan << shiftByOne << shifted.at(scale);
        QTest::addRow("shift all keeps a milestone listed above its predecessor at %s", name.constData())
            << scale << shiftMilestonePlan << shiftByOne << shiftedMilestone.at(scale);
        QTest::addRow("shift all back keeps a link over a holiday at %s", name.constData())
            << scale << shiftPlan << shiftBackByOne << shiftedBack.at(scale);
        QTest::addRow("a push keeps a working day of lag at %s", name.constData())
            << scale << laggedPlan << laterKeepingLag << "1 10-12, 2 15-17";
        QTest::addRow("a pull-back leaves a successor with lag at %s", name.constData())
            << scale << laggedPlan << earlierPullingBack << "1 8-10, 2 12-16";
    }
}

// The same edit gives the same dates at every scale of the chart, and none of them moves on a
// recompute or a reopening there.
void TestEditSchedule::datesHoldAtEveryScale()
{
    QFETCH(int, scale);
    QFETCH(Plan, plan);
    QFETCH(Edit, edit);
    QFETCH(QString, dates);
    checkEdit(
        plan, edit, dates, [](TLDocument &) { return 0u; }, scale);
}

void TestEditSchedule::unmovedDatesRecordNothing_data()
{
    QTest::addColumn<Edit>("edit");
    // B (Tue 9) after A (8): a start or a finish the links or the plan's own limits hold
    // where it is.
    QTest::newRow("start before the predecessor's finish") << Edit([](TLDocument &d) {
        return TLTaskEdits::setStart(&d, d.getTaskInfoByID(2), QDateTime::fromSecsSinceEpoch(day(8)));
    });
    QTest::newRow("start far before the plan, held by the link") << Edit([](TLDocument &d) {
        return TLTaskEdits::setStart(&d, d.getTaskInfoByID(2), QDateTime(QDate(2023, 6, 1), QTime(0, 0)));
    });
}

// An edit its links hold back changes nothing, the chart's range included, and records nothing.
void TestEditSchedule::unmovedDatesRecordNothing()
{
    QFETCH(Edit, edit);
    TLDocument doc;
    // The chart fits the plan's span, in the units it chooses for it, which the file keeps.
    doc.m_autoZoom = true;
    TLTaskInfo *a = addTask(doc, 1, day(8), day(9));
    TLTaskInfo *b = addTask(doc, 2, day(9), day(10));
    link(a, b);
    doc.rescheduleAll();
    // Zoomed in by hand from the units the fit chose.
    doc.m_unitWidth = 60;
    doc.m_taskCollection->updateRageAndTaskPoint();
    doc.m_modified = false;
    const unsigned int rangeStart = doc.m_taskCollection->rangeStart;
    const unsigned int rangeFinish = doc.m_taskCollection->rangeFinish;
    const unsigned int width = doc.m_taskCollection->totalWidth;
    const QString before = TLEditCheck::state(doc);
    QCOMPARE(edit(doc), unsigned(TLChange::None));
    QCOMPARE(doc.m_actionManager.m_undoStack.size(), 0);
    QVERIFY(!doc.m_modified);
    QCOMPARE(doc.m_taskCollection->rangeStart, rangeStart);
    QCOMPARE(doc.m_taskCollection->rangeFinish, rangeFinish);
    QCOMPARE(doc.m_taskCollection->totalWidth, width);
    QVERIFY2(
        TLEditCheck::state(doc) == before, qPrintable(TLEditCheck::firstDifference(TLEditCheck::state(doc), before)));
}

void TestEditSchedule::splitsWithoutAGapRecordNothing_data()
{
    QTest::addColumn<int>("pressed");
    QTest::addColumn<unsigned int>("drag");
    QTest::addColumn<bool>("recorded");
    QTest::addColumn<QString>("dates");
    const QString unmoved = QStringLiteral("1 11-17, 2 17-19");
    QTest::newRow("a press without a drag") << 12 << 0u << false << unmoved;
    QTest::newRow("a drag too short for a gap") << 12 << 4u * 3600 << false << unmoved;
    QTest::newRow("a drag across a day off") << 13 << 86400u << false << unmoved;
    QTest::newRow("a drag of a working day") << 12 << 86400u << true << "1 11-18, 2 18-20";
}

// A (Thursday 11 - Tuesday 16, over the weekend) -> B (Wednesday 17, 2 d), the chart at days:
// a split of A pressed on day `pressed` and dragged right. Only a gap of working time that
// stays is a change, and one step; a split that leaves none records nothing and pushes no
// successor.
void TestEditSchedule::splitsWithoutAGapRecordNothing()
{
    QFETCH(int, pressed);
    QFETCH(unsigned int, drag);
    QFETCH(bool, recorded);
    QFETCH(QString, dates);
    TLDocument doc;
    TLTaskInfo *a = addTask(doc, 1, day(11), day(17));
    TLTaskInfo *b = addTask(doc, 2, day(17), day(19));
    link(a, b);
    doc.m_autoZoom = false;
    doc.rescheduleAll();
    TLEditCheck::setScale(doc, TLTaskInfo::Day);
    TLEditRoutes::layBars(&doc);
    doc.m_modified = false;
    const QString before = TLEditCheck::state(doc);
    const int steps = doc.m_actionManager.m_undoStack.size();
    const unsigned int changes = TLEditRoutes::split(&doc, a, day(pressed), day(pressed) + drag);
    TLEditRoutes::idleWork(&doc);
    QCOMPARE(doc.m_modified, recorded);
    QCOMPARE(changes != TLChange::None, recorded);
    QCOMPARE(doc.m_actionManager.m_undoStack.size(), steps + (recorded ? 1 : 0));
    QCOMPARE(datesOf(doc), dates);
    QCOMPARE(a->SplitPointList.isEmpty(), !recorded);
    if (!recorded)
        QVERIFY2(TLEditCheck::state(doc) == before,
            qPrintable(TLEditCheck::firstDifference(TLEditCheck::state(doc), before)));
}

// P (Monday 8 - Tuesday 9) -> X, S {X (Wednesday 10, 2 d), Y (Thursday 11)}, the chart at days:
// S dragged a day left stays where X is held, but Y, free to go, moves a day. That is a move,
// one step that undo takes back.
void TestEditSchedule::summaryHeldInPlaceMovesItsFreeSubTasks()
{
    TLDocument doc;
    TLTaskInfo *p = addTask(doc, 1, day(8), day(10));
    TLTaskInfo *s = addTask(doc, 2, day(10), day(12));
    TLTaskInfo *x = addTask(doc, 3, day(10), day(12), 2);
    addTask(doc, 4, day(11), day(12), 2);
    link(p, x);
    doc.m_autoZoom = false;
    doc.rescheduleAll();
    TLEditCheck::setScale(doc, TLTaskInfo::Day);
    TLEditRoutes::layBars(&doc);
    TLEditRoutes::idleWork(&doc);
    doc.m_modified = false;
    const QString before = TLEditCheck::state(doc);
    const int steps = doc.m_actionManager.m_undoStack.size();
    const unsigned int changes = TLEditRoutes::moveBar(&doc, s, day(9), false);
    TLEditRoutes::idleWork(&doc);
    QCOMPARE(datesOf(doc), QStringLiteral("1 8-10, 2 10-12, 3 10-12, 4 10-11"));
    QVERIFY(changes != TLChange::None);
    QCOMPARE(doc.m_actionManager.m_undoStack.size(), steps + 1);
    QVERIFY(doc.m_modified);
    doc.m_actionManager.undo();
    QVERIFY2(
        TLEditCheck::state(doc) == before, qPrintable(TLEditCheck::firstDifference(TLEditCheck::state(doc), before)));
}

// A task of one second at the start of a day (08:00:00 - 08:00:01): a task added after it, or
// inserted above it, starts there and must not end before it starts, which opening the saved
// file would mend with no step.
void TestEditSchedule::newTaskAfterASecondLongTaskEndsAfterItsStart()
{
    for (const bool insert : { false, true }) {
        TLDocument doc;
        addTask(doc, 1, day(8, 8), day(8, 8) + 1);
        doc.rescheduleAll();
        QVERIFY(insert ? TLTaskEdits::insertTask(&doc, 0) : TLTaskEdits::addTask(&doc));
        QCOMPARE(doc.taskCount(), 2);
        for (const TLTaskInfo *t : doc.taskList())
            QVERIFY2(t->Finish >= t->Start, qPrintable(QStringLiteral("%1 ends before it starts").arg(t->ID)));
    }
}

void TestEditSchedule::durationInAnotherUnitCountsItsSeconds_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<double>("value");
    QTest::addColumn<unsigned int>("finish");
    QTest::addColumn<double>("days"); // its working days
    // A (Mon 8 - Wed 10, 2 d) given the same span, or another, in another unit.
    QTest::newRow("16 h, the same span") << int(TLTaskInfo::Hour) << 16.0 << day(10) << 2.0;
    QTest::newRow("960 min, the same span") << int(TLTaskInfo::Minute) << 960.0 << day(10) << 2.0;
    QTest::newRow("8 h, a day") << int(TLTaskInfo::Hour) << 8.0 << day(9) << 1.0;
}

// A task's seconds are its working time counted in its unit: the recompute and reopening count
// them so, and a unit typed with a duration that keeps the finish must as well.
void TestEditSchedule::durationInAnotherUnitCountsItsSeconds()
{
    QFETCH(int, unit);
    QFETCH(double, value);
    QFETCH(unsigned int, finish);
    QFETCH(double, days);
    TLDocument doc;
    TLTaskInfo *a = addTask(doc, 1, day(8), day(10));
    // Worked at 10 an hour, 8 hours a day.
    auto *worker = new Resource;
    worker->Name = QStringLiteral("Welder");
    worker->Cost = 10;
    worker->CostUnit = 1;
    a->ResourceList.append(worker);
    doc.rescheduleAll();
    QVERIFY(TLTaskEdits::setDurationUnit(&doc, a, unsigned(unit), value) != TLChange::None);
    QCOMPARE(a->Finish, finish);
    QCOMPARE(a->DurationSecs, TLTaskInfo::durationSecs(&doc, a->Start, a->Finish, unsigned(unit)));
    QCOMPARE(TLTaskInfo::getDurValueByTaskInfo(&doc, a), value);
    // Its assignment's work counts in the new unit's seconds too, and back in days: it kept the
    // seconds of the old unit, a day in hours coming back as a third of a day.
    QCOMPARE(worker->WorkSecs, a->fullUnitsWorkSecs(&doc));
    QCOMPARE(a->Cost, 80.0 * days);
    QVERIFY(TLTaskEdits::setDurationUnit(&doc, a, TLTaskInfo::Day, days) != TLChange::None);
    QCOMPARE(a->Finish, finish);
    QCOMPARE(worker->WorkSecs, unsigned(days * 86400));
    QCOMPARE(a->Work, days);
    QCOMPARE(a->Cost, 80.0 * days);
}

void TestEditSchedule::splitGapsStayInsideTheBar_data()
{
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<int>("gaps");
    QTest::addColumn<double>("work");
    // The gap's working days, when it is kept.
    QTest::addColumn<double>("gapDays");
    const auto task = [](TLDocument &d, unsigned int id) { return d.getTaskInfoByID(id); };
    QTest::newRow("a holiday before the gap") << Edit([](TLDocument &d) {
        return changeWorkingTime(d, [](TLDocument &doc) { holidayOn(doc, QDate(2024, 1, 9)); });
    }) << 1 << 4.0 << 1.0;
    // A gap left without working time is no gap: it is dropped, as a split too short is.
    QTest::newRow("a holiday in the gap")
        << Edit([](TLDocument &d) { return changeWorkingTime(d, [](TLDocument &doc) { holidayOn10(doc); }); }) << 0
        << 4.0 << 0.0;
    QTest::newRow("Saturday a working day") << Edit([](TLDocument &d) {
        return changeWorkingTime(d, [](TLDocument &doc) { doc.setWorkDayOfWeek(Qt::Saturday, true); });
    }) << 1 << 4.0 << 1.0;
    QTest::newRow("shift all by a day") << Edit([](TLDocument &d) { return TLTaskEdits::shiftAll(&d, 1); }) << 1 << 4.0
                                        << 1.0;
    QTest::newRow("shift all by three days, over a weekend")
        << Edit([](TLDocument &d) { return TLTaskEdits::shiftAll(&d, 3); }) << 1 << 4.0 << 1.0;
    // Its predecessor (Thu 4 - Fri 5) made four days long pushes it to Wednesday.
    QTest::newRow("a push over a weekend")
        << Edit([task](TLDocument &d) { return TLTaskEdits::setDuration(&d, task(d, 2), 4.0); }) << 1 << 4.0 << 1.0;
    QTest::newRow("the bar dragged to Friday")
        << Edit([task](TLDocument &d) { return TLEditRoutes::moveBar(&d, task(d, 1), day(12), false); }) << 1 << 4.0
        << 1.0;
    QTest::newRow("a start typed on Friday")
        << Edit([task](TLDocument &d) { return TLTaskEdits::setStart(&d, task(d, 1), clock(12)); }) << 1 << 4.0 << 1.0;
    // Work that ends before the gap leaves it out of the bar.
    QTest::newRow("a finish typed before the gap")
        << Edit([task](TLDocument &d) { return TLTaskEdits::setFinish(&d, task(d, 1), clock(9)); }) << 0 << 2.0 << 0.0;
    QTest::newRow("a duration typed short of the gap")
        << Edit([task](TLDocument &d) { return TLTaskEdits::setDuration(&d, task(d, 1), 1.5); }) << 0 << 1.5 << 0.0;
    QTest::newRow("a duration typed past the gap")
        << Edit([task](TLDocument &d) { return TLTaskEdits::setDuration(&d, task(d, 1), 6.0); }) << 1 << 6.0 << 1.0;
}

// A split bar Monday to Friday with Wednesday a gap, after a one-day predecessor on Thursday
// the week before: whatever moves it, its gap stays inside it, a working day long (unless that
// day is taken off), and it keeps its four days of work, or the work typed.
void TestEditSchedule::splitGapsStayInsideTheBar()
{
    QFETCH(Edit, edit);
    QFETCH(int, gaps);
    QFETCH(double, work);
    QFETCH(double, gapDays);
    TLDocument doc;
    doc.m_autoZoom = false;
    TLTaskInfo *t = addTask(doc, 1, day(8), day(13));
    link(addTask(doc, 2, day(4), day(5)), t);
    t->SplitPointList = { day(10), day(11) };
    t->addSplitOffset(&doc, TLTaskInfo::Day);
    TLEditCheck::setScale(doc, TLTaskInfo::Day);
    TLEditRoutes::layBars(&doc);
    QCOMPARE(TLTaskInfo::getDurValueByTaskInfo(&doc, t), 4.0);
    const QString before = TLEditCheck::state(doc);
    QVERIFY(edit(doc) & TLChange::Dates);
    const QList<unsigned int> &points = t->SplitPointList;
    QCOMPARE(points.size(), 2 * gaps);
    if (gaps > 0) {
        QVERIFY2(t->Start <= points.at(0) && points.at(1) <= t->Finish,
            qPrintable(QStringLiteral("%1 - %2, gap %3 - %4")
                           .arg(text(t->Start), text(t->Finish), text(points.at(0)), text(points.at(1)))));
        QCOMPARE(
            TLTaskInfo::durationSecs(&doc, points.at(0), points.at(1), TLTaskInfo::Day), unsigned(gapDays * 86400));
    }
    QCOMPARE(TLTaskInfo::getDurValueByTaskInfo(&doc, t), work);
    QCOMPARE(TLEditCheck::brokenRules(doc), QString());
    doc.m_actionManager.undo();
    QVERIFY2(
        TLEditCheck::state(doc) == before, qPrintable(TLEditCheck::firstDifference(TLEditCheck::state(doc), before)));
}

// A split task given a sub-task is a summary without gaps of its own: none come back, outside
// its bar, when the sub-task goes again. Nor when it takes the tasks below it as it is
// outdented.
void TestEditSchedule::aSummaryKeepsNoGaps()
{
    for (const bool outdented : { false, true }) {
        TLDocument doc;
        doc.m_autoZoom = false;
        TLTaskInfo *s = outdented ? addTask(doc, 3, day(8), day(13)) : nullptr;
        TLTaskInfo *t = addTask(doc, 1, day(8), day(13), outdented ? 3 : 0);
        if (outdented)
            addTask(doc, 2, day(8), day(10), 3);
        t->SplitPointList = { day(10), day(11) };
        t->addSplitOffset(&doc, TLTaskInfo::Day);
        doc.rescheduleAll();
        TLEditRoutes::layBars(&doc);
        if (outdented) {
            QVERIFY(TLTaskEdits::outdent(&doc, { rowOf(doc, 1) }) != TLChange::None);
            QVERIFY(s->Childs.isEmpty());
        } else {
            QVERIFY(TLTaskEdits::addSubTask(&doc, rowOf(doc, 1)) != TLChange::None);
        }
        QVERIFY(t->isParent());
        QVERIFY(t->SplitPointList.isEmpty());
        QVERIFY(TLTaskEdits::removeTasks(&doc, { rowOf(doc, t->Childs.value(0)) }) != TLChange::None);
        QVERIFY(!t->isParent());
        QVERIFY(t->SplitPointList.isEmpty());
        QCOMPARE(TLEditCheck::brokenRules(doc), QString());
    }
}

// Split Task pressed on a Sunday and dragged to Tuesday noon: the gap opens where Friday's
// work ends and closes where the drag let go, and the bar still holds its five days of work.
void TestEditSchedule::aGapPressedOnADayOffOpensWhereWorkStops()
{
    TLDocument doc;
    doc.m_autoZoom = false;
    TLTaskInfo *t = addTask(doc, 1, day(4), day(11));
    TLEditCheck::setScale(doc, TLTaskInfo::Day);
    TLEditRoutes::layBars(&doc);
    QCOMPARE(TLTaskInfo::getDurValueByTaskInfo(&doc, t), 5.0);
    QVERIFY(TLEditRoutes::split(&doc, t, day(7, 12), day(9, 12)) & TLChange::Dates);
    QCOMPARE(t->SplitPointList.size(), 2);
    QCOMPARE(text(t->SplitPointList.at(0)), text(day(6)));
    QCOMPARE(TLTaskInfo::getDurValueByTaskInfo(&doc, t), 5.0);
    QCOMPARE(TLEditCheck::brokenRules(doc), QString());
}

// A split task typed to no duration becomes a milestone a second long: no gap of the bar it
// had is left beyond it. Undo gives the gap back.
void TestEditSchedule::noDurationLeavesNoGaps()
{
    TLDocument doc;
    doc.m_autoZoom = false;
    TLTaskInfo *t = addTask(doc, 1, day(8), day(13));
    t->SplitPointList = { day(10), day(11) };
    t->addSplitOffset(&doc, TLTaskInfo::Day);
    doc.m_taskCollection->updateRageAndTaskPoint();
    QVERIFY(TLTaskEdits::setDuration(&doc, t, 0.0) & TLChange::Dates);
    QCOMPARE(t->Finish, t->Start + 1);
    QVERIFY(t->SplitPointList.isEmpty());
    doc.m_actionManager.undo();
    QCOMPARE(t->SplitPointList, QList<unsigned int>({ day(10), day(11) }));
}

// Rows whose seeds still break what an edit conserves, each at the seeds named. They are
// open faults, counted by the long run (tools/editcheck): a row's run that fails on one is
// expected to fail (the caller says so), and the row goes on with its other seeds. A seed
// named here that passes is said in the log, for its name to go once its mend is in.
// Held open on 17 December 2026, each row by its seeds, when the judges came to hold every
// task to the second of task time, the Working Hours dialog's edits and the edited task to
// what they keep, and the kept interval to the second; the rows went as their seeds came to
// pass (tools/editcheck and the README say which seeds of the long runs still fail where).
struct OpenRow
{
    const char *row;
    QVector<quint32> seeds;
};
// None is open now: every seed of these runs passes.
static const QVector<OpenRow> openRows;

static bool openFault(quint32 seed, const TLEditCheck::Result &r)
{
    static const QMultiHash<QString, quint32> open = [] {
        QMultiHash<QString, quint32> rows;
        for (const OpenRow &o : openRows) {
            for (quint32 s : o.seeds)
                rows.insert(QString::fromUtf8(o.row), s);
        }
        return rows;
    }();
    const QString row = QStringLiteral("%1/%2").arg(
        QLatin1String(QTest::currentTestFunction()), QLatin1String(QTest::currentDataTag()));
    if (!open.contains(row, seed))
        return false;
    if (r.passed()) {
        qInfo("seed %u of row %s no longer fails: it can leave the open faults", seed, qPrintable(row));
        return false;
    }
    return true;
}

void TestEditSchedule::randomEditsKeepTheFullLayout_data()
{
    QTest::addColumn<quint32>("firstSeed");
    QTest::addColumn<quint32>("lastSeed");
    QTest::addColumn<int>("edits");
    // The chart's scale (TLEditCheck::setScale); -1 for the generated plan's own, days.
    QTest::addColumn<int>("scale");
    QTest::addColumn<QStringList>("kinds");
    const QStringList all;
    for (quint32 seed = 1; seed <= 16; seed += 4)
        QTest::addRow("seeds %u to %u", seed, seed + 3) << seed << seed + 3 << 300 << -1 << all;
    // Every other scale of the chart, a share of what the days get.
    const QStringList scales = TLEditCheck::scaleNames();
    for (int scale = TLTaskInfo::Year; scale <= TLTaskInfo::Minute; ++scale) {
        if (scale != TLTaskInfo::Day)
            QTest::addRow("seeds 1 to 2 at %s", qPrintable(scales.at(scale))) << 1u << 2u << 300 << scale << all;
    }
    // Seeds that once broke, each up to the edit that did.
    QTest::newRow("a push from a task under a folded summary") << 255u << 255u << 6 << -1 << all;
    QTest::newRow("a summary inside a summary moved as a block") << 281u << 281u << 146 << -1 << all;
    QTest::newRow("a push after the axis moved under the bars") << 1148u << 1148u << 191 << -1 << all;
    QTest::newRow("a duration the bar snaps back from") << 1032u << 1032u << 70 << -1 << all;
    QTest::newRow("an indent closing a loop through the outline") << 20u << 20u << 211 << -1 << all;
    QTest::newRow("an outdent closing a loop through the outline") << 12u << 12u << 246 << -1 << all;
    QTest::newRow("shift all by a quarter") << 3u << 3u << 94 << int(TLTaskInfo::Quarter) << all;
    QTest::newRow("shift all by a month") << 3u << 3u << 94 << int(TLTaskInfo::Month) << all;
    QTest::newRow("shift all by an hour") << 70u << 70u << 218 << int(TLTaskInfo::Hour) << all;
    QTest::newRow("shift all by an hour from a start before the day's work")
        << 50u << 50u << 205 << int(TLTaskInfo::Hour) << all;
    // Every kind, the windows' routes among them, as the long run makes them by default.
    const QStringList every = TLEditCheck::kinds();
    QTest::newRow("a rated task pushed by a bar move") << 57u << 57u << 120 << -1 << every;
    QTest::newRow("a rated task pushed after a new working week") << 7u << 7u << 140 << -1 << every;
    QTest::newRow("a rated task pushed after a new holiday") << 63u << 63u << 280 << -1 << every;
    QTest::newRow("a summary's successor pushed by a milestone inside a summary a link moved")
        << 67u << 67u << 128 << -1 << every;
    // A task that starts at the instant of a predecessor a second long (a milestone, a task
    // without working time), a second before its finish: the full recompute's push leaves
    // it, its splits (seeds 60, 155, 222) and its finish (212, 233) where they are.
    for (const auto &seed : { qMakePair(60u, 166), qMakePair(155u, 274), qMakePair(222u, 83), qMakePair(212u, 189),
             qMakePair(233u, 252) }) {
        QTest::addRow("a task at a one-second predecessor's instant, seed %u", seed.first)
            << seed.first << seed.first << seed.second << -1 << TLEditCheck::kinds();
    }
    // A summary at the instant of such a predecessor keeps its start when pushed: its
    // sub-tasks stay where they are, not at the same working time on an earlier date.
    QTest::newRow("a summary at a one-second predecessor's instant, at years")
        << 64u << 64u << 214 << int(TLTaskInfo::Year) << every;
    // A milestone that keeps a span over days off, at the instant of a summary a second
    // long: the push of the layout leaves its start and so its finish.
    QTest::newRow("a milestone keeping a span at a one-second summary's instant")
        << 1630u << 1630u << 245 << -1 << every;
    // A typed date places its own task as typed; the pushes, pastes and recomputes after it
    // place tasks as they always do (a paste, at years, long after a typed start).
    QTest::newRow("a paste at years after a typed date") << 195u << 195u << 220 << int(TLTaskInfo::Year) << every;
    // A successor a minute before its predecessor's end, whose start a position read back to
    // the minute rounds onto: still pushed behind it (a split, at minutes).
    QTest::newRow("a successor a minute early, at minutes") << 353u << 353u << 270 << int(TLTaskInfo::Minute) << every;
    // Split Task at hours: a gap whose end, snapped back to the start of its slot, lay before
    // its start was counted as 149,000 working days, and a gap found empty once measured on
    // working time was taken after the preview's finish had pushed a successor.
    QTest::newRow("a split at hours over a gap measured past nothing")
        << 292u << 292u << 130 << int(TLTaskInfo::Hour) << all;
    QTest::newRow("a split at hours with a gap of no working time")
        << 1719u << 1719u << 5 << int(TLTaskInfo::Hour) << all;
    // A split task in quarters, its work less than a day, split over a weekend at minutes:
    // the rest after the gap was walked in whole days, ended on the gap's close, and the bar
    // kept the preview's end, before it. And a new working day's hours: a successor placed
    // again before a split predecessor whose gap kept its place, held behind it.
    QTest::newRow("a split in quarters at minutes") << 784u << 784u << 242 << int(TLTaskInfo::Minute) << all;
    QTest::newRow("new hours behind a split predecessor, at weeks")
        << 1705u << 1705u << 201 << int(TLTaskInfo::Week) << all;
    // A split task's gaps go with it by the working time it moves, and stay inside its bar
    // whatever moves it: a bar move, a link's push, a typed start, an indent, a new working
    // week; a finish typed before a gap leaves that gap out.
    for (const auto &seed : { qMakePair(6u, 285), qMakePair(8u, 203), qMakePair(20u, 75), qMakePair(2u, 105),
             qMakePair(74u, 103), qMakePair(78u, 116), qMakePair(26u, 146) }) {
        QTest::addRow("a split bar's gaps inside it, seed %u", seed.first)
            << seed.first << seed.first << seed.second << -1 << all;
    }
    // The edit layer's kinds named, so that the hide marks are judged too.
    QStringList named;
    for (int kind = 0; kind < TLEditCheck::kinds().indexOf(QStringLiteral("bar move")); ++kind)
        named << TLEditCheck::kinds().at(kind);
    named << QStringLiteral("paste");
    QTest::newRow("shift all that moves no date but a task's working time") << 1799u << 1799u << 262 << -1 << named;
    QTest::newRow("a milestone keeping a span typed to start after a predecessor's last second")
        << 558u << 558u << 295 << -1 << named;
    const QStringList split { QStringLiteral("split") };
    QTest::newRow("a split press without a drag") << 1u << 1u << 4 << -1 << split;
    QTest::newRow("a split drag across a day off") << 1u << 1u << 7 << -1 << split;
    QTest::newRow("a split at hours whose gap the laid bar ends on")
        << 5u << 5u << 118 << int(TLTaskInfo::Hour) << every;
    QTest::newRow("a split at minutes whose gap the laid bar ends on")
        << 5u << 5u << 118 << int(TLTaskInfo::Minute) << every;
    QTest::newRow("a push at hours read back from a position while the range grew")
        << 92u << 92u << 291 << int(TLTaskInfo::Hour) << every;
    QTest::newRow("a push at minutes read back from a position while the range grew")
        << 92u << 92u << 291 << int(TLTaskInfo::Minute) << every;
    QTest::newRow("a sub-task of a summary without length, reopened at hours")
        << 27u << 27u << 224 << int(TLTaskInfo::Hour) << every;
    QTest::newRow("a sub-task of a summary without length, reopened at quarters")
        << 11u << 11u << 269 << int(TLTaskInfo::Quarter) << every;
    const QStringList moveRows { QStringLiteral("move rows") };
    for (const auto &seed : { qMakePair(30u, 31), qMakePair(47u, 210), qMakePair(70u, 102), qMakePair(74u, 27),
             qMakePair(78u, 95), qMakePair(87u, 120) }) {
        QTest::addRow("names below an outline moved past another, seed %u", seed.first)
            << seed.first << seed.first << seed.second << -1 << moveRows;
    }
    const QStringList barMove { QStringLiteral("bar move") };
    for (const auto &seed : { qMakePair(2u, 104), qMakePair(66u, 45), qMakePair(77u, 224), qMakePair(84u, 284) }) {
        QTest::addRow("a summary moving only its free sub-tasks, seed %u", seed.first)
            << seed.first << seed.first << seed.second << -1 << barMove;
    }
    for (const auto &seed : { qMakePair(5u, 154), qMakePair(22u, 199), qMakePair(36u, 129) }) {
        QTest::addRow("late dates counted back from the end of task time, seed %u", seed.first)
            << seed.first << seed.first << seed.second << -1 << TLEditCheck::kinds();
    }
    QTest::newRow("a push through a successor of a milestone inside a moved summary")
        << 67u << 67u << 128 << -1 << TLEditCheck::kinds();
    for (const auto &seed : { qMakePair(468u, 186), qMakePair(671u, 283) }) {
        QTest::addRow("a successor placed to the clock's minute before its predecessor's finish, seed %u", seed.first)
            << seed.first << seed.first << seed.second << -1 << TLEditCheck::kinds();
    }
    QTest::newRow("a duration unit that keeps the finish") << 644u << 644u << 224 << -1 << TLEditCheck::kinds();
    QTest::newRow("a bar move that leaves a task without working time in place")
        << 669u << 669u << 60 << -1 << TLEditCheck::kinds();
    QTest::newRow("a holiday under a milestone without working time, reopened")
        << 874u << 874u << 113 << -1 << TLEditCheck::kinds();
    QTest::newRow("a sub-task under a milestone without working time")
        << 860u << 860u << 267 << -1 << TLEditCheck::kinds();
    QTest::newRow("a working week changed under a task held at the end of task time, reopened")
        << 226u << 226u << 238 << -1 << TLEditCheck::kinds();
    // A pasted summary's sub-tasks count their cost and work where they land, in their unit.
    QTest::newRow("a pasted summary's sub-tasks counted where they land, at years")
        << 20u << 20u << 230 << int(TLTaskInfo::Year) << TLEditCheck::kinds();
    QTest::newRow("a pasted summary's sub-tasks counted where they land, seed 1814")
        << 1814u << 1814u << 110 << -1 << TLEditCheck::kinds();
    // Seed 1712 pastes what the clipboard holds after seed 1711.
    QTest::newRow("a pasted summary's sub-tasks counted where they land, seeds 1711 to 1712")
        << 1711u << 1712u << 300 << -1 << TLEditCheck::kinds();
    QTest::newRow("a duration the bar snaps back from keeps the assignments' work")
        << 1409u << 1409u << 115 << -1 << TLEditCheck::kinds();
    QTest::newRow("rows moved up past an outline whose own rows change order")
        << 1245u << 1245u << 289 << -1 << TLEditCheck::kinds();
    QTest::newRow("new working hours under a summary its predecessor pushes")
        << 977u << 977u << 294 << -1 << TLEditCheck::kinds();
    QTest::newRow("rows outdented at two summaries keep a link the later drop freed")
        << 3795u << 3795u << 129 << -1 << TLEditCheck::kinds();
    QTest::newRow("a split task off its duration's clock minutes, pushed")
        << 3261u << 3261u << 176 << -1 << TLEditCheck::kinds();
    QTest::newRow("a bar held where it was moves a task with the kept interval")
        << 2753u << 2753u << 216 << -1 << TLEditCheck::kinds();
    // The windows' routes and the program's events that keep every promise over the long run,
    // each among the edit layer's calls, the hide marks judged too.
    const QStringList layer { QStringLiteral("start"), QStringLiteral("finish"), QStringLiteral("duration"),
        QStringLiteral("progress"), QStringLiteral("link"), QStringLiteral("indent"), QStringLiteral("outdent"),
        QStringLiteral("add"), QStringLiteral("delete"), QStringLiteral("milestone"), QStringLiteral("assign") };
    QTest::newRow("a task added after a one-second task, reopened")
        << 19u << 19u << 284 << -1 << QStringList { QStringLiteral("reopen") } + layer;
    for (const char *route : { "bar progress", "bar link", "resource sheet", "duration text", "rows", "copy and paste",
             "outline level", "fold", "refresh" }) {
        QTest::addRow("%s", route) << 1u << 4u << 300 << -1 << QStringList { QString::fromLatin1(route) } + layer;
    }
}

// Random edits of every kind on rated plans (TLEditCheck): each leaves the document a full
// recompute gives, the scheduler's layout of every task included, and keeps every link and
// summary span, at the chart's scale. The long run over two thousand seeds and every scale:
// tools/editcheck.
void TestEditSchedule::randomEditsKeepTheFullLayout()
{
    QFETCH(quint32, firstSeed);
    QFETCH(quint32, lastSeed);
    QFETCH(int, edits);
    QFETCH(int, scale);
    QFETCH(QStringList, kinds);
    for (quint32 seed = firstSeed; seed <= lastSeed; ++seed) {
        const TLEditCheck::Result r
            = TLEditCheck::run(seed, 24, edits, kinds, TLEditCheck::Recompute::Full, true, -1, scale);
        const bool open = openFault(seed, r);
        if (open)
            QEXPECT_FAIL("", "an open fault of this row's seed", Continue);
        QVERIFY2(r.passed(),
            qPrintable(QStringLiteral("seed %1 edit %2 (%3): %4").arg(seed).arg(r.at).arg(r.edit, r.fault)));
        if (!open)
            QVERIFY(r.steps > edits / 3);
    }
}

void TestEditSchedule::randomEditsKeepProgressInOneUnit_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("edits");
    for (quint32 seed = 1; seed <= 6; ++seed)
        QTest::addRow("seed %u", seed) << seed << 300;
    // Seeds it once failed on, each up to the edit that broke: a gap pressed on a Sunday, a
    // gap left on a new holiday, a working day with breaks whose part days a split task's
    // span less its gaps counted otherwise than its parts, a summary that kept the gaps of
    // the split task it had been.
    for (const auto &seed : { qMakePair(12u, 82), qMakePair(210u, 205), qMakePair(85u, 245), qMakePair(233u, 267) })
        QTest::addRow("once failed, seed %u", seed.first) << seed.first << seed.second;
}

// The long run's --progress mode: every kind of edit, each held to a summary's progress as its
// sub-tasks' weighted by their working time in one measure, besides the rules of every mode.
void TestEditSchedule::randomEditsKeepProgressInOneUnit()
{
    QFETCH(quint32, seed);
    QFETCH(int, edits);
    const TLEditCheck::Result r
        = TLEditCheck::run(seed, 24, edits, TLEditCheck::kinds(), TLEditCheck::Recompute::Full, true, -1, -1, true);
    if (openFault(seed, r))
        QEXPECT_FAIL("", "an open fault of this row's seed", Continue);
    QVERIFY2(
        r.passed(), qPrintable(QStringLiteral("seed %1 edit %2 (%3): %4").arg(seed).arg(r.at).arg(r.edit, r.fault)));
}

// The long run's own rules, on plans laid by hand: a sub-task of a folded summary left shown,
// and a summary's progress weighed by its sub-tasks' units instead of their seconds.
void TestEditSchedule::judgesSeeHideMarksAndProgress()
{
    TLDocument doc;
    TLTaskInfo *s = addTask(doc, 1, day(8), day(13));
    TLTaskInfo *a = addTask(doc, 2, day(8), day(10), 1);
    TLTaskInfo *b = addTask(doc, 3, day(8), day(13), 1);
    TLTaskInfo *c = addTask(doc, 4, day(8), day(8, 3), 1);
    a->Percent = 1.0;
    b->Percent = 0.5;
    c->DurationUnits = TLTaskInfo::Hour;
    a->DurationSecs = 2 * 86400;
    b->DurationSecs = 5 * 86400;
    c->DurationSecs = 3 * 3600;
    s->DurationSecs = 5 * 86400;
    s->IsToggler = true;
    a->HideID = b->HideID = 1;
    QCOMPARE(TLEditCheck::brokenHideMarks(doc), QStringLiteral("task 4 hidden by 0, folded above it: 1"));
    c->HideID = 1;
    QCOMPARE(TLEditCheck::brokenHideMarks(doc), QString());
    s->IsToggler = false;
    QVERIFY(TLEditCheck::brokenHideMarks(doc).startsWith(QStringLiteral("task 2 hidden by 1, folded above it: none")));
    a->HideID = b->HideID = c->HideID = 0;

    // 4.5 of 2 + 5 + 3: each sub-task counted in its own unit.
    s->Percent = 4.5 / 10.0;
    QVERIFY(!TLEditCheck::progressOffRule(doc).isEmpty());
    // Weighed by their working time in one measure, the three hours a part of a day.
    s->updateSummaryPercent(&doc);
    QVERIFY2(s->Percent > 0.6 && s->Percent < 0.64, qPrintable(QString::number(s->Percent)));
    QCOMPARE(TLEditCheck::progressOffRule(doc), QString());
    // A split gap is no working time: the first sub-task's second day left out, its weight
    // is one day.
    a->SplitPointList = { day(9), day(10) };
    QVERIFY(!TLEditCheck::progressOffRule(doc).isEmpty());
    s->updateSummaryPercent(&doc);
    QCOMPARE(TLEditCheck::progressOffRule(doc), QString());
}

// Task time of a clock time on a day of January 2024 in the default working window
// (08:00-17:00 over the whole day).
unsigned int clockAt(int d, int hour, int minute = 0)
{
    return day(d) + unsigned((hour * 3600 + minute * 60 - 8 * 3600) * 8 / 3);
}

void TestEditSchedule::judgesSeeWhatAnEditConserves_data()
{
    QTest::addColumn<Plan>("plan");
    QTest::addColumn<Plan>("edited"); // what the edit left, by hand
    QTest::addColumn<QString>("edit");
    QTest::addColumn<unsigned int>("direct");
    QTest::addColumn<bool>("keepLag");
    QTest::addColumn<QString>("fault"); // the judge that speaks, empty for none

    // A 08:00-10:00 -> B 10:00-12:00 -> C 13:00-14:00, A's duration made 3 hours.
    const Plan lunch = [](TLDocument &doc) {
        link(addTask(doc, 1, clockAt(8, 8), clockAt(8, 10)), addTask(doc, 2, clockAt(8, 10), clockAt(8, 12)));
        link(doc.getTaskInfoByID(2), addTask(doc, 3, clockAt(8, 13), clockAt(8, 14)));
    };
    const auto lunchPushed = [](int bStart, int bFinish, int cStart, int cFinish, int minute) {
        return Plan([=](TLDocument &doc) {
            doc.getTaskInfoByID(1)->Finish = clockAt(8, 11);
            doc.getTaskInfoByID(1)->DurationSecs = 86400 * 3 / 8;
            doc.getTaskInfoByID(2)->Start = clockAt(8, bStart, minute);
            doc.getTaskInfoByID(2)->Finish = clockAt(8, bFinish, minute);
            doc.getTaskInfoByID(3)->Start = clockAt(8, cStart, minute);
            doc.getTaskInfoByID(3)->Finish = clockAt(8, cFinish, minute);
        });
    };
    QTest::newRow("a push across the midday break")
        << lunch << lunchPushed(11, 14, 14, 15, 0) << "duration" << 1u << false << QString();
    QTest::newRow("a push across the midday break that loses an hour")
        << lunch << lunchPushed(11, 13, 13, 14, 0) << "duration" << 1u << false << "duration not kept";
    QTest::newRow("a push a minute late")
        << lunch << lunchPushed(11, 14, 14, 15, 1) << "duration" << 1u << false << "push not exact";
    QTest::newRow("a push to the end of the midday break") << lunch << Plan([](TLDocument &doc) {
        doc.getTaskInfoByID(1)->Finish = clockAt(8, 12);
        doc.getTaskInfoByID(1)->DurationSecs = 86400 / 2;
        doc.getTaskInfoByID(2)->Start = clockAt(8, 13);
        doc.getTaskInfoByID(2)->Finish = clockAt(8, 15);
        doc.getTaskInfoByID(3)->Start = clockAt(8, 15);
        doc.getTaskInfoByID(3)->Finish = clockAt(8, 16);
    }) << "duration" << 1u << false << QString();

    // A (Monday) -> B (Thursday), two working days between; A made three days long, to
    // Wednesday: with the kept interval B starts two working days later, on Monday.
    const Plan lag = [](TLDocument &doc) { link(addTask(doc, 1, day(8), day(9)), addTask(doc, 2, day(11), day(12))); };
    const auto lagPushed = [](int bStart) {
        return Plan([=](TLDocument &doc) {
            doc.getTaskInfoByID(1)->Finish = day(11);
            doc.getTaskInfoByID(1)->DurationSecs = 3 * 86400;
            doc.getTaskInfoByID(2)->Start = day(bStart);
            doc.getTaskInfoByID(2)->Finish = day(bStart + 1);
        });
    };
    QTest::newRow("a kept lag") << lag << lagPushed(15) << "duration" << 1u << true << QString();
    QTest::newRow("a kept lag lost") << lag << lagPushed(11) << "duration" << 1u << true << "push not exact";
    QTest::newRow("no lag kept without the setting") << lag << lagPushed(11) << "duration" << 1u << false << QString();
    QTest::newRow("a lag kept without the setting")
        << lag << lagPushed(15) << "duration" << 1u << false << "push not exact";

    // A -> C, B -> C; B indented under A.
    const Plan twoIntoOne = [](TLDocument &doc) {
        TLTaskInfo *c = addTask(doc, 3, day(10), day(11));
        link(addTask(doc, 1, day(8), day(9)), c);
        link(addTask(doc, 2, day(8), day(9)), c);
    };
    const auto indented = [](bool dropAC) {
        return Plan([=](TLDocument &doc) {
            TLTaskInfo *a = doc.getTaskInfoByID(1);
            TLTaskInfo *b = doc.getTaskInfoByID(2);
            b->ParentID = 1;
            a->Childs.append(2);
            if (dropAC) {
                a->removeDependIDByID(3);
                doc.getTaskInfoByID(3)->removeDependOnIDByID(1);
            }
        });
    };
    QTest::newRow("an indent that keeps every link")
        << twoIntoOne << indented(false) << "indent" << 0u << false << QString();
    QTest::newRow("an indent that drops a link closing no loop")
        << twoIntoOne << indented(true) << "indent" << 0u << false << "links not kept";
    // S, B -> X -> S; B indented under S: X -> S closes a loop.
    const Plan loop = [](TLDocument &doc) {
        TLTaskInfo *s = addTask(doc, 1, day(12), day(13));
        TLTaskInfo *b = addTask(doc, 2, day(8), day(9));
        TLTaskInfo *x = addTask(doc, 3, day(9), day(10));
        link(b, x);
        link(x, s);
    };
    const auto loopIndented = [](bool dropXS) {
        return Plan([=](TLDocument &doc) {
            doc.getTaskInfoByID(2)->ParentID = 1;
            doc.getTaskInfoByID(1)->Childs.append(2);
            if (dropXS) {
                doc.getTaskInfoByID(3)->removeDependIDByID(1);
                doc.getTaskInfoByID(1)->removeDependOnIDByID(3);
            }
        });
    };
    QTest::newRow("an indent that drops the link closing a loop")
        << loop << loopIndented(true) << "indent" << 0u << false << QString();
    QTest::newRow("an indent that keeps the link closing a loop")
        << loop << loopIndented(false) << "indent" << 0u << false << "links not kept";

    // S, B -> Y {Z}, Z -> X -> S; B indented under S: X -> S closes a loop through Y's sub-task,
    // which no walk along links alone finds.
    QTest::newRow("an indent that drops a link closing a loop through another summary") << Plan([](TLDocument &doc) {
        TLTaskInfo *s = addTask(doc, 1, day(15), day(16));
        TLTaskInfo *b = addTask(doc, 2, day(8), day(9));
        TLTaskInfo *y = addTask(doc, 3, day(9), day(10));
        TLTaskInfo *z = addTask(doc, 4, day(9), day(10), 3);
        TLTaskInfo *x = addTask(doc, 5, day(10), day(11));
        link(b, y);
        link(z, x);
        link(x, s);
    }) << Plan([](TLDocument &doc) {
        doc.getTaskInfoByID(2)->ParentID = 1;
        doc.getTaskInfoByID(1)->Childs.append(2);
        doc.getTaskInfoByID(5)->removeDependIDByID(1);
        doc.getTaskInfoByID(1)->removeDependOnIDByID(5);
    }) << "indent" << 0u << false << QString();

    // A (Monday) -> B (Tuesday to Thursday, Wednesday a gap); A made two days long.
    const Plan gap = [](TLDocument &doc) {
        TLTaskInfo *b = addTask(doc, 2, day(9), day(12));
        b->SplitPointList = { day(10), day(11) };
        link(addTask(doc, 1, day(8), day(9)), b);
    };
    const auto gapPushed = [](int finish, int gapEnd) {
        return Plan([=](TLDocument &doc) {
            doc.getTaskInfoByID(1)->Finish = day(10);
            doc.getTaskInfoByID(1)->DurationSecs = 2 * 86400;
            TLTaskInfo *b = doc.getTaskInfoByID(2);
            b->Start = day(10);
            b->Finish = day(finish);
            b->SplitPointList = { day(11), day(gapEnd) };
        });
    };
    QTest::newRow("a gap pushed with its bar") << gap << gapPushed(13, 12) << "duration" << 1u << false << QString();
    QTest::newRow("a gap pushed by calendar days")
        << gap << gapPushed(16, 13) << "duration" << 1u << false << "split gap not kept";

    // X Monday 15 to Wednesday 17, split on its second day.
    const Plan toSplit = [](TLDocument &doc) { addTask(doc, 1, day(15), day(18)); };
    QTest::newRow("a split inside the bar") << toSplit << Plan([](TLDocument &doc) {
        TLTaskInfo *x = doc.getTaskInfoByID(1);
        x->SplitPointList = { day(16), day(17) };
        x->Finish = day(19);
        x->DurationSecs = 4 * 86400; // stored over the whole bar, its gap too
    }) << "split" << 1u << false << QString();
    QTest::newRow("a split past the bar") << toSplit << Plan([](TLDocument &doc) {
        TLTaskInfo *x = doc.getTaskInfoByID(1);
        x->SplitPointList = { day(23, 4), day(23, 18) };
        x->Finish = day(24);
    }) << "split" << 1u << false << "split gap outside its bar";

    // S {A Monday to Wednesday, Tuesday a gap, half done; B Monday to Thursday}: A's gap taken away.
    const Plan split = [](TLDocument &doc) {
        TLTaskInfo *s = addTask(doc, 1, day(8), day(12));
        TLTaskInfo *a = addTask(doc, 2, day(8), day(11), 1);
        addTask(doc, 3, day(8), day(12), 1);
        a->SplitPointList = { day(9), day(10) };
        a->Percent = 0.5;
        s->Percent = 1.0 / 6.0;
    };
    const auto cancelled = [](double percent) {
        return Plan([=](TLDocument &doc) {
            doc.getTaskInfoByID(2)->SplitPointList.clear();
            doc.getTaskInfoByID(1)->Percent = percent;
        });
    };
    QTest::newRow("cancel split rolled up")
        << split << cancelled(1.5 / 7.0) << "cancel split" << 2u << false << QString();
    QTest::newRow("cancel split left stale")
        << split << cancelled(1.0 / 6.0) << "cancel split" << 2u << false << "cancel split not rolled up";

    // Working time, durations, work and cost, to a second of task time. A push that keeps B's
    // working time three task-seconds short, under a clock second of the default day.
    QTest::newRow("a push three task-seconds short") << lunch << Plan([](TLDocument &doc) {
        doc.getTaskInfoByID(1)->Finish = clockAt(8, 11);
        doc.getTaskInfoByID(1)->DurationSecs = 86400 * 3 / 8;
        doc.getTaskInfoByID(2)->Start = clockAt(8, 11);
        doc.getTaskInfoByID(2)->Finish = clockAt(8, 14) - 3;
        doc.getTaskInfoByID(3)->Start = clockAt(8, 14) - 3;
        doc.getTaskInfoByID(3)->Finish = clockAt(8, 15) - 3;
    }) << "duration" << 1u << false << "duration not kept";
    // An edit keeps every measure of its own task that it does not name: B's progress set
    // from the task panel, whose Duration box wrote back the 0.3 it shows of B's 0.25 day.
    QTest::newRow("a progress that rewrites its task's duration") << lunch << Plan([](TLDocument &doc) {
        TLTaskInfo *b = doc.getTaskInfoByID(2);
        b->Percent = 0.5;
        b->DurationSecs = 86400 * 3 / 10;
        b->Finish = clockAt(8, 13, 24);
        doc.getTaskInfoByID(3)->Start = clockAt(8, 13, 24);
        doc.getTaskInfoByID(3)->Finish = clockAt(8, 14, 24);
    }) << "progress" << 2u << false << "duration not kept";
    QTest::newRow("a typed start that rewrites its task's stored duration")
        << lunch << Plan([](TLDocument &doc) { doc.getTaskInfoByID(1)->DurationSecs += 90; }) << "start" << 1u << false
        << "duration not kept";
    // A from 09:00, its duration typed 0.375 of a day: three hours, to 12:00, not a second less.
    const Plan nine = [](TLDocument &doc) { addTask(doc, 1, clockAt(8, 9), clockAt(8, 10)); };
    const auto typed = [](int shortBy) {
        return Plan([=](TLDocument &doc) {
            doc.getTaskInfoByID(1)->DurationSecs = 86400 * 3 / 8;
            doc.getTaskInfoByID(1)->Finish = clockAt(8, 12) - unsigned(shortBy);
        });
    };
    QTest::newRow("a typed duration that lands") << nine << typed(0) << "duration" << 1u << false << QString();
    QTest::newRow("a typed duration three task-seconds short")
        << nine << typed(3) << "duration" << 1u << false << "working time not its duration";

    // With the kept interval: A (Monday) -> B, an hour long, one working hour after A's finish
    // (Tuesday 09:00); A made two days long: B starts one working hour after Wednesday's start,
    // not at a tenth of a day (48 minutes).
    const Plan hourLag = [](TLDocument &doc) {
        link(addTask(doc, 1, day(8), day(9)), addTask(doc, 2, clockAt(9, 9), clockAt(9, 10)));
    };
    const auto hourLagPushed = [](int hour, int minute) {
        return Plan([=](TLDocument &doc) {
            doc.getTaskInfoByID(1)->Finish = day(10);
            doc.getTaskInfoByID(1)->DurationSecs = 2 * 86400;
            doc.getTaskInfoByID(2)->Start = clockAt(10, hour, minute);
            doc.getTaskInfoByID(2)->Finish = clockAt(10, hour + 1, minute);
        });
    };
    QTest::newRow("a kept interval of an hour")
        << hourLag << hourLagPushed(9, 0) << "duration" << 1u << true << QString();
    QTest::newRow("a kept interval rounded to a tenth of a day")
        << hourLag << hourLagPushed(8, 48) << "duration" << 1u << true << "push not exact";
    // P1 (Monday to Wednesday) and P2 (Monday, Tuesday) -> S (Friday), one working day after
    // P1 and two after P2; P1 made one day long: S keeps its two days after P2, which nothing
    // moved, the latest of what the two ask.
    const Plan twoLags = [](TLDocument &doc) {
        TLTaskInfo *s = addTask(doc, 3, day(12), day(13));
        link(addTask(doc, 1, day(8), day(11)), s);
        link(addTask(doc, 2, day(8), day(10)), s);
    };
    const auto p1Shortened = [](int sStart) {
        return Plan([=](TLDocument &doc) {
            doc.getTaskInfoByID(1)->Finish = day(9);
            doc.getTaskInfoByID(1)->DurationSecs = 86400;
            doc.getTaskInfoByID(3)->Start = day(sStart);
            doc.getTaskInfoByID(3)->Finish = day(sStart + 1);
        });
    };
    QTest::newRow("a kept interval after a moved predecessor, another's held")
        << twoLags << p1Shortened(12) << "duration" << 1u << true << QString();
    QTest::newRow("a kept interval that consumes one nothing moved")
        << twoLags << p1Shortened(10) << "duration" << 1u << true << "push not exact";

    // A working-time change is an edit like any other. A, four days from Monday 8 split by
    // two, rated: Work 4, Cost 3,200 (its stored duration spans the gaps too: six days); a
    // holiday on the 24th, which touches no task.
    const Plan splitRated = [](TLDocument &doc) {
        TLTaskInfo *a = addTask(doc, 1, day(8), day(16));
        a->SplitPointList = { day(10), day(12) };
        a->DurationSecs = 6 * 86400;
        auto *worker = new Resource;
        worker->Name = QStringLiteral("Worker");
        worker->Cost = 100.0;
        a->ResourceList.append(worker);
        a->Resources = worker->Name;
        a->Work = 4.0;
        a->Cost = 3200.0;
    };
    const auto holidayFar = [](unsigned int days, double work) {
        return Plan([=](TLDocument &doc) {
            holidayOn(doc, QDate(2024, 1, 24));
            TLTaskInfo *a = doc.getTaskInfoByID(1);
            a->DurationSecs = days * 86400;
            a->Work = work;
            a->Cost = work * 800.0;
        });
    };
    QTest::newRow("a holiday no task touches")
        << splitRated << holidayFar(6, 4.0) << "working time (holiday)" << 0u << false << QString();
    QTest::newRow("a holiday no task touches, a split task's gaps charged as work")
        << splitRated << holidayFar(6, 6.0) << "working time (holiday)" << 0u << false << "work or cost not kept";
    QTest::newRow("a holiday no task touches, a split task's duration rewritten")
        << splitRated << holidayFar(8, 4.0) << "working time (holiday)" << 0u << false << "duration not kept";
    // B, Monday and Tuesday, rated, -> C; a holiday on the Tuesday: B keeps its two days, its
    // work and cost, and ends on Wednesday; C follows.
    const Plan twoDays = [](TLDocument &doc) {
        TLTaskInfo *b = addTask(doc, 1, day(8), day(10));
        b->Work = 2.0;
        b->Cost = 1600.0;
        link(b, addTask(doc, 2, day(10), day(11)));
    };
    const auto holiday9 = [](int finish, unsigned int days) {
        return Plan([=](TLDocument &doc) {
            holidayOn(doc, QDate(2024, 1, 9));
            TLTaskInfo *b = doc.getTaskInfoByID(1);
            b->Finish = day(finish);
            b->DurationSecs = days * 86400;
            doc.getTaskInfoByID(2)->Start = day(finish);
            doc.getTaskInfoByID(2)->Finish = day(finish + 1);
        });
    };
    QTest::newRow("a holiday under a task")
        << twoDays << holiday9(11, 2) << "working time (holiday)" << 0u << false << QString();
    QTest::newRow("a holiday under a task that keeps its dates")
        << twoDays << holiday9(10, 2) << "working time (holiday)" << 0u << false << "duration not kept";
    QTest::newRow("a holiday under a task that takes its day off the duration")
        << twoDays << holiday9(10, 1) << "working time (holiday)" << 0u << false << "duration not kept";
    // The day's hours made a 7-hour day with two breaks: a day of task time is still a day,
    // less of it working; C, a day, keeps it, to the second, and its work of a day, its cost
    // following the hours (8 at 100 before, 7 now).
    const Plan oneDay = [](TLDocument &doc) {
        TLTaskInfo *c = addTask(doc, 1, day(8), day(9));
        c->Work = 1.0;
        c->Cost = 800.0;
        link(c, addTask(doc, 2, day(9), day(10)));
    };
    const auto sevenHours = [](unsigned int late) {
        return Plan([=](TLDocument &doc) {
            doc.clearDayTimes();
            for (const auto &period : TLEditCheck::sevenHourDay())
                doc.m_dayTimes.append(new TLDayTime(period.first, period.second));
            doc.getTaskInfoByID(1)->Finish = day(9) + late;
            doc.getTaskInfoByID(1)->Cost = 700.0;
            doc.getTaskInfoByID(2)->Start = day(9) + late;
            doc.getTaskInfoByID(2)->Finish = day(10) + late;
        });
    };
    QTest::newRow("a 7-hour day with two breaks")
        << oneDay << sevenHours(0) << "working time (hours)" << 0u << false << QString();
    QTest::newRow("a 7-hour day that moves a task by 85 task-seconds")
        << oneDay << sevenHours(85) << "working time (hours)" << 0u << false << "duration not kept";
    QTest::newRow("a 7-hour day that keeps the cost of 8 hours") << oneDay << Plan([=](TLDocument &doc) {
        sevenHours(0)(doc);
        doc.getTaskInfoByID(1)->Cost = 800.0;
    }) << "working time (hours)" << 0u << false << "work or cost not kept";

    // Cancel Split: the gaps become working time, and the work and cost are what it gives.
    const auto cancelledSplit = [](unsigned int days, double work) {
        return Plan([=](TLDocument &doc) {
            TLTaskInfo *a = doc.getTaskInfoByID(1);
            a->SplitPointList.clear();
            a->DurationSecs = days * 86400;
            a->Work = work;
            a->Cost = work * 800.0;
        });
    };
    QTest::newRow("cancel split charges the gaps now worked")
        << splitRated << cancelledSplit(6, 6.0) << "cancel split" << 1u << false << QString();
    QTest::newRow("cancel split keeping the old work and cost")
        << splitRated << cancelledSplit(6, 4.0) << "cancel split" << 1u << false
        << "work or cost not as its working time gives them";
    QTest::newRow("cancel split keeping the old duration")
        << splitRated << cancelledSplit(4, 4.0) << "cancel split" << 1u << false << "working time not its duration";
    // Split Task keeps the working time, and so the work and cost: a gap is never charged.
    const Plan toSplitRated = [](TLDocument &doc) {
        TLTaskInfo *x = addTask(doc, 1, day(15), day(18));
        x->Work = 3.0;
        x->Cost = 2400.0;
    };
    const auto splitAt16 = [](double work) {
        return Plan([=](TLDocument &doc) {
            TLTaskInfo *x = doc.getTaskInfoByID(1);
            x->SplitPointList = { day(16), day(17) };
            x->Finish = day(19);
            x->DurationSecs = 4 * 86400;
            x->Work = work;
            x->Cost = work * 800.0;
        });
    };
    QTest::newRow("a split keeps work and cost")
        << toSplitRated << splitAt16(3.0) << "split" << 1u << false << QString();
    QTest::newRow("a split that charges its gap")
        << toSplitRated << splitAt16(4.0) << "split" << 1u << false << "work or cost not kept";
}

// The judges of what an edit conserves (TLEditJudges), each on a plan laid by hand and what
// an edit left of it, sound and as the faults they are there for leave it.
void TestEditSchedule::judgesSeeWhatAnEditConserves()
{
    QFETCH(Plan, plan);
    QFETCH(Plan, edited);
    QFETCH(QString, edit);
    QFETCH(unsigned int, direct);
    QFETCH(bool, keepLag);
    QFETCH(QString, fault);
    TLDocument doc;
    plan(doc);
    const TLEditJudges::Plan before = TLEditJudges::take(doc);
    edited(doc);
    TLEditJudges::Edit facts;
    facts.name = edit;
    if (direct)
        facts.direct.insert(direct);
    facts.keepLag = keepLag;
    facts.split = edit == QLatin1String("split") ? direct : 0u;
    facts.cancelled = edit == QLatin1String("cancel split") ? direct : 0u;
    const QString judged = TLEditJudges::judge(before, doc, facts);
    if (fault.isEmpty())
        QVERIFY2(judged.isEmpty(), qPrintable(judged));
    else
        QVERIFY2(judged.contains(fault + QLatin1Char(':')), qPrintable(judged));
}

void TestEditSchedule::randomEditsKeepWhatTheyConserve_data()
{
    QTest::addColumn<quint32>("firstSeed");
    QTest::addColumn<quint32>("lastSeed");
    QTest::addColumn<int>("scale");
    QTest::addColumn<bool>("longPlan");
    // The seed picks the plan's working time: a 7-hour day with two breaks, worked Saturdays.
    QTest::addColumn<bool>("calendars");
    for (quint32 seed = 1; seed <= 8; seed += 4)
        QTest::addRow("seeds %u to %u", seed, seed + 3) << seed << seed + 3 << -1 << false << false;
    // Each working time with each link setting: the seeds pick them.
    QTest::newRow("seeds 1 to 6 on their own working time") << 1u << 6u << -1 << false << true;
    QTest::newRow("long plans on their own working time") << 1u << 2u << -1 << true << true;
    const QStringList scales = TLEditCheck::scaleNames();
    for (int scale : { int(TLTaskInfo::Month), int(TLTaskInfo::Week), int(TLTaskInfo::Day), int(TLTaskInfo::Hour) })
        QTest::addRow("long plans at %s", qPrintable(scales.at(scale))) << 1u << 2u << scale << true << false;
    // With the kept interval a step can push a successor past where its predecessor's finish
    // lets it for a moment only: a summary spans a sub-task indented under it until the other
    // row indented takes that sub-task's predecessor in (4636); a shorter duration moves a
    // predecessor and back (5417).
    for (quint32 seed : { 4636u, 5417u })
        QTest::addRow("a push for a moment, seed %u", seed) << seed << seed << -1 << false << false;
    // A task whose span lies seconds off its duration's clock minutes, moved where its ends
    // read a minute more or less: laid again from its duration, it worked less (a paste, 6897;
    // a pull-back and its return, long plan 24).
    QTest::newRow("a task off the minute, pasted") << 6897u << 6897u << -1 << false << false;
    QTest::newRow("a task off the minute, pulled back and returned, long plan") << 24u << 24u << -1 << true << false;
}

// Random edits of every kind as the window makes them: the seed picks the link settings,
// presses on bars as the last edit left them and cancels splits; each edit is held to what
// it conserves besides every promise of the long run, on plans of two months and of two
// years. The long run: tools/editcheck.
void TestEditSchedule::randomEditsKeepWhatTheyConserve()
{
    QFETCH(quint32, firstSeed);
    QFETCH(quint32, lastSeed);
    QFETCH(int, scale);
    QFETCH(bool, longPlan);
    QFETCH(bool, calendars);
    for (quint32 seed = firstSeed; seed <= lastSeed; ++seed) {
        const TLEditCheck::Result r = TLEditCheck::run(seed, 24, 300, TLEditCheck::kinds(),
            TLEditCheck::Recompute::Full, true, -1, scale, false, true, longPlan, calendars);
        const bool open = openFault(seed, r);
        if (open)
            QEXPECT_FAIL("", "an open fault of this row's seed", Continue);
        QVERIFY2(r.passed(),
            qPrintable(QStringLiteral("seed %1 edit %2 (%3): %4").arg(seed).arg(r.at).arg(r.edit, r.fault)));
        if (!open)
            QVERIFY(r.steps > 100);
    }
}

// A failure names the edit by the number it stopped at, and --show takes that number: the
// last of five edits is edit 5.
void TestEditSchedule::showCountsEditsAsFailuresName()
{
    const TLEditCheck::Result r = TLEditCheck::run(1, 24, 5, {}, TLEditCheck::Recompute::Full, true, 5);
    QVERIFY2(r.passed(), qPrintable(r.fault));
    QCOMPARE(r.edits, 5);
    QVERIFY2(r.shown.startsWith(QStringLiteral("before edit 5:")), qPrintable(r.shown.left(40)));
    QVERIFY(r.shown.contains(QStringLiteral("after it (")));
}

QTEST_MAIN(TestEditSchedule)
#include "tst_editschedule.moc"

void TestEditSchedule::aLinkPlacesAsTheFullRecompute_data()
{
    QTest::addColumn<Plan>("plan");
    QTest::addColumn<int>("pred");
    QTest::addColumn<int>("succ");
    QTest::addColumn<QString>("dates");

    // P (8-10), S {A (9), B (10-11)}.
    QTest::newRow("a summary moves as a block") << Plan([](TLDocument &doc) {
        addTask(doc, 1, day(8), day(11));
        addTask(doc, 2, day(9), day(12));
        addTask(doc, 3, day(9), day(10), 2);
        addTask(doc, 4, day(10), day(12), 2);
    }) << 1 << 2 << "1 8-11, 2 11-16, 3 11-12, 4 12-16";
    // P (8-10), A (9) -> B (10), C (15) after B with days to spare.
    QTest::newRow("a chain, as far as it must move") << Plan([](TLDocument &doc) {
        addTask(doc, 1, day(8), day(11));
        TLTaskInfo *a = addTask(doc, 2, day(9), day(10));
        TLTaskInfo *b = addTask(doc, 3, day(10), day(11));
        TLTaskInfo *c = addTask(doc, 4, day(15), day(16));
        link(a, b);
        link(b, c);
    }) << 1 << 2 << "1 8-11, 2 11-12, 3 12-13, 4 15-16";
    // P (8-10), S {A (9)} -> Q {B (10)}: the summary's successor follows its sub-task.
    QTest::newRow("a summary's successor") << Plan([](TLDocument &doc) {
        addTask(doc, 1, day(8), day(11));
        TLTaskInfo *s = addTask(doc, 2, day(9), day(10));
        addTask(doc, 3, day(9), day(10), 2);
        TLTaskInfo *q = addTask(doc, 4, day(10), day(11));
        addTask(doc, 5, day(10), day(11), 4);
        link(s, q);
    }) << 1 << 3 << "1 8-11, 2 11-12, 3 11-12, 4 12-13, 5 12-13";
}

// A link made by the edit layer places its successor, and what follows it, where the full
// recompute places the same plan with the link written in: the two run one pass.
void TestEditSchedule::aLinkPlacesAsTheFullRecompute()
{
    QFETCH(Plan, plan);
    QFETCH(int, pred);
    QFETCH(int, succ);
    QFETCH(QString, dates);
    TLDocument edited;
    edited.m_autoZoom = false;
    plan(edited);
    edited.rescheduleAll();
    QVERIFY(
        TLTaskEdits::link(&edited, { edited.getTaskInfoByID(unsigned(pred)), edited.getTaskInfoByID(unsigned(succ)) })
        != TLChange::None);
    QCOMPARE(datesOf(edited), dates);

    TLDocument recomputed;
    recomputed.m_autoZoom = false;
    plan(recomputed);
    recomputed.rescheduleAll();
    link(recomputed.getTaskInfoByID(unsigned(pred)), recomputed.getTaskInfoByID(unsigned(succ)));
    recomputed.rescheduleAll();
    QCOMPARE(datesOf(recomputed), dates);
}
