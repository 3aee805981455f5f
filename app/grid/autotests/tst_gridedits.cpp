/*
 * Drives the task grid's cell editors with presses, keys and direct commit calls, and checks what
 * lands in the document and in its undo history. A typical test builds a GridHarness from the plan
 * text, takes a snapshot, edits one cell, then compares the task's field, the recorded step names
 * and, through undoRedoRoundTrip, the document with that snapshot. Message boxes are answered
 * through DialogSeam, so an answer or handler has to be queued before the commit that raises the
 * box. The formats, the locale, the custom column's title and the text edit guard are static state
 * that outlives a grid; init, cleanup or the test itself puts them back.
 */
#include "gridharness.h"

#include "grid/grideditors.h"

#include "document/actionmanager.h"
#include "document/taskedits.h"
#include "format/dataformat.h"
#include "model/tlcalendar.h"
#include "model/tltaskcollection.h"
#include "tlversion.h"
#include "widgets/doublespinbox.h"
#include "widgets/stylebutton.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QMessageBox>
#include <QScopeGuard>
#include <QtTest>

using namespace ViewDriver;

namespace {
// The tests address a task by row and by ID, and the ID is the row plus one: "Plan" is row 0 and
// ID 1, "Loose" is row 3 and ID 4. The "after" numbers are IDs too, so "Build" follows "Design"
// and "After done" follows "Done". Inserting or moving a line shifts the rows and IDs written into
// the tests below.
const char *const plan = "Plan\n"
                         "  Design | days=3 | res=Anna\n"
                         "  Build | after=2 | days=2\n"
                         "Loose | start=2024-01-15 | base=2024-01-15..2024-01-17\n"
                         "Done | pct=100\n"
                         "After done | after=5\n";

// The size of this list serves as the count of recorded steps; an empty list shows that an edit
// left no trace in the history.
QStringList undoNames(const TLDocument *doc) { return doc->m_actionManager.undoActionNames(); }

// A document as saved, less the identity each new document draws at random.
QByteArray contents(const TLDocument *doc)
{
    QByteArray xml = ProjectFixture::snapshot(*doc);
    // The search text is 9 characters long, so guid + 9 is the first character of the value and
    // the next quote is the closing one. With DocGuid="ab" at position 100 the quote is found at
    // 111, and 111 + 1 - 100 = 12 characters go: name, equals sign, both quotes and value. XML
    // without the attribute comes back whole.
    const int guid = xml.indexOf("DocGuid=\"");
    return guid < 0 ? xml : xml.remove(guid, xml.indexOf('"', guid + 9) + 1 - guid);
}

// The ways out of a cell's editor: a key, or (0) a press on another row's ID cell.
const int PressElsewhere = 0;

// The line edit a press on the cell opens, its text selected as the press leaves it.
QLineEdit *openCellEditor(GridHarness &h, int row, GridColumnKind kind)
{
    // Returns null when the press did not open the expected editor, so callers verify the pointer
    // before typing. Start and Finish do not belong here: their editor is dateTimeEdit(), while
    // the default branch looks at the text edit.
    const int column = h.column(kind);
    // The press goes to a point in the viewport, so the column is scrolled into view before the
    // cell's position is asked for.
    h.scrollTo(column);
    // The name's cell is pressed right of its outline toggle.
    click(h.viewport(), h.cell(row, column) + QPoint(kind == GridColumnKind::Task ? 30 : 0, 0));
    switch (kind) {
    // Duration and progress share one spin box, and the two baseline dates share one line edit, so
    // the pointer returned does not tell which column is being edited.
    case GridColumnKind::Duration:
    case GridColumnKind::Progress:
        return h.grid->valueSpinBox()->isVisible() ? h.grid->valueSpinBox()->lineEdit() : nullptr;
    case GridColumnKind::BaselineStart:
    case GridColumnKind::BaselineFinish:
        return h.grid->baselineEdit()->isVisible() ? h.grid->baselineEdit() : nullptr;
    default:
        return h.grid->textEdit()->isVisible() ? h.grid->textEdit() : nullptr;
    }
}

// Ends the edit opened by openCellEditor. A key goes to the line edit itself, as it would with the
// focus there; a press goes to the ID cell of row 5, so the edited cell must lie in another row
// for the move to show. Backtab is sent with Shift held, as a keyboard delivers it.
void leaveCell(GridHarness &h, QLineEdit *line, int leave)
{
    if (leave == PressElsewhere)
        click(h.viewport(), h.cell(5, GridColumnKind::Id));
    else
        QTest::keyClick(line, Qt::Key(leave), leave == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
}

unsigned int clockTime(const char *text)
{
    return unsigned(QDateTime::fromString(QLatin1String(text), Qt::ISODate).toSecsSinceEpoch());
}
} // namespace

// Every cell commit is one undo step that undo reverses exactly.
class TestGridEdits : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls initTestCase once before the first test, and init and cleanup around each test
    // function and each of its data rows.
    void initTestCase();
    void init();
    void cleanup();

    // Qt Test finds the tests as private slots by name: a slot ending in _data fills the table for
    // the slot of the same name without the ending, and that one then runs once per row.
    void nameCommitsOnceOnReturn();
    void namesTypedInQuickSuccession();
    void duplicateNameAsks_data();
    void duplicateNameAsks();
    void progress_data();
    void progress();
    void progressWaitsForPredecessor_data();
    void progressWaitsForPredecessor();
    void baselineCost_data();
    void baselineCost();
    void notesAndCustomText();
    void durationZeroMakesMilestone();
    void durationMovesFinish();
    void halfHourDayCapsDurations_data();
    void halfHourDayCapsDurations();
    void typedDatesGoThroughEditLayer_data();
    void typedDatesGoThroughEditLayer();
    void dateEditorFocusOut();
    void dateEditorCalendarGrid_data();
    void dateEditorCalendarGrid();
    void baselineDates_data();
    void baselineDates();
    void baselineReadsEveryFormat_data();
    void baselineReadsEveryFormat();
    void baselineFromCalendar();
    void priority();
    void customTitle_data();
    void customTitle();
    void spaceOpensEditor();
    void arrowStepsAreStepsEach();
    void leavingCellCommits_data();
    void leavingCellCommits();
    void tabStepsAlongTheRow_data();
    void tabStepsAlongTheRow();
    void rowTypedWithTab();
    void dateTypedOnTheCell_data();
    void dateTypedOnTheCell();
    void durationsTypedDownAColumn();
    void refusedValueKeepsTheCell_data();
    void refusedValueKeepsTheCell();
};

// Sets the process-wide state that the tests take for granted. The locale is fixed because typed
// dates and numbers are written and read with it, so the results do not depend on the machine's
// language.
void TestGridEdits::initTestCase()
{
    ProjectFixture::fillVocabulary();
    ProjectFixture::useFormats();
    TLVersion::s_locale = QLocale(QLocale::English, QLocale::UnitedStates);
    DialogSeam::setTestMode(true);
}

void TestGridEdits::init()
{
    DialogSeam::clear();
    // The guard is static and would carry over from the last commit of the previous test, where it
    // could hold back the first commit of this one.
    GtTreeView::s_textEditGuard = 0;
}

// Runs after a failed test as well, so changed formats or a renamed custom column do not reach the
// next one. The check comes last because a failing QCOMPARE returns at once and would skip the
// restoring lines.
void TestGridEdits::cleanup()
{
    ProjectFixture::useFormats();
    // customTitle renames the column, and this name table is static, so the entry is written back
    // for the grids built later.
    RowColumnData::s_columnNames.insert(int(GridColumnKind::Customize), QStringLiteral("Customize"));
    QCOMPARE(DialogSeam::unanswered(), QStringList());
}

