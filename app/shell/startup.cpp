#include "shell/startup.h"

#include "shell/application.h"
#include "shell/mainwindow.h"
#include "shell/singleclient.h"
#include "shell/splashscreen.h"
#include "shell/startpicture.h"

#include "pictures/pictures.h"
#include "ribbonkit/ribbonstyle.h"
#include "widgets/msgbox.h"

#include "common/filetypes.h"
#include "document/tldocument.h"
#include "document/tlsaveguard.h"
#include "document/tlsaverescue.h"
#include "format/dataformat.h"
#include "format/unitutil.h"
#include "runinglog.h"
#include "tlfilepathmanager.h"
#include "tllargepages.h"
#include "tlsavejournal.h"
#include "tltemporarydir.h"
#include "tlversion.h"

#include <QBackingStore>
#include <QDBusConnection>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QTimer>
#include <QTranslator>
#include <QWindow>

#include <ctime>
#include <future>
#include <memory>
#include <sched.h>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

// The shell's embedded files live in a static library: nothing would pull them in.
static void initShellResources() { Q_INIT_RESOURCE(shell); }

void Startup::setApplicationNames()
{
    initShellResources();
    // Set before any translation is loaded, so the name stays the untranslated one.
    QCoreApplication::setApplicationName(TLVersion::productName());
    QCoreApplication::setOrganizationName(QStringLiteral("Tavlo"));
}

void Startup::setApplicationIcon()
{
    initShellResources();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/shell/tavloplan.svg")));
}

void Startup::loadSettings()
{
    TLConfig &config = TLDocument::s_config;
    const QString own = TLFilePathManager::configPath(QStringLiteral("settings.xml"));
    const bool earlierStart = !own.isEmpty() && QFileInfo::exists(own);
    const QString fallback = config.m_currencyUnit;
    config.m_currencyUnit.clear();
    config.load(QStringLiteral("settings.xml"));
    if (config.m_currencyUnit.isEmpty()) {
        config.m_currencyUnit = fallback;
        DataFormat::setUserCurrencyUnit(fallback, false);
        return;
    }
    // A plan stores no currency: its amounts read in the one in effect. One the user never
    // picked is the language's, written down at the end of the start that used it; a start
    // in another language keeps it, or every amount would show under another sign.
    if (earlierStart && !(config.m_formatSetFlags & TLConfig::CurrencyUnitSet)) {
        config.m_formatSetFlags |= TLConfig::CurrencyUnitSet;
        DataFormat::setUserCurrencyUnit(config.m_currencyUnit, true);
    }
}

QStringList Startup::translationFiles(int langId, const QString &appPath)
{
    if (langId == 1)
        return QStringList();
    if (langId == 0)
        return { appPath + QLatin1String("lang/qt_zh_CN"), appPath + QLatin1String("lang/cn.qm") };
    const QString brev = TLVersion::langBrev(langId);
    return { appPath + QLatin1String("lang/qt_") + brev + QLatin1String(".qm"),
        appPath + QLatin1String("lang/") + brev + QLatin1String(".qm") };
}

QString Startup::loadTranslators(int langId, const QString &appPath, QTranslator &toolkit, QTranslator &program)
{
    const QStringList files = translationFiles(langId, appPath);
    if (files.size() != 2)
        return QString();
    // A missing file is not an error: the texts simply stay in English.
    toolkit.load(files.at(0));
    QCoreApplication::installTranslator(&toolkit);
    program.load(files.at(1));
    RuningLog::log(QLatin1String("path:") + files.at(1));
    QCoreApplication::installTranslator(&program);
    return files.at(1);
}

namespace {
// The processors this process may run on, as its affinity allows.
int processorsToRunOn()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) != 0)
        return 1;
    return CPU_COUNT(&set);
}

// Milliseconds since the process began, from its start time in clock ticks after boot.
double msSinceProcessStart()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1.0;
    const QByteArray line = stat.readAll();
    // The fields after the command name, which may hold blanks, in parentheses.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 20)
        return -1.0;
    const double started = fields.at(19).toDouble() / double(sysconf(_SC_CLK_TCK));
    timespec now {};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return (double(now.tv_sec) + double(now.tv_nsec) / 1e9 - started) * 1000.0;
}

