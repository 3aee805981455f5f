#pragma once
// The modal "Custom Watermark" dialog: none, a picture (scale, grey) or a text (wording, font,
// size, colour, transparency, level or diagonal) for the current document's page watermark.
// It edits a working copy and writes it into the document on Apply and, through the main
// window, after OK; each such write is one undoable "Document Change" step.
#include "ribbonkit/ribbongalleryitem.h"
#include "widgets/dialog.h"

#include "format/tlwatermark.h"

class CheckBox;
class FormatHost;
class QAbstractButton;
class QComboBox;
class QDialogButtonBox;
class QFontComboBox;
class QPushButton;
class QRadioButton;
class StyleButton;
namespace Ribbon {
class OfficePopupMenu;
class RibbonGallery;
}

class WaterMarkDialog : public Dialog
{
    Q_OBJECT
public:
    explicit WaterMarkDialog(QWidget *parent);
    ~WaterMarkDialog() override;

    // Writes the dialog's choice into the current document as one undoable step and marks
    // the document modified.
    void applyWatermark();

    const TLWatermark &watermark() const { return m_watermark; }
    QString picturePath() const { return m_picturePath; }
    QRadioButton *noRadioBtn() const { return m_noRadioBtn; }
    QRadioButton *picRadioBtn() const { return m_picRadioBtn; }
    QRadioButton *textRadioBtn() const { return m_textRadioBtn; }
    QWidget *pictureArea() const { return m_picArea; }
    QWidget *textArea() const { return m_textArea; }
    QComboBox *scaleBox() const { return m_scaleBox; }
    CheckBox *grayBox() const { return m_grayBox; }
    QComboBox *textBox() const { return m_textBox; }
    QFontComboBox *fontBox() const { return m_fontBox; }
    QComboBox *sizeBox() const { return m_sizeBox; }
    StyleButton *colorButton() const { return m_colorButton; }
    CheckBox *semitransparentBox() const { return m_semitransparentBox; }
    QRadioButton *horizontalRadio() const { return m_horizontalRadio; }
    QRadioButton *diagonalRadio() const { return m_diagonalRadio; }
    QDialogButtonBox *buttonBox() const { return m_buttonBox; }
    Ribbon::RibbonGallery *colorGallery() const { return m_colorGallery; }
    QColor buttonColor() const;

public slots:
    void on_noRadioBtn_clicked();
    void on_picRadioBtn_clicked();
    void on_textRadioBtn_clicked();
    void on_selPicureBtn_released();
    void on_buttonBox_clicked(QAbstractButton *button);
    void colorItemClicked(Ribbon::RibbonGalleryItem *item);
    void moreColor();
    void watermark_accept();
    void showColorPanel() { }

private:
    void CreateWaterMarkUI();
    void initDialog();
    void updateUi(int kind);
    void setButtonColor(const QColor &color);

    TLWatermark m_watermark;
    FormatHost *m_mainWindow = nullptr;
    QString m_picturePath;
    QRadioButton *m_noRadioBtn = nullptr;
    QRadioButton *m_picRadioBtn = nullptr;
    QRadioButton *m_textRadioBtn = nullptr;
    QWidget *m_picArea = nullptr;
    QWidget *m_textArea = nullptr;
    QPushButton *m_selPicureBtn = nullptr;
    QComboBox *m_scaleBox = nullptr;
    CheckBox *m_grayBox = nullptr;
    QComboBox *m_textBox = nullptr;
    QFontComboBox *m_fontBox = nullptr;
    QComboBox *m_sizeBox = nullptr;
    StyleButton *m_colorButton = nullptr;
    CheckBox *m_semitransparentBox = nullptr;
    QRadioButton *m_horizontalRadio = nullptr;
    QRadioButton *m_diagonalRadio = nullptr;
    QDialogButtonBox *m_buttonBox = nullptr;
    Ribbon::OfficePopupMenu *m_colorMenu = nullptr;
    Ribbon::RibbonGallery *m_colorGallery = nullptr;
};
