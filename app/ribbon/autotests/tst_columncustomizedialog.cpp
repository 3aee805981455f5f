// The column dialog on the grid's columns (one undo step of the document) and on the resource
// table's column heads (the view only), driven through the dialog seam as the window runs it.
#include "ribbontestwindow.h"

#include "reports/autotests/resourcefixture.h"
#include "ribbon/columncustomizedialog.h"

#include "document/actionmanager.h"
#include "document/customtable.h"
#include "tlversion.h"

#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include <functional>

namespace {

const char Plan[] = "Alpha | start=2024-01-08 | days=3\n"
                    "Beta | after=1 | days=2\n";

using Steps = std::function<void(ColumnCustomizeDialog &)>;

// Runs the dialog as the window does, through the seam; `steps` act as the user, then OK or Cancel.
int runDialog(QWidget *window, eManageColumn kind, const Steps &steps, bool ok = true)
{
    // The handler is queued before exec, which has it act in place of a user. It captures `steps`
    // and `ok` by reference, which holds because it runs inside exec, before this function
    // returns. A failed QCOMPARE in `steps` returns from that lambda alone: the button is still
    // clicked, and the test still counts as failed.
    DialogSeam::queueHandler([&](QDialog *dialog) {
        // The cast is unchecked, so the next dialog to reach the seam has to be the column dialog
        // built below.
        auto *columns = static_cast<ColumnCustomizeDialog *>(dialog);
        steps(*columns);
        (ok ? columns->okButton() : columns->cancelButton())->click();
        return columns->result();
    });
    // Built on the stack for each call, so every run fills its rows from the columns as they then
    // stand, and nothing can be read from the dialog after the return. Tests copy what they need
    // into captured variables.
    ColumnCustomizeDialog dialog(kind, window);
    return DialogSeam::exec(&dialog);
}

// Returns -1 for a title that has no row. toggle() and select() pass the row on unchecked, so
// their title must be listed in the dialog.
int rowOf(ColumnCustomizeDialog &dialog, const QString &title)
{
    const QList<QTableWidgetItem *> found = dialog.tableWidget()->findItems(title, Qt::MatchExactly);
    return found.isEmpty() ? -1 : found.first()->row();
}

// A click on a row's check box: the box toggles, then the dialog hears of the click.
void toggle(ColumnCustomizeDialog &dialog, const QString &title)
{
    QTableWidgetItem *item = dialog.tableWidget()->item(rowOf(dialog, title), 0);
    // setCheckState() from code sends no click, so the slot is called by hand. The new state has
    // to be set first, because the slot reads the box as the user left it.
    item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    dialog.onItemClicked(item);
}

// The same slot without a changed box: the row becomes the one that onMoveUp() and onMoveDown()
// act on, and its column stays shown or hidden as it was.
void select(ColumnCustomizeDialog &dialog, const QString &title)
{
    dialog.onItemClicked(dialog.tableWidget()->item(rowOf(dialog, title), 0));
}

// Keys of the columns that are not hidden, in list order, so one comparison covers both visibility
// and position.
QStringList shownTitles(const TLDocument *doc)
{
    QStringList titles;
    for (const RowColumnData::ColumnData *entry : doc->m_rowColumn->m_colDataList) {
        if (!entry->IsHide)
            titles << entry->Key;
    }
    return titles;
}

} // namespace

// Every test builds its own window and document. The column names and the locale are static and
// outlive a test, which is why they are set in the two init functions.
class TestColumnCustomizeDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void customColumnAddedEvenWhenCancelled();
    void cancelChangesNothing();
    void oneStepNamedByTheLastChange_data();
    void oneStepNamedByTheLastChange();
    void buttonsAtOpening();
    void deselectAllKeepsTheFirstColumn();
    void okWithoutChangeRecordsNoStep();
    void renameCustomColumn();
    void resourceTableChangesTheViewOnly();
};

void TestColumnCustomizeDialog::initTestCase()
{
    ReportsFixture::fillTitles();
    TLVersion::s_locale = QLocale(QLocale::English, QLocale::UnitedStates);
    DialogSeam::setTestMode(true);
}