// Paints of the main window while it is first shown.
class FirstPaintProbe : public QObject
{
public:
    explicit FirstPaintProbe(QWidget *window)
        : QObject(window)
        , m_window(window)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->window() == m_window) {
            if (!m_painted) {
                m_painted = true;
                Startup::mark("first paint of the window");
            }
            if (watched->objectName() == QLatin1String("chartViewport") || watched->inherits("QGraphicsView")
                || (watched->parent() && watched->parent()->inherits("QGraphicsView"))) {
                Startup::mark("chart painted");
                qApp->removeEventFilter(this);
            }
        }
        return false;
    }

private:
    QWidget *m_window;
    bool m_painted = false;
};

// Closes the splash once the main window is on screen, without holding up the start:
// QSplashScreen::finish waits for the window in 10 ms naps, and the file named on the
// command line was read only after it. The splash now stays up while the file is read,
// and the window's first picture is the loaded project.
//
// What the first picture does not need waits for it as well: the parts of the window that
// a start into the File view has not built yet (the view covers them), and the application's
// icon, which is drawn from a scalable picture (the icon engine's plugin and the vector
// library are loaded for it, and it is drawn at four sizes for every window that takes it).
// The main window has an icon of its own; the windows that take the application's open later.
class SplashCloser : public QObject
{
public:
    SplashCloser(QSplashScreen *splash, MainWindow *window)
        : QObject(splash)
        , m_splash(splash)
        , m_window(window)
    {
        QWindow *handle = window->windowHandle();
        if (!handle || handle->isExposed()) {
            finish();
            return;
        }
        handle->installEventFilter(this);
        // As QSplashScreen::finish: a window the platform never reports as shown must not
        // leave the splash up for good.
        QTimer::singleShot(1000, this, [this] { finish(); });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            // After the window's own expose has been handled, so that no frame shows the
            // desktop between the two.
            QTimer::singleShot(0, this, [this] { finish(); });
        }
        return false;
    }

private:
    void finish()
    {
        m_splash->close();
        if (m_finished)
            return;
        m_finished = true;
        if (m_window)
            m_window->finishBuilding();
        if (QApplication::windowIcon().isNull())
            Startup::setApplicationIcon();
    }

    QSplashScreen *m_splash;
    QPointer<MainWindow> m_window;
    bool m_finished = false;
};
} // namespace

