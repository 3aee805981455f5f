/*
 * Builds a complete GIF89a stream in memory from a list of images and one shared palette, then
 * writes it to disk in one go. Header, palette and loop extension come first; each frame then adds
 * a control block, an image descriptor and its pixels as 5-bit codes, packed by a fresh BitWriter
 * and cut into sub-blocks of at most 255 bytes. The first frame sets the size for the whole file,
 * so later frames must be at least as large.
 */
#include "gifwriter.h"

#include <QFile>

namespace {

// Packs variable-width codes least significant bit first, as GIF wants.
class BitWriter
{
public:
    void put(int code, int width)
    {
        // At most 7 bits wait here between calls. Putting 16 and then 3, both 5 bits wide, gives
        // 16 + 3 * 32 = 0x70, which goes out as one byte and leaves 2 bits.
        m_acc |= quint32(code) << m_bits;
        m_bits += width;
        while (m_bits >= 8) {
            m_bytes.append(char(m_acc & 0xff));
            m_acc >>= 8;
            m_bits -= 8;
        }
    }
    QByteArray finish()
    {
        if (m_bits > 0)
            m_bytes.append(char(m_acc & 0xff));
        return m_bytes;
    }

private:
    QByteArray m_bytes;
    quint32 m_acc = 0;
    int m_bits = 0;
};

void putWord(QByteArray &out, int value)
{
    out.append(char(value & 0xff));
    out.append(char((value >> 8) & 0xff));
}

} // namespace

// Each pixel is sent as a literal code; a clear code before the table would outgrow 5-bit codes
// keeps every code 5 bits wide, so no real compression is needed to stay valid.
bool writeAnimatedGif(const QString &path, const QList<QImage> &frames, QVector<QRgb> palette, int delayMs)
{
    if (frames.isEmpty())
        return false;
    // The 0xf3 flag byte promises exactly 16 entries, so a shorter or longer palette would shift
    // everything after it.
    palette.resize(16);
    const int w = frames.first().width();
    const int h = frames.first().height();

    QByteArray out("GIF89a");
    putWord(out, w);
    putWord(out, h);
    out.append(char(0xf3)); // global colour table of 16 entries
    out.append(char(0));
    out.append(char(0));
    for (QRgb c : palette) {
        out.append(char(qRed(c)));
        out.append(char(qGreen(c)));
        out.append(char(qBlue(c)));
    }
    out.append(QByteArray::fromHex("21ff0b4e45545343415045322e300301000000"));

    for (const QImage &frame : frames) {
        const QImage indexed = frame.convertToFormat(QImage::Format_Indexed8, palette, Qt::ThresholdDither);
        out.append(QByteArray::fromHex("21f904"));
        out.append(char(0x04));
        putWord(out, delayMs / 10);
        out.append(char(0));
        out.append(char(0));
        out.append(char(0x2c));
        putWord(out, 0);
        putWord(out, 0);
        putWord(out, w);
        putWord(out, h);
        out.append(char(0));
        out.append(char(4)); // minimum code size
        BitWriter bits;
        const int clear = 16;
        const int end = 17;
        int sinceClear = 0;
        bits.put(clear, 5);
        for (int y = 0; y < h; ++y) {
            const uchar *line = indexed.constScanLine(y);
            for (int x = 0; x < w; ++x) {
                // After a clear the next free table entry is 18 and the first literal adds none,
                // so 13 literals fill 18 to 29, below the 32 where codes grow to 6 bits.
                if (sinceClear == 13) {
                    bits.put(clear, 5);
                    sinceClear = 0;
                }
                bits.put(line[x] & 0x0f, 5);
                ++sinceClear;
            }
        }
        bits.put(end, 5);
        const QByteArray data = bits.finish();
        for (int i = 0; i < data.size(); i += 255) {
            const QByteArray block = data.mid(i, 255);
            out.append(char(block.size()));
            out.append(block);
        }
        out.append(char(0));
    }
    out.append(char(0x3b));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    return file.write(out) == out.size();
}