void TestColumnCustomizeDialog::init()
{
    // Drops handlers and recorded titles left by the test before; asked() is compared with an
    // exact list.
    DialogSeam::clear();
    // Entry 25 is the custom column's title. renameCustomColumn() leaves "Supplier" in this static
    // table, so the default is put back before each test.
    RowColumnData::s_columnNames.insert(25, QStringLiteral("Customize"));
}

void TestColumnCustomizeDialog::customColumnAddedEvenWhenCancelled()
{
    RibbonTestWindow w(QString::fromLatin1(Plan));
    // A reference, not a copy: the size and last entry checked further down must show what the
    // dialog adds to the document's own list.
    QList<RowColumnData::ColumnData *> &list = w.doc()->m_rowColumn->m_colDataList;
    // The list holds plain pointers, and takeLast() hands the entry over, so it has to be deleted
    // here. The document is then one without a custom column.
    delete list.takeLast(); // the default list ends with the custom column
    const int count = list.size();
    int lastRow = -1;
    QString lastTitle;
    QCOMPARE(runDialog(
                 &w, ManageGridColumns,
                 [&](ColumnCustomizeDialog &dialog) {
                     lastRow = dialog.tableWidget()->rowCount() - 1;
                     lastTitle = dialog.tableWidget()->item(lastRow, 0)->text();
                     QCOMPARE(dialog.tableWidget()->item(lastRow, 0)->checkState(), Qt::Unchecked);
                 },
                 false),
        int(QDialog::Rejected));
    QCOMPARE(DialogSeam::asked(), QStringList { QStringLiteral("Manage Column") });
    QCOMPARE(lastTitle, QStringLiteral("Customize"));
    QCOMPARE(list.size(), count + 1);
    QCOMPARE(list.last()->Key, QStringLiteral("Customize"));
    // The new column arrives hidden, in step with the unchecked box seen in the dialog, so adding
    // it does not alter what the grid shows even though the user cancelled.
    QVERIFY(list.last()->IsHide);
    QCOMPARE(list.last()->Width, 80.0);
    QCOMPARE(w.doc()->m_customizeTitle, QStringLiteral("Customize"));

    // A list that has it gets no second one.
    runDialog(
        &w, ManageGridColumns, [](ColumnCustomizeDialog &) {}, false);
    QCOMPARE(list.size(), count + 1);
}

void TestColumnCustomizeDialog::cancelChangesNothing()
{
    RibbonTestWindow w(QString::fromLatin1(Plan));
    const QByteArray before = ProjectFixture::snapshot(*w.doc());
    runDialog(
        &w, ManageGridColumns,
        [](ColumnCustomizeDialog &dialog) {
            // A hide, a move and a deselect together: the dialog has to hold all kinds of edits in
            // its own table until OK, or the snapshot below would differ.
            toggle(dialog, QStringLiteral("Start"));
            select(dialog, QStringLiteral("Duration"));
            dialog.onMoveUp();
            dialog.onDeselectAll();
        },
        false);
    QCOMPARE(ProjectFixture::snapshot(*w.doc()), before);
    QVERIFY(w.doc()->m_actionManager.m_undoStack.isEmpty());

    // The close box cancels the same way.
    DialogSeam::queueHandler([](QDialog *dialog) {
        auto *columns = static_cast<ColumnCustomizeDialog *>(dialog);
        toggle(*columns, QStringLiteral("Task"));
        // Emitted by hand for a click on the close box. The result is read straight afterwards, so
        // the signal must have rejected the dialog by then.
        emit columns->closeClicked();
        return columns->result();
    });
    // Built here and not through runDialog(), which would click OK or Cancel.
    ColumnCustomizeDialog dialog(ManageGridColumns, &w);
    QCOMPARE(DialogSeam::exec(&dialog), int(QDialog::Rejected));
    QCOMPARE(ProjectFixture::snapshot(*w.doc()), before);
}

void TestColumnCustomizeDialog::oneStepNamedByTheLastChange_data()
{
    QTest::addColumn<bool>("moveLast");
    QTest::addColumn<QString>("undoName");
    // Both rows make the same edits in another order and must end with the same columns; the name
    // of the undo step is what differs.
    QTest::newRow("hide, then move") << true << "Column Move";
    QTest::newRow("move, then hide") << false << "Column Hide/Show";
}

