// One door for edits: the same value set through every route that can set it (grid cell,
// side panel, Replace, ribbon command, chart drag and menu, link page) leaves the same
// document, is one step that undoes and redoes, and every view shows the document as it is
// afterwards.
#include "shell/mainwindow.h"
#include "testsupport/projectfixture.h"
#include "widgets/dialogseam.h"
#include "windowtest.h"

#include "chart/ganttgraphicsview.h"
#include "dialogs/baselinedialogs.h"
#include "dialogs/ganttoptionwidget.h"
#include "format/spellcheckwidget.h"
#include "grid/gttreeview.h"
#include "panels/linkpage.h"
#include "panels/mdititle.h"
#include "panels/taskpage.h"
#include "ribbon/findreplacedialog.h"
#include "ribbon/gridsearch.h"
#include "testsupport/viewdriver.h"
#include "widgets/doublespinbox.h"

#include "document/actionmanager.h"
#include "document/tldocument.h"
#include "document/tlpackagesave.h"
#include "model/rowcolumndata.h"
#include "model/tltaskcollection.h"
#include "model/tltaskinfo.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <functional>

namespace {

// A (5 d) → B (5 d), and C on its own; A starts on Monday 8 January 2024, with a baseline
// cost of 5.
const char *const Plan = "A | start=2024-01-08 | days=5 | cost=5\n"
                         "B | days=5 | after=1\n"
                         "C | start=2024-01-08 | days=2\n";

using Route = std::function<void(MainWindow &)>;

int columnOf(MainWindow &window, GridColumnKind kind)
{
    GtTreeView *grid = window.treeView();
    for (int c = 0; c < grid->columnCount(); ++c) {
        if (grid->columnKind(c) == kind)
            return c;
    }
    return -1;
}

// The grid's cell editor of this kind on this row, opened as a press opens it.
void openCell(MainWindow &window, int row, GridColumnKind kind)
{
    WindowTest::select(window, { row });
    GtTreeView *grid = window.treeView();
    const int column = columnOf(window, kind);
    QVERIFY(column >= 0);
    grid->updataItem(row, column, false);
    grid->enterToEditTask();
}

void typeGridDate(MainWindow &window, int row, bool start, const QDate &date)
{
    openCell(window, row, start ? GridColumnKind::Start : GridColumnKind::Finish);
    QDateTimeEdit *edit = window.treeView()->dateTimeEdit();
    edit->setDateTime(QDateTime(date, edit->time()));
    window.treeView()->dateTimeEditingFinished();
}

void typePanelDate(MainWindow &window, int row, bool start, const QDate &date)
{
    WindowTest::select(window, { row });
    QDateTimeEdit *edit = start ? window.taskPage()->startEdit() : window.taskPage()->finishEdit();
    edit->setDateTime(QDateTime(date, edit->time()));
    QTest::keyClick(edit, Qt::Key_Return);
}

void typeGridNumber(MainWindow &window, int row, GridColumnKind kind, const QString &text)
{
    openCell(window, row, kind);
    window.treeView()->durationEditText(text);
}

void typePanelNumber(MainWindow &window, int row, bool duration, int value)
{
    WindowTest::select(window, { row });
    if (duration) {
        QDoubleSpinBox *spin = window.taskPage()->durationSpin();
        spin->setValue(value);
        QTest::keyClick(spin, Qt::Key_Return);
    } else {
        QSpinBox *spin = window.taskPage()->progressSpin();
        spin->setValue(value);
        QTest::keyClick(spin, Qt::Key_Return);
    }
}

// Find & Replace on one cell: the search text in the given column of the row.
void replaceInCell(MainWindow &window, int row, const QString &title, const QString &search, const QString &with)
{
    FindReplaceDialog *pane = window.findReplaceDialog();
    QVERIFY(pane);
    pane->findEdit()->setText(search);
    pane->replaceEdit()->setText(with);
    pane->updateColumnsBox();
    const int index = pane->columnsBox()->findText(title);
    QVERIFY2(index > 0, qPrintable(title));
    pane->onActivated(index);
    window.treeView()->updataItem(row, window.currentDocument()->m_rowColumn->getColumnByName(title), false);
    GridSearch(&window, pane).replaceTheText(search, with);
}

void ribbonCommand(MainWindow &window, const QList<int> &rows, const QString &caption, int menuIndex = -1)
{
    WindowTest::select(window, rows);
    QAction *act = window.action(caption);
    QVERIFY2(act, qPrintable(caption));
    if (menuIndex >= 0)
        act = act->menu()->actions().value(menuIndex);
    QVERIFY2(act, qPrintable(caption));
    act->trigger();
}

// The chart's link menu of the first task: its successors follow the separator.
void chartUnlinkFirstSuccessor(MainWindow &window)
{
    TLDocument *doc = window.currentDocument();
    TLTaskInfo *a = doc->getTaskInfoByRow(0);
    WindowTest::select(window, { 0 });
    doc->m_taskCollection->activeTask = a;
    a->Highlighted = true;
    GanttGraphicsView *chart = window.ganttView();
    chart->updateMenu();
    const QList<QAction *> entries = chart->linkMenu()->actions();
    QVERIFY(entries.size() >= 2);
    chart->cancelDependOrDependOn(entries.last());
}

// The link page of the task on `row`: the ID typed into a row of its predecessor table.
void typeLinkPageId(MainWindow &window, int row, int tableRow, const QString &text)
{
    WindowTest::select(window, { row });
    LinkPage *page = window.linkPage();
    QVERIFY(page);
    page->updateLinkPage();
    page->tabWidget()->setCurrentIndex(0);
    QTableWidget *table = page->predecessorTable();
    QAbstractItemDelegate *delegate = table->itemDelegate();
    const QModelIndex index = table->model()->index(tableRow, 0);
    // Opened as a double-click opens it.
    std::unique_ptr<QWidget> editor(delegate->createEditor(table->viewport(), QStyleOptionViewItem(), index));
    delegate->setEditorData(editor.get(), index);
    auto *line = qobject_cast<QLineEdit *>(editor.get());
    QVERIFY(line);
    line->setText(text);
    QTest::keyClick(line, Qt::Key_Return);
}

// Where on the chart a bar's body, finish handle or progress end is, in viewport pixels.
enum class BarPart
{
    Body,
    Finish,
    Progress
};

QPoint barPoint(MainWindow &window, const TLTaskInfo *t, BarPart part)
{
    GanttGraphicsView *chart = window.ganttView();
    double x = t->BarBegin.x() + qMax(t->FirstWidth + 8, t->CountWidth / 2);
    if (part == BarPart::Finish)
        x = t->BarBegin.x() + t->CountWidth - 1;
    else if (part == BarPart::Progress)
        x = t->BarBegin.x() + t->FirstWidth;
    return QPoint(int(x) - chart->hScrollValue(), int(t->BarBegin.y()) + 8 - chart->vScrollValue());
}

// Drags a part of the bar on `row` across the chart by a number of calendar days.
void dragBar(MainWindow &window, int row, BarPart part, double days)
{
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    TLDocument *doc = window.currentDocument();
    TLTaskInfo *task = doc->getTaskInfoByRow(row);
    WindowTest::select(window, { row });
    const double day = doc->m_taskCollection->positionFromSecs(task->Start + 86400)
        - doc->m_taskCollection->positionFromSecs(task->Start);
    QVERIFY2(day >= 8, qPrintable(QString::number(day)));
    const QPoint from = barPoint(window, task, part);
    // Straight across: a drag that goes down first draws a link.
    ViewDriver::drag(window.ganttView()->viewport(), from, from + QPoint(qRound(days * day), 0));
}

// Counts the paints of a widget: a view the edit left stale is never painted again.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *widget)
    {
        QCoreApplication::processEvents();
        widget->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
    int paints = 0;
};

// What the views show beside the stored document: late dates, slack and the critical path.
QByteArray shown(TLDocument &doc)
{
    QByteArray text = ProjectFixture::snapshot(doc);
    // Each route starts from its own copy of the plan, which has its own document id.
    const int guid = text.indexOf("DocGuid=\"");
    if (guid >= 0)
        text.remove(guid, text.indexOf('"', guid + 9) - guid + 1);
    for (const TLTaskInfo *t : doc.taskList())
        text += QStringLiteral("|%1 %2 %3 %4 %5")
                    .arg(t->Name)
                    .arg(t->LateStart)
                    .arg(t->LateFinish)
                    .arg(t->LateSlack)
                    .arg(t->CriticalPath)
                    .toUtf8();
    return text;
}

// The late dates a full recompute gives; an edit that left them stale differs.
QString staleLateDates(TLDocument &doc)
{
    const QByteArray left = shown(doc);
    doc.updateAllTaskEarlyLate();
    const QByteArray full = shown(doc);
    return left == full ? QString() : QString::fromUtf8(left + "\n!=\n" + full);
}

// A summary S over A (5 d) → B (3 d), and C (2 d) on its own at the top.
const char *const OutlinePlan = "S\n"
                                "  A | start=2024-01-08 | days=5\n"
                                "  B | days=3 | after=2\n"
                                "C | start=2024-01-08 | days=2\n";

using Check = std::function<bool(TLDocument &)>;

void keyOnGrid(MainWindow &window, const QList<int> &rows, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    WindowTest::select(window, rows);
    QTest::keyClick(window.treeView(), key, mods);
}

int clickOk(QDialog *dialog)
{
    dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    return dialog->result();
}

// An entry of Home → Set Baseline's menu (0: set, 1: remove), its dialog answered by `answer`.
void baselineCommand(MainWindow &window, int entry, const DialogSeam::Handler &answer)
{
    QAction *act = window.action(QStringLiteral("Set Baseline"));
    QVERIFY(act && act->menu());
    DialogSeam::queueHandler(answer);
    act->menu()->actions().value(entry)->trigger();
}

// Home → Working Hours, with `change` made in the dialog before OK.
void workingHours(MainWindow &window, const std::function<void(GanttOptionWidget *)> &change)
{
    DialogSeam::queueHandler([change](QDialog *dialog) {
        auto *options = qobject_cast<GanttOptionWidget *>(dialog);
        if (!options)
            return int(QDialog::Rejected);
        change(options);
        return clickOk(dialog);
    });
    window.action(QStringLiteral("Working Hours"))->trigger();
}

// The grid's duration editor of `row`, its text typed with keys as a user types it.
QLineEdit *typeIntoDurationCell(MainWindow &window, int row, const QString &text)
{
    openCell(window, row, GridColumnKind::Duration);
    QLineEdit *line = window.treeView()->valueSpinBox()->lineEdit();
    line->selectAll();
    QTest::keyClicks(line, text);
    return line;
}

// A message box answered as a modal one is: it takes the focus, so the field that was being
// edited loses it (and a line edit says its editing finished once more).
void answerTakingFocus(QWidget *field)
{
    DialogSeam::queueHandler([field](QDialog *) {
        QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QCoreApplication::sendEvent(field, &out);
        return int(QMessageBox::Ok);
    });
}

// The grid's name editor of `row`, opened as a press opens it, its text typed over.
QLineEdit *typeIntoNameCell(MainWindow &window, int row, const QString &text)
{
    GtTreeView *grid = window.treeView();
    const int column = columnOf(window, GridColumnKind::Task);
    const double top = grid->rowTop(row) - grid->vScroll();
    // Right of the outline toggle, in the middle of the row.
    ViewDriver::click(grid->viewport(), QPoint(int(grid->columnX(column - 1)) - grid->hScroll() + 60, int(top) + 10));
    QLineEdit *line = grid->textEdit();
    if (!line->isVisible())
        return nullptr;
    line->selectAll();
    QTest::keyClicks(line, text);
    return line;
}

// Keys typed into a field, not yet committed; gives the field that holds them.
using Typing = std::function<QWidget *(MainWindow &)>;

// The grid's name editor of `row`, opened with F2 at the end of the name, `text` added.
QWidget *typeAfterF2(MainWindow &window, int row, const QString &text)
{
    WindowTest::select(window, { row });
    GtTreeView *grid = window.treeView();
    grid->updataItem(row, columnOf(window, GridColumnKind::Task), false);
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_F2);
    QLineEdit *line = grid->textEdit();
    if (!line->isVisible())
        return nullptr;
    QTest::keyClicks(line, text);
    return line;
}

