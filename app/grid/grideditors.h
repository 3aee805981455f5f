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

// The in-place date and time editor: no spin buttons. Losing the focus ends the edit and
// hides it, except to the calendar its own press opened; the typed date is committed
// before the editor goes, so a click elsewhere keeps it.
class DateTimeEdit : public QDateTimeEdit
{
    Q_OBJECT
public:
    explicit DateTimeEdit(QWidget *parent = nullptr);

    // Shows the editor's text field, raised and focused, for typing at once.
    void setLineEditFocus();
    bool isMousePressed() const { return m_isMousePressed; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // Makes the drop-down calendar, with its grid, before the first press or key that
    // could open it.
    void prepareCalendar();

    bool m_isMousePressed = false;
    bool m_calendarPrepared = false;
    // The last key typed a field in full and the editor moved on to the next field itself.
    bool m_advancedByTyping = false;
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
