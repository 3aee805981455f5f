#pragma once
// The month calendar of the working calendar view and of the working-time and
// recurring-task dialogs: the toolkit's calendar with a compact title bar (previous
// month, month number, next month) and coloured date ranges for the callers.
#include <QCalendarWidget>
#include <QColor>
#include <QDate>

class QLabel;
class QPushButton;

class CalendarWidget : public QCalendarWidget
{
    Q_OBJECT
public:
    explicit CalendarWidget(QWidget *parent = nullptr);
    ~CalendarWidget() override;

    // The title shows the month number alone; the year is not shown.
    void setDateLabelTimeText(int year, int month);
    // Every day from first to last inclusive gets a plain background of the colour,
    // replacing what the day had; nothing when last is before first.
    void updateDateBack(const QDate &first, const QDate &last, const QColor &colour);

    QString monthLabelText() const;
    QPushButton *previousButton() const { return m_previous; }
    QPushButton *nextButton() const { return m_next; }

private slots:
    void onBtnclicked();

private:
    QPushButton *m_previous = nullptr;
    QPushButton *m_next = nullptr;
    QLabel *m_monthLabel = nullptr;
};
