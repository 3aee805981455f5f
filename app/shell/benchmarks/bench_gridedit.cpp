// Edits in the main window's task grid: one cell edit, one indent and one paste of 100
// tasks in a 10,000-task project, each with the reschedule it causes and a repaint of the
// screen: each must feel instant (< 100 ms).
// The grid's edits go through the edit layer; the host lays out the chart after each as the
// main window's notification does.
#include "chart/ganttgraphicsview.h"
#include "grid/gridhost.h"
#include "grid/gttreeview.h"
#include "testsupport/projectfixture.h"
#include "testsupport/tlprojectgenerator.h"
#include "widgets/dialogseam.h"

#include "document/actionmanager.h"
#include "document/taskedits.h"
#include "model/rowcolumndata.h"
#include "tllocalzone.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

class BenchHost : public GridHost
{
public:
    TLDocument *currentDocument() const override { return m_doc; }
    void edited(unsigned int changes) override
    {
        if (m_chart && (changes & (TLChange::Document | TLChange::Spans)))
            m_chart->updateSceneRect();
    }
    TLDocument *m_doc = nullptr;
    GanttGraphicsView *m_chart = nullptr;
};

struct Project
{
    explicit Project(int tasks)
    {
        TLProjectGenerator(42, tasks).generate(doc);
        while (doc.m_rowColumn->m_rowHeights.size() < doc.taskCount())
            doc.m_rowColumn->m_rowHeights.append(30.0);
        doc.invalidateRows();
        host.m_doc = &doc;
        grid = std::make_unique<GtTreeView>(&scene, &host);
        grid->resize(1000, 800);
        grid->updateSceneWidth();
        grid->updateSceneHeight();
        image = QImage(grid->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
        chart.resize(1200, 800);
        chart.setDocument(&doc);
        // As the chart's refresh after opening leaves the document.
        doc.updateChangedTaskEarlyLate();
        host.m_chart = &chart;
        chartImage = QImage(chart.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    }
    void repaint()
    {
        grid->updateSceneHeight();
        QPainter painter(&image);
        grid->drawTreeView(painter, true, grid->viewport()->rect());
        chart.viewport()->render(&chartImage);
    }
    int column(GridColumnKind kind) const
    {
        for (int c = 0; c < grid->columnCount(); ++c) {
            if (grid->columnKind(c) == kind)
                return c;
        }
        return 1;
    }
    // The first row at or below `from` whose task is a plain task.
    int plainRow(int from) const
    {
        for (int row = from; row < doc.visibleRowCount(); ++row) {
            if (!doc.getTaskInfoByRow(row)->isParent())
                return row;
        }
        return from;
    }
    void undoPaused(benchmark::State &state)
    {
        state.PauseTiming();
        doc.m_actionManager.undo();
        doc.invalidateRows();
        state.ResumeTiming();
    }
    TLDocument doc;
    BenchHost host;
    QGraphicsScene scene { 0, 0, 500, 400 };
    std::unique_ptr<GtTreeView> grid;
    QImage image;
    GanttGraphicsView chart;
    QImage chartImage;
};

void editDuration(benchmark::State &state)
{
    Project project(int(state.range(0)));
    const int row = project.plainRow(project.doc.visibleRowCount() / 3);
    project.grid->updataItem(row, project.column(GridColumnKind::Duration), false);
    bool longer = false;
    for (auto _ : state) {
        longer = !longer;
        project.grid->durationEditText(longer ? QStringLiteral("7") : QStringLiteral("2"));
        project.repaint();
    }
}

void indent(benchmark::State &state)
{
    Project project(int(state.range(0)));
    const int row = project.plainRow(project.doc.visibleRowCount() / 2);
    for (auto _ : state) {
        project.grid->updataItem(row, 1, false);
        project.grid->indentTask();
        project.repaint();
        project.undoPaused(state);
    }
}

void paste100(benchmark::State &state)
{
    Project project(int(state.range(0)));
    // 100 plain top-level rows copied once, pasted in the middle on every turn.
    project.grid->updataItem(0, 1, false);
    int picked = 0;
    for (int row = 0; row < project.doc.visibleRowCount() && picked < 100; ++row) {
        const TLTaskInfo *task = project.doc.getTaskInfoByRow(row);
        if (task->ParentID == 0 && !task->isParent()) {
            project.grid->clickMutiRow(picked > 0, picked > 0, row);
            ++picked;
        }
    }
    project.grid->copy();
    const int target = project.doc.visibleRowCount() / 2;
    for (auto _ : state) {
        project.grid->updataItem(target, 1, true);
        project.grid->paste();
        project.repaint();
        project.undoPaused(state);
    }
    state.counters["copied"] = picked;
}

} // namespace

BENCHMARK(editDuration)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(indent)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(paste100)->Arg(10000)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    TLLocalZone::pinSystemZone();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ProjectFixture::fillVocabulary();
    DialogSeam::setTestMode(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
