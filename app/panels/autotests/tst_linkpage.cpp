// The link page: links by tag and by name, lags, refused links, one effect per edit.
#include "panelharness.h"
#include "panels/linkpage.h"

#include "model/tltaskinfo.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

// Drives the link page's cell editors and checks what each edit does to the tasks, the tables and
// the undo stack. A Page puts a plan in a TestPanelHost, selects one task and builds the page on
// that host; tests then open a cell's editor through the table's delegate, type or pick a value
// and read the result back. The helpers work on the table of the current tab, so a test about
// successors has to switch tabs before it opens an editor. Accepted edits must make exactly one
// undo step, refused or empty ones none.
class TestLinkPage : public QObject
{
    Q_OBJECT

private:
    struct Page
    {
        TestPanelHost host;
        LinkPage *page = nullptr;
        // The plan is opened and its row selected before the page is built and updated, because
        // updateLinkPage shows the host's current document and active task. Rows count from 0
        // while tags count from 1: row 2 is the task with tag 3.
        explicit Page(const QString &plan, int row)
        {
            host.open(plan);
            host.select(row);
            page = new LinkPage(&host);
            host.resize(400, 900);
            host.show();
            page->updateLinkPage();
        }
        TLDocument *doc() const { return host.m_current; }
        TLTaskInfo *task(int row) const { return doc()->getTaskInfoByRow(row); }
        int steps() const { return doc()->m_actionManager.m_undoStack.size(); }
        // Tab 0 holds the predecessors; another index means the successors. The delegate and its
        // error box are looked up through this table, so they change with the tab too.
        QTableWidget *table() const
        {
            return page->tabWidget()->currentIndex() == 0 ? page->predecessorTable() : page->successorTable();
        }
        QAbstractItemDelegate *delegate() const { return table()->itemDelegate(); }
        QMessageBox *errorBox() const { return static_cast<ItemDelegate *>(delegate())->errorBox(); }
        // Opens the cell's editor as a double-click would.
        QWidget *edit(int row, int column)
        {
            // The index comes from the model because an empty row has no QTableWidgetItem to ask,
            // and typing into such a row is one of the cases tested.
            const QModelIndex index = table()->model()->index(row, column);
            QStyleOptionViewItem option;
            QWidget *editor = delegate()->createEditor(table()->viewport(), option, index);
            delegate()->setEditorData(editor, index);
            // The view did not open this editor and so will not close it; the list is what lets
            // the destructor delete it.
            m_editors.append(editor);
            return editor;
        }
        // Column 0 is the ID, column 1 the name and column 2 the lag.
        void typeId(int row, const QString &text)
        {
            auto *line = qobject_cast<QLineEdit *>(edit(row, 0));
            line->setText(text);
            QTest::keyClick(line, Qt::Key_Return); // returnPressed and editingFinished both report
        }
        // QPointer turns null when an editor is destroyed elsewhere, for instance along with its
        // parent viewport, so the destructor cannot delete one twice. That destructor's body runs
        // before the host member goes.
        QList<QPointer<QWidget>> m_editors;
        ~Page()
        {
            for (const QPointer<QWidget> &e : m_editors)
                delete e.data();
        }
    };

private slots:
    void initTestCase()
    {
        ProjectFixture::fillVocabulary();
        ProjectFixture::useFormats();
    }

