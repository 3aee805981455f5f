#pragma once
// The picture of a document tab, centred, with a red dot at its bottom-right
// corner while the document is modified.

#include <QLabel>
#include <QPixmap>

class IconLabel : public QLabel
{
    Q_OBJECT
public:
    explicit IconLabel(QWidget *parent = nullptr);

    void setPixmap(const QPixmap &pixmap);
    void setModify(bool modified);
    bool isModified() const { return m_modified; }
    void updateRect();
    QRect dotRect() const { return m_dotRect; }
    QPoint pixmapPos() const { return QPoint(m_pixX, m_pixY); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QPixmap m_pixmap;
    int m_pixX = 0;
    int m_pixY = 0;
    QRect m_dotRect;
    bool m_modified = false;
};
