#include "gridharness.h"

#include "document/actionmanager.h"
#include "document/taskedits.h"
#include "model/tltaskcollection.h"
#include "testsupport/tlprojectgenerator.h"
#include "tlversion.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtTest>

namespace {
QString exact(double value) { return QString::number(value, 'g', 17); }

// Every value the roll-up of summaries writes, on every task, to the last bit.
QStringList rollUpValues(const TLDocument &doc)
{
    QStringList values;
    for (const TLTaskInfo *task : doc.taskList()) {
        values.append(QStringLiteral("%1 in %2: cost %3 work %4 remaining %5 baseline %6 %7..%8 names '%9'")
                          .arg(task->ID)
                          .arg(task->ParentID)
                          .arg(exact(task->Cost), exact(task->Work), exact(task->RemainingCost), task->BaselineCost)
                          .arg(task->BaseStart)
                          .arg(task->BaseFinish)
                          .arg(task->Resources));
    }
    return values;
}

// The whole document but the chart's scale and the grid's column widths: a delete fits the
// scale to what is left and a new sub-task widens the name column, each after its step,
// so that undo keeps them.
QString document(const TLDocument &doc)
{
    QString xml = QString::fromUtf8(ProjectFixture::snapshot(doc));
    xml.remove(QRegularExpression(QStringLiteral("<(MajorUnit|MinorUnit|UnitWidth) V=\"[^\"]*\"/>")));
    xml.replace(QRegularExpression(QStringLiteral("(<Column\\b[^>]*?) Width=\"[^\"]*\"")), QStringLiteral("\\1"));
    return xml;
}

enum class Edit
{
    Indent,
    Outdent,
    MoveUp,
    MoveDown,
    Remove,
    Cut,
    Paste,
    Insert,
    SubTask
};

QString nameOf(Edit edit)
{
    static const char *const names[]
        = { "indent", "outdent", "move up", "move down", "delete", "cut", "paste", "insert", "sub-task" };
    return QLatin1String(names[int(edit)]);
}

struct Project
{
    explicit Project(quint32 seed)
        : scene(0, 0, 500, 400)
    {
        host.m_doc = std::make_unique<TLDocument>();
        TLDocument &d = *host.m_doc;
        d.m_rowColumn->initColumnDataList();
        TLProjectGenerator(seed, 160).generate(d);
        // Costs and baselines with fractions, so that a sum taken in another order or
        // over other tasks shows in the last bits.
        QRandomGenerator random(seed ^ 0x5eedu);
        for (TLTaskInfo *task : d.taskList()) {
            if (task->isParent())
                continue;
            task->Cost = random.bounded(100000) / 7.0;
            task->Work = random.bounded(4000) / 3.0;
            if (random.bounded(3) == 0)
                task->BaselineCost = QString::number(random.bounded(900000) / 13.0, 'g', 12);
            if (random.bounded(2) == 0) {
                task->BaseStart = task->Start - unsigned(random.bounded(5)) * 86400u;
                task->BaseFinish = task->Finish + unsigned(random.bounded(5)) * 86400u;
            }
        }
        while (d.m_rowColumn->m_rowHeights.size() < d.taskCount())
            d.m_rowColumn->m_rowHeights.append(30.0);
        d.invalidateRows();
        d.rollUpAll();
        d.basisSubUpdateFromSomeColumn();
        grid = std::make_unique<GtTreeView>(&scene, &host);
        host.m_grid = grid.get();
        grid->resize(1000, 600);
        host.refreshViews(true);
    }
    ~Project() { host.m_grid = nullptr; }
    TLDocument *doc() const { return host.m_doc.get(); }

    TestGridHost host;
    QGraphicsScene scene;
    std::unique_ptr<GtTreeView> grid;
};
} // namespace

// The grid's outline edits roll up only the summaries around the rows they change: on any
// outline the result must be the roll-up of every summary, and undo must give back the
// whole document.
class TestOutlineRollUp : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void randomEdits_data();
    void randomEdits();
};

