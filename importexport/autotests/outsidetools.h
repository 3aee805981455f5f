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

} // namespace OutsideTools

#endif
