// What a new user meets in the first hour, through the window with synthetic input: a key
// typed on a selected cell replaces its text, a duration that is no duration is refused, a
// milestone's finish reads as its start, a value too wide for its cell is shortened visibly,
// no command is dead, new names do not clash, one document's view does not leak into
// another's, and the autosave interval and the recent list take effect at once.
#include "shell/mainwindow.h"
#include "testcorpus.h"
#include "testsupport/projectfixture.h"
#include "testsupport/viewdriver.h"
#include "widgets/clock.h"
#include "widgets/clocktimer.h"
#include "widgets/dialogseam.h"
#include "widgets/doublespinbox.h"
#include "windowtest.h"

#include "chart/ganttgraphicsview.h"
#include "dialogs/resourcedialog.h"
#include "dialogs/resourcetablewidget.h"
#include "format/dataformat.h"
#include "grid/gridcelltext.h"
#include "grid/gttreeview.h"
#include "panels/taskpage.h"

#include "document/tldocument.h"
#include "model/resource.h"
#include "model/resourceinfodata.h"
#include "model/rowcolumndata.h"
#include "model/tltaskcollection.h"
#include "model/tltaskinfo.h"
#include "tlfilepathmanager.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPaintEngine>
#include <QPainterPath>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QWidgetAction>
#include <QtTest>

namespace {

// Three tasks in a chain: the tests count on IDs 1, 2 and 3 falling to One, Two and Three in this
// order, and on One lasting 3 days, the value the refused durations must fall back to.
const char *const Plan = "One   | start=2024-01-08 | days=3\n"
                         "Two   | days=2 | after=1\n"
                         "Three | days=1 | after=2\n";

// Takes the first column of the kind, or -1 when the grid has none. cellPoint() does not check for
// -1, so a test that is unsure of a column has to check it before clicking.
int columnOf(GtTreeView *grid, GridColumnKind kind)
{
    for (int c = 0; c < grid->columnCount(); ++c) {
        if (grid->columnKind(c) == kind)
            return c;
    }
    return -1;
}

// The middle of a cell, in the grid's viewport, the column scrolled into view first.
QPoint cellPoint(GtTreeView *grid, int row, int column)
{
    // columnX(column) serves as the right edge of a column and columnX(column - 1) as its left
    // edge. With a viewport of 500 px and a right edge at 700, the bar goes to 700 - 500 + 20 =
    // 220, which leaves that edge at 480, 20 px inside the view.
    const int right = int(grid->columnX(column));
    if (right - grid->hScroll() > grid->viewport()->width() || grid->columnX(column - 1) < grid->hScroll())
        grid->horizontalScrollBar()->setValue(qMax(0, right - grid->viewport()->width() + 20));
    // The scroll offset is read again here, after the bar may have moved; an offset kept from
    // before would put the click on another column.
    const double left = grid->columnX(column - 1) - grid->hScroll();
    const double top = grid->rowTop(row) - grid->vScroll();
    // The height is that of this very row, so the point stays in the middle when rows differ in
    // height.
    const double height = grid->document()->m_rowColumn->getRowHeightByRow(row);
    return QPoint(int(left + grid->columnWidth(column) / 2), int(top + height / 2));
}

// Sends one key per character. A letter gets its own key code, 'd' giving Key_A + 3, which is
// Key_D; anything else goes as Key_0 and only its text tells what was typed. No modifier is sent,
// even for a capital, so this suits text fields that read the text of the event, and Latin letters
// only.
void typeInto(QWidget *target, const QString &text)
{
    for (const QChar ch : text)
        ViewDriver::key(
            target, ch.isLetter() ? Qt::Key_A + (ch.toUpper().unicode() - 'A') : Qt::Key_0, {}, QString(ch));
}

// The fixed size gives every test the same viewport to scroll and click in, and the wait makes
// sure the window is laid out before positions are taken. A failed QVERIFY here leaves only this
// helper: the test is marked as failed, but its caller runs on.
void showEnglish(MainWindow &window)
{
    window.resize(1400, 800);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
}

// Records the texts a painter draws, with the font they were drawn in.
class TextRecorder : public QPaintDevice
{
public:
    struct Drawn
    {
        QString text;
        QPointF at;
        QFont font;
    };
    // Claims every paint feature, so QPainter passes the drawing on as it is instead of emulating
    // parts of it. Shapes and pixmaps end in empty overrides, and only the text items are kept.
    class Engine : public QPaintEngine
    {
    public:
        explicit Engine(QList<Drawn> *out)
            : QPaintEngine(QPaintEngine::AllFeatures)
            , m_out(out)
        {
        }
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &) override { }
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override { }
        // The base class draws each polygon form through the other: one must end it.
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override { }
        void drawPath(const QPainterPath &) override { }
        void drawTextItem(const QPointF &p, const QTextItem &item) override
        {
            m_out->append(Drawn { item.text(), p, item.font() });
        }
        Type type() const override { return QPaintEngine::User; }

    private:
        // Not owned: it points at the m_drawn of the recorder that holds this engine, and so is
        // valid as long as the recorder is.
        QList<Drawn> *m_out;
    };
    TextRecorder()
        : m_engine(&m_drawn)
    {
    }
    // QPaintDevice declares this const but wants an engine that can be changed, hence the cast. It
    // hands out the same member each time, so several painters, one after the other, add to one
    // list.
    QPaintEngine *paintEngine() const override { return const_cast<Engine *>(&m_engine); }
    // A page of 4000 by 2000 leaves the grid ample room. Logical and physical resolution are both
    // 96, so nothing is scaled between them. The scaled pixel ratio has to be multiplied by Qt's
    // own factor, because Qt divides by it again; the result is a ratio of 1.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return 4000;
        case PdmHeight:
            return 2000;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return 1 * int(QPaintDevice::devicePixelRatioFScale());
        default:
            return 1;
        }
    }
    // Declared before m_engine, which writes into it, so the list is built first and destroyed
    // last.
    QList<Drawn> m_drawn;

