#include "document/tltaskmoves.h"

#include "model/tltaskinfo.h"

#include <cmath>
#include <cstring>
#include <utility>

namespace {
// The bits of a record's mask: two for each date (kept; kept at the same distance as the
// record before), two for each of the bar's values (kept; the same as the record before
// kept, see sameAs), one for each slack text, one for the critical mark, kept as a flip, and
// the raw bit: a record whose bar ends a distance would not give back exactly keeps them as
// they were.
constexpr int dateCount = 7;
constexpr int firstValueBit = 2 * dateCount;
constexpr int valueCount = 6;
constexpr int firstTextBit = firstValueBit + 2 * valueCount;
constexpr int criticalBit = firstTextBit + 2;
constexpr int rawBit = criticalBit + 1;

// The value of the record before that a bar value is most often the same as: a task of a
// chain begins where the one before it ends, the others repeat themselves.
constexpr int sameAs[valueCount] = { 2, 1, 2, 3, 4, 5 };

// The bar's two ends move with the dates: kept as the distance from the present end, which a
// push gives every bar of a chain alike (the same as the one before costs nothing), unless
// the record has the raw bit. The other bar values are kept as they were.
bool isDistance(int i, quint32 mask) { return (i == 0 || i == 2) && !(mask & (1u << rawBit)); }

unsigned int TLTaskPlace::*const placeDates[dateCount]
    = { &TLTaskPlace::start, &TLTaskPlace::finish, &TLTaskPlace::lateStart, &TLTaskPlace::lateFinish,
          &TLTaskPlace::linkMarkFinish, &TLTaskPlace::linkMarkStart, &TLTaskPlace::durationSecs };
unsigned int TLTaskInfo::*const taskDates[dateCount]
    = { &TLTaskInfo::Start, &TLTaskInfo::Finish, &TLTaskInfo::LateStart, &TLTaskInfo::LateFinish,
          &TLTaskInfo::LinkMarkFinish, &TLTaskInfo::LinkMarkStart, &TLTaskInfo::DurationSecs };

double &valueOf(TLTaskBars &bars, int i)
{
    switch (i) {
    case 0:
        return bars.begin.rx();
    case 1:
        return bars.begin.ry();
    case 2:
        return bars.end.rx();
    case 3:
        return bars.end.ry();
    case 4:
        return bars.countWidth;
    default:
        return bars.firstWidth;
    }
}

double &valueOf(TLTaskInfo &task, int i)
{
    switch (i) {
    case 0:
        return task.BarBegin.rx();
    case 1:
        return task.BarBegin.ry();
    case 2:
        return task.BarEnd.rx();
    case 3:
        return task.BarEnd.ry();
    case 4:
        return task.CountWidth;
    default:
        return task.FirstWidth;
    }
}

QString &textOf(TLTaskInfo &task, int i) { return i == 0 ? task.EarlySlack : task.LateSlack; }
const QString &textOf(const TLTaskPlace &place, int i) { return i == 0 ? place.earlySlack : place.lateSlack; }

bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

void putNumber(QByteArray &out, quint64 value)
{
    while (value >= 0x80) {
        out.append(char(value | 0x80));
        value >>= 7;
    }
    out.append(char(value));
}

bool getNumber(const char *&at, const char *end, quint64 &value)
{
    value = 0;
    for (int shift = 0; at < end && shift < 64; shift += 7) {
        const auto byte = quint8(*at++);
        value |= quint64(byte & 0x7f) << shift;
        if (!(byte & 0x80))
            return true;
    }
    return false;
}

quint64 zigzag(qint64 value) { return (quint64(value) << 1) ^ quint64(value >> 63); }
qint64 unzigzag(quint64 value) { return qint64(value >> 1) ^ -qint64(value & 1); }

// A bar end's distance: the bars lie on whole pixels, so a distance is mostly a small whole
// number, written in a byte or two (the low bit clear); any other as its eight bytes.
void putDistance(QByteArray &out, double distance)
{
    const bool whole = std::isfinite(distance) && std::abs(distance) < 1e15;
    const qint64 number = whole ? qint64(distance) : 0;
    if (whole && sameBits(double(number), distance)) {
        putNumber(out, zigzag(number) << 1);
        return;
    }
    putNumber(out, 1);
    out.append(reinterpret_cast<const char *>(&distance), sizeof(double));
}

bool getDistance(const char *&at, const char *end, double &distance)
{
    quint64 number = 0;
    if (!getNumber(at, end, number))
        return false;
    if (!(number & 1)) {
        distance = double(unzigzag(number >> 1));
        return true;
    }
    if (end - at < qint64(sizeof(double)))
        return false;
    std::memcpy(&distance, at, sizeof(double));
    at += sizeof(double);
    return true;
}

// A text among the kept ones: the same as the last kept one is not kept again (the slack of
// a pushed chain is mostly one text).
int textIndex(QVector<QString> &texts, const QString &text)
{
    if (texts.isEmpty() || texts.constLast() != text)
        texts.append(text);
    return texts.size() - 1;
}
} // namespace