void TestColumnCustomizeDialog::oneStepNamedByTheLastChange()
{
    QFETCH(bool, moveLast);
    QFETCH(QString, undoName);
    RibbonTestWindow w(QString::fromLatin1(Plan));
    // Hidden before the snapshot is taken, so that undo has to hide Notes again after the dialog
    // has shown it.
    w.showColumn(QStringLiteral("Notes"), false);
    // Makes a cell current, so that the -1 checked after the dialog proves that applying the
    // columns clears the current cell.
    w.m_grid->updataItem(0, 3, false);
    const QByteArray before = ProjectFixture::snapshot(*w.doc());
    runDialog(&w, ManageGridColumns, [&](ColumnCustomizeDialog &dialog) {
        auto hideStart = [&] { toggle(dialog, QStringLiteral("Start")); };
        auto moveDurationUpTwice = [&] {
            select(dialog, QStringLiteral("Duration"));
            dialog.onMoveUp();
            dialog.onMoveUp();
            // Duration goes from row 3 over 2 to 1. A hidden column keeps its row, so the count is
            // the same whether Start was hidden before or after. Row 1 is the third title in the
            // list expected below, since ID, which leads that list, has no row in the grid's
            // dialog.
            QCOMPARE(rowOf(dialog, QStringLiteral("Duration")), 1);
            // The current row travels with the moved column; otherwise the second onMoveUp() would
            // move a different one.
            QCOMPARE(dialog.tableWidget()->currentRow(), 1);
        };
        // Notes is shown from the dialog: a check on a hidden column.
        toggle(dialog, QStringLiteral("Notes"));
        // Notes is toggled ahead of both branches, so the last change, which names the step, is
        // the one that the data row chooses.
        if (moveLast) {
            hideStart();
            moveDurationUpTwice();
        } else {
            moveDurationUpTwice();
            hideStart();
        }
    });
    QCOMPARE(shownTitles(w.doc()),
        (QStringList {
            "ID", "Task", "Duration", "Finish", "Progress", "Priority", "Resources", "Notes", "Customize" }));
    QCOMPARE(w.m_grid->currentColumn(), -1);
    QVERIFY(w.doc()->m_modified);
    QCOMPARE(w.doc()->m_actionManager.m_undoStack.size(), 1);
    QVERIFY(w.undoRedoRoundTrip(before, undoName));
}

void TestColumnCustomizeDialog::buttonsAtOpening()
{
    RibbonTestWindow w(QString::fromLatin1(Plan));
    // Opens the dialog and cancels it, so reading the buttons leaves the columns as the test set
    // them. No row is selected at opening, hence both move buttons are disabled.
    auto states = [&] {
        bool selectAll = false;
        bool deselectAll = false;
        runDialog(
            &w, ManageGridColumns,
            [&](ColumnCustomizeDialog &dialog) {
                selectAll = dialog.selectAllButton()->isEnabled();
                deselectAll = dialog.deselectAllButton()->isEnabled();
                QVERIFY(!dialog.moveUpButton()->isEnabled());
                QVERIFY(!dialog.moveDownButton()->isEnabled());
            },
            false);
        return qMakePair(selectAll, deselectAll);
    };
    // The default list has shown and hidden columns, so both buttons have something to do.
    QCOMPARE(states(), qMakePair(true, true));
    for (RowColumnData::ColumnData *entry : w.doc()->m_rowColumn->m_colDataList)
        entry->IsHide = false;
    // With nothing hidden, Select All has no work left.
    QCOMPARE(states(), qMakePair(false, true));
    for (RowColumnData::ColumnData *entry : w.doc()->m_rowColumn->m_colDataList)
        entry->IsHide = entry != w.doc()->m_rowColumn->m_colDataList.first();
    // With the first column alone shown, Deselect All has already reached its end state, since
    // that column is never hidden by it.
    QCOMPARE(states(), qMakePair(true, false));

    // Moving within the list: the first row cannot go up, the last cannot go down.
    runDialog(
        &w, ManageGridColumns,
        [](ColumnCustomizeDialog &dialog) {
            const int last = dialog.tableWidget()->rowCount() - 1;
            dialog.onItemClicked(dialog.tableWidget()->item(last, 0));
            QVERIFY(dialog.moveUpButton()->isEnabled());
            QVERIFY(!dialog.moveDownButton()->isEnabled());
            // Called directly although the button is disabled: the slot itself has to stop at the
            // end of the list. The same goes for onMoveUp() on row 0 below.
            dialog.onMoveDown();
            QCOMPARE(dialog.tableWidget()->currentRow(), last);
            dialog.onItemClicked(dialog.tableWidget()->item(0, 0));
            QVERIFY(!dialog.moveUpButton()->isEnabled());
            dialog.onMoveUp();
            QCOMPARE(dialog.tableWidget()->currentRow(), 0);
        },
        false);
}

