// Built as a static plugin: the moc output below is included here, and the precompiled
// header (which brings qplugin.h without this) is not used for this file.
#define QT_STATICPLUGIN

#include "pictures/pictures.h"

#include <QImageIOPlugin>
#include <QImageReader>
#include <QSize>
#include <QtPlugin>

// Every picture of the program is a PNG, which Qt reads itself. But a read without a
// format first asks each image plugin installed whether it reads "png", loading them all
// (GIF, JPEG, MNG, TIFF, WebP and the libraries behind them): a fifth of the start-up
// before the splash. A plugin that claims the suffix is asked first; this one takes PNG
// content and hands it to Qt's own reader, so the other plugins are loaded only when a
// picture of their kind is read.
namespace {

const QByteArray &pngSignature()
{
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    return signature;
}

// Set while the handler has Qt's own reader read the picture.
thread_local bool t_reading = false;

bool startsAsPng(QIODevice *device) { return device && device->isReadable() && device->peek(8) == pngSignature(); }

class PngFirstHandler : public QImageIOHandler
{
public:
    bool canRead() const override
    {
        if (!startsAsPng(device()))
            return false;
        setFormat("png");
        return true;
    }

    bool read(QImage *image) override
    {
        // A second read finds the device at the end: one picture a file, as Qt's reader.
        if (!canRead())
            return false;
        // Named "png" and kept from guessing, the reader asks only the plugin that claims
        // the name (this one, which declines while it reads) and then takes its own.
        QImageReader reader(device(), "png");
        reader.setAutoDetectImageFormat(false);
        t_reading = true;
        const bool done = reader.read(image);
        t_reading = false;
        return done;
    }

    bool supportsOption(ImageOption option) const override { return option == Size; }

    QVariant option(ImageOption option) const override
    {
        // The size from the header chunk, which always comes first, without decoding.
        if (option != Size || !startsAsPng(device()))
            return QVariant();
        const QByteArray head = device()->peek(24);
        if (head.size() < 24)
            return QVariant();
        auto word = [&head](int at) {
            return int(quint32(quint8(head[at])) << 24 | quint32(quint8(head[at + 1])) << 16
                | quint32(quint8(head[at + 2])) << 8 | quint32(quint8(head[at + 3])));
        };
        return QSize(word(16), word(20));
    }
};

} // namespace

class PngFirstPlugin : public QImageIOPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QImageIOHandlerFactoryInterface_iid FILE "pngfirst.json")
public:
    Capabilities capabilities(QIODevice *device, const QByteArray &format) const override
    {
        // Only what is a PNG inside: anything else goes the usual way.
        if (!t_reading && (format.isEmpty() || format == "png") && startsAsPng(device))
            return CanRead;
        return {};
    }

    QImageIOHandler *create(QIODevice *device, const QByteArray &) const override
    {
        auto *handler = new PngFirstHandler;
        handler->setDevice(device);
        handler->setFormat("png");
        return handler;
    }
};

#include "pngfirst.moc"

void readPngFirst()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    qRegisterStaticPluginFunction(qt_static_plugin_PngFirstPlugin());
}
