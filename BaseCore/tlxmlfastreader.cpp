/*
 * Turns UTF-8 XML into start, end and CDATA tokens, refusing whatever lies outside a narrow
 * subset. Each move (readRoot, nextChildElement, skipElement, readDomElement, readToEnd) is a loop
 * over next(), which makes sure the tag is held, looks at its first bytes and hands over to one
 * read function. These share the cursor m_at, the end m_end and the text buffer m_text, which each
 * start tag overwrites, so names and values must be taken before the next move. A byte array is
 * read in place, while a stream slides through m_window, and readMore() is where the bytes move. A
 * failure is final: next() then gives Invalid for good.
 */
#include "tlxmlfastreader.h"

#include "xmlparser.h"

#include <QDomDocument>
#include <QDomElement>

#include <climits>
#include <cstring>

namespace {
inline bool isBlank(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

// The ASCII names taken: 1 may start a name, 2 may follow.
struct NameTable
{
    // Bytes left at 0 are neither start nor follower, so a ':' or a byte from 0x80 up ends a name;
    // readName() then looks at which byte stopped it.
    uchar kind[256] = {};
    constexpr NameTable()
    {
        for (int c = 'A'; c <= 'Z'; ++c)
            kind[c] = kind[c + 'a' - 'A'] = 3;
        kind[int('_')] = 3;
        for (int c = '0'; c <= '9'; ++c)
            kind[c] = 2;
        kind[int('-')] = kind[int('.')] = 2;
    }
};
constexpr NameTable s_names;

inline bool isNameStart(char c) { return s_names.kind[uchar(c)] & 1; }

inline bool isNameChar(char c) { return s_names.kind[uchar(c)] & 2; }

// The characters XML allows, wherever they come from.
inline bool isXmlChar(uint cp)
{
    return cp == 0x9 || cp == 0xA || cp == 0xD || (cp >= 0x20 && cp <= 0xD7FF) || (cp >= 0xE000 && cp <= 0xFFFD)
        || (cp >= 0x10000 && cp <= 0x10FFFF);
}

// Writes one UTF-16 unit, or a surrogate pair from 0x10000 up: 0x1F600 becomes D83D DE00. The
// caller must have the space ready; nothing is checked here.
inline QChar *put(QChar *out, uint cp)
{
    if (cp < 0x10000) {
        *out++ = QChar(ushort(cp));
    } else {
        *out++ = QChar(QChar::highSurrogate(cp));
        *out++ = QChar(QChar::lowSurrogate(cp));
    }
    return out;
}

// One character of two to four UTF-8 bytes at p, before stop; p moves past it. False for
// an overlong form, a surrogate, a cut or stray byte, or a character XML does not allow.
bool readMultiByte(const uchar *&p, const uchar *stop, uint &cp)
{
    // The lead byte gives the count of continuation bytes, its own payload bits and the least
    // value that needs this length. E2 82 AC starts with cp = 2, becomes 0x82, then 0x20AC, which
    // is above 0x800 and so accepted. Lead bytes C0 and C1 could give only overlong forms, and
    // those from F5 up only values beyond 0x10FFFF.
    const uchar c = *p;
    int more;
    uint least;
    if (c >= 0xC2 && c < 0xE0) {
        more = 1;
        cp = c & 0x1F;
        least = 0x80;
    } else if (c >= 0xE0 && c < 0xF0) {
        more = 2;
        cp = c & 0x0F;
        least = 0x800;
    } else if (c >= 0xF0 && c < 0xF5) {
        more = 3;
        cp = c & 0x07;
        least = 0x10000;
    } else {
        return false;
    }
    // Tested before the loop, so p[more] lies before stop; on every refusal p stays where it was.
    if (stop - p <= more)
        return false;
    for (int i = 1; i <= more; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return false;
        cp = (cp << 6) | (p[i] & 0x3F);
    }
    // E0 80 80 has well-formed continuation bytes but gives 0, below 0x800, so it is refused here
    // as overlong.
    if (cp < least || (cp >= 0xD800 && cp <= 0xDFFF) || !isXmlChar(cp))
        return false;
    p += more + 1;
    return true;
}

// `lower` must already be in lower case, since only the bytes at `at` are folded; "UTF-8" matches
// "utf-8".
bool equalsIgnoringCase(const char *at, int length, const char *lower)
{
    if (int(std::strlen(lower)) != length)
        return false;
    for (int i = 0; i < length; ++i) {
        char c = at[i];
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
        if (c != lower[i])
            return false;
    }
    return true;
}
} // namespace

// m_moreDone keeps its default of true, so hold() and holdTag() return at once and m_window stays
// unused.
TLXmlFastReader::TLXmlFastReader(const QByteArray &bytes)
    : m_at(bytes.constData())
    , m_end(bytes.constData() + bytes.size())
    , m_limit(XmlParser::maxTokenBytes())
{
}

// m_more is declared before m_moreDone and so is set first; the test must look at the member, as
// `more` has been moved from. An empty source counts as already at its end.
TLXmlFastReader::TLXmlFastReader(Source more)
    : m_at(nullptr)
    , m_end(nullptr)
    , m_more(std::move(more))
    , m_moreDone(!m_more)
    , m_limit(XmlParser::maxTokenBytes())
{
}

// The bytes not read yet go to the front of the window, and the source fills the rest;
// the window grows only for a token longer than it.
bool TLXmlFastReader::readMore()
{
    constexpr qint64 piece = qint64(4) << 20;
    if (m_moreDone)
        return false;
    // Every pointer into the window taken before this call is stale after it. Callers keep offsets
    // from m_at instead, as readCData() does with `searched`.
    const qint64 kept = m_end - m_at;
    // The last '>' held, as an offset from the reading point: the bytes move.
    const qint64 lastClose = m_lastClose && m_lastClose >= m_at ? m_lastClose - m_at : -1;
    // The move comes before the resize, which may reallocate and leave m_at pointing into freed
    // memory. The ranges can overlap, hence memmove.
    if (kept > 0 && m_at != m_window.constData())
        std::memmove(m_window.data(), m_at, size_t(kept));
    // At least one piece of free space is wanted behind the kept bytes. The first call makes a
    // window of 4 MiB; with 1 MiB kept in it just 3 MiB are free, so it becomes max(8, 5) = 8 MiB.
    if (m_window.size() - kept < piece) {
        const qint64 wanted = qMax(qint64(m_window.size()) * 2, kept + piece);
        if (wanted >= qint64(INT_MAX)) {
            m_tooLarge = true;
            m_moreDone = true;
            return false;
        }
        m_window.resize(int(wanted));
    }
    m_at = m_window.constData();
    m_end = m_at + kept;
    m_lastClose = lastClose >= 0 ? m_at + lastClose : nullptr;
    const qint64 read = m_more(m_window.data() + kept, m_window.size() - kept);
    // The end of the source is a success that adds no bytes, so callers must look at m_moreDone as
    // well as the result; a negative count gives false. Clearing m_more lets go of whatever the
    // source holds.
    if (read <= 0) {
        m_moreDone = true;
        m_more = nullptr;
        return read == 0;
    }
    // Where the last tag held ends, sought among the new bytes only: a token before it is
    // held whole.
    const char *const from = m_end;
    m_end += read;
    // Searched backwards, so the first hit is the last '>'. With none among the new bytes, the
    // older m_lastClose carried over above still stands.
    for (const char *close = m_end; close > from; --close) {
        if (close[-1] == '>') {
            m_lastClose = close - 1;
            break;
        }
    }
    return true;
}

// In a stream: at least `bytes` held from the reading point, or all there is.
bool TLXmlFastReader::hold(qint64 bytes)
{
    // True does not promise `bytes` bytes: at the end of the source fewer may be held, so next()
    // checks the length again before it looks at them.
    while (!m_moreDone && m_end - m_at < bytes) {
        if (!readMore())
            return false;
    }
    return true;
}

// In a stream: the bytes up to the next '>' held, or all there is, or more than `most`
// (the token's own bound then refuses it).
bool TLXmlFastReader::holdTag(qint64 most)
{
    for (;;) {
        // The last '>' lying at or after m_at is enough to know that some '>' is held ahead,
        // without searching for the nearest one on each call.
        if (m_lastClose && m_lastClose >= m_at)
            return true;
        if (m_moreDone || m_end - m_at > most)
            return true;
        if (!readMore())
            return false;
    }
}

TLXmlFastReader::Token TLXmlFastReader::fail()
{
    m_failed = true;
    return Token::Invalid;
}

// Gives space for `units` at m_used without claiming it: the caller advances m_used by what it
// really wrote. The resize can move the buffer, so a pointer from an earlier call must not be used
// again; this is why attributes keep offsets into m_text. Null means the limit is passed, and
// m_tooLarge is then set.
QChar *TLXmlFastReader::room(qint64 units)
{
    // The names and values of one element are held at once: together within the limit.
    if (m_used + units > m_limit) {
        m_tooLarge = true;
        return nullptr;
    }
    // Grows at least twofold to keep reallocations rare, but not past m_limit + 256. From an empty
    // buffer, 5 units give 0 + 5 + 256 = 261.
    if (m_text.size() - m_used < units)
        m_text.resize(int(qMin(qMax(qint64(m_text.size()) * 2, m_used + units + 256), m_limit + 256)));
    return m_text.data() + m_used;
}

// The name is not copied: `name` points into the bytes held and lasts until readMore() moves them.
// m_at advances only on success.
bool TLXmlFastReader::readName(const char *&name, int &length)
{
    const char *p = m_at;
    if (p >= m_end || !isNameStart(*p))
        return false;
    for (++p; p < m_end && isNameChar(*p); ++p) { }
    // A prefix or a name of the reserved kind ("xmlns") is read the careful way.
    if (p < m_end && (*p == ':' || uchar(*p) >= 0x80))
        return false;
    length = int(p - m_at);
    // Setting bit 0x20 folds the case, so "xml", "XML" and "Xmlns" are all refused.
    if (length >= 3 && (m_at[0] | 0x20) == 'x' && (m_at[1] | 0x20) == 'm' && (m_at[2] | 0x20) == 'l')
        return false;
    name = m_at;
    m_at = p;
    return true;
}

bool TLXmlFastReader::readProlog()
{
    if (m_end - m_at >= 3 && std::memcmp(m_at, "\xEF\xBB\xBF", 3) == 0)
        m_at += 3;
    // Without a declaration there is nothing to consume, and the input is taken as UTF-8.
    if (m_end - m_at < 6 || std::memcmp(m_at, "<?xml", 5) != 0)
        return true;
    if (!isBlank(m_at[5]))
        return false; // a processing instruction, not the declaration
    m_at += 5;
    const auto skipBlanks = [this] {
        const char *from = m_at;
        while (m_at < m_end && isBlank(*m_at))
            ++m_at;
        return m_at != from;
    };
    // One pseudo-attribute: its name, and its value in either quote.
    const auto pseudo = [this, &skipBlanks](const char *name, const char *&value, int &length) {
        const int size = int(std::strlen(name));
        if (m_end - m_at < size || std::memcmp(m_at, name, size_t(size)) != 0)
            return false;
        m_at += size;
        skipBlanks();
        if (m_at >= m_end || *m_at != '=')
            return false;
        ++m_at;
        skipBlanks();
        if (m_at >= m_end || (*m_at != '"' && *m_at != '\''))
            return false;
        const char quote = *m_at++;
        // The search for the closing quote may run past the declaration, but the callers compare
        // the value with exact words, so such a run-on value is refused.
        const char *close = static_cast<const char *>(std::memchr(m_at, quote, size_t(m_end - m_at)));
        if (!close)
            return false;
        value = m_at;
        length = int(close - m_at);
        m_at = close + 1;
        return true;
    };
    const char *value = nullptr;
    int length = 0;
    skipBlanks();
    if (!pseudo("version", value, length) || length != 3 || std::memcmp(value, "1.0", 3) != 0)
        return false;
    // `blank` records that a separator came before the next pseudo-attribute. Without one, as in
    // version="1.0"encoding=, both branches are passed over and the test for "?>" refuses the 'e'.
    // The fixed sequence of the branches also refuses standalone before encoding.
    bool blank = skipBlanks();
    if (blank && m_at < m_end && *m_at == 'e') {
        if (!pseudo("encoding", value, length) || !equalsIgnoringCase(value, length, "utf-8"))
            return false;
        blank = skipBlanks();
    }
    if (blank && m_at < m_end && *m_at == 's') {
        if (!pseudo("standalone", value, length))
            return false;
        if (!(length == 3 && std::memcmp(value, "yes", 3) == 0) && !(length == 2 && std::memcmp(value, "no", 2) == 0))
            return false;
        skipBlanks();
    }
    if (m_end - m_at < 2 || m_at[0] != '?' || m_at[1] != '>')
        return false;
    m_at += 2;
    return true;
}

bool TLXmlFastReader::readValue(char quote, Attribute &attribute)
{
    const char *close = static_cast<const char *>(std::memchr(m_at, quote, size_t(m_end - m_at)));
    if (!close)
        return false;
    // UTF-16 never takes more units than UTF-8 takes bytes, nor a reference more than its text.
    QChar *const begin = room(close - m_at);
    if (!begin)
        return false;
    QChar *out = begin;
    const uchar *p = reinterpret_cast<const uchar *>(m_at);
    const uchar *const stop = reinterpret_cast<const uchar *>(close);
    while (p < stop) {
        const uchar c = *p;
        if (c >= 0x20 && c < 0x80 && c != '&' && c != '<') {
            *out++ = QChar(ushort(c));
            ++p;
            continue;
        }
        uint cp = 0;
        if (c == '&') {
            // Searched only up to the closing quote, so a reference cannot borrow a ';' from later
            // markup.
            const uchar *semi = static_cast<const uchar *>(std::memchr(p + 1, ';', size_t(stop - p - 1)));
            if (!semi)
                return false;
            const char *ref = reinterpret_cast<const char *>(p + 1);
            const int length = int(semi - p - 1);
            if (length == 2 && std::memcmp(ref, "lt", 2) == 0) {
                cp = '<';
            } else if (length == 2 && std::memcmp(ref, "gt", 2) == 0) {
                cp = '>';
            } else if (length == 3 && std::memcmp(ref, "amp", 3) == 0) {
                cp = '&';
            } else if (length == 4 && std::memcmp(ref, "quot", 4) == 0) {
                cp = '"';
            } else if (length == 4 && std::memcmp(ref, "apos", 4) == 0) {
                cp = '\'';
            } else if (length >= 2 && ref[0] == '#') {
                const bool hex = ref[1] == 'x';
                int i = hex ? 2 : 1;
                // Refuses "&#x;", which has no digits; "&#;" already fails the length test above.
                if (i >= length)
                    return false;
                for (; i < length; ++i) {
                    const char d = ref[i];
                    uint digit;
                    if (d >= '0' && d <= '9')
                        digit = uint(d - '0');
                    else if (hex && d >= 'a' && d <= 'f')
                        digit = uint(d - 'a' + 10);
                    else if (hex && d >= 'A' && d <= 'F')
                        digit = uint(d - 'A' + 10);
                    else
                        return false;
                    cp = cp * (hex ? 16 : 10) + digit;
                    // Checked after each digit, so cp cannot overflow however many follow: at most
                    // 0x10FFFF * 16 + 15 is computed, which fits in 32 bits. Leading zeros do no
                    // harm.
                    if (cp > 0x10FFFF)
                        return false;
                }
                if (!isXmlChar(cp))
                    return false;
            } else {
                return false; // an entity only a document type could declare
            }
            p = semi + 1;
        } else if (c < 0x80) {
            return false; // markup, or a control character (raw blanks included: the DOM keeps them)
        } else if (!readMultiByte(p, stop, cp)) {
            return false;
        }
        out = put(out, cp);
    }
    attribute.m_valueAt = m_used;
    attribute.m_valueLength = int(out - begin);
    m_used += attribute.m_valueLength;
    m_at = close + 1;
    return true;
}

bool TLXmlFastReader::sameNamesAsBefore() const
{
    // Our elements of one kind carry the same names in the same order, element after element.
    const int count = m_attributes.size();
    // Each list is names with a blank after each, such as "id x y ". A name cannot hold a blank,
    // so the blank test stops "x" from matching the start of "xy". Both sides must run out
    // together: a list with one name more or fewer does not match.
    for (const QByteArray &names : m_checkedNames) {
        const char *at = names.constData();
        const char *const end = at + names.size();
        int i = 0;
        for (; i < count && at < end; ++i) {
            const Attribute &a = m_attributes.at(i);
            // The length test comes first, so that the byte after the name is inside the list when
            // it is read.
            if (end - at <= a.m_nameLength || at[a.m_nameLength] != ' '
                || std::memcmp(at, a.m_source, size_t(a.m_nameLength)) != 0)
                break;
            at += a.m_nameLength + 1;
        }
        if (i == count && at == end)
            return true;
    }
    return false;
}

bool TLXmlFastReader::uniqueNames()
{
    if (sameNamesAsBefore())
        return true;
    if (!checkNames())
        return false;
    QByteArray names;
    for (const Attribute &a : qAsConst(m_attributes))
        names.append(a.m_source, a.m_nameLength).append(' ');
    // At most eight lists are kept, the oldest dropped first. A list dropped costs another
    // checkNames() when its names come again, not a wrong answer.
    if (m_checkedNames.size() >= 8)
        m_checkedNames.removeFirst();
    m_checkedNames.append(names);
    return true;
}

bool TLXmlFastReader::checkNames()
{
    const int count = m_attributes.size();
    // A power of two, so that a mask can replace the division, and at least twice the count, so
    // that free slots remain and each probe ends. 40 attributes need 80, which gives 128.
    int size = 64;
    while (size < 2 * count)
        size *= 2;
    // A new stamp makes all old slots count as free without clearing them. When the counter wraps
    // to 0, or the table must grow, it is filled with stamp 0 and counting restarts at 1, so no
    // old slot can look current.
    if (m_seen.size() < size || ++m_stamp == 0) {
        m_seen.fill(Seen { 0, 0 }, qMax(size, m_seen.size()));
        m_stamp = 1;
    }
    const quint32 mask = quint32(m_seen.size() - 1);
    for (int i = 0; i < count; ++i) {
        const Attribute &a = m_attributes.at(i);
        quint32 hash = 2166136261u;
        for (int k = 0; k < a.m_nameLength; ++k)
            hash = (hash ^ uchar(a.m_source[k])) * 16777619u;
        // Equal hashes prove nothing by themselves: on a taken slot the bytes are compared, and a
        // different name moves on to the next slot, wrapping at the end.
        for (quint32 slot = hash & mask;; slot = (slot + 1) & mask) {
            Seen &seen = m_seen[int(slot)];
            if (seen.stamp != m_stamp) {
                seen = Seen { m_stamp, i };
                break;
            }
            const Attribute &other = m_attributes.at(seen.attribute);
            if (other.m_nameLength == a.m_nameLength
                && std::memcmp(other.m_source, a.m_source, size_t(a.m_nameLength)) == 0)
                return false;
        }
    }
    return true;
}

bool TLXmlFastReader::readStartTag()
{
    const char *const tag = m_at;
    ++m_at;
    const char *name = nullptr;
    int length = 0;
    if (!readName(name, length))
        return false;
    // The buffer restarts at 0 for each element: its name first, then each attribute's name and
    // decoded value. For <a bc="d"> it holds "abcd", with the name at 0, bc at 1, the value at 3
    // and m_used = 4.
    m_used = 0;
    m_attributes.clear();
    QChar *out = room(length);
    if (!out)
        return false;
    for (int i = 0; i < length; ++i)
        out[i] = QChar(ushort(uchar(name[i])));
    m_used = m_nameLength = length;
    for (;;) {
        const char *from = m_at;
        while (m_at < m_end && isBlank(*m_at))
            ++m_at;
        if (m_at >= m_end)
            return false;
        // As the careful readers measure a tag: up to its closing '>', a '/' before it included.
        if ((*m_at == '>' || *m_at == '/') && m_at + (*m_at == '/' ? 1 : 0) - tag > m_limit) {
            m_tooLarge = true;
            return false;
        }
        if (*m_at == '>') {
            ++m_at;
            break;
        }
        if (*m_at == '/') {
            if (m_end - m_at < 2 || m_at[1] != '>')
                return false;
            m_at += 2;
            // An empty element gives two tokens: Start now, and End from the next call of next().
            // It is still pushed on m_open below, because that End pops it.
            m_pendingEnd = true;
            break;
        }
        if (m_at == from)
            return false; // attributes must be apart
        if (m_attributes.size() >= XmlParser::MaxAttributes) {
            m_tooLarge = true;
            return false;
        }
        Attribute attribute;
        attribute.m_text = &m_text;
        const char *attributeName = nullptr;
        int attributeLength = 0;
        if (!readName(attributeName, attributeLength))
            return false;
        // Points into the bytes held, not into m_text. It is used for the duplicate check before
        // this function returns, while no readMore() can have moved them.
        attribute.m_source = attributeName;
        attribute.m_nameAt = m_used;
        attribute.m_nameLength = attributeLength;
        out = room(attributeLength);
        if (!out)
            return false;
        for (int i = 0; i < attributeLength; ++i)
            out[i] = QChar(ushort(uchar(attributeName[i])));
        m_used += attributeLength;
        while (m_at < m_end && isBlank(*m_at))
            ++m_at;
        if (m_at >= m_end || *m_at != '=')
            return false;
        ++m_at;
        while (m_at < m_end && isBlank(*m_at))
            ++m_at;
        if (m_at >= m_end || (*m_at != '"' && *m_at != '\''))
            return false;
        const char quote = *m_at++;
        if (!readValue(quote, attribute))
            return false;
        // As the careful readers measure it: the whole tag, as written, is held at once.
        if (m_at - tag > m_limit) {
            m_tooLarge = true;
            return false;
        }
        m_attributes.append(attribute);
    }
    // The stack holds the ancestors at this point, so an element at depth maxNesting is accepted
    // and the one below it refused. m_tooLarge stays unset.
    if (m_open.size() >= XmlParser::maxNesting)
        return false;
    // The names of open elements lie end to end in m_openNames: a and bc give "abc", with entries
    // {0, 1} and {1, 2}. The entry must take the size before the name is appended.
    m_open.append(Open { m_openNames.size(), length });
    m_openNames.append(name, length);
    return m_attributes.size() < 2 || uniqueNames();
}

bool TLXmlFastReader::readCData()
{
    // 9 is the length of "<![CDATA[", which next() has already matched.
    qint64 searched = 9;
    const char *close = nullptr;
    for (;;) {
        // Past `searched` from the section's start, where a stream may have moved it.
        close = m_at + searched;
        for (;;) {
            close = static_cast<const char *>(std::memchr(close, ']', size_t(m_end - close)));
            if (!close || m_end - close < 3)
                break;
            if (close[1] == ']' && close[2] == '>')
                break;
            ++close;
        }
        if (close && m_end - close >= 3)
            break;
        // Not held whole yet: a stream reads on, up to the most a section may hold.
        if (m_moreDone || m_end - m_at > XmlParser::maxCDataBytes() + 12)
            return false;
        // The last two bytes may be the start of "]]>" cut by the end of the piece, so they are
        // searched again: with 100 bytes held, the search resumes at 98. The rest is not scanned
        // twice.
        searched = qMax<qint64>(9, m_end - m_at - 2);
        if (!readMore())
            return false;
    }
    const char *from = m_at + 9;
    // A picture's data: longer than a string may hold, it would end the program.
    if (close - from > XmlParser::maxCDataBytes()) {
        m_tooLarge = true;
        return false;
    }
    // Sized by bytes, the most units the data can decode to, and cut to the real length after the
    // loop.
    m_cdata.resize(int(close - from));
    QChar *out = m_cdata.data();
    const uchar *p = reinterpret_cast<const uchar *>(from);
    const uchar *const stop = reinterpret_cast<const uchar *>(close);
    while (p < stop) {
        const uchar c = *p;
        // Line ends would be normalised: a raw return is the careful reader's.
        if ((c >= 0x20 && c < 0x80) || c == '\n' || c == '\t') {
            *out++ = QChar(ushort(c));
            ++p;
            continue;
        }
        uint cp;
        // Raw returns and other control characters land here too, and are refused because they are
        // no valid lead byte.
        if (!readMultiByte(p, stop, cp))
            return false;
        out = put(out, cp);
    }
    m_cdata.resize(int(out - m_cdata.constData()));
    m_at = close + 3;
    return true;
}

bool TLXmlFastReader::readEndTag()
{
    m_at += 2;
    const char *name = nullptr;
    int length = 0;
    if (!readName(name, length))
        return false;
    while (m_at < m_end && isBlank(*m_at))
        ++m_at;
    if (m_at >= m_end || *m_at != '>')
        return false;
    ++m_at;
    if (m_open.isEmpty())
        return false;
    const Open open = m_open.last();
    // The name must be that of the innermost open element, so </a> is refused while a b inside it
    // is still open.
    if (open.length != length || std::memcmp(m_openNames.constData() + open.at, name, size_t(length)) != 0)
        return false;
    m_openNames.truncate(open.at);
    m_open.removeLast();
    m_rootDone = m_open.isEmpty();
    return true;
}

TLXmlFastReader::Token TLXmlFastReader::next()
{
    if (m_failed)
        return Token::Invalid;
    // Must come before any reading: m_at is already past the "/>", and the element is still on the
    // stack.
    if (m_pendingEnd) {
        m_pendingEnd = false;
        m_openNames.truncate(m_open.last().at);
        m_open.removeLast();
        m_rootDone = m_open.isEmpty();
        return Token::End;
    }
    if (!m_started) {
        m_started = true;
        // The 16 bytes cover the tests of readProlog(), 3 for the byte order mark and 6 for the
        // declaration's start; holdTag() then brings in the rest of the declaration.
        if (!hold(16) || !holdTag(m_limit) || !readProlog())
            return fail();
    }
    // Between elements only blanks: text, comments and the like are the careful reader's.
    for (;;) {
        while (m_at < m_end && isBlank(*m_at))
            ++m_at;
        // readMore() also returns true at the end of the source, so the loop needs m_moreDone to
        // stop.
        if (m_at < m_end || m_moreDone)
            break;
        if (!readMore())
            return fail();
    }
    // A stream holds the whole tag before it is read: our writers write no raw '>' in a
    // value, and one that does is read the careful way.
    if (!m_moreDone && (!hold(16) || !holdTag(m_limit + 1)))
        return fail();
    // Running out of bytes is a proper end only once the root is closed; an empty input or an open
    // element fails.
    if (m_at >= m_end)
        return m_rootDone ? Token::EndDocument : fail();
    if (*m_at != '<' || m_rootDone || m_end - m_at < 2)
        return fail();
    if (m_at[1] == '/')
        return readEndTag() ? Token::End : fail();
    if (m_at[1] == '!' && !m_open.isEmpty() && m_end - m_at >= 9 && std::memcmp(m_at, "<![CDATA[", 9) == 0)
        return readCData() ? Token::CData : fail();
    if (m_at[1] == '?' || m_at[1] == '!')
        return fail();
    return readStartTag() ? Token::Start : fail();
}

bool TLXmlFastReader::readRoot() { return next() == Token::Start; }

// False means that the parent's end was consumed, or that reading failed, which failed() tells
// apart. Each child entered must be finished first: in <a><b/><c/></a> the call after b takes b's
// own end and gives false, and the one after that gives c.
bool TLXmlFastReader::nextChildElement()
{
    Token token = next();
    while (token == Token::CData)
        token = next();
    return token == Token::Start;
}

void TLXmlFastReader::skipElement()
{
    // Starts at 1 for the element already entered, and consumes its end tag too, so
    // nextChildElement() can follow directly.
    for (int open = 1; open > 0;) {
        const Token token = next();
        if (token == Token::Start)
            ++open;
        else if (token == Token::End)
            --open;
        else if (token != Token::CData)
            return;
    }
}

// Walks the remaining tokens so that faults after the part of interest are found as well; the
// outcome is read from failed().
void TLXmlFastReader::readToEnd()
{
    for (;;) {
        const Token token = next();
        if (token == Token::Invalid || token == Token::EndDocument)
            return;
    }
}

// Call it just after an element was entered, since its name and attributes are taken from the
// current state. On success its end tag is consumed. The element returned is not attached to
// `owner`'s tree; placing it is left to the caller.
QDomElement TLXmlFastReader::readDomElement(QDomDocument &owner)
{
    const auto makeElement = [this, &owner]() {
        QDomElement element = owner.createElement(name().toString());
        for (const Attribute &attribute : qAsConst(m_attributes))
            element.setAttribute(attribute.qualifiedName().toString(), attribute.value().toString());
        return element;
    };
    const QDomElement top = makeElement();
    // QDomElement is a handle to a shared node, so children added through this stack also appear
    // under `top`. The stack stands in for recursion.
    QVector<QDomElement> open { top };
    while (!open.isEmpty()) {
        switch (next()) {
        case Token::Start: {
            QDomElement child = makeElement();
            open.last().appendChild(child);
            open.append(child);
            break;
        }
        case Token::End:
            open.removeLast();
            break;
        case Token::CData:
            open.last().appendChild(owner.createCDATASection(m_cdata));
            break;
        case Token::EndDocument:
        case Token::Invalid:
            // After a failure this holds just what was read up to there, so the caller must ask
            // failed() before using it.
            return top;
        }
    }
    return top;
}