private:
    Engine m_engine;
};

// QObject::receivers is protected. A pointer to it, taken where a derived class may name it,
// applies to any QObject; casting the object to the derived class would not be one.
struct SignalPeek : QObject
{
    static int count(const QObject *object, const char *signal)
    {
        // The access check looks at the class named in the expression, here SignalPeek, while the
        // pointer's type is that of a QObject member, as receivers() is declared there. That is
        // why it can be applied to an object of another class.
        int (QObject::*receivers)(const char *) const = &SignalPeek::receivers;
        return (object->*receivers)(signal);
    }
};
// The signal has to be spelled with SIGNAL(), as receivers() expects the prefix that macro adds. A
// signal with default arguments has several spellings, and a connection made by string counts
// under the one it used.
int receiverCount(const QObject *object, const char *signal) { return SignalPeek::count(object, signal); }

} // namespace

// Qt Test runs the private slots in the order they are declared, a slot once for each row of its
// _data partner. Each test builds a window of its own, but TLDocument::s_config and the date
// format are static and outlive it, so a test that changes them hands the change on unless it
// restores them.
class TestFirstHour : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void typingOnSelectedCellReplacesText_data();
    void typingOnSelectedCellReplacesText();
    void doubleClickAndF2EditAtTheEnd();
    void durationTextRefused_data();
    void durationTextRefused();
    void sidePanelRefusesDurationBeyondLimit();
    void milestoneFinishShownAsStart();
    void importedMilestoneFinishShownAsStart();
    void narrowColumnsElideVisibly();
    void numberAndDateColumnsFitTheirWidestValue_data();
    void numberAndDateColumnsFitTheirWidestValue();
    void splitKeepsWork();
    void gridMenuCommandsAreWired();
    void rollToSelectedScrolls();
    void viewSelectedAndTodayScrollTheChart();
    void everyEnabledActionIsConnected();
    void newTasksGetUniqueNames();
    void firstResourceIsResource1();
    void newTabOpensAtItsOwnScroll();
    void sidePanelFollowsTheShownDocument();
    void autosaveIntervalAppliesAtOnce();
    void recentListWrittenOnOpen();
};

void TestFirstHour::initTestCase()
{
    // Set before a window exists, so that dialogs are answered from the queue and do not wait for
    // a user.
    DialogSeam::setTestMode(true);
    ProjectFixture::useFormats();
    // A rectangle from (0, 0) to (-1, -1) has a width of -1 - 0 + 1 = 0 and is null to Qt, so the
    // windows start without a stored geometry.
    TLDocument::s_config.m_windowRect = QRect(QPoint(0, 0), QPoint(-1, -1));
}

// Runs after each test and each data row, also when a check has ended the test early, so an answer
// left in the queue does not reach a dialog of the next one.
void TestFirstHour::cleanup() { DialogSeam::clear(); }

void TestFirstHour::typingOnSelectedCellReplacesText_data()
{
    QTest::addColumn<bool>("byIdCell");
    QTest::newRow("row selected by its ID") << true;
    QTest::newRow("name cell clicked") << false;
}

// Covers both ways to begin typing: with the row selected by its ID cell, and with a click on the
// name itself, which may already have opened the editor. Either way the first key must replace
// "One", and Return must make one edit that can be undone and redone.
void TestFirstHour::typingOnSelectedCellReplacesText()
{
    QFETCH(bool, byIdCell);
    MainWindow window;
    showEnglish(window);
    window.addDocument(ProjectFixture::build(QString::fromLatin1(Plan)).release());
    TLDocument *doc = window.currentDocument();
    GtTreeView *grid = window.treeView();
    // Taken before the click, so that the undo check at the end compares with the untouched plan.
    const QByteArray before = ProjectFixture::snapshot(*doc);
    const int column = columnOf(grid, byIdCell ? GridColumnKind::Id : GridColumnKind::Task);
    ViewDriver::click(grid->viewport(), cellPoint(grid, 0, column));

    // The first key reaches the grid, or the editor the click opened; the rest go to the
    // editor that then has the focus.
    QWidget *first = grid->textEdit()->isVisible() ? static_cast<QWidget *>(grid->textEdit()) : grid;
    // The exact "Z" is the point of the check: if the key were added to the old text, the editor
    // would hold "OneZ" or "ZOne".
    ViewDriver::key(first, Qt::Key_Z, Qt::ShiftModifier, QStringLiteral("Z"));
    QVERIFY(grid->textEdit()->isVisible());
    QCOMPARE(grid->textEdit()->text(), QStringLiteral("Z"));
    // These go to the editor itself, as the grid must have opened it by now and taken the first
    // key into it.
    typeInto(grid->textEdit(), QStringLiteral("ed"));
    ViewDriver::key(grid->textEdit(), Qt::Key_Return);

    QCOMPARE(doc->getTaskInfoByID(1)->Name, QStringLiteral("Zed"));
    WindowTest::checkUndoRedo(window, before);
}

