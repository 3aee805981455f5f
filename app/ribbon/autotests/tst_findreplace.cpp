// The find pane and the find and replace walks over the grid, with the main window's part played
// by a stand-in that holds a real grid and chart.
#include "ribbontestwindow.h"

#include "ribbon/gridsearch.h"

#include "document/actionmanager.h"
#include "tlversion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Three names with "Alpha" twice, a link from Alpha to Beta, and room for notes.
const char Plan[] = "Alpha | start=2024-01-08 | days=3 | prio=5\n"
                    "Beta | after=1 | days=2\n"
                    "Alpha two | start=2024-01-08 | days=1 | pct=100\n";

} // namespace

// The tests of the walks call GridSearch directly, with a new object for every click. What one
// click leaves for the next is therefore held by the grid's current cell, the pane's fields and
// the document.
class TestFindReplace : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void paneOffersReplaceWhereItCanWrite();
    void paneEmitsItsTexts();
    void plainText_data();
    void plainText();
    void findNextAndPreviousWrap();
    void findReportsWhatItDidNotFind();
    void findInOneColumn();
    void replaceAllIsOneStep();
    void replaceAllFindsNothing();
    void replaceCurrentCellThenNext();
    void replaceStopsAtColumnWithoutWriteBack();
    void replaceKeepsNoteLines();
    void replaceConvertsTheColumnValue_data();
    void replaceConvertsTheColumnValue();
    void durationReplaceReschedules();
    void progressReplaceHeldBack();
    void replaceRollsUpIntoSummaries_data();
    void replaceRollsUpIntoSummaries();

private:
    // Sets up the pane for the click helpers. Omitted arguments are applied too: a call without a
    // column goes back to all columns, and one without a replacement empties that field, so no
    // choice lingers from an earlier search in the same test.
    static void search(RibbonTestWindow &w, const QString &text, const QString &column = QString(),
        const QString &replacement = QString())
    {
        w.m_pane->findEdit()->setText(text);
        w.m_pane->replaceEdit()->setText(replacement);
        w.chooseColumn(column);
    }
    // Calls the walk that a button press leads to in the program. The pane's buttons just emit
    // signals, which paneEmitsItsTexts() covers, so the walks can be tested without that wiring.
    static void clickFindNext(RibbonTestWindow &w) { GridSearch(&w, w.m_pane).findTheNextText(w.m_pane->searchText()); }
    static void clickFindPrevious(RibbonTestWindow &w)
    {
        GridSearch(&w, w.m_pane).findThePreviousText(w.m_pane->searchText());
    }
    static void clickReplace(RibbonTestWindow &w)
    {
        GridSearch(&w, w.m_pane).replaceTheText(w.m_pane->searchText(), w.m_pane->replacementText());
    }
    static void clickReplaceAll(RibbonTestWindow &w)
    {
        GridSearch(&w, w.m_pane).replaceTheAllText(w.m_pane->searchText(), w.m_pane->replacementText());
    }
    // Row first, then column, as in the pairs the tests compare with. The column is the grid's
    // index for a shown title, which w.column() looks up.
    static QPair<int, int> currentCell(const RibbonTestWindow &w)
    {
        return qMakePair(w.m_grid->currentRow(), w.m_grid->currentColumn());
    }
};

void TestFindReplace::initTestCase()
{
    ProjectFixture::fillVocabulary();
    ProjectFixture::useFormats();
    // Fixed because the searches match formatted cell text, such as dates and numbers, which must
    // not vary with the machine's settings.
    TLVersion::s_locale = QLocale(QLocale::English, QLocale::UnitedStates);
    DialogSeam::setTestMode(true);
}

// Message lists are compared exactly, so what an earlier test or data row left behind has to go
// first.
void TestFindReplace::init() { DialogSeam::clear(); }

