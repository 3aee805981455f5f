#pragma once
// A framed 182 x 267 preview of a file: its text from the top, or its picture scaled to fit.

#include <QWidget>

class QLabel;

class Preview : public QWidget
{
    Q_OBJECT
public:
    explicit Preview(QWidget *parent = nullptr);

    static constexpr int PreviewWidth = 182;
    static constexpr int PreviewHeight = 267;

    void setTextPreview(const QString &text);
    void setImagePreview(const QPixmap &picture);
    QLabel *label() const { return m_label; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *m_label;
};
