// The main window as a start with a file builds it, offscreen: built whole (/0) or with only
// what the shown project's first picture holds (/1), the project of 1,000 tasks opened in it
// and the window painted once. `restMs` is what the second way builds after that picture.
// In one process every later window finds the fonts, styles and pictures of the first one
// ready, so these are the costs a start pays for the widgets themselves.
#include "shell/mainwindow.h"
#include "testsupport/projectfixture.h"
#include "testsupport/tlprojectgenerator.h"
#include "widgets/dialogseam.h"

#include "document/tldocument.h"
#include "scratchhome.h"
#include "tllocalzone.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

QString planPath()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString file = dir.filePath(QStringLiteral("plan.tlpx"));
        TLDocument doc;
        TLProjectGenerator(7, 1000).generate(doc);
        doc.saveTo(file, true, false);
        return file;
    }();
    return path;
}

void windowBuild(benchmark::State &state)
{
    const auto build = state.range(0) ? MainWindow::Build::DocumentFirst : MainWindow::Build::Whole;
    const QString plan = planPath();
    double restMs = 0;
    for (auto _ : state) {
        {
            MainWindow window(nullptr, build);
            window.resize(1500, 900);
            window.show();
            window.otherClientOpen(plan);
            QImage picture(window.size(), QImage::Format_ARGB32_Premultiplied);
            QPainter painter(&picture);
            window.render(&painter);
            painter.end();
            state.PauseTiming();
            QElapsedTimer rest;
            rest.start();
            window.finishBuilding();
            restMs += rest.nsecsElapsed() / 1e6;
        }
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["restMs"] = benchmark::Counter(restMs, benchmark::Counter::kAvgIterations);
}

} // namespace

BENCHMARK(windowBuild)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(12);

int main(int argc, char **argv)
{
    TLLocalZone::pinSystemZone();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The plan is opened as a running instance opens a file it is handed, which records it in
    // the recent-files list: the list of a scratch home, not the user's.
    const ScratchHome home;
    if (!home.isReady())
        return 1;
    QApplication app(argc, argv);
    ProjectFixture::fillVocabulary();
    DialogSeam::setTestMode(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
