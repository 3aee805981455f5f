#pragma once
// Two small buttons kept for completeness: a flat close button with the
// backstage's close picture, and an inert dock button.

#include <QPushButton>
#include <QToolButton>

class CloseButton : public QPushButton
{
    Q_OBJECT
public:
    explicit CloseButton(QWidget *parent = nullptr);

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
};

class RightDockButton : public QToolButton
{
    Q_OBJECT
public:
    explicit RightDockButton(QWidget *parent = nullptr);
    void setIconPath(const QString &normal, const QString &checked);
    void setBackgroundColor(const QColor &colour);
    void setChecked(bool checked);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_normalPixmap;
    QPixmap m_checkedPixmap;
    QColor m_background;
};