struct TLTaskMoves::Record
{
    unsigned int id = 0;
    quint32 mask = 0;
    quint32 shift[dateCount] = {}; // kept date minus present date
    double value[valueCount] = {}; // as kept: the ends as distances (isDistance)
    int text[2] = {};

    // Keeps `was` of the bar values the mask keeps, the ends as distances from `now` where
    // those give `was` back to the bit; otherwise all as they were, with the raw bit.
    void keepValues(const double (&was)[valueCount], const double (&now)[valueCount])
    {
        mask &= ~(1u << rawBit);
        bool exact = true;
        for (int i = 0; i < valueCount; ++i) {
            if (!(mask & (1u << (firstValueBit + 2 * i))))
                continue;
            value[i] = was[i];
            if (isDistance(i, mask)) {
                const double distance = was[i] - now[i];
                exact = exact && sameBits(now[i] + distance, was[i]);
                value[i] = distance;
            }
        }
        if (exact)
            return;
        mask |= 1u << rawBit;
        for (int i = 0; i < valueCount; ++i)
            value[i] = was[i];
    }
    // The value kept, given the present one.
    double keptValue(int i, double present) const { return isDistance(i, mask) ? present + value[i] : value[i]; }
};

void TLTaskMoves::put(const Record &record, Cursor &cursor, QByteArray &out)
{
    quint32 mask = record.mask;
    for (int k = 0; k < dateCount; ++k) {
        mask &= ~(1u << (2 * k + 1));
        if ((mask & (1u << (2 * k))) && record.shift[k] == cursor.lastShift[k])
            mask |= 1u << (2 * k + 1);
    }
    double lastDistance = cursor.lastDistance;
    for (int i = 0; i < valueCount; ++i) {
        const int bit = firstValueBit + 2 * i;
        mask &= ~(1u << (bit + 1));
        if (!(mask & (1u << bit)))
            continue;
        if (isDistance(i, mask)) {
            // The end before, of this record or the one before it.
            if (sameBits(record.value[i], lastDistance))
                mask |= 1u << (bit + 1);
            lastDistance = record.value[i];
        } else if (sameBits(record.value[i], cursor.lastValue[sameAs[i]])) {
            mask |= 1u << (bit + 1);
        }
    }
    putNumber(out, zigzag(qint64(record.id) - qint64(cursor.lastId)));
    cursor.lastId = record.id;
    // No record has an empty mask: 0 stands for the mask of the record before, which the
    // tasks of one push mostly share.
    putNumber(out, mask == cursor.lastMask ? 0 : mask);
    cursor.lastMask = mask;
    for (int k = 0; k < dateCount; ++k) {
        if (!(mask & (1u << (2 * k))) || (mask & (1u << (2 * k + 1))))
            continue;
        putNumber(out, zigzag(qint32(record.shift[k])));
        cursor.lastShift[k] = record.shift[k];
    }
    for (int i = 0; i < valueCount; ++i) {
        const int bit = firstValueBit + 2 * i;
        if (!(mask & (1u << bit)) || (mask & (1u << (bit + 1))))
            continue;
        if (isDistance(i, mask))
            putDistance(out, record.value[i]);
        else
            out.append(reinterpret_cast<const char *>(&record.value[i]), sizeof(double));
    }
    // Set after the record's values were all compared: each with the record before.
    for (int i = 0; i < valueCount; ++i) {
        if ((mask & (1u << (firstValueBit + 2 * i))) && !isDistance(i, mask))
            cursor.lastValue[i] = record.value[i];
    }
    cursor.lastDistance = lastDistance;
    for (int i = 0; i < 2; ++i) {
        if (mask & (1u << (firstTextBit + i)))
            putNumber(out, quint64(record.text[i]));
    }
}

bool TLTaskMoves::get(const char *&at, const char *end, Cursor &cursor, Record &record)
{
    quint64 number = 0;
    if (!getNumber(at, end, number))
        return false;
    record.id = unsigned(qint64(cursor.lastId) + unzigzag(number));
    cursor.lastId = record.id;
    if (!getNumber(at, end, number))
        return false;
    record.mask = number == 0 ? cursor.lastMask : quint32(number);
    cursor.lastMask = record.mask;
    for (int k = 0; k < dateCount; ++k) {
        if (!(record.mask & (1u << (2 * k))))
            continue;
        if (!(record.mask & (1u << (2 * k + 1)))) {
            if (!getNumber(at, end, number))
                return false;
            cursor.lastShift[k] = quint32(qint32(unzigzag(number)));
        }
        record.shift[k] = cursor.lastShift[k];
    }
    double lastDistance = cursor.lastDistance;
    for (int i = 0; i < valueCount; ++i) {
        const int bit = firstValueBit + 2 * i;
        if (!(record.mask & (1u << bit)))
            continue;
        const bool distance = isDistance(i, record.mask);
        if (record.mask & (1u << (bit + 1))) {
            record.value[i] = distance ? lastDistance : cursor.lastValue[sameAs[i]];
        } else if (distance) {
            if (!getDistance(at, end, record.value[i]))
                return false;
        } else {
            if (end - at < qint64(sizeof(double)))
                return false;
            std::memcpy(&record.value[i], at, sizeof(double));
            at += sizeof(double);
        }
        if (distance)
            lastDistance = record.value[i];
    }
    for (int i = 0; i < valueCount; ++i) {
        if ((record.mask & (1u << (firstValueBit + 2 * i))) && !isDistance(i, record.mask))
            cursor.lastValue[i] = record.value[i];
    }
    cursor.lastDistance = lastDistance;
    for (int i = 0; i < 2; ++i) {
        if (!(record.mask & (1u << (firstTextBit + i))))
            continue;
        if (!getNumber(at, end, number))
            return false;
        record.text[i] = int(number);
    }
    return true;
}