// Return reaches the commit by two routes, and the test shows that the name, the history and the
// host's edit notice each change just once.
void TestGridEdits::nameCommitsOnceOnReturn()
{
    GridHarness h(QString::fromLatin1(plan));
    const QByteArray before = ProjectFixture::snapshot(*h.doc());
    click(h.viewport(), h.cell(1, GridColumnKind::Task) + QPoint(30, 0));
    QVERIFY(h.grid->textEdit()->isVisible());
    h.grid->textEdit()->setText(QStringLiteral("Drafting"));
    // The line edit reports editingFinished and passes Return on to the grid, which commits
    // again: the guard makes it one step.
    QTest::keyClick(h.grid->textEdit(), Qt::Key_Return);
    QCOMPARE(h.doc()->getTaskInfoByID(2)->Name, QStringLiteral("Drafting"));
    QCOMPARE(undoNames(h.doc()), QStringList({ QStringLiteral("Modify") }));
    QVERIFY(!h.grid->textEdit()->isVisible());
    QVERIFY(h.doc()->m_modified);
    // One entry with both flags means that the host was told once, with the text change and the
    // history change together.
    QCOMPARE(h.host.m_edits, QList<unsigned int> { TLChange::Text | ViewChange::History });
    QVERIFY(h.undoRedoRoundTrip(before, QStringLiteral("Modify")));

    // The same text again records nothing.
    GtTreeView::s_textEditGuard = 0;
    // The guard was cleared above so that it cannot be what holds this commit back; the history
    // stays at one step because the text equals the name already stored.
    h.grid->textEdit()->setText(QStringLiteral("Drafting"));
    // One commit method serves the text cells: the current cell decides whether the text goes to
    // the name, the baseline cost, the notes or the custom text, as the tests below show.
    h.grid->taskNameBCostNotesEdit();
    QCOMPARE(undoNames(h.doc()).size(), 1);
}

void TestGridEdits::namesTypedInQuickSuccession()
{
    // A name typed right after another, before any time passes: the second is not lost.
    GridHarness h(QString::fromLatin1(plan));
    const QByteArray before = ProjectFixture::snapshot(*h.doc());
    // Rows 1 and 2 are the tasks with IDs 2 and 3. Nothing in the loop resets s_textEditGuard, so
    // a guard still holding after the first name would swallow the second one and fail the test.
    for (const auto &[row, name] : { std::pair<int, QString> { 1, QStringLiteral("Drafting") },
             std::pair<int, QString> { 2, QStringLiteral("Making") } }) {
        click(h.viewport(), h.cell(row, GridColumnKind::Task) + QPoint(30, 0));
        QVERIFY(h.grid->textEdit()->isVisible());
        h.grid->textEdit()->setText(name);
        QTest::keyClick(h.grid->textEdit(), Qt::Key_Return);
    }
    QCOMPARE(h.doc()->getTaskInfoByID(2)->Name, QStringLiteral("Drafting"));
    QCOMPARE(h.doc()->getTaskInfoByID(3)->Name, QStringLiteral("Making"));
    QCOMPARE(undoNames(h.doc()), QStringList({ QStringLiteral("Modify"), QStringLiteral("Modify") }));
    // Two names are two steps, so both have to be undone before the document can equal the first
    // snapshot.
    h.doc()->m_actionManager.undo(2);
    QCOMPARE(ProjectFixture::snapshot(*h.doc()), before);
}

void TestGridEdits::duplicateNameAsks_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("renamed");
    // The answer is what the queued box returns, and renamed tells whether the typed text should
    // end up as the name.
    QTest::newRow("another task's name, OK") << QStringLiteral("Build") << int(QMessageBox::Ok) << true;
    QTest::newRow("another task's name, Cancel") << QStringLiteral("Build") << int(QMessageBox::Cancel) << false;
    QTest::newRow("blanks around another name") << QStringLiteral(" Build ") << int(QMessageBox::Cancel) << false;
    // The text differs from "Design" only by its blanks, yet the question still comes up, and OK
    // stores the name with the blanks in it.
    QTest::newRow("blanks around its own name") << QStringLiteral("Design  ") << int(QMessageBox::Ok) << true;
}

// Commits a name that some task already has and follows both answers. The box is raised inside the
// commit call, so the answer is queued before it.
void TestGridEdits::duplicateNameAsks()
{
    QFETCH(QString, typed);
    QFETCH(int, answer);
    QFETCH(bool, renamed);
    GridHarness h(QString::fromLatin1(plan));
    const QByteArray before = ProjectFixture::snapshot(*h.doc());
    click(h.viewport(), h.cell(1, GridColumnKind::Task) + QPoint(30, 0));
    h.grid->textEdit()->setText(typed);
    DialogSeam::queueAnswer(answer);
    h.grid->taskNameBCostNotesEdit();
    QVERIFY(DialogSeam::messageTexts().join(QString()).contains(QStringLiteral("Duplicate task name!")));
    // After the box the grid reports that it will skip the next press, and the edited row is still
    // the only one selected, whichever answer was given.
    QVERIFY(h.grid->skipNextPress());
    QCOMPARE(h.grid->selectedRows(), QList<int>({ 1 }));
    if (!renamed) {
        QCOMPARE(h.doc()->getTaskInfoByID(2)->Name, QStringLiteral("Design"));
        QVERIFY(undoNames(h.doc()).isEmpty());
        QCOMPARE(ProjectFixture::snapshot(*h.doc()), before);
        // The editor shows the name kept: its Return and focus change ask nothing more.
        QCOMPARE(h.grid->textEdit()->text(), QStringLiteral("Design"));
        // The count is taken before Return, so that a second question, raised by the key or by the
        // focus change it causes, would show as a larger number.
        const int asked = DialogSeam::messageTexts().size();
        QTest::keyClick(h.grid->textEdit(), Qt::Key_Return);
        QCOMPARE(DialogSeam::messageTexts().size(), asked);
        QCOMPARE(ProjectFixture::snapshot(*h.doc()), before);
        return;
    }
    // The name is compared with the text exactly as typed: accepted blanks are stored, not
    // trimmed.
    QCOMPARE(h.doc()->getTaskInfoByID(2)->Name, typed);
    QVERIFY(h.undoRedoRoundTrip(before, QStringLiteral("Modify")));
}

// A percent typed in the cell is read as written, in the written form or in the language's
// own; any other text is refused with one message, and the task and the history stay.
void TestGridEdits::progress_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("leave");
    // Percentages are stored as fractions, so "50.5" gives 0.505. A negative value cannot be a
    // real result and so serves as the mark for refused input.
    QTest::addColumn<double>("stored"); // -1: refused, the task keeps its 10 %
    const QString en = QStringLiteral("en_US");
    const QString de = QStringLiteral("de_DE");
    const int enter = Qt::Key_Return;
    const int down = Qt::Key_Down;
    QTest::newRow("a number") << en << "40" << enter << 0.4;
    QTest::newRow("a percent sign") << en << "50%" << enter << 0.5;
    QTest::newRow("blanks around") << en << " 50 % " << down << 0.5;
    QTest::newRow("a decimal point") << en << "50.5" << down << 0.505;
    QTest::newRow("the language's decimal comma") << de << "50,5" << down << 0.505;
    QTest::newRow("a decimal point in a comma language") << de << "50.5" << enter << 0.505;
    QTest::newRow("all of it") << en << "100" << enter << 1.0;
    QTest::newRow("none of it") << en << "0" << enter << 0.0;
    // In English the comma is not a decimal sign, so "50,5" must be refused and not read as 505 or
    // 50.5. The German row above accepts the same text as 0.505.
    QTest::newRow("a comma that is no decimal") << en << "50,5" << down << -1.0;
    QTest::newRow("a letter for a digit") << en << "7o" << down << -1.0;
    QTest::newRow("more than all") << en << "150%" << enter << -1.0;
    QTest::newRow("negative") << en << "-20" << enter << -1.0;
    // "1,000" is refused as a whole; it is not cut down to 1 at the comma nor capped at 100.
    QTest::newRow("digit groups") << en << "1,000" << enter << -1.0;
    QTest::newRow("empty") << en << "" << enter << -1.0;
}

