/*
 * Builds the web addresses for help pages by joining fixed site strings with page paths. The
 * international site ends in "/" and the Chinese site does not; homeLink, sitePage and
 * versionHistory each join their paths by that difference, so a change to either ending breaks the
 * links made from it.
 */
#include "shell/helplinks.h"

namespace HelpLinks {

QString internationalSite() { return QStringLiteral("https://tavloplan.example/"); }

QString chineseSite() { return QStringLiteral("https://cn.tavloplan.example"); }

QString supportMailbox() { return QStringLiteral("support@tavloplan.example"); }

QString homeLink(int langId)
{
    // The language paths below bring their own "/", so the final one is cut off here; without
    // that, French would end in "//fr".
    const QString world = internationalSite();
    const QString root = world.left(world.size() - 1);
    switch (langId) {
    case 0:
    case 5:
        return chineseSite();
    case 2:
        return root + QStringLiteral("/fr");
    case 3:
        return root + QStringLiteral("/de");
    case 4:
        return root + QStringLiteral("/jp");
    case 6:
        return root + QStringLiteral("/es");
    case 7:
        return root + QStringLiteral("/ru");
    default:
        return world;
    }
}

QUrl sitePage(const QString &path) { return QUrl(internationalSite() + path); }

QUrl shortcutPage(int langId, int packingId, const QString &homePage)
{
    // Both ids must be nonzero to reach a language's own page; with either at 0 the pattern set
    // here stays. homePage replaces %1 and needs its final "/". A nonzero id outside 1 to 4
    // ignores homePage and gets the international page.
    QString pattern = QStringLiteral("%1project/shortcut/");
    if (langId != 0 && packingId != 0) {
        switch (langId) {
        case 1:
            pattern = QStringLiteral("%1project/shortcut.php");
            break;
        case 2:
            pattern = QStringLiteral("%1fr/project/shortcut.php");
            break;
        case 3:
            pattern = QStringLiteral("%1de/project/shortcut.php");
            break;
        case 4:
            pattern = QStringLiteral("%1jp/project/shortcut.php");
            break;
        default:
            return sitePage(QStringLiteral("project/shortcut.php"));
        }
    }
    return QUrl(pattern.arg(homePage));
}

QString versionHistory(int langId)
{
    if (langId == 0)
        return chineseSite() + QStringLiteral("/tavloproject/");
    return internationalSite() + QStringLiteral("tavloproject/");
}

QString displayUrl(const QString &address)
{
    QString shown = address;
    if (shown.startsWith(QLatin1String("https://")))
        shown.remove(0, 8);
    else if (shown.startsWith(QLatin1String("http://")))
        shown.remove(0, 7);
    if (shown.endsWith(QLatin1Char('/')))
        shown.chop(1);
    return shown;
}

} // namespace HelpLinks