void TestFindReplace::paneOffersReplaceWhereItCanWrite()
{
    RibbonTestWindow w(QString::fromLatin1(Plan));
    FindReplaceDialog *pane = w.m_pane;
    QCOMPARE(pane->windowTitle(), QStringLiteral("Find & Replace"));
    QCOMPARE(pane->parentWidget(), &w);
    // The pane is a plain child inside the window, not a dialog window of its own.
    QVERIFY(!pane->isWindow());
    QVERIFY(!pane->caseSensitive());
    QVERIFY(!pane->wholeWords());

    // "All Columns", then the shown columns in their order.
    QComboBox *box = pane->columnsBox();
    QCOMPARE(box->itemText(0), QStringLiteral("All Columns"));
    QCOMPARE(box->itemText(1), QStringLiteral("ID"));
    QCOMPARE(box->itemText(2), QStringLiteral("Task"));
    // One entry more than the grid has shown columns, for "All Columns" at the top. A hidden
    // column must not be offered.
    QCOMPARE(box->count(), 1 + w.m_grid->columnCount());
    QVERIFY(pane->isAllColumns());
    // isHidden() tells whether the widget itself was hidden. isVisible() would also be false
    // whenever the window around it is not on screen.
    QVERIFY(!pane->replaceButton()->isHidden());

    // Start can be searched but not written by a replacement, so the replace field and both its
    // buttons disappear for it.
    w.chooseColumn(QStringLiteral("Start"));
    QCOMPARE(pane->columnChoice(), QStringLiteral("Start"));
    // The element type is spelled out because a line edit and push buttons have no common type
    // that the braces could deduce.
    for (QWidget *widget :
        std::initializer_list<QWidget *> { pane->replaceEdit(), pane->replaceButton(), pane->replaceAllButton() })
        QVERIFY(widget->isHidden());
    // Columns that take a replacement. Coming straight from Start, the first of them also proves
    // that the controls return.
    for (const char *title : { "Task", "Duration", "Progress", "Priority", "Customize" }) {
        w.chooseColumn(QLatin1String(title));
        QVERIFY2(!pane->replaceAllButton()->isHidden(), title);
    }

    // A column hidden since the box was filled falls back to "All Columns" at the next refill.
    w.chooseColumn(QStringLiteral("Customize"));
    // Hiding the column leaves the box as it was filled; the choice is dropped by
    // updateColumnsBox(), so the two calls must come in this order.
    w.showColumn(QStringLiteral("Customize"), false);
    pane->updateColumnsBox();
    QCOMPARE(box->findText(QStringLiteral("Customize")), -1);
    QVERIFY(pane->isAllColumns());

    // Without a main window as parent the pane has no controls.
    FindReplaceDialog orphan(nullptr);
    // The accessors have to cope with the missing controls: a null pointer for the field and an
    // empty choice, with no access to a box that was never made.
    QVERIFY(!orphan.findEdit());
    QVERIFY(orphan.columnChoice().isEmpty());
}

void TestFindReplace::paneEmitsItsTexts()
{
    RibbonTestWindow w(QString::fromLatin1(Plan));
    FindReplaceDialog *pane = w.m_pane;
    QSignalSpy next(pane, &FindReplaceDialog::findNextText);
    QSignalSpy previous(pane, &FindReplaceDialog::findPreviousText);
    QSignalSpy replace(pane, &FindReplaceDialog::replaceText);
    QSignalSpy replaceAll(pane, &FindReplaceDialog::replaceAllText);
    pane->findEdit()->setText(QStringLiteral("Alpha"));
    pane->replaceEdit()->setText(QStringLiteral("Omega"));
    // Return in the search field counts as Find Next, which is why two signals are expected below:
    // this key and the button.
    QTest::keyClick(pane->findEdit(), Qt::Key_Return);
    QTest::mouseClick(pane->findNextButton(), Qt::LeftButton);
    QTest::mouseClick(pane->findPreviousButton(), Qt::LeftButton);
    QTest::mouseClick(pane->replaceButton(), Qt::LeftButton);
    QTest::mouseClick(pane->replaceAllButton(), Qt::LeftButton);
    QCOMPARE(next.size(), 2);
    QCOMPARE(next.at(0).at(0).toString(), QStringLiteral("Alpha"));
    QCOMPARE(previous.size(), 1);
    QCOMPARE(replace.size(), 1);
    // The replace signals carry the search text as argument 0 and the replacement as argument 1.
    QCOMPARE(replace.at(0).at(1).toString(), QStringLiteral("Omega"));
    QCOMPARE(replaceAll.size(), 1);
    QCOMPARE(replaceAll.at(0).at(0).toString(), QStringLiteral("Alpha"));
    // The pane itself touches nothing.
    QCOMPARE(w.task(QStringLiteral("Alpha"))->Name, QStringLiteral("Alpha"));
}

