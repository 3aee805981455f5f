/*
 * Checks how a watermark is painted, saved to XML and read back, by driving TLWatermark through
 * its public fields and methods. Painting tests draw onto a transparent image and measure the
 * rectangle of pixels that gained alpha, so positions and sizes are compared in page units, on a
 * page 1000 wide and 800 high. Saving tests build a DOM element with saveTo and inspect it or hand
 * it to parse, while reading tests feed parse small hand-written XML. Picture tests make PNG bytes
 * in memory, including ones whose header claims a size the pixel data does not have. Each test
 * creates its own marks and documents, so no test relies on another having run first.
 */
#include "format/tlwatermark.h"

#include <QImageReader>
#include <QtTest>

namespace {

// The default size equals the page the watermark is laid out on. The transparent fill is
// essential: a new QImage holds undefined pixels, and inkBox counts whatever has alpha above zero.
QImage blank(int w = 1000, int h = 800)
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    return img;
}

// Goes through QImage so that the colour fills an exact pixel size. QPixmap needs a running GUI
// application, so this can be called only from inside the tests.
QPixmap solid(int w, int h, const QColor &c)
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(c);
    return QPixmap::fromImage(img);
}

// The smallest rectangle holding every inked pixel; null when nothing is inked.
QRect inkBox(const QImage &img)
{
    // A default QRect is null, and uniting a null rectangle with another gives the other, so the
    // first inked pixel sets the box without a special case. With no ink the null box is returned,
    // which the tests compare with QRect().
    QRect box;
    for (int y = 0; y < img.height(); ++y) {
        // Reading a scan line as QRgb values holds only for 32-bit formats, so callers must pass
        // images such as the ARGB32 ones from blank. Colour plays no part: a pixel with alpha 1
        // counts as ink.
        const QRgb *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            if (qAlpha(line[x]) > 0)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// The mark is taken by non-const reference because draw changes it: drawFlag is reset to 0. A
// larger image than the page can be asked for, to see whether anything is painted outside the
// page.
QImage painted(TLWatermark &mark, int w = 1000, int h = 800)
{
    QImage img = blank(w, h);
    QPainter p(&img);
    mark.draw(p);
    // Ends painting before the image is handed back, so no active painter still refers to it.
    p.end();
    return img;
}

// The buffer writes straight into the byte array, so the array is complete once save returns. PNG
// is lossless, which lets the round-trip test compare exact pixels.
QByteArray pngOf(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The bitwise CRC-32 that PNG uses for its chunks: start with all ones, shift right, invert at the
// end. The term 0u - (crc & 1u) is either 0 or all ones, so the polynomial is mixed in only when
// the bit shifted out is 1.
quint32 crc32(const QByteArray &data)
{
    quint32 crc = 0xFFFFFFFFu;
    for (char ch : data) {
        crc ^= quint8(ch);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A real picture whose header then claims another size, its checksum made to match.
QByteArray pngClaiming(quint32 width, quint32 height)
{
    // A PNG starts with 8 signature bytes, then the header chunk: length at 8, type at 12, width
    // at 16, height at 20 and checksum at 29. The offsets below rely on that fixed layout.
    QByteArray png = pngOf(QImage(2, 2, QImage::Format_ARGB32));
    QByteArray size(8, '\0');
    // PNG stores its integers with the high byte first, so the sizes must be converted whatever
    // the byte order of the machine.
    qToBigEndian(width, size.data());
    qToBigEndian(height, size.data() + 4);
    png.replace(16, 8, size);
    QByteArray crc(4, '\0');
    // The checksum covers the chunk type and its data but not the length: 4 + 13 = 17 bytes from
    // offset 12. Without renewing it a reader could reject the header as corrupt, and the size
    // limit would not be what is tested.
    qToBigEndian(crc32(png.mid(12, 17)), crc.data());
    png.replace(29, 4, crc);
    return png;
}

// saveTo adds its WaterMark element under the parent it is given. The search starts at the root
// made in this call, so a second call on the same document still returns the element just saved.
QDomElement savedMark(const TLWatermark &mark, QDomDocument &doc)
{
    QDomElement root = doc.createElement(QStringLiteral("Doc"));
    doc.appendChild(root);
    mark.saveTo(root, 0);
    return root.firstChildElement(QStringLiteral("WaterMark"));
}

// Replaces the whole content of the document, so a test can pass the same one again for its next
// piece of XML.
QDomElement element(QDomDocument &doc, const QString &xml)
{
    doc.setContent(xml);
    return doc.documentElement();
}

// Attribute maps in QDom have no dependable order, so the names are sorted before they are
// compared with a list.
QStringList attributeNames(const QDomElement &e)
{
    QStringList names;
    for (int i = 0; i < e.attributes().count(); ++i)
        names << e.attributes().item(i).nodeName();
    names.sort();
    return names;
}

} // namespace

// QtTest finds the private slots through the meta-object and runs each as a test. A slot ending in
// _data is not a test itself: it fills the table of rows for the slot with the same name, which
// then runs once per row.
class TestTLWatermark : public QObject
{
    Q_OBJECT
private slots:
    void defaultsSaved();
    void textSaved();
    void textRoundTrip();
    void pictureSizes_data();
    void pictureSizes();
    void pictureClippedToPage();
    void grayCopy();
    void grayCopyMadeOnce();
    void textPainting();
    void blankTextNotStretched();
    void nothingToDraw();
    void base64RoundTrip();
    void base64ReadByPython();
    void dataAttribute();
    void oversizedPictures();
    void setImageFromFile();
    void lenientReading();
    void grayTexts_data();
    void grayTexts();
    void assignAndClear();
};

// A mark of type 0 saves nothing but its Type. The other fields have defaults, yet none of them
// may appear as an attribute or a child.
void TestTLWatermark::defaultsSaved()
{
    const TLWatermark mark;
    QCOMPARE(mark.Type, 0);
    QCOMPARE(mark.Zoom, -1.0);
    QCOMPARE(mark.FontName, QStringLiteral("Arial"));
    QCOMPARE(mark.Color, QColor(160, 160, 164));
    QVERIFY(mark.Gray);
    QDomDocument doc;
    const QDomElement e = savedMark(mark, doc);
    QCOMPARE(attributeNames(e), QStringList({ "Type" }));
    QCOMPARE(e.attribute("Type"), QStringLiteral("None"));
    QVERIFY(e.firstChild().isNull());
}

// The second argument of setTextWatermark shows up as Mode: true gives 1, the diagonal layout.
// FontSize -1 means fitted to the page, and the colour is saved in #rrggbb form. Gray belongs to
// pictures and must stay out of a text mark.
void TestTLWatermark::textSaved()
{
    TLWatermark mark;
    mark.setTextWatermark(QStringLiteral("Sample"), true);
    QDomDocument doc;
    const QDomElement e = savedMark(mark, doc);
    QCOMPARE(e.attribute("Type"), QStringLiteral("Text"));
    QCOMPARE(e.attribute("FontName"), QStringLiteral("Arial"));
    QCOMPARE(e.attribute("Text"), QStringLiteral("Sample"));
    QCOMPARE(e.attribute("FontSize"), QStringLiteral("-1"));
    QCOMPARE(e.attribute("Mode"), QStringLiteral("1"));
    QCOMPARE(e.attribute("Transparency"), QStringLiteral("128"));
    QCOMPARE(e.attribute("Color"), QStringLiteral("#a0a0a4"));
    QVERIFY(!e.hasAttribute("Gray"));
}

// Each field is given a value other than its default, so a field that parse failed to read would
// show up as a mismatch. The element passes from saveTo to parse inside the DOM; base64RoundTrip
// is the test that goes through serialized text.
void TestTLWatermark::textRoundTrip()
{
    TLWatermark mark;
    mark.setTextWatermark(QStringLiteral("Draft <\"&'>"), false);
    mark.FontName = QStringLiteral("Liberation Serif");
    mark.FontSize = 40;
    mark.Transparency = 200;
    mark.Color = QColor(12, 34, 56);
    QDomDocument doc;
    const QDomElement e = savedMark(mark, doc);
    TLWatermark back;
    QVERIFY(back.parse(e, 0));
    QCOMPARE(back.Type, 2);
    QCOMPARE(back.Text, mark.Text);
    QCOMPARE(back.FontName, mark.FontName);
    QCOMPARE(back.FontSize, 40);
    QCOMPARE(back.Mode, qint16(0));
    QCOMPARE(back.Transparency, 200);
    QCOMPARE(back.Color, QColor(12, 34, 56));
}

// Zoom -1 fits the picture into the page less 150 on every side, that is 700 x 500, keeping its
// proportions. A 200 x 100 picture is limited by width: 700 / 200 = 3.5 gives 700 x 350. A 100 x
// 400 one is limited by height: 500 / 400 = 1.25 gives 125 x 500, and its left edge (1000 - 125) /
// 2 = 437.5 rounds to 438.
void TestTLWatermark::pictureSizes_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QRect>("drawn");
    QTest::newRow("wide fitted") << QSize(200, 100) << -1.0 << QRect(150, 225, 700, 350);
    QTest::newRow("tall fitted") << QSize(100, 400) << -1.0 << QRect(438, 150, 125, 500);
    QTest::newRow("zoom 2") << QSize(200, 100) << 2.0 << QRect(300, 300, 400, 200);
    // Zoom 0 draws the picture at its own size, as a zoom of 1 would.
    QTest::newRow("natural size") << QSize(200, 100) << 0.0 << QRect(400, 350, 200, 100);
    // Size and position are both rounded: 5 x 1.5 = 7.5 becomes 8 and 3 x 1.5 = 4.5 becomes 5. The
    // corner then follows from the rounded size: (1000 - 8) / 2 = 496 and (800 - 5) / 2 = 397.5,
    // which becomes 398.
    QTest::newRow("zoom halves away from zero") << QSize(5, 3) << 1.5 << QRect(496, 398, 8, 5);
}

void TestTLWatermark::pictureSizes()
{
    QFETCH(QSize, picture);
    QFETCH(double, zoom);
    QFETCH(QRect, drawn);
    TLWatermark mark;
    mark.Type = 1;
    mark.Gray = false;
    mark.Zoom = zoom;
    mark.Data = solid(picture.width(), picture.height(), Qt::red);
    // Any value but 0 will do here; the last check of this test shows that draw sets it back to 0.
    mark.drawFlag = 5;
    const QImage img = painted(mark);
    QCOMPARE(inkBox(img), drawn);
    QCOMPARE(QColor(img.pixel(drawn.center())), QColor(Qt::red));
    QCOMPARE(mark.drawFlag, 0);
}

// The image is larger than the page in both directions, so ink past the page edge would be seen.
// The picture becomes 1000 x 1000 and centred, from -100 to 900 vertically, and only rows 0 to 799
// may remain.
void TestTLWatermark::pictureClippedToPage()
{
    TLWatermark mark;
    mark.Type = 1;
    mark.Gray = false;
    mark.Zoom = 100; // 1000 x 1000 from a 10 x 10 picture
    mark.Data = solid(10, 10, Qt::blue);
    QCOMPARE(inkBox(painted(mark, 1200, 1200)), QRect(0, 0, 1000, 800));
    mark.Zoom = 1e300; // nothing sensible to show, and nothing overflows
    QCOMPARE(inkBox(painted(mark)), QRect());
}

void TestTLWatermark::grayCopy()
{
    QImage img(2, 1, QImage::Format_ARGB32);
    img.setPixel(0, 0, qRgba(255, 0, 0, 128));
    img.setPixel(1, 0, qRgba(10, 200, 30, 255));
    const QImage gray = TLWatermark::toGray(img);
    // The grey is (11 r + 16 g + 5 b) / 32 in whole numbers, cut off and not rounded: for pure red
    // 11 x 255 / 32 = 87.66 gives 87. Alpha passes through unchanged.
    QCOMPARE(gray.pixel(0, 0), qRgba(87, 87, 87, 128));
    // Works out as 3460 / 32 = 108.
    const int g = (11 * 10 + 16 * 200 + 5 * 30) / 32;
    QCOMPARE(gray.pixel(1, 0), qRgba(g, g, g, 255));

    TLWatermark mark;
    mark.Type = 1;
    mark.Zoom = 0;
    mark.Data = solid(20, 20, Qt::red);
    const QImage shown = painted(mark);
    // Gray is on by default, so painting must use the grey copy. At zoom 0 the 20 x 20 picture is
    // centred on (500, 400), which makes this pixel one of its own.
    QCOMPARE(QColor(shown.pixel(500, 400)), QColor(87, 87, 87));
}

void TestTLWatermark::grayCopyMadeOnce()
{
    TLWatermark mark;
    mark.Type = 1;
    mark.Data = solid(30, 20, Qt::green);
    // A cache key identifies the content of a pixmap and is shared by its copies, so an equal key
    // means that the grey copy was not built again.
    const qint64 first = mark.grayPicture().cacheKey();
    painted(mark);
    painted(mark);
    QCOMPARE(mark.grayPicture().cacheKey(), first); // the paints reused the same copy
    // a new picture, even set on the field directly, gets its own copy
    mark.Data = solid(30, 20, Qt::blue);
    QVERIFY(mark.grayPicture().cacheKey() != first);
    // Blue has the smallest weight: 5 x 255 / 32 gives 39.
    const int g = qGray(0, 0, 255);
    QCOMPARE(QColor(mark.grayPicture().toImage().pixel(0, 0)), QColor(g, g, g));
}

void TestTLWatermark::textPainting()
{
    TLWatermark mark;
    mark.setTextWatermark(QStringLiteral("Sample"), false);
    mark.FontSize = 40;
    // Kept as the yardstick for the diagonal case below. A null box means that no glyph was drawn
    // at all, so the test is skipped instead of failing on a machine without fonts.
    const QRect natural = inkBox(painted(mark));
    if (natural.isNull())
        QSKIP("no font to draw text with");
    // centred on the page, not stretched
    QVERIFY2(qAbs(natural.center().x() - 500) <= 2 && qAbs(natural.center().y() - 400) <= 2,
        qPrintable(QString("%1,%2").arg(natural.center().x()).arg(natural.center().y())));
    QVERIFY(natural.width() < 500 && natural.height() < 100);

    // fitted: stretched to fill the page less 100 on every side
    mark.FontSize = -1;
    const QRect fitted = inkBox(painted(mark));
    // The target runs from 100 to 899 across and 100 to 699 down, 800 x 600. The allowance of 2
    // leaves room for smoothed glyph edges.
    QVERIFY2(qAbs(fitted.left() - 100) <= 2 && qAbs(fitted.right() - 899) <= 2 && qAbs(fitted.top() - 100) <= 2
            && qAbs(fitted.bottom() - 699) <= 2,
        qPrintable(
            QString("%1 %2 %3 %4").arg(fitted.left()).arg(fitted.top()).arg(fitted.right()).arg(fitted.bottom())));

    // diagonal: rises from lower left to upper right
    mark.setTextWatermark(QStringLiteral("Sample"), true);
    mark.FontSize = 40;
    const QImage diagonal = painted(mark);
    const QRect d = inkBox(diagonal);
    QVERIFY(d.height() > natural.height() * 2);
    // Counts ink in the left quarter of the box, below and above its middle. Since y grows
    // downwards, text that rises to the right must have more ink in the lower half there.
    int leftLow = 0, leftHigh = 0;
    for (int y = d.top(); y <= d.bottom(); ++y) {
        for (int x = d.left(); x < d.left() + d.width() / 4; ++x) {
            if (qAlpha(diagonal.pixel(x, y)) > 0)
                (y > d.center().y() ? leftLow : leftHigh)++;
        }
    }
    QVERIFY(leftLow > leftHigh);
    // the colour is the grey at the watermark's opacity
    bool found = false;
    for (int x = d.left(); x <= d.right() && !found; ++x) {
        const QRgb px = diagonal.pixel(x, d.center().y());
        // Only pixels fully covered by a glyph carry the exact default opacity of 128; smoothed
        // edges have less. The scan therefore walks along the middle row until it meets one.
        if (qAlpha(px) == 128) {
            // blending at half opacity may lose one step per channel
            QVERIFY(qAbs(qRed(px) - 160) <= 1 && qAbs(qGreen(px) - 160) <= 1 && qAbs(qBlue(px) - 164) <= 1);
            found = true;
        }
    }
    QVERIFY(found);
}

void TestTLWatermark::blankTextNotStretched()
{
    // an outline without ink has an empty box: fitting it would divide by zero
    TLWatermark mark;
    mark.setTextWatermark(QStringLiteral("   "), true);
    QImage img = blank();
    // The painter is kept here instead of using painted, because the test must go on drawing with
    // it after draw returns.
    QPainter p(&img);
    p.setPen(Qt::red);
    mark.draw(p);
    p.drawPoint(3, 3); // the painter's own state is restored
    p.end();
    // One check covers both rules: ink from the blank text would enlarge the box, and a transform
    // left behind on the painter would move the point away from (3, 3).
    QCOMPARE(inkBox(img), QRect(3, 3, 1, 1));
}

void TestTLWatermark::nothingToDraw()
{
    TLWatermark mark;
    QCOMPARE(inkBox(painted(mark)), QRect());
    mark.Type = 2; // empty text
    QCOMPARE(inkBox(painted(mark)), QRect());
    mark.Type = 1; // no picture
    QCOMPARE(inkBox(painted(mark)), QRect());
    QCOMPARE(mark.drawFlag, 0);
}

// The six opaque pixels all differ, so swapped channels, rows or columns would be noticed.
void TestTLWatermark::base64RoundTrip()
{
    QImage picture(3, 2, QImage::Format_ARGB32);
    picture.setPixel(0, 0, qRgba(255, 0, 0, 255));
    picture.setPixel(1, 0, qRgba(0, 255, 0, 255));
    picture.setPixel(2, 0, qRgba(0, 0, 255, 255));
    picture.setPixel(0, 1, qRgba(1, 2, 3, 255));
    picture.setPixel(1, 1, qRgba(250, 251, 252, 255));
    picture.setPixel(2, 1, qRgba(9, 99, 199, 255));
    TLWatermark mark;
    mark.Type = 1;
    mark.Gray = false;
    mark.Zoom = 1.5;
    mark.Data = QPixmap::fromImage(picture);
    QDomDocument doc;
    const QDomElement e = savedMark(mark, doc);
    QCOMPARE(e.attribute("Type"), QStringLiteral("Picture"));
    QCOMPARE(e.attribute("Gray"), QStringLiteral("FALSE"));
    QCOMPARE(e.attribute("Zoom"), QStringLiteral("1.5"));
    const QDomNode cdata = e.firstChildElement("Data").firstChild();
    QVERIFY(cdata.isCDATASection());
    // The encoded picture must be one unbroken line, because base64 decoders in strict mode reject
    // line breaks.
    QVERIFY(!cdata.nodeValue().contains(QLatin1Char('\n')));

    // through text, as the document file carries it
    QDomDocument reread;
    QVERIFY(reread.setContent(doc.toString()));
    TLWatermark back;
    QVERIFY(back.parse(reread.documentElement().firstChildElement("WaterMark"), 0));
    QCOMPARE(back.Type, 1);
    QVERIFY(!back.Gray);
    QCOMPARE(back.Zoom, 1.5);
    // A pixmap may give its image back in another 32-bit format. Converting it first makes this a
    // comparison of pixel values.
    QCOMPARE(back.Data.toImage().convertToFormat(QImage::Format_ARGB32), picture);

    mark.Zoom = -1;
    mark.Gray = true;
    QDomDocument doc2;
    QCOMPARE(savedMark(mark, doc2).attribute("Zoom"), QStringLiteral("-1"));
    QCOMPARE(savedMark(mark, doc2).attribute("Gray"), QStringLiteral("TRUE"));
}

// Has the saved text decoded by an independent implementation, so that an error shared by the
// writing and reading sides cannot hide. The script refuses characters outside the base64
// alphabet, checks the PNG signature and header checksum, and prints the width and height.
void TestTLWatermark::base64ReadByPython()
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        QSKIP("python3 is not installed");
    TLWatermark mark;
    mark.Type = 1;
    mark.Data = solid(37, 21, Qt::magenta);
    QDomDocument doc;
    const QString text = savedMark(mark, doc).firstChildElement("Data").firstChild().nodeValue();
    QProcess py;
    py.start(python,
        { QStringLiteral("-c"),
            QStringLiteral("import base64,struct,sys,zlib\n"
                           "b=base64.b64decode(sys.stdin.read(),validate=True)\n"
                           "assert b[:8]==b'\\x89PNG\\r\\n\\x1a\\n'\n"
                           "assert zlib.crc32(b[12:29])==struct.unpack('>I',b[29:33])[0]\n"
                           "print(*struct.unpack('>II',b[16:24]))") });
    py.write(text.toLatin1());
    // The script reads its input to the end, so it would wait until the timeout if the channel
    // stayed open.
    py.closeWriteChannel();
    QVERIFY(py.waitForFinished(20000));
    QCOMPARE(py.exitCode(), 0);
    QCOMPARE(py.readAllStandardOutput().trimmed(), QByteArray("37 21"));
}

// The picture may come from a Data attribute as well as from a Data child element. The steps share
// one mark on purpose, since what happens to the picture already held is part of what is checked.
void TestTLWatermark::dataAttribute()
{
    const QByteArray b64 = pngOf(solid(4, 5, Qt::yellow).toImage()).toBase64();
    QDomDocument doc;
    TLWatermark mark;
    QVERIFY(mark.parse(element(doc, QString("<WaterMark Type=\"Picture\" Data=\"%1\"/>").arg(QString(b64))), 0));
    QCOMPARE(mark.Data.size(), QSize(4, 5));
    // a picture named by a package relationship is not carried: the picture stays
    QVERIFY(mark.parse(
        element(doc, QString("<WaterMark Type=\"Picture\"><Data Res=\"rId3\">%1</Data></WaterMark>").arg(QString(b64))),
        0));
    QCOMPARE(mark.Data.size(), QSize(4, 5));
    // a damaged picture leaves none
    QVERIFY(mark.parse(element(doc, "<WaterMark Type=\"Picture\"><Data>bm90IGEgcGljdHVyZQ==</Data></WaterMark>"), 0));
    QVERIFY(mark.Data.isNull());
    // The type is still taken over when the picture cannot be read, so the mark becomes a picture
    // mark without a picture.
    QCOMPARE(mark.Type, 1);
}

// The limit applies to each side and includes the limit itself: 16384 x 1 loads, while 16385 x 1
// and 1 x 16385 give a null picture, however few pixels they have.
void TestTLWatermark::oversizedPictures()
{
    const int limit = TLWatermark::MaxPictureSide;
    QCOMPARE(limit, 16384);
    QVERIFY(!TLWatermark::loadPicture(pngOf(QImage(limit, 1, QImage::Format_ARGB32))).isNull());
    QVERIFY(TLWatermark::loadPicture(pngOf(QImage(limit + 1, 1, QImage::Format_ARGB32))).isNull());
    QVERIFY(TLWatermark::loadPicture(pngOf(QImage(1, limit + 1, QImage::Format_ARGB32))).isNull());
    // a header claiming 100,000 x 100,000 pixels is refused before anything is decoded
    const QByteArray huge = pngClaiming(100000, 100000);
    {
        QBuffer probe;
        probe.setData(huge);
        probe.open(QIODevice::ReadOnly);
        // Shows that the forged header is readable and really reports this size. Otherwise the
        // refusal below could come from a broken file and prove nothing about the limit.
        QCOMPARE(QImageReader(&probe).size(), QSize(100000, 100000));
    }
    QVERIFY(TLWatermark::loadPicture(huge).isNull());
    TLWatermark mark;
    // Starts with a picture so that the null result shows refused data clearing the old one,
    // unlike an element without any data, which keeps it.
    mark.Data = solid(2, 2, Qt::red);
    QDomDocument doc;
    QVERIFY(mark.parse(
        element(doc, QString("<WaterMark Type=\"Picture\"><Data>%1</Data></WaterMark>").arg(QString(huge.toBase64()))),
        0));
    QVERIFY(mark.Data.isNull());
    QVERIFY(TLWatermark::loadPicture(QByteArray()).isNull());
}

void TestTLWatermark::setImageFromFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString good = dir.filePath("mark.png");
    QVERIFY(solid(12, 7, Qt::cyan).save(good, "PNG"));
    const QString big = dir.filePath("big.png");
    {
        // The inner scope closes the file, and so writes out its bytes, before setImage reads it.
        QFile f(big);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(pngClaiming(20000, 10));
    }
    TLWatermark mark;
    mark.Zoom = 3;
    mark.setImage(good);
    QCOMPARE(mark.Type, 1);
    QCOMPARE(mark.Data.size(), QSize(12, 7));
    QCOMPARE(mark.Zoom, 3.0);
    mark.setImage(big);
    QVERIFY(mark.Data.isNull());
    // Loads a picture again first, as the refused file has already left Data null and the missing
    // file would otherwise have nothing to clear.
    mark.setImage(good);
    mark.setImage(dir.filePath("missing.png"));
    QVERIFY(mark.Data.isNull());
    QCOMPARE(mark.Type, 1);
}

// Follows one mark through a series of imperfect elements, so the order matters: each step checks
// what survived from the ones before. parse returns false here only for a null element; unknown
// types and missing or malformed values still return true.
void TestTLWatermark::lenientReading()
{
    TLWatermark mark;
    mark.setTextWatermark(QStringLiteral("Keep"), true);
    mark.Color = QColor(1, 2, 3);
    QDomDocument doc;
    // With an unknown Type the other attributes are ignored too, so Text stays "Keep" and does not
    // become "x".
    QVERIFY(mark.parse(element(doc, "<WaterMark Type=\"Stamp\" Text=\"x\"/>"), 0));
    QVERIFY(mark.parse(element(doc, "<WaterMark/>"), 0));
    QCOMPARE(mark.Type, 2);
    QCOMPARE(mark.Text, QStringLiteral("Keep"));
    QVERIFY(!mark.parse(QDomElement(), 0));

    // text without colour or sizes: the old ones stay; absent names read empty
    QVERIFY(mark.parse(element(doc, "<WaterMark Type=\"Text\" Text=\"New\" FontSize=\"\"/>"), 0));
    QCOMPARE(mark.Text, QStringLiteral("New"));
    QCOMPARE(mark.FontName, QString());
    QCOMPARE(mark.FontSize, -1);
    QCOMPARE(mark.Color, QColor(1, 2, 3));
    // a colour name the toolkit does not know keeps the colour too
    QVERIFY(mark.parse(element(doc, "<WaterMark Type=\"Text\" Color=\"#zzz\" Transparency=\"x\"/>"), 0));
    QCOMPARE(mark.Color, QColor(1, 2, 3));
    // A number that cannot be read becomes 0, whereas the empty FontSize above left the old size
    // in place.
    QCOMPARE(mark.Transparency, 0);

    // a picture element without any data keeps the picture it had
    mark.Data = solid(6, 6, Qt::red);
    QVERIFY(mark.parse(element(doc, "<WaterMark Type=\"Picture\" Gray=\"FALSE\" Zoom=\"0.5\"/>"), 0));
    QCOMPARE(mark.Type, 1);
    QCOMPARE(mark.Data.size(), QSize(6, 6));
    QCOMPARE(mark.Zoom, 0.5);
    QVERIFY(!mark.Gray);
    // For type None only the type is taken over: the Zoom of 7 is ignored and 0.5 remains.
    QVERIFY(mark.parse(element(doc, "<WaterMark Type=\"None\" Zoom=\"7\"/>"), 0));
    QCOMPARE(mark.Type, 0);
    QCOMPARE(mark.Zoom, 0.5);

    // an opacity out of range is painted at the nearest valid one
    mark.setTextWatermark(QStringLiteral("Sample"), false);
    mark.Transparency = 999;
    mark.FontSize = 30;
    const QImage img = painted(mark);
    const QRect box = inkBox(img);
    // Without a usable font nothing is drawn and the check is passed over. Otherwise 999 must act
    // as 255, so at least one fully covered pixel in the middle row is opaque.
    if (!box.isNull()) {
        bool opaque = false;
        for (int x = box.left(); x <= box.right() && !opaque; ++x)
            opaque = qAlpha(img.pixel(x, box.center().y())) == 255;
        QVERIFY(opaque);
    }
}

void TestTLWatermark::grayTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("gray");
    QTest::newRow("TRUE") << "TRUE" << true;
    QTest::newRow("true") << "true" << true;
    QTest::newRow("1") << "1" << true;
    QTest::newRow("yes") << "yes" << false;
    QTest::newRow("FALSE") << "FALSE" << false;
}