// Types the text into the progress cell of "Loose", leaves it by the row's key, and then checks
// either the stored fraction or that nothing but one message came of it.
void TestGridEdits::progress()
{
    QFETCH(QString, language);
    QFETCH(QString, typed);
    QFETCH(int, leave);
    QFETCH(double, stored);
    const QLocale kept = TLVersion::s_locale;
    // The guard puts the locale back on every return, including the early ones hidden in QVERIFY
    // and QCOMPARE, which leave the function when they fail.
    const auto restore = qScopeGuard([kept] { TLVersion::s_locale = kept; });
    TLVersion::s_locale = QLocale(language);
    // "Loose" has no predecessor; it starts at 10 % so that every value is a change.
    GridHarness h(QString::fromLatin1(plan).replace(QStringLiteral("Loose |"), QStringLiteral("Loose | pct=10 |")));
    const QByteArray before = ProjectFixture::snapshot(*h.doc());
    QLineEdit *line = openCellEditor(h, 3, GridColumnKind::Progress);
    QVERIFY(line);
    // The old text is deleted by a key of its own because the "empty" row types nothing
    // afterwards: selecting alone would leave the old number in the field.
    line->selectAll();
    QTest::keyClick(line, Qt::Key_Delete);
    QTest::keyClicks(line, typed);
    // The handler is queued for refused values only; for accepted ones the test ends by checking
    // that no message appeared.
    if (stored < 0) {
        // The box takes the focus, as a modal one does: the field's own commit says nothing more.
        DialogSeam::queueHandler([line](QDialog *) {
            QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
            QCoreApplication::sendEvent(line, &out);
            return int(QMessageBox::Ok);
        });
    }
    leaveCell(h, line, leave);
    if (stored < 0) {
        // The list must hold exactly one text, which also proves that the focus loss sent from
        // inside the box raised no second message. The message quotes the typed text without its
        // outer blanks.
        QCOMPARE(DialogSeam::messageTexts(),
            QStringList { QStringLiteral("\"%1\" is not a percentage. Type a number from 0 to 100, such as 50.")
                              .arg(typed.trimmed()) });
        QCOMPARE(ProjectFixture::snapshot(*h.doc()), before);
        QVERIFY(undoNames(h.doc()).isEmpty());
        // A refusal overrides the way out: even after Down the spin box stays open and row 3 stays
        // current, so the value can be corrected.
        QVERIFY(h.grid->valueSpinBox()->isVisible());
        QCOMPARE(h.grid->currentRow(), 3);
        return;
    }
    QCOMPARE(h.doc()->getTaskInfoByID(4)->Percent, stored);
    QVERIFY(h.undoRedoRoundTrip(before, QStringLiteral("Modify")));
    QVERIFY(DialogSeam::messageTexts().isEmpty());
}

// The progress rule holds a percent back behind an unfinished predecessor and says so once,
// however the edit ends: the box's focus change commits nothing a second time.
void TestGridEdits::progressWaitsForPredecessor_data()
{
    QTest::addColumn<int>("leave"); // 0: the commit called as the editor's own
    QTest::newRow("commit") << 0;
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Down") << int(Qt::Key_Down);
    QTest::newRow("Tab") << int(Qt::Key_Tab);
}

// Types 80 % for a task whose predecessor stands at 0 % and expects 0 to be stored, with one
// message and one step, whether the commit is called directly or caused by a key.
void TestGridEdits::progressWaitsForPredecessor()
{
    QFETCH(int, leave);
    GridHarness h(QString::fromLatin1(plan));
    // Written straight into the model before the snapshot, so it belongs to the starting state and
    // is no undo step. With 0.3 to start from, being held back to 0 is a real change that the
    // history must record.
    h.doc()->getTaskInfoByID(3)->Percent = 0.3; // "Build" waits for "Design" (0 %)
    const QByteArray before = ProjectFixture::snapshot(*h.doc());
    QLineEdit *line = openCellEditor(h, 2, GridColumnKind::Progress);
    QVERIFY(line);
    line->selectAll();
    QTest::keyClicks(line, QStringLiteral("80"));
    // The focus loss is sent while the box is still open, the moment at which a second commit of
    // the same text could slip in.
    DialogSeam::queueHandler([line](QDialog *) {
        QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QCoreApplication::sendEvent(line, &out);
        return int(QMessageBox::Ok);
    });
    // durationEditText is the commit of the shared spin box, so it serves progress as well as
    // duration, according to the current column.
    if (leave == 0)
        h.grid->durationEditText(line->text());
    else
        leaveCell(h, line, leave);
    QCOMPARE(h.doc()->getTaskInfoByID(3)->Percent, 0.0);
    QCOMPARE(DialogSeam::messageTexts(), QStringList({ QStringLiteral("Make sure the front task is complete.") }));
    QVERIFY(h.undoRedoRoundTrip(before, QStringLiteral("Modify")));

    // A finished predecessor lets the value through.
    DialogSeam::clear();
    // Row 5 is "After done", whose predecessor "Done" stands at 100 %. The messages were cleared
    // just before, so the last check speaks for this edit alone.
    h.grid->updataItem(5, h.column(GridColumnKind::Progress), false);
    h.grid->durationEditText(QStringLiteral("60"));
    QCOMPARE(h.doc()->getTaskInfoByID(6)->Percent, 0.6);
    QVERIFY(DialogSeam::messageTexts().isEmpty());
}

void TestGridEdits::baselineCost_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    // Stored and shown text differ on purpose: an empty cost is stored as an empty string but
    // shown as $0, and a negative one is stored as 0.
    QTest::newRow("empty") << QString() << QString() << QStringLiteral("$0");
    QTest::newRow("currency sign alone") << QStringLiteral(" $ ") << QString() << QStringLiteral("$0");
    QTest::newRow("negative") << QStringLiteral("-12") << QStringLiteral("0") << QStringLiteral("$0");
    // The currency sign and the grouping are dropped and the number is rounded to two decimals:
    // "$1,234.567" is stored as "1234.57" and shown again as "$1,234.57".
    QTest::newRow("grouped") << QStringLiteral("$1,234.567") << QStringLiteral("1234.57")
                             << QStringLiteral("$1,234.57");
}

// Commits a typed cost and compares both the plain number kept in the task and the formatted text
// that the editor shows afterwards.
void TestGridEdits::baselineCost()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    // "Loose" is given a cost of 5 so that the empty and the zero results are changes too; without
    // one, those rows might have no step to round-trip.
    GridHarness h(QString::fromLatin1(plan).replace(QStringLiteral("Loose |"), QStringLiteral("Loose | cost=5 |")));
    h.showAllColumns();
    const QByteArray before = ProjectFixture::snapshot(*h.doc());
    h.grid->updataItem(3, h.column(GridColumnKind::BaselineCost), false);
    h.grid->textEdit()->setText(typed);
    h.grid->taskNameBCostNotesEdit();
    QCOMPARE(h.doc()->getTaskInfoByID(4)->BaselineCost, stored);
    QCOMPARE(h.grid->textEdit()->text(), shown);
    QVERIFY(h.undoRedoRoundTrip(before, QStringLiteral("Modify")));
}

