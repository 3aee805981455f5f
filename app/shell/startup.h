#pragma once
// The start-up sequence: names, single instance, settings, translations, screen
// metrics, splash and main window, in the order every later part relies on (the
// settings, language, font and screen are known before any window is built), then
// the event loop and, after a change of language, a fresh start of the program.

#include "common/filetypes.h"

#include <QString>
#include <QStringList>

class Application;
class QTranslator;
class QWidget;
class SplashScreen;

class Startup
{
public:
    // Everything main does after building the application object; returns main's
    // exit code (0 when another instance took this start over).
    static int run(Application &app);

    // The names that also name the configuration folder and the local server.
    static void setApplicationNames();
    // The icon of every window that has none of its own; set once the main window shows.
    static void setApplicationIcon();
    // The formats, interface font and screen measures every window reads; after the
    // settings and translations are loaded.
    static void loadLook();

    // Reads the user's settings into the configuration. The currency of the first start's
    // language stays the one in effect when a later start is in another language; the
    // language's own applies at the first start, or when the user picks it.
    static void loadSettings();

    // The toolkit's and the program's translation files for a language, in that
    // order, under appPath ("<root>/"); none for English.
    static QStringList translationFiles(int langId, const QString &appPath);
    // Loads and installs the translators for a language; returns the program
    // translation's path (empty for English). A missing file leaves texts untranslated.
    static QString loadTranslators(int langId, const QString &appPath, QTranslator &toolkit, QTranslator &program);

    // True when the start asks to place and activate the window: its first argument
    // after the program is "New Version" or a path ending in ".tlpx".
    static bool activateOnStart(const QStringList &arguments);

    // With TAVLO_STARTUP_LOG set, writes to standard error the milliseconds since the
    // process began, the processor time and page faults so far and the step reached;
    // otherwise nothing.
    static void mark(const char *step);
    // Readies the pixels of a window's first frame while the window still has work to do
    // before that frame: its backing store takes the window's size now, and its memory is
    // mapped on a short-lived thread. Nothing for a window drawn already.
    static void prepareFirstFrame(QWidget *window);
    // The files a start was given, in order and made absolute: every argument after the
    // program but empty ones and "New Version".
    static QStringList startFiles(const QStringList &arguments);
    // Whether the start reads a file of that type ahead on a worker while the window is
    // built: a package always, a Project XML file where a second processor can read it.
    static bool readsAhead(const FileTypes::Type *type);
};

// Loads and shows the start picture on the splash; returns the activate-on-start flag.
bool softStartLoading(SplashScreen *splash);
