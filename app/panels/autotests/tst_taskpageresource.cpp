// The task page's "Assign Resource" tab: the grouped tree and its edits, each one undo step.
#include "panelharness.h"
#include "panels/taskpage.h"
#include "widgets/dialogseam.h"
#include "widgets/memberlistview.h"

#include "model/resource.h"
#include "model/resourceinfo.h"
#include "model/resourceinfodata.h"
#include "pictures/pictures.h"

#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest>

// The tests work on a fixed sheet of four resources, shown by the page as a tree with the columns
// name, units and work. An edit starts as a change of a tree item, by text or by tick, which the
// page turns into a change of the task's assignments or of the sheet and writes back to the row in
// its own format. Each test therefore checks the row, the document and the number of undo steps.
// Real mouse and key input is used where the opening of the cell editor matters; elsewhere the
// item is changed directly. The tree has to be filled by a refresh first, which the Page helper
// does.
class TestTaskPageResource : public QObject
{
    Q_OBJECT

private:
    // A 4-day task with Ann (group G) assigned; Bob without group, Cid in G, Van a material.
    struct Page
    {
        TestPanelHost host;
        TaskPage *page = nullptr;
        Page()
        {
            TLDocument *doc = host.open(QStringLiteral("T | days=4 | res=Ann\nOther | res=Bob\n"));
            // Cid and Van are put on the sheet without an assignment, while Ann and Bob come in
            // through the plan. Types and groups have to be set before the page is built, since
            // the tree is filled from them.
            ProjectFixture::sheetResource(*doc, QStringLiteral("Cid"));
            ProjectFixture::sheetResource(*doc, QStringLiteral("Van"))->Type = 1;
            doc->m_resourceInfo->getResourceInfoByName(QStringLiteral("Ann"))->Group = QStringLiteral("G");
            doc->m_resourceInfo->getResourceInfoByName(QStringLiteral("Cid"))->Group = QStringLiteral("G");
            host.select(0);
            page = new TaskPage(&host);
            page->updateTaskInfoPage();
        }
        TLDocument *doc() const { return host.m_current; }
        TLTaskInfo *task() const { return doc()->getTaskInfoByRow(0); }
        QTreeWidget *tree() const { return page->resourceTree(); }
        // The search is recursive because Ann and Cid sit below their group. An unknown name gives
        // null, and a row found earlier should be looked up again after an edit that may refill
        // the tree.
        QTreeWidgetItem *row(const QString &name) const
        {
            const QList<QTreeWidgetItem *> found = tree()->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
            return found.value(0);
        }
        int steps() const { return doc()->m_actionManager.m_undoStack.size(); }
    };

private slots:
    void initTestCase()
    {
        initPictures();
        ProjectFixture::fillVocabulary();
        ProjectFixture::useFormats();
        DialogSeam::setTestMode(true);
    }