void TestFirstHour::doubleClickAndF2EditAtTheEnd()
{
    MainWindow window;
    showEnglish(window);
    window.addDocument(ProjectFixture::build(QString::fromLatin1(Plan)).release());
    TLDocument *doc = window.currentDocument();
    GtTreeView *grid = window.treeView();
    const int name = columnOf(grid, GridColumnKind::Task);

    // A double click: the press opens the editor, the second click lands on it.
    const QPoint at = cellPoint(grid, 1, name);
    // One press and release on the name cell; the second half of the double click is sent to the
    // editor below, since that is the widget now lying under the mouse.
    ViewDriver::click(grid->viewport(), at);
    QLineEdit *edit = grid->textEdit();
    QVERIFY(edit->isVisible());
    // An event sent straight to a widget needs a position in that widget's own coordinates, so the
    // viewport's point goes by way of the screen to the editor.
    const QPoint onEditor = edit->mapFromGlobal(grid->viewport()->mapToGlobal(at));
    ViewDriver::mouse(edit, QEvent::MouseButtonDblClick, onEditor, Qt::LeftButton, Qt::LeftButton);
    ViewDriver::release(edit, onEditor);
    QVERIFY(!edit->hasSelectedText());
    // No selection and the cursor at the end together mean that typing appends: "Two" becomes
    // "Twox". With the text still selected, the result would be "x" alone.
    QCOMPARE(edit->cursorPosition(), edit->text().size());
    typeInto(edit, QStringLiteral("x"));
    ViewDriver::key(edit, Qt::Key_Return);
    QCOMPARE(doc->getTaskInfoByID(2)->Name, QStringLiteral("Twox"));

    // F2 on a selected cell: the editor with the cursor after the text.
    grid->hideEditors();
    // The row is selected by its ID, so that no click on the name opens the editor, and the
    // current cell is then set to the name, which tells F2 what to edit. The line edit fetched
    // above is used again, so the test also counts on the grid keeping a single one.
    ViewDriver::click(grid->viewport(), cellPoint(grid, 2, columnOf(grid, GridColumnKind::Id)));
    grid->setCurrentCell(2, name);
    ViewDriver::key(grid, Qt::Key_F2);
    QVERIFY(edit->isVisible());
    QVERIFY(!edit->hasSelectedText());
    QCOMPARE(edit->cursorPosition(), edit->text().size());
    typeInto(edit, QStringLiteral("y"));
    ViewDriver::key(edit, Qt::Key_Return);
    QCOMPARE(doc->getTaskInfoByID(3)->Name, QStringLiteral("Threey"));
}

// Each row names a part of the message it expects. "-2" is a number and is refused for its sign,
// not its form; "3x" makes sure that a text which only begins as a number is not taken as 3.
void TestFirstHour::durationTextRefused_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("letters") << QStringLiteral("abc") << QStringLiteral("is not a duration");
    QTest::newRow("beyond the limit") << QStringLiteral("99999") << QStringLiteral("at most 17,144 d");
    QTest::newRow("negative") << QStringLiteral("-2") << QStringLiteral("cannot be negative");
    QTest::newRow("number and letters") << QStringLiteral("3x") << QStringLiteral("is not a duration");
}

void TestFirstHour::durationTextRefused()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    MainWindow window;
    showEnglish(window);
    window.addDocument(ProjectFixture::build(QString::fromLatin1(Plan)).release());
    TLDocument *doc = window.currentDocument();
    GtTreeView *grid = window.treeView();
    const QByteArray before = ProjectFixture::snapshot(*doc);
    ViewDriver::click(grid->viewport(), cellPoint(grid, 0, columnOf(grid, GridColumnKind::Duration)));
    QVERIFY(grid->valueSpinBox()->isVisible());

    // Queued before Return is pressed, because the message box comes up while that key is still
    // being handled.
    DialogSeam::queueAnswer(QMessageBox::Ok);
    QLineEdit *edit = grid->valueSpinBox()->lineEdit();
    // The click selected the old value: typing replaces it.
    QVERIFY(edit->hasSelectedText());
    // setText() puts the whole text in without asking the validator, so that letters too get as
    // far as the check made on Return.
    edit->setText(typed);
    ViewDriver::key(edit, Qt::Key_Return);

    QVERIFY2(DialogSeam::messageTexts().join(QLatin1Char('\n')).contains(message),
        qPrintable(DialogSeam::messageTexts().join(QLatin1Char('\n'))));
    // A refusal has to leave no trace: the same plan, no milestone, no step on the undo stack, and
    // the spin box back at the 3 days of task One.
    QCOMPARE(ProjectFixture::snapshot(*doc), before);
    QVERIFY(!doc->getTaskInfoByID(1)->Milestone);
    QVERIFY(doc->m_actionManager.m_undoStack.isEmpty());
    QCOMPARE(grid->valueSpinBox()->value(), 3.0);
}

void TestFirstHour::sidePanelRefusesDurationBeyondLimit()
{
    MainWindow window;
    showEnglish(window);
    window.addDocument(ProjectFixture::build(QString::fromLatin1(Plan)).release());
    TLDocument *doc = window.currentDocument();
    WindowTest::select(window, { 0 });
    const QByteArray before = ProjectFixture::snapshot(*doc);
    QDoubleSpinBox *spin = window.taskPage()->durationSpin();
    DialogSeam::queueAnswer(QMessageBox::Ok);
    spin->setValue(99999);
    // setValue() does not emit editingFinished, which a user causes by leaving the field or
    // pressing Return, so the signal is sent by hand.
    emit spin->editingFinished();
    QVERIFY(DialogSeam::messageTexts().join(QLatin1Char('\n')).contains(QStringLiteral("at most 17,144 d")));
    QCOMPARE(ProjectFixture::snapshot(*doc), before);
    // The field itself must go back to the task's 3 days, or the panel would show a duration the
    // plan does not have.
    QCOMPARE(spin->value(), 3.0);
}