void TestTLWatermark::grayTexts()
{
    QFETCH(QString, text);
    QFETCH(bool, gray);
    TLWatermark mark;
    // Starts from the opposite value, so a parse that left Gray untouched would fail in every row.
    mark.Gray = !gray;
    QDomDocument doc;
    QVERIFY(mark.parse(element(doc, QString("<WaterMark Type=\"Picture\" Gray=\"%1\"/>").arg(text)), 0));
    QCOMPARE(mark.Gray, gray);
}

// Sets fields of the source to values other than the defaults, so a field left out by assign would
// differ in the copy. drawFlag and host are the exceptions: they belong to one object and must not
// be copied.
void TestTLWatermark::assignAndClear()
{
    TLWatermark a;
    a.Type = 1;
    a.Gray = false;
    a.Zoom = 2;
    a.Text = QStringLiteral("t");
    a.FontName = QStringLiteral("f");
    a.FontSize = 9;
    a.Transparency = 10;
    a.Color = Qt::red;
    a.Mode = 1;
    a.Data = solid(3, 3, Qt::red);
    a.drawFlag = 4;
    int host = 0;
    a.host = &host;
    TLWatermark b;
    b.assign(a);
    QCOMPARE(b.Type, 1);
    QVERIFY(!b.Gray);
    QCOMPARE(b.Zoom, 2.0);
    QCOMPARE(b.Text, a.Text);
    QCOMPARE(b.FontName, a.FontName);
    QCOMPARE(b.FontSize, 9);
    QCOMPARE(b.Transparency, 10);
    QCOMPARE(b.Color, QColor(Qt::red));
    QCOMPARE(b.Mode, qint16(1));
    QCOMPARE(b.Data.size(), QSize(3, 3));
    QCOMPARE(b.drawFlag, 0);
    QVERIFY(!b.host);

    // the preview's setter acts only with a host, a text and the request
    b.setWatermark(QStringLiteral("x"), true, true);
    // The copy has no host, so the call before must change nothing. The next call fails on its
    // empty text instead, since that mark does have a host.
    QCOMPARE(b.Type, 1);
    a.setWatermark(QString(), true, true);
    QCOMPARE(a.Type, 1);
    a.setWatermark(QStringLiteral("Hover"), true, true);
    QCOMPARE(a.Type, 2);
    QCOMPARE(a.Text, QStringLiteral("Hover"));
    // The setter puts size and colour back to their defaults, replacing 9 and red, but leaves the
    // font name as it was.
    QCOMPARE(a.FontSize, -1);
    QCOMPARE(a.Color, QColor(160, 160, 164));
    QCOMPARE(a.FontName, QStringLiteral("f"));

    // clear drops the picture but keeps the type, so the mark is then a picture mark with nothing
    // to draw.
    b.clear();
    QVERIFY(b.Data.isNull());
    QCOMPARE(b.Type, 1);
}

// Supplies main with the application object that pixmaps and fonts depend on. The moc output is
// included afterwards because a Q_OBJECT class defined in a source file needs its generated code
// in the same unit.
QTEST_MAIN(TestTLWatermark)
#include "tst_tlwatermark.moc"
