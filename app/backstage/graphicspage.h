#pragma once
// The export page for pictures of the shown view (PNG, JPEG, BMP; TIFF when the image
// plugins are installed). It also holds the button metrics of every export page.
#include <QFont>
#include <QWidget>

class ExportHost;

class GraphicsPage : public QWidget
{
    Q_OBJECT
public:
    // Stays empty unless the parent is the window (an ExportHost).
    explicit GraphicsPage(QWidget *parent = nullptr);

    static QFont s_font;
    static int s_btnWidth;
    static int s_btnHeight;

    // The picture filters offered, TIFF only where Qt can write it.
    static QString pictureFilter(bool tiff);

public slots:
    void graphicsFormat();
    void tiffFormat();

private:
    void exportPicture(bool tiff);

    ExportHost *m_mainWindow = nullptr;
};
