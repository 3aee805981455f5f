#include "pictures/pictureiconengine.h"

#include "pictures/pictures.h"

#include <QFile>
#include <QPainter>

PictureIconEngine::PictureIconEngine(const QString &path)
    : m_make([path] { return QIcon(path); })
{
}

PictureIconEngine::PictureIconEngine(std::function<QIcon()> make)
    : m_make(std::move(make))
{
}

QIcon &PictureIconEngine::icon() const
{
    if (!m_read) {
        m_read = true;
        m_icon = m_make();
    }
    return m_icon;
}

void PictureIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
    // The rectangle is already the one the icon takes: centred in it, the picture stays put.
    icon().paint(painter, rect, Qt::AlignCenter, mode, state);
}

QPixmap PictureIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return icon().pixmap(size, mode, state);
}

QSize PictureIconEngine::actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return icon().actualSize(size, mode, state);
}

void PictureIconEngine::addPixmap(const QPixmap &pixmap, QIcon::Mode mode, QIcon::State state)
{
    icon().addPixmap(pixmap, mode, state);
}

void PictureIconEngine::addFile(const QString &fileName, const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    icon().addFile(fileName, size, mode, state);
}

QString PictureIconEngine::key() const { return QStringLiteral("PictureIconEngine"); }

QIconEngine *PictureIconEngine::clone() const
{
    auto *copy = new PictureIconEngine(m_make);
    copy->m_icon = m_icon;
    copy->m_read = m_read;
    return copy;
}

QList<QSize> PictureIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state) const
{
    return icon().availableSizes(mode, state);
}

void PictureIconEngine::virtual_hook(int id, void *data)
{
    switch (id) {
    case QIconEngine::IsNullHook:
        // Asked by every button as it measures itself: answered without reading the picture.
        // pictureIcon makes one only for a file that is there, drawnIcon for a picture drawn.
        *static_cast<bool *>(data) = m_read ? m_icon.isNull() : false;
        return;
    case QIconEngine::AvailableSizesHook: {
        auto *arg = static_cast<QIconEngine::AvailableSizesArgument *>(data);
        arg->sizes = icon().availableSizes(arg->mode, arg->state);
        return;
    }
    default:
        QIconEngine::virtual_hook(id, data);
    }
}

QIcon pictureIcon(const QString &path)
{
    // Some commands and groups name a picture the set does not have, and show none. Asked for
    // a file that is not there, Qt tries the name with every image suffix it knows, which loads
    // every image plugin installed: a fifth of the ribbon's construction, for the same empty icon.
    if (path.isEmpty() || !QFile::exists(path))
        return QIcon();
    return QIcon(new PictureIconEngine(path));
}

QIcon drawnIcon(std::function<QPixmap()> draw)
{
    return QIcon(new PictureIconEngine([draw] { return QIcon(draw()); }));
}
