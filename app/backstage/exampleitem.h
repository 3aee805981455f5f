#pragma once
// A card of an example project: a picture with rounded top corners over a line and a
// one-line title. A left click inside the card reports clicked().

#include <QPixmap>
#include <QWidget>

class ExampleItem : public QWidget
{
    Q_OBJECT
public:
    explicit ExampleItem(QWidget *parent = nullptr);

    static constexpr int CardWidth = 202;
    static constexpr int PictureHeight = 150;
    static constexpr int TitleHeight = 32;

    void setPicture(const QPixmap &picture);
    // Titles may carry escapes of a backslash, "u" and four hexadecimal digits; they are shown as the
    // characters they stand for.
    void setTitle(const QString &title);
    QString title() const { return m_title; }
    QPixmap picture() const { return m_picture; }
    // The title as drawn: elided at the right to the card's width.
    QString shownTitle() const;
    static QString decodeEscapes(const QString &text);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPixmap m_picture;
    QString m_title;
};
