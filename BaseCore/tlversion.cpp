/*
 * Reads a two-part version from a packed number or from text, and holds the interface settings
 * shared by the whole process. Both converting constructors end with the same rule: a major number
 * of 0 means no usable version and becomes 2.1. The remaining functions are static helpers for
 * language codes, the interface font, product names and UTF-8 conversion.
 */
#include "tlversion.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QStringList>
#include <QTextCodec>

int TLVersion::s_langID = 0;
int TLVersion::s_langPackingID = 0;
QLocale TLVersion::s_locale = QLocale(QLocale::English, QLocale::UnitedStates);
QFont TLVersion::s_font;
// The network addresses are settings ("UpdateUrl", "CloudUrl") read by the settings
// loader; these are their defaults on a reserved domain.
QString TLVersion::s_homePage = QStringLiteral("https://tavloplan.example/");
QString TLVersion::s_cloud = QStringLiteral("https://tavloplan.example/cloud/");
bool TLVersion::Orvo_VERSION = false;

TLVersion::TLVersion() = default;

// The major number sits in bits 8 to 15 and the minor in bits 0 to 7, so 0x0201 gives 2.1; higher
// bits are ignored.
TLVersion::TLVersion(unsigned int packed)
    : m_major(static_cast<int>((packed >> 8) & 0xFF))
    , m_minor(static_cast<int>(packed & 0xFF))
{
    if (m_major == 0) {
        m_major = 2;
        m_minor = 1;
    }
}

TLVersion::TLVersion(const QString &text)
    : m_major(0)
    , m_minor(0)
{
    parseString(text);
    // Text such as "abc" or "0.9" ends up here, and any minor number it had is dropped.
    if (m_major == 0) {
        m_major = 2;
        m_minor = 1;
    }
}

void TLVersion::parseString(const QString &text)
{
    // Empty parts are skipped, so ".3.1" reads as 3.1. Parts after the second are ignored.
    const QStringList parts = text.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return;
    // toInt gives 0 for a part that is not a number.
    m_major = parts.at(0).toInt(nullptr, 10);
    if (parts.size() >= 2)
        m_minor = parts.at(1).toInt(nullptr, 10);
}

QString TLVersion::toString() const { return QString::number(m_major) + QLatin1Char('.') + QString::number(m_minor); }

double TLVersion::strToVal(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    const QLocale c = QLocale::c();
    // Three or more parts are cut to two, as "2.1.7" is no number: it gives 2.1. The C locale
    // keeps "." as the decimal point whatever the user's locale.
    if (parts.size() < 3)
        return c.toDouble(text);
    return c.toDouble(parts.at(0) + QLatin1Char('.') + parts.at(1));
}

// Needs the application object to exist, as the font database does. Without either preferred
// family, the menu font is used at the same 9 points.
void TLVersion::initUIFont()
{
    const QStringList families = QFontDatabase().families();
    const QString yahei = QStringLiteral("Microsoft YaHei UI");
    const QString yaheiCn = QString::fromUtf8("\xe5\xbe\xae\xe8\xbd\xaf\xe9\x9b\x85\xe9\xbb\x91");
    for (int i = families.size() - 1; i >= 0; --i) {
        if (families.at(i) == yahei || families.at(i) == yaheiCn) {
            s_font = QFont(families.at(i), 9);
            return;
        }
    }
    QFont menuFont = QApplication::font("QMenu");
    menuFont.setPointSize(9);
    s_font = menuFont;
}

QString TLVersion::langBrev() { return langBrev(s_langID); }

QString TLVersion::langBrev(int langId)
{
    // The position is the language id, so the order must stay and the bound below must match the
    // last index.
    static const char *const brevs[] = { "cn", "en", "fr", "de", "jp", "ch", "es", "ru" };
    if (langId < 0 || langId > 7)
        return QString();
    return QString::fromLatin1(brevs[langId]);
}

QString TLVersion::productBrev() { return QStringLiteral("proj"); }

QString TLVersion::productName() { return QCoreApplication::translate("QObject", "TavloProject"); }

QString TLVersion::lowProductName() { return productName(); }

QString TLVersion::macName() { return QStringLiteral("com.apple.TavloProject"); }

QString TLVersion::byteToQString(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return QString();
    return QTextCodec::codecForName("utf-8")->toUnicode(bytes);
}

QByteArray TLVersion::qstringToByte(const QString &text)
{
    if (text.isEmpty())
        return QByteArray();
    return QTextCodec::codecForName("utf-8")->fromUnicode(text);
}

// XOR undoes itself, so a second call with the same key restores the text as long as the changed
// bytes are still valid UTF-8. ASCII text with a key below 0x80 meets this: "A" (0x41) with key
// 0x01 becomes "@" (0x40), and back.
QString TLVersion::EncryptDecryptStr(const QString &text, const char &key)
{
    QByteArray bytes = qstringToByte(text);
    for (char &b : bytes)
        b = static_cast<char>(b ^ key);
    return byteToQString(bytes);
}
