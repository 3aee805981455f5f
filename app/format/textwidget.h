#pragma once
// The "Text" tab of the format pane: the two labels the Gantt chart draws for the active task,
// the one inside its bar ("I") and the one after its end ("Be"), each with text, font family,
// style, size and colour. Every edit is one undoable "Modify" step.
#include "ribbonkit/ribbongalleryitem.h"

#include "document/taskedits.h"

#include <QWidget>

class CheckBox;
class ComboBox;
class FormatHost;
class LayoutMenu;
class QLineEdit;
class StyleButton;
class TLDocument;
class TLFontComboBox;
class TLTaskInfo;
namespace Ribbon {
class RibbonGallery;
}

class TextWidget : public QWidget
{
    Q_OBJECT
public:
    explicit TextWidget(QWidget *parent = nullptr);
    ~TextWidget() override;

    // Ignores a null host.
    void setmainWindow(FormatHost *mainWindow);
    void updateTextPage(bool i, bool be);
    void updateTextPageInfoPage(TLTaskInfo *task);
    bool getITextFlag() const { return m_iTextFlag; }
    void setITextFlag(bool on) { m_iTextFlag = on; }
    bool getBeTextFlag() const { return m_beTextFlag; }
    void setBeTextFlag(bool on) { m_beTextFlag = on; }

    CheckBox *iTextCheck() const { return m_iTextCheck; }
    CheckBox *beTextCheck() const { return m_beTextCheck; }
    QLineEdit *iTextEdit() const { return m_iTextEdit; }
    QLineEdit *beTextEdit() const { return m_beTextEdit; }
    TLFontComboBox *iFontBox() const { return m_iFontBox; }
    TLFontComboBox *beFontBox() const { return m_beFontBox; }
    ComboBox *iStyleBox() const { return m_iStyleBox; }
    ComboBox *beStyleBox() const { return m_beStyleBox; }
    ComboBox *iSizeBox() const { return m_iSizeBox; }
    ComboBox *beSizeBox() const { return m_beSizeBox; }
    StyleButton *iColorButton() const { return m_iColorButton; }
    StyleButton *beColorButton() const { return m_beColorButton; }
    Ribbon::RibbonGallery *iColorGallery() const { return m_iColorGallery; }
    Ribbon::RibbonGallery *beColorGallery() const { return m_beColorGallery; }

public slots:
    void m_ITextRadio_cliked();
    void m_beTextRadio_cliked();
    void m_ItextEditFinish();
    void m_BetextEditFinish();
    void m_IFontNameSelect(const QString &family);
    void m_beFontNameSelect(const QString &family);
    void m_Ifontdesign(const QString &design);
    void m_befontdesign(const QString &design);
    void m_IfontSize(int index);
    void m_befontSize(int index);
    void I_TextColorItemClicked(Ribbon::RibbonGalleryItem *item);
    void be_TextColorItemClicked(Ribbon::RibbonGalleryItem *item);
    void TextmoreColor();

private:
    QLayout *buildGroup(bool inside);
    LayoutMenu *colorPopup(Ribbon::RibbonGallery *&gallery);
    void fillGroup(bool inside, TLTaskInfo *task);
    // Takes the current document and its active task; false without either.
    bool takeTask();
    // One "Modify" step around a change of the active task, then the views repaint.
    // One part of the current task's label inside its bar or beside it, as one step.
    void editLabel(bool inside, TLTaskEdits::LabelPart part, const QVariant &value);
    // A colour for one label: shown, stored as one step, remembered among the recent colours.
    void applyColor(bool inside, const QColor &color);
    QList<QWidget *> groupControls(bool inside) const;

    FormatHost *m_mainWindow = nullptr;
    TLTaskInfo *m_task = nullptr;
    TLDocument *m_document = nullptr;
    CheckBox *m_iTextCheck = nullptr;
    QLineEdit *m_iTextEdit = nullptr;
    TLFontComboBox *m_iFontBox = nullptr;
    ComboBox *m_iStyleBox = nullptr;
    ComboBox *m_iSizeBox = nullptr;
    StyleButton *m_iColorButton = nullptr;
    bool m_iTextFlag = false;
    bool m_beTextFlag = false;
    CheckBox *m_beTextCheck = nullptr;
    QLineEdit *m_beTextEdit = nullptr;
    TLFontComboBox *m_beFontBox = nullptr;
    ComboBox *m_beStyleBox = nullptr;
    ComboBox *m_beSizeBox = nullptr;
    StyleButton *m_beColorButton = nullptr;
    LayoutMenu *m_iColorMenu = nullptr;
    LayoutMenu *m_beColorMenu = nullptr;
    Ribbon::RibbonGallery *m_iColorGallery = nullptr;
    Ribbon::RibbonGallery *m_beColorGallery = nullptr;
};