void Startup::mark(const char *step)
{
    static const bool on = qEnvironmentVariableIsSet("TAVLO_STARTUP_LOG");
    if (!on)
        return;
    // The processor time beside the wall time: on a busy machine the wall time mostly
    // says how long the program waited for a core. The page faults so far count the
    // memory first touched, which on a virtual machine costs as much as the work itself.
    timespec cpu {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    fprintf(stderr, "startup %8.1f ms %8.1f cpu ms %7ld faults  %s\n", msSinceProcessStart(),
        double(cpu.tv_sec) * 1000.0 + double(cpu.tv_nsec) / 1e6, usage.ru_minflt + usage.ru_majflt, step);
}

void Startup::prepareFirstFrame(QWidget *window)
{
    // The first frame writes every pixel of a buffer the size of the window, each of its
    // pages for the first time: on a virtual machine that took two thirds of the frame
    // (some 15 ms of a full-screen window). Mapped here, the faults run beside the
    // document's first layout. A store of the window's size is one the first frame keeps.
    QBackingStore *store = window && window->isVisible() ? window->backingStore() : nullptr;
    if (!store || store->size() == window->size())
        return;
    store->resize(window->size());
    const auto *image = dynamic_cast<const QImage *>(store->paintDevice());
    if (!image || image->isNull())
        return;
    // Only maps: the pixels are the same whether or not it has finished, and a store
    // replaced meanwhile (the window resized) leaves it nothing to map.
    void *bits = const_cast<uchar *>(image->constBits());
    const size_t length = size_t(image->sizeInBytes());
    std::thread([bits, length] { TLLargePages::populate(bits, length); }).detach();
}

bool Startup::activateOnStart(const QStringList &arguments)
{
    if (arguments.size() < 2)
        return false;
    const QString first = arguments.at(1);
    const FileTypes::Type *type = FileTypes::ofPath(first);
    return first == QLatin1String("New Version") || (type && type->reader == FileTypes::Reader::Package);
}

bool Startup::readsAhead(const FileTypes::Type *type)
{
    return type
        && (type->reader == FileTypes::Reader::Package
            || (type->reader == FileTypes::Reader::ProjectXml && processorsToRunOn() > 1));
}

QStringList Startup::startFiles(const QStringList &arguments)
{
    QStringList files = SingleClient::messagesFromArguments(arguments);
    files.removeAll(QString());
    files.removeAll(QStringLiteral("New Version"));
    return files;
}

bool softStartLoading(SplashScreen *splash)
{
    if (!splash)
        return false;
    QPixmap picture = StartPicture::load(TLVersion::s_langID, UnitUtil::isSmallImgReal());
    if (UnitUtil::s_pixelRatio > 1)
        picture.setDevicePixelRatio(UnitUtil::s_pixelRatio);
    else if (UnitUtil::dpiScale96() != 1.0 && UnitUtil::dpiScale96() != 2.0)
        picture = picture.scaled(int(picture.width() * 0.5 * UnitUtil::dpiScale()),
            int(picture.height() * 0.5 * UnitUtil::dpiScale()), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    splash->setPixmap(picture);
    splash->showNormal();
    splash->activateWindow();
    splash->raise();
    splash->setFocus();
    return Startup::activateOnStart(QCoreApplication::arguments());
}

void Startup::loadLook()
{
    // The date, currency and unit formats of the interface language; every view and page
    // writes dates with them.
    DataFormat::init();
    TLVersion::initUIFont();
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        RuningLog::log(QStringLiteral("initScreen"));
        UnitUtil::initScreen(screen->logicalDotsPerInch(), screen->devicePixelRatio(), screen->size());
    }
}

int Startup::run(Application &app)
{
    // The ribbon kit draws through its own style: every window after this point uses it.
    mark("application made");
    QApplication::setStyle(new Ribbon::RibbonStyle);
    readPngFirst();
    setApplicationNames();

    // Declared before the guard, whose handlers use them until it is gone.
    QPointer<MainWindow> window;
    bool quitRequested = false;
    auto guard = std::make_unique<SingleClient>(false);
    if (guard->isRunning())
        return 0;
    if (guard->isUnreachable()) {
        // Started from a desktop, nobody reads the terminal: the user is told in a box
        // why no window comes.
        qWarning("Tavloplan is running already but does not answer.");
        MsgBox::information(nullptr, QCoreApplication::translate("Startup", "Quillfern Tavloplan"),
            QCoreApplication::translate("Startup",
                "Tavloplan is running already but does not answer. Close the running Tavloplan, or end it if it "
                "hangs, and start again."));
        return 1;
    }
    // On a desktop, the splash's first label asks whether assistive technology listens,
    // which connects to the session's message bus: with no bus to be found, the attempt to
    // start one took 8 ms of the splash, a fifth of it. Connected beside the settings and
    // the splash picture, the label finds the connection made or found impossible. The
    // label waits for the same attempt, so the thread is long done when it is joined.
    std::thread busThread;
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("offscreen") && platform != QLatin1String("minimal"))
        busThread = std::thread([] { QDBusConnection::sessionBus(); });
    const std::unique_ptr<std::thread, void (*)(std::thread *)> joinBus(&busThread, [](std::thread *thread) {
        if (thread->joinable())
            thread->join();
    });

    // Another display's window of this user holds its files in the same private area: they
    // are no leftovers while it runs.
    const bool alone = !SingleClient::othersRunning();
    // A save's guard of a program just killed may still be laying that save's plan out in the
    // private area: the area is left as it is while one works, for the next start.
    if (guard->isListening() && alone && TLSaveGuard::waitForGuards(60000)) {
        // Only the one running instance may clear what earlier runs left in the private area,
        // and the partial files that killed saves left beside their targets. A save killed
        // while it packed its archive left its plan whole: it becomes a recovery copy first.
        TLSaveRescue::rescueAbandoned();
        TLSaveJournal::removeAbandoned();
        TLTemporaryDir::removeStaleTemporaryItems({ QFileInfo(SingleClient::lockFileName()).fileName(),
            QFileInfo(SingleClient::serverName()).fileName(), QFileInfo(SingleClient::presenceLockName()).fileName() });
    }

    // A Project XML file named on the command line is read from here on, beside the settings,
    // the splash and the window: its reading needs none of them. On a single processor the
    // two threads would only take turns, and the reading cost a third more in the switches
    // between them than read at once when the window asks for it.
    // Every file named opens, in order; the first is the one read ahead.
    const QStringList files = startFiles(QCoreApplication::arguments());
    const QString file = files.value(0);
    const FileTypes::Type *type = FileTypes::ofPath(file);
    if (readsAhead(type) && type->reader == FileTypes::Reader::ProjectXml)
        TLDocument::prefetchProjectXml(file);
    // A package's document part is inflated from here on too, and parsed once the screen's
    // scale, which its reader takes, is known.
    std::promise<void> lookLoaded;
    const std::shared_future<void> lookKnown = lookLoaded.get_future().share();
    if (readsAhead(type) && type->reader == FileTypes::Reader::Package)
        TLDocument::prefetchPackage(file, [lookKnown] { lookKnown.wait(); });

    // Later starts may hand over files or "quit" while the splash still runs: keep them
    // until the window can take them, as for a file-open event.
    QObject::connect(guard.get(), &SingleClient::startOpen, &app, [&app, &window](const QString &text) {
        if (text.isEmpty() || text == QLatin1String("New Version")) {
            if (window)
                window->windowActivated();
            return;
        }
        app.loadFile(text);
    });
    QObject::connect(guard.get(), &SingleClient::autoQuit, &app, [&window, &quitRequested] {
        if (window && window->isVisible())
            window->closeTheParogram();
        else
            quitRequested = true;
    });

    const QString appPath
        = TLFilePathManager::macAppPath().replace(QLatin1Char('\\'), QLatin1Char('/')) + QLatin1Char('/');
    QTranslator toolkitTranslator;
    QTranslator programTranslator;
    RuningLog::log(QStringLiteral("translator"));
    loadSettings();
    loadTranslators(TLVersion::s_langID, appPath, toolkitTranslator, programTranslator);
    loadLook();
    lookLoaded.set_value();
    mark("settings, translations, look");

    // The files named on the command line open like file-open events once the window is up.
    for (const QString &path : files)
        app.loadFile(path);

    const bool small = qAbs(UnitUtil::dpiScale96() - 1.0) <= 0.1;
    const QPixmap splashPicture(small ? QSize(440, 280) : QSize(880, 560));
    SplashScreen splash(splashPicture);
    const bool activate = softStartLoading(&splash);
    mark("splash shown");
    RuningLog::log(QStringLiteral("isNewVersion"));
    SplashScreen::updateProgress();

    // With no file to show, the first picture is the File view over the whole window.
    const bool fileViewFirst = file.isEmpty() && app.pendingFile().isEmpty();
    MainWindow mainWindow(nullptr, fileViewFirst ? MainWindow::Build::FileViewFirst : MainWindow::Build::DocumentFirst);
    window = &mainWindow;
    mark("main window made");
    if (qEnvironmentVariableIsSet("TAVLO_STARTUP_LOG"))
        new FirstPaintProbe(&mainWindow);
    // The bar runs out before the window shows: its steps hand the event loop a turn, which
    // would otherwise paint the File view only for the project to replace it.
    SplashScreen::runOut();
    if (activate) {
        // Opened with a project: the default place and size, fitted to the screen it opens on.
        QScreen *screen = mainWindow.screen();
        mainWindow.setGeometry(MainWindow::defaultGeometry(screen ? screen->availableGeometry() : QRect()));
        mainWindow.windowActivated();
    }
    mainWindow.show();
    if (activate) {
        mainWindow.windowActivated();
    } else {
        mainWindow.raise();
        mainWindow.activateWindow();
        mainWindow.setFocus();
    }
    // The splash goes when the window it hands over to is exposed: the window has to be
    // shown first, or the splash would wait out its second in full.
    mark("main window shown");
    new SplashCloser(&splash, &mainWindow);
    RuningLog::log(QStringLiteral("splash.finish"));
    RuningLog::log(QStringLiteral("w.startFileRecovery"));
    // Offered whatever else runs: each instance holds the lock of every copy it writes, so
    // the copies another live instance holds are left out, and a crash's copy is offered.
    mainWindow.startFileRecovery();

    // Every file handed over so far opens, not only the last: starts that came at once
    // each brought one.
    const QStringList pending = app.takePendingFiles();
    QObject::connect(&app, &Application::fileOpen, &mainWindow, &MainWindow::otherClientOpen);
    if (pending.isEmpty())
        mainWindow.otherClientOpen(QString());
    for (const QString &path : pending)
        mainWindow.otherClientOpen(path);
    mark("files opened");
    if (quitRequested)
        QTimer::singleShot(0, &mainWindow, &MainWindow::closeTheParogram);

    const int code = app.exec();

    if (mainWindow.restartOnExit()) {
        mainWindow.setRestartOnExit(false);
        // The new process must become the running instance, not hand its start to this one.
        guard->removeServer();
        QProcess::startDetached(QCoreApplication::applicationFilePath(), QStringList());
    }
    return code;
}
