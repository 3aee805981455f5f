#ifndef BIFFSTREAMS_H
#define BIFFSTREAMS_H

// Small builders of BIFF8 record streams for tests.

#include "biff/littleendian.h"

#include <QByteArray>

namespace BiffStreams {

inline QByteArray le16(int v)
{
    char b[2];
    OleStorage::LittleEndian::put16(b, uint16_t(v));
    return QByteArray(b, 2);
}

inline QByteArray le32(qint64 v)
{
    char b[4];
    OleStorage::LittleEndian::put32(b, uint32_t(v));
    return QByteArray(b, 4);
}

inline QByteArray le64(double v)
{
    QByteArray b(8, '\0');
    memcpy(b.data(), &v, 8);
    return b;
}

class Stream
{
public:
    Stream &add(uint16_t code, const QByteArray &body)
    {
        bytes += le16(code) + le16(body.size()) + body;
        return *this;
    }
    Stream &bof(int type) { return add(0x0809, le16(0x0600) + le16(type) + QByteArray(12, '\0')); }
    Stream &eof() { return add(0x000A, QByteArray()); }
    QByteArray bytes;
};

} // namespace BiffStreams

#endif
