/*
 * Declares a small version value, compared by its two numbers, together with static settings and
 * helpers that need no instance. The static fields are public and plain, so a change to one is
 * seen by all later readers.
 */
#ifndef TLVERSION_H
#define TLVERSION_H

#include "tlbasecore_export.h"

#include <QByteArray>
#include <QFont>
#include <QLocale>
#include <QString>

// The format version of the program's XML files ("2.1") and the process-wide
// interface language, locale and font.
class TLBASECORE_EXPORT TLVersion
{
public:
    TLVersion();
    explicit TLVersion(unsigned int packed);
    explicit TLVersion(const QString &text);

    // Text without a second part leaves the minor number as it was, and empty text changes
    // nothing.
    void parseString(const QString &text);
    int major() const { return m_major; }
    int minor() const { return m_minor; }
    QString toString() const;
    bool operator==(const TLVersion &other) const { return m_major == other.m_major && m_minor == other.m_minor; }

    static double strToVal(const QString &text);
    static void initUIFont();
    static QString langBrev();
    static QString langBrev(int langId);
    static QString productBrev();
    static QString productName();
    static QString lowProductName();
    static QString macName();
    static QString byteToQString(const QByteArray &bytes);
    static QByteArray qstringToByte(const QString &text);
    static QString EncryptDecryptStr(const QString &text, const char &key);

    // Selects the code that langBrev() returns; outside 0 to 7 that is an empty string.
    static int s_langID;
    static int s_langPackingID;
    static QLocale s_locale;
    static QFont s_font;
    static QString s_homePage;
    static QString s_cloud;
    static bool Orvo_VERSION;

private:
    int m_major = 2;
    int m_minor = 1;
};

#endif