// A field of the side panel's Task tab, on the task of row 0, given the focus as a click
// gives it and typed into; `keys` are pressed before `text` is typed.
QWidget *typeIntoPanel(MainWindow &window, QWidget *field, const QList<Qt::Key> &keys, const QString &text)
{
    WindowTest::select(window, { 0 });
    field->setFocus(Qt::MouseFocusReason);
    if (!field->hasFocus())
        return nullptr;
    for (Qt::Key key : keys)
        QTest::keyClick(field, key);
    QTest::keyClicks(field, text);
    return field;
}

// A window showing the plan, as the user has it: the grid's editors commit only while shown.
void showWindow(MainWindow &window, const char *plan = Plan)
{
    window.resize(1400, 800);
    window.addDocument(ProjectFixture::build(QString::fromLatin1(plan)).release());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
}

// The ribbon's button of a command.
QToolButton *ribbonButton(MainWindow &window, const QString &caption)
{
    for (QToolButton *button : window.findChildren<QToolButton *>()) {
        if (button->defaultAction() == window.action(caption) && button->isVisible())
            return button;
    }
    return nullptr;
}

// A plan whose values the fields show rounded: A lasts two hours (0.25 d, shown 0.3), starts
// and ends 59 seconds past a minute (the fields show minutes), is 33.3 % done (the panel shows
// 33) and has a baseline cost of 12.345 (shown 12.35); B follows A.
const char *const RoundedPlan = "A | start=2024-01-08T08:00 | finish=2024-01-08T10:00 | pct=33.3 | cost=12.345 | "
                                "notes=n | custom=c | base=2024-01-08..2024-01-09\n"
                                "B | after=1\n";

// Where a field is entered, and how it is left without a key typed in it.
enum class Leave
{
    Return,
    Tab,
    FocusElsewhere
};
// The field a row enters, as Typing gives it (here with nothing typed).
using FieldOf = Typing;

// The grid's cell of `kind` on row 0, pressed as a user presses it; the editor it opened.
QWidget *pressGridCell(MainWindow &window, GridColumnKind kind)
{
    GtTreeView *grid = window.treeView();
    const int column = columnOf(window, kind);
    if (column < 0)
        return nullptr;
    grid->updataItem(0, column, false);
    const double top = grid->rowTop(0) - grid->vScroll();
    const double left = grid->columnX(column - 1) - grid->hScroll();
    // Right of the outline toggle in the name, the middle of any other cell.
    const int x = int(kind == GridColumnKind::Task ? left + 60 : left + grid->columnWidth(column) / 2);
    ViewDriver::click(grid->viewport(), QPoint(x, int(top) + 10));
    return grid->isEditingCell() ? QApplication::focusWidget() : nullptr;
}
} // namespace

Q_DECLARE_METATYPE(Route)
Q_DECLARE_METATYPE(Check)
Q_DECLARE_METATYPE(Typing)
Q_DECLARE_METATYPE(Leave)

class TestEditRoutes : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init() { DialogSeam::clear(); }
    void routesAgree_data();
    void routesAgree();
    void progressHeldBackFromEveryRoute_data();
    void progressHeldBackFromEveryRoute();
    void unlinkGivesSlackFromEveryRoute_data();
    void unlinkGivesSlackFromEveryRoute();
    void ribbonLinkRepaintsGrid();
    void ribbonProgressShowsInSidePanel();
    void spellingAcceptRepaintsGrid();
    void commandIsOneStep_data();
    void commandIsOneStep();
    void noChangeRecordsNothing_data();
    void noChangeRecordsNothing();
    void refusedDurationChangesNothing_data();
    void refusedDurationChangesNothing();
    void leavingTheCellKeepsTheTypedName_data();
    void leavingTheCellKeepsTheTypedName();
    void commandMidEditCommitsFirst_data();
    void commandMidEditCommitsFirst();
    void tabSwitchMidEditCommitsIntoItsDocument_data();
    void tabSwitchMidEditCommitsIntoItsDocument();
    void saveAndCloseTakeTheTypedValue();
    void saveKeyMidEditOfAnUnmodifiedPlan_data();
    void saveKeyMidEditOfAnUnmodifiedPlan();
    void findShortcutTakesTheKeyboard();
    void commandShortcutMidEditCommitsFirst();
    void escapeThrowsTheTypingAway_data();
    void escapeThrowsTheTypingAway();
    void fieldLeftUnchangedCommitsNothing_data();
    void fieldLeftUnchangedCommitsNothing();
    void typedDurationIsTakenAsTyped_data();
    void typedDurationIsTakenAsTyped();
    void readmeKeysDoWhatItSays_data();
    void readmeKeysDoWhatItSays();

private:
    // Runs the route on a fresh window; returns what the document shows afterwards.
    static QByteArray runRoute(const Route &route, QString *stale);
};

void TestEditRoutes::initTestCase()
{
    DialogSeam::setTestMode(true);
    ProjectFixture::useFormats();
    TLDocument::s_config.m_windowRect = QRect(QPoint(0, 0), QPoint(-1, -1));
}

