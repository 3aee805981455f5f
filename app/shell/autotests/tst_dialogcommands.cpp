// The ribbon commands that open the project dialogs: each answer is queued through the
// dialog seam as a user would give it, and whatever it changes is one undo step of the
// window's Undo and Redo.
#include "shell/mainwindow.h"
#include "testsupport/projectfixture.h"
#include "widgets/dialogseam.h"
#include "windowtest.h"

#include "dialogs/baselinedialogs.h"
#include "dialogs/ganttoptionwidget.h"
#include "dialogs/hyperlinkpage.h"
#include "dialogs/resourcedialog.h"
#include "dialogs/resourcetablewidget.h"
#include "dialogs/taskcycledialog.h"
#include "format/watermarkdialog.h"
#include "grid/gttreeview.h"
#include "panels/taskpage.h"

#include "document/actionmanager.h"
#include "document/tldocument.h"
#include "model/resource.h"
#include "model/tltaskinfo.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QtTest>

namespace {
// Visible rows: 0 Design, 1 Build, 2 Ship.
const char *const Plan = "Design | start=2024-01-08 | days=2 | res=Anna\n"
                         "Build  | days=3 | after=1 | res=Anna,Ben\n"
                         "Ship   | days=1 | after=2\n";

// Returns null for a dialog of another type or for none, and warns with its title. The handlers
// then answer Rejected, so a wrong dialog ends as a failed check rather than a crash.
template <typename D> D *as(QDialog *dialog)
{
    auto *typed = qobject_cast<D *>(dialog);
    if (!typed)
        qWarning("unexpected dialog %s", dialog ? qPrintable(dialog->windowTitle()) : "none");
    return typed;
}

// Clicks the real OK button and returns the dialog's own result, so whatever the dialog does on OK
// takes part in the test. The dialog must have a QDialogButtonBox with an OK button.
int clickOk(QDialog *dialog)
{
    dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    return dialog->result();
}

// Entry 0 of the submenu sets a baseline and entry 1 removes it. A missing action, menu or entry
// gives null, which checkOneStep() reports through its first check.
QAction *baselineEntry(MainWindow &window, int index)
{
    QAction *act = window.action(QStringLiteral("Set Baseline"));
    return act && act->menu() ? act->menu()->actions().value(index) : nullptr;
}
} // namespace

// Most tests follow one path: build a window with the Plan document, let checkOneStep() run the
// command with a handler acting as the user, then look at the model. checkOneStep() ends with the
// change redone, so those last checks see it applied.
class TestDialogCommands : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void workingHoursIsOneUndoStep();
    void setBaselineIsOneUndoStep();
    void removeBaselineIsOneUndoStep();
    void hyperlinkIsOneUndoStep();
    void resourceSheetIsOneUndoStep();
    void recurringTaskChangesNothing();
    void customWatermarkIsOneUndoStep();

private:
    // Runs the command with the queued answer and checks it left exactly one step named
    // `step`, which the window's Undo takes back whole and Redo brings again.
    static void checkOneStep(
        MainWindow &window, QAction *command, const DialogSeam::Handler &answer, const QString &step);
    // Rows count from 0 but task IDs from 1: row 1 is Build, which getTaskInfoByID(2) returns.
    static void select(MainWindow &window, int row);
};

void TestDialogCommands::initTestCase()
{
    DialogSeam::setTestMode(true);
    ProjectFixture::useFormats();
}

void TestDialogCommands::init()
{
    DialogSeam::clear();
    // This rectangle has width and height 0 (-1 - 0 + 1), so it is a null QRect. The config is
    // static, and a window geometry left in it would otherwise carry over to the next test.
    TLDocument::s_config.m_windowRect = QRect(QPoint(0, 0), QPoint(-1, -1));
}

void TestDialogCommands::select(MainWindow &window, int row) { WindowTest::select(window, { row }); }

void TestDialogCommands::checkOneStep(
    MainWindow &window, QAction *command, const DialogSeam::Handler &answer, const QString &step)
{
    QVERIFY(command);
    TLDocument *doc = window.currentDocument();
    const QByteArray before = ProjectFixture::snapshot(*doc);
    // Kept so that steps already on the stack are allowed; only what the command adds is judged.
    const QStringList stepsBefore = doc->m_actionManager.undoActionNames();
    // Has to be queued before trigger(), because the dialog opens and is answered inside that
    // call.
    DialogSeam::queueHandler(answer);
    command->trigger();
    // Nothing pending means the dialog did open and took the answer; nothing unanswered means no
    // second dialog came up.
    QCOMPARE(DialogSeam::pendingAnswers(), 0);
    QCOMPARE(DialogSeam::unanswered(), QStringList());

    // Comparing the whole list catches a missing step, an extra one and a wrong name at once.
    QCOMPARE(doc->m_actionManager.undoActionNames(), QStringList(stepsBefore) << step);
    // The snapshot from before the command is what Undo has to restore.
    WindowTest::checkUndoRedo(window, before);
}

