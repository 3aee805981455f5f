#pragma once
// The address of the latest-version query, from the "UpdateUrl" setting. Nothing sends
// it yet: the program never connects anywhere unless the user asks it to.

#include <QNetworkAccessManager>
#include <QObject>
#include <QTimer>
#include <QUrl>

class QNetworkReply;

class UpdateChecker : public QObject
{
    Q_OBJECT
public:
    UpdateChecker();
    ~UpdateChecker() override;

    QUrl queryUrl() const { return QUrl(m_url); }
    // The query address for a settings base address, package language and language.
    static QString queryAddress(const QString &base, int packingId, const QString &langBrev);

signals:
    void closeMainWindow();

private:
    QNetworkAccessManager m_manager;
    QNetworkReply *m_reply = nullptr;
    QString m_url;
    QTimer m_timer;
};
