#pragma once
// A title bar for a dock widget with one picture button at its far end that asks
// to show or hide the panel, and an optional data editor with OK and Cancel.

#include <QPixmap>
#include <QWidget>

class QLineEdit;

class DockTitleBar : public QWidget
{
    Q_OBJECT
public:
    explicit DockTitleBar(QWidget *parent = nullptr);

    void createDataEdit(bool create);
    void setDataContent(const QString &text);
    void changeClosePix(bool pinned);
    QSize minimumSizeHint() const override;
    // The dock lays its title bar out at this size; without it the bar gets no height.
    QSize sizeHint() const override { return minimumSizeHint(); }
    bool isHovered() const { return m_hover; }
    QPixmap buttonPixmap() const { return m_buttonPixmap; }

signals:
    void showDockWd(bool shown);
    void dataChanged();
    void dataNoChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void okReleased();
    void cancelReleased();

private:
    bool verticalBar() const;

    int m_barLength = 100;
    QLineEdit *m_dataEdit = nullptr;
    QString m_dataContent;
    QPixmap m_buttonPixmap;
    bool m_hover = false;
    bool m_shown = false;
};