void TestFirstHour::milestoneFinishShownAsStart()
{
    // A milestone stored with its finish equal to its start, as files give it.
    MainWindow window;
    showEnglish(window);
    window.addDocument(ProjectFixture::build(QStringLiteral("One | start=2024-01-08 | days=2\n"
                                                            "Gate | after=1 | milestone\n"))
                           .release());
    TLDocument *doc = window.currentDocument();
    TLTaskInfo *gate = doc->getTaskInfoByID(2);
    // Written straight into the task, past the scheduling, to get the state a file brings. The
    // start text then serves as the expected value for the grid cell, the tooltip, the panel and
    // the editor.
    gate->Finish = gate->Start;
    const QString start = GridCellText::cell(doc, 1, gate, GridColumnKind::Start).text;
    QCOMPARE(GridCellText::cell(doc, 1, gate, GridColumnKind::Finish).text, start);
    // Only the first ten characters are compared, as the tooltip need not match the cell's text
    // beyond them.
    QCOMPARE(GridCellText::tooltip(doc, gate, GridColumnKind::Finish).left(10), start.left(10));

    // The side panel's finish and the grid's editor show the same date; leaving the editor
    // unchanged is no edit.
    WindowTest::select(window, { 1 });
    QCOMPARE(window.taskPage()->finishEdit()->date(), window.taskPage()->startEdit()->date());
    GtTreeView *grid = window.treeView();
    ViewDriver::click(grid->viewport(), cellPoint(grid, 1, columnOf(grid, GridColumnKind::Finish)));
    QVERIFY(grid->dateTimeEdit()->isVisible());
    QCOMPARE(grid->dateTimeEdit()->date(), window.taskPage()->startEdit()->date());
    // Taken only after the editor is open, so what is compared is the effect of Return alone.
    const QByteArray before = ProjectFixture::snapshot(*doc);
    ViewDriver::key(grid->dateTimeEdit(), Qt::Key_Return);
    QCOMPARE(ProjectFixture::snapshot(*doc), before);
}

void TestFirstHour::importedMilestoneFinishShownAsStart()
{
    const QString sample = TestCorpus::mspdiFile(QStringLiteral("sample.xml"));
    TAVLO_REQUIRE_CORPUS(sample);
    MainWindow window;
    showEnglish(window);
    QVERIFY(window.openFile(sample));
    TLDocument *doc = window.currentDocument();
    // Looked up by name, and the row is then taken from the ID found: neither the IDs nor the rows
    // of the sample are assumed here.
    TLTaskInfo *third = doc->getTaskInfoByName(QStringLiteral("Third task"));
    QVERIFY(third);
    const int row = doc->getRowByTaskID(third->ID);
    const QString start = GridCellText::cell(doc, row, third, GridColumnKind::Start).text;
    QCOMPARE(GridCellText::cell(doc, row, third, GridColumnKind::Finish).text.left(10), start.left(10));
}

void TestFirstHour::narrowColumnsElideVisibly()
{
    MainWindow window;
    showEnglish(window);
    window.addDocument(ProjectFixture::build(QStringLiteral("Design | start=2024-12-09 | days=3 | "
                                                            "base=2026-12-14..2026-12-16\n"
                                                            "Build | days=2 | base=2026-12-17..2026-12-18\n"))
                           .release());
    TLDocument *doc = window.currentDocument();
    // Hidden columns are shown first, so that the baseline column, too, has a place in the grid
    // and is painted.
    for (RowColumnData::ColumnData *entry : qAsConst(doc->m_rowColumn->m_colDataList))
        entry->IsHide = false;
    GtTreeView *grid = window.treeView();
    const int baseline = columnOf(grid, GridColumnKind::BaselineStart);
    const int id = columnOf(grid, GridColumnKind::Id);
    const int name = columnOf(grid, GridColumnKind::Task);
    QVERIFY(baseline > 0 && id >= 0 && name > 0);
    // Stored narrower than any value, as an old file may hold them.
    doc->m_rowColumn->getColumnDataByColumn(baseline)->Width = 60;
    doc->m_rowColumn->getColumnDataByColumn(id)->Width = 12;
    doc->m_rowColumn->getColumnDataByColumn(name)->Width = 50;
    // A larger font on the first row than the grid's own: the text must be measured in it.
    QFont big = doc->getTaskInfoByID(1)->Font;
    // Half as large again, so 10 points become 15. Only the first row gets it; the second keeps
    // the normal font and is the one held to the stricter checks below.
    big.setPointSizeF(big.pointSizeF() * 1.5);
    doc->getTaskInfoByID(1)->Font = big;

    TextRecorder recorder;
    {
        // The inner block ends the painter before the recorded texts are read, and before the
        // recorder it paints on goes away.
        QPainter painter(&recorder);
        grid->drawTreeView(painter, false);
    }
    // What each row's cell of a column was drawn as, by the text it stands for.
    auto drawnFor = [&recorder](const QString &full) {
        // A drawn text belongs to the wanted one if it is equal to it, or if it ends in an
        // ellipsis and the rest is how the wanted text begins: "Bui…" counts for "Build". The list
        // shows both how often a text was drawn and in what form.
        QStringList drawn;
        for (const TextRecorder::Drawn &item : qAsConst(recorder.m_drawn)) {
            // A bare "…" (a column too narrow for one letter) stands for any text.
            const bool shortened = item.text.size() > 1 && item.text.endsWith(QChar(0x2026));
            if (item.text == full || (shortened && full.startsWith(item.text.chopped(1))))
                drawn.append(item.text);
        }
        return drawn;
    };
    // Position 0 has the enlarged font and position 1 the ordinary one. IDs must be drawn whole in
    // both; the date must be whole at position 1 and may be shortened at position 0.
    for (int pos = 0; pos < 2; ++pos) {
        TLTaskInfo *task = doc->getTaskInfoAt(pos);
        const int row = doc->getRowByTaskID(task->ID);
        // Numbers and dates are never shortened in the grid's own font: the column widens.
        const QString idText = GridCellText::cell(doc, row, task, GridColumnKind::Id).text;
        QVERIFY(drawnFor(idText).contains(idText));
        const QString date = GridCellText::cell(doc, row, task, GridColumnKind::BaselineStart).text;
        QVERIFY(!date.isEmpty());
        const QStringList dates = drawnFor(date);
        // Exactly one hit is wanted: none would mean a date cut off without an ellipsis or not
        // drawn at all. The baseline dates in the plan all differ from each other and from the
        // dates of 2024, so a whole date points to one cell.
        QVERIFY2(dates.size() == 1, qPrintable(date + QStringLiteral(": ") + dates.join(QLatin1Char('|'))));
        if (pos == 1) {
            QCOMPARE(dates.first(), date);
        } else if (dates.first() != date) {
            // In a larger font of its own a date may still not fit: it is shortened visibly.
            QVERIFY(dates.first().endsWith(QChar(0x2026)));
        }
        // A name wider than its column is shortened visibly, never cut.
        if (pos == 1) {
            const QStringList names = drawnFor(task->Name);
            QCOMPARE(names.size(), 1);
            QVERIFY2(names.first().endsWith(QChar(0x2026)), qPrintable(names.first()));
        }
    }
    for (const TextRecorder::Drawn &drawn : qAsConst(recorder.m_drawn)) {
        // Whatever is shortened fits the width it was given, in its own font.
        if (drawn.text.endsWith(QChar(0x2026)))
            QVERIFY(QFontMetrics(drawn.font).horizontalAdvance(drawn.text) <= grid->columnWidth(baseline) + 1);
    }
}

