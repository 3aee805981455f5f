#pragma once
// The maker's web addresses that the Help tab, the About box and the update notice
// show or open. They are fixed here, never taken from translations, so a catalogue can
// not send a user elsewhere; lists indexed by the interface language fall back to the
// international site for an id they do not hold.

#include <QString>
#include <QUrl>

namespace HelpLinks {

// The maker's international site, with its final "/", and its Chinese site, without.
QString internationalSite();
QString chineseSite();
QString supportMailbox();

// The site for a language id (0 to 7: cn, en, fr, de, jp, ch, es, ru).
QString homeLink(int langId);
// A page of the international site by its path ("tutorial.php", "faq.php", ...).
QUrl sitePage(const QString &path);
// The shortcut key list for a language and package language, on the base address.
QUrl shortcutPage(int langId, int packingId, const QString &homePage);
// Where the new-version notice sends a user for the version history.
QString versionHistory(int langId);
// The address text as the About box shows it: without "https://" or else "http://"
// (both as written, small letters) and without one final "/".
QString displayUrl(const QString &address);

} // namespace HelpLinks