QByteArray TestEditRoutes::runRoute(const Route &route, QString *stale)
{
    MainWindow window;
    window.resize(1600, 800);
    window.addDocument(ProjectFixture::build(QString::fromLatin1(Plan)).release());
    TLDocument *doc = window.currentDocument();
    // Moved dates past the axis would zoom the timescale to fit: view state that no step keeps.
    // A day is 60 px wide, so that a drag can aim at one; every column is shown, so that every
    // cell can be typed in.
    doc->m_autoZoom = false;
    doc->m_majorUnit = TLTaskInfo::Week;
    doc->m_minorUnit = 0;
    doc->m_unitWidth = 60;
    for (RowColumnData::ColumnData *entry : qAsConst(doc->m_rowColumn->m_colDataList))
        entry->IsHide = false;
    doc->rescheduleAll();
    window.updateViewPort(true);
    doc->updateAllTaskEarlyLate();
    const QByteArray before = ProjectFixture::snapshot(*doc);
    const int steps = doc->m_actionManager.m_undoStack.size();
    route(window);
    if (QTest::currentTestFailed())
        return QByteArray();
    [&] { QCOMPARE(doc->m_actionManager.m_undoStack.size(), steps + 1); }();
    const QByteArray after = shown(*doc);
    *stale = staleLateDates(*doc);
    // Undo and Redo refresh every view as the edit did.
    WindowTest::checkUndoRedo(window, before, true);
    return after;
}

void TestEditRoutes::routesAgree_data()
{
    QTest::addColumn<QList<Route>>("routes");
    QTest::addColumn<QStringList>("names");
    const QDate wednesday(2024, 1, 10);
    const QDate tuesday(2024, 1, 16);
    QTest::newRow("start") << QList<Route> { [=](MainWindow &w) { typeGridDate(w, 0, true, wednesday); },
        [=](MainWindow &w) { typePanelDate(w, 0, true, wednesday); },
        [](MainWindow &w) { dragBar(w, 0, BarPart::Body, 2); } }
                           << QStringList { "grid", "panel", "chart drag" };
    // Friday's finish to Tuesday's: four days on the chart, two of them the weekend.
    QTest::newRow("finish") << QList<Route> { [=](MainWindow &w) { typeGridDate(w, 0, false, tuesday); },
        [=](MainWindow &w) { typePanelDate(w, 0, false, tuesday); },
        [](MainWindow &w) { dragBar(w, 0, BarPart::Finish, 4); } }
                            << QStringList { "grid", "panel", "chart stretch" };
    QTest::newRow("duration") << QList<Route> {
        [](MainWindow &w) { typeGridNumber(w, 0, GridColumnKind::Duration, QStringLiteral("3")); },
        [](MainWindow &w) { typePanelNumber(w, 0, true, 3); },
        [](MainWindow &w) { replaceInCell(w, 0, QStringLiteral("Duration"), QStringLiteral("5"), QStringLiteral("3")); }
    } << QStringList { "grid", "panel", "replace" };
    QTest::newRow("progress") << QList<Route> {
        [](MainWindow &w) { typeGridNumber(w, 0, GridColumnKind::Progress, QStringLiteral("50")); },
        [](MainWindow &w) { typePanelNumber(w, 0, false, 50); },
        [](MainWindow &w) {
            replaceInCell(w, 0, QStringLiteral("Progress"), QStringLiteral("0"), QStringLiteral("50"));
        },
        [](MainWindow &w) { ribbonCommand(w, { 0 }, QStringLiteral("Progress"), 2); },
        // Half of A's five days.
        [](MainWindow &w) { dragBar(w, 0, BarPart::Progress, 2.5); }
    } << QStringList { "grid", "panel", "replace", "ribbon", "chart drag" };
    QTest::newRow("link") << QList<Route> { [](MainWindow &w) {
                                               ribbonCommand(w, { 1, 2 }, QStringLiteral("Link"));
                                           },
        [](MainWindow &w) {
            WindowTest::select(w, { 1, 2 });
            w.treeView()->link();
        },
        [](MainWindow &w) { typeLinkPageId(w, 2, 0, QStringLiteral("2")); } }
                          << QStringList { "ribbon", "grid", "link page" };
    QTest::newRow("unlink") << QList<Route> { [](MainWindow &w) {
                                                 ribbonCommand(w, { 0, 1 }, QStringLiteral("Unlink"));
                                             },
        [](MainWindow &w) {
            WindowTest::select(w, { 0, 1 });
            w.treeView()->unLink();
        },
        [](MainWindow &w) { chartUnlinkFirstSuccessor(w); }, [](MainWindow &w) { typeLinkPageId(w, 1, 0, QString()); } }
                            << QStringList { "ribbon", "grid", "chart", "link page" };
    // The same text stores the same cost: the grid's rule, which Replace kept apart.
    QTest::newRow("baseline cost") << QList<Route> { [](MainWindow &w) {
                                                        openCell(w, 0, GridColumnKind::BaselineCost);
                                                        GtTreeView::s_textEditGuard = 0;
                                                        w.treeView()->textEdit()->setText(QStringLiteral("1,234.567"));
                                                        w.treeView()->taskNameBCostNotesEdit();
                                                    },
        [](MainWindow &w) {
            replaceInCell(w, 0, QStringLiteral("Baseline Cost"), QStringLiteral("5"), QStringLiteral("1,234.567"));
        } } << QStringList { "grid", "replace" };
    // Replace stored "0" for a cost it emptied, where the grid clears it.
    QTest::newRow("baseline cost cleared") << QList<Route> { [](MainWindow &w) {
                                                                openCell(w, 0, GridColumnKind::BaselineCost);
                                                                GtTreeView::s_textEditGuard = 0;
                                                                w.treeView()->textEdit()->setText(QString());
                                                                w.treeView()->taskNameBCostNotesEdit();
                                                            },
        [](MainWindow &w) { replaceInCell(w, 0, QStringLiteral("Baseline Cost"), QStringLiteral("5"), QString()); } }
                                           << QStringList { "grid", "replace" };
    QTest::newRow("rename") << QList<Route> { [](MainWindow &w) {
                                                 openCell(w, 0, GridColumnKind::Task);
                                                 GtTreeView::s_textEditGuard
                                                     = 0; // one commit per editing, not per test
                                                 w.treeView()->textEdit()->setText(QStringLiteral("Dig"));
                                                 w.treeView()->taskNameBCostNotesEdit();
                                             },
        [](MainWindow &w) {
            WindowTest::select(w, { 0 });
            QLineEdit *name = w.taskPage()->nameEdit();
            name->setText(QStringLiteral("Dig"));
            emit name->editingFinished();
        } } << QStringList { "grid", "panel" };
}

void TestEditRoutes::routesAgree()
{
    QFETCH(QList<Route>, routes);
    QFETCH(QStringList, names);
    QByteArray first;
    for (int i = 0; i < routes.size(); ++i) {
        DialogSeam::clear();
        QString stale;
        const QByteArray after = runRoute(routes.at(i), &stale);
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("route %1").arg(names.at(i))));
        QVERIFY2(stale.isEmpty(), qPrintable(names.at(i) + QStringLiteral(": stale late dates\n") + stale));
        if (i == 0)
            first = after;
        else
            QVERIFY2(after == first,
                qPrintable(names.at(i) + QStringLiteral(" differs from ") + names.first() + QLatin1Char('\n')
                    + QString::fromUtf8(after) + QStringLiteral("\n--\n") + QString::fromUtf8(first)));
    }
}

void TestEditRoutes::progressHeldBackFromEveryRoute_data()
{
    QTest::addColumn<Route>("route");
    QTest::newRow("grid") << Route(
        [](MainWindow &w) { typeGridNumber(w, 1, GridColumnKind::Progress, QStringLiteral("50")); });
    QTest::newRow("panel") << Route([](MainWindow &w) { typePanelNumber(w, 1, false, 50); });
    QTest::newRow("replace") << Route([](MainWindow &w) {
        replaceInCell(w, 1, QStringLiteral("Progress"), QStringLiteral("0"), QStringLiteral("50"));
    });
    QTest::newRow("ribbon") << Route([](MainWindow &w) { ribbonCommand(w, { 1 }, QStringLiteral("Progress"), 2); });
}

// B waits for an unfinished A: every route holds its percent at 0 and says so once; B had
// 0 already, so nothing changed and no step is recorded.
void TestEditRoutes::progressHeldBackFromEveryRoute()
{
    QFETCH(Route, route);
    MainWindow window;
    window.addDocument(ProjectFixture::build(QString::fromLatin1(Plan)).release());
    TLDocument *doc = window.currentDocument();
    const QByteArray before = ProjectFixture::snapshot(*doc);
    DialogSeam::clear();
    route(window);
    QCOMPARE(doc->getTaskInfoByRow(1)->Percent, 0.0);
    QCOMPARE(DialogSeam::messageTexts(), QStringList { QStringLiteral("Make sure the front task is complete.") });
    QVERIFY(doc->m_actionManager.m_undoStack.isEmpty());
    QCOMPARE(ProjectFixture::snapshot(*doc), before);
}

