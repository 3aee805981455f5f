/*
 * Drives the resource sheet dialog through its own widgets and checks that an edit arrives in
 * three places: the table's text, the document's m_resourceInfo and the resources assigned to
 * tasks. Tests that edit start from plan(), act through select() or editCell(), and hand the
 * snapshot taken beforehand to checkOneStep with the name of the expected undo action.
 * Program-wide state needs care: the column titles are filled in once, queued messages are cleared
 * before each test, and the currency test puts back the static settings it changes. The remaining
 * tests cover number parsing, a host without a document, and captions that must fit in every
 * language.
 */
#include "dialogs/resourcedialog.h"

#include "dialogs/resourcetablewidget.h"
#include "dialogtesthost.h"
#include "projecttesthost.h"
#include "testsupport/tstranslator.h"

#include "widgets/doublespinbox.h"

#include "model/resource.h"
#include "model/tlconfig.h"
#include "spreadsheet/exceltitles.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace {

// Anna works on two tasks, Ben on one; Crate is material.
std::unique_ptr<TLDocument> plan()
{
    // The tests depend on this order. Design is task 1 and Build is task 2; on the sheet Anna is
    // entry 0 and Ben entry 1, and in Build's assignments Ben comes after Anna.
    auto doc = ProjectFixture::build(QStringLiteral("Design | start=2024-01-08 | days=2 | res=Anna\n"
                                                    "Build  | days=3 | res=Anna,Ben\n"
                                                    "Ship   | days=1\n"));
    // Crate goes on the sheet last, as row 2, and no task uses it, so tests can rename or delete
    // it without touching assignments.
    auto *crate = ProjectFixture::sheetResource(*doc, QStringLiteral("Crate"));
    // For this type the table leaves units and overtime blank and shows the standard rate without
    // "/h".
    crate->Type = 1;
    // Setting up Crate is not an edit, so the document starts out as unmodified.
    doc->m_modified = false;
    return doc;
}

// Reads the names from the task's own ResourceList, not from the sheet, so a rename or deletion
// that stopped at the sheet would show. The order of assignment is kept. The task must exist,
// because the lookup is dereferenced unchecked.
QStringList assignedNames(TLDocument &doc, unsigned int id)
{
    QStringList names;
    for (const Resource *a : doc.getTaskInfoByID(id)->ResourceList)
        names.append(a->Name);
    return names;
}

// Setting the current cell from code does not emit itemClicked, so the signal is sent by hand for
// the dialog to react as it would to a mouse click. The cell must hold an item.
void select(ResourceDialog &dialog, int row, int column)
{
    dialog.table()->setCurrentCell(row, column);
    emit dialog.table()->itemClicked(dialog.table()->item(row, column));
}

// Follows the order of a real edit: select the cell, open the editor on it, type, finish.
// QLineEdit::setText does not emit editingFinished, so without the last line the text would stay
// in the editor and never be committed.
void editCell(ResourceDialog &dialog, int row, int column, const QString &text)
{
    select(dialog, row, column);
    dialog.onTableItemDoubleClicked(dialog.table()->item(row, column));
    dialog.cellEdit()->setText(text);
    emit dialog.cellEdit()->editingFinished();
}

} // namespace

