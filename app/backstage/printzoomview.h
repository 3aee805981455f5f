#pragma once
// The print setup dialog's sketch: the drawing page (white) against the printer's sheets
// (green hatching), with the sheet boundaries the print will cut, in zoom or fit mode.
#include <QWidget>

class PrintHost;
class TLDocument;

class PrintZoomView : public QWidget
{
    Q_OBJECT
public:
    explicit PrintZoomView(QWidget *parent = nullptr);

    void setHost(PrintHost *host) { m_host = host; }
    // Paper in centimetres, turned for orientation 1; the drawing from the host plus the
    // document's margins. Does nothing without a document.
    void setSizeIndex(int orientation, const QSizeF &paperCm, TLDocument *doc);
    void setMode(bool adjust);
    void setZoomSize(double factor);
    void setHorizontalSheet(int sheets);
    void setVerticalSheet(int sheets);

    // The sheets the sketch shows: in zoom mode as many as the zoomed drawing needs, in
    // fit mode the chosen counts; 0 x 0 while a size is missing.
    QSize sheetCount() const;
    QSizeF paperSize() const { return QSizeF(m_paperWidth, m_paperHeight); }
    QSizeF drawingSize() const { return QSizeF(m_drawingWidth, m_drawingHeight); }
    double zoom() const { return m_zoom; }
    bool adjustMode() const { return m_adjustMode; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void drawLegend(QPainter &painter);
    void drawZoomLines(QPainter &painter, int c, int r, double pw, double ph, int x0, int y0, double Sw, double Sh,
        int dx, int dy, double dw, double dh);
    void drawFitLines(QPainter &painter, double pw, double ph, int x0, int y0, double Sw, double Sh, int dx, int dy,
        double dw, double dh);

    PrintHost *m_host = nullptr;
    int m_orientation = 0;
    int m_hSheet = 1;
    int m_vSheet = 1;
    double m_paperWidth = 0.0;
    double m_paperHeight = 0.0;
    double m_drawingWidth = 0.0;
    double m_drawingHeight = 0.0;
    double m_zoom = 1.0;
    bool m_adjustMode = true;
};
