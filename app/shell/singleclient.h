#pragma once
// Keeps one running instance per user. The first process takes a lock file in the
// private temporary area and listens on a local socket beside it; a later start finds
// the lock held, hands its last argument to the running instance and ends.
//
// Wire format: one message per connection, written by the connecting side as UTF-8
// without length or terminator, ended by closing the connection; nothing is sent back.
// "quit" closes the main window, "connect" is ignored, any other text (the empty one
// included) is a file to open or just a request to come to the front.

#include <QHash>
#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;
class QLocalSocket;
class QLockFile;

class SingleClient : public QObject
{
    Q_OBJECT
public:
    // With false, decides at once whether another instance runs (see isRunning());
    // with true it only constructs the object.
    explicit SingleClient(bool passive = false, QObject *parent = nullptr);
    ~SingleClient() override;

    // True when another instance holds the lock and received this start's message.
    bool isRunning() const { return m_isRunning; }
    // True when the other instance holds the lock but could not be reached.
    bool isUnreachable() const { return m_unreachable; }
    // True when this process is the running instance and listens.
    bool isListening() const;

    // The local server's full name: inside the private temporary area, so another
    // user can neither see, take nor impersonate it. Empty when the area is unusable.
    static QString serverName();
    // The lock file that marks the running instance.
    static QString lockFileName();
    // The text a start sends: its last argument when it has one besides the program,
    // else an empty text. Paths are made absolute, since the running instance has
    // another working folder; "New Version" is a word, not a path.
    static QString messageFromArguments(const QStringList &arguments);
    // Sends one message to the running instance, trying to connect for up to
    // retryMs; false when it could not be delivered.
    static bool sendMessage(const QString &text, int retryMs = 2000);

    // Stops listening and gives up the lock, so that a new process of the program (a
    // restart) becomes the running instance instead of handing its start to this one.
    void removeServer();

signals:
    void startOpen(const QString &text);
    void autoQuit();

public slots:
    void localSocketConnect();

private:
    void decide();
    bool listen();
    void readMessage(QLocalSocket *socket);
    void finishMessage(QLocalSocket *socket);

    bool m_isRunning = false;
    bool m_unreachable = false;
    QLocalServer *m_server = nullptr;
    std::unique_ptr<QLockFile> m_lock;
    // What each open connection has sent so far.
    QHash<QLocalSocket *, QByteArray> m_pending;
};
