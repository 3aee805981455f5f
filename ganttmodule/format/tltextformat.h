/*
 * Declares a value type that bundles the Qt character and paragraph formats of a text with a
 * bullet, an indent and a mask of property bits. The instance methods work on the stored fields,
 * while the static helpers take Qt formats as arguments and so can serve callers that hold no
 * TLTextFormat. Both groups reach XML through QDomElement.
 */
#ifndef TLTEXTFORMAT_H
#define TLTEXTFORMAT_H

#include "tlganttmodule_export.h"

#include "format/tlcolor.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextImageFormat>
#include <QTextListFormat>

#include <functional>

class QDomElement;

// The format of a styled text: character and paragraph formats, a list
// bullet with its indent, a theme-aware text colour and a property mask.
class TLGANTTMODULE_EXPORT TLTextFormat
{
public:
    using ImageWriter = std::function<void(const QTextImageFormat &, QDomElement &)>;

    TLTextFormat();

    void reset();
    void assign(const TLTextFormat &other);
    bool operator==(const TLTextFormat &other) const;
    // Derived from operator==, so a field added to the comparison there counts here as well.
    bool operator!=(const TLTextFormat &other) const { return !(*this == other); }

    QTextListFormat toListFormat() const;
    void fromListFormat(const QTextListFormat &format);

    void saveTo(QDomElement &element) const;
    void saveToNode(QDomElement &parent) const;
    bool parse(const QDomElement &element);

    static void setCharFormat(QTextCharFormat &dst, const QTextCharFormat &src, unsigned int mask);
    static void setBlockFormat(QTextBlockFormat &dst, const QTextBlockFormat &src, unsigned int mask);
    static void listFormatFromBullet(QTextListFormat &format, int bullet);
    static int bulletFromListFormat(const QTextListFormat &format);
    // The parameters are of the base class QTextFormat, so formats other than character formats
    // are accepted too.
    static bool eqCharFormat(const QTextFormat &a, const QTextFormat &b);
    static bool eqImageFormat(const QTextImageFormat &a, const QTextImageFormat &b);

    static void saveCharFormat(const QTextCharFormat &format, QDomElement &parent, int ix);
    static void saveBlockFormat(const QTextBlockFormat &format, QDomElement &parent, int ix);
    static void saveListFormat(const QTextListFormat &format, QDomElement &parent, int ix);
    // The writer gets the element by non-const reference and can therefore add to it.
    static void saveImageFormat(const QTextImageFormat &format, QDomElement &parent, int ix, const ImageWriter &writer);
    static int parseCharFormat(QTextCharFormat &format, const QDomElement &element);
    static int parseBlockFormat(QTextBlockFormat &format, const QDomElement &element);
    static int parseListFormat(QTextListFormat &format, const QDomElement &element);
    // Hands back a text through name besides its int result.
    static int parseImageFormat(QTextImageFormat &format, const QDomElement &element, QString &name);

    // The bits combine with OR: 0x10 | 0x40 = 0x50 stands for size and weight together.
    quint32 m_mask = 0; // 0x10 size, 0x20 family, 0x40 weight, 0x80 italic, 0x100 underline,
                        // 0x200 strike-out, 0x400 colour, 0x800 background, 0x2000 alignment
    qint32 m_bullet = 0;
    quint32 m_indent = 1;
    TLColor m_textColor;
    QTextCharFormat m_charFormat;
    QTextBlockFormat m_blockFormat;
};

#endif