    void treeGroupsTheSheet()
    {
        Page p;
        // Resources without a group stand at the top level beside the groups, so four resources
        // give three entries.
        QCOMPARE(p.tree()->topLevelItemCount(), 3); // G, Bob, Van
        QCOMPARE(p.tree()->topLevelItem(0)->text(0), QStringLiteral("G"));
        QCOMPARE(p.tree()->topLevelItem(1)->text(0), QStringLiteral("Bob"));
        QTreeWidgetItem *group = p.tree()->topLevelItem(0);
        QCOMPARE(group->childCount(), 2);
        QCOMPARE(group->child(1)->text(0), QStringLiteral("Cid"));
        // Ann is assigned and Cid is not, so the group is ticked in part.
        QCOMPARE(group->checkState(0), Qt::PartiallyChecked);
        QCOMPARE(p.row(QStringLiteral("Ann"))->text(1), QStringLiteral("100%"));
        // 100 % of a 4-day task is 4 days of work.
        QCOMPARE(p.row(QStringLiteral("Ann"))->text(2), QStringLiteral("4 d"));
        // A material does no work, so its work column holds a dash whatever its units are.
        QCOMPARE(p.row(QStringLiteral("Van"))->text(2), QStringLiteral("--"));
        QCOMPARE(p.page->minimumHeight(), 500);
        p.page->tabWidget()->setCurrentIndex(1);
        p.host.resize(340, 520);
        p.host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p.host));
        p.page->resize(340, 520);
        p.page->grab().save(QStringLiteral("/tmp/panels-resource-tab.png"));

        // Several rows selected: the tab closes.
        p.host.select(0, { 1 });
        // An assignment is edited for one task at a time, so with two rows selected the tree and
        // the button close.
        p.page->updateTaskInfoPage();
        QVERIFY(!p.tree()->isEnabled());
        QVERIFY(!p.page->resourceButton()->isEnabled());
    }

    void typedUnits_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("unitText");
        QTest::addColumn<QString>("workText");
        // Units and work follow from each other through the duration of 4 days: 50 % gives 2 d.
        QTest::newRow("50 on a 4-day task") << "Cid" << 1 << "50"
                                            << "50%"
                                            << "2 d";
        // The grouping comma is accepted and written back; 1,500 % is 15 times 4 days, or 60 d.
        QTest::newRow("grouped digits") << "Cid" << 1 << "1,500"
                                        << "1,500%"
                                        << "60 d";
        // A negative number becomes 0, but the resource is still assigned, with 0 % and no work.
        QTest::newRow("negative is 0") << "Cid" << 1 << "-3"
                                       << "0%"
                                       << "0 d";
        // Typed in the work column the sum runs the other way: 1 day out of 4 is 25 %.
        QTest::newRow("work sets the units") << "Cid" << 2 << "1"
                                             << "25%"
                                             << "1 d";
        QTest::newRow("material: plain number") << "Van" << 1 << "2"
                                                << "2"
                                                << "--";
    }
    void typedUnits()
    {
        QFETCH(QString, name);
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QString, unitText);
        QFETCH(QString, workText);
        Page p;
        const QByteArray before = ProjectFixture::snapshot(*p.doc());
        QTreeWidgetItem *item = p.row(name);
        item->setText(column, typed); // as the editor writes its value back
        QCOMPARE(item->text(1), unitText);
        QCOMPARE(item->text(2), workText);
        // Typing a value into a row without a tick assigns the resource, so the tick has to follow
        // by itself.
        QCOMPARE(item->checkState(0), Qt::Checked);
        QVERIFY(p.task()->getResourceByName(name));
        // Ann was assigned already, so with Cid both members are in and the group goes from ticked
        // in part to fully ticked.
        if (name == QLatin1String("Cid"))
            QCOMPARE(p.tree()->topLevelItem(0)->checkState(0), Qt::Checked);
        // The tick that follows the typed value assigns nothing new and records nothing.
        QCOMPARE(p.steps(), 1);
        QVERIFY(undoRedoRoundTrip(p.doc(), before, QStringLiteral("Task Resource")));
    }

    // A cell opened with a double click takes the digits typed into it, as keys: they once
    // reached no field and the value stayed. Return, or the focus leaving the cell, commits
    // them as one step.
    void doubleClickedCellTakesTypedKeys_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("byReturn");
        QTest::addColumn<QString>("unitText");
        QTest::addColumn<QString>("workText");
        QTest::newRow("100 % typed as 50") << "Ann" << 1 << "50" << true << "50%"
                                           << "2 d";
        QTest::newRow("100 % typed as 50, focus leaves") << "Ann" << 1 << "50" << false << "50%"
                                                         << "2 d";
        QTest::newRow("work typed") << "Ann" << 2 << "1" << true << "25%"
                                    << "1 d";
        QTest::newRow("material typed as 7") << "Van" << 1 << "7" << true << "7"
                                             << "--";
    }
    void doubleClickedCellTakesTypedKeys()
    {
        QFETCH(QString, name);
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(bool, byReturn);
        QFETCH(QString, unitText);
        QFETCH(QString, workText);
        Page p;
        p.page->tabWidget()->setCurrentIndex(1);
        p.host.resize(340, 520);
        p.page->resize(340, 520);
        p.host.show();
        // Keys reach a field through the focus, and focusWidget() gives null unless the window is
        // active, so the test activates it and waits.
        QApplication::setActiveWindow(&p.host);
        QVERIFY(QTest::qWaitForWindowActive(&p.host));
        const QByteArray before = ProjectFixture::snapshot(*p.doc());
        QTreeWidgetItem *item = p.row(name);
        const QRect cell = p.tree()->visualItemRect(item);
        // The middle of the wanted column. The column decides whether the units or the work is
        // opened, and the item's rectangle gives only the height.
        const int x = p.tree()->header()->sectionViewportPosition(column) + p.tree()->columnWidth(column) / 2;
        // As a hand double-clicks: a click, then the second press that the tree reads as one.
        const QPoint at(x, cell.center().y());
        QTest::mouseClick(p.tree()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(p.tree()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTRY_VERIFY(p.tree()->indexWidget(p.tree()->currentIndex()));
        // The pointer turns null when the editor is deleted, which is how the test later sees that
        // the cell has closed.
        const QPointer<QWidget> editor = p.tree()->indexWidget(p.tree()->currentIndex());
        // The keys go to whatever holds the focus, not to the editor found in the cell, so the
        // test fails if opening the cell leaves the focus elsewhere.
        QWidget *field = QApplication::focusWidget();
        QVERIFY(field);
        QTest::keyClicks(field, typed);
        if (byReturn)
            QTest::keyClick(field, Qt::Key_Return);
        else
            p.page->resourceButton()->setFocus(Qt::MouseFocusReason);
        // The editor is removed some time after the commit, so the row is read only once it is
        // gone.
        QTRY_VERIFY(!editor);
        // Looked up again because the commit may have refilled the tree and left the old item
        // invalid.
        item = p.row(name);
        QCOMPARE(item->text(1), unitText);
        QCOMPARE(item->text(2), workText);
        QCOMPARE(p.steps(), 1);
        QVERIFY(undoRedoRoundTrip(p.doc(), before, QStringLiteral("Task Resource")));
    }

    // Ann holds 100 % and 4 d of the 4-day task: either typed again records nothing and
    // leaves the document unmodified, and the row shows the value as stored.
    void unchangedValueRecordsNothing_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::newRow("units") << 1 << "100";
        QTest::newRow("work") << 2 << "4";
    }
    void unchangedValueRecordsNothing()
    {
        QFETCH(int, column);
        QFETCH(QString, typed);
        Page p;
        // Cleared here so that the check below speaks of this edit alone and not of the setup.
        p.doc()->m_modified = false;
        const QByteArray before = ProjectFixture::snapshot(*p.doc());
        QTreeWidgetItem *ann = p.row(QStringLiteral("Ann"));
        ann->setText(column, typed);
        QCOMPARE(p.steps(), 0);
        QVERIFY(!p.doc()->m_modified);
        QCOMPARE(ProjectFixture::snapshot(*p.doc()), before);
        // The cell was given a bare "100" or "4". Although nothing is recorded, the page still has
        // to write the text back with its sign or unit.
        QCOMPARE(ann->text(1), QStringLiteral("100%"));
        QCOMPARE(ann->text(2), QStringLiteral("4 d"));
        QCOMPARE(ann->checkState(0), Qt::Checked);
    }

    void workIsCapped()
    {
        Page p;
        // Ten million percent is 100,000 times the duration of the task, far more work than the
        // cap allows.
        p.row(QStringLiteral("Cid"))->setText(1, QStringLiteral("10000000"));
        const Resource *cid = p.task()->getResourceByName(QStringLiteral("Cid"));
        QCOMPARE(cid->WorkSecs, 1209600000u);
        // The units are worked out again from the capped work, so the two stay in step and the
        // typed percent is not what is stored.
        QCOMPARE(cid->Percent, 1209600000.0 / p.task()->DurationSecs);
    }

    // A milestone has no duration to share work over: typed work gives no units.
    void workOnAMilestone()
    {
        TestPanelHost host;
        TLDocument *doc = host.open(QStringLiteral("M | milestone\nOther | res=Ann\n"));
        host.select(0);
        auto *page = new TaskPage(&host);
        page->updateTaskInfoPage();
        // The case depends on a duration of 0, so it is made sure of before the edit.
        QCOMPARE(page->durationSpin()->value(), 0.0);
        // Ann has no group in this plan and stands at the top level, so the search need not be
        // recursive.
        QTreeWidgetItem *ann = page->resourceTree()->findItems(QStringLiteral("Ann"), Qt::MatchExactly).value(0);
        ann->setText(2, QStringLiteral("3"));
        const Resource *assignment = doc->getTaskInfoByRow(0)->getResourceByName(QStringLiteral("Ann"));
        QVERIFY(assignment);
        // Units are work divided by duration, which has no answer for a duration of 0. The
        // assignment is made all the same, but with 0 for both values, so the typed 3 is dropped.
        QCOMPARE(assignment->Percent, 0.0);
        QCOMPARE(assignment->WorkSecs, 0u);
        QCOMPARE(ann->text(1), QStringLiteral("0%"));
    }

    void uncheckingTheGroup()
    {
        Page p;
        const QByteArray before = ProjectFixture::snapshot(*p.doc());
        QTreeWidgetItem *group = p.tree()->topLevelItem(0);
        // Ann is assigned already, so ticking the group adds Cid alone.
        group->setCheckState(0, Qt::Checked);
        QVERIFY(p.task()->getResourceByName(QStringLiteral("Cid")));
        QCOMPARE(p.steps(), 1);
        // Clearing the group takes both members off the task, again as one step and not one for
        // each member.
        group->setCheckState(0, Qt::Unchecked);
        QVERIFY(!p.task()->getResourceByName(QStringLiteral("Ann")));
        QVERIFY(p.row(QStringLiteral("Ann"))->text(1).isEmpty());
        QCOMPARE(p.steps(), 2);
        // Two steps back cover the clearing and the ticking, which leaves Ann assigned and Cid
        // not, as at the start.
        p.doc()->m_actionManager.undo(2);
        QCOMPARE(ProjectFixture::snapshot(*p.doc()), before);
    }

    void renames()
    {
        Page p;
        QTreeWidgetItem *bob = p.row(QStringLiteral("Bob"));
        // The page is told of the double click on the name column before the text changes, the
        // order in which a rename by hand reaches it.
        auto rename = [&](QTreeWidgetItem *item, const QString &text) {
            p.page->treeItemDoubleClicked(item, 0);
            item->setText(0, text);
        };
        // A name already on the sheet is refused and the old text comes back, and so is one made
        // of blanks below.
        rename(bob, QStringLiteral("Ann")); // taken
        QCOMPARE(bob->text(0), QStringLiteral("Bob"));
        rename(bob, QStringLiteral("   ")); // blank
        QCOMPARE(bob->text(0), QStringLiteral("Bob"));
        QCOMPARE(p.steps(), 0);

        // Taken after the refused renames, which recorded nothing, so the round trip covers the
        // accepted one alone.
        const QByteArray before = ProjectFixture::snapshot(*p.doc());
        rename(bob, QStringLiteral("Bea"));
        QVERIFY(p.doc()->m_resourceInfo->getResourceInfoByName(QStringLiteral("Bea")));
        // Bob is assigned to the second task, so the new name has to reach that assignment as well
        // as the sheet; otherwise the two would no longer match.
        QVERIFY(p.doc()->getTaskInfoByRow(1)->getResourceByName(QStringLiteral("Bea")));
        QVERIFY(undoRedoRoundTrip(p.doc(), before, QStringLiteral("Task Resource")));

        // A fresh snapshot, because the document now holds Bea and the earlier one would not match
        // after one undo.
        const QByteArray beforeGroup = ProjectFixture::snapshot(*p.doc());
        rename(p.tree()->topLevelItem(0), QStringLiteral("Crew"));
        // The group's name is kept on each of its members, so the rename is read back from Cid,
        // one of the two.
        QCOMPARE(p.doc()->m_resourceInfo->getResourceInfoByName(QStringLiteral("Cid"))->Group, QStringLiteral("Crew"));
        QVERIFY(undoRedoRoundTrip(p.doc(), beforeGroup, QStringLiteral("Task Resource")));
    }

    void editorsOnlyWhereAllowed()
    {
        Page p;
        QTreeWidgetItem *van = p.row(QStringLiteral("Van"));
        // The editable flag belongs to the whole item and not to a column, so the page sets it
        // anew at each double click: off for a material's work, on for its units.
        p.page->treeItemDoubleClicked(van, 2);
        QVERIFY(!(van->flags() & Qt::ItemIsEditable));
        p.page->treeItemDoubleClicked(van, 1);
        QVERIFY(van->flags() & Qt::ItemIsEditable);
        QTreeWidgetItem *group = p.tree()->topLevelItem(0);
        // A group has no units of its own, so that column stays closed; its name can be edited, as
        // renames() shows.
        p.page->treeItemDoubleClicked(group, 1);
        QVERIFY(!(group->flags() & Qt::ItemIsEditable));
        QCOMPARE(p.steps(), 0);
    }
};

QTEST_MAIN(TestTaskPageResource)
#include "tst_taskpageresource.moc"
