#pragma once
// The cell editor of the working-time dialog's exception table ("Describe", "Start",
// "Finish"): each accepted edit completes the row, updates the dialog's copy of the
// exceptions and paints the range on the calendar; overlapping dates are refused.
#include "widgets/nofocusdelegate.h"

class CalendarWidget;
class GanttOptionWidget;

// Painted without the focus frame.
class ExceptionDelegate : public NoFocusDelegate
{
    Q_OBJECT
public:
    ExceptionDelegate(QWidget *owner, QWidget *calendar);
    ~ExceptionDelegate() override;

    enum Column
    {
        DescribeColumn = 0,
        StartColumn = 1,
        FinishColumn = 2
    };

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

    // The commits themselves, also what setModelData calls with the editor's value.
    void commitName(QAbstractItemModel *model, const QModelIndex &index, const QString &text) const;
    void commitDate(QAbstractItemModel *model, const QModelIndex &index, const QDate &date) const;

private:
    void warnOverlap() const;

    GanttOptionWidget *m_dialog = nullptr;
    CalendarWidget *m_calendar = nullptr;
};