void TestFindReplace::plainText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<bool>("wholeWords");
    QTest::addColumn<QString>("result"); // empty: no match
    // Without case sensitivity the search ignores case, but the replacement goes in exactly as
    // typed.
    QTest::newRow("any case") << "Pour Concrete"
                              << "concrete"
                              << "steel" << false << false << "Pour steel";
    QTest::newRow("case kept") << "Pour Concrete"
                               << "concrete"
                               << "steel" << true << false << "";
    QTest::newRow("every occurrence") << "a-a-a"
                                      << "a"
                                      << "b" << false << false << "b-b-b";
    // The scan has to go on behind the inserted text. If it looked at its own output again, each
    // "ee" would offer new matches and the replacing would not end at "ee ee".
    QTest::newRow("replacement holds the search") << "e e"
                                                  << "e"
                                                  << "ee" << true << false << "ee ee";
    // The "art" inside "party" has letters on both sides and stays, while the two at the ends of
    // the text are bounded by the text's edge and a space.
    QTest::newRow("whole word only") << "art party art"
                                     << "art"
                                     << "X" << false << true << "X party X";
    QTest::newRow("part of a word") << "party"
                                    << "art"
                                    << "X" << false << true << "";
    // A digit belongs to the word, so "art2" is a single word and "art" just a part of it.
    QTest::newRow("digits bound words") << "art2"
                                        << "art"
                                        << "X" << false << true << "";
    QTest::newRow("lines kept") << "one line\nsecond line"
                                << "line"
                                << "row" << false << false << "one row\nsecond row";
    // The text is taken character by character: "<b>" is found as typed, and "&amp;" is not turned
    // into "&" on the way.
    QTest::newRow("markup is text") << "<b>bold</b> &amp;"
                                    << "<b>"
                                    << "[" << false << false << "[bold</b> &amp;";
    // An empty search would match at every position, so it is defined to match nothing.
    QTest::newRow("empty search") << "text"
                                  << ""
                                  << "x" << false << false << "";
    // Replacing a text with itself counts as no replacement, so that no undo step arises from it,
    // although the text is there to be found.
    QTest::newRow("same replacement") << "text"
                                      << "text"
                                      << "text" << false << false << "";
}

void TestFindReplace::plainText()
{
    QFETCH(QString, text);
    QFETCH(QString, search);
    QFETCH(QString, replacement);
    QFETCH(bool, caseSensitive);
    QFETCH(bool, wholeWords);
    QFETCH(QString, result);
    const bool found = GridSearch::findTextStr(text, search, caseSensitive, wholeWords);
    // replaceTextStr() edits its argument in place, so it gets a copy and the original stays for
    // the comparison.
    QString changed = text;
    const bool replaced = GridSearch::replaceTextStr(changed, search, replacement, caseSensitive, wholeWords);
    // An empty expected result stands for "no match": the function must return false and leave the
    // text as it was, which the next line checks.
    QCOMPARE(replaced, !result.isEmpty());
    QCOMPARE(changed, result.isEmpty() ? text : result);
    // Finding and replacing have to agree on what a match is. Left out are the row with the same
    // replacement, where the text is found but not replaced, and the empty search.
    if (!search.isEmpty() && search != replacement)
        QCOMPARE(found, replaced);
}

