// A value as long as the files allow (tens of megabytes) costs what the window shows of it: the
// grid's row, the chart's labels and tips and the side panel measure no more of it than fits,
// and a value left as an editor was given it keeps its whole length, which a save writes.
#include "shell/mainwindow.h"
#include "testsupport/projectfixture.h"
#include "widgets/dialogseam.h"
#include "windowtest.h"

#include "chart/ganttgraphicsview.h"
#include "grid/gttreeview.h"
#include "panels/taskpage.h"

#include "document/tldocument.h"
#include "format/elidedtext.h"
#include "model/rowcolumndata.h"
#include "model/tltaskinfo.h"

#include <QElapsedTimer>
#include <QFontMetrics>
#include <QLineEdit>
#include <QtTest>

class TestLongValues : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init() { DialogSeam::clear(); }
    void elidedAsTheWholeText_data();
    void elidedAsTheWholeText();
    void longNameCostsWhatIsShown();
    void valueLeftAsGivenKeepsItsEnd_data();
    void valueLeftAsGivenKeepsItsEnd();

private:
    QTemporaryDir m_dir;
};

void TestLongValues::initTestCase()
{
    DialogSeam::setTestMode(true);
    ProjectFixture::useFormats();
    TLDocument::s_config.m_windowRect = QRect(QPoint(0, 0), QPoint(-1, -1));
}

void TestLongValues::elidedAsTheWholeText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::newRow("shorter than the width") << "Survey" << 200;
    QTest::newRow("latin, far longer") << QString(3000, QLatin1Char('w')) << 150;
    QTest::newRow("words") << QStringLiteral("Lay the cables and test them ").repeated(100) << 237;
    // Characters of no width: the start measured grows until it passes the width.
    QTest::newRow("combining marks") << QStringLiteral("e\u0301\u0302\u0303\u0304\u0306\u0307").repeated(400) << 120;
    QTest::newRow("surrogate pairs") << QString::fromUcs4(U"\U0001D49C\U0001D49E\U0001D4A2\U0001F600").repeated(500)
                                     << 97;
    QTest::newRow("right to left") << QStringLiteral("\u05E9\u05DC\u05D5\u05DD ").repeated(400) << 140;
    QTest::newRow("no room") << QString(500, QLatin1Char('x')) << 0;
}

// What the cell shows of a text is what eliding the whole text shows.
void TestLongValues::elidedAsTheWholeText()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    const QFontMetrics metrics(QFont(QStringLiteral("Sans Serif"), 9));
    QCOMPARE(ElidedText::right(metrics, text, width), metrics.elidedText(text, Qt::ElideRight, width));
    const QString head = ElidedText::head(metrics, text, width);
    QVERIFY(text.startsWith(head));
    QVERIFY(head == text || metrics.horizontalAdvance(head) > width);
}

void TestLongValues::longNameCostsWhatIsShown()
{
    // Sixteen mebi-characters: measured whole, each paint of the row took seconds.
    const QString name = QString(16 << 20, QLatin1Char('n')) + QStringLiteral("the end");
    const QFontMetrics metrics(QFont(QStringLiteral("Sans Serif"), 9));
    QVERIFY(ElidedText::head(metrics, name, 300).size() < 4 * (300 + 16));
    QVERIFY(ElidedText::longerThanShown(name, 100000));

    MainWindow window;
    window.resize(1400, 700);
    window.addDocument(ProjectFixture::build(QStringLiteral("A | days=3\nB | days=2\n")).release());
    TLDocument *doc = window.currentDocument();
    TLTaskInfo *task = doc->getTaskInfoAt(0);
    task->Name = name;
    // The chart's labels, inside the bar and after it.
    task->setIText(name);
    task->setBeText(name);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QElapsedTimer timer;
    timer.start();
    WindowTest::select(window, { 0 });
    window.updateDockingPages();
    window.treeView()->viewport()->grab();
    window.ganttView()->viewport()->grab();
    // A generous bound: measured whole, the name took tens of seconds here.
    QVERIFY2(timer.elapsed() < 4000, qPrintable(QStringLiteral("%1 ms").arg(timer.elapsed())));
    // The tips hold what a screen can show of it.
    QVERIFY(window.ganttView()->taskInformationText(task).size() < 6000);
    QVERIFY(window.taskPage()->nameEdit()->text().size() <= window.taskPage()->nameEdit()->maxLength());

    const QString path = m_dir.filePath(QStringLiteral("long.tlpx"));
    QVERIFY(doc->save(path));
    TLDocument back;
    QVERIFY(back.loadFromFile(path));
    QCOMPARE(back.getTaskInfoAt(0)->Name.size(), name.size());
    QVERIFY(back.getTaskInfoAt(0)->Name == name);
}

void TestLongValues::valueLeftAsGivenKeepsItsEnd_data()
{
    QTest::addColumn<QString>("route");
    QTest::newRow("grid, Task") << "grid name";
    QTest::newRow("grid, Notes") << "grid notes";
    QTest::newRow("side panel, Name") << "panel name";
}

// An editor holds at most its maximum length of a value; left as it was given a longer one, it
// changes nothing.
void TestLongValues::valueLeftAsGivenKeepsItsEnd()
{
    QFETCH(QString, route);
    const QString value = QString(40000, QLatin1Char('v')) + QStringLiteral("the end");
    MainWindow window;
    window.resize(1400, 700);
    window.addDocument(ProjectFixture::build(QStringLiteral("A | days=3\nB | days=2\n")).release());
    TLDocument *doc = window.currentDocument();
    TLTaskInfo *task = doc->getTaskInfoAt(0);
    const bool notes = route == QLatin1String("grid notes");
    (notes ? task->Notes : task->Name) = value;
    // Every column shown, Notes among them.
    for (RowColumnData::ColumnData *column : qAsConst(doc->m_rowColumn->m_colDataList))
        column->IsHide = false;
    doc->m_modified = false;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    WindowTest::select(window, { 0 });
    if (route == QLatin1String("panel name")) {
        window.updateDockingPages();
        QLineEdit *edit = window.taskPage()->nameEdit();
        QVERIFY(edit->text().size() < value.size());
        emit edit->editingFinished();
    } else {
        GtTreeView *grid = window.treeView();
        int column = -1;
        for (int c = 0; c < grid->columnCount(); ++c) {
            if (grid->columnKind(c) == (notes ? GridColumnKind::Notes : GridColumnKind::Task))
                column = c;
        }
        QVERIFY(column >= 0);
        // The cell's editor is given the value, and left as given.
        grid->updataItem(0, column, false);
        grid->updateControlText(0);
        QVERIFY(grid->textEdit()->text().size() < value.size());
        grid->taskNameBCostNotesEdit();
    }
    QCOMPARE(notes ? task->Notes : task->Name, value);
    QVERIFY(doc->m_actionManager.m_undoStack.isEmpty());
}

QTEST_MAIN(TestLongValues)
#include "tst_longvalues.moc"