void TestEditRoutes::unlinkGivesSlackFromEveryRoute_data()
{
    QTest::addColumn<Route>("route");
    QTest::addColumn<bool>("grid"); // the grid paints after the edit, else the chart
    const QList<QPair<const char *, Route>> routes = {
        { "Home Unlink",
            [](MainWindow &w) {
                ribbonCommand(w, { 0, 1 }, QStringLiteral("Unlink"));
            } },
        { "chart link menu", [](MainWindow &w) { chartUnlinkFirstSuccessor(w); } },
        { "grid",
            [](MainWindow &w) {
                WindowTest::select(w, { 0, 1 });
                w.treeView()->unLink();
            } },
        { "link page", [](MainWindow &w) { typeLinkPageId(w, 1, 0, QString()); } },
    };
    for (const auto &route : routes) {
        QTest::addRow("%s, grid", route.first) << route.second << true;
        QTest::addRow("%s, chart", route.first) << route.second << false;
    }
}

// A (5 d) → B (5 d) with late dates and the critical path shown; Unlink leaves A with five
// days of slack and off the critical path. The edit may leave the late dates to be counted
// later: the view that paints next, the grid's Late Slack column or the chart's critical
// bars, counts them as it reads them, so that it never shows those from before the edit.
void TestEditRoutes::unlinkGivesSlackFromEveryRoute()
{
    QFETCH(Route, route);
    QFETCH(bool, grid);
    MainWindow window;
    showWindow(window);
    TLDocument *doc = window.currentDocument();
    doc->m_showCritical = true;
    // The grid shows the late slack alone, on screen.
    doc->m_rowColumn->setAllColDataHide();
    doc->m_rowColumn->getColumnDataByName(QStringLiteral("Late Slack"))->IsHide = false;
    window.updateViewPort(true);
    doc->updateAllTaskEarlyLate();
    QCoreApplication::processEvents();
    TLTaskInfo *a = doc->getTaskInfoByRow(0);
    TLTaskInfo *b = doc->getTaskInfoByRow(1);
    QVERIFY(a->CriticalPath);
    QCOMPARE(window.treeView()->columnKind(0), GridColumnKind::LateSlack);
    const QByteArray before = ProjectFixture::snapshot(*doc);
    route(window);
    QVERIFY(a->Depends.isEmpty());
    // One paint of the one view alone, before the event loop runs (a repaint would flush the
    // other's pending one too): what it read is what it shows.
    QWidget *view = grid ? window.treeView()->viewport() : window.ganttView()->viewport();
    view->grab();
    QVERIFY(!a->CriticalPath);
    QCOMPARE(a->LateSlack, QStringLiteral("5 d"));
    QCOMPARE(a->LateFinish, b->Finish);
    QCOMPARE(doc->m_actionManager.undoActionNames(), QStringList { QStringLiteral("UnLink") });
    WindowTest::checkUndoRedo(window, before);
}

// Views that stayed stale: after Home → Link the grid repaints the moved dates at once.
void TestEditRoutes::ribbonLinkRepaintsGrid()
{
    MainWindow window;
    window.addDocument(ProjectFixture::build(QString::fromLatin1(Plan)).release());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    TLDocument *doc = window.currentDocument();
    TLTaskInfo *c = doc->getTaskInfoByRow(2);
    const unsigned int oldStart = c->Start;
    WindowTest::select(window, { 1, 2 });
    PaintCounter grid(window.treeView()->viewport());
    window.action(QStringLiteral("Link"))->trigger();
    QVERIFY(c->Start > oldStart);
    // The grid paints its cells from the document: painted again, it shows the new start.
    QTRY_VERIFY(grid.paints > 0);
    QVERIFY(staleLateDates(*doc).isEmpty());
}

// After Home → Progress the side panel shows the new percent of the selected task.
void TestEditRoutes::ribbonProgressShowsInSidePanel()
{
    MainWindow window;
    window.addDocument(ProjectFixture::build(QString::fromLatin1(Plan)).release());
    TLDocument *doc = window.currentDocument();
    WindowTest::select(window, { 2 });
    QCOMPARE(window.taskPage()->progressSpin()->value(), 0);
    window.action(QStringLiteral("Progress"))->menu()->actions().at(2)->trigger();
    QCOMPARE(doc->getTaskInfoByRow(2)->Percent, 0.5);
    QCOMPARE(window.taskPage()->progressSpin()->value(), 50);
}

// After spelling Accept the grid shows the new name at once.
void TestEditRoutes::spellingAcceptRepaintsGrid()
{
    MainWindow window;
    window.addDocument(ProjectFixture::build(QStringLiteral("Desing phase\n")).release());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    TLDocument *doc = window.currentDocument();
    window.action(QStringLiteral("Spelling Check"))->trigger();
    SpellCheckWidget *pane = window.spellCheckWidget();
    QVERIFY(pane);
    const QList<QListWidgetItem *> design
        = pane->suggestionList()->findItems(QStringLiteral("Design"), Qt::MatchExactly);
    if (design.isEmpty())
        QSKIP("no English dictionary");
    pane->suggestionList()->setCurrentItem(design.first());
    PaintCounter grid(window.treeView()->viewport());
    pane->spellAccept();
    QCOMPARE(doc->getTaskInfoByRow(0)->Name, QStringLiteral("Design phase"));
    QTRY_VERIFY(grid.paints > 0);
    QCOMPARE(doc->m_actionManager.undoActionNames(), QStringList { QStringLiteral("Spelling Check") });
}

void TestEditRoutes::commandIsOneStep_data()
{
    QTest::addColumn<Route>("route");
    QTest::addColumn<QString>("step");
    QTest::addColumn<Check>("check");
    QTest::newRow("milestone") << Route([](MainWindow &w) { ribbonCommand(w, { 3 }, QStringLiteral("Milestone")); })
                               << QStringLiteral("Mileston")
                               << Check([](TLDocument &d) { return d.getTaskInfoByRow(3)->Milestone; });
    QTest::newRow("indent") << Route([](MainWindow &w) { keyOnGrid(w, { 3 }, Qt::Key_Right, Qt::ControlModifier); })
                            << QStringLiteral("Indent") << Check([](TLDocument &d) {
                                   return d.getTaskInfoByRow(3)->ParentID == d.getTaskInfoByRow(0)->ID;
                               });
    QTest::newRow("outdent") << Route([](MainWindow &w) { keyOnGrid(w, { 2 }, Qt::Key_Left, Qt::ControlModifier); })
                             << QStringLiteral("Outdent")
                             << Check([](TLDocument &d) { return d.getTaskInfoByRow(2)->ParentID == 0; });
    QTest::newRow("collapse") << Route([](MainWindow &w) {
        WindowTest::select(w, { 0 });
        w.treeView()->collapseItem();
    }) << QStringLiteral("Collapse")
                              << Check([](TLDocument &d) { return d.getTaskInfoByRow(1)->Name == "C"; });
    QTest::newRow("set baseline") << Route([](MainWindow &w) { baselineCommand(w, 0, clickOk); })
                                  << QStringLiteral("SetBaseLine") << Check([](TLDocument &d) {
                                         const TLTaskInfo *a = d.getTaskInfoByRow(1);
                                         return a->BaseLineNumber == 0 && a->BaseStart == a->Start
                                             && a->BaseFinish == a->Finish;
                                     });
    // Monday off: A and C, which start on Monday 8 January, start on Tuesday and keep their
    // durations; B follows A.
    QTest::newRow("working time") << Route([](MainWindow &w) {
        workingHours(w, [](GanttOptionWidget *options) { options->weekDayBoxes().at(0)->click(); });
    }) << QStringLiteral("Option") << Check([](TLDocument &d) {
        const TLTaskInfo *a = d.getTaskInfoByRow(1);
        const TLTaskInfo *b = d.getTaskInfoByRow(2);
        return !d.isWorkDayOfWeek(1) && TLTaskInfo::showDateTime(&d, a->Start, true).date() == QDate(2024, 1, 9)
            && TLTaskInfo::getDurValueByTaskInfo(&d, a) == 5.0 && b->Start >= a->Finish;
    });
}

// Each command is one step of its own name; undo gives the whole document back and redo
// the command's, and the late dates every view shows are those a full recompute gives.
void TestEditRoutes::commandIsOneStep()
{
    QFETCH(Route, route);
    QFETCH(QString, step);
    QFETCH(Check, check);
    MainWindow window;
    window.addDocument(ProjectFixture::build(QString::fromLatin1(OutlinePlan)).release());
    TLDocument *doc = window.currentDocument();
    doc->updateAllTaskEarlyLate();
    const QByteArray before = ProjectFixture::snapshot(*doc);
    route(window);
    QCOMPARE(DialogSeam::unanswered(), QStringList());
    QCOMPARE(doc->m_actionManager.undoActionNames(), QStringList { step });
    QVERIFY(check(*doc));
    const QString stale = staleLateDates(*doc);
    QVERIFY2(stale.isEmpty(), qPrintable(stale));
    // Undo and Redo refresh every view as the command did.
    WindowTest::checkUndoRedo(window, before, true);
    QVERIFY(check(*doc));
}

