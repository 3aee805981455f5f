#pragma once
// The gallery of template tiles on the File view's New page: an icon-mode list that hosts
// TemplateItem tiles as item widgets and keeps at most one of them checked.

#include <QList>
#include <QListWidget>
#include <QSize>

class TemplateItem;

class TemplateListWidget : public QListWidget
{
    Q_OBJECT
public:
    explicit TemplateListWidget(QWidget *parent = nullptr);

    void addTemplateItem(TemplateItem *item);
    void insertTemplateItem(int row, TemplateItem *item);
    void clearItem();
    void deleteItem(int index);
    TemplateItem *templateItem(int index) const;
    int currentTemplateIndex() const { return m_currentIndex; }
    int templateCount() const { return m_items.size(); }

signals:
    void templateItemClicked(int index);
    void templateItemDoubleClicked(int index);
    void templateMenuRequested(int index);

public slots:
    void releasedTemplatesItem();
    void doubleClickedTemplatesItem();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void connectItem(QListWidgetItem *row, TemplateItem *item);
    void uncheckAll();

    int m_currentIndex = -1;
    QSize m_itemSize { 200, 200 };
    bool m_inDoubleClick = false;
    QList<TemplateItem *> m_items;
};
