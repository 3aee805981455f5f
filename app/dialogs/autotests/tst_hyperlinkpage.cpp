/*
 * Checks the page that edits the hyperlinks of the grid's active task. updateHyperPage() loads the
 * links into a working copy, the fields and lists change that copy, and OK either refuses with a
 * message, closes without a trace when nothing changed, or writes the links as one undo step named
 * "Edit Hyperlink". Most tests follow that order: make a task active, load the page, edit through
 * the real widgets, press OK, then compare snapshots. Messages and file choices are answered
 * through DialogSeam, and a handler catches addresses that would be opened outside the program.
 */
#include "dialogs/hyperlinkpage.h"

#include "dialogtesthost.h"
#include "projecttesthost.h"
#include "widgets/externalopener.h"
#include "widgets/tablewidget.h"

#include "model/tlconfig.h"
#include "model/tltaskcollection.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The plan with task `active` (0 for none) as the grid's current task.
std::unique_ptr<TLDocument> plan(unsigned int active = 0)
{
    // IDs follow the order of the lines: Design is 1, Build 2 and Ship 3. Only Ship has a link, so
    // task 1 serves for a first link and task 3 for existing ones.
    auto doc = ProjectFixture::build(QStringLiteral("Design | start=2024-01-08 | days=2\n"
                                                    "Build  | days=3\n"
                                                    "Ship   | days=1 | link=https://example.org\n"));
    doc->m_modified = false;
    // The page works on the active task, so with 0 it has nothing to load.
    if (active)
        doc->m_taskCollection->setTaskInfoActive(doc->getTaskInfoByID(active));
    return doc;
}

void makeActive(TLDocument &doc, unsigned int id) { doc.m_taskCollection->setTaskInfoActive(doc.getTaskInfoByID(id)); }

void clickOk(HyperLinkPage &page) { page.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click(); }

// The two fields are told apart only by their order among the page's children, address first. A
// new line edit placed before them would shift both helpers.
QLineEdit *addressEdit(HyperLinkPage &page) { return page.findChildren<QLineEdit *>().at(0); }
QLineEdit *descriptionEdit(HyperLinkPage &page) { return page.findChildren<QLineEdit *>().at(1); }
QTableWidget *kindList(HyperLinkPage &page) { return page.findChild<TableWidget *>(); }
// The kinds are shown in a TableWidget and the links in a plain QTableWidget. A search for
// QTableWidget finds both, as one derives from the other, so the cast sorts out the list of kinds.
QTableWidget *linkList(HyperLinkPage &page)
{
    for (QTableWidget *table : page.findChildren<QTableWidget *>()) {
        if (!qobject_cast<TableWidget *>(table))
            return table;
    }
    return nullptr;
}