// The digits of the highest ID decide how wide the ID column has to be, hence 1200 and 10005
// tasks; for the dates it is the chosen format, with or without the time.
void TestFirstHour::numberAndDateColumnsFitTheirWidestValue_data()
{
    QTest::addColumn<int>("tasks");
    QTest::addColumn<bool>("longestDateFormat");
    QTest::addColumn<bool>("showTime");
    QTest::newRow("a few tasks") << 3 << false << false;
    QTest::newRow("four-digit IDs") << 1200 << false << false;
    QTest::newRow("five-digit IDs") << 10005 << false << false;
    QTest::newRow("the longest date format") << 3 << true << false;
    QTest::newRow("the longest date format with the time") << 3 << true << true;
}

void TestFirstHour::numberAndDateColumnsFitTheirWidestValue()
{
    QFETCH(int, tasks);
    QFETCH(bool, longestDateFormat);
    QFETCH(bool, showTime);
    const int oldFormat = DataFormat::s_deftDateFmt;
    const bool oldTime = TLDocument::s_config.m_isShowSpecificTime;
    // The format and the time switch are static, and a failed QVERIFY returns at once. The guard
    // puts both back on every way out, so the tests after this one see the values they expect.
    auto restore = qScopeGuard([&] {
        DataFormat::s_deftDateFmt = oldFormat;
        TLDocument::s_config.m_isShowSpecificTime = oldTime;
    });
    if (longestDateFormat) {
        int longest = 0;
        // Finds the format with the most characters; of several equally long ones the first stays,
        // as only a longer one replaces it. The default format is an index into this list, so the
        // index is what gets stored.
        for (int i = 0; i < DataFormat::s_dateFormats.size(); ++i) {
            if (DataFormat::s_dateFormats.at(i).size() > DataFormat::s_dateFormats.at(longest).size())
                longest = i;
        }
        DataFormat::s_deftDateFmt = longest;
    }
    TLDocument::s_config.m_isShowSpecificTime = showTime;

    QString plan = QStringLiteral("Summary | start=2026-09-28 | days=3 | base=2026-12-28..2026-12-30\n");
    // Starts at 1 because the first line is already a task: for 3 tasks the loop adds two, and the
    // last ID is then "3", as checked further down.
    for (int i = 1; i < tasks; ++i)
        plan += QStringLiteral("T | days=1\n");
    MainWindow window;
    showEnglish(window);
    window.addDocument(ProjectFixture::build(plan).release());
    TLDocument *doc = window.currentDocument();
    for (RowColumnData::ColumnData *entry : qAsConst(doc->m_rowColumn->m_colDataList))
        entry->IsHide = false;
    GtTreeView *grid = window.treeView();
    // The stored widths are narrow, as a file may bring them; the shown ones are not.
    const int id = columnOf(grid, GridColumnKind::Id);
    doc->m_rowColumn->getColumnDataByColumn(id)->Width = 30;
    const int last = doc->taskCount() - 1;
    TLTaskInfo *lastTask = doc->getTaskInfoAt(last);
    const QString lastId
        = GridCellText::cell(doc, doc->getRowByTaskID(lastTask->ID), lastTask, GridColumnKind::Id).text;
    QCOMPARE(lastId, QString::number(tasks));
    // As painted: a text that is not shortened keeps 4 px of margin, one that may be 12.
    auto fits = [grid](const QFont &font, int column, const QString &text, int margin) {
        return QFontMetricsF(font).horizontalAdvance(text) + margin <= grid->columnWidth(column);
    };
    TLTaskInfo *first = doc->getTaskInfoAt(0);
    QVERIFY2(fits(lastTask->Font, id, lastId, 4), qPrintable(lastId));
    QVERIFY(fits(first->Font, id, lastId, 4));
    for (const GridColumnKind kind : { GridColumnKind::Start, GridColumnKind::Finish, GridColumnKind::BaselineStart,
             GridColumnKind::BaselineFinish, GridColumnKind::LateStart }) {
        const int column = columnOf(grid, kind);
        QVERIFY(column > 0);
        // Narrowed just before it is measured, so a fit can only come from the grid's own
        // widening.
        doc->m_rowColumn->getColumnDataByColumn(column)->Width = 40;
        for (TLTaskInfo *task : { first, lastTask }) {
            const QString text = GridCellText::cell(doc, doc->getRowByTaskID(task->ID), task, kind).text;
            // The last task has no baseline of its own, so its baseline cells may be empty, and an
            // empty text says nothing about the width.
            if (text.isEmpty())
                continue;
            QVERIFY2(fits(task->Font, column, text, 12), qPrintable(text));
        }
    }
    // The columns right of a widened one move with it: the editor opens over the cell shown.
    const int start = columnOf(grid, GridColumnKind::Start);
    ViewDriver::click(grid->viewport(), cellPoint(grid, 0, start));
    QVERIFY(grid->dateTimeEdit()->isVisible());
    // The editor may be up to 6 px narrower than its cell. One placed by the stored width of 40
    // would fall short of the widened column.
    QVERIFY(grid->dateTimeEdit()->width() >= grid->columnWidth(start) - 6);
    grid->hideEditors();
}