void TestEditRoutes::noChangeRecordsNothing_data()
{
    QTest::addColumn<Route>("route");
    QTest::newRow("indent of the first row")
        << Route([](MainWindow &w) { keyOnGrid(w, { 0 }, Qt::Key_Right, Qt::ControlModifier); });
    QTest::newRow("indent of a first sub-task")
        << Route([](MainWindow &w) { keyOnGrid(w, { 1 }, Qt::Key_Right, Qt::ControlModifier); });
    QTest::newRow("outdent at level 1") << Route(
        [](MainWindow &w) { keyOnGrid(w, { 3 }, Qt::Key_Left, Qt::ControlModifier); });
    QTest::newRow("expand of an expanded summary") << Route([](MainWindow &w) {
        WindowTest::select(w, { 0 });
        w.treeView()->expandItem();
    });
    QTest::newRow("expand all, all expanded") << Route([](MainWindow &w) { w.treeView()->expandAllItem(); });
    QTest::newRow("move up of the first row")
        << Route([](MainWindow &w) { keyOnGrid(w, { 0 }, Qt::Key_Up, Qt::ControlModifier); });
    QTest::newRow("milestone of a summary") << Route([](MainWindow &w) {
        WindowTest::select(w, { 0 });
        w.treeView()->milestone();
    });
    QTest::newRow("remove a baseline no task holds") << Route([](MainWindow &w) {
        DialogSeam::queueButton(QStringLiteral("Ok"));
        baselineCommand(w, 1, clickOk);
    });
    QTest::newRow("working hours unchanged")
        << Route([](MainWindow &w) { workingHours(w, [](GanttOptionWidget *) {}); });
}

// An edit that changes nothing records nothing: the undo list stays and so does the redo list.
void TestEditRoutes::noChangeRecordsNothing()
{
    QFETCH(Route, route);
    MainWindow window;
    window.addDocument(ProjectFixture::build(QString::fromLatin1(OutlinePlan)).release());
    TLDocument *doc = window.currentDocument();
    // One edit undone, so that there is something to redo.
    WindowTest::select(window, { 3 });
    window.treeView()->milestone();
    window.action(QStringLiteral("Undo"))->trigger();
    QCOMPARE(doc->m_actionManager.m_redoStack.size(), 1);
    const QByteArray before = ProjectFixture::snapshot(*doc);
    route(window);
    QCOMPARE(DialogSeam::unanswered(), QStringList());
    QVERIFY(doc->m_actionManager.m_undoStack.isEmpty());
    QCOMPARE(doc->m_actionManager.m_redoStack.size(), 1);
    QVERIFY(window.action(QStringLiteral("Redo"))->isEnabled());
    QCOMPARE(ProjectFixture::snapshot(*doc), before);
}

void TestEditRoutes::refusedDurationChangesNothing_data()
{
    QTest::addColumn<Route>("route");
    QTest::addColumn<QString>("message");
    const QString notADuration = QStringLiteral("\"abc\" is not a duration. Type a number, such as 3.");
    const QString negative = QStringLiteral("A duration cannot be negative.");
    const QString tooLarge = QStringLiteral("A duration can be at most 17,144 d.");
    // Typed and Return pressed: the editor's own commit and the grid's Return both see it.
    QTest::newRow("grid: abc, Return") << Route([](MainWindow &w) {
        QLineEdit *line = typeIntoDurationCell(w, 0, QStringLiteral("abc"));
        answerTakingFocus(line);
        QTest::keyClick(line, Qt::Key_Return);
    }) << notADuration;
    QTest::newRow("grid: -3, Return") << Route([](MainWindow &w) {
        QLineEdit *line = typeIntoDurationCell(w, 0, QStringLiteral("-3"));
        answerTakingFocus(line);
        QTest::keyClick(line, Qt::Key_Return);
    }) << negative;
    QTest::newRow("grid: 99999, Return") << Route([](MainWindow &w) {
        QLineEdit *line = typeIntoDurationCell(w, 0, QStringLiteral("99999"));
        answerTakingFocus(line);
        QTest::keyClick(line, Qt::Key_Return);
    }) << tooLarge;
    // Typed and the focus moved away, as a click elsewhere does.
    QTest::newRow("grid: abc, focus out") << Route([](MainWindow &w) {
        QLineEdit *line = typeIntoDurationCell(w, 0, QStringLiteral("abc"));
        answerTakingFocus(line);
        QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
        QCoreApplication::sendEvent(line, &out);
    }) << notADuration;
    QTest::newRow("grid: abc pasted, Return") << Route([](MainWindow &w) {
        QApplication::clipboard()->setText(QStringLiteral("abc"));
        QLineEdit *line = typeIntoDurationCell(w, 0, QString());
        line->selectAll();
        line->paste();
        answerTakingFocus(line);
        QTest::keyClick(line, Qt::Key_Return);
    }) << notADuration;
    // The panel's field takes digits only, up to more than a duration can be.
    QTest::newRow("panel: 99999, Return") << Route([](MainWindow &w) {
        WindowTest::select(w, { 0 });
        QLineEdit *line = w.taskPage()->durationSpin()->findChild<QLineEdit *>();
        QVERIFY(line);
        line->selectAll();
        QTest::keyClicks(line, QStringLiteral("99999"));
        answerTakingFocus(line);
        QTest::keyClick(line, Qt::Key_Return);
    }) << tooLarge;
    QTest::newRow("replace: 5 by abc") << Route([](MainWindow &w) {
        replaceInCell(w, 0, QStringLiteral("Duration"), QStringLiteral("5"), QStringLiteral("abc"));
    }) << QStringLiteral("\"abc d\" is not a duration. Type a number, such as 3.");
}

// A refused duration leaves the task and the undo history as they were, and says so once,
// whatever route it came by and however many commits the route's field makes of it.
void TestEditRoutes::refusedDurationChangesNothing()
{
    QFETCH(Route, route);
    QFETCH(QString, message);
    MainWindow window;
    window.addDocument(ProjectFixture::build(QString::fromLatin1(Plan)).release());
    TLDocument *doc = window.currentDocument();
    for (RowColumnData::ColumnData *entry : qAsConst(doc->m_rowColumn->m_colDataList))
        entry->IsHide = false;
    window.updateViewPort(true);
    // Shown: the grid's editors commit only while they are.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QByteArray before = ProjectFixture::snapshot(*doc);
    DialogSeam::clear();
    route(window);
    QCOMPARE(DialogSeam::messageTexts(), QStringList { message });
    QCOMPARE(ProjectFixture::snapshot(*doc), before);
    QVERIFY(doc->m_actionManager.m_undoStack.isEmpty());
    QVERIFY(!doc->getTaskInfoByRow(0)->Milestone);
}

// However the user leaves the name's cell (Escape aside), the name typed is the task's, as one
// step, and the editor is gone.
void TestEditRoutes::leavingTheCellKeepsTheTypedName_data()
{
    QTest::addColumn<Route>("route");
    QTest::newRow("Down") << Route([](MainWindow &w) { QTest::keyClick(w.treeView()->textEdit(), Qt::Key_Down); });
    QTest::newRow("Shift+Tab") << Route(
        [](MainWindow &w) { QTest::keyClick(w.treeView()->textEdit(), Qt::Key_Backtab, Qt::ShiftModifier); });
    // The ribbon's buttons take no focus from the editor.
    QTest::newRow("a ribbon button") << Route([](MainWindow &w) {
        QToolButton *button = ribbonButton(w, QStringLiteral("Scoll to task"));
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
    });
    QTest::newRow("a press in the chart") << Route([](MainWindow &w) {
        QWidget *chart = w.ganttView()->viewport();
        ViewDriver::click(chart, QPoint(chart->width() / 2, chart->height() - 20));
    });
    QTest::newRow("a press on the side panel")
        << Route([](MainWindow &w) { ViewDriver::click(w.taskPage(), QPoint(3, 3)); });
}

void TestEditRoutes::leavingTheCellKeepsTheTypedName()
{
    QFETCH(Route, route);
    MainWindow window;
    showWindow(window);
    TLDocument *doc = window.currentDocument();
    const QByteArray before = ProjectFixture::snapshot(*doc);
    QVERIFY(typeIntoNameCell(window, 1, QStringLiteral("Drafting")));
    route(window);
    QVERIFY(!window.treeView()->isHaveBtnShow());
    QCOMPARE(doc->getTaskInfoByRow(1)->Name, QStringLiteral("Drafting"));
    QCOMPARE(doc->m_actionManager.undoActionNames(), QStringList { QStringLiteral("Modify") });
    QCOMPARE(DialogSeam::messageTexts(), QStringList());
    WindowTest::checkUndoRedo(window, before);
}

