/*
 * Drives the set and remove baseline dialogs as a user would and checks the document they leave
 * behind. A test builds the four-task plan, hands it to a host, chooses an entry or a scope and
 * clicks OK. Questions and messages go through DialogSeam, so an answer has to be queued before
 * the click or pick that raises the question. Where an edit is expected to record one step,
 * checkOneStep usually closes the test, because it undoes and redoes the edit and compares whole
 * snapshots.
 */
#include "dialogs/baselinedialogs.h"

#include "dialogtesthost.h"
#include "projecttesthost.h"
#include "widgets/clock.h"
#include "widgets/combobox.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

template <typename D> void clickOk(D &dialog)
{
    dialog.template findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
}

// Finds the button by its caption, so a changed or translated text would leave the dialog on its
// default scope without an error here.
template <typename D> void chooseSelectedTasks(D &dialog)
{
    for (QRadioButton *button : dialog.template findChildren<QRadioButton *>()) {
        if (button->text() == QLatin1String("Selected task"))
            button->click();
    }
}

// Qt emits activated only for a choice made by the user, not for setCurrentIndex. Emitting it by
// hand runs what the dialog does on a real pick, such as asking about an overwrite.
void pick(ComboBox *box, int index)
{
    box->setCurrentIndex(index);
    emit box->activated(index);
}

// Three working tasks and a milestone (no span) below the second.
std::unique_ptr<TLDocument> plan()
{
    auto doc = ProjectFixture::build(QStringLiteral("Design | start=2024-01-08 | days=2\n"
                                                    "Build  | days=3\n"
                                                    "Gate\n"
                                                    "Ship   | days=1\n"));
    // IDs follow the lines from 1, so Gate is 3, while the rows in a host's selection count from
    // 0.
    TLTaskInfo *gate = doc->getTaskInfoByID(3);
    gate->Finish = gate->Start;
    gate->DurationSecs = 0;
    // Cleared so that checkOneStep's test of m_modified proves that the dialog's edit set it, not
    // this setup.
    doc->m_modified = false;
    return doc;
}

// A baseline already held, as a file saved with one gives it.
void giveBaseline(TLTaskInfo *task, int number)
{
    task->BaseStart = task->BaseLinePointxBegin = task->Start;
    task->BaseFinish = task->BaseLinePointxEnd = task->Finish;
    task->BaseLineNumber = number;
    task->LastSaveDate = QStringLiteral("2024-01-05");
}

} // namespace

class TestBaselineDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        DialogFixture::setUpProgram();
        // A fixed day makes the saved dates predictable: a baseline set in these tests carries
        // 2026-03-04.
        Clock::setNow(QDateTime(QDate(2026, 3, 4), QTime(9, 30)));
    }
    // Drops answers and messages left by the previous test, which would otherwise be taken for
    // this one's.
    void init() { DialogSeam::clear(); }

    void setWholeProjectFromTaskSpans()
    {
        HostedPlan hosted(plan());
        auto &[doc, host, before] = hosted;

        SetBaselineDialog dialog(&host);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Set Baseline"));
        // The plain entry is number 0 and the numbered ones run from 1 to 10, so an entry's index
        // is also its baseline number.
        QCOMPARE(dialog.baselineList()->count(), 11);
        QCOMPARE(dialog.baselineList()->itemText(0), QStringLiteral("Baseline"));
        QCOMPARE(dialog.baselineList()->itemText(10), QStringLiteral("Baseline 10"));
        clickOk(dialog);

        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        for (TLTaskInfo *task : doc->taskList()) {
            // The milestone has no span to record and keeps the unset state: number -1 and times
            // of 0.
            if (task->ID == 3) {
                QCOMPARE(task->BaseLineNumber, -1);
                QCOMPARE(task->BaseStart, 0u);
                continue;
            }
            QCOMPARE(task->BaseLineNumber, 0);
            QCOMPARE(task->BaseStart, task->Start);
            QCOMPARE(task->BaseFinish, task->Finish);
            QCOMPARE(task->BaseLinePointxEnd, task->Finish);
            QCOMPARE(task->LastSaveDate, QStringLiteral("2026-03-04"));
        }
        QVERIFY(host.calls.contains(QStringLiteral("undo buttons")));
        // No task in the fresh plan holds baseline 0, so there is nothing to overwrite and nothing
        // to ask.
        QVERIFY(DialogSeam::asked().isEmpty());
        checkOneStep(*doc, before, QStringLiteral("SetBaseLine"));
    }

    // The date in an entry's label has to survive the file, so the labels are read from a second
    // document loaded from disk.
    void savedEntriesReadBack()
    {
        auto doc = plan();
        ProjectTestHost host;
        host.document = doc.get();
        {
            SetBaselineDialog dialog(&host);
            pick(dialog.baselineList(), 2);
            clickOk(dialog);
        }
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("plan.tlpx"));
        QVERIFY(doc->save(path));

        TLDocument reopened;
        QVERIFY(reopened.loadFromFile(path));
        // Both dialogs below take their document from the host, so it must point to the loaded one
        // before they are built.
        host.document = &reopened;
        SetBaselineDialog setDialog(&host);
        QCOMPARE(setDialog.baselineList()->itemText(2), QStringLiteral("Baseline 2 (Last saved 2026-03-04)"));
        QCOMPARE(setDialog.baselineList()->itemText(1), QStringLiteral("Baseline 1"));
        RemoveBaselineDialog removeDialog(&host);
        QCOMPARE(removeDialog.baselineList()->itemText(2), QStringLiteral("Baseline 2 (Last saved 2026-03-04)"));
    }

    // The expected number is what the dialog holds after the pick; -1 means that the declined
    // entry was not taken.
    void overwriteQuestion_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("expectedNumber");
        QTest::newRow("Ok overwrites") << QStringLiteral("Ok") << 1;
        QTest::newRow("Cancel keeps the set") << QStringLiteral("Cancel") << -1;
    }
    void overwriteQuestion()
    {
        QFETCH(QString, answer);
        QFETCH(int, expectedNumber);
        auto doc = plan();
        TLTaskInfo *design = doc->getTaskInfoByID(1);
        // A number and a date are enough to make entry 1 count as occupied; no span is needed for
        // the question.
        design->BaseLineNumber = 1;
        design->LastSaveDate = QStringLiteral("2025-12-01");
        ProjectTestHost host;
        host.document = doc.get();
        const QByteArray before = ProjectFixture::snapshot(*doc);

        SetBaselineDialog dialog(&host);
        // Picking the entry already raises the question, so the answer is queued before the pick
        // and not before OK.
        DialogSeam::queueButton(answer);
        pick(dialog.baselineList(), 1);
        QCOMPARE(DialogSeam::messageTexts().value(0),
            QStringLiteral("The baseline has been set at Baseline 1 (Last saved 2025-12-01).<br/> Are you sure "
                           "you want to overwrite the data in this baseline?"));
        QCOMPARE(dialog.takenNumber(), expectedNumber);
        // Entry 0 is free: OK after a declined pick asks nothing more and sets it.
        clickOk(dialog);
        // One answer was queued and the pick used it, so a second question on OK would show up
        // here.
        QCOMPARE(DialogSeam::unanswered(), QStringList());
        // After Ok the number is 1 and 1 is written. After Cancel it is -1 and OK falls back to
        // entry 0, so Design's own number goes from 1 to 0: a task holds one baseline number at a
        // time.
        const int written = expectedNumber == -1 ? 0 : expectedNumber;
        QCOMPARE(doc->getTaskInfoByID(2)->BaseLineNumber, written);
        QCOMPARE(design->BaseLineNumber, written);
        checkOneStep(*doc, before, QStringLiteral("SetBaseLine"));
    }

    // Entry 0 is preselected and Ship already holds it, so here the question comes from OK itself.
    // Declining still closes the dialog as accepted, but the document stays equal to its snapshot
    // and no step is recorded.
    void declinedOverwriteOnOkChangesNothing()
    {
        auto doc = plan();
        doc->getTaskInfoByID(4)->BaseLineNumber = 0;
        doc->getTaskInfoByID(4)->LastSaveDate = QStringLiteral("2025-12-01");
        ProjectTestHost host;
        host.document = doc.get();
        const QByteArray before = ProjectFixture::snapshot(*doc);
        SetBaselineDialog dialog(&host);
        DialogSeam::queueButton(QStringLiteral("Cancel"));
        clickOk(dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(ProjectFixture::snapshot(*doc), before);
        QVERIFY(doc->m_actionManager.m_undoStack.isEmpty());
    }

    void selectedTasksOnly()
    {
        auto doc = plan();
        ProjectTestHost host;
        host.document = doc.get();
        {
            SetBaselineDialog dialog(&host);
            chooseSelectedTasks(dialog);
            // With the selected scope and no rows selected, OK reports this and leaves the undo
            // stack empty.
            DialogSeam::queueButton(QStringLiteral("Ok"));
            clickOk(dialog);
            QCOMPARE(DialogSeam::messageTexts(), QStringList { QStringLiteral("Unselected task.") });
            QVERIFY(doc->m_actionManager.m_undoStack.isEmpty());
        }
        // Row 2 is task 3 and row 1 is task 2. Only Build may change: the milestone is skipped
        // even when selected, and Design lies outside the selection.
        host.selection = { 2, 1 }; // the milestone and Build
        const QByteArray before = ProjectFixture::snapshot(*doc);
        SetBaselineDialog dialog(&host);
        chooseSelectedTasks(dialog);
        pick(dialog.baselineList(), 5);
        clickOk(dialog);
        QCOMPARE(doc->getTaskInfoByID(2)->BaseLineNumber, 5);
        QCOMPARE(doc->getTaskInfoByID(3)->BaseLineNumber, -1);
        QCOMPARE(doc->getTaskInfoByID(1)->BaseLineNumber, -1);
        checkOneStep(*doc, before, QStringLiteral("SetBaseLine"));
    }

    void removeWholeProject()
    {
        auto doc = plan();
        giveBaseline(doc->getTaskInfoByID(1), 1);
        giveBaseline(doc->getTaskInfoByID(2), 2);
        giveBaseline(doc->getTaskInfoByID(4), 1);
        ProjectTestHost host;
        host.document = doc.get();
        const QByteArray before = ProjectFixture::snapshot(*doc);

        RemoveBaselineDialog dialog(&host);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Remove Baseline"));
        // Number 1 is held by Design and Ship, so both lose it in a single step while Build keeps
        // its 2.
        pick(dialog.baselineList(), 1);
        clickOk(dialog);
        QCOMPARE(doc->getTaskInfoByID(1)->BaseLineNumber, -1);
        QCOMPARE(doc->getTaskInfoByID(1)->BaseFinish, 0u);
        QVERIFY(doc->getTaskInfoByID(1)->LastSaveDate.isEmpty());
        QCOMPARE(doc->getTaskInfoByID(4)->BaseLineNumber, -1);
        QCOMPARE(doc->getTaskInfoByID(2)->BaseLineNumber, 2);
        QVERIFY(DialogSeam::asked().isEmpty());
        // Removing is recorded under the same step name as setting.
        checkOneStep(*doc, before, QStringLiteral("SetBaseLine"));
    }

    void removeReportsMissingBaselines()
    {
        auto doc = plan();
        giveBaseline(doc->getTaskInfoByID(2), 3);
        ProjectTestHost host;
        host.document = doc.get();
        {
            // A number no task carries: reported, and, as nothing changed, no step recorded.
            RemoveBaselineDialog dialog(&host);
            // The dialog is left on entry 0, while the one baseline in the plan is number 3.
            DialogSeam::queueButton(QStringLiteral("Ok"));
            clickOk(dialog);
            QCOMPARE(DialogSeam::messageTexts(),
                QStringList { QStringLiteral("No baseline is set for the current project.") });
            QVERIFY(doc->m_actionManager.undoActionNames().isEmpty());
        }
        // Forgets the first message, so the comparison below sees only what the second dialog
        // said.
        DialogSeam::clear();
        host.selection = { 0, 1 }; // Design has none, Build has 3
        RemoveBaselineDialog dialog(&host);
        chooseSelectedTasks(dialog);
        pick(dialog.baselineList(), 3);
        DialogSeam::queueButton(QStringLiteral("Ok"));
        clickOk(dialog);
        // A mixed selection is handled task by task: Build's baseline goes, and the missing one on
        // Design is still reported, in the wording for tasks.
        QCOMPARE(doc->getTaskInfoByID(2)->BaseLineNumber, -1);
        QCOMPARE(
            DialogSeam::messageTexts(), QStringList { QStringLiteral("No baseline is set for the current task.") });
        // The first removal changed nothing and recorded nothing; the second one step.
        QCOMPARE(doc->m_actionManager.undoActionNames().size(), 1);
    }

    // Covers both ways of having no document: a host that returns null, and no host at all. The
    // list is then null, and accepted() has to cope with that.
    void withoutDocumentNothingIsBuilt()
    {
        ProjectTestHost host;
        SetBaselineDialog setDialog(&host);
        QVERIFY(!setDialog.baselineList());
        setDialog.accepted();
        RemoveBaselineDialog removeDialog(nullptr);
        QVERIFY(!removeDialog.baselineList());
        removeDialog.accepted();
        // Zero is QDialog::Rejected, so the call did not close the dialog as accepted.
        QCOMPARE(setDialog.result(), 0);
    }
};

// The test class is declared in a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(TestBaselineDialogs)
#include "tst_baselinedialogs.moc"