void TestFirstHour::splitKeepsWork()
{
    MainWindow window;
    showEnglish(window);
    window.addDocument(ProjectFixture::build(QStringLiteral("Job | start=2024-01-08 | days=3 | res=Anna\n")).release());
    TLDocument *doc = window.currentDocument();
    TLTaskInfo *job = doc->getTaskInfoByID(1);
    QVERIFY(job->isHaveResource());
    const double work = job->Work;
    const unsigned int workSecs = job->ResourceList.first()->WorkSecs;
    // Guards the comparisons at the end: with no work at all, "unchanged" would prove nothing.
    QVERIFY(work > 0);
    WindowTest::select(window, { 0 });
    const QByteArray before = ProjectFixture::snapshot(*doc);

    // Split one day in, the rest dragged over two days later: the gap snaps to half days.
    window.action(QStringLiteral("Split Task"))->trigger();
    GanttGraphicsView *chart = window.ganttView();
    // The bar covers 3 days, so a third of its length is one day: 72 px give 24 px a day. At least
    // 8 px are asked for, because the drag is in whole pixels and a half day would otherwise be
    // too few of them to hit reliably.
    const double day = (job->BarEnd.x() - job->BarBegin.x()) / 3.0;
    QVERIFY(day >= 8);
    // Bar positions are in chart coordinates and the mouse needs those of the viewport, so the
    // scroll offsets are taken off. The point lies one day into the bar and 8 px below the y of
    // its beginning.
    const QPoint from(
        int(job->BarBegin.x() + day) - chart->hScrollValue(), int(job->BarBegin.y()) + 8 - chart->vScrollValue());
    ViewDriver::drag(chart->viewport(), from, from + QPoint(int(day * 2.25), 0));
    QCOMPARE(job->SplitPointList.size(), 2);
    // The gap must not count as duration: the task is still 3 days long, and the work of the task
    // and of its resource stays exactly what it was.
    QCOMPARE(TLTaskInfo::getDurValueByTaskInfo(doc, job), 3.0);

    QCOMPARE(job->ResourceList.first()->WorkSecs, workSecs);
    QCOMPARE(job->Work, work);
    WindowTest::checkUndoRedo(window, before);
}

void TestFirstHour::gridMenuCommandsAreWired()
{
    MainWindow window;
    showEnglish(window);
    window.addDocument(ProjectFixture::build(QString::fromLatin1(Plan)).release());
    WindowTest::select(window, { 2 });
    QMenu *menu = window.treeView()->treeMenu();
    QAction *roll = nullptr;
    QAction *hyperlink = nullptr;
    // The commands are found by the text the user reads, so a changed caption fails the check
    // below instead of testing some other entry.
    for (QAction *action : menu->actions()) {
        if (action->text() == QLatin1String("Roll To Selected"))
            roll = action;
        else if (action->text() == QLatin1String("Insert Hyperlink"))
            hyperlink = action;
    }
    QVERIFY(roll && hyperlink);
    QVERIFY(receiverCount(roll, SIGNAL(triggered(bool))) > 0);
    QVERIFY(receiverCount(hyperlink, SIGNAL(triggered(bool))) > 0);
    // The hyperlink dialog opens for the selected task, as from the ribbon.
    bool shown = false;
    // Queued before the trigger, as the dialog runs inside it. The handler only notes which dialog
    // came and rejects it, so the plan stays as it is; an empty queue afterwards shows that the
    // handler was used.
    DialogSeam::queueHandler([&shown](QDialog *dialog) {
        shown = dialog && dialog->inherits("HyperLinkPage");
        return int(QDialog::Rejected);
    });
    hyperlink->trigger();
    QVERIFY(shown);
    QCOMPARE(DialogSeam::pendingAnswers(), 0);
    // Roll To Selected scrolls the grid to the selected task, far down a long plan.
    roll->trigger();
}

void TestFirstHour::rollToSelectedScrolls()
{
    QString many;
    for (int i = 1; i <= 80; ++i)
        many += QStringLiteral("Task %1 | days=1\n").arg(i);
    MainWindow window;
    showEnglish(window);
    window.addDocument(ProjectFixture::build(many).release());
    GtTreeView *grid = window.treeView();
    WindowTest::select(window, { 70 });
    // Set back to the top after selecting, since selecting may scroll by itself; whatever the bar
    // shows at the end then comes from the command.
    window.ganttView()->verticalScrollBar()->setValue(0);
    QAction *roll = nullptr;
    for (QAction *action : grid->treeMenu()->actions()) {
        if (action->text() == QLatin1String("Roll To Selected"))
            roll = action;
    }
    QVERIFY(roll);
    roll->trigger();
    QVERIFY(window.ganttView()->verticalScrollBar()->value() > 0);
}