void TestDialogCommands::workingHoursIsOneUndoStep()
{
    MainWindow window;
    // release() gives up ownership of the built document, and the test reaches it through the
    // window from here on.
    window.addDocument(ProjectFixture::build(QString::fromLatin1(Plan)).release());
    TLDocument *doc = window.currentDocument();
    // 2024-01-08 is a Monday, so taking Monday out of the working week has to move this start.
    const unsigned int start = doc->getTaskInfoByID(1)->Start;
    checkOneStep(
        window, window.action(QStringLiteral("Working Hours")),
        [](QDialog *dialog) {
            auto *options = as<GanttOptionWidget>(dialog);
            if (!options)
                return int(QDialog::Rejected);
            // The boxes count from 0 with Monday first, while isWorkDayOfWeek() below takes 1 for
            // Monday.
            options->weekDayBoxes().at(0)->click(); // Monday off
            return clickOk(dialog);
        },
        QStringLiteral("Option"));
    QVERIFY(!doc->isWorkDayOfWeek(1));
    QVERIFY(doc->getTaskInfoByID(1)->Start > start); // the Monday start moved on
}

void TestDialogCommands::setBaselineIsOneUndoStep()
{
    MainWindow window;
    window.addDocument(ProjectFixture::build(QString::fromLatin1(Plan)).release());
    checkOneStep(
        window, baselineEntry(window, 0),
        [](QDialog *dialog) { return as<SetBaselineDialog>(dialog) ? clickOk(dialog) : int(QDialog::Rejected); },
        QStringLiteral("SetBaseLine"));
    // Baseline number 0 stands for the baseline just set, and each task's baseline start is a copy
    // of its current start. A task without a baseline has -1, as the removal test shows.
    for (TLTaskInfo *task : window.currentDocument()->taskList()) {
        QCOMPARE(task->BaseLineNumber, 0);
        QCOMPARE(task->BaseStart, task->Start);
    }
}

void TestDialogCommands::removeBaselineIsOneUndoStep()
{
    MainWindow window;
    window.addDocument(ProjectFixture::build(QString::fromLatin1(Plan)).release());
    // A baseline has to exist before it can be removed. This first step is made outside
    // checkOneStep(), so it belongs to the state that Undo must return to.
    DialogSeam::queueHandler(clickOk);
    baselineEntry(window, 0)->trigger();
    QCOMPARE(window.currentDocument()->getTaskInfoByID(2)->BaseLineNumber, 0);

    // Removing is recorded under the same name as setting, so the list goes from one "SetBaseLine"
    // to two.
    checkOneStep(
        window, baselineEntry(window, 1),
        [](QDialog *dialog) { return as<RemoveBaselineDialog>(dialog) ? clickOk(dialog) : int(QDialog::Rejected); },
        QStringLiteral("SetBaseLine"));
    for (TLTaskInfo *task : window.currentDocument()->taskList())
        QCOMPARE(task->BaseLineNumber, -1);
}

void TestDialogCommands::hyperlinkIsOneUndoStep()
{
    MainWindow window;
    window.addDocument(ProjectFixture::build(QString::fromLatin1(Plan)).release());
    TLDocument *doc = window.currentDocument();
    select(window, 0);
    checkOneStep(
        window, window.action(QStringLiteral("Insert Hyperlink")),
        [](QDialog *dialog) {
            if (!as<HyperLinkPage>(dialog))
                return int(QDialog::Rejected);
            auto *tasks = dialog->findChild<QComboBox *>();
            tasks->setCurrentIndex(2);
            // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the
            // user, so the test emits it to stand in for that choice.
            emit tasks->activated(2);
            return clickOk(dialog);
        },
        QStringLiteral("Edit Hyperlink"));
    QCOMPARE(doc->getTaskInfoByID(1)->Hyperlinks.count(), 1);
    // The link target is stored as the task's name with its ID in brackets.
    QCOMPARE(doc->getTaskInfoByID(1)->Hyperlinks.at(0)->SubAddress, QStringLiteral("Build (2)"));

    // The one dialog is refilled for the next task: Build starts without links.
    select(window, 1);
    // A task without links is shown as one blank entry, so the working copy must hold a single
    // link with an empty SubAddress, not the "Build (2)" of the previous task. Rejected then
    // closes the dialog without a change; -1 is neither of the two dialog codes.
    DialogSeam::queueHandler([](QDialog *dialog) {
        auto *page = as<HyperLinkPage>(dialog);
        return page && page->workingCopy().count() == 1 && page->workingCopy().at(0)->SubAddress.isEmpty()
            ? int(QDialog::Rejected)
            : -1;
    });
    window.action(QStringLiteral("Insert Hyperlink"))->trigger();
    QCOMPARE(DialogSeam::pendingAnswers(), 0);
    // Still the one step from Design's link: opening and rejecting the dialog must not add
    // another.
    QCOMPARE(doc->m_actionManager.undoActionNames(), QStringList { QStringLiteral("Edit Hyperlink") });
}

