#include "shell/singleclient.h"

#include "tlfilepathmanager.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
// A message is a path or a word: anything longer is not ours and is dropped.
const int s_maxMessageBytes = 64 * 1024;
// The sender closes right after writing, which ends a message at once; this only
// bounds a connection that stays open without closing.
const int s_messageWaitMs = 1000;
// The sender waits this long for its bytes to leave; a short message leaves at once.
const int s_writeWaitMs = 30000;
// The updater answers at once or not at all.
const int s_upgradeWaitMs = 50;
// How long a start waits for the running instance to take its connection. The system takes
// a connection, and the bytes written to it, whether or not the instance ever reads them: a
// hung instance looked like one that took the start, and the start ended without a word.
const int s_answerWaitMs = 10000;
// What the running instance writes on each connection it takes.
const char s_answer = '\n';
// A key longer than this is hashed: a socket's path has to fit sockaddr_un.
const int s_longestKey = 40;

// X11's "host:display.screen": the host "unix" is the local one, and screen 0 is the one
// a display opens without a screen number.
QString x11Display(const QString &name)
{
    const int colon = name.lastIndexOf(QLatin1Char(':'));
    if (colon < 0)
        return name;
    QString host = name.left(colon);
    if (host == QLatin1String("unix"))
        host.clear();
    const QString rest = name.mid(colon + 1);
    const QString number = rest.section(QLatin1Char('.'), 0, 0);
    const QString screen = rest.section(QLatin1Char('.'), 1);
    QString key = QStringLiteral("display-");
    if (!host.isEmpty())
        key += host + QLatin1Char('-');
    key += number;
    if (!screen.isEmpty() && screen != QLatin1String("0"))
        key += QLatin1Char('.') + screen;
    return key;
}

QString fileNamePart(const QString &text)
{
    QString part = text;
    for (QChar &c : part) {
        const ushort u = c.unicode();
        const bool plain = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '.'
            || u == '-' || u == '_';
        if (!plain)
            c = QLatin1Char('_');
    }
    if (part.size() <= s_longestKey && part != QLatin1String(".") && part != QLatin1String(".."))
        return part;
    return QLatin1Char('h')
        + QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
}

// The user's runtime folder when it is set and private: a directory of our own that no one
// else may enter (a link is not taken).
QString privateRuntimeFolder()
{
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return QString();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        return QString();
    struct stat st;
    if (::lstat(QFile::encodeName(folder).constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid()
        || (st.st_mode & 077) != 0)
        return QString();
    return QDir::cleanPath(folder);
}

// A name in the runtime folder, or in the private temporary area when there is no runtime
// folder or the path would not fit a local socket's address.
QString channelPath(const QString &name)
{
    const QString runtime = privateRuntimeFolder();
    if (!runtime.isEmpty()) {
        const QString path = runtime + QLatin1Char('/') + name;
        if (QFile::encodeName(path).size() < int(sizeof(sockaddr_un::sun_path)))
            return path;
    }
    const QString area = TLFilePathManager::temporaryArea();
    if (area.isEmpty())
        return QString();
    return area + QLatin1Char('/') + name;
}

QString keySuffix()
{
    const QString key
        = SingleClient::instanceKey(QGuiApplication::platformName(), QProcessEnvironment::systemEnvironment());
    return key.isEmpty() ? QString() : QLatin1Char('-') + key;
}

// Whether the instance at the other end of `socket` took the connection: its answer within
// s_answerWaitMs. Waited for with events running, so that an instance in this very process
// (the tests) answers as another process's would.
bool answered(QLocalSocket &socket)
{
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&socket, &QLocalSocket::readyRead, &loop, &QEventLoop::quit);
    QObject::connect(&socket, &QLocalSocket::disconnected, &loop, &QEventLoop::quit);
    timeout.start(s_answerWaitMs);
    while (socket.bytesAvailable() == 0 && socket.state() == QLocalSocket::ConnectedState && timeout.isActive())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    char answer = 0;
    return socket.getChar(&answer) && answer == s_answer;
}

