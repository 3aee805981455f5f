#pragma once
// One row of the backstage's recent-file and recent-folder lists: a picture, the
// entry's name in bold over its location. Two tool buttons ("Top", "Close")
// are shared by all rows and move into the row under the mouse.

#include <QPixmap>
#include <QToolButton>

class QStylePainter;

class DocBtnItem : public QToolButton
{
    Q_OBJECT
public:
    explicit DocBtnItem(QWidget *parent = nullptr);
    ~DocBtnItem() override;

    void setIcon(const QPixmap &pixmap);
    QPixmap iconPixmap() const { return m_icon; }
    void draw(QStylePainter &painter);

    QString m_title;
    QString m_detail;

    // Created and connected by the Open page, deleted by the main window.
    static QToolButton *s_topBtn;
    static QToolButton *s_closeBtn;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QPixmap m_icon;
};
