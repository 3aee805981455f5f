#include "widgets/externalopener.h"

#include "widgets/dialogseam.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>

namespace {
ExternalOpener::Handler &handler()
{
    static ExternalOpener::Handler h;
    return h;
}

QString tr(const char *text) { return QCoreApplication::translate("ExternalOpener", text); }

void refuse(QWidget *parent, const QString &text)
{
    QMessageBox box(
        QMessageBox::Warning, QCoreApplication::translate("ExternalOpener", "Open"), text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    DialogSeam::execMessageBox(&box);
}

QString unopenedText(const QUrl &url)
{
    const QString shown = url.isLocalFile() ? url.toLocalFile() : url.toDisplayString();
    return QCoreApplication::translate("ExternalOpener", "No program on this computer could open \"%1\".").arg(shown);
}

void refuseUnopened(QWidget *parent, const QUrl &url) { refuse(parent, unopenedText(url)); }

// The opener ends a second or two after the command that asked it (an export, a help
// page): by then the user types on, and a modal box took the next key. Told as a note that
// takes no keys.
void noteUnopened(QWidget *parent, const QUrl &url)
{
    auto *box = new QMessageBox(QMessageBox::Warning, QCoreApplication::translate("ExternalOpener", "Open"),
        unopenedText(url), QMessageBox::Ok, parent);
    box->setTextFormat(Qt::PlainText);
    DialogSeam::showNote(box);
}

// The desktop's opener here is xdg-open. QDesktopServices only starts it and answers true,
// so a desktop without a browser or viewer said nothing but a line in the log: it is run
// and watched here instead, and an opener that ends in failure is told to the user as one
// that does not start. It may wait for the program it starts, so nothing waits for it.
bool desktopOpen(const QUrl &url, QWidget *parent)
{
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty())
        return QDesktopServices::openUrl(url);
    auto *process = new QProcess;
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setProgram(opener);
    // As the desktop services hand it over: the encoded address, a local file as file://.
    process->setArguments({ QString::fromLatin1(url.toEncoded()) });
    const QPointer<QWidget> owner(parent);
    QObject::connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), process,
        [process, owner, url](int code, QProcess::ExitStatus status) {
            process->deleteLater();
            if (status != QProcess::NormalExit || code != 0)
                noteUnopened(owner, url);
        });
    process->start();
    if (!process->waitForStarted()) {
        delete process;
        return false;
    }
    return true;
}

// Without a browser or file viewer the desktop just answers false; the user would
// click and see nothing, so say what could not be opened and give the address to copy.
bool hand(const QUrl &url, QWidget *parent)
{
    const bool opened = handler() ? handler()(url) : desktopOpen(url, parent);
    if (!opened)
        refuseUnopened(parent, url);
    return opened;
}
} // namespace

bool ExternalOpener::isLaunchable(const QString &localPath)
{
    const QFileInfo info(localPath);
    if (info.isDir())
        return false;
    if (info.isExecutable())
        return true;
    // What a desktop would run or install rather than show: programs, installers, scripts
    // and launchers of every system a file may come from.
    static const QStringList launchSuffixes { QStringLiteral("desktop"), QStringLiteral("sh"), QStringLiteral("bash"),
        QStringLiteral("zsh"), QStringLiteral("csh"), QStringLiteral("ksh"), QStringLiteral("fish"),
        QStringLiteral("py"), QStringLiteral("pyw"), QStringLiteral("pl"), QStringLiteral("rb"), QStringLiteral("php"),
        QStringLiteral("run"), QStringLiteral("bin"), QStringLiteral("appimage"), QStringLiteral("flatpakref"),
        QStringLiteral("snap"), QStringLiteral("deb"), QStringLiteral("rpm"), QStringLiteral("jar"),
        QStringLiteral("jnlp"), QStringLiteral("exe"), QStringLiteral("com"), QStringLiteral("scr"),
        QStringLiteral("pif"), QStringLiteral("msi"), QStringLiteral("msp"), QStringLiteral("msix"),
        QStringLiteral("appx"), QStringLiteral("bat"), QStringLiteral("cmd"), QStringLiteral("ps1"),
        QStringLiteral("psm1"), QStringLiteral("vbs"), QStringLiteral("vbe"), QStringLiteral("js"),
        QStringLiteral("jse"), QStringLiteral("wsf"), QStringLiteral("wsh"), QStringLiteral("hta"),
        QStringLiteral("cpl"), QStringLiteral("lnk"), QStringLiteral("reg"), QStringLiteral("command"),
        QStringLiteral("app"), QStringLiteral("applescript"), QStringLiteral("scpt"), QStringLiteral("pkg"),
        QStringLiteral("dmg") };
    if (launchSuffixes.contains(info.suffix().toLower()))
        return true;
    const QMimeType mime = QMimeDatabase().mimeTypeForFile(info);
    return mime.inherits(QStringLiteral("application/x-executable"))
        || mime.inherits(QStringLiteral("application/x-shellscript"))
        || mime.inherits(QStringLiteral("application/x-desktop"))
        || mime.inherits(QStringLiteral("application/x-sharedlib"));
}

bool ExternalOpener::openLocalFile(const QString &path, QWidget *parent)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists()) {
        refuse(parent, tr("The file \"%1\" does not exist.").arg(path));
        return false;
    }
    const QString resolved = info.canonicalFilePath();
    if (isLaunchable(resolved)) {
        QMessageBox box(QMessageBox::Question, tr("Open"),
            tr("\"%1\" is a program and will not be run. Open the folder that holds it?").arg(resolved),
            QMessageBox::Yes | QMessageBox::No, parent);
        box.setTextFormat(Qt::PlainText);
        if (DialogSeam::execMessageBox(&box) != QMessageBox::Yes)
            return false;
        return hand(QUrl::fromLocalFile(QFileInfo(resolved).absolutePath()), parent);
    }
    return hand(QUrl::fromLocalFile(resolved), parent);
}

bool ExternalOpener::openExternal(const QUrl &url, QWidget *parent)
{
    if (!url.isValid() || url.isEmpty()) {
        refuse(parent, tr("The address is not valid."));
        return false;
    }
    if (url.isLocalFile())
        return openLocalFile(url.toLocalFile(), parent);
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("ftp")
        || scheme == QLatin1String("mailto"))
        return hand(url, parent);
    refuse(parent, tr("Addresses of the kind \"%1\" are not opened.").arg(url.scheme()));
    return false;
}

void ExternalOpener::setHandler(const Handler &h) { handler() = h; }
