#pragma once
// Keeps one running instance per display for each user. The first process on a display takes
// a lock file in the user's private runtime folder and listens on a local socket beside it; a
// later start on the same display finds the lock held, hands every file it names to the
// running instance and ends. A start on another display, or in another login session with
// a display of its own, runs a window of its own there.
//
// Wire format: one message per connection, written by the connecting side as UTF-8
// without length or terminator, ended by closing the connection. The running instance
// writes one newline on each connection as it takes it; the start writes its message only
// after that answer, and a running instance that does not give it within a few seconds
// (one that hangs) is reported as not answering instead of being handed a start it never
// reads.
// "quit" closes the main window, "connect" is ignored, any other text (the empty one
// included) is a file to open or just a request to come to the front. A start that names
// several files sends one message each, one connection after the other, and the running
// instance takes them in the order the connections came.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;
class QLocalSocket;
class QLockFile;
class QProcessEnvironment;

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

    // What names the instance a start belongs to, as a part of a file name: the display the
    // window shows on (X11's DISPLAY without its default screen, or the Wayland display under
    // Wayland), or, with no display, the login session. Each login session with a screen has a
    // display of its own, so the display names the session too. Empty when neither is known.
    static QString instanceKey(const QString &platform, const QProcessEnvironment &environment);
    // The local server's full name: inside the user's private runtime folder (the private
    // temporary area when there is none), so another user can neither see, take nor
    // impersonate it. Empty when no private folder is usable.
    static QString serverName();
    // The lock file that marks the running instance, beside the server.
    static QString lockFileName();
    // A second mark of the running instance, in the private temporary area: seen by instances
    // whose runtime folder is another (another display's session) but whose temporary area is
    // this one.
    static QString presenceLockName();
    // True when an instance of this user runs on another display, with this runtime folder or
    // only this temporary area (or a running instance of an earlier version holds the old
    // per-user lock): what lies in the private temporary area may then be in use.
    static bool othersRunning();
    // The texts a start sends, one per argument after the program, in order: paths made
    // absolute, since the running instance has another working folder; "New Version" is a
    // word, not a path; empty arguments are skipped. Without any, one empty text.
    static QStringList messagesFromArguments(const QStringList &arguments);
    // Sends one message to the running instance, trying to connect for up to
    // retryMs; false when it could not be delivered or the instance did not answer.
    static bool sendMessage(const QString &text, int retryMs = 2000);

    // The updater's local server, "<application name> Upgrade", in the same private folder.
    static QString upgradeServerName();
    // Hands a text to the updater by the same wire format; nothing for an empty text. Waits
    // at most 50 ms for the updater to answer: false when none listens.
    static bool notifyUpgradeProgram(const QString &text);

    // Stops listening and gives up the lock, so that a new process of the program (a
    // restart) becomes the running instance instead of handing its start to this one.
    void removeServer();

signals:
    void startOpen(const QString &text);
    void autoQuit();

public slots:
    void localSocketConnect();

private:
    struct Message
    {
        quint64 serial = 0;
        QByteArray bytes;
        bool done = false;
    };

    void decide();
    bool listen();
    void readMessage(QLocalSocket *socket);
    void finishMessage(QLocalSocket *socket);
    Message *messageOf(QLocalSocket *socket);
    void release(QLocalSocket *socket);
    void deliverReady();

    bool m_isRunning = false;
    bool m_unreachable = false;
    QLocalServer *m_server = nullptr;
    std::unique_ptr<QLockFile> m_lock;
    std::unique_ptr<QLockFile> m_presence;
    // The messages in the order their connections came; one still arriving holds back the
    // ones after it, so that files open in the order a start named them.
    QList<Message> m_queue;
    // The open connections and the message each belongs to.
    QHash<QLocalSocket *, quint64> m_serials;
    quint64 m_nextSerial = 0;
};
