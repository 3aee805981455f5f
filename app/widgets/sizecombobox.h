#pragma once
// A combo box whose list reports the row under the mouse and the mouse leaving
// it, so that its owner can preview a value before it is chosen.

#include <QComboBox>

class SizeComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit SizeComboBox(QWidget *parent = nullptr);

signals:
    void leavePupop();
    void itemHovered(int row);

private slots:
    void leavePupopView();
    void itemHover(const QModelIndex &index);
};