void TestFirstHour::viewSelectedAndTodayScrollTheChart()
{
    // A long plan a year wide: the selected task and today both lie far from the chart's start.
    QString many = QStringLiteral("Task 1 | start=2024-01-08 | days=1\n");
    // Each task waits for the one before, so the plan grows to the right as well as down. Position
    // 70 is Task 71, which begins after 1 + 69 × 3 = 208 working days.
    for (int i = 2; i <= 80; ++i)
        many += QStringLiteral("Task %1 | days=3 | after=%2\n").arg(i).arg(i - 1);
    // The clock is fixed before the window is made, so that whatever asks for today gets 2
    // September 2024, a day inside the plan, whenever the test is run.
    Clock::setNow(QDateTime(QDate(2024, 9, 2), QTime(10, 0)));
    MainWindow window;
    showEnglish(window);
    window.addDocument(ProjectFixture::build(many).release());
    GanttGraphicsView *chart = window.ganttView();
    WindowTest::select(window, { 70 });
    chart->horizontalScrollBar()->setValue(0);
    chart->verticalScrollBar()->setValue(0);
    QAction *selected = window.action(QStringLiteral("Selected"));
    QVERIFY(selected && selected->isEnabled());
    selected->trigger();
    TLTaskInfo *task = window.currentDocument()->getTaskInfoAt(70);
    QVERIFY(chart->horizontalScrollBar()->value() > 0);
    QVERIFY(chart->verticalScrollBar()->value() > 0);
    // The left end of the bar has to lie inside the visible part; a scroll that moved but stopped
    // short or went past would meet the two checks above and fail here.
    QVERIFY(task->BarBegin.x() >= chart->hScrollValue());
    QVERIFY(task->BarBegin.x() < chart->hScrollValue() + chart->viewport()->width());

    // Today, as the clock gives it, comes into view from either side.
    for (const int from : { 0, chart->horizontalScrollBar()->maximum() }) {
        chart->horizontalScrollBar()->setValue(from);
        window.action(QStringLiteral("Today"))->trigger();
        // Today's position is worked out from its midnight with the same time scale the chart
        // uses, and must lie between the left and the right edge of the view.
        const double today = window.getTaskCollection()->positionFromSecs(
            unsigned(QDateTime(Clock::today(), QTime(0, 0)).toSecsSinceEpoch()));
        QVERIFY2(today >= chart->hScrollValue() && today < chart->hScrollValue() + chart->viewport()->width(),
            qPrintable(QStringLiteral("today at %1, view from %2").arg(today).arg(chart->hScrollValue())));
    }
    Clock::reset();
}

void TestFirstHour::everyEnabledActionIsConnected()
{
    MainWindow window;
    showEnglish(window);
    window.addDocument(ProjectFixture::build(QString::fromLatin1(Plan)).release());
    // A shown document with a selected task enables the commands that need one; disabled actions
    // are passed over below and so would go untested.
    WindowTest::select(window, { 1 });
    QStringList dead;
    QList<QAction *> actions = window.findChildren<QAction *>();
    // An action in a menu may have a parent outside the window's object tree, so the menus' own
    // entries are added. Those found twice do no harm, as a name is listed only once.
    for (QMenu *menu : window.findChildren<QMenu *>())
        actions += menu->actions();
    for (QAction *action : qAsConst(actions)) {
        if (!action || action->isSeparator() || !action->isEnabled() || action->text().isEmpty())
            continue;
        if (action->menu() || qobject_cast<QWidgetAction *>(action))
            continue;
        // The File view's page handles: their entry buttons open the page and report the action.
        if (action->parent() && action->parent()->inherits("Ribbon::RibbonBackstageView"))
            continue;
        // Both spellings of triggered are asked for, since a connection made by string to one is
        // not counted under the other; an action that can be checked may be served by toggled
        // alone.
        if (receiverCount(action, SIGNAL(triggered(bool))) > 0 || receiverCount(action, SIGNAL(triggered()))
            || receiverCount(action, SIGNAL(toggled(bool))) > 0)
            continue;
        // An action can also be served in one place for many: by its group here, or by the
        // triggered signal of a menu that holds it, below.
        if (action->actionGroup() && receiverCount(action->actionGroup(), SIGNAL(triggered(QAction *))) > 0)
            continue;
        bool viaMenu = false;
        for (QWidget *holder : action->associatedWidgets()) {
            if (auto *menu = qobject_cast<QMenu *>(holder))
                viaMenu = viaMenu || receiverCount(menu, SIGNAL(triggered(QAction *))) > 0;
        }
        if (viaMenu)
            continue;
        // The class of the parent is added so that a failure tells where to look, as the same
        // caption may occur in several places.
        const QString name = action->text() + QStringLiteral(" [")
            + (action->parent() ? action->parent()->metaObject()->className() : "") + QLatin1Char(']');
        if (!dead.contains(name))
            dead.append(name);
    }
    QVERIFY2(dead.isEmpty(),
        qPrintable(QStringLiteral("actions with nothing behind them: ") + dead.join(QStringLiteral(", "))));
}

void TestFirstHour::newTasksGetUniqueNames()
{
    MainWindow window;
    showEnglish(window);
    window.action(QStringLiteral("New"))->trigger();
    TLDocument *doc = window.currentDocument();
    QVERIFY(doc);
    for (int i = 0; i < 3; ++i) {
        // The last task is selected before each command. Three additions lead to four names, so a
        // new document is expected to begin with one task already named by the same rule.
        WindowTest::select(window, { doc->taskCount() - 1 });
        window.action(QStringLiteral("Add Task"))->trigger();
    }
    QStringList names;
    for (int pos = 0; pos < doc->taskCount(); ++pos)
        names.append(doc->getTaskInfoAt(pos)->Name);
    // The names are built on the caption of column 1, so the expected texts follow that caption
    // and are not written out here.
    const QString title = RowColumnData::s_columnNames.value(1);
    QCOMPARE(names,
        (QStringList {
            title + QLatin1Char('1'), title + QLatin1Char('2'), title + QLatin1Char('3'), title + QLatin1Char('4') }));
}

