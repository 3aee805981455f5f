#include "shell/application.h"
#include "shell/startup.h"

#include "tllocalzone.h"

#include <QtGlobal>

int main(int argc, char **argv)
{
    // Before anything reads a local time: with TZ unset, every conversion would look
    // at the zone file again.
    Startup::mark("main");
    TLLocalZone::pinSystemZone();
    // Every window is drawn by the raster engine. Left alone, the X11 platform loads the
    // OpenGL driver with the first window, a tenth of a second of every start for nothing.
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    Application app(argc, argv);
    return Startup::run(app);
}
