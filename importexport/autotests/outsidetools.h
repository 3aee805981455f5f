#ifndef OUTSIDETOOLS_H
#define OUTSIDETOOLS_H

// Outside programs that judge our files: a Python with a given module, LibreOffice.

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace OutsideTools {

// The first Python that can import `module`, or an empty text.
inline QString pythonWith(const QString &module)
{
    QStringList candidates { QStringLiteral("/usr/bin/python3") };
    const QString found = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (!found.isEmpty())
        candidates << found;
    for (const QString &python : candidates) {
        QProcess p;
        p.start(python, { QStringLiteral("-c"), QStringLiteral("import ") + module });
        if (p.waitForFinished(20000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
            return python;
    }
    return QString();
}

// Runs a script with arguments; the standard output, or a null text on failure.
inline QString runPython(const QString &python, const QString &script, const QStringList &args,
    QString *errors = nullptr, int timeoutMs = 20000)
{
    QProcess p;
    p.start(python, QStringList { QStringLiteral("-c"), script } + args);
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
        return QString();
    }
    if (errors)
        *errors = QString::fromUtf8(p.readAllStandardError());
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline QString libreOffice()
{
    for (const char *name : { "libreoffice", "soffice" }) {
        const QString found = QStandardPaths::findExecutable(QLatin1String(name));
        if (!found.isEmpty())
            return found;
    }
    return QString();
}

// The office's exit code when a first start made a new profile and asks to be started
// again; converters that drive the office start it once more then.
constexpr int officeRestartCode = 81;

// Runs the office headless on a profile of its own with the arguments (a conversion): true
// when it ends with exit code 0. Otherwise `failure` says how it ended (the exit code, a
// crash or the time-out) and what it wrote, so that a failed run shows why. A run that ends
// with officeRestartCode is started once more, and only then.
inline bool runOffice(const QString &office, const QString &profile, const QStringList &arguments,
    QString *failure = nullptr, int timeoutMs = 180000)
{
    const QStringList all
        = QStringList { QStringLiteral("-env:UserInstallation=file://") + profile, QStringLiteral("--headless") }
        + arguments;
    QString said;
    for (int start = 1; start <= 2; ++start) {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(office, all);
        const bool finished = p.waitForFinished(timeoutMs);
        if (!finished) {
            p.kill();
            p.waitForFinished();
        }
        const QString output = QString::fromLocal8Bit(p.readAll()).trimmed();
        if (finished && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
            return true;
        QString how;
        if (p.error() == QProcess::FailedToStart)
            how = QStringLiteral("could not be started (%1)").arg(p.errorString());
        else if (!finished)
            how = QStringLiteral("did not end within %1 s").arg(timeoutMs / 1000);
        else if (p.exitStatus() != QProcess::NormalExit)
            how = QStringLiteral("crashed");
        else
            how = QStringLiteral("exited with code %1").arg(p.exitCode());
        said += QStringLiteral("%1 %2 (start %3) %4; its output:\n%5\n")
                    .arg(office, all.join(QLatin1Char(' ')))
                    .arg(start)
                    .arg(how, output.isEmpty() ? QStringLiteral("(none)") : output);
        if (!finished || p.exitStatus() != QProcess::NormalExit || p.exitCode() != officeRestartCode)
            break;
    }
    if (failure)
        *failure = said;
    return false;
}

} // namespace OutsideTools

#endif
