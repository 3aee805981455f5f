/*
 * Settles the latest-version query address once, at construction, from the configured base, the
 * packing id and the language; a later settings change doesn't reach an existing checker.
 */
#include "shell/updatechecker.h"

#include "document/tldocument.h"
#include "tlversion.h"

#include <QNetworkReply>

UpdateChecker::UpdateChecker()
    : m_url(queryAddress(TLDocument::s_config.m_updateUrl, TLVersion::s_langPackingID, TLVersion::langBrev()))
{
}

UpdateChecker::~UpdateChecker()
{
    if (m_reply)
        m_reply->abort();
}

QString UpdateChecker::queryAddress(const QString &base, int packingId, const QString &langBrev)
{
    QString url = base;
    // Bases "a" and "a/" must give the same address, hence the slash check.
    if (!url.endsWith(QLatin1Char('/')))
        url += QLatin1Char('/');
    url += packingId != 0 ? QStringLiteral("lastest_project_version_com.php")
                          : QStringLiteral("lastest_project_version_cn.php");
    return url + QStringLiteral("?platform=") + QStringLiteral("win") + QStringLiteral("&lang=")
        + QString::fromLatin1(QUrl::toPercentEncoding(langBrev));
}