// A command reached by its keys while a name is typed takes the name first, as a step of its
// own, and then does its own step.
void TestEditRoutes::commandMidEditCommitsFirst_data()
{
    QTest::addColumn<Route>("route");
    QTest::addColumn<QString>("command");
    QTest::newRow("Ctrl+Return adds a sub-task")
        << Route([](MainWindow &w) { QTest::keyClick(w.treeView()->textEdit(), Qt::Key_Return, Qt::ControlModifier); })
        << "Insert";
    QTest::newRow("Insert adds a row") << Route([](MainWindow &w) {
        QTest::keyClick(w.treeView()->textEdit(), Qt::Key_Insert);
    }) << "Insert";
    QTest::newRow("Bold") << Route([](MainWindow &w) { w.action(QStringLiteral("Bold"))->trigger(); }) << "Modify";
    QTest::newRow("Progress 50%") << Route([](MainWindow &w) { w.progressMapperChanged(2); }) << "Modify";
}

void TestEditRoutes::commandMidEditCommitsFirst()
{
    QFETCH(Route, route);
    QFETCH(QString, command);
    MainWindow window;
    showWindow(window);
    TLDocument *doc = window.currentDocument();
    // C: no predecessor holds its progress back.
    const unsigned int id = doc->getTaskInfoByRow(2)->ID;
    QVERIFY(typeIntoNameCell(window, 2, QStringLiteral("Drafting")));
    route(window);
    QVERIFY(!window.treeView()->isHaveBtnShow());
    QCOMPARE(doc->getTaskInfoByID(id)->Name, QStringLiteral("Drafting"));
    QCOMPARE(doc->m_actionManager.undoActionNames(), (QStringList { command, QStringLiteral("Modify") }));
    QCOMPARE(DialogSeam::messageTexts(), QStringList());
}

// A name being typed when another document is made current goes into its own document, as
// one step of its own history; no editor stays over the other document's rows, and nothing
// typed reaches that one.
void TestEditRoutes::tabSwitchMidEditCommitsIntoItsDocument_data()
{
    QTest::addColumn<Route>("route");
    QTest::newRow("a press on the tab") << Route([](MainWindow &w) {
        QCOMPARE(w.mdiTitle()->buttons().size(), 2);
        ViewDriver::click(w.mdiTitle()->buttons().at(1), QPoint(10, 5));
    });
    QTest::newRow("made current") << Route([](MainWindow &w) { w.activeDocChanged(MainWindow::m_documents.at(1)); });
}

void TestEditRoutes::tabSwitchMidEditCommitsIntoItsDocument()
{
    QFETCH(Route, route);
    const char *const other = "P\nQ\nR\nS\nT\nU\nV\nW\nX\n";
    MainWindow window;
    showWindow(window);
    TLDocument *first = window.currentDocument();
    window.addDocument(ProjectFixture::build(QString::fromLatin1(other)).release());
    TLDocument *second = window.currentDocument();
    ViewDriver::click(window.mdiTitle()->buttons().at(0), QPoint(10, 5));
    QCOMPARE(window.currentDocument(), first);
    const QByteArray secondBefore = ProjectFixture::snapshot(*second);

    QVERIFY(typeIntoNameCell(window, 2, QStringLiteral("Switched")));
    route(window);
    QCOMPARE(window.currentDocument(), second);
    QVERIFY(!window.treeView()->isHaveBtnShow());
    QCOMPARE(first->getTaskInfoByRow(2)->Name, QStringLiteral("Switched"));
    QCOMPARE(first->m_actionManager.undoActionNames(), QStringList { QStringLiteral("Modify") });
    QCOMPARE(ProjectFixture::snapshot(*second), secondBefore);
    QVERIFY(second->m_actionManager.m_undoStack.isEmpty());
    QCOMPARE(DialogSeam::messageTexts(), QStringList());
}

// Save and the close question see the value being typed as part of the document.
void TestEditRoutes::saveAndCloseTakeTheTypedValue()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    MainWindow window;
    showWindow(window);
    TLDocument *doc = window.currentDocument();
    DialogSeam::queueFile(
        dir.filePath(QStringLiteral("plan")), QStringLiteral("Quillfern Tavloplan XML Files (*.tlpx)"));
    window.saveAs();
    TLPackageSave::waitForAll();
    const QString path = doc->m_filePath;
    QVERIFY(QFileInfo::exists(path));
    QVERIFY(!doc->m_modified);

    // Ctrl+S while the duration is typed and not left.
    typeIntoDurationCell(window, 2, QStringLiteral("7"));
    window.action(QStringLiteral("Save"))->trigger();
    TLPackageSave::waitForAll();
    QVERIFY(!window.treeView()->isHaveBtnShow());
    QVERIFY(!doc->m_modified);
    TLDocument back;
    QVERIFY(back.loadFromFile(path));
    QCOMPARE(TLTaskInfo::getDurValueByTaskInfo(&back, back.getTaskInfoByRow(2)), 7.0);

    // Closing while a name is typed: the question asks, and Save writes the name.
    QVERIFY(typeIntoNameCell(window, 2, QStringLiteral("Closing")));
    DialogSeam::queueButton(QStringLiteral("Save"));
    // Written aside: the tab closes once the file is whole, after the call.
    QVERIFY(!window.closeDocument(0));
    QTRY_VERIFY_WITH_TIMEOUT(MainWindow::m_documents.isEmpty(), 30000);
    QCOMPARE(DialogSeam::messageTexts(), QStringList { QStringLiteral("Do you want to save plan?") });
    QVERIFY(back.loadFromFile(path));
    QCOMPARE(back.getTaskInfoByRow(2)->Name, QStringLiteral("Closing"));
}

// Ctrl+S while the first change of a saved, unmodified plan is typed: the key saves the plan
// with the value in it, as the button does (Save was grey until then, and its key reached
// nobody). Save is offered while the cell is edited, and grey again once the edit ends with
// nothing changed.
void TestEditRoutes::saveKeyMidEditOfAnUnmodifiedPlan_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    QTest::newRow("name") << int(GridColumnKind::Task) << QStringLiteral("CtrlS-test") << QStringLiteral("CtrlS-test");
    QTest::newRow("duration") << int(GridColumnKind::Duration) << QStringLiteral("7") << QStringLiteral("7");
    QTest::newRow("progress") << int(GridColumnKind::Progress) << QStringLiteral("40") << QStringLiteral("0.4");
}

void TestEditRoutes::saveKeyMidEditOfAnUnmodifiedPlan()
{
    QFETCH(int, kind);
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    MainWindow window;
    showWindow(window);
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    TLDocument *doc = window.currentDocument();
    DialogSeam::queueFile(
        dir.filePath(QStringLiteral("plan")), QStringLiteral("Quillfern Tavloplan XML Files (*.tlpx)"));
    window.saveAs();
    TLPackageSave::waitForAll();
    const QString path = doc->m_filePath;
    QVERIFY(QFileInfo::exists(path));
    QVERIFY(!doc->m_modified);
    QAction *save = window.action(QStringLiteral("Save"));
    QVERIFY(!save->isEnabled());

    GtTreeView *grid = window.treeView();
    const auto shownLine
        = [grid] { return grid->textEdit()->isVisible() ? grid->textEdit() : grid->valueSpinBox()->lineEdit(); };
    openCell(window, 2, GridColumnKind(kind));
    QVERIFY(grid->isEditingCell());
    QVERIFY(save->isEnabled());
    // Left with nothing typed: the plan holds nothing new to save.
    grid->finishEditing();
    QVERIFY(!grid->isEditingCell());
    QVERIFY(!save->isEnabled());
    QVERIFY(!doc->m_modified);

    openCell(window, 2, GridColumnKind(kind));
    QLineEdit *line = shownLine();
    QVERIFY(line->isVisible());
    line->selectAll();
    QTest::keyClicks(line, typed);
    QTest::keyClick(line, Qt::Key_S, Qt::ControlModifier);
    TLPackageSave::waitForAll();
    QVERIFY(!grid->isEditingCell());
    QVERIFY(!doc->m_modified);
    QVERIFY(!save->isEnabled());
    TLDocument back;
    QVERIFY(back.loadFromFile(path));
    const TLTaskInfo *task = back.getTaskInfoByRow(2);
    const QString got = kind == int(GridColumnKind::Task) ? task->Name
        : kind == int(GridColumnKind::Duration) ? QString::number(TLTaskInfo::getDurValueByTaskInfo(&back, task))
                                                : QString::number(task->Percent);
    QCOMPARE(got, saved);
    QCOMPARE(DialogSeam::messageTexts(), QStringList());
}

