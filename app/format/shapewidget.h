#pragma once
// The format pane's bar-fill panel, which nothing shows: a hatch gallery, a foreground colour,
// shade/tint and transparency values, and two switches that highlight critical or delayed
// tasks in the chart (never both). The main window resets the switches whenever a document is
// created or opened. The fill settings stay in the panel: they reach no document, so they
// record no undo step; a change is announced through hatchChanged for whoever listens.
#include "format/tlpaint.h"

#include <QColor>
#include <QWidget>

class FormatHost;
class LayoutMenu;
class QCheckBox;
class QSpinBox;
class StyleButton;
namespace Ribbon {
class RibbonGallery;
class RibbonGalleryGroup;
class RibbonGalleryItem;
class Slider;
}

class ShapeWidget : public QWidget
{
    Q_OBJECT
public:
    ShapeWidget(QWidget *parent, FormatHost *mainWindow);
    ~ShapeWidget() override;

    // The change codes of hatchChanged.
    enum Change : unsigned
    {
        HatchPattern = 505,
        ForegroundColor = 506
    };
    // The gallery's fixed items before the custom patterns.
    static const int s_hatchStyles = 15;

    // Unchecks both switches; the document is not touched.
    void initializeShapeWidget();
    // Refills the hatch gallery from the panel's fill and checks the fill's hatch style.
    void updateHatchType();

    QCheckBox *criticalBox() const { return m_criticalBox; }
    QCheckBox *delayedBox() const { return m_delayedBox; }
    Ribbon::RibbonGallery *hatchGallery() const { return m_hatchGallery; }
    Ribbon::RibbonGallery *foregroundGallery() const { return m_foreGallery; }
    StyleButton *foregroundButton() const { return m_foreButton; }
    QSpinBox *shadeBox() const { return m_shadeBox; }
    QSpinBox *transparencyBox() const { return m_transparencyBox; }
    Ribbon::Slider *shadeSlider() const { return m_shadeSlider; }
    Ribbon::Slider *transparencySlider() const { return m_transparencySlider; }
    const TLPaint &fill() const { return m_fill; }
    // The foreground colour as the button shows it, transparency applied.
    QColor foregroundColor() const { return m_foreColor; }

signals:
    void hatchChanged(unsigned int code, bool preview);

public slots:
    void CriticalClicked();
    void DelayedClicked();
    void hatchTypeItemClicked(Ribbon::RibbonGalleryItem *item);
    void fHatchColorItemClicked(Ribbon::RibbonGalleryItem *item);
    void foreMoreFillColor();

private:
    void switchHighlight(bool critical);
    QLayout *sliderRow(Ribbon::Slider *&slider, QSpinBox *&box);

    FormatHost *m_mainWindow = nullptr;
    TLPaint m_fill;
    QColor m_foreColor;
    // Raised while the shade/tint controls follow a chosen colour.
    bool m_settingShade = false;
    QCheckBox *m_criticalBox = nullptr;
    QCheckBox *m_delayedBox = nullptr;
    StyleButton *m_hatchButton = nullptr;
    LayoutMenu *m_hatchMenu = nullptr;
    Ribbon::RibbonGallery *m_hatchGallery = nullptr;
    Ribbon::RibbonGalleryGroup *m_hatchGroup = nullptr;
    StyleButton *m_foreButton = nullptr;
    LayoutMenu *m_foreMenu = nullptr;
    Ribbon::RibbonGallery *m_foreGallery = nullptr;
    Ribbon::Slider *m_shadeSlider = nullptr;
    QSpinBox *m_shadeBox = nullptr;
    Ribbon::Slider *m_transparencySlider = nullptr;
    QSpinBox *m_transparencyBox = nullptr;
};