// Runs the same commit for the two free-text columns and checks that the text lands in the field
// belonging to the current column.
void TestGridEdits::notesAndCustomText()
{
    GridHarness h(QString::fromLatin1(plan));
    h.showAllColumns();
    for (GridColumnKind kind : { GridColumnKind::Notes, GridColumnKind::Customize }) {
        GtTreeView::s_textEditGuard = 0;
        // Taken anew for each column, because the second round starts from a document that already
        // holds the notes from the first.
        const QByteArray before = ProjectFixture::snapshot(*h.doc());
        h.grid->updataItem(4, h.column(kind), false);
        h.grid->textEdit()->setText(QStringLiteral("checked"));
        h.grid->taskNameBCostNotesEdit();
        const TLTaskInfo *task = h.doc()->getTaskInfoByID(5);
        // The text of the custom column is kept in CustomizeColunmName; the column's title is
        // separate and is covered by customTitle.
        QCOMPARE(kind == GridColumnKind::Notes ? task->Notes : task->CustomizeColunmName, QStringLiteral("checked"));
        QVERIFY(h.undoRedoRoundTrip(before, QStringLiteral("Modify")));
    }
}

// A typed duration of 0 turns the task into a milestone. Summary tasks refuse a typed duration
// without a message or a step.
void TestGridEdits::durationZeroMakesMilestone()
{
    GridHarness h(QString::fromLatin1(plan));
    const QByteArray before = ProjectFixture::snapshot(*h.doc());
    h.grid->updataItem(3, h.column(GridColumnKind::Duration), false);
    h.grid->durationEditText(QStringLiteral("0"));
    const TLTaskInfo *task = h.doc()->getTaskInfoByID(4);
    QVERIFY(task->Milestone);
    // Times are whole seconds, so a milestone finishes one second after its start although its
    // duration is 0. Code that takes the duration as finish minus start would get 1 here.
    QCOMPARE(task->Finish, task->Start + 1);
    QCOMPARE(task->DurationSecs, 0u);
    QVERIFY(h.undoRedoRoundTrip(before, QStringLiteral("Modify")));

    // A summary's duration is its sub-tasks': nothing happens.
    h.grid->updataItem(0, h.column(GridColumnKind::Duration), false);
    h.grid->durationEditText(QStringLiteral("9"));
    // The round trip ends with the step redone, so the history still holds the milestone's step; a
    // count of 1 shows that the edit of row 0 added none.
    QCOMPARE(undoNames(h.doc()).size(), 1);
}

// Checks that a new duration reaches the finish and the bar drawn from it, and that committing the
// same value again is no step.
void TestGridEdits::durationMovesFinish()
{
    GridHarness h(QString::fromLatin1(plan));
    const QByteArray before = ProjectFixture::snapshot(*h.doc());
    const TLTaskInfo *task = h.doc()->getTaskInfoByID(4);
    // The bar's end is copied before the edit because the task pointer shows the changed object
    // afterwards.
    const double barEnd = task->BarEnd.x();
    h.grid->updataItem(3, h.column(GridColumnKind::Duration), false);
    h.grid->durationEditText(QStringLiteral("3"));
    QCOMPARE(TLTaskInfo::getDurValueByTaskInfo(h.doc(), task), 3.0);
    // The bar follows the finish, whether or not the chart is there.
    QVERIFY(task->BarEnd.x() != barEnd);
    QVERIFY(h.undoRedoRoundTrip(before, QStringLiteral("Modify")));

    // The same duration again changes nothing and records nothing.
    h.grid->durationEditText(QStringLiteral("3"));
    QCOMPARE(undoNames(h.doc()).size(), 1);
}

// A working day from half past eight caps hours and minutes by its true length.
void TestGridEdits::halfHourDayCapsDurations_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<double>("cap");
    // The cap is 17144 working days in the chosen unit. With 8.5 hours a day that is 17144 * 8.5 =
    // 145724 hours, or 1028640 * 8.5 = 8743440 minutes, where 1028640 is 17144 * 60. A day length
    // cut to whole hours would miss both.
    QTest::newRow("hours") << int(TLTaskInfo::Hour) << 17144 * 8.5;
    QTest::newRow("minutes") << int(TLTaskInfo::Minute) << 1028640 * 8.5;
    QTest::newRow("days stay days") << int(TLTaskInfo::Day) << 17144.0;
}

// Asks for a value far above the limit and expects the cap, then for one far below it and expects
// the value unchanged.
void TestGridEdits::halfHourDayCapsDurations()
{
    QFETCH(int, unit);
    QFETCH(double, cap);
    GridHarness h(QString::fromLatin1(plan));
    TLDocument *doc = h.doc();
    // The fixture's own working times have to go first, or the two new spans would be added to
    // them and the day would be too long.
    doc->clearDayTimes();
    // Spans are given in seconds after midnight: 8:30 to 12:00 is 3.5 hours and 13:00 to 18:00 is
    // 5, together 8.5.
    doc->m_dayTimes.append(new TLDayTime(8 * 3600 + 1800, 12 * 3600));
    doc->m_dayTimes.append(new TLDayTime(13 * 3600, 18 * 3600));
    QCOMPARE(h.grid->accordToUnitSetSboxValue(doc, unit, 1e12), cap);
    QCOMPARE(h.grid->accordToUnitSetSboxValue(doc, unit, 12.0), 12.0);
}

void TestGridEdits::typedDatesGoThroughEditLayer_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("finish");
    // Each format is run for both ends of the task. They differ in field order, separator and
    // padding, and the last one carries the name of the weekday as well.
    for (const char *format : { "yyyy-MM-dd", "MM/dd/yyyy", "yyyy/M/d ddd" }) {
        QTest::addRow("start %s", format) << QString::fromLatin1(format) << false;
        QTest::addRow("finish %s", format) << QString::fromLatin1(format) << true;
    }
}

// Types a date into the Start or Finish editor in its own display format and checks that the
// stored seconds are those which the edit layer's conversion gives for the same date.
void TestGridEdits::typedDatesGoThroughEditLayer()
{
    QFETCH(QString, format);
    QFETCH(bool, finish);
    // Set before the harness is built, so that the grid and its editor start out with this format.
    ProjectFixture::useFormats(format);
    GridHarness h(QString::fromLatin1(plan));
    // A date past the axis would zoom the timescale to fit, view state that no undo step
    // keeps; the zoom is held still so that the step's own round trip is what is checked.
    h.doc()->m_autoZoom = false;
    const QByteArray before = ProjectFixture::snapshot(*h.doc());
    const int column = h.column(finish ? GridColumnKind::Finish : GridColumnKind::Start);
    h.grid->updataItem(3, column, false);
    h.grid->enterToEditTask();
    QDateTimeEdit *edit = h.grid->dateTimeEdit();
    QVERIFY(edit->isVisible());
    QCOMPARE(edit->displayFormat(), format);
    // Typed over the whole text, in the editor's display format.
    const QDateTime typed(QDate(2024, 1, 24), QTime(0, 0));
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    // The text is written with the same locale and format that the editor reads; for the third
    // format it is "2024/1/24 Wed". With everything selected, the first key replaces the old date.
    QTest::keyClicks(edit, TLVersion::s_locale.toString(typed, format));
    QCOMPARE(edit->date(), typed.date());
    QTest::keyClick(edit, Qt::Key_Return);
    // The edit layer's one rule: a date picked without a time is that whole day.
    const TLTaskInfo *task = h.doc()->getTaskInfoByID(4);
    // The two ends are converted by different functions. The finish is also read back through
    // showDateTime and not as a plain date, since the end of a whole day can be stored as the
    // midnight that begins the next one.
    if (finish) {
        QCOMPARE(task->Finish, TLTaskEdits::finishFromClock(h.doc(), edit->dateTime()));
        QCOMPARE(TLTaskInfo::showDateTime(h.doc(), task->Finish, false).date(), typed.date());
    } else {
        QCOMPARE(task->Start, TLTaskEdits::startFromClock(h.doc(), edit->dateTime()));
        QCOMPARE(QDateTime::fromSecsSinceEpoch(task->Start).date(), typed.date());
    }
    QCOMPARE(undoNames(h.doc()), QStringList({ QStringLiteral("Modify") }));
    QVERIFY(h.undoRedoRoundTrip(before, QStringLiteral("Modify")));
}

