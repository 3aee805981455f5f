#ifndef GRIDEDITORS_H
#define GRIDEDITORS_H

// Makers of the grid's in-place editors, so that the common widgets can take their place
// here without touching the grid.
#include <QDateTimeEdit>

class QCalendarWidget;
class QComboBox;
class DoubleSpinBox;
class QLineEdit;
class QMenu;
class QToolButton;
class QWidget;

// The in-place date and time editor: no spin buttons, and it stays visible while its
// calendar is open (the calendar takes the focus, which would otherwise end the edit).
class DateTimeEdit : public QDateTimeEdit
{
    Q_OBJECT
public:
    explicit DateTimeEdit(QWidget *parent = nullptr);
};

namespace GridEditors {
DoubleSpinBox *makeValueSpinBox(QWidget *parent);
QComboBox *makePriorityBox(QWidget *parent, const QString &noneText, const QString &priorityTitle);
QLineEdit *makeTextEdit(QWidget *parent);
// A read-only field with a drop-down button at its right end.
QLineEdit *makeDropDownField(QWidget *parent, QToolButton **button, bool readOnly);
QMenu *makeMenu(QWidget *parent);
QCalendarWidget *makeCalendar(QWidget *parent);
} // namespace GridEditors

#endif