// Ctrl+F hands the keyboard to the find box, its last text selected: what is typed next is
// searched for, and renames no task.
void TestEditRoutes::findShortcutTakesTheKeyboard()
{
    MainWindow window;
    showWindow(window);
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    TLDocument *doc = window.currentDocument();
    const QByteArray before = ProjectFixture::snapshot(*doc);
    WindowTest::select(window, { 2 });
    window.treeView()->setFocus();
    QTRY_VERIFY(window.treeView()->hasFocus());

    QTest::keyClick(window.treeView(), Qt::Key_F, Qt::ControlModifier);
    QLineEdit *find = window.findReplaceDialog()->findEdit();
    QVERIFY(find->isVisible());
    QCOMPARE(QApplication::focusWidget(), find);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Task 9"));
    QCOMPARE(find->text(), QStringLiteral("Task 9"));
    QVERIFY(!window.treeView()->isHaveBtnShow());
    QCOMPARE(ProjectFixture::snapshot(*doc), before);

    // Asked again from the grid, the pane takes the keyboard back with its text selected.
    window.treeView()->setFocus();
    QTRY_VERIFY(window.treeView()->hasFocus());
    QTest::keyClick(window.treeView(), Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget(), find);
    QCOMPARE(find->selectedText(), QStringLiteral("Task 9"));
    QCOMPARE(DialogSeam::messageTexts(), QStringList());
}

// A command's key pressed in a cell editor acts on the task as typed, as its button does.
void TestEditRoutes::commandShortcutMidEditCommitsFirst()
{
    MainWindow window;
    showWindow(window);
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    TLDocument *doc = window.currentDocument();
    const unsigned int id = doc->getTaskInfoByRow(2)->ID;
    QLineEdit *edit = typeIntoNameCell(window, 2, QStringLiteral("Drafting"));
    QVERIFY(edit);
    QTest::keyClick(edit, Qt::Key_G, Qt::ControlModifier);
    QVERIFY(!window.treeView()->isHaveBtnShow());
    QCOMPARE(doc->getTaskInfoByID(id)->Name, QStringLiteral("Drafting"));
    QCOMPARE(doc->m_actionManager.undoActionNames(), QStringList { QStringLiteral("Modify") });
    QCOMPARE(DialogSeam::messageTexts(), QStringList());
}

// Escape while a value is typed throws the typing away: the task, the undo history and the
// modified mark stay as they were, also after a second Escape, which finds nothing typed and
// shows the current cell alone. The same typing ended with Return is one step.
void TestEditRoutes::escapeThrowsTheTypingAway_data()
{
    QTest::addColumn<Typing>("typing");
    QTest::addColumn<Check>("committed");
    QTest::newRow("grid duration typed") << Typing([](MainWindow &w) -> QWidget * {
        return typeIntoDurationCell(w, 0, QStringLiteral("99"));
    }) << Check([](TLDocument &d) { return TLTaskInfo::getDurValueByTaskInfo(&d, d.getTaskInfoByRow(0)) == 99; });
    QTest::newRow("grid name after F2") << Typing([](MainWindow &w) {
        return typeAfterF2(w, 1, QStringLiteral(" edited"));
    }) << Check([](TLDocument &d) { return d.getTaskInfoByRow(1)->Name == QLatin1String("B edited"); });
    QTest::newRow("panel name") << Typing([](MainWindow &w) {
        return typeIntoPanel(w, w.taskPage()->nameEdit(), { Qt::Key_End }, QStringLiteral(" edited"));
    }) << Check([](TLDocument &d) { return d.getTaskInfoByRow(0)->Name == QLatin1String("A edited"); });
    QTest::newRow("panel duration typed") << Typing([](MainWindow &w) {
        w.taskPage()->durationSpin()->selectAll();
        return typeIntoPanel(w, w.taskPage()->durationSpin(), {}, QStringLiteral("7"));
    }) << Check([](TLDocument &d) { return TLTaskInfo::getDurValueByTaskInfo(&d, d.getTaskInfoByRow(0)) == 7; });
    QTest::newRow("panel duration arrow step")
        << Typing([](MainWindow &w) { return typeIntoPanel(w, w.taskPage()->durationSpin(), { Qt::Key_Down }, {}); })
        << Check([](TLDocument &d) { return TLTaskInfo::getDurValueByTaskInfo(&d, d.getTaskInfoByRow(0)) == 4; });
}

void TestEditRoutes::escapeThrowsTheTypingAway()
{
    QFETCH(Typing, typing);
    QFETCH(Check, committed);
    MainWindow window;
    showWindow(window);
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    TLDocument *doc = window.currentDocument();
    doc->m_modified = false;
    const QByteArray before = ProjectFixture::snapshot(*doc);
    QWidget *field = typing(window);
    QVERIFY(field);
    QVERIFY(field->hasFocus());
    QVERIFY2(!committed(*doc), "the typing went in before any key ended it");
    for (int press = 1; press <= 2; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(ProjectFixture::snapshot(*doc), before);
        QCOMPARE(doc->m_actionManager.undoActionNames(), QStringList());
        QVERIFY(!doc->m_modified);
        QVERIFY(!window.treeView()->isEditingCell());
        QCOMPARE(DialogSeam::messageTexts(), QStringList());
    }
    // The second Escape took the focus to the grid: nothing was left in a field to commit.
    QVERIFY(window.treeView()->hasFocus());

    field = typing(window);
    QVERIFY(field);
    QTest::keyClick(field, Qt::Key_Return);
    QVERIFY(committed(*doc));
    QCOMPARE(doc->m_actionManager.undoActionNames().size(), 1);
    WindowTest::checkUndoRedo(window, before);
}

// A field entered and left, by Return, Tab or a click elsewhere, with nothing typed in it
// leaves the task, the undo history and the modified mark as they were, though the field shows
// the value rounded.
void TestEditRoutes::fieldLeftUnchangedCommitsNothing_data()
{
    QTest::addColumn<FieldOf>("field");
    QTest::addColumn<Leave>("leave");
    const QList<QPair<QString, FieldOf>> fields {
        { "panel Name", [](MainWindow &w) -> QWidget * { return w.taskPage()->nameEdit(); } },
        { "panel Progress", [](MainWindow &w) -> QWidget * { return w.taskPage()->progressSpin(); } },
        { "panel Start Date", [](MainWindow &w) -> QWidget * { return w.taskPage()->startEdit(); } },
        { "panel End Date", [](MainWindow &w) -> QWidget * { return w.taskPage()->finishEdit(); } },
        { "panel Duration", [](MainWindow &w) -> QWidget * { return w.taskPage()->durationSpin(); } },
        { "panel Priority", [](MainWindow &w) -> QWidget * { return w.taskPage()->priorityBox(); } },
        { "panel duration unit", [](MainWindow &w) -> QWidget * { return w.taskPage()->durationUnitBox(); } },
        { "grid Task", [](MainWindow &w) { return pressGridCell(w, GridColumnKind::Task); } },
        { "grid Start", [](MainWindow &w) { return pressGridCell(w, GridColumnKind::Start); } },
        { "grid Finish", [](MainWindow &w) { return pressGridCell(w, GridColumnKind::Finish); } },
        { "grid Duration", [](MainWindow &w) { return pressGridCell(w, GridColumnKind::Duration); } },
        { "grid Progress", [](MainWindow &w) { return pressGridCell(w, GridColumnKind::Progress); } },
        { "grid Notes", [](MainWindow &w) { return pressGridCell(w, GridColumnKind::Notes); } },
        { "grid Baseline Cost", [](MainWindow &w) { return pressGridCell(w, GridColumnKind::BaselineCost); } },
        { "grid Customize", [](MainWindow &w) { return pressGridCell(w, GridColumnKind::Customize); } },
        { "grid Baseline Start", [](MainWindow &w) { return pressGridCell(w, GridColumnKind::BaselineStart); } },
        { "grid Baseline Finish", [](MainWindow &w) { return pressGridCell(w, GridColumnKind::BaselineFinish); } },
    };
    const QList<QPair<QString, Leave>> leaves { { "Return", Leave::Return }, { "Tab", Leave::Tab },
        { "focus elsewhere", Leave::FocusElsewhere } };
    for (const auto &field : fields) {
        for (const auto &leave : leaves)
            QTest::newRow(qPrintable(field.first + QStringLiteral(", ") + leave.first)) << field.second << leave.second;
    }
}