void TLTaskMoves::append(unsigned int id, const TLTaskPlace &was, const TLTaskPlace &now)
{
    Record record;
    record.id = id;
    for (int k = 0; k < dateCount; ++k) {
        if (was.*placeDates[k] == now.*placeDates[k])
            continue;
        record.mask |= 1u << (2 * k);
        record.shift[k] = was.*placeDates[k] - now.*placeDates[k];
    }
    TLTaskBars wasBars = was.bars;
    TLTaskBars nowBars = now.bars;
    double wasValues[valueCount];
    double nowValues[valueCount];
    for (int i = 0; i < valueCount; ++i) {
        wasValues[i] = valueOf(wasBars, i);
        nowValues[i] = valueOf(nowBars, i);
        if (!sameBits(wasValues[i], nowValues[i]))
            record.mask |= 1u << (firstValueBit + 2 * i);
    }
    record.keepValues(wasValues, nowValues);
    for (int i = 0; i < 2; ++i) {
        const QString &text = textOf(was, i);
        if (text.isSharedWith(textOf(now, i)) || text == textOf(now, i))
            continue;
        record.mask |= 1u << (firstTextBit + i);
        record.text[i] = textIndex(m_texts, text);
    }
    if (was.critical != now.critical)
        record.mask |= 1u << criticalBit;
    if (record.mask == 0)
        return;
    put(record, m_end, m_bytes);
    ++m_count;
}

void TLTaskMoves::exchange(const std::function<TLTaskInfo *(unsigned int)> &taskOf)
{
    QByteArray bytes;
    bytes.reserve(m_bytes.size());
    QVector<QString> texts;
    Cursor in;
    Cursor out;
    const char *at = m_bytes.constData();
    const char *end = at + m_bytes.size();
    Record record;
    for (int n = 0; n < m_count && get(at, end, in, record); ++n) {
        TLTaskInfo *task = taskOf(record.id);
        for (int k = 0; task && k < dateCount; ++k) {
            if (!(record.mask & (1u << (2 * k))))
                continue;
            unsigned int &date = task->*taskDates[k];
            date += record.shift[k];
            record.shift[k] = 0u - record.shift[k];
        }
        if (task) {
            double present[valueCount] = {};
            double given[valueCount] = {};
            for (int i = 0; i < valueCount; ++i) {
                if (!(record.mask & (1u << (firstValueBit + 2 * i))))
                    continue;
                double &value = valueOf(*task, i);
                present[i] = value;
                given[i] = record.keptValue(i, value);
                value = given[i];
            }
            record.keepValues(present, given);
        }
        for (int i = 0; i < 2; ++i) {
            if (!(record.mask & (1u << (firstTextBit + i))))
                continue;
            QString kept = m_texts.value(record.text[i]);
            if (task)
                std::swap(textOf(*task, i), kept);
            record.text[i] = textIndex(texts, kept);
        }
        if (task && (record.mask & (1u << criticalBit)))
            task->CriticalPath = !task->CriticalPath;
        put(record, out, bytes);
    }
    m_bytes = std::move(bytes);
    m_texts = std::move(texts);
    m_end = out;
}

qsizetype TLTaskMoves::bytes() const
{
    qsizetype size = m_bytes.capacity() + m_texts.capacity() * qsizetype(sizeof(QString));
    for (const QString &text : m_texts)
        size += text.capacity() * qsizetype(sizeof(QChar));
    return size;
}

QVector<unsigned int> TLTaskMoves::ids() const
{
    QVector<unsigned int> ids;
    ids.reserve(m_count);
    Cursor cursor;
    const char *at = m_bytes.constData();
    const char *end = at + m_bytes.size();
    Record record;
    for (int n = 0; n < m_count && get(at, end, cursor, record); ++n)
        ids.append(record.id);
    return ids;
}

void TLTaskMoves::clear()
{
    m_bytes.clear();
    m_texts.clear();
    m_count = 0;
    m_end = Cursor();
}

void TLTaskMoves::squeeze()
{
    m_bytes.squeeze();
    m_texts.squeeze();
}
