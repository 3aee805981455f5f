#pragma once

#include "tllargepages.h"

#include <QByteArray>
#include <QIODevice>

// Reads a device to its end, but never more than `limit` + 1 bytes, so a caller can tell a
// file over its limit from one at it. The array is sized to what the caller expects and grows
// a megabyte at a time beyond it: one read of the whole allowance would reserve it for every
// file, however small. The device reads straight into the array; reading pieces and appending
// them wrote every byte twice, and each piece was memory the process had not touched yet.
inline QByteArray readBounded(QIODevice &device, qint64 limit, qint64 expected = 0)
{
    QByteArray bytes;
    bytes.resize(int(qBound<qint64>(0, expected, limit) + 1));
    TLLargePages::advise(bytes.data(), size_t(bytes.size()));
    TLLargePages::populate(bytes.data(), size_t(bytes.size()));
    qint64 size = 0;
    while (size <= limit) {
        if (size == bytes.size())
            bytes.resize(int(qMin<qint64>(limit + 1, size + (qint64(1) << 20))));
        const qint64 got = device.read(bytes.data() + size, bytes.size() - size);
        if (got <= 0)
            break;
        size += got;
    }
    bytes.resize(int(size));
    return bytes;
}