void TestDialogCommands::resourceSheetIsOneUndoStep()
{
    MainWindow window;
    window.addDocument(ProjectFixture::build(QString::fromLatin1(Plan)).release());
    TLDocument *doc = window.currentDocument();
    select(window, 1);
    checkOneStep(
        window, window.action(QStringLiteral("Edit Resources")),
        [](QDialog *dialog) {
            auto *sheet = as<ResourceDialog>(dialog);
            if (!sheet)
                return int(QDialog::Rejected);
            ResourceTableWidget *table = sheet->table();
            table->setCurrentCell(1, ResourceDialog::NameColumn);
            // No mouse is involved, so the click signal is emitted by hand and the double-click
            // slot called directly to open the cell editor on row 1, which holds Ben.
            emit table->itemClicked(table->item(1, ResourceDialog::NameColumn));
            sheet->onTableItemDoubleClicked(table->item(1, ResourceDialog::NameColumn));
            sheet->cellEdit()->setText(QStringLiteral("Benedikt"));
            // setText() does not emit editingFinished(), so without this line the new name would
            // stay in the editor.
            emit sheet->cellEdit()->editingFinished();
            return int(QDialog::Accepted);
        },
        QStringLiteral("Document Resource"));
    // The rename must show both in the document's resource list and in Build's own list, where
    // Anna is at 0 and Ben at 1.
    QCOMPARE(doc->m_resourceInfo->getResourceInfoAt(1)->Name, QStringLiteral("Benedikt"));
    QCOMPARE(doc->getTaskInfoByID(2)->ResourceList.at(1)->Name, QStringLiteral("Benedikt"));
    // The task page's resource tab shows the new name.
    QStringList shown;
    // Walks nested items too and gathers every column, so the check does not depend on where the
    // tab puts the name. On failure the gathered texts are printed, parted by "|".
    for (QTreeWidgetItemIterator it(window.taskPage()->resourceTree()); *it; ++it)
        for (int column = 0; column < (*it)->columnCount(); ++column)
            shown << (*it)->text(column);
    QVERIFY2(shown.contains(QStringLiteral("Benedikt")), qPrintable(shown.join(QLatin1Char('|'))));
}

void TestDialogCommands::recurringTaskChangesNothing()
{
    // The recurrence settings are offered but not applied yet: OK only closes.
    MainWindow window;
    window.addDocument(ProjectFixture::build(QString::fromLatin1(Plan)).release());
    TLDocument *doc = window.currentDocument();
    const QByteArray before = ProjectFixture::snapshot(*doc);
    DialogSeam::queueHandler(
        [](QDialog *dialog) { return as<TaskCycleDialog>(dialog) ? clickOk(dialog) : int(QDialog::Rejected); });
    window.action(QStringLiteral("Periodicity Task"))->trigger();
    // Exactly one dialog was asked for, so the unchanged document below is not just the result of
    // a command that never ran.
    QCOMPARE(DialogSeam::asked(), QStringList { QStringLiteral("Task Cycle") });
    QCOMPARE(ProjectFixture::snapshot(*doc), before);
    // The snapshot covers the content; the empty stack also rules out a step that changes nothing.
    QVERIFY(doc->m_actionManager.m_undoStack.isEmpty());
}

void TestDialogCommands::customWatermarkIsOneUndoStep()
{
    MainWindow window;
    window.addDocument(ProjectFixture::build(QString::fromLatin1(Plan)).release());
    QAction *waterMark = window.action(QStringLiteral("WaterMark"));
    QVERIFY(waterMark && waterMark->menu());
    // The entry is looked up by its visible text. If no entry matches, customize stays null and
    // the first check in checkOneStep() fails.
    QAction *customize = nullptr;
    for (QAction *entry : waterMark->menu()->actions())
        if (entry->text() == QLatin1String("Customize Watermark..."))
            customize = entry;
    checkOneStep(
        window, customize,
        [](QDialog *dialog) {
            auto *watermark = as<WaterMarkDialog>(dialog);
            if (!watermark)
                return int(QDialog::Rejected);
            watermark->textRadioBtn()->click();
            // findText() returns -1 when "DRAFT" is not offered, which would clear the selection
            // and fail the text check at the end.
            watermark->textBox()->setCurrentIndex(watermark->textBox()->findText(QStringLiteral("DRAFT")));
            watermark->diagonalRadio()->click();
            // The handler answers for the user without clicking OK, so the command has to read the
            // settings from the dialog's widgets after Accepted.
            return int(QDialog::Accepted);
        },
        QStringLiteral("Document Change"));
    TLDocument *doc = window.currentDocument();
    QCOMPARE(doc->m_watermark.Text, QStringLiteral("DRAFT"));
    QVERIFY(doc->m_modified);
}

QTEST_MAIN(TestDialogCommands)
#include "tst_dialogcommands.moc"
