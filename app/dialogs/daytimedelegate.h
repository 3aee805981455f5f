#pragma once
// The cell editor of the working-time dialog's two period tables ("From", "To"): an
// edit completes the other end of the row, is refused when it overlaps another period,
// and updates the dialog's copy of the periods and both tables.
#include "widgets/nofocusdelegate.h"
#include <QTime>

class GanttOptionWidget;
class TimeTable;

// Painted without the focus frame.
class DayTimeDelegate : public NoFocusDelegate
{
    Q_OBJECT
public:
    DayTimeDelegate(QWidget *owner, QWidget *exceptionTable);
    ~DayTimeDelegate() override;

    enum Column
    {
        FromColumn = 0,
        ToColumn = 1
    };

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

    // The time an empty cell's editor opens on, after the last period of the list.
    QTime suggestedTime(int column) const;
    // The commit itself, also what setModelData calls with the editor's time.
    void commitTime(QAbstractItemModel *model, const QModelIndex &index, const QTime &time) const;

private:
    void warnOverlap() const;

    GanttOptionWidget *m_dialog = nullptr;
    TimeTable *m_exceptionTable = nullptr;
};
