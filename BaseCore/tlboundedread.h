#pragma once

#include <QByteArray>
#include <QIODevice>

// Reads a device to its end, but never more than `limit` + 1 bytes, so a caller can tell a
// file over its limit from one at it. Reads in pieces: one read of the whole allowance would
// reserve (and clear) the allowance for every file, however small.
inline QByteArray readBounded(QIODevice &device, qint64 limit, qint64 expected = 0)
{
    QByteArray bytes;
    bytes.reserve(int(qBound<qint64>(0, expected, limit)) + 1);
    while (bytes.size() <= limit) {
        const QByteArray piece = device.read(qMin<qint64>(qint64(1) << 20, limit + 1 - bytes.size()));
        if (piece.isEmpty())
            break;
        bytes += piece;
    }
    return bytes;
}