// Finds the button by its visible text, so it depends on the English interface. Callers use the
// result directly, so the text must match the label exactly.
QRadioButton *radio(HyperLinkPage &page, const QString &text)
{
    for (QRadioButton *button : page.findChildren<QRadioButton *>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

QPushButton *button(HyperLinkPage &page, const QString &text)
{
    for (QPushButton *b : page.findChildren<QPushButton *>()) {
        if (b->text() == text)
            return b;
    }
    return nullptr;
}

// The tests use row 1 for a file, row 2 for an internet address and row 3 for a folder. Moving the
// current cell is enough to change the kind of the current link.
void chooseKind(HyperLinkPage &page, int row) { kindList(page)->setCurrentCell(row, 0); }

} // namespace

class TestHyperLinkPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { DialogFixture::setUpProgram(); }
    void init()
    {
        DialogSeam::clear();
        // Collects each address instead of passing it to the system and reports success. cleanup()
        // then fails the test if one arrived, because editing links must not open them.
        ExternalOpener::setHandler([this](const QUrl &url) {
            opened.append(url);
            return true;
        });
    }
    void cleanup() { QVERIFY2(opened.isEmpty(), "the dialog opened an address"); }

    void taskWithoutLinksStartsWithANewOne()
    {
        auto doc = plan();
        ProjectTestHost host;
        host.document = doc.get();
        HyperLinkPage page(&host);
        // Without an active task the page reports false and disables itself; the same page comes
        // back to life below once a task is active.
        QVERIFY(!page.updateHyperPage()); // no active task
        QVERIFY(!page.isEnabled());

        makeActive(*doc, 1);
        QVERIFY(page.updateHyperPage());
        QVERIFY(page.isEnabled());
        // A task without links gets one ready to fill in. It exists only in the working copy until
        // OK.
        QCOMPARE(page.workingCopy().count(), 1);
        QCOMPARE(page.workingCopy().at(0)->Description, QStringLiteral("Hyperlink1"));
        QCOMPARE(page.workingCopy().at(0)->Type, int(TLHyperlink::ThisProject));
        QVERIFY(radio(page, QStringLiteral("Relative Path"))->isChecked());

        page.show();
        // The refusal is a message box, so its answer is queued before OK is pressed.
        DialogSeam::queueButton(QStringLiteral("OK"));
        clickOk(page);
        // A link within the project needs a task and an internet link needs an address, so the
        // same incomplete link is refused with a different message for each kind.
        QCOMPARE(DialogSeam::messageTexts(), QStringList { QStringLiteral("The Hyperlink1 no task") });
        QVERIFY(page.isVisible());
        QVERIFY(doc->m_actionManager.m_undoStack.isEmpty());

        chooseKind(page, 2);
        DialogSeam::queueButton(QStringLiteral("OK"));
        clickOk(page);
        QCOMPARE(DialogSeam::messageTexts().last(), QStringLiteral("The Hyperlink1 address is empty"));
    }

    void chosenTaskIsOneUndoStep()
    {
        // Holds the plan, its host and a snapshot of the starting state. The names below refer
        // into it, so it is declared before the page and outlives it.
        HostedPlan hosted(plan(1));
        auto &[doc, host, before] = hosted;
        // The hyperlink column starts hidden; writing a link has to bring it into view.
        QVERIFY(doc->m_rowColumn->getColumnDataByName(QStringLiteral("Hyperlinks"))->IsHide);
        HyperLinkPage page(&host);
        QVERIFY(page.updateHyperPage());
        page.show();
        auto *tasks = page.findChild<QComboBox *>();
        // "None" comes before the three tasks, so a task's row is its position plus one: Build,
        // the second task, is in row 2.
        QCOMPARE(tasks->count(), 4);
        QCOMPARE(tasks->itemText(0), QStringLiteral("None"));
        QCOMPARE(tasks->itemText(2), QStringLiteral("Build (2)"));
        tasks->setCurrentIndex(2);
        // Setting the index does not emit activated, which QComboBox keeps for the user's choice,
        // so it is sent by hand.
        emit tasks->activated(2);
        QCOMPARE(page.workingCopy().at(0)->SubAddress, QStringLiteral("Build (2)"));
        QVERIFY(doc->getTaskInfoByID(1)->Hyperlinks.isEmpty()); // nothing written before OK

        clickOk(page);
        QVERIFY(!page.isVisible());
        QCOMPARE(doc->getTaskInfoByID(1)->Hyperlinks.count(), 1);
        QCOMPARE(doc->getTaskInfoByID(1)->Hyperlinks.at(0)->SubAddress, QStringLiteral("Build (2)"));
        QCOMPARE(doc->m_actionManager.undoActionNames(), QStringList { QStringLiteral("Edit Hyperlink") });
        QVERIFY(doc->m_modified);
        // The host is asked to reveal the column and to update the undo buttons, and the column
        // data must agree that it is no longer hidden.
        QVERIFY(host.calls.contains(QStringLiteral("reveal 8")));
        QVERIFY(host.calls.contains(QStringLiteral("undo buttons")));
        QVERIFY(!doc->m_rowColumn->getColumnDataByName(QStringLiteral("Hyperlinks"))->IsHide);

        const QByteArray after = ProjectFixture::snapshot(*doc);
        doc->m_actionManager.undo();
        QCOMPARE(ProjectFixture::snapshot(*doc), before);
        doc->m_actionManager.redo();
        QCOMPARE(ProjectFixture::snapshot(*doc), after);

        // Shown again, the link preselects its task.
        QVERIFY(page.updateHyperPage());
        QCOMPARE(tasks->currentIndex(), 2);
        // Choosing "None" clears the task from the link again, in the working copy only.
        tasks->setCurrentIndex(0);
        emit tasks->activated(0);
        QVERIFY(page.workingCopy().at(0)->SubAddress.isEmpty());
    }

    void unchangedOkRecordsNothing()
    {
        HostedPlan hosted(plan(3));
        auto &[doc, host, before] = hosted;
        HyperLinkPage page(&host);
        QVERIFY(page.updateHyperPage());
        page.show();
        QCOMPARE(addressEdit(page)->text(), QStringLiteral("https://example.org"));
        // OK with an untouched copy closes without an undo step and without revealing the column.
        clickOk(page);
        QVERIFY(doc->m_actionManager.m_undoStack.isEmpty());
        QVERIFY(!host.calls.contains(QStringLiteral("reveal 8")));
        QCOMPARE(ProjectFixture::snapshot(*doc), before);
    }

    void addressesTrimmedAndRememberedPerKind()
    {
        HostedPlan hosted(plan(1));
        auto &[doc, host, before] = hosted;
        HyperLinkPage page(&host);
        page.updateHyperPage();
        page.show();
        chooseKind(page, 2);
        // The field may hold spaces around the address, but the link receives it trimmed.
        addressEdit(page)->setText(QStringLiteral("  https://example.com/a  "));
        // This pointer is used to the end of the test, through changes of kind, a new link and
        // changes of row, so the page has to edit the link object in place and not replace it.
        const TLHyperlink *link = page.workingCopy().at(0);
        QCOMPARE(link->Type, int(TLHyperlink::Internet));
        QCOMPARE(link->Address, QStringLiteral("https://example.com/a"));
        // Changing the kind empties the address, and returning to the earlier kind brings it back,
        // so trying another kind by mistake costs nothing.
        chooseKind(page, 3);
        QVERIFY(link->Address.isEmpty());
        chooseKind(page, 2);
        QCOMPARE(link->Address, QStringLiteral("https://example.com/a"));

        // "New" takes the kind the list shows; another row forgets the remembered address.
        button(page, QStringLiteral("New"))->click();
        QCOMPARE(page.workingCopy().count(), 2);
        QCOMPARE(page.workingCopy().at(1)->Type, int(TLHyperlink::Internet));
        QCOMPARE(page.workingCopy().at(1)->Description, QStringLiteral("Hyperlink2"));
        // Another link becomes current: the address remembered for the first is gone.
        linkList(page)->setCurrentCell(0, 0);
        linkList(page)->setCurrentCell(1, 0);
        // If the memory were kept across links, going from kind 3 back to 2 would put the first
        // link's address into the second.
        chooseKind(page, 3);
        chooseKind(page, 2);
        QVERIFY(page.workingCopy().at(1)->Address.isEmpty());
        linkList(page)->setCurrentCell(0, 0);
        // A description another link has is not taken.
        descriptionEdit(page)->setText(QStringLiteral("Hyperlink2"));
        QCOMPARE(link->Description, QStringLiteral("Hyperlink1"));
        QCOMPARE(linkList(page)->item(0, 0)->text(), QStringLiteral("Hyperlink1"));
        // A description no other link has is accepted and appears in the list at once.
        descriptionEdit(page)->setText(QStringLiteral("Price list"));
        QCOMPARE(linkList(page)->item(0, 0)->text(), QStringLiteral("Price list"));
    }

    void relativeAndAbsolutePaths()
    {
        HostedPlan hosted(plan(1));
        auto &[doc, host, before] = hosted;
        HyperLinkPage page(&host);
        page.updateHyperPage();
        page.show();
        chooseKind(page, 1);
        addressEdit(page)->setText(QStringLiteral("/srv/plans/c.txt"));
        const TLHyperlink *link = page.workingCopy().at(0);
        QCOMPARE(link->Address, QStringLiteral("/srv/plans/c.txt"));
        // The link keeps both forms. While "Relative Path" is chosen the field shows the relative
        // one, although the full path was entered.
        QCOMPARE(link->RelatAddress, QStringLiteral("../c.txt"));
        QCOMPARE(addressEdit(page)->text(), QStringLiteral("../c.txt"));
        // Going absolute drops the relative form and shows the full path, which was kept in
        // Address all along.
        radio(page, QStringLiteral("Absolute Path"))->click();
        QVERIFY(link->RelatAddress.isEmpty());
        QCOMPARE(addressEdit(page)->text(), QStringLiteral("/srv/plans/c.txt"));

        radio(page, QStringLiteral("Relative Path"))->click();
        chooseKind(page, 3);
        // The path ends in a slash, so there is no last name to put after "../" and no relative
        // form is made.
        addressEdit(page)->setText(QStringLiteral("/srv/plans/"));
        QVERIFY(link->RelatAddress.isEmpty());

        // A folder chosen by Browse is taken as typed; a cancelled choice changes nothing.
        DialogSeam::queueFile(QStringLiteral("/srv/shared/plans"));
        button(page, QStringLiteral("Browse"))->click();
        QCOMPARE(DialogSeam::asked().last(), QStringLiteral("Open Directory"));
        QCOMPARE(link->Address, QStringLiteral("/srv/shared/plans"));
        QCOMPARE(link->RelatAddress, QStringLiteral("../plans"));
        // The folder remembered for the next choice is the parent of the chosen one, so
        // /srv/shared/plans leaves /srv/shared.
        QCOMPARE(TLDocument::s_config.m_recentFiles.m_recentFileFolder, QStringLiteral("/srv/shared"));
        DialogSeam::queueFile(QString());
        button(page, QStringLiteral("Browse"))->click();
        QCOMPARE(link->Address, QStringLiteral("/srv/shared/plans"));
    }

    void linkedProjectReadOncePerPath()
    {
        QTemporaryDir dir;
        auto other = ProjectFixture::build(QStringLiteral("Survey | days=2\nReport | days=1\n"));
        const QString path = dir.filePath(QStringLiteral("other.tlpx"));
        QVERIFY(other->save(path));

        HostedPlan hosted(plan(1));
        auto &[doc, host, before] = hosted;
        HyperLinkPage page(&host);
        page.updateHyperPage();
        page.show();
        // Chosen first so that the field keeps the full path as typed and does not show a relative
        // form.
        radio(page, QStringLiteral("Absolute Path"))->click();
        chooseKind(page, 1);
        addressEdit(page)->setFocus();
        // Keys arrive one at a time and each changes the text. The count must stay at 0, because
        // reading the file is left until the entry is finished.
        QTest::keyClicks(addressEdit(page), path);
        QCOMPARE(page.linkedProjectReads(), 0);
        emit addressEdit(page)->editingFinished(); // the field loses the focus
        QCOMPARE(page.linkedProjectReads(), 1);
        auto *tasks = page.findChild<QComboBox *>();
        QVERIFY(tasks->isEnabled());
        // The list now shows the other project's two tasks after "None", which makes three rows.
        QCOMPARE(tasks->count(), 3);
        QCOMPARE(tasks->itemText(2), QStringLiteral("Report (2)"));
        tasks->setCurrentIndex(2);
        emit tasks->activated(2);
        QCOMPARE(page.workingCopy().at(0)->SubAddress, QStringLiteral("Report (2)"));
        // Clicking the radio button that is already chosen keeps the path, so the project is not
        // read again and the chosen task stays selected.
        radio(page, QStringLiteral("Absolute Path"))->click();
        QCOMPARE(page.linkedProjectReads(), 1);
        QCOMPARE(tasks->currentIndex(), 2);

        // Not a package: read once, refused, the list stays empty.
        const QString broken = dir.filePath(QStringLiteral("broken.tlpx"));
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a package");
        file.close();
        addressEdit(page)->clear();
        QTest::keyClicks(addressEdit(page), broken);
        emit addressEdit(page)->editingFinished();
        // The failed attempt counts as one read, which takes the total from 1 to 2.
        QCOMPARE(page.linkedProjectReads(), 2);
        QVERIFY(tasks->isEnabled());
        // Without a readable project even "None" is missing from the list, though the box itself
        // stays enabled.
        QCOMPARE(tasks->count(), 0);
    }

    void deletingEveryLinkWritesAnEmptyList()
    {
        HostedPlan hosted(plan(3));
        auto &[doc, host, before] = hosted;
        HyperLinkPage page(&host);
        page.updateHyperPage();
        page.show();
        // Removes the only link, so there is no current link left: the fields and "Delete" are
        // disabled and no kind is marked.
        button(page, QStringLiteral("Delete"))->click();
        QCOMPARE(page.workingCopy().count(), 0);
        QVERIFY(!addressEdit(page)->isEnabled());
        QVERIFY(!descriptionEdit(page)->isEnabled());
        QVERIFY(!button(page, QStringLiteral("Delete"))->isEnabled());
        QVERIFY(!kindList(page)->currentItem());
        // With no kind marked in the list, a new link falls back to one within this project.
        button(page, QStringLiteral("New"))->click();
        QCOMPARE(page.workingCopy().at(0)->Type, int(TLHyperlink::ThisProject));
        button(page, QStringLiteral("Delete"))->click();
        // An empty list is valid and is not refused as incomplete. It differs from the one link
        // the task had, so it is written as a step that undo can reverse.
        clickOk(page);
        QVERIFY(doc->getTaskInfoByID(3)->Hyperlinks.isEmpty());
        QCOMPARE(doc->m_actionManager.undoActionNames(), QStringList { QStringLiteral("Edit Hyperlink") });
        doc->m_actionManager.undo();
        QCOMPARE(ProjectFixture::snapshot(*doc), before);
    }

private:
    // Filled by the handler set in init(), which captures this object; cleanup() expects it to be
    // empty after each test.
    QList<QUrl> opened;
};

QTEST_MAIN(TestHyperLinkPage)
#include "tst_hyperlinkpage.moc"
