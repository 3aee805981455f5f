// Renders the program's main views with a project into PNG files, for the README:
//   tlscreenshots <project> <output folder>
// Runs offscreen with a scratch home; the pictures are the window's own rendering.
#include "shell/application.h"
#include "shell/mainwindow.h"
#include "shell/startup.h"

#include "ribbonkit/ribbonbackstageview.h"

#include "document/tldocument.h"
#include "scratchhome.h"
#include "tllocalzone.h"

#include <QDir>
#include <QPixmap>
#include <QTextStream>
#include <QTimer>

namespace {

void settle()
{
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

bool grab(MainWindow &window, const QString &path)
{
    settle();
    return window.grab().save(path);
}

} // namespace

int main(int argc, char **argv)
{
    TLLocalZone::pinSystemZone();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The pictures show what a new user sees, not the caller's recent files and settings,
    // and making them changes nothing of the caller's.
    const ScratchHome home;
    Application app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    QTextStream err(stderr);
    if (!home.isReady()) {
        err << "cannot make a scratch home\n";
        return 1;
    }
    if (args.size() != 3) {
        err << "usage: tlscreenshots <project> <output folder>\n";
        return 2;
    }
    Startup::setApplicationNames();
    Startup::loadLook();
    const QDir out(args.at(2));
    if (!QDir().mkpath(out.path())) {
        err << "cannot make " << out.path() << '\n';
        return 1;
    }

    MainWindow window;
    window.show();
    // The window keeps itself inside the screen, which offscreen is small: a fixed size
    // gives the pictures room.
    window.setWindowState(Qt::WindowNoState);
    window.setFixedSize(1400, 820);
    if (!window.openFile(args.at(1))) {
        err << "cannot open " << args.at(1) << '\n';
        return 1;
    }
    window.showView(0);
    bool ok = grab(window, out.filePath(QStringLiteral("gantt.png")));
    window.showView(1);
    ok = grab(window, out.filePath(QStringLiteral("resources.png"))) && ok;
    // The report of the grid's shown columns: as a bare kind it has no columns and draws nothing.
    window.taskVisibleCol();
    ok = grab(window, out.filePath(QStringLiteral("report.png"))) && ok;
    window.showView(0);
    window.jumpToFirstPage();
    window.backstageView()->open();
    ok = grab(window, out.filePath(QStringLiteral("fileview.png"))) && ok;
    return ok ? 0 : 1;
}
