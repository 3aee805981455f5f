/*
 * Writes time-stamped lines to a log file when a switch in an XML file is on. log() and errorLog()
 * first call init(), which reads the switch and keeps it in a static flag, then stamp the text and
 * hand it to save(). resetSwitch() clears the flags, so the next call reads the file again.
 */
#include "runinglog.h"

#include "tlfilepathmanager.h"

#include <QDateTime>
#include <QDomDocument>
#include <QFile>
#include <QTextStream>

bool RuningLog::s_inited = false;
bool RuningLog::s_log = false;

void RuningLog::init()
{
    if (s_inited)
        return;
    // Set before the read, so a switch file that fails to load leaves logging off and is not tried
    // again until resetSwitch().
    s_inited = true;
    QDomDocument doc;
    if (!TLFilePathManager::loadXmlFile(doc, TLFilePathManager::configPath(QStringLiteral("runingconfig.xml"))))
        return;
    // Only the root element counts, whatever its name; the switch is case-sensitive.
    s_log = doc.documentElement().attribute(QStringLiteral("Log")) == QLatin1String("TRUE");
}

bool RuningLog::isOn()
{
    init();
    return s_log;
}

void RuningLog::resetSwitch()
{
    s_inited = false;
    s_log = false;
}

void RuningLog::log(const QString &text)
{
    init();
    if (!s_log || text.isEmpty())
        return;
    save(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-M-d hh:mm:ss:zzz ")) + text);
}

void RuningLog::errorLog(const QString &text)
{
    init();
    if (!s_log || text.isEmpty())
        return;
    save(
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-M-d hh:mm:ss ")) + QLatin1String("[error] ") + text);
}

void RuningLog::save(const QString &line)
{
    const QString path = TLFilePathManager::configPath(QStringLiteral("runinglog.xml"));
    if (path.isEmpty())
        return;
    // Opened and closed per line, so every line is on disk when the call returns.
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::Text))
        return;
    QTextStream stream(&file);
    // Fixes the encoding, so the bytes do not depend on the system locale.
    stream.setCodec("UTF-8");
    stream << line << '\n';
    stream.flush();
    file.close();
}
