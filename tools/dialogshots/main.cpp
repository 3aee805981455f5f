// Shows the program's dialogs one at a time on the display it runs on and takes a picture of
// the whole screen after each, as a user would see it under the window manager:
//   tldialogshots <language id> <project> <output folder> <name prefix>
// The language id is the program's own (1 English, 2 French, 3 German, ...). Each dialog is
// reached through the window's own command and answered through the dialog seam with
// Cancel after its picture, so nothing in the project changes.
#include "shell/application.h"
#include "shell/mainwindow.h"
#include "shell/startup.h"

#include "backstage/exceldialog.h"
#include "backstage/worddialog.h"
#include "chart/ganttgraphicsview.h"
#include "ribbonkit/ribbonbackstagepage.h"
#include "ribbonkit/ribbonbackstageview.h"
#include "widgets/dialogseam.h"

#include "document/tldocument.h"
#include "model/tltaskinfo.h"
#include "tllocalzone.h"
#include "tlversion.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTextStream>
#include <QTranslator>

namespace {

QDir s_out;
QString s_prefix;
QStringList s_failed;

void settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

void shoot(const QString &name)
{
    settle(900);
    const QString path = s_out.filePath(s_prefix + QLatin1Char('-') + name + QStringLiteral(".png"));
    if (QProcess::execute(QStringLiteral("import"), { QStringLiteral("-window"), QStringLiteral("root"), path }) != 0)
        s_failed.append(name);
}

// The next dialog through the seam is shown, pictured and cancelled.
void shootNextDialog(const QString &name, const std::function<void()> &open)
{
    bool seen = false;
    DialogSeam::queueHandler([&](QDialog *dialog) {
        if (!dialog)
            return int(QDialog::Rejected);
        seen = true;
        dialog->show();
        dialog->raise();
        dialog->activateWindow();
        shoot(name);
        dialog->hide();
        return int(QDialog::Rejected);
    });
    open();
    if (!seen) {
        s_failed.append(name + QStringLiteral(" (not shown)"));
        DialogSeam::clear();
    }
}

void shootShown(const QString &name, QDialog *dialog)
{
    dialog->show();
    dialog->raise();
    shoot(name);
    dialog->hide();
}

} // namespace

int main(int argc, char **argv)
{
    TLLocalZone::pinSystemZone();
    Application app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    QTextStream err(stderr);
    if (args.size() != 5) {
        err << "usage: tldialogshots <language id> <project> <output folder> <name prefix>\n";
        return 2;
    }
    Startup::setApplicationNames();
    const int language = args.at(1).toInt();
    TLVersion::s_langID = language;
    const QString appPath = QCoreApplication::applicationDirPath() + QStringLiteral("/../");
    QTranslator toolkit;
    QTranslator program;
    Startup::loadTranslators(language, appPath, toolkit, program);
    Startup::loadLook();
    s_out = QDir(args.at(3));
    s_prefix = args.at(4);
    if (!QDir().mkpath(s_out.path())) {
        err << "cannot make " << s_out.path() << '\n';
        return 1;
    }
    DialogSeam::setTestMode(true);

    MainWindow window;
    window.showMaximized();
    settle(500);
    if (!window.openFile(args.at(2))) {
        err << "cannot open " << args.at(2) << '\n';
        return 1;
    }
    window.showView(0);
    shoot(QStringLiteral("window"));

    const struct
    {
        const char *name;
        const char *slot;
    } routes[] = {
        { "workinghours", "showGanttOption" },
        { "resource", "resource" },
        { "colourpicker", "moreFillColor" },
        { "baseline", "setBaseLine" },
        { "recovery", "viewFileRecovery" },
        { "watermark", "customizeWatermark" },
    };
    for (const auto &route : routes) {
        shootNextDialog(
            QLatin1String(route.name), [&] { QMetaObject::invokeMethod(&window, route.slot, Qt::DirectConnection); });
    }
    shootNextDialog(QStringLiteral("managecolumn"), [&] {
        if (QAction *columns = window.action(QStringLiteral("Columns")))
            columns->trigger();
    });
    {
        ExcelDialog excel(ExcelTitles::Task, &window, true);
        shootShown(QStringLiteral("map-excel"), &excel);
        WordDialog word(WordTitles::Task, &window, true);
        shootShown(QStringLiteral("map-word"), &word);
    }
    // The task information shown over a bar of the chart.
    if (TLDocument *doc = window.currentDocument()) {
        if (TLTaskInfo *task = doc->taskCount() > 0 ? doc->getTaskInfoAt(0) : nullptr) {
            GanttGraphicsView *chart = window.ganttView();
            const QPoint at(int(task->BarBegin.x()) + 4 - chart->hScrollValue(),
                int(task->BarBegin.y()) + 8 - chart->vScrollValue());
            // The real pointer over the bar: the chart shows it on hover.
            const QPoint global = chart->viewport()->mapToGlobal(at);
            QProcess::execute(QStringLiteral("xdotool"),
                { QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y()) });
            settle(1500);
            chart->showTaskInformation(at, task);
            shoot(QStringLiteral("taskinformation"));
            QProcess::execute(
                QStringLiteral("xdotool"), { QStringLiteral("mousemove"), QStringLiteral("5"), QStringLiteral("500") });
        }
    }
    // The File view's pages, reached as their commands reach them.
    QMetaObject::invokeMethod(&window, "jumpToBackstagePrint", Qt::DirectConnection);
    shoot(QStringLiteral("printpreview"));
    window.backstageView()->setActivePage(window.optionsPage());
    shoot(QStringLiteral("options"));
    window.backstageView()->close();

    for (const QString &name : qAsConst(s_failed))
        err << "no picture: " << name << '\n';
    return s_failed.isEmpty() ? 0 : 1;
}