void TestEditRoutes::fieldLeftUnchangedCommitsNothing()
{
    QFETCH(FieldOf, field);
    QFETCH(Leave, leave);
    MainWindow window;
    window.resize(1400, 800);
    auto built = ProjectFixture::build(QString::fromLatin1(RoundedPlan));
    TLDocument *doc = built.get();
    // A's dates 59 seconds past the minute the fields show; B follows.
    TLTaskInfo *a = doc->getTaskInfoByRow(0);
    a->Start += 59;
    a->Finish += 59;
    doc->rescheduleAll();
    doc->m_modified = false;
    for (RowColumnData::ColumnData *entry : qAsConst(doc->m_rowColumn->m_colDataList))
        entry->IsHide = false;
    window.addDocument(built.release());
    window.updateViewPort(true);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    WindowTest::select(window, { 0 });
    doc->m_modified = false;
    const QByteArray before = ProjectFixture::snapshot(*doc);

    QWidget *entered = field(window);
    QVERIFY(entered);
    if (!entered->hasFocus())
        entered->setFocus(Qt::MouseFocusReason);
    QVERIFY(entered->hasFocus() || entered->isAncestorOf(QApplication::focusWidget()));
    QWidget *typingTarget = QApplication::focusWidget();
    switch (leave) {
    case Leave::Return:
        QTest::keyClick(typingTarget, Qt::Key_Return);
        break;
    case Leave::Tab:
        QTest::keyClick(typingTarget, Qt::Key_Tab);
        break;
    case Leave::FocusElsewhere:
        window.ganttView()->setFocus(Qt::MouseFocusReason);
        break;
    }
    QCoreApplication::processEvents();
    QCOMPARE(ProjectFixture::snapshot(*doc), before);
    QCOMPARE(doc->m_actionManager.undoActionNames(), QStringList());
    QVERIFY(!doc->m_modified);
    QCOMPARE(DialogSeam::messageTexts(), QStringList());
}

// A duration typed with more decimals than the fields show is taken as typed: 0.375 d is
// three hours, in the panel's box as in the grid's cell.
void TestEditRoutes::typedDurationIsTakenAsTyped_data()
{
    QTest::addColumn<bool>("panel");
    QTest::addColumn<QString>("plan");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("days");
    const QString fiveDays = QString::fromLatin1(Plan);
    // Two hours, shown 0.3 d: 0.3125 d (two and a half hours) reads back as the same "0.3" once
    // the box shows it.
    const QString twoHours = QStringLiteral("A | start=2024-01-08T08:00 | finish=2024-01-08T10:00\n");
    QTest::newRow("panel, 0.375 d") << true << fiveDays << "0.375" << 0.375;
    QTest::newRow("grid, 0.375 d") << false << fiveDays << "0.375" << 0.375;
    QTest::newRow("panel, 0.3125 d over 0.25 d") << true << twoHours << "0.3125" << 0.3125;
    QTest::newRow("grid, 0.3125 d over 0.25 d") << false << twoHours << "0.3125" << 0.3125;
}

void TestEditRoutes::typedDurationIsTakenAsTyped()
{
    QFETCH(bool, panel);
    QFETCH(QString, plan);
    QFETCH(QString, typed);
    QFETCH(double, days);
    MainWindow window;
    const QByteArray text = plan.toLatin1();
    showWindow(window, text.constData());
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    TLDocument *doc = window.currentDocument();
    QWidget *field = panel ? typeIntoPanel(window, window.taskPage()->durationSpin(), { Qt::Key_End }, {})
                           : typeIntoDurationCell(window, 0, typed);
    QVERIFY(field);
    if (panel) {
        window.taskPage()->durationSpin()->selectAll();
        QTest::keyClicks(field, typed);
    }
    QTest::keyClick(field, Qt::Key_Return);
    const TLTaskInfo *a = doc->getTaskInfoByRow(0);
    QVERIFY(qAbs(TLTaskInfo::getDurValueByTaskInfo(doc, a) - days) < 1e-6);
    QCOMPARE(doc->m_actionManager.undoActionNames().size(), 1);
}

// The keys the README's "Planning with Tavloplan" names and no other test presses, on the grid
// of a shown window, each doing what the README says it does.
using KeyRun = Route;
using KeyCheck = std::function<bool(MainWindow &)>;

namespace {
// A press on row `row`'s name cell with the modifiers given.
void pressRow(MainWindow &window, int row, Qt::KeyboardModifiers modifiers)
{
    GtTreeView *grid = window.treeView();
    const int column = columnOf(window, GridColumnKind::Task);
    const double top = grid->rowTop(row) - grid->vScroll();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, modifiers,
        QPoint(int(grid->columnX(column - 1)) - grid->hScroll() + 60, int(top) + 10));
}

bool selectedRowsAre(MainWindow &window, const QList<int> &rows)
{
    QList<int> selected = window.treeView()->selectedRows();
    std::sort(selected.begin(), selected.end());
    return selected == rows;
}

void keyOnTheGrid(MainWindow &window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    window.treeView()->setFocus();
    QTest::keyClick(window.treeView(), key, modifiers);
}
} // namespace

Q_DECLARE_METATYPE(KeyCheck)

void TestEditRoutes::readmeKeysDoWhatItSays_data()
{
    QTest::addColumn<KeyRun>("run");
    QTest::addColumn<KeyCheck>("check");
    QTest::newRow("Ctrl+R opens Edit Resources") << KeyRun([](MainWindow &w) {
        DialogSeam::queueAnswer(QDialog::Rejected);
        keyOnTheGrid(w, Qt::Key_R, Qt::ControlModifier);
    }) << KeyCheck([](MainWindow &) { return DialogSeam::asked() == QStringList { QStringLiteral("Resource") }; });
    QTest::newRow("Ctrl+U shows Resource Status, Ctrl+G the chart again") << KeyRun([](MainWindow &w) {
        keyOnTheGrid(w, Qt::Key_U, Qt::ControlModifier);
        if (!w.action(QStringLiteral("Resource Status"))->isChecked())
            return;
        QTest::keyClick(&w, Qt::Key_G, Qt::ControlModifier);
    }) << KeyCheck([](MainWindow &w) {
        return w.action(QStringLiteral("Gantt Chart"))->isChecked() && w.ganttView()->isVisible();
    });
    QTest::newRow("Ctrl+Z undoes, Ctrl+Shift+Z redoes") << KeyRun([](MainWindow &w) {
        keyOnTheGrid(w, Qt::Key_Return); // a task at the end: one step
        keyOnTheGrid(w, Qt::Key_Z, Qt::ControlModifier);
        if (w.currentDocument()->taskCount() != 3)
            return;
        keyOnTheGrid(w, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    }) << KeyCheck([](MainWindow &w) { return w.currentDocument()->taskCount() == 4; });
    QTest::newRow("Return adds a task at the end") << KeyRun([](MainWindow &w) {
        WindowTest::select(w, { 0 });
        keyOnTheGrid(w, Qt::Key_Return);
    }) << KeyCheck([](MainWindow &w) {
        TLDocument *d = w.currentDocument();
        return d->taskCount() == 4 && d->getTaskInfoByRow(0)->Name == QLatin1String("A")
            && d->getTaskInfoByRow(1)->Name == QLatin1String("B") && selectedRowsAre(w, { 3 });
    });
    QTest::newRow("Ctrl+click adds a row") << KeyRun([](MainWindow &w) {
        pressRow(w, 0, Qt::NoModifier);
        pressRow(w, 2, Qt::ControlModifier);
    }) << KeyCheck([](MainWindow &w) {
        return selectedRowsAre(w, { 0, 2 });
    });
    // Shift is no selection key, as the README says.
    QTest::newRow("Shift+click selects the one row") << KeyRun([](MainWindow &w) {
        pressRow(w, 0, Qt::NoModifier);
        pressRow(w, 2, Qt::ShiftModifier);
    }) << KeyCheck([](MainWindow &w) { return selectedRowsAre(w, { 2 }); });
    QTest::newRow("Shift+Down selects the one row below") << KeyRun([](MainWindow &w) {
        pressRow(w, 0, Qt::NoModifier);
        keyOnTheGrid(w, Qt::Key_Down, Qt::ShiftModifier);
    }) << KeyCheck([](MainWindow &w) { return selectedRowsAre(w, { 1 }); });
    QTest::newRow("Link acts on the rows Ctrl picked") << KeyRun([](MainWindow &w) {
        pressRow(w, 1, Qt::NoModifier);
        pressRow(w, 2, Qt::ControlModifier);
        w.action(QStringLiteral("Link"))->trigger();
    }) << KeyCheck([](MainWindow &w) {
        return w.currentDocument()->getTaskInfoByRow(2)->Predecessors.contains(
            w.currentDocument()->getTaskInfoByRow(1)->ID);
    });
}

void TestEditRoutes::readmeKeysDoWhatItSays()
{
    QFETCH(KeyRun, run);
    QFETCH(KeyCheck, check);
    MainWindow window;
    showWindow(window);
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    DialogSeam::clear();
    run(window);
    QVERIFY(check(window));
    QVERIFY2(DialogSeam::unanswered().isEmpty(), qPrintable(DialogSeam::unanswered().join(QLatin1Char(','))));
}

QTEST_MAIN(TestEditRoutes)
#include "tst_editroutes.moc"
