#pragma once
// A label that shows a picture, rescaled for the screen.

#include <QLabel>

class PixLabel : public QLabel
{
    Q_OBJECT
public:
    explicit PixLabel(QWidget *parent = nullptr);
    // Replaces the caller's pixmap by the rescaled copy it shows.
    void setPixmap(QPixmap &pixmap, int w, int h);
    void setPixmap(QPixmap &pixmap, QSize size);
};