void TestFirstHour::firstResourceIsResource1()
{
    MainWindow window;
    showEnglish(window);
    window.addDocument(ProjectFixture::build(QStringLiteral("One | days=1")).release());
    TLDocument *doc = window.currentDocument();
    WindowTest::select(window, { 0 });
    QString name;
    QString id;
    // The texts are copied out while the dialog is still open. Should another dialog come, it is
    // rejected, both strings stay empty and the comparisons below fail.
    DialogSeam::queueHandler([&](QDialog *dialog) {
        auto *sheet = qobject_cast<ResourceDialog *>(dialog);
        if (!sheet)
            return int(QDialog::Rejected);
        sheet->onAdd();
        sheet->onAdd();
        ResourceTableWidget *table = sheet->table();
        name = table->item(0, ResourceDialog::NameColumn)->text() + QLatin1Char(',')
            + table->item(1, ResourceDialog::NameColumn)->text();
        id = table->item(0, ResourceDialog::IdColumn)->text() + QLatin1Char(',')
            + table->item(1, ResourceDialog::IdColumn)->text();
        return int(QDialog::Accepted);
    });
    window.action(QStringLiteral("Edit Resources"))->trigger();
    QCOMPARE(name, QStringLiteral("resource1,resource2"));
    QCOMPARE(id, QStringLiteral("1,2"));
    // Accepting must carry the rows over to the document with the IDs the sheet showed.
    QCOMPARE(doc->m_resourceInfo->getResourceInfoAt(0)->ID, 1);
    QCOMPARE(doc->m_resourceInfo->getResourceInfoAt(1)->ID, 2);
}

void TestFirstHour::newTabOpensAtItsOwnScroll()
{
    QString many;
    for (int i = 1; i <= 80; ++i)
        many += QStringLiteral("Task %1 | days=1\n").arg(i);
    MainWindow window;
    showEnglish(window);
    window.addDocument(ProjectFixture::build(many).release());
    TLDocument *first = window.currentDocument();
    GtTreeView *grid = window.treeView();
    grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum());
    // The grid is one widget for all documents, so the position is kept here to compare with once
    // the first document is shown again.
    const int scrolled = grid->verticalScrollBar()->value();
    QVERIFY(scrolled > 0);

    window.action(QStringLiteral("New"))->trigger();
    QVERIFY(window.currentDocument() != first);
    // The bar and the grid's own offset are both checked: one at 0 with the other left behind
    // would paint rows in the wrong place.
    QCOMPARE(grid->verticalScrollBar()->value(), 0);
    QCOMPARE(grid->vScroll(), 0);

    window.activeDocChanged(first);
    QCOMPARE(grid->verticalScrollBar()->value(), scrolled);
}

void TestFirstHour::sidePanelFollowsTheShownDocument()
{
    MainWindow window;
    showEnglish(window);
    window.addDocument(ProjectFixture::build(QString::fromLatin1(Plan)).release());
    WindowTest::select(window, { 1 });
    QCOMPARE(window.taskPage()->nameEdit()->text(), QStringLiteral("Two"));

    window.addDocument(ProjectFixture::build(QStringLiteral("Alpha | days=1\nBeta | days=1")).release());
    // Nothing is selected yet in the new document, so the test only asks that the old name is
    // gone.
    QVERIFY(window.taskPage()->nameEdit()->text() != QStringLiteral("Two"));
    // The same row number as in the first document, on purpose: a panel that refreshed only when
    // the row number changed would go on showing the earlier task.
    WindowTest::select(window, { 1 });
    QCOMPARE(window.taskPage()->nameEdit()->text(), QStringLiteral("Beta"));
}

void TestFirstHour::autosaveIntervalAppliesAtOnce()
{
    MainWindow window;
    showEnglish(window);
    // The box is in minutes and the timer in milliseconds, so 3 becomes 180,000. A second value
    // follows because setValue() signals only a change, and the box might have stood at 3 already.
    window.autoSaveBox()->setValue(3);
    QCOMPARE(window.saveTimer()->interval(), 3 * 60 * 1000);
    QVERIFY(window.saveTimer()->isActive());
    window.autoSaveBox()->setValue(25);
    QCOMPARE(window.saveTimer()->interval(), 25 * 60 * 1000);
}

void TestFirstHour::recentListWrittenOnOpen()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plan.tlpx"));
    {
        // Built and saved in a block of its own, so this document is gone before the window opens
        // the file.
        std::unique_ptr<TLDocument> doc = ProjectFixture::build(QString::fromLatin1(Plan));
        QVERIFY(doc->save(path));
    }
    const QString stored = TLFilePathManager::configPath(QStringLiteral("RecentFiles.xml"));
    // Removed first, so the list read at the end can only have been written by this run.
    QFile::remove(stored);
    MainWindow window;
    showEnglish(window);
    // The command asks for a file from the Open page's Local Document category.
    QTest::mouseClick(window.openGroup()->buttons().at(1), Qt::LeftButton);
    // The file dialog opens inside open(), so its answer has to be waiting beforehand.
    DialogSeam::queueFile(path);
    window.open();
    QVERIFY(window.currentDocument());
    // Written before the window closes: a crash now would keep it.
    QFile file(stored);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromUtf8(file.readAll()).contains(QStringLiteral("plan.tlpx")));
}

// Q_OBJECT stands in a source file and not in a header, so the generated .moc file must be
// included below, after the class is complete.
QTEST_MAIN(TestFirstHour)
#include "tst_firsthour.moc"