void TestColumnCustomizeDialog::deselectAllKeepsTheFirstColumn()
{
    RibbonTestWindow w(QString::fromLatin1(Plan));
    const QByteArray before = ProjectFixture::snapshot(*w.doc());
    runDialog(&w, ManageGridColumns, [](ColumnCustomizeDialog &dialog) {
        dialog.onSelectAll();
        QVERIFY(!dialog.selectAllButton()->isEnabled());
        dialog.onDeselectAll();
        QVERIFY(dialog.selectAllButton()->isEnabled());
        QVERIFY(!dialog.deselectAllButton()->isEnabled());
    });
    // ID survives although every box was cleared. Select All followed by Deselect All also makes a
    // single step, which the round trip takes back to the original mix of columns.
    QCOMPARE(shownTitles(w.doc()), QStringList { QStringLiteral("ID") });
    QVERIFY(w.undoRedoRoundTrip(before, QStringLiteral("Column Hide/Show")));
}

void TestColumnCustomizeDialog::okWithoutChangeRecordsNoStep()
{
    RibbonTestWindow w(QString::fromLatin1(Plan));
    // Cleared so that the last check can tell that OK sets the flag even without a change. The
    // snapshots around the dialog are equal all the same, so they do not cover this flag.
    w.doc()->m_modified = false;
    const QByteArray before = ProjectFixture::snapshot(*w.doc());
    QCOMPARE(runDialog(&w, ManageGridColumns, [](ColumnCustomizeDialog &) {}), int(QDialog::Accepted));
    QCOMPARE(ProjectFixture::snapshot(*w.doc()), before);
    QVERIFY(w.doc()->m_actionManager.m_undoStack.isEmpty());
    QVERIFY(w.doc()->m_modified);
}

void TestColumnCustomizeDialog::renameCustomColumn()
{
    RibbonTestWindow w(QString::fromLatin1(Plan));
    const QByteArray before = ProjectFixture::snapshot(*w.doc());
    auto rename = [&](const QString &title) {
        runDialog(&w, ManageGridColumns, [&](ColumnCustomizeDialog &dialog) {
            // The row is looked up by the title now in the static table, because the first rename
            // changes it: later calls must find "Supplier", not "Customize".
            const int row = rowOf(dialog, RowColumnData::s_columnNames.value(25));
            QTableWidgetItem *item = dialog.tableWidget()->item(row, 0);
            QVERIFY(item->flags() & Qt::ItemIsEditable);
            QVERIFY(!(dialog.tableWidget()->item(0, 0)->flags() & Qt::ItemIsEditable));
            item->setText(title);
        });
    };
    rename(QStringLiteral(" Supplier "));
    // The blanks around the typed text are trimmed. The title is kept in the document, in the
    // static table and as the key of the column, and these checks hold the three together.
    QCOMPARE(w.doc()->m_customizeTitle, QStringLiteral("Supplier"));
    QCOMPARE(RowColumnData::s_columnNames.value(25), QStringLiteral("Supplier"));
    QVERIFY(w.doc()->m_rowColumn->getColumnDataByName(QStringLiteral("Supplier")));
    // The round trip has to end in the redone state, as the refusals below start from "Supplier".
    QVERIFY(w.undoRedoRoundTrip(before, QStringLiteral("Modify")));

    // A fixed title, another column's title or nothing at all is refused.
    const QByteArray renamed = ProjectFixture::snapshot(*w.doc());
    // Start is a shown column and Notes a hidden one, so a hidden title is taken too. The blanks
    // trim to nothing.
    for (const char *refused : { "Start", "Notes", "  " }) {
        rename(QLatin1String(refused));
        QCOMPARE(w.doc()->m_customizeTitle, QStringLiteral("Supplier"));
    }
    QCOMPARE(ProjectFixture::snapshot(*w.doc()), renamed);
}

