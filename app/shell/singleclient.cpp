#include "shell/singleclient.h"

#include "tlfilepathmanager.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QThread>
#include <QTimer>

#include <unistd.h>

namespace {
// A message is a path or a word: anything longer is not ours and is dropped.
const int s_maxMessageBytes = 64 * 1024;
// The sender closes right after writing, which ends a message at once; this only
// bounds a connection that stays open without closing.
const int s_messageWaitMs = 1000;
// The sender waits this long for its bytes to leave; a short message leaves at once.
const int s_writeWaitMs = 30000;

QString userSuffix() { return QLatin1Char('-') + QString::number(::getuid()); }
} // namespace

SingleClient::SingleClient(bool passive, QObject *parent)
    : QObject(parent)
{
    if (!passive)
        decide();
}

SingleClient::~SingleClient() = default;

QString SingleClient::serverName()
{
    const QString area = TLFilePathManager::temporaryArea();
    if (area.isEmpty())
        return QString();
    return area + QLatin1Char('/') + QCoreApplication::applicationName() + userSuffix();
}

QString SingleClient::lockFileName()
{
    const QString area = TLFilePathManager::temporaryArea();
    if (area.isEmpty())
        return QString();
    return area + QLatin1Char('/') + TLFilePathManager::folderName() + userSuffix() + QLatin1String(".lock");
}

QString SingleClient::messageFromArguments(const QStringList &arguments)
{
    if (arguments.size() < 2)
        return QString();
    const QString last = arguments.last();
    if (last.isEmpty() || last == QLatin1String("New Version"))
        return last;
    return QFileInfo(last).absoluteFilePath();
}

bool SingleClient::isListening() const { return m_server && m_server->isListening(); }

void SingleClient::decide()
{
    const QString lockName = lockFileName();
    if (lockName.isEmpty()) {
        qWarning("No private temporary folder: running without the single-instance guard.");
        return;
    }
    m_lock.reset(new QLockFile(lockName));
    // The lock is stale only when its process is gone, never by age: an instance may run for weeks.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0)) {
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
    // and never take its name away.
    if (sendMessage(messageFromArguments(QCoreApplication::arguments())))
        m_isRunning = true;
    else
        m_unreachable = true;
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

bool SingleClient::sendMessage(const QString &text, int retryMs)
{
    const QString name = serverName();
    if (name.isEmpty())
        return false;
    QElapsedTimer timer;
    timer.start();
    QLocalSocket socket;
    for (;;) {
        socket.connectToServer(name, QIODevice::WriteOnly);
        if (socket.waitForConnected(qMax<qint64>(50, retryMs - timer.elapsed())))
            break;
        socket.abort();
        if (timer.elapsed() >= retryMs)
            return false;
        QThread::msleep(50);
    }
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

void SingleClient::localSocketConnect()
{
    if (!m_server)
        return;
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        m_pending.insert(socket, QByteArray());
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readMessage(socket); });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] { finishMessage(socket); });
        QTimer::singleShot(s_messageWaitMs, socket, [this, socket] { finishMessage(socket); });
        readMessage(socket);
        if (socket->state() == QLocalSocket::UnconnectedState)
            finishMessage(socket);
    }
}

void SingleClient::readMessage(QLocalSocket *socket)
{
    auto it = m_pending.find(socket);
    if (it == m_pending.end())
        return;
    it.value() += socket->readAll();
    if (it.value().size() > s_maxMessageBytes) {
        m_pending.erase(it);
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
}

void SingleClient::finishMessage(QLocalSocket *socket)
{
    auto it = m_pending.find(socket);
    if (it == m_pending.end())
        return;
    const QByteArray bytes = it.value() + socket->readAll();
    m_pending.erase(it);
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
    if (bytes.size() > s_maxMessageBytes)
        return;
    const QString text = QString::fromUtf8(bytes);
    if (text == QLatin1String("connect"))
        return;
    if (text == QLatin1String("quit"))
        emit autoQuit();
    else
        emit startOpen(text);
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
}
