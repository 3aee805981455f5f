#pragma once
// An icon-mode gallery list that accepts drops and reports the mouse leaving it.

#include <QListWidget>

class ListWidget : public QListWidget
{
    Q_OBJECT
public:
    explicit ListWidget(QWidget *parent = nullptr);

signals:
    void leaveGallery();

protected:
    void leaveEvent(QEvent *event) override;
};