void TestFindReplace::findNextAndPreviousWrap()
{
    RibbonTestWindow w(QString::fromLatin1(Plan));
    const int name = w.column(QStringLiteral("Task"));
    // Lower case against the names "Alpha" and "Alpha two", as the pane starts without case
    // sensitivity.
    search(w, QStringLiteral("alpha"));
    // No current cell: the walk starts at row 0, column 0.
    clickFindNext(w);
    QCOMPARE(currentCell(w), qMakePair(0, name));
    QCOMPARE(w.m_grid->selectedRows(), QList<int> { 0 });
    clickFindNext(w);
    // The walk goes on behind the current cell, passes Beta in row 1 and stops in row 2. Starting
    // at the current cell itself would find row 0 again and never move on.
    QCOMPARE(currentCell(w), qMakePair(2, name));
    QCOMPARE(w.m_grid->selectedRows(), QList<int> { 2 });
    // From the last match on to the first again.
    clickFindNext(w);
    QCOMPARE(currentCell(w), qMakePair(0, name));
    // And backwards over the first cell to the last.
    clickFindPrevious(w);
    QCOMPARE(currentCell(w), qMakePair(2, name));
    // Going round the end is silent in both directions; a message is kept for a search that gets
    // nowhere.
    QVERIFY(DialogSeam::asked().isEmpty());
    QVERIFY(w.m_dockingCalls > 0);

    // Without a current cell, Find Previous starts at the last row and column.
    w.m_grid->setCurrentCell(-1, -1);
    clickFindPrevious(w);
    QCOMPARE(currentCell(w), qMakePair(2, name));

    // With whole words only, a part of a name is no match.
    w.m_pane->wholeWordsBox()->setChecked(true);
    search(w, QStringLiteral("Alph"));
    clickFindNext(w);
    QCOMPARE(DialogSeam::messageTexts(), QStringList { QStringLiteral("Could not find what you are looking for!") });
}

void TestFindReplace::findReportsWhatItDidNotFind()
{
    RibbonTestWindow w(QString::fromLatin1(Plan));
    const int name = w.column(QStringLiteral("Task"));
    // Beta's name becomes the current cell, both to show that a failed search leaves it alone and
    // to be the sole match of the second search.
    w.m_grid->updataItem(1, name, false);

    search(w, QStringLiteral("zzz"));
    clickFindNext(w);
    QCOMPARE(DialogSeam::asked(), QStringList { QStringLiteral("Find") });
    QCOMPARE(DialogSeam::messageTexts(), QStringList { QStringLiteral("Could not find what you are looking for!") });
    QCOMPARE(currentCell(w), qMakePair(1, name));

    // The only match is the current cell.
    DialogSeam::clear();
    search(w, QStringLiteral("Beta"));
    clickFindNext(w);
    // The walk comes full circle to the cell it started from. That is a match, so the message
    // differs from the one for a text that is nowhere.
    QCOMPARE(DialogSeam::messageTexts(), QStringList { QStringLiteral("We're finished searching the page.") });
    QCOMPARE(currentCell(w), qMakePair(1, name));

    // An empty search does nothing at all.
    DialogSeam::clear();
    // Neither a walk nor a message, so the current cell stays too. The replace calls treat an
    // empty search differently and do report it.
    search(w, QString());
    clickFindNext(w);
    clickFindPrevious(w);
    QVERIFY(DialogSeam::asked().isEmpty());
}

void TestFindReplace::findInOneColumn()
{
    RibbonTestWindow w(QString::fromLatin1(Plan));
    // Shown before column() is asked for its index, and before it is chosen in the pane, whose box
    // lists shown columns.
    w.showColumn(QStringLiteral("Notes"), true);
    w.task(QStringLiteral("Beta"))->Notes = QStringLiteral("see Alpha");
    const int notes = w.column(QStringLiteral("Notes"));
    search(w, QStringLiteral("Alpha"), QStringLiteral("Notes"));
    clickFindNext(w);
    // "Alpha" also stands in the names of rows 0 and 2. Landing in row 1 proves that the other
    // columns were left out.
    QCOMPARE(currentCell(w), qMakePair(1, notes));

    // A chosen column that is no longer shown matches nothing; the current cell stays.
    w.showColumn(QStringLiteral("Notes"), false);
    // The box has not been refilled, so the pane still names Notes as the choice. The walk must
    // not fall back to all columns, where it would find the task names.
    clickFindNext(w);
    QCOMPARE(DialogSeam::messageTexts(), QStringList { QStringLiteral("Could not find what you are looking for!") });
    QCOMPARE(currentCell(w), qMakePair(1, notes));
}