// The drop-down calendar is made by the first press or key that may open it, not with the
// grid, and shows its day grid however it came.
void TestGridEdits::dateEditorCalendarGrid_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("press") << false;
    QTest::newRow("key") << true;
}

// Uses a DateTimeEdit on its own, without a grid. After one Up key or one press the calendar must
// exist and show its grid lines.
void TestGridEdits::dateEditorCalendarGrid()
{
    QFETCH(bool, byKey);
    DateTimeEdit edit;
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    if (byKey)
        QTest::keyClick(&edit, Qt::Key_Up);
    else
        QTest::mousePress(&edit, Qt::LeftButton, {}, edit.rect().center());
    QVERIFY(edit.calendarWidget());
    QVERIFY(edit.calendarWidget()->isGridVisible());
    // The release pairs the press above, so that no mouse button counts as held when the next test
    // begins.
    if (!byKey)
        QTest::mouseRelease(&edit, Qt::LeftButton, {}, edit.rect().center());
}

// Follows the keyboard focus through the date editor: losing it commits and closes the editor,
// except for the one loss that follows a press inside it.
void TestGridEdits::dateEditorFocusOut()
{
    GridHarness h(QString::fromLatin1(plan));
    QApplication::setActiveWindow(h.grid.get());
    // Without an active window QApplication::focusWidget() is null, so the focus checks below
    // could not succeed.
    QVERIFY(QTest::qWaitForWindowActive(h.grid.get()));
    const int column = h.column(GridColumnKind::Start);
    h.grid->updataItem(3, column, false);
    h.grid->enterToEditTask();
    auto *edit = qobject_cast<DateTimeEdit *>(h.grid->dateTimeEdit());
    QVERIFY(edit && edit->isVisible());
    // Opened from the keyboard, it takes the keys at once (its text field hands the focus to
    // the editor itself).
    auto *line = edit->findChild<QLineEdit *>();
    // Focus changes and the editor's closing may take a turn of the event loop, so these checks
    // are retried and not made at once.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(edit));
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, TLVersion::s_locale.toString(QDate(2024, 1, 24), edit->displayFormat()));
    QCOMPARE(edit->date(), QDate(2024, 1, 24));

    // Focus elsewhere: the typed date is committed, then the editor goes.
    h.viewport()->setFocus();
    QTRY_VERIFY(!edit->isVisible());
    QCOMPARE(QDateTime::fromSecsSinceEpoch(h.doc()->getTaskInfoByID(4)->Start).date(), QDate(2024, 1, 24));

    // A press in the editor (which opens the calendar from its arrow) keeps it through the
    // next focus change, once.
    h.grid->updataItem(3, column, false);
    h.grid->enterToEditTask();
    QVERIFY(edit->isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(edit));
    // The press is left without a release: the flag it sets is what keeps the editor open through
    // the next loss of focus.
    QTest::mousePress(edit, Qt::LeftButton, {}, edit->rect().center());
    QVERIFY(edit->isMousePressed());
    // The first loss of focus only uses up the flag. The editor stays visible, gets the focus back
    // by setLineEditFocus, and closes on the second loss.
    h.viewport()->setFocus();
    QTRY_VERIFY(!edit->isMousePressed());
    QVERIFY(edit->isVisible());
    edit->setLineEditFocus();
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(edit));
    QVERIFY(line->isVisible());
    h.viewport()->setFocus();
    QTRY_VERIFY(!edit->isVisible());
}

void TestGridEdits::baselineDates_data()
{
    QTest::addColumn<bool>("finish");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    // The fixture's baseline runs 2024-01-15 .. 2024-01-17 (midnight).
    QTest::newRow("start") << false << QStringLiteral("2024-01-16") << "2024-01-16T00:00:00"
                           << "2024-01-17T00:00:00";
    // Here the new start overtakes the finish of the 17th, so the finish is moved to exactly one
    // day after it. The typed 09:00 is stored as 02:40, so a stored baseline time must not be
    // taken for the clock time that was typed.
    QTest::newRow("start past finish") << false << QStringLiteral("2024-01-18 09:00") << "2024-01-18T02:40:00"
                                       << "2024-01-19T02:40:00";
    // A finish without a time includes its whole day, so the 19th is stored as the midnight that
    // begins the 20th.
    QTest::newRow("finish date alone is that whole day")
        << true << QStringLiteral("2024-01-19") << "2024-01-15T00:00:00"
        << "2024-01-20T00:00:00";
    // Clearing one end leaves the other alone, and text made up of blanks counts as empty.
    QTest::newRow("empty start clears") << false << QString() << QString() << "2024-01-17T00:00:00";
    QTest::newRow("empty finish clears") << true << QStringLiteral("  ") << "2024-01-15T00:00:00" << QString();
}

// Opens the baseline cell by a press, sets the text and calls the commit directly, then compares
// both ends, since an edit of one may move the other.
void TestGridEdits::baselineDates()
{
    QFETCH(bool, finish);
    QFETCH(QString, typed);
    QFETCH(QString, start);
    QFETCH(QString, end);
    GridHarness h(QString::fromLatin1(plan));
    h.showAllColumns();
    const QByteArray before = ProjectFixture::snapshot(*h.doc());
    const int column = h.column(finish ? GridColumnKind::BaselineFinish : GridColumnKind::BaselineStart);
    h.scrollTo(column);
    click(h.viewport(), h.cell(3, column));
    QVERIFY(h.grid->baselineEdit()->isVisible());
    h.grid->baselineEdit()->setText(typed);
    h.grid->baselineEditFinished();
    const TLTaskInfo *task = h.doc()->getTaskInfoByID(4);
    // Zero means that no date is set and is turned into an empty string, so the table can state a
    // cleared end as empty text and not as a date in 1970.
    auto shown = [&](unsigned int value) {
        return value == 0 ? QString() : QDateTime::fromSecsSinceEpoch(value).toString(Qt::ISODate);
    };
    QCOMPARE(shown(task->BaseStart), start);
    QCOMPARE(shown(task->BaseFinish), end);
    QVERIFY(h.undoRedoRoundTrip(before, QStringLiteral("Modify")));
}

// The baseline cell's calendar is made when its button first opens it; the day clicked in it
// is the baseline start, one step, and the calendar closes.
void TestGridEdits::baselineFromCalendar()
{
    GridHarness h(QString::fromLatin1(plan));
    h.showAllColumns();
    const QByteArray before = ProjectFixture::snapshot(*h.doc());
    const int column = h.column(GridColumnKind::BaselineStart);
    h.scrollTo(column);
    click(h.viewport(), h.cell(3, column));
    QVERIFY(h.grid->baselineEdit()->isVisible());
    // No calendar may exist while just the cell is open; the later search then finds the one that
    // the button made.
    QVERIFY(!h.grid->findChild<QCalendarWidget *>());
    h.grid->clickBaselinTimeBtn();
    auto *calendar = h.grid->findChild<QCalendarWidget *>();
    QVERIFY(calendar);
    QVERIFY(calendar->isVisible());
    QCOMPARE(calendar->selectedDate(), QDate(2024, 1, 15));
    // The signal is emitted directly, which spares the test from finding the day's position inside
    // the calendar.
    emit calendar->clicked(QDate(2024, 1, 16));
    QVERIFY(!calendar->isVisible());
    QCOMPARE(QDateTime::fromSecsSinceEpoch(h.doc()->getTaskInfoByID(4)->BaseStart).date(), QDate(2024, 1, 16));
    QVERIFY(h.undoRedoRoundTrip(before, QStringLiteral("Modify")));

    // The button closes an open calendar, and the same one opens again.
    h.grid->clickBaselinTimeBtn();
    QVERIFY(calendar->isVisible());
    h.grid->clickBaselinTimeBtn();
    QVERIFY(!calendar->isVisible());
    // The button shows and hides one calendar; a new one for each opening would pile up as
    // children of the grid.
    QCOMPARE(h.grid->findChildren<QCalendarWidget *>().size(), 1);
}

