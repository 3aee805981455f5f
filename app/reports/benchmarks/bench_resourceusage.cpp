// The Resource Status view of a 2,000-task, 50-resource project at the day unit: one rebuild
// of both halves (every usage row and period cell) and one paint of the usage view's screen.
// Values are recomputed on each rebuild, so this is what the user waits for on every refresh.
#include "document/customtable.h"
#include "reports/reportshost.h"
#include "reports/resourcestatusview.h"
#include "reports/resourcetableview.h"
#include "testsupport/projectfixture.h"
#include "testsupport/tlprojectgenerator.h"
#include "tllocalzone.h"

#include <QAction>
#include <QApplication>
#include <QGraphicsScene>
#include <QImage>
#include <QMenu>
#include <QScrollBar>

#include <benchmark/benchmark.h>

namespace {

class Host : public ReportsHost
{
public:
    TLDocument *currentDocument() const override { return m_doc; }
    TLDocument *m_doc = nullptr;
};

TLDocument *project()
{
    static TLDocument *doc = nullptr;
    if (doc)
        return doc;
    doc = new TLDocument;
    TLProjectGenerator generator(11, 2000);
    generator.generate(*doc);
    doc->rescheduleAll();
    return doc;
}

void setUpTitles()
{
    ProjectFixture::fillVocabulary();
    ProjectFixture::useFormats();
    const char *const left[] = { "ID", "Name", "Start", "Finish", "Work", "Cost", "Actual Work", "Actual Cost",
        "Remaining Work", "Remaining Cost", "Progress", "Max Units", "Unit", "Type", "Standard Rate", "Overtime Rate",
        "Cost Per", "Group", "E-Mail", "Notes" };
    for (int key = 0; key < 20; ++key)
        ResourceTableView::s_leftResViewNames.insert(key, QLatin1String(left[key]));
    const char *const kinds[]
        = { "Work", "Actual Work", "Add Up Work", "Cost", "Actual Cost", "Add Up Cost", "Overallocation" };
    for (int key = 0; key < 7; ++key)
        ResourceStatusView::s_rightResViewNames.insert(key, QLatin1String(kinds[key]));
}

struct Pair
{
    Pair(int kinds)
        : left(&leftScene, &host)
        , right(&rightScene, &host)
    {
        host.m_doc = project();
        left.setStatusView(&right);
        left.resize(600, 800);
        right.resize(1200, 800);
        // Work only, or work, running work and cost as well.
        if (kinds > 1) {
            const QList<QAction *> actions = right.kindMenu()->actions();
            for (int i = 1; i < kinds && i < actions.size(); ++i) {
                actions.at(i)->setChecked(true);
                right.informatSlot(actions.at(i));
            }
        }
    }
    Host host;
    QGraphicsScene leftScene;
    QGraphicsScene rightScene;
    ResourceTableView left;
    ResourceStatusView right;
};

void rebuild(benchmark::State &state)
{
    Pair pair(int(state.range(0)));
    // The first build also asks the system for the cells' memory, which later builds reuse;
    // the loop measures a refresh.
    pair.left.updateResourceTableView();
    pair.right.updateResourceStatusView();
    for (auto _ : state) {
        pair.left.updateResourceTableView();
        pair.right.updateResourceStatusView();
    }
    state.counters["rows"] = double(pair.right.table()->m_rows.size());
    state.counters["periods"] = double(pair.right.periodStarts().size());
}

void paint(benchmark::State &state)
{
    Pair pair(int(state.range(0)));
    pair.right.show();
    pair.left.updateResourceTableView();
    pair.right.updateResourceStatusView();
    pair.right.verticalScrollBar()->setValue(pair.right.verticalScrollBar()->maximum() / 2);
    pair.right.horizontalScrollBar()->setValue(pair.right.horizontalScrollBar()->maximum() / 2);
    QImage image(pair.right.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        pair.right.viewport()->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}

} // namespace

BENCHMARK(rebuild)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);
BENCHMARK(paint)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    TLLocalZone::pinSystemZone();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setUpTitles();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
