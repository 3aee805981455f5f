#pragma once
// Labels that act on a click: LinkLabel emits released() on a left release and
// shows the pointing hand while clickable; SoftStartLabel swallows presses.

#include <QLabel>

class LinkLabel : public QLabel
{
    Q_OBJECT
public:
    explicit LinkLabel(QWidget *parent = nullptr);
    void setActiveClicked(bool active) { m_activeClicked = active; }
    bool activeClicked() const { return m_activeClicked; }

signals:
    void released();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    bool m_activeClicked = true;
};

class SoftStartLabel : public QLabel
{
    Q_OBJECT
public:
    explicit SoftStartLabel(QWidget *parent = nullptr);

signals:
    void released();

protected:
    void mousePressEvent(QMouseEvent *event) override;
};
