#pragma once
// The "Theme" tab of the format pane: the eight Gantt colour themes (choosing one is one
// undoable "Document Change" step) and the link lines' type, colour, width and rounding,
// which mark the document modified without an undo step.
#include "document/tldocument.h"
#include "ribbonkit/ribbongalleryitem.h"

#include <QPainterPath>
#include <QWidget>

class ComboBox;
class FormatHost;
class LayoutMenu;
class QDoubleSpinBox;
class QListWidget;
class QVBoxLayout;
class StyleButton;
class ThemeColorButton;
namespace Ribbon {
class RibbonGallery;
}

class ThemeWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ThemeWidget(QWidget *parent = nullptr);
    ~ThemeWidget() override;

    // The translated names of the eight colour themes, in order.
    static QStringList themeNames();
    static QPixmap generateColorThemeIcon(const TLDocument::GanttThemeColor &theme);
    static QPixmap generateConnectorThemeIcon(int position);
    // The picture of the theme-style tiles: two bars, a summary and a link line between them.
    static QPixmap generateThemeIcon();
    static QPainterPath drawParentGanttPath();

    void setMainWindow(FormatHost *mainWindow);
    void UpdateThemeUIState();
    void updateColorWidget();
    void updateConnectorWidget();
    void updateThemeWidget();

    QList<ThemeColorButton *> colorButtons() const { return m_colorButtons; }
    StyleButton *themeTabButton() const { return m_themeTabButton; }
    QListWidget *themeList() const { return m_themeList; }
    StyleButton *colorTabButton() const { return m_colorTabButton; }
    StyleButton *connectorTabButton() const { return m_connectorTabButton; }
    QWidget *colorPanel() const { return m_colorPanel; }
    QWidget *connectorPanel() const { return m_connectorPanel; }
    ComboBox *lineTypeBox() const { return m_lineTypeBox; }
    StyleButton *lineColorButton() const { return m_lineColorButton; }
    QDoubleSpinBox *lineWidthBox() const { return m_lineWidthBox; }
    QDoubleSpinBox *roundingBox() const { return m_roundingBox; }

public slots:
    void buttonClicked();
    void colorButtonClicked();
    void connectorlinePattern(int position);
    void lineWidth(double width);
    void roundingSize(double size);
    void ConnectorColorItemClicked(Ribbon::RibbonGalleryItem *item);
    void connectorMoreColor();
    void enterColor() { }
    void clearThemePreview() { }
    void setTheme(int) { }

private:
    void clearColorButtonList();
    void clearThemeWidget();
    void recheckColorButtons();
    // After a connector change: repaint, mark modified, refresh the ribbon.
    void connectorChanged(TLDocument *doc);
    TLDocument *document() const;

    FormatHost *m_mainWindow = nullptr;
    QStringList m_iconPaths;
    StyleButton *m_themeTabButton = nullptr;
    StyleButton *m_colorTabButton = nullptr;
    StyleButton *m_connectorTabButton = nullptr;
    QListWidget *m_themeList = nullptr;
    QWidget *m_colorPanel = nullptr;
    QWidget *m_colorSpacer = nullptr;
    QVBoxLayout *m_colorLayout = nullptr;
    QWidget *m_connectorPanel = nullptr;
    Ribbon::RibbonGallery *m_lineColorGallery = nullptr;
    ComboBox *m_lineTypeBox = nullptr;
    StyleButton *m_lineColorButton = nullptr;
    QDoubleSpinBox *m_lineWidthBox = nullptr;
    QDoubleSpinBox *m_roundingBox = nullptr;
    LayoutMenu *m_lineColorMenu = nullptr;
    QList<ThemeColorButton *> m_colorButtons;
};