void TestGridEdits::baselineReadsEveryFormat_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("date");
    QTest::newRow("first format") << QStringLiteral("2024-01-22") << QDate(2024, 1, 22);
    QTest::newRow("second format") << QStringLiteral("23.01.2024") << QDate(2024, 1, 23);
    // The third format has no time part, yet text with a time after the date is still read.
    QTest::newRow("third format with time") << QStringLiteral("Jan 24, 2024 10:30") << QDate(2024, 1, 24);
    // "soon" fits none of the formats. The expected date is the fixture's own baseline start,
    // which the test also uses as the mark for a refused value.
    QTest::newRow("unreadable is refused") << QStringLiteral("soon") << QDate(2024, 1, 15);
}

// Sets three date formats and types one date in each style. All three must be read, not just the
// first format, in which the cell displays its dates.
void TestGridEdits::baselineReadsEveryFormat()
{
    QFETCH(QString, typed);
    QFETCH(QDate, date);
    GridHarness h(QString::fromLatin1(plan));
    // Replaced after the harness is built, for this test alone; cleanup calls useFormats to
    // restore the list.
    DataFormat::s_dateFormats
        = { QStringLiteral("yyyy-MM-dd"), QStringLiteral("dd.MM.yyyy"), QStringLiteral("MMM d, yyyy") };
    h.showAllColumns();
    const QByteArray before = ProjectFixture::snapshot(*h.doc());
    h.grid->updataItem(3, h.column(GridColumnKind::BaselineStart), false);
    h.grid->baselineEdit()->setText(typed);
    h.grid->baselineEditFinished();
    QCOMPARE(QDateTime::fromSecsSinceEpoch(h.doc()->getTaskInfoByID(4)->BaseStart).date(), date);
    // A refused text must leave the document and the history as they were, whereas an accepted one
    // has a step to round-trip.
    if (date == QDate(2024, 1, 15)) {
        QCOMPARE(ProjectFixture::snapshot(*h.doc()), before);
        QVERIFY(undoNames(h.doc()).isEmpty());
    } else {
        QVERIFY(h.undoRedoRoundTrip(before, QStringLiteral("Modify")));
    }
}

// The combo box's index is the stored priority. Return is sent to the grid, not to the box, and it
// is the grid that commits the choice and hides the box.
void TestGridEdits::priority()
{
    GridHarness h(QString::fromLatin1(plan));
    const QByteArray before = ProjectFixture::snapshot(*h.doc());
    click(h.viewport(), h.cell(3, GridColumnKind::Priority));
    QVERIFY(h.grid->priorityBox()->isVisible());
    h.grid->priorityBox()->setCurrentIndex(6);
    QTest::keyClick(h.grid.get(), Qt::Key_Return);
    QCOMPARE(h.doc()->getTaskInfoByID(4)->Priority, 6);
    QVERIFY(!h.grid->priorityBox()->isVisible());
    QVERIFY(h.undoRedoRoundTrip(before, QStringLiteral("Modify")));
}

void TestGridEdits::customTitle_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("title");
    QTest::newRow("new title") << QStringLiteral("Owner") << QStringLiteral("Owner");
    QTest::newRow("empty refused") << QStringLiteral("  ") << QStringLiteral("Customize");
    // "Start" is the title of a fixed column, so taking it would leave two columns with one name.
    QTest::newRow("a fixed title refused") << QStringLiteral("Start") << QStringLiteral("Customize");
}

// Renames the custom column by a double click on its header. A refused title leaves both the title
// and the history as they were.
void TestGridEdits::customTitle()
{
    QFETCH(QString, typed);
    QFETCH(QString, title);
    GridHarness h(QString::fromLatin1(plan));
    // The column is made visible directly in the model and the views are refreshed before its
    // index is asked for. The snapshot follows later, so showing the column is not part of the
    // step under test.
    h.doc()->m_rowColumn->getColumnDataByName(QStringLiteral("Customize"))->IsHide = false;
    h.host.refreshViews(true);
    const int column = h.column(GridColumnKind::Customize);
    QVERIFY(column > 0);
    const QByteArray before = ProjectFixture::snapshot(*h.doc());
    h.scrollTo(column);
    doubleClick(h.viewport(), h.header(column));
    QVERIFY(h.grid->customizeTitleEdit()->isVisible());
    h.grid->customizeTitleEdit()->setText(typed);
    // Nothing changes while typing; the title is taken when the edit ends.
    QCOMPARE(GridCellText::customTitle(h.doc()), QStringLiteral("Customize"));
    QTest::keyClick(h.grid.get(), Qt::Key_Return);
    QCOMPARE(GridCellText::customTitle(h.doc()), title);
    // The title is also the column's key in the document, so both must change together.
    QCOMPARE(h.doc()->m_rowColumn->getColumnDataByColumn(column)->Key, title);
    if (title == QStringLiteral("Customize")) {
        QVERIFY(undoNames(h.doc()).isEmpty());
        return;
    }
    // The column keeps its kind under the new title, so code that needs this column should ask for
    // the kind and not for the name.
    QCOMPARE(h.grid->columnKind(column), GridColumnKind::Customize);
    QVERIFY(h.undoRedoRoundTrip(before, QStringLiteral("Modify")));
}

// Space opens the editor that fits the current cell, with the old value in it, and no editor of
// the cell visited before stays visible.
void TestGridEdits::spaceOpensEditor()
{
    GridHarness h(QString::fromLatin1(plan));
    h.grid->updataItem(1, h.column(GridColumnKind::Task), false);
    key(h.grid.get(), Qt::Key_Space);
    QVERIFY(h.grid->textEdit()->isVisible());
    QCOMPARE(h.grid->textEdit()->text(), QStringLiteral("Design"));
    h.grid->updataItem(3, h.column(GridColumnKind::Duration), false);
    key(h.grid.get(), Qt::Key_Space);
    QVERIFY(h.grid->valueSpinBox()->isVisible());
    QVERIFY(!h.grid->textEdit()->isVisible());
}

// A click on the spin box's up arrow commits at once, so two clicks are two steps that can be
// undone singly, while the editor stays open and shows the new value.
void TestGridEdits::arrowStepsAreStepsEach()
{
    GridHarness h(QString::fromLatin1(plan));
    h.grid->updataItem(3, h.column(GridColumnKind::Duration), false);
    key(h.grid.get(), Qt::Key_Space);
    DoubleSpinBox *box = h.grid->valueSpinBox();
    QVERIFY(box->isVisible());
    const TLTaskInfo *task = h.doc()->getTaskInfoByID(4);
    const double before = TLTaskInfo::getDurValueByTaskInfo(h.doc(), task);
    QTest::mouseClick(box->upButton(), Qt::LeftButton);
    QTest::mouseClick(box->upButton(), Qt::LeftButton);
    QCOMPARE(TLTaskInfo::getDurValueByTaskInfo(h.doc(), task), before + 2);
    QCOMPARE(undoNames(h.doc()), QStringList({ QStringLiteral("Modify"), QStringLiteral("Modify") }));
    QCOMPARE(box->value(), before + 2);
}

