// A click on a task with the task page open: the "Assign Resource" tab lists the whole
// resource sheet with the task's assignments. With 20,000 resources on the sheet it took
// 4.5 s a click, two searches through the sheet for each of its rows; it should answer
// within 100 ms (clickMs), growing with the sheet and not with its square.
#include "../autotests/panelharness.h"
#include "panels/taskpage.h"
#include "widgets/dialogseam.h"

#include "model/resourceinfo.h"
#include "model/resourceinfodata.h"
#include "pictures/pictures.h"
#include "tllocalzone.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

namespace {

void clickTask(benchmark::State &state)
{
    const int resources = int(state.range(0));
    TestPanelHost host;
    TLDocument *doc = host.open(QStringLiteral("A | days=4 | res=R1\nB | days=2 | res=R2\n"));
    // R1 and R2 are on the sheet already; the rest follow, two in three in groups of ten.
    for (int i = 3; i < resources; ++i) {
        auto *row = new ResourceInfo;
        row->Name = QStringLiteral("R%1").arg(i);
        row->ID = doc->m_resourceInfo->m_resources.size() + 1;
        if (i % 3 != 0)
            row->Group = QStringLiteral("G%1").arg(i / 10);
        doc->m_resourceInfo->m_resources.append(row);
    }
    host.select(0);
    auto *page = new TaskPage(&host);
    page->updateTaskInfoPage();
    int row = 0;
    double slowest = 0;
    for (auto _ : state) {
        row = 1 - row;
        QElapsedTimer clock;
        clock.start();
        host.select(row);
        page->updateTaskInfoPage();
        QCoreApplication::processEvents();
        slowest = qMax(slowest, clock.nsecsElapsed() / 1e6);
    }
    state.counters["slowestClickMs"] = slowest;
    state.counters["rows"] = page->resourceTree()->topLevelItemCount();
    delete page;
}

} // namespace

BENCHMARK(clickTask)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    TLLocalZone::pinSystemZone();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    initPictures();
    ProjectFixture::fillVocabulary();
    ProjectFixture::useFormats();
    DialogSeam::setTestMode(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
