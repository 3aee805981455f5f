#pragma once
// A pop-up menu that shows any layout of widgets on a rounded light panel with a soft shadow
// over a transparent window: the drop-down of the colour buttons and the watermark gallery.
#include <QMenu>

class QPushButton;
namespace Ribbon {
class RibbonGallery;
}

class LayoutMenu : public QMenu
{
    Q_OBJECT
public:
    explicit LayoutMenu(QWidget *parent = nullptr);
    ~LayoutMenu() override;

    // Installs the caller's content on the panel; once per menu. Margins below 15 px grow
    // to 15.
    void setLayout(QLayout *layout);
    void setBackground(const QColor &color);
    void setClickHide(bool hide) { m_clickHide = hide; }
    void setAdjust(bool adjust) { m_adjust = adjust; }
    void setColorGallery(Ribbon::RibbonGallery *gallery) { m_colorGallery = gallery; }
    QWidget *backgroundWidget() const { return m_bgWidget; }

    // The colour drop-down of the format pane: the colour gallery (211 x 169, labels, no scroll
    // bar) above a "more colours" row with the given caption; the menu adjusts to it.
    static LayoutMenu *createColorMenu(
        QWidget *parent, const QString &moreCaption, Ribbon::RibbonGallery **gallery, QPushButton **more);

    // Where a menu of this geometry goes to lie inside the screen area (edges inclusive).
    static QPoint keptOnScreen(const QRect &menu, const QRect &screen);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    bool m_clickHide = true;
    QWidget *m_bgWidget = nullptr;
    bool m_adjust = false;
    Ribbon::RibbonGallery *m_colorGallery = nullptr;
};