// Every way out of a cell but Escape ends its edit as Return does: the typed value is in the
// task as one step, the document is the one Return leaves, and the editor is closed.
void TestGridEdits::leavingCellCommits_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("leave");
    // The edited cell is in row 3, so Down leads to 4 and Up to 2; Tab stays in the row and the
    // press goes to row 5.
    QTest::addColumn<int>("rowAfter");
    // The current column after, counted from the cell's; a press makes the ID cell current.
    QTest::addColumn<int>("columnStep");
    const int duration = int(GridColumnKind::Duration);
    const int name = int(GridColumnKind::Task);
    QTest::newRow("duration, Down") << duration << "4" << int(Qt::Key_Down) << 4 << 0;
    QTest::newRow("duration, Up") << duration << "4" << int(Qt::Key_Up) << 2 << 0;
    QTest::newRow("duration, Tab") << duration << "4" << int(Qt::Key_Tab) << 3 << 1;
    QTest::newRow("duration, Shift+Tab") << duration << "4" << int(Qt::Key_Backtab) << 3 << -1;
    QTest::newRow("duration, press elsewhere") << duration << "4" << PressElsewhere << 5 << 0;
    QTest::newRow("name, Up") << name << "Wiring" << int(Qt::Key_Up) << 2 << 0;
    QTest::newRow("name, Down") << name << "Wiring" << int(Qt::Key_Down) << 4 << 0;
    QTest::newRow("name, Tab") << name << "Wiring" << int(Qt::Key_Tab) << 3 << 1;
    // The ID cell is never current from the keyboard: the name is the row's first cell.
    QTest::newRow("name, Shift+Tab") << name << "Wiring" << int(Qt::Key_Backtab) << 3 << 0;
    QTest::newRow("name, press elsewhere") << name << "Wiring" << PressElsewhere << 5 << 0;
    QTest::newRow("progress, Down") << int(GridColumnKind::Progress) << "40" << int(Qt::Key_Down) << 4 << 0;
    QTest::newRow("progress, Tab") << int(GridColumnKind::Progress) << "40" << int(Qt::Key_Tab) << 3 << 1;
    QTest::newRow("notes, Up") << int(GridColumnKind::Notes) << "Check twice" << int(Qt::Key_Up) << 2 << 0;
    QTest::newRow("baseline start, Down")
        << int(GridColumnKind::BaselineStart) << "2024-01-16" << int(Qt::Key_Down) << 4 << 0;
    QTest::newRow("baseline start, Shift+Tab")
        << int(GridColumnKind::BaselineStart) << "2024-01-16" << int(Qt::Key_Backtab) << 3 << -1;
}

// Performs the same edit in two grids, one left by Return and one by the row's way out, and
// demands equal documents. This covers what the edit moves along with the typed field, without
// listing it.
void TestGridEdits::leavingCellCommits()
{
    QFETCH(int, kind);
    QFETCH(QString, typed);
    QFETCH(int, leave);
    QFETCH(int, rowAfter);
    QFETCH(int, columnStep);
    // Hands back null instead of verifying by itself, because a failing QVERIFY returns without a
    // value and so cannot stand in a function that has to return a pointer.
    const auto typeIn = [&](GridHarness &h) {
        QLineEdit *line = openCellEditor(h, 3, GridColumnKind(kind));
        if (line) {
            line->selectAll();
            QTest::keyClicks(line, typed);
        }
        return line;
    };
    // What Return leaves.
    GridHarness byReturn(QString::fromLatin1(plan));
    byReturn.showAllColumns();
    QLineEdit *line = typeIn(byReturn);
    QVERIFY(line);
    QTest::keyClick(line, Qt::Key_Return);
    // The two documents are separate ones with different identities, so they are compared by
    // contents and not by their raw snapshots.
    const QByteArray wanted = contents(byReturn.doc());

    GridHarness h(QString::fromLatin1(plan));
    h.showAllColumns();
    const QByteArray before = ProjectFixture::snapshot(*h.doc());
    // Makes sure that the edit changes something at all; otherwise the comparison with the wanted
    // contents would pass for a commit that never happened.
    QVERIFY(wanted != contents(h.doc()));
    line = typeIn(h);
    QVERIFY(line);
    leaveCell(h, line, leave);
    QVERIFY(!h.grid->isHaveBtnShow());
    QCOMPARE(h.grid->currentRow(), rowAfter);
    QCOMPARE(h.grid->currentColumn(),
        leave == PressElsewhere ? h.column(GridColumnKind::Id) : h.column(GridColumnKind(kind)) + columnStep);
    QCOMPARE(contents(h.doc()), wanted);
    QCOMPARE(undoNames(h.doc()).size(), 1);
    QVERIFY(h.undoRedoRoundTrip(before, undoNames(h.doc()).first()));
    QCOMPARE(DialogSeam::messageTexts(), QStringList());
}

// Tab and Shift+Tab step along the row, as in any grid, and stop at its first and last cells;
// they never add a task, and with no editor open they record nothing.
void TestGridEdits::tabStepsAlongTheRow_data()
{
    QTest::addColumn<int>("from"); // a column; -1 none current, -2 the last one
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to"); // -2 the last one
    QTest::newRow("Tab") << 1 << int(Qt::Key_Tab) << 2;
    QTest::newRow("Shift+Tab") << 3 << int(Qt::Key_Backtab) << 2;
    QTest::newRow("Tab on the last cell") << -2 << int(Qt::Key_Tab) << -2;
    QTest::newRow("Shift+Tab on the first cell") << 1 << int(Qt::Key_Backtab) << 1;
    QTest::newRow("Tab on a row without a current cell") << -1 << int(Qt::Key_Tab) << 1;
}

// Moves with one key from a given column of row 2 while no editor is open, and checks the new
// cell, the selection and that the document is untouched.
void TestGridEdits::tabStepsAlongTheRow()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    GridHarness h(QString::fromLatin1(plan));
    const int last = h.grid->columnCount() - 1;
    // The codes are resolved here: -2 becomes the last column, while -1 starts at column 0 and the
    // next call then takes the current column away, leaving the row current without a cell.
    h.grid->updataItem(2, from == -2 ? last : qMax(from, 0), false);
    if (from == -1)
        h.grid->setCurrentCell(2, -1);
    const QByteArray before = ProjectFixture::snapshot(*h.doc());
    // The qualified name is needed because the local variable key hides the function of that name.
    ViewDriver::key(h.grid.get(), key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    QCOMPARE(h.grid->currentRow(), 2);
    QCOMPARE(h.grid->currentColumn(), to == -2 ? last : to);
    QCOMPARE(h.grid->selectedRows(), QList<int>({ 2 }));
    QVERIFY(!h.grid->isHaveBtnShow());
    QCOMPARE(ProjectFixture::snapshot(*h.doc()), before);
    QVERIFY(undoNames(h.doc()).isEmpty());
}

// A row typed with Tab between its cells, with the keys going wherever the focus is: each value
// lands in its own cell, one step each (Tab once stayed in the cell, so that the next value
// replaced the one just typed).
void TestGridEdits::rowTypedWithTab()
{
    GridHarness h(QString::fromLatin1(plan));
    QApplication::setActiveWindow(h.grid.get());
    QVERIFY(QTest::qWaitForWindowActive(h.grid.get()));
    h.grid->updataItem(3, h.column(GridColumnKind::Duration), false);
    h.grid->setFocus();
    QTRY_VERIFY(h.grid->hasFocus());
    // The focus is looked up for every key, since the first digit moves it from the grid into the
    // editor. A failed QVERIFY in here leaves only the lambda, not the test.
    const auto type = [](int key, const QString &text = QString()) {
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        ViewDriver::key(focus, key, Qt::NoModifier, text);
    };
    type(Qt::Key_6, QStringLiteral("6"));
    QVERIFY(h.grid->valueSpinBox()->isVisible());
    type(Qt::Key_Tab);
    QCOMPARE(h.grid->currentColumn(), h.column(GridColumnKind::Progress));
    QVERIFY(!h.grid->isHaveBtnShow());
    type(Qt::Key_5, QStringLiteral("5"));
    type(Qt::Key_0, QStringLiteral("0"));
    // Two keys give "50" only if the 5 that opened the editor is kept and the 0 goes in after it.
    QCOMPARE(h.grid->valueSpinBox()->text(), QStringLiteral("50"));
    type(Qt::Key_Return);
    const TLTaskInfo *task = h.doc()->getTaskInfoByID(4);
    QCOMPARE(TLTaskInfo::getDurValueByTaskInfo(h.doc(), task), 6.0);
    QCOMPARE(task->Percent, 0.5);
    QCOMPARE(undoNames(h.doc()), QStringList({ QStringLiteral("Modify"), QStringLiteral("Modify") }));
    // The plan has six rows; a seventh would mean that Tab or Return had added a task.
    QCOMPARE(h.doc()->visibleRowCount(), 6);
}

