#pragma once
// The small editable tables of the working-time dialog (exceptions and working
// periods of the day). Keys only move, add and delete rows: typing never opens an
// editor and Return never reaches the dialog's buttons; a double click edits.
#include <QTableWidget>

class TimeTable : public QTableWidget
{
    Q_OBJECT
public:
    explicit TimeTable(QWidget *parent = nullptr);
    ~TimeTable() override;

    // The tip a cell shows: a clock time as "hh:mm", else its text; empty for none.
    static QString tipText(const QVariant &display);

signals:
    void addRow();
    void deleteRow();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