void TestFindReplace::replaceAllIsOneStep()
{
    RibbonTestWindow w(QString::fromLatin1(Plan));
    // Cleared so that the check below shows the replacement setting it.
    w.doc()->m_modified = false;
    const QByteArray before = ProjectFixture::snapshot(*w.doc());
    search(w, QStringLiteral("Alpha"), QStringLiteral("Task"), QStringLiteral("Omega"));
    clickReplaceAll(w);
    // A successful Replace All says nothing; its message is for the case without a replacement.
    QVERIFY(DialogSeam::asked().isEmpty());
    QVERIFY(w.task(QStringLiteral("Omega")));
    QVERIFY(w.task(QStringLiteral("Omega two")));
    QVERIFY(w.doc()->m_modified);
    // The last replaced cell is current.
    QCOMPARE(currentCell(w), qMakePair(2, w.column(QStringLiteral("Task"))));
    // Two names were changed, yet a single undo has to bring both back.
    QCOMPARE(w.doc()->m_actionManager.m_undoStack.size(), 1);
    QVERIFY(w.undoRedoRoundTrip(before, QStringLiteral("Replace Text")));
}

void TestFindReplace::replaceAllFindsNothing()
{
    RibbonTestWindow w(QString::fromLatin1(Plan));
    const QByteArray before = ProjectFixture::snapshot(*w.doc());
    // A text that is nowhere, a replacement equal to the search, and an empty search. All three
    // get the same message from both replace calls, and none may leave an empty step on the undo
    // stack.
    for (const auto &pair : { qMakePair(QStringLiteral("zzz"), QStringLiteral("y")),
             qMakePair(QStringLiteral("Alpha"), QStringLiteral("Alpha")), qMakePair(QString(), QStringLiteral("y")) }) {
        DialogSeam::clear();
        search(w, pair.first, QString(), pair.second);
        clickReplaceAll(w);
        QCOMPARE(DialogSeam::asked(), QStringList { QStringLiteral("Replace") });
        QCOMPARE(DialogSeam::messageTexts(), QStringList { QStringLiteral("Can't find what you want to replace!") });
        // Cleared between the two calls, since both give the same text and the list would
        // otherwise hold it twice.
        DialogSeam::clear();
        clickReplace(w);
        QCOMPARE(DialogSeam::messageTexts(), QStringList { QStringLiteral("Can't find what you want to replace!") });
    }
    QCOMPARE(ProjectFixture::snapshot(*w.doc()), before);
    QVERIFY(w.doc()->m_actionManager.m_undoStack.isEmpty());
}

void TestFindReplace::replaceCurrentCellThenNext()
{
    RibbonTestWindow w(QString::fromLatin1(Plan));
    const int name = w.column(QStringLiteral("Task"));
    // Row 2 is made current although row 0 matches as well: Replace has to take a matching current
    // cell first and not start over from the top.
    w.m_grid->updataItem(2, name, false);
    search(w, QStringLiteral("Alpha"), QString(), QStringLiteral("Omega"));
    // Taken after the setup, so that the round trip compares the replacement alone.
    const QByteArray before = ProjectFixture::snapshot(*w.doc());
    clickReplace(w);
    QCOMPARE(w.doc()->getTaskInfoByRow(2)->Name, QStringLiteral("Omega two"));
    QCOMPARE(w.doc()->getTaskInfoByRow(0)->Name, QStringLiteral("Alpha"));
    QVERIFY(w.undoRedoRoundTrip(before, QStringLiteral("Replace Text")));
    // Again: the walk goes on past the last row to the next match.
    clickReplace(w);
    QCOMPARE(w.doc()->getTaskInfoByRow(0)->Name, QStringLiteral("Omega"));
    QCOMPARE(currentCell(w), qMakePair(0, name));
    // Every single Replace is a step of its own, unlike the matches of one Replace All. The round
    // trip in between ends with the first step redone, so it still counts.
    QCOMPARE(w.doc()->m_actionManager.m_undoStack.size(), 2);
}