bool deliver(const QString &name, const QString &text, int retryMs, bool awaitAnswer)
{
    if (name.isEmpty())
        return false;
    QElapsedTimer timer;
    timer.start();
    QLocalSocket socket;
    for (;;) {
        socket.connectToServer(name, awaitAnswer ? QIODevice::ReadWrite : QIODevice::WriteOnly);
        if (socket.waitForConnected(qMax<qint64>(50, retryMs - timer.elapsed())))
            break;
        socket.abort();
        if (timer.elapsed() >= retryMs)
            return false;
        QThread::msleep(50);
    }
    if (awaitAnswer && !answered(socket))
        return false;
    const QByteArray bytes = text.toUtf8();
    if (socket.write(bytes) != bytes.size())
        return false;
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(s_writeWaitMs))
            return false;
    }
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(1000);
    return true;
}
} // namespace

SingleClient::SingleClient(bool passive, QObject *parent)
    : QObject(parent)
{
    if (!passive)
        decide();
}

SingleClient::~SingleClient() = default;

QString SingleClient::instanceKey(const QString &platform, const QProcessEnvironment &environment)
{
    const QString x11 = environment.value(QStringLiteral("DISPLAY"));
    const QString wayland = environment.value(QStringLiteral("WAYLAND_DISPLAY"));
    if (platform.startsWith(QLatin1String("wayland")))
        return fileNamePart(wayland.isEmpty() ? QStringLiteral("wayland-0") : wayland);
    if (!x11.isEmpty())
        return fileNamePart(x11Display(x11));
    if (!wayland.isEmpty())
        return fileNamePart(wayland);
    const QString session = environment.value(QStringLiteral("XDG_SESSION_ID"));
    if (!session.isEmpty())
        return fileNamePart(QStringLiteral("session-") + session);
    return QString();
}

QString SingleClient::serverName() { return channelPath(QCoreApplication::applicationName() + keySuffix()); }

QString SingleClient::lockFileName()
{
    const QString server = serverName();
    if (server.isEmpty())
        return QString();
    return QFileInfo(server).path() + QLatin1Char('/') + TLFilePathManager::folderName() + keySuffix()
        + QLatin1String(".lock");
}

QString SingleClient::upgradeServerName()
{
    return channelPath(QCoreApplication::applicationName() + QLatin1String(" Upgrade"));
}

QString SingleClient::presenceLockName()
{
    const QString area = TLFilePathManager::temporaryArea();
    if (area.isEmpty())
        return QString();
    return area + QLatin1Char('/') + TLFilePathManager::folderName() + keySuffix() + QLatin1Char('-')
        + QString::number(QCoreApplication::applicationPid()) + QLatin1String(".lock");
}

bool SingleClient::othersRunning()
{
    const QString own = lockFileName();
    const QString presence = presenceLockName();
    QStringList folders;
    if (!own.isEmpty())
        folders << QFileInfo(own).path();
    const QString area = TLFilePathManager::temporaryArea();
    if (!area.isEmpty() && !folders.contains(area))
        folders << area;
    // Every display's lock, and the one lock per user of earlier versions.
    const QString pattern = TLFilePathManager::folderName() + QLatin1String("*.lock");
    for (const QString &folder : folders) {
        for (const QString &name : QDir(folder).entryList({ pattern }, QDir::Files | QDir::Hidden)) {
            const QString path = folder + QLatin1Char('/') + name;
            if (path == own || path == presence)
                continue;
            QLockFile other(path);
            other.setStaleLockTime(0);
            // Taken, it was left by an instance that is gone; giving it up removes it.
            if (other.tryLock(0)) {
                other.unlock();
                continue;
            }
            if (other.error() == QLockFile::LockFailedError)
                return true;
        }
    }
    return false;
}

QStringList SingleClient::messagesFromArguments(const QStringList &arguments)
{
    QStringList messages;
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument.isEmpty())
            continue;
        messages << (argument == QLatin1String("New Version") ? argument : QFileInfo(argument).absoluteFilePath());
    }
    if (messages.isEmpty())
        messages << QString();
    return messages;
}

bool SingleClient::isListening() const { return m_server && m_server->isListening(); }