void TestOutlineRollUp::initTestCase()
{
    ProjectFixture::fillVocabulary();
    ProjectFixture::useFormats();
    TLVersion::s_locale = QLocale(QLocale::English, QLocale::UnitedStates);
    DialogSeam::setTestMode(true);
}

void TestOutlineRollUp::randomEdits_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("steps");
    QTest::newRow("seed 7") << quint32(7) << 300;
    QTest::newRow("seed 1234") << quint32(1234) << 300;
}

void TestOutlineRollUp::randomEdits()
{
    QFETCH(quint32, seed);
    QFETCH(int, steps);
    Project project(seed);
    TLDocument *doc = project.doc();
    GtTreeView *grid = project.grid.get();
    QRandomGenerator random(seed);
    bool copied = false;
    for (int step = 0; step < steps; ++step) {
        const int rows = doc->visibleRowCount();
        QVERIFY(rows > 0);
        // One row, a run of rows or rows apart, anywhere in the outline.
        const int first = random.bounded(rows);
        grid->updataItem(first, 1, false);
        const int shape = random.bounded(3);
        const int more = shape == 0 ? 0 : random.bounded(1, 5);
        for (int k = 1; k <= more; ++k) {
            const int row = shape == 1 ? first + k : random.bounded(rows);
            if (row < rows)
                grid->clickMutiRow(true, true, row);
        }
        if (grid->selectedRows().isEmpty())
            grid->clickMutiRow(false, false, first);
        // The plan keeps some size: below 100 rows it only grows.
        Edit edit = Edit(random.bounded(9));
        if (rows < 100 && (edit == Edit::Remove || edit == Edit::Cut))
            edit = Edit::Insert;
        if (edit == Edit::Paste && !copied) {
            grid->copy();
            copied = true;
            continue;
        }
        QStringList selected;
        for (int row : grid->selectedRows())
            selected.append(QString::number(row));
        const QString where
            = QStringLiteral("step %1, %2 of rows %3").arg(step).arg(nameOf(edit), selected.join(QLatin1Char(',')));
        const QString before = document(*doc);
        switch (edit) {
        case Edit::Indent:
            grid->indentTask();
            break;
        case Edit::Outdent:
            grid->outdentTask();
            break;
        case Edit::MoveUp:
            grid->moveUp();
            break;
        case Edit::MoveDown:
            grid->moveDown();
            break;
        case Edit::Remove:
            grid->removeTask();
            break;
        case Edit::Cut:
            grid->cut();
            break;
        case Edit::Paste:
            grid->paste();
            break;
        case Edit::Insert:
            grid->insertTask();
            break;
        case Edit::SubTask:
            grid->addSubTask();
            break;
        }
        doc->invalidateRows();
        const QString after = document(*doc);
        const QStringList values = rollUpValues(*doc);
        doc->basisSubUpdateFromSomeColumn();
        const QStringList full = rollUpValues(*doc);
        for (int i = 0; i < values.size(); ++i)
            QVERIFY2(values.at(i) == full.at(i),
                qPrintable(where + QStringLiteral(": ") + values.at(i) + QStringLiteral(" but all summaries give ")
                    + full.at(i)));
        // A summary the edit left without sub-tasks lists its own resources.
        doc->updateResourcesName();
        QCOMPARE(rollUpValues(*doc), values);
        if (after == before)
            continue;
        doc->m_actionManager.undo();
        doc->invalidateRows();
        QVERIFY2(document(*doc) == before, qPrintable(where + QStringLiteral(": undo")));
        doc->m_actionManager.redo();
        doc->invalidateRows();
        QVERIFY2(document(*doc) == after, qPrintable(where + QStringLiteral(": redo")));
    }
}

QTEST_MAIN(TestOutlineRollUp)
#include "tst_outlinerollup.moc"
