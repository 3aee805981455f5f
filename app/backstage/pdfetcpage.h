#pragma once
// The Export page's PDF target: one button running the window's Gantt PDF export.
#include <QWidget>

class ExportHost;

class PdfEtcPage : public QWidget
{
    Q_OBJECT
public:
    // Stays empty unless the parent is the window (an ExportHost).
    explicit PdfEtcPage(QWidget *parent = nullptr);

public slots:
    void pdfVectorFormat();

private:
    ExportHost *m_mainWindow = nullptr;
};