void TestFindReplace::replaceStopsAtColumnWithoutWriteBack()
{
    RibbonTestWindow w(QString::fromLatin1(Plan));
    const QByteArray before = ProjectFixture::snapshot(*w.doc());
    // With all columns searched the replace controls are offered, yet the first "2024" the walk
    // meets is in row 0 under Start, which takes no replacement.
    search(w, QStringLiteral("2024"), QString(), QStringLiteral("1999"));
    clickReplace(w);
    // The match becomes current but is not written, so the user sees where the walk stopped. No
    // step is recorded for it either.
    QCOMPARE(currentCell(w), qMakePair(0, w.column(QStringLiteral("Start"))));
    QCOMPARE(ProjectFixture::snapshot(*w.doc()), before);
    QVERIFY(w.doc()->m_actionManager.m_undoStack.isEmpty());
}

void TestFindReplace::replaceKeepsNoteLines()
{
    RibbonTestWindow w(QString::fromLatin1(Plan));
    w.showColumn(QStringLiteral("Notes"), true);
    TLTaskInfo *beta = w.task(QStringLiteral("Beta"));
    // Angle brackets, an ampersand and a line break are what a detour through rich text would
    // alter. They must come back unchanged around the two replaced words.
    beta->Notes = QStringLiteral("<order> steel\nsecond line: steel & glass");
    search(w, QStringLiteral("steel"), QStringLiteral("Notes"), QStringLiteral("wood"));
    const QByteArray before = ProjectFixture::snapshot(*w.doc());
    clickReplaceAll(w);
    QCOMPARE(beta->Notes, QStringLiteral("<order> wood\nsecond line: wood & glass"));
    QVERIFY(w.undoRedoRoundTrip(before, QStringLiteral("Replace Text")));
}

void TestFindReplace::replaceConvertsTheColumnValue_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("setup"); // the cell's starting value
    QTest::addColumn<QString>("searched");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("stored"); // what the task holds afterwards
    QTest::newRow("priority") << "Priority"
                              << "5"
                              << "5"
                              << "8"
                              << "8";
    // Priorities stop at 8, so 12 is stored as 8.
    QTest::newRow("priority above 8") << "Priority"
                                      << "5"
                                      << "5"
                                      << "12"
                                      << "8";
    QTest::newRow("priority 0") << "Priority"
                                << "5"
                                << "5"
                                << "0"
                                << "0";
    // A text that holds no number is read as 0; the cell does not keep its old 5.
    QTest::newRow("priority without digits") << "Priority"
                                             << "5"
                                             << "5"
                                             << "high"
                                             << "0";
    // Progress is typed in percent and stored as a fraction: 150 is limited to 100 percent and
    // held as 1. The next row has -5 raised to 0.
    QTest::newRow("progress above 100") << "Progress"
                                        << "50"
                                        << "50"
                                        << "150"
                                        << "1";
    QTest::newRow("progress negative") << "Progress"
                                       << "50"
                                       << "50"
                                       << "-5"
                                       << "0";
    QTest::newRow("baseline cost") << "Baseline Cost"
                                   << "10"
                                   << "10"
                                   << "25.5"
                                   << "25.5";
    // A negative cost is stored as 0, whereas the 25.5 above keeps its decimals.
    QTest::newRow("baseline cost negative") << "Baseline Cost"
                                            << "10"
                                            << "10"
                                            << "-3"
                                            << "0";
    // Free text is replaced inside the cell: "abc" with b for x becomes "axc", without any
    // conversion or limit.
    QTest::newRow("custom column") << "Customize"
                                   << "abc"
                                   << "b"
                                   << "x"
                                   << "axc";
}