// Cells are addressed by number throughout. Rows count from 0 in sheet order, and columns follow
// the titles set in initTestCase: 1 is the name, 2 the units, 3 the type, 4 and 5 the two rates, 8
// the e-mail and 9 the notes.
class TestResourceDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        DialogFixture::setUpProgram();
        // The position in this array becomes the key of the title, and tests use the same number
        // as the table column: "Notes" is key 9 and column 9.
        const char *const titles[] = { "ID", "Name", "Max Units", "Type", "Standard Rate", "Overtime Rate", "Cost Per",
            "Group", "E-Mail", "Notes", "OverWork" };
        // The bound must equal the number of titles above; a larger one would read past the array.
        for (int key = 0; key < 11; ++key)
            ExcelTitles::s_resourcNames.insert(key, QLatin1String(titles[key]));
    }
    // Qt Test calls this before each test function and each data row, so messages counted in one
    // case cannot come from another.
    void init() { DialogSeam::clear(); }

    void tableShowsTheSheet()
    {
        auto doc = plan();
        // The amounts are set before the dialog exists, so this covers the first filling of the
        // table and not an update of it.
        doc->m_resourceInfo->getResourceInfoByName(QStringLiteral("Ben"))->Cost = 1500;
        doc->m_resourceInfo->getResourceInfoByName(QStringLiteral("Ben"))->Notes = QStringLiteral("nights");
        ProjectTestHost host;
        host.document = doc.get();
        ResourceDialog dialog(&host);
        ResourceTableWidget *table = dialog.table();
        QCOMPARE(table->rowCount(), 3);
        QCOMPARE(table->horizontalHeaderItem(9)->text(), QStringLiteral("Notes"));
        QVERIFY(!table->isColumnHidden(9));
        // Column 10, "OverWork", exists in the table but is kept out of sight.
        QVERIFY(table->isColumnHidden(10));
        // Ben's first seven columns. Grouping and unit are added for display: a stored Cost of
        // 1500 reads "$1,500/h", while the last amount carries no "/h".
        const QStringList ben = { QStringLiteral("2"), QStringLiteral("Ben"), QStringLiteral("100%"),
            QStringLiteral("Work"), QStringLiteral("$1,500/h"), QStringLiteral("$0/h"), QStringLiteral("$0") };
        for (int column = 0; column < ben.size(); ++column)
            QCOMPARE(table->item(1, column)->text(), ben.at(column));
        QCOMPARE(table->item(1, 9)->text(), QStringLiteral("nights"));
        // Row 2 is Crate. As material it has blank units and blank overtime, not zeros, and its
        // standard rate has no hourly unit.
        QCOMPARE(table->item(2, 2)->text(), QString());
        QCOMPARE(table->item(2, 4)->text(), QStringLiteral("$10"));
        QCOMPARE(table->item(2, 5)->text(), QString());
        // No row has been picked yet, so there is nothing to delete.
        QVERIFY(!dialog.deleteButton()->isEnabled());

        // An editor covers the cell as the table draws it, scrolled or not.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Scrolling sideways first makes the cell's place on screen differ from its place in the
        // full row. An editor positioned without regard to the scroll offset would miss the cell.
        table->horizontalScrollBar()->setValue(40);
        select(dialog, 1, 4);
        dialog.onTableItemDoubleClicked(table->item(1, 4));
        // The item's rectangle is in viewport coordinates while the editor's geometry is relative
        // to the dialog, so the corner is mapped before the two are compared.
        const QRect cell = table->visualItemRect(table->item(1, 4));
        QCOMPARE(
            dialog.cellCostBox()->geometry(), QRect(table->viewport()->mapTo(&dialog, cell.topLeft()), cell.size()));
        QVERIFY(dialog.cellCostBox()->isVisible());
        QCOMPARE(dialog.cellCostBox()->count(), 5);
        select(dialog, 2, 5);
        dialog.onTableItemDoubleClicked(table->item(2, 5)); // no overtime for material
        QVERIFY(!dialog.cellUnitSpin()->isVisible());
    }

    void renameIsOneStepAndTrimmed()
    {
        HostedPlan hosted(plan());
        // The names refer to the members of hosted and copy nothing, so hosted has to live as long
        // as they are used.
        auto &[doc, host, before] = hosted;
        ResourceDialog dialog(&host);
        // Ben is the one renamed because he shares task 2 with Anna: the check below shows that
        // his assignment follows and hers is left alone.
        editCell(dialog, 1, 1, QStringLiteral("  Benedikt "));
        QCOMPARE(doc->m_resourceInfo->getResourceInfoAt(1)->Name, QStringLiteral("Benedikt"));
        QCOMPARE(dialog.table()->item(1, 1)->text(), QStringLiteral("Benedikt"));
        QCOMPARE(assignedNames(*doc, 2), (QStringList { QStringLiteral("Anna"), QStringLiteral("Benedikt") }));
        // The test host keeps a list of the calls it receives; the rename must have left "pages"
        // in it.
        QVERIFY(host.calls.contains(QStringLiteral("pages")));
        checkOneStep(*doc, before, QStringLiteral("Document Resource"));
    }

    void refusedNames_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        // Three blanks are nothing once trimmed, so they count as an empty name.
        QTest::newRow("blank") << QStringLiteral("   ") << QStringLiteral("Resource name can't be empty.");
        // The blanks around the name check that it is trimmed before the comparison: " Anna " must
        // collide with row 0.
        QTest::newRow("taken") << QStringLiteral(" Anna ") << QStringLiteral("Resource name can't be repeated.");
    }
    void refusedNames()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        HostedPlan hosted(plan());
        auto &[doc, host, before] = hosted;
        ResourceDialog dialog(&host);
        // The message comes up while editCell is still running, so the answer has to be queued
        // beforehand.
        DialogSeam::queueButton(QStringLiteral("OK"));
        editCell(dialog, 1, 1, typed);
        QCOMPARE(DialogSeam::messageTexts(), QStringList { message });
        // A refused name leaves no trace: the cell shows the old one again, the document's
        // snapshot is byte for byte the same, and no undo step exists.
        QCOMPARE(dialog.table()->item(1, 1)->text(), QStringLiteral("Ben"));
        QCOMPARE(ProjectFixture::snapshot(*doc), before);
        QVERIFY(doc->m_actionManager.m_undoStack.isEmpty());
    }

    void typeChangeReachesAssignments()
    {
        HostedPlan hosted(plan());
        auto &[doc, host, before] = hosted;
        ResourceDialog dialog(&host);
        select(dialog, 0, 3);
        // Choosing the type the row already has must not record a step; otherwise checkOneStep at
        // the end would meet two.
        dialog.onTableTypeActivated(QStringLiteral("Work")); // already work: nothing
        QVERIFY(doc->m_actionManager.m_undoStack.isEmpty());
        dialog.onTableTypeActivated(QStringLiteral("Equipment"));
        const ResourceInfo *anna = doc->m_resourceInfo->getResourceInfoAt(0);
        // Changing the type resets more than the type. Anna's units drop to 0 and show as blank,
        // and her standard rate loses its "/h".
        QCOMPARE(anna->Type, 3);
        QCOMPARE(anna->Unit, 0.0);
        QCOMPARE(dialog.table()->item(0, 2)->text(), QString());
        QCOMPARE(dialog.table()->item(0, 4)->text(), QStringLiteral("$10"));
        QCOMPARE(dialog.table()->item(0, 3)->text(), QStringLiteral("Equipment"));
        // An assignment keeps its own Type next to the one on the sheet, so the change has to be
        // carried to task 1 as well.
        QCOMPARE(doc->getTaskInfoByID(1)->ResourceList.first()->Type, 3);
        checkOneStep(*doc, before, QStringLiteral("Document Resource"));
    }

    // Each row gives the text typed, the number stored, the text the panel field shows afterwards,
    // and the table cell, which adds "/h" to the field's text.
    void rateEntry_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("cell");
        // The sign, the comma and "/h" are dropped on reading, which leaves 1250.50. On writing,
        // the sign and grouping return but the trailing zero does not: "$1,250.5".
        QTest::newRow("sign, grouping, unit")
            << QStringLiteral("$1,250.50/h") << 1250.5 << QStringLiteral("$1,250.5") << QStringLiteral("$1,250.5/h");
        // Amounts are kept to two decimals, and the rounded value is the one stored, not just the
        // one shown: 1500.257 becomes 1500.26.
        QTest::newRow("rounded") << QStringLiteral("1500.257") << 1500.26 << QStringLiteral("$1,500.26")
                                 << QStringLiteral("$1,500.26/h");
        // A negative amount is taken as 0 without a message and still counts as a recorded edit.
        QTest::newRow("negative") << QStringLiteral("-5") << 0.0 << QStringLiteral("$0") << QStringLiteral("$0/h");
    }
    void rateEntry()
    {
        QFETCH(QString, typed);
        QFETCH(double, stored);
        QFETCH(QString, field);
        QFETCH(QString, cell);
        HostedPlan hosted(plan());
        auto &[doc, host, before] = hosted;
        ResourceDialog dialog(&host);
        select(dialog, 1, 1);
        // As in editCell, setText alone commits nothing; the signal that follows does.
        dialog.costEdit()->setText(typed);
        emit dialog.costEdit()->editingFinished();
        // QCOMPARE allows doubles a small relative difference, so 1500.26 need not match to the
        // last bit.
        QCOMPARE(doc->m_resourceInfo->getResourceInfoAt(1)->Cost, stored);
        QCOMPARE(dialog.costEdit()->text(), field);
        QCOMPARE(dialog.table()->item(1, 4)->text(), cell);
        // Build's second assignment is Ben. It holds its own Cost, which must follow the sheet.
        QCOMPARE(doc->getTaskInfoByID(2)->ResourceList.at(1)->Cost, stored);
        checkOneStep(*doc, before, QStringLiteral("Document Resource"));

        // The same amount again records nothing.
        emit dialog.costEdit()->editingFinished();
        QCOMPARE(doc->m_actionManager.undoActionNames().size(), 1);
    }

    void panelTextsAreSteps()
    {
        HostedPlan hosted(plan());
        auto &[doc, host, before] = hosted;
        ResourceDialog dialog(&host);
        select(dialog, 0, 1);
        // The blanks on both sides check that the panel trims the address before storing it and
        // showing it in column 8.
        dialog.emailEdit()->setText(QStringLiteral(" anna@example.org "));
        emit dialog.emailEdit()->editingFinished();
        QCOMPARE(doc->m_resourceInfo->getResourceInfoAt(0)->Email, QStringLiteral("anna@example.org"));
        QCOMPARE(dialog.table()->item(0, 8)->text(), QStringLiteral("anna@example.org"));
        checkOneStep(*doc, before, QStringLiteral("Document Resource"));
        // A line edit can report the end of editing again with the same text, for instance on
        // losing focus. The second report must leave the single step as it is.
        emit dialog.emailEdit()->editingFinished();
        QCOMPARE(doc->m_actionManager.undoActionNames().size(), 1);
    }

    void panelUnitsAreAStep()
    {
        HostedPlan hosted(plan());
        auto &[doc, host, before] = hosted;
        ResourceDialog dialog(&host);
        select(dialog, 1, 1);
        // The panel works in percent and the model in fractions: "75" is stored as 0.75 and shown
        // as "75%". The signal is sent directly, so this covers the dialog's handling of the text
        // and not the typing.
        emit dialog.findChild<DoubleSpinBox *>()->editChagedText(QStringLiteral("75"));
        QCOMPARE(doc->m_resourceInfo->getResourceInfoAt(1)->Unit, 0.75);
        QCOMPARE(dialog.table()->item(1, 2)->text(), QStringLiteral("75%"));
        checkOneStep(*doc, before, QStringLiteral("Document Resource"));
    }

    void otherCurrencyRewritesAmounts()
    {
        // The list of currencies is static and shared by the whole program, so it is saved here
        // and put back at the end of the test.
        const QVector<DataFormat::FmtUnit> saved = DataFormat::s_currencyUnits;
        DataFormat::FmtUnit euro;
        euro.local = QStringLiteral("Euro");
        euro.code = QStringLiteral("EUR");
        euro.sign = QStringLiteral("\u20ac");
        // The new currency becomes index 1. The combo box is filled when the dialog is built, so
        // the entry has to be added before that.
        DataFormat::s_currencyUnits.append(euro);
        auto doc = plan();
        doc->m_resourceInfo->getResourceInfoAt(0)->Cost = 1234.5;
        ProjectTestHost host;
        host.document = doc.get();
        const QByteArray before = ProjectFixture::snapshot(*doc);
        ResourceDialog dialog(&host);
        QCOMPARE(dialog.currencyBox()->count(), 2);
        QCOMPARE(dialog.currencyBox()->currentIndex(), 0);
        // Selecting Anna loads her rate into the panel field, which must then be rewritten
        // together with the table.
        select(dialog, 0, 1);
        dialog.currencyBox()->setCurrentIndex(1);
        // QComboBox emits activated only for a choice by the user, not for setCurrentIndex, so it
        // is sent by hand.
        emit dialog.currencyBox()->activated(1);
        QCOMPARE(DataFormat::s_deftCurrencyFmt, 1);
        QCOMPARE(TLDocument::s_config.m_currencyUnit, QStringLiteral("EUR"));
        QCOMPARE(dialog.table()->item(0, 4)->text(), QStringLiteral("\u20ac1,234.5/h"));
        // A zero amount is rewritten like any other, whereas the blank overtime of material stays
        // blank.
        QCOMPARE(dialog.table()->item(2, 6)->text(), QStringLiteral("\u20ac0"));
        QCOMPARE(dialog.table()->item(2, 5)->text(), QString()); // material has no overtime
        QCOMPARE(dialog.costEdit()->text(), QStringLiteral("\u20ac1,234.5"));
        QCOMPARE(host.calls.filter(QStringLiteral("undo")), QStringList()); // a setting, not an edit
        // Only the sign changes. Amounts are not converted: 1234.5 stays 1234.5 in the document.
        QCOMPARE(ProjectFixture::snapshot(*doc), before);
        DataFormat::s_currencyUnits = saved;
        // The default format is an index into the list just restored; index 1 would no longer be a
        // valid entry for later tests.
        DataFormat::s_deftCurrencyFmt = 0;
        TLDocument::s_config = TLConfig();
    }

    void addRowNamesFreeResources()
    {
        auto doc = plan();
        // New rows are numbered from the one after the largest ID (maxID), skipping names in use.
        const int next = doc->m_resourceInfo->maxID();
        // Takes the first candidate name away. If next is 4, Crate becomes "resource4", so the new
        // row has to be "resource5" with ID 5.
        doc->m_resourceInfo->getResourceInfoByName(QStringLiteral("Crate"))->Name
            = QStringLiteral("resource%1").arg(next);
        const QString expected = QStringLiteral("resource%1").arg(next + 1);
        ProjectTestHost host;
        host.document = doc.get();
        const QByteArray before = ProjectFixture::snapshot(*doc);
        ResourceDialog dialog(&host);
        const int rows = dialog.table()->rowCount();
        // The button is found by its English caption, so the test depends on no translation being
        // active.
        for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
            if (button->text() == QLatin1String("Add Row"))
                button->click();
        }
        QCOMPARE(dialog.table()->rowCount(), rows + 1);
        // The old row count is also the index of the new last entry: with three rows, the fourth
        // is at 3.
        const ResourceInfo *added = doc->m_resourceInfo->getResourceInfoAt(rows);
        QCOMPARE(added->Name, expected);
        // The ID skips ahead together with the name, so the two keep the same number.
        QCOMPARE(added->ID, next + 1);
        // The first cell shows the place in the table, counted from 1, and not the ID: 3 + 1 = 4
        // here.
        const QStringList cells = { QString::number(rows + 1), expected, QStringLiteral("100%"), QStringLiteral("Work"),
            QStringLiteral("$0/h"), QStringLiteral("$0/h"), QStringLiteral("$0") };
        for (int column = 0; column < cells.size(); ++column)
            QCOMPARE(dialog.table()->item(rows, column)->text(), cells.at(column));
        QCOMPARE(dialog.table()->currentRow(), rows);
        QVERIFY(dialog.deleteButton()->isEnabled());
        checkOneStep(*doc, before, QStringLiteral("Document Resource"));
    }

    void deleteRowTakesAssignmentsAlong()
    {
        HostedPlan hosted(plan());
        auto &[doc, host, before] = hosted;
        ResourceDialog dialog(&host);
        select(dialog, 0, 1);
        dialog.onDelete();
        QCOMPARE(dialog.table()->rowCount(), 2);
        // Ben moves up to row 0 and is renumbered from 2 to 1, since the first column follows the
        // position.
        QCOMPARE(dialog.table()->item(0, 0)->text(), QStringLiteral("1"));
        QCOMPARE(dialog.table()->item(0, 1)->text(), QStringLiteral("Ben"));
        QCOMPARE(doc->m_resourceInfo->m_resources.size(), 2);
        // Anna was alone on task 1, which is left without resources. Task 2 keeps Ben.
        QVERIFY(assignedNames(*doc, 1).isEmpty());
        QCOMPARE(assignedNames(*doc, 2), QStringList { QStringLiteral("Ben") });
        checkOneStep(*doc, before, QStringLiteral("Document Resource"));

        // Deleting the last row makes the one before it current; the only one, none.
        select(dialog, 1, 1);
        dialog.onDelete();
        // Crate is gone from row 1, so row 0, Ben, becomes current. The next deletion depends on
        // this, because no row is selected in between.
        QCOMPARE(dialog.table()->currentRow(), 0);
        dialog.onDelete();
        QCOMPARE(dialog.table()->rowCount(), 0);
        // With no resource left there is nothing to name, so the panel's field is disabled.
        QVERIFY(!dialog.nameEdit()->isEnabled());
    }

    void keys()
    {
        HostedPlan hosted(plan());
        auto &[doc, host, before] = hosted;
        ResourceDialog dialog(&host);
        ResourceTableWidget *table = dialog.table();
        select(dialog, 0, 1);
        QTest::keyClick(table, Qt::Key_Up); // first row: nothing
        QCOMPARE(table->currentRow(), 0);
        QTest::keyClick(table, Qt::Key_Down);
        QCOMPARE(table->currentRow(), 1);
        // Moving with the arrow keys loads the new row into the panel just as a click does.
        QCOMPARE(dialog.nameEdit()->text(), QStringLiteral("Ben"));
        QTest::keyClick(&dialog, Qt::Key_Escape); // closes nothing
        QCOMPARE(dialog.result(), 0);

        // A rate typed in the cell editor is committed by Return, which closes the editor.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        select(dialog, 1, 4);
        dialog.onTableItemDoubleClicked(table->item(1, 4));
        QVERIFY(dialog.cellCostBox()->isVisible());
        // Typing has to replace the rate already in the editor; without the selection "42" would
        // be added to the old text.
        dialog.cellCostBox()->lineEdit()->selectAll();
        QTest::keyClicks(dialog.cellCostBox()->lineEdit(), QStringLiteral("42"));
        QTest::keyClick(dialog.cellCostBox()->lineEdit(), Qt::Key_Return);
        QVERIFY(!dialog.cellCostBox()->isVisible());
        QCOMPARE(doc->m_resourceInfo->getResourceInfoAt(1)->Cost, 42.0);
        QCOMPARE(table->item(1, 4)->text(), QStringLiteral("$42/h"));
        // One step for the whole sequence so far: moving around with the keys records nothing, and
        // Return commits the rate once.
        QCOMPARE(doc->m_actionManager.undoActionNames().size(), 1);

        select(dialog, 2, 1);
        QTest::keyClick(table, Qt::Key_Return); // last row: a new resource
        QCOMPARE(table->rowCount(), 4);
        QCOMPARE(table->currentRow(), 3);
        // The row just added is current, so Delete takes that one and the original three remain.
        QTest::keyClick(table, Qt::Key_Delete);
        QCOMPARE(table->rowCount(), 3);
        QCOMPARE(doc->m_resourceInfo->m_resources.size(), 3);
    }

    void numberEntry_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("number");
        // Everything that is not part of the number goes, and so does the trailing zero:
        // "$1,250.50/h" gives "1250.5". Text without digits gives "0", never an empty string.
        QTest::newRow("currency and unit") << QStringLiteral("$1,250.50/h") << QStringLiteral("1250.5");
        QTest::newRow("letters only") << QStringLiteral("abc") << QStringLiteral("0");
        QTest::newRow("empty") << QString() << QStringLiteral("0");
        // Reading stops at the second point: what follows 1.5 is dropped, not joined on as 1.57.
        QTest::newRow("second point") << QStringLiteral("1.5.7") << QStringLiteral("1.5");
        // Quotes and blanks are skipped even between digits, so "12 345" is read as one number.
        QTest::newRow("quotes and blanks") << QStringLiteral("' 12 345 '") << QStringLiteral("12345");
    }
    void numberEntry()
    {
        QFETCH(QString, typed);
        QFETCH(QString, number);
        QCOMPARE(ResourceDialog::numberStringFromString(typed), number);
    }

    void withoutDocumentEmpty()
    {
        ProjectTestHost host;
        ResourceDialog dialog(&host);
        // With no document set on the host the table is not created, so callers get null from
        // table() and must not go on to use it.
        QVERIFY(!dialog.table());
    }

    void labelsFitInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : TsTranslator::languages())
            QTest::newRow(qPrintable(language)) << language;
    }

    // Every caption and column title is read whole: "Default currency u" and
    // "Standard Rat" were cut by widths fixed for one language and font.
    void labelsFitInEveryLanguage()
    {
        QFETCH(QString, language);
        // Set before the dialog is built, because the captions are made during construction. As
        // locals go in reverse order, the dialog is also destroyed before this object.
        const ScopedLanguage translated(language);
        auto doc = plan();
        ProjectTestHost host;
        host.document = doc.get();
        ResourceDialog dialog(&host);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *currency = dialog.findChild<QLabel *>(QStringLiteral("currencyCaption"));
        QVERIFY(currency);
        // Width at or above the size hint means that the whole text fits. The failure message
        // names the caption and both widths, so a failing language can be told apart at once.
        QVERIFY2(currency->width() >= currency->sizeHint().width(),
            qPrintable(QStringLiteral("%1: %2 < %3")
                           .arg(currency->text())
                           .arg(currency->width())
                           .arg(currency->sizeHint().width())));
        for (const QLabel *label : dialog.findChildren<QLabel *>()) {
            // Hidden or empty labels show no text that could be cut.
            if (label->isVisible() && !label->text().isEmpty())
                QVERIFY2(label->width() >= label->sizeHint().width(),
                    qPrintable(QStringLiteral("%1: %2 < %3")
                                   .arg(label->text())
                                   .arg(label->width())
                                   .arg(label->sizeHint().width())));
        }
        QHeaderView *header = dialog.table()->horizontalHeader();
        for (int column = 0; column < header->count(); ++column) {
            // A hidden column shows no title, so its width does not matter.
            if (header->isSectionHidden(column))
                continue;
            QVERIFY2(header->sectionSize(column) >= header->sectionSizeHint(column),
                qPrintable(dialog.table()->horizontalHeaderItem(column)->text()));
        }
    }
};

// Supplies main() with an application object and runs the slots. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestResourceDialog)
#include "tst_resourcedialog.moc"
