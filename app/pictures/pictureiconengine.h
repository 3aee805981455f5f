#pragma once

#include <QIcon>
#include <QIconEngine>

#include <functional>

// An icon of one picture, read from its file (or drawn) when it is first drawn or measured
// rather than when it is made. Reading decodes the file: the window makes many more icons than its first picture shows
// (the icons of ribbon groups, which show only when the ribbon is too narrow for them, menu
// entries, the other tabs' commands), and reading them all as they were made took a fifth of
// the time the window took to build.
class PictureIconEngine : public QIconEngine
{
public:
    explicit PictureIconEngine(const QString &path);
    // The icon make gives, made when first needed.
    explicit PictureIconEngine(std::function<QIcon()> make);

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    void addPixmap(const QPixmap &pixmap, QIcon::Mode mode, QIcon::State state) override;
    void addFile(const QString &fileName, const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QString key() const override;
    QIconEngine *clone() const override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) const override;
    void virtual_hook(int id, void *data) override;

    // Whether the file has been read: for the tests.
    bool isRead() const { return m_read; }

private:
    QIcon &icon() const;

    std::function<QIcon()> m_make;
    mutable QIcon m_icon;
    mutable bool m_read = false;
};