void TestFindReplace::replaceConvertsTheColumnValue()
{
    QFETCH(QString, column);
    QFETCH(QString, setup);
    QFETCH(QString, searched);
    QFETCH(QString, replacement);
    QFETCH(QString, stored);
    // A single task without links, so no unfinished predecessor can hold back the progress rows.
    RibbonTestWindow w(QStringLiteral("Solo | start=2024-01-08 | days=2\n"));
    w.showColumn(column, true);
    TLTaskInfo *task = w.task(QStringLiteral("Solo"));
    task->Priority = 5;
    task->Percent = 0.5;
    task->BaselineCost = QStringLiteral("10");
    // `setup` reaches the task through this field alone. For the other columns the values set
    // above are the starting point, so a data row must search for 5, 50 or 10 to find anything.
    task->CustomizeColunmName = setup;
    // Makes the cell under test current, so that Replace works on it directly.
    w.m_grid->updataItem(0, w.column(column), false);
    const QByteArray before = ProjectFixture::snapshot(*w.doc());
    search(w, searched, column, replacement);
    clickReplace(w);
    QString value;
    if (column == QLatin1String("Priority"))
        value = QString::number(task->Priority);
    else if (column == QLatin1String("Progress"))
        value = QString::number(task->Percent);
    else if (column == QLatin1String("Baseline Cost"))
        value = QString::number(task->BaselineCost.toDouble());
    else
        value = task->CustomizeColunmName;
    QCOMPARE(value, stored);
    QVERIFY(w.undoRedoRoundTrip(before, QStringLiteral("Replace Text")));
}

void TestFindReplace::durationReplaceReschedules()
{
    RibbonTestWindow w(QString::fromLatin1(Plan));
    // The Finish column hidden: the successors move all the same.
    w.showColumn(QStringLiteral("Finish"), false);
    TLTaskInfo *alpha = w.task(QStringLiteral("Alpha"));
    TLTaskInfo *beta = w.task(QStringLiteral("Beta"));
    // Copied before the replacement, because the same task objects are rescheduled in place.
    const unsigned int alphaFinish = alpha->Finish;
    const unsigned int betaStart = beta->Start;
    // Makes sure the link holds from the start; otherwise the later comparison of Beta with Alpha
    // would say little about rescheduling.
    QVERIFY(betaStart >= alphaFinish);
    const QByteArray before = ProjectFixture::snapshot(*w.doc());
    // The durations are 3, 2 and 1 days, so Alpha is the one match and grows from 3 to 5 days.
    search(w, QStringLiteral("3"), QStringLiteral("Duration"), QStringLiteral("5"));
    clickReplaceAll(w);
    QVERIFY(alpha->Finish > alphaFinish);
    QVERIFY(beta->Start >= alpha->Finish);
    // Beta has to move by itself through the link: its own duration was not replaced, and its
    // start must still lie at or after Alpha's new finish.
    QVERIFY(beta->Start > betaStart);
    QCOMPARE(TLTaskInfo::getDurValueByTaskInfo(w.doc(), alpha), 5.0);
    QVERIFY(w.undoRedoRoundTrip(before, QStringLiteral("Replace Text")));

    // A duration that is not positive changes nothing.
    const QByteArray five = ProjectFixture::snapshot(*w.doc());
    // The text 5 is found and becomes 0, but a task of no length is not accepted, so the schedule
    // stays as the first replacement left it.
    search(w, QStringLiteral("5"), QStringLiteral("Duration"), QStringLiteral("0"));
    clickReplaceAll(w);
    QCOMPARE(ProjectFixture::snapshot(*w.doc()), five);
}