void TestColumnCustomizeDialog::resourceTableChangesTheViewOnly()
{
    // The order of these declarations matters: the views use the document and the window points to
    // a view, so they are destroyed in the reverse order, window first.
    auto doc = ResourceFixture::plan();
    ResourceFixture::Views views(doc.get());
    RibbonTestWindow w(QString::fromLatin1(Plan));
    w.m_resourceTable = &views.left;
    CustomTable *table = views.left.table();
    // The first row's cells, made as the table shows the row: the dialog moves them too.
    views.leftRow(0);
    QStringList names;
    QHash<QString, bool> hiddenBefore;
    for (const HeadItem *head : table->m_heads) {
        names << head->m_name;
        hiddenBefore.insert(head->m_name, head->m_hidden);
    }
    const QByteArray before = ProjectFixture::snapshot(*doc);
    const QByteArray windowBefore = ProjectFixture::snapshot(*w.doc());

    // The third column to the top, the fifth shown or hidden the other way.
    runDialog(&w, ManageResourceColumns, [&](ColumnCustomizeDialog &dialog) {
        QCOMPARE(dialog.tableWidget()->rowCount(), names.size());
        dialog.onItemClicked(dialog.tableWidget()->item(2, 0));
        dialog.onMoveUp();
        dialog.onMoveUp();
        // Index 4 lies behind the moved range 0 to 2, so the move does not shift this column, and
        // toggle() finds it by title anyway.
        toggle(dialog, names.at(4));
    });
    QStringList expected = names;
    // Heads a b c d e become c a b d e, the same as two single steps up from row 2.
    expected.move(2, 0);
    QStringList order;
    for (const HeadItem *head : table->m_heads)
        order << head->m_name;
    QCOMPARE(order, expected);
    // Shown heads side by side from the left, cells under their heads.
    double x = 0.0;
    for (int p = 0; p < table->m_heads.size(); ++p) {
        const HeadItem *head = table->m_heads.at(p);
        // The != between two bools works as an exclusive or: the hidden flag must be flipped for
        // the toggled head and unchanged for the others.
        QCOMPARE(head->m_hidden, hiddenBefore.value(head->m_name) != (head->m_name == names.at(4)));
        QCOMPARE(head->m_column, p);
        if (head->m_hidden)
            continue;
        // Hidden heads take no room. With widths 40, 30 (hidden) and 60 the shown heads stand at 0
        // and 40, and the table and its row are 100 wide.
        QCOMPARE(head->m_pos.x(), x);
        // Cells are read by the same index as heads, so this fails if the heads were reordered
        // without the cells of the row.
        QCOMPARE(table->m_rows.first()->m_cells.at(p)->m_pos.x(), x);
        x += head->m_width;
    }
    QCOMPARE(table->m_width, x);
    QCOMPARE(table->m_rows.first()->m_width, x);
    // Nothing of either document changed, and nothing is undoable.
    QCOMPARE(ProjectFixture::snapshot(*doc), before);
    // The dialog's parent window has a document of its own, apart from the one behind the resource
    // table, so both are compared.
    QCOMPARE(ProjectFixture::snapshot(*w.doc()), windowBefore);
    QVERIFY(doc->m_actionManager.m_undoStack.isEmpty());
    QVERIFY(w.doc()->m_actionManager.m_undoStack.isEmpty());
}

// The dialogs are widgets and need the QApplication that this macro creates. The moc include
// follows because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestColumnCustomizeDialog)
#include "tst_columncustomizedialog.moc"
