#pragma once
// A small panel for a place that could not be reached: a red message over a "Refresh" button.

#include <QWidget>

class QLabel;
class QPushButton;

class RefreshWidget : public QWidget
{
    Q_OBJECT
public:
    explicit RefreshWidget(QWidget *parent = nullptr);

    // Replaces the message; the panel widens to the text, never below 160.
    void setErrorDisplay(const QString &text);
    QString errorText() const;
    QPushButton *refreshButton() const { return m_button; }

signals:
    void clicked();

private:
    QLabel *m_label;
    QPushButton *m_button;
};
