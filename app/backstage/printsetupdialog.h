#pragma once
// "Print Setup": zoom ("Adjust to") or a number of sheets across and down ("Fit to"),
// two stored flags, the printer paper and drawing page lines and a live sketch. Works on
// a copy of the current document's print setup; the caller stores it back after OK.
#include "format/tlprintconfig.h"

#include <QDialog>

class PrintHost;
class PrintZoomView;
class Ui_PrintSetupDialog;

class PrintSetupDialog : public QDialog
{
    Q_OBJECT
public:
    // The parent must implement PrintHost; without a current document the sketch is not made.
    explicit PrintSetupDialog(QWidget *parent = nullptr);
    ~PrintSetupDialog() override;

    // Orientation index (0 portrait, 1 landscape) and the index of the paper among the
    // printer's supported sizes (or the standard list when the printer names none).
    void setPrintSizeIndex(int orientation, int paper);
    static int zoomSizeindexOf(int zoom);

    PrintZoomView *zoomView() const { return m_zoomView; }
    Ui_PrintSetupDialog *ui() const { return m_ui; }

    TLPrintConfig m_printConfig;

private slots:
    void on_adjustBtn_clicked(bool checked);
    void on_fitBtn_clicked(bool checked);
    void on_sizeCombo_currentTextChanged(const QString &text);
    void on_hSheetSpinBox_valueChanged(int value);
    void on_vSheetSpinBox_valueChanged(int value);
    void on_toggleicon_clicked(bool checked);
    void on_bkgnd_clicked(bool checked);

protected:
    // The sketch follows its place in the form when the dialog is wider than designed.
    void resizeEvent(QResizeEvent *event) override;

private:
    void setFitMode(bool fit);

    Ui_PrintSetupDialog *m_ui = nullptr;
    PrintHost *m_host = nullptr;
    PrintZoomView *m_zoomView = nullptr;
};
