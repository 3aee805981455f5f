#pragma once
// The rows of the Theme tab's colour page: a checkable row that can carry a lock area and a
// delete area at its right end, drawn only while the pointer is over it (ThemeBaseButton),
// and the colour-theme row with its preview strip and name (ThemeColorButton).
#include <QPixmap>
#include <QToolButton>

class ThemeBaseButton : public QToolButton
{
    Q_OBJECT
public:
    explicit ThemeBaseButton(QWidget *parent = nullptr);
    ~ThemeBaseButton() override;

    void setLock(bool lock) { m_lock = lock; }
    void setCustom(bool custom);
    void setText(const QString &text) { m_text = text; }
    QString text() const { return m_text; }
    QRect lockRect() const { return m_lockRect; }
    QRect deleteRect() const { return m_deleteRect; }
    bool isOverLock() const { return m_overLock; }
    bool isHovered() const { return m_hovered; }

signals:
    void lockItem();
    void deleteItem();
    void enterItem();
    void leaveItem();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void updatePixRect();
    // The lock and delete overlays of a hovered row.
    void paintOverlays(QPainter &painter);

    int m_colorId = 0;
    bool m_lock = false;
    bool m_custom = false;
    bool m_hovered = false;
    bool m_pressLock = false;
    bool m_pressDelete = false;
    bool m_overLock = false;
    bool m_overDelete = false;
    bool m_fillHover = false;
    QRect m_lockRect;
    QRect m_deleteRect;
    QString m_text;
    QPixmap m_colorPixmap;
    QPixmap m_lockPixmap;
    QPixmap m_unlockHoverPixmap;
    QPixmap m_deletePixmap;
    QPixmap m_deleteHoverPixmap;
};

class ThemeColorButton : public ThemeBaseButton
{
    Q_OBJECT
public:
    explicit ThemeColorButton(QWidget *parent = nullptr);
    ~ThemeColorButton() override;

    void setColorPixmap(const QPixmap &pixmap) { m_colorPixmap = pixmap; }
    QPixmap colorPixmap() const { return m_colorPixmap; }
    void setColorID(int id) { m_colorId = id; }
    int getColorID() const { return m_colorId; }
    // The name as drawn: elided at its right end to the room left of the pictures.
    QString shownText() const;
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
