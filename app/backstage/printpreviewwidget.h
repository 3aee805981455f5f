#pragma once
// The Print page's live preview: Qt's preview widget on the window's printer, zoomed with
// Ctrl and the wheel between 10 % and 200 %.
#include <QPrintPreviewWidget>

class PrintPreviewWidget : public QPrintPreviewWidget
{
    Q_OBJECT
public:
    explicit PrintPreviewWidget(QPrinter *printer, QWidget *parent = nullptr);
    ~PrintPreviewWidget() override;

    QPrinter *printer() const { return m_printer; }
    // The zoom a wheel turn of `delta` eighths of a degree gives from `factor`.
    static double wheelZoom(double factor, int delta);

signals:
    void zoomFactorChanged();

protected:
    void wheelEvent(QWheelEvent *event) override;

private:
    QPrinter *m_printer = nullptr;
};
