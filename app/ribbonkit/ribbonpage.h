#pragma once

#include <QIcon>
#include <QWidget>

class QToolButton;

namespace Ribbon {

class RibbonBar;
class RibbonGroup;

// One tab of the ribbon: a row of groups. A page taken off the bar lives on with its groups; its
// actions then neither show nor fire.
class RibbonPage : public QWidget
{
    Q_OBJECT
public:
    explicit RibbonPage(const QString &title, QWidget *parent = nullptr);

    QString title() const { return m_title; }
    void setTitle(const QString &title);

    RibbonGroup *addGroup(const QIcon &icon, const QString &title);
    RibbonGroup *addGroup(const QString &title);
    int groupCount() const { return m_groups.size(); }
    RibbonGroup *group(int index) const { return m_groups.value(index); }
    QList<RibbonGroup *> groups() const { return m_groups; }

    // The bar showing this page, null while the page is off the bar.
    RibbonBar *ribbonBar() const { return m_bar; }

    QSize sizeHint() const override;

signals:
    void titleChanged(const QString &title);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;

private:
    friend class RibbonBar;
    friend class RibbonGroup;
    void registerAction(QAction *action);
    void attach(RibbonBar *bar);
    void detach();
    QList<QAction *> allActions() const;
    void layoutGroups();
    void fitGroups();
    void scrollBy(int direction);

    QString m_title;
    QList<RibbonGroup *> m_groups;
    // A page wider than the bar reduces its groups, from the last one back; one still wider
    // scrolls sideways with two arrows.
    QToolButton *m_scrollLeft;
    QToolButton *m_scrollRight;
    int m_offset = 0;
    RibbonBar *m_bar = nullptr;
};

} // namespace Ribbon