void SingleClient::decide()
{
    const QString lockName = lockFileName();
    if (lockName.isEmpty()) {
        qWarning("No private folder: running without the single-instance guard.");
        return;
    }
    m_lock.reset(new QLockFile(lockName));
    // The lock is stale only when its process is gone, never by age: an instance may run for weeks.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0)) {
        // The runtime folder may be this display's own: the private temporary area, which
        // instances with another runtime folder share, shows them this one runs.
        const QString presence = presenceLockName();
        if (!presence.isEmpty() && presence != lockName) {
            m_presence.reset(new QLockFile(presence));
            m_presence->setStaleLockTime(0);
            if (!m_presence->tryLock(0))
                m_presence.reset();
        }
        listen();
        return;
    }
    const QLockFile::LockError error = m_lock->error();
    m_lock.reset();
    if (error != QLockFile::LockFailedError) {
        qWarning("Cannot take the instance lock: running without the single-instance guard.");
        return;
    }
    // A live instance holds the lock: it may still be starting, so keep trying for a while,
    // and never take its name away. Each file goes over a connection of its own, the next
    // only once the last has been written, so the instance sees them in order.
    const QStringList messages = messagesFromArguments(QCoreApplication::arguments());
    if (!sendMessage(messages.first())) {
        m_unreachable = true;
        return;
    }
    m_isRunning = true;
    for (int i = 1; i < messages.size(); ++i) {
        if (!sendMessage(messages.at(i)))
            qWarning() << "The running instance did not take" << messages.at(i);
    }
}

bool SingleClient::listen()
{
    const QString name = serverName();
    // Holding the lock, anything under the name was left by an instance that ended abnormally.
    QLocalServer::removeServer(name);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &SingleClient::localSocketConnect);
    if (m_server->listen(name))
        return true;
    qWarning() << "Cannot listen for later starts:" << m_server->errorString();
    delete m_server;
    m_server = nullptr;
    return false;
}

bool SingleClient::sendMessage(const QString &text, int retryMs) { return deliver(serverName(), text, retryMs, true); }

bool SingleClient::notifyUpgradeProgram(const QString &text)
{
    if (text.isEmpty())
        return false;
    return deliver(upgradeServerName(), text, s_upgradeWaitMs, false);
}

void SingleClient::localSocketConnect()
{
    if (!m_server)
        return;
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        Message message;
        message.serial = ++m_nextSerial;
        m_queue.append(message);
        m_serials.insert(socket, message.serial);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readMessage(socket); });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] { finishMessage(socket); });
        // Taken: the start that connected knows this instance answers.
        socket->putChar(s_answer);
        socket->flush();
        QTimer::singleShot(s_messageWaitMs, socket, [this, socket] { finishMessage(socket); });
        readMessage(socket);
        if (m_serials.contains(socket) && socket->state() == QLocalSocket::UnconnectedState)
            finishMessage(socket);
    }
}

SingleClient::Message *SingleClient::messageOf(QLocalSocket *socket)
{
    const auto serial = m_serials.constFind(socket);
    if (serial == m_serials.constEnd())
        return nullptr;
    for (Message &message : m_queue) {
        if (message.serial == serial.value())
            return &message;
    }
    return nullptr;
}

void SingleClient::release(QLocalSocket *socket)
{
    m_serials.remove(socket);
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
}

void SingleClient::readMessage(QLocalSocket *socket)
{
    Message *message = messageOf(socket);
    if (!message)
        return;
    message->bytes += socket->readAll();
    if (message->bytes.size() > s_maxMessageBytes) {
        // Not ours: dropped, and it holds back no other.
        const quint64 serial = message->serial;
        release(socket);
        for (int i = 0; i < m_queue.size(); ++i) {
            if (m_queue.at(i).serial == serial) {
                m_queue.removeAt(i);
                break;
            }
        }
        deliverReady();
    }
}

void SingleClient::finishMessage(QLocalSocket *socket)
{
    Message *message = messageOf(socket);
    if (!message)
        return;
    message->bytes += socket->readAll();
    message->done = true;
    release(socket);
    deliverReady();
}

void SingleClient::deliverReady()
{
    // Taken off the queue before it is announced: opening a file may run the event loop,
    // which delivers the next ones meanwhile, still in order.
    while (!m_queue.isEmpty() && m_queue.first().done) {
        const QByteArray bytes = m_queue.takeFirst().bytes;
        if (bytes.size() > s_maxMessageBytes)
            continue;
        const QString text = QString::fromUtf8(bytes);
        if (text == QLatin1String("connect"))
            continue;
        if (text == QLatin1String("quit"))
            emit autoQuit();
        else
            emit startOpen(text);
    }
}

void SingleClient::removeServer()
{
    if (m_server) {
        m_server->close();
        QLocalServer::removeServer(serverName());
        delete m_server;
        m_server = nullptr;
    }
    m_lock.reset();
    m_presence.reset();
}