// A date typed on a date cell, its first key opening the editor, fills the date from its
// first field on, as typed: the keys once landed in the year (01/25/2027 became 01/18/2520).
void TestGridEdits::dateTypedOnTheCell_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("clickedFirst");
    QTest::newRow("start") << QStringLiteral("MM/dd/yyyy") << int(GridColumnKind::Start) << false;
    QTest::newRow("start, cell clicked first") << QStringLiteral("MM/dd/yyyy") << int(GridColumnKind::Start) << true;
    QTest::newRow("finish") << QStringLiteral("MM/dd/yyyy") << int(GridColumnKind::Finish) << false;
    QTest::newRow("year first") << QStringLiteral("yyyy-MM-dd") << int(GridColumnKind::Start) << false;
    QTest::newRow("day first, dots") << QStringLiteral("dd.MM.yyyy") << int(GridColumnKind::Start) << true;
}

// Sends the date key by key to whatever has the focus, first the grid and then the editor it
// opens, and checks the date both in the editor and in the task.
void TestGridEdits::dateTypedOnTheCell()
{
    QFETCH(QString, format);
    QFETCH(int, kind);
    QFETCH(bool, clickedFirst);
    ProjectFixture::useFormats(format);
    GridHarness h(QString::fromLatin1(plan));
    h.doc()->m_autoZoom = false;
    QApplication::setActiveWindow(h.grid.get());
    QVERIFY(QTest::qWaitForWindowActive(h.grid.get()));
    const auto column = GridColumnKind(kind);
    if (clickedFirst) {
        // A click opens the editor; Escape leaves it and keeps the cell current.
        click(h.viewport(), h.cell(3, column) + QPoint(20, 0));
        QTRY_VERIFY(h.grid->dateTimeEdit()->isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!h.grid->dateTimeEdit()->isVisible());
    } else {
        h.grid->updataItem(3, h.column(column), false);
    }
    // The grid takes the focus so that the first digit is a key pressed on the cell, with no
    // editor open, also after the click and Escape.
    h.grid->setFocus();
    QTRY_VERIFY(h.grid->hasFocus());
    const QDate typed(2024, 1, 24);
    for (const QChar c : TLVersion::s_locale.toString(typed, format)) {
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        // A digit becomes its key by offset, so 2 is Key_0 + 2. For the separators Qt's key code
        // equals the character's own code, and they are typed along with the digits just as a user
        // would.
        ViewDriver::key(focus, c.isDigit() ? Qt::Key_0 + c.digitValue() : int(c.unicode()), Qt::NoModifier, c);
    }
    QVERIFY(h.grid->dateTimeEdit()->isVisible());
    QCOMPARE(h.grid->dateTimeEdit()->date(), typed);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    const TLTaskInfo *task = h.doc()->getTaskInfoByID(4);
    if (column == GridColumnKind::Finish)
        QCOMPARE(TLTaskInfo::showDateTime(h.doc(), task->Finish, false).date(), typed);
    else
        QCOMPARE(QDateTime::fromSecsSinceEpoch(task->Start).date(), typed);
}

// Values typed down a column, each on the cell the last Down made current and each left with
// Down: all of them stay, one step each.
void TestGridEdits::durationsTypedDownAColumn()
{
    GridHarness h(QString::fromLatin1(plan));
    const int duration = h.column(GridColumnKind::Duration);
    h.grid->updataItem(3, duration, false);
    // One value for each of the rows 3, 4 and 5, which end the plan. They have to be single
    // digits, since each is sent as one key press.
    const QList<double> days { 4, 6, 8 };
    for (double value : days) {
        const QString text = QString::number(value);
        key(h.grid.get(), Qt::Key_0 + int(value), Qt::NoModifier, text);
        QVERIFY(h.grid->valueSpinBox()->isVisible());
        // The digit that opens the editor replaces the old duration and is not appended to it.
        QCOMPARE(h.grid->valueSpinBox()->text(), text);
        QTest::keyClick(h.grid->valueSpinBox()->lineEdit(), Qt::Key_Down);
    }
    for (int i = 0; i < days.size(); ++i)
        QCOMPARE(TLTaskInfo::getDurValueByTaskInfo(h.doc(), h.doc()->getTaskInfoByRow(3 + i)), days.at(i));
    QCOMPARE(undoNames(h.doc()).size(), days.size());
    QCOMPARE(h.grid->currentRow(), 0); // Down from the last row wraps to the first
}

// A refused duration says so once, whatever the way out, and keeps the editor and the cell;
// a number typed over it then leaves the same way.
void TestGridEdits::refusedValueKeepsTheCell_data()
{
    QTest::addColumn<int>("leave");
    QTest::addColumn<int>("rowAfter");
    QTest::newRow("Down") << int(Qt::Key_Down) << 4;
    QTest::newRow("Tab") << int(Qt::Key_Tab) << 3;
    QTest::newRow("Return") << int(Qt::Key_Return) << 3;
    QTest::newRow("press elsewhere") << PressElsewhere << 5;
}

// Tries to leave the duration cell with "abc" in it, then types 2 over it and leaves in the same
// way, so that the refusal is shown not to block the second attempt.
void TestGridEdits::refusedValueKeepsTheCell()
{
    QFETCH(int, leave);
    QFETCH(int, rowAfter);
    GridHarness h(QString::fromLatin1(plan));
    const QByteArray before = ProjectFixture::snapshot(*h.doc());
    QLineEdit *line = openCellEditor(h, 3, GridColumnKind::Duration);
    QVERIFY(line);
    line->selectAll();
    QTest::keyClicks(line, QStringLiteral("abc"));
    DialogSeam::queueAnswer(QMessageBox::Ok);
    leaveCell(h, line, leave);
    QCOMPARE(DialogSeam::messageTexts(),
        QStringList { QStringLiteral("\"abc\" is not a duration. Type a number, such as 3.") });
    QVERIFY(h.grid->valueSpinBox()->isVisible());
    QCOMPARE(h.grid->currentRow(), 3);
    QCOMPARE(ProjectFixture::snapshot(*h.doc()), before);
    QVERIFY(undoNames(h.doc()).isEmpty());

    // The pointer can be used again because the editor was never closed; selecting the text makes
    // the new number replace "abc".
    line->selectAll();
    QTest::keyClicks(line, QStringLiteral("2"));
    leaveCell(h, line, leave);
    QVERIFY(!h.grid->valueSpinBox()->isVisible());
    QCOMPARE(h.grid->currentRow(), rowAfter);
    QCOMPARE(TLTaskInfo::getDurValueByTaskInfo(h.doc(), h.doc()->getTaskInfoByRow(3)), 2.0);
    QCOMPARE(undoNames(h.doc()).size(), 1);
    // Still the one message from the refused text: the corrected value raised none.
    QCOMPARE(DialogSeam::messageTexts().size(), 1);
}

// Supplies a main function with a QApplication, which the widgets need. The moc file is included
// below it because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestGridEdits)
#include "tst_gridedits.moc"
