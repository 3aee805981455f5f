#pragma once
// A square tile of the File view's New page: a checkable tool button with a picture
// over a caption of a few centred lines.

#include <QPixmap>
#include <QPoint>
#include <QTextDocument>
#include <QToolButton>

class TemplateItem : public QToolButton
{
    Q_OBJECT
public:
    explicit TemplateItem(QWidget *parent = nullptr);

    // A null picture leaves the tile's picture as it was.
    void setItemIcon(const QPixmap &pixmap);
    void setItemText(const QString &text);
    void setTextDocument();
    // The caption cut to what fits two lines of the tile; see the definition.
    QString praseToTwoStr(const QString &text) const;

    QPixmap itemIcon() const { return m_icon; }
    QString itemText() const { return m_text; }
    QPoint textPos() const { return m_textPos; }
    const QTextDocument &textDocument() const { return m_textDocument; }

signals:
    void buttonClicked();
    void doubleClicked();
    void release(bool);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QPoint m_textPos { 0, 133 };
    QPixmap m_icon;
    QString m_text;
    QTextDocument m_textDocument;
};
