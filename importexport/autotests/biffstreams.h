#ifndef BIFFSTREAMS_H
#define BIFFSTREAMS_H

// Small builders of BIFF8 record streams for tests.

#include "biff/compoundfile.h"
#include "biff/littleendian.h"

#include <QByteArray>
#include <QFile>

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

// A workbook stream of one sheet laid out as LibreOffice writes it: ROW records and
// cells in groups of 32 rows, but no INDEX and no DBCELL, so that a reader meets every
// cell of the sheet in one row block. Row 0 holds titles; below, even columns hold
// shared strings of their own and odd columns RK integers. The shared string table is
// cut into CONTINUE records between strings.
inline QByteArray officeShapedStream(int rows, int columns)
{
    QList<QByteArray> strings;
    Stream sheet;
    sheet.add(0x0200, le32(0) + le32(rows) + le16(0) + le16(columns) + le16(0));
    for (int first = 0; first < rows; first += 32) {
        const int last = qMin(rows, first + 32);
        for (int r = first; r < last; ++r)
            sheet.add(0x0208, le16(r) + le16(0) + le16(columns) + le16(0x00FF) + le32(0) + le32(0));
        for (int r = first; r < last; ++r) {
            for (int c = 0; c < columns; ++c) {
                const QByteArray at = le16(r) + le16(c) + le16(15);
                if (r == 0 || c % 2 == 0) {
                    sheet.add(0x00FD, at + le32(strings.size()));
                    if (r == 0)
                        strings.append(QByteArray("Column ").append(QByteArray::number(c)));
                    else
                        strings.append(QByteArray("text ").append(QByteArray::number(r * columns + c)));
                } else {
                    sheet.add(0x027E, at + le32((qint64(r) * columns + c) << 2 | 2));
                }
            }
        }
    }
    sheet.add(0x023E, le16(0x06B6) + QByteArray(16, '\0'));

    Stream globals;
    globals.bof(5);
    globals.add(0x0085, le32(0) + le16(0) + QByteArray(1, 6) + QByteArray(1, '\0') + "Sheet1");
    QByteArray piece = le32(strings.size()) + le32(strings.size());
    bool first = true;
    for (const QByteArray &text : strings) {
        const QByteArray entry = le16(text.size()) + QByteArray(1, '\0') + text;
        if (piece.size() + entry.size() > 8224) {
            globals.add(first ? 0x00FC : 0x003C, piece);
            first = false;
            piece.clear();
        }
        piece += entry;
    }
    globals.add(first ? 0x00FC : 0x003C, piece);
    globals.eof();

    Stream whole;
    whole.bytes = globals.bytes;
    whole.bof(0x10);
    whole.bytes += sheet.bytes;
    whole.eof();
    return whole.bytes;
}

// Writes `stream` as the "Workbook" stream of a new compound file.
inline bool writeWorkbookFile(const QString &path, const QByteArray &stream)
{
    OleStorage::CompoundFile file;
    const QByteArray name = QFile::encodeName(path);
    const bool ok = file.Create(name.constData()) && file.MakeFile("Workbook") == OleStorage::CompoundFile::Success
        && file.WriteFile("Workbook", stream.constData(), size_t(stream.size())) == OleStorage::CompoundFile::Success;
    file.Close();
    return ok;
}

} // namespace BiffStreams

#endif