    void rowsAndLagTexts()
    {
        Page p(QStringLiteral("A | days=2\nB | after=1 | start=2024-01-12\nC\n"), 1);
        // The table keeps 29 rows even with a single link; the rows below the links hold no items
        // at all.
        QCOMPARE(p.page->predecessorTable()->rowCount(), 29);
        QCOMPARE(p.page->predecessorTable()->item(0, 0)->text(), QStringLiteral("1"));
        QCOMPARE(p.page->predecessorTable()->item(0, 1)->text(), QStringLiteral("A"));
        QCOMPARE(p.page->predecessorTable()->item(0, 2)->text(), QStringLiteral("2 d"));
        QVERIFY(!p.page->predecessorTable()->item(1, 0));
        p.host.grab(QRect(0, 0, 400, 300)).save(QStringLiteral("/tmp/panels-link-page.png"));

        p.doc()->m_taskCollection->setTaskInfoActive(nullptr);
        p.page->updateLinkPage();
        QVERIFY(p.page->tabWidget()->isHidden());
        QVERIFY(!p.page->noTaskLabel()->isHidden());

        // The last document closed: nothing of it stays on the page.
        p.host.select(1);
        p.page->updateLinkPage();
        QVERIFY(!p.page->tabWidget()->isHidden());
        TLDocument *closed = p.doc();
        // The host's pointer is cleared first because removeDocument destroys the document, and
        // the page asks the host for the current one on its next update. The address is kept in a
        // local since doc() reads that same pointer.
        p.host.m_current = nullptr;
        p.host.removeDocument(closed);
        p.page->updateLinkPage();
        QVERIFY(p.page->tabWidget()->isHidden());
        QVERIFY(!p.page->noTaskLabel()->isHidden());
    }

    void linkByTagIsOneStep()
    {
        Page p(QStringLiteral("A\nB\nC\n"), 2);
        const QByteArray before = ProjectFixture::snapshot(*p.doc());
        p.typeId(0, QStringLiteral("1"));
        QCOMPARE(p.task(2)->Predecessors, QList<unsigned int> { 1 });
        QCOMPARE(p.steps(), 1); // Return and the editor's end of editing: one effect
        // The round trip ends with a redo, so the link is in place again for the checks that
        // follow.
        QVERIFY(undoRedoRoundTrip(p.doc(), before, QStringLiteral("Link")));
        QCOMPARE(p.table()->item(0, 1)->text(), QStringLiteral("A"));

        // The same ID again does nothing at all.
        p.typeId(0, QStringLiteral("1"));
        QCOMPARE(p.steps(), 1);

        // Clearing the ID removes the link in one step.
        p.typeId(0, QString());
        // A link is stored at both ends, in the successor's Predecessors and the predecessor's
        // Depends, and both must be emptied.
        QVERIFY(p.task(2)->Predecessors.isEmpty());
        QVERIFY(p.task(0)->Depends.isEmpty());
        QCOMPARE(p.steps(), 2);
    }

    void linkByNameReplaces()
    {
        Page p(QStringLiteral("A\nB\nC | after=1\n"), 2);
        auto *box = qobject_cast<QComboBox *>(p.edit(0, 1));
        QCOMPARE(box->count(), 3);
        QCOMPARE(box->currentIndex(), 0);
        // The signal is emitted by hand because QComboBox sends activated only for a user's
        // choice, not for setCurrentIndex.
        box->activated(0); // the same task: only a refresh
        QCOMPARE(p.steps(), 0);
        box = qobject_cast<QComboBox *>(p.edit(0, 1));
        box->activated(1);
        QCOMPARE(p.task(2)->Predecessors, QList<unsigned int> { 2 });
        QVERIFY(p.task(0)->Depends.isEmpty());
        // Dropping the link to A and adding the one to B share a single step.
        QCOMPARE(p.doc()->m_actionManager.undoActionNames(), QStringList { QStringLiteral("Link") });
    }

