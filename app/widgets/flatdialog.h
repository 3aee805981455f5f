#pragma once
// The plain frameless dialog base: a one-pixel border, a 24-pixel title band with
// an icon, the title and a close button, moved by dragging the band. Light and
// dark colours follow the ribbon's style at every paint. Derived dialogs place
// their content below the band themselves.

#include <QDialog>
#include <QPen>
#include <QPixmap>

class FlatDialog : public QDialog
{
    Q_OBJECT
public:
    explicit FlatDialog(QWidget *parent = nullptr);

    // Hide QWidget's: the band shows this icon (16 x 16 at the design scale) ...
    void setWindowIcon(const QPixmap &icon);
    // ... and the first title ever set; later titles are ignored, so a derived
    // dialog sets its title once, in its constructor.
    void setWindowTitle(const QString &title);
    // Shows the size grip whatever the argument.
    void setSizeChanged(bool changed);

    QString title() const { return m_title; }
    // Where the band's title text goes, between the icon and the close button.
    QRect titleTextRect() const;
    static QFont titleFont();
    bool closeHovered() const { return m_closeHover; }

signals:
    // After the dialog was rejected through its close button.
    void closeClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_title;
    int m_pressY = -1;
    QPoint m_dragOffset;
    bool m_sizeChanged = false;
    bool m_closeHover = false;
    QPixmap m_icon;
    QPixmap m_closePixmap;
    QPen m_pen;
};
