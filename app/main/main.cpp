#include "shell/application.h"
#include "shell/startup.h"

#include "tllocalzone.h"

int main(int argc, char **argv)
{
    // Before anything reads a local time: with TZ unset, every conversion would look
    // at the zone file again.
    TLLocalZone::pinSystemZone();
    Application app(argc, argv);
    return Startup::run(app);
}
