#include "backstage/printpreviewwidget.h"

#include <QWheelEvent>

PrintPreviewWidget::PrintPreviewWidget(QPrinter *printer, QWidget *parent)
    : QPrintPreviewWidget(printer, parent)
    , m_printer(printer)
{
}

PrintPreviewWidget::~PrintPreviewWidget() = default;

double PrintPreviewWidget::wheelZoom(double factor, int delta) { return qBound(0.1, factor + delta / 2000.0, 2.0); }

void PrintPreviewWidget::wheelEvent(QWheelEvent *event)
{
    if (event->modifiers() == Qt::ControlModifier) {
        setZoomFactor(wheelZoom(zoomFactor(), event->angleDelta().y()));
        emit zoomFactorChanged();
        event->accept();
    } else {
        event->ignore();
    }
    QWidget::wheelEvent(event);
}