void TestFindReplace::progressReplaceHeldBack()
{
    RibbonTestWindow w(QString::fromLatin1(Plan));
    TLTaskInfo *beta = w.task(QStringLiteral("Beta"));
    const QByteArray before = ProjectFixture::snapshot(*w.doc());
    // Alpha is unfinished: Beta stays at 0 %, Alpha two (no predecessor) goes to 50 %.
    search(w, QStringLiteral("0"), QStringLiteral("Progress"), QStringLiteral("50"));
    clickReplaceAll(w);
    // Beta follows Alpha, which is not complete, so its replacement is refused and the 0 stays.
    // The refusal must not stop the walk or undo what the other rows got.
    QCOMPARE(beta->Percent, 0.0);
    QCOMPARE(w.task(QStringLiteral("Alpha"))->Percent, 0.5);
    // Both zeros of 100 are replaced, which gives 15050; limited to 100 percent, that is stored as
    // 1, the value it had before.
    QCOMPARE(w.task(QStringLiteral("Alpha two"))->Percent, 1.0);
    // The refused row is reported in a single message, while the accepted change still forms a
    // step that can be undone.
    QCOMPARE(DialogSeam::messageTexts(), QStringList { QStringLiteral("Make sure the front task is complete.") });
    QVERIFY(w.undoRedoRoundTrip(before, QStringLiteral("Replace Text")));
}

void TestFindReplace::replaceRollsUpIntoSummaries_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("searched");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<bool>("all");
    QTest::addColumn<double>("summary"); // the summary's baseline cost or progress afterwards
    // First goes from 5 to 9 and Second stays at 7, so the summary becomes 9 + 7 = 16.
    QTest::newRow("baseline cost, Replace") << "Baseline Cost"
                                            << "5"
                                            << "9" << false << 16.0;
    QTest::newRow("baseline cost, Replace All") << "Baseline Cost"
                                                << "5"
                                                << "9" << true << 16.0;
    // Both subtasks last 2 days and so weigh the same: with 75 and 0 percent the summary is (0.75
    // + 0) / 2 = 0.375.
    QTest::newRow("progress, Replace") << "Progress"
                                       << "25"
                                       << "75" << false << 0.375;
    QTest::newRow("progress, Replace All") << "Progress"
                                           << "25"
                                           << "75" << true << 0.375;
}

// A value that rolls up into the summary above: the replacement's step records the summary
// too, so that undo gives back its sum with the replaced value.
void TestFindReplace::replaceRollsUpIntoSummaries()
{
    QFETCH(QString, column);
    QFETCH(QString, searched);
    QFETCH(QString, replacement);
    QFETCH(bool, all);
    QFETCH(double, summary);
    // The indented lines make First and Second subtasks of Phase, whose cost and progress come
    // from theirs.
    RibbonTestWindow w(QStringLiteral("Phase\n"
                                      "  First | start=2024-01-08 | days=2 | pct=25 | cost=5\n"
                                      "  Second | start=2024-01-08 | days=2 | cost=7\n"));
    w.showColumn(column, true);
    TLTaskInfo *phase = w.task(QStringLiteral("Phase"));
    // The summary must be right before the replacement: 5 + 7 = 12, and below (0.25 + 0) / 2 =
    // 0.125. Without this, a wrong starting sum could pass for a fault of the replacement.
    QCOMPARE(phase->BaselineCost.toDouble(), 12.0);
    QCOMPARE(phase->Percent, 0.125);
    const QByteArray before = ProjectFixture::snapshot(*w.doc());
    search(w, searched, column, replacement);
    // Both walks are run on the same plan, as either one has to carry the change up to the
    // summary.
    if (all)
        clickReplaceAll(w);
    else
        clickReplace(w);
    QCOMPARE(column == QLatin1String("Progress") ? phase->Percent : phase->BaselineCost.toDouble(), summary);
    QVERIFY(w.undoRedoRoundTrip(before, QStringLiteral("Replace Text")));
}

// Key and mouse events and the widgets need a QApplication, which this macro sets up before it
// runs the slots.
QTEST_MAIN(TestFindReplace)
#include "tst_findreplace.moc"