    void refusedLinksShowTheBox_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("the task itself") << "3";
        QTest::newRow("a tag no task has, in an empty row") << "9";
    }
    void refusedLinksShowTheBox()
    {
        QFETCH(QString, typed);
        Page p(QStringLiteral("A\nB\nC | after=1\n"), 2);
        const QByteArray before = ProjectFixture::snapshot(*p.doc());
        // Row 0 holds the link to A, so row 1 is the first empty one. The selected task has tag 3,
        // which makes "3" a link to itself, and the plan's tags end at 3, so "9" finds nothing.
        p.typeId(1, typed);
        // Typing has already returned while the box is still up, so the box does not block its
        // caller.
        QVERIFY(p.errorBox()->isVisible());
        QCOMPARE(p.errorBox()->text(), QStringLiteral("Link error!"));
        QCOMPARE(p.errorBox()->windowTitle(), QStringLiteral("Link"));
        QCOMPARE(p.steps(), 0);
        QCOMPARE(ProjectFixture::snapshot(*p.doc()), before);
        p.errorBox()->hide();
    }

    void lagMovesTheSuccessor()
    {
        Page p(QStringLiteral("A | days=2\nB | after=1 | days=2\n"), 0);
        p.page->tabWidget()->setCurrentIndex(1); // successors
        const QByteArray before = ProjectFixture::snapshot(*p.doc());
        auto *spin = qobject_cast<QDoubleSpinBox *>(p.edit(0, 2));
        QCOMPARE(spin->value(), 0.0);
        spin->setValue(1.5);
        QTest::keyClick(spin, Qt::Key_Return);
        QCOMPARE(p.page->getDurationValue(p.task(0), p.task(1), false), 1.5);
        QCOMPARE(p.table()->item(0, 2)->text(), QStringLiteral("1.5 d"));
        // A changed lag is recorded as "Modify", unlike a changed link, which is "Link".
        QVERIFY(undoRedoRoundTrip(p.doc(), before, QStringLiteral("Modify")));
    }

    // A bare number in the Lag cell counts in the chart's lower-row unit: the editor names it,
    // and a typed number keeps it.
    void lagEditorNamesTheChartUnit()
    {
        Page p(QStringLiteral("A | days=2\nB | after=1 | days=2\n"), 0);
        p.page->tabWidget()->setCurrentIndex(1); // successors
        auto *spin = qobject_cast<QDoubleSpinBox *>(p.edit(0, 2));
        const QString unit = TLDocument::getNameByMinorUnit(unsigned(p.doc()->getMinorUnit()), false);
        QVERIFY(!unit.isEmpty());
        QCOMPARE(spin->suffix(), QLatin1Char(' ') + unit);
        QVERIFY2(spin->text().endsWith(unit), qPrintable(spin->text()));
        // In a spin box selectAll leaves out the suffix, so the typed 2 replaces the number and
        // the unit stays behind it.
        spin->selectAll();
        QTest::keyClicks(spin, QStringLiteral("2"));
        QCOMPARE(spin->text(), QStringLiteral("2 ") + unit);
        QTest::keyClick(spin, Qt::Key_Return);
        QCOMPARE(p.page->getDurationValue(p.task(0), p.task(1), false), 2.0);
        QCOMPARE(p.table()->item(0, 2)->text(), QStringLiteral("2 ") + unit);
    }

    // A lag the cell shows rounded (two hours, 0.25 d, shown 0.3 d), its editor opened and left
    // with nothing typed, moves no task and records no step.
    void lagLeftAsShownIsNoEdit()
    {
        Page p(QStringLiteral("A | start=2024-01-08T08:00 | finish=2024-01-08T10:00\n"
                              "B | after=1 | start=2024-01-08T13:00 | finish=2024-01-08T15:00\n"),
            0);
        p.page->tabWidget()->setCurrentIndex(1); // successors
        const QByteArray before = ProjectFixture::snapshot(*p.doc());
        auto *spin = qobject_cast<QDoubleSpinBox *>(p.edit(0, 2));
        // Return commits the editor even though nothing was typed. Taking the rounded 0.3 d as a
        // new lag would mean 2.4 hours instead of 2, at 0.25 d for two hours, and would push B
        // back by 24 minutes.
        QTest::keyClick(spin, Qt::Key_Return);
        QCOMPARE(ProjectFixture::snapshot(*p.doc()), before);
        QCOMPARE(p.steps(), 0);
    }

    // A parent that is no PanelHost leaves the page without its widgets, and updateLinkPage has to
    // cope with that.
    void withoutHostNothingIsBuilt()
    {
        QWidget plain;
        LinkPage page(&plain);
        page.updateLinkPage();
        QVERIFY(!page.tabWidget());
    }
};

// The moc output is included below because the Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(TestLinkPage)
#include "tst_linkpage.moc"
