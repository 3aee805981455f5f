#pragma once

#include <QPointer>
#include <QToolButton>

namespace Ribbon {

class RibbonBackstageView;

// The File button at the left of the tab row; it opens its backstage view after triggered().
class RibbonSystemButton : public QToolButton
{
    Q_OBJECT
public:
    explicit RibbonSystemButton(QWidget *parent = nullptr);

    void setBackstage(RibbonBackstageView *backstage);
    RibbonBackstageView *backstage() const;
    void setShowAccessKeys(bool on);

    QSize sizeHint() const override;

signals:
    void triggered();

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void onClicked();
    bool drawsOrb() const;

    QPointer<RibbonBackstageView> m_backstage;
    bool m_hover = false;
    bool m_accessKeys = false;
};

} // namespace Ribbon
