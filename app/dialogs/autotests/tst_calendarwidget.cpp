/*
 * Exercises CalendarWidget through its accessors and child widgets: paging with the arrow buttons,
 * the language of titles and day headers, and the background colours of single dates. Where the
 * language matters, a test sets the global TLVersion::s_langID around the construction only, so
 * the widget has to go on showing the language it was built with. The last test works on the date
 * formats the calendar stores and needs no visible window.
 */
#include "dialogs/calendarwidget.h"

#include "tlversion.h"

#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTextCharFormat>

class TestCalendarWidget : public QObject
{
    Q_OBJECT

private slots:
    void previousMonthFromJanuary();
    void dayHeadersFollowLanguage_data();
    void dayHeadersFollowLanguage();
    void dateBackgrounds();
};

void TestCalendarWidget::previousMonthFromJanuary()
{
    // Put back right after construction, because a failing QCOMPARE returns from the slot at once
    // and would otherwise leave the global changed for later tests.
    const int before = TLVersion::s_langID;
    TLVersion::s_langID = 1;
    CalendarWidget calendar;
    TLVersion::s_langID = before;
    calendar.setSelectedDate(QDate(2024, 1, 15));
    QCOMPARE(calendar.monthLabelText(), QStringLiteral("January 2024"));
    QTest::mouseClick(calendar.previousButton(), Qt::LeftButton);
    QCOMPARE(calendar.yearShown(), 2023);
    QCOMPARE(calendar.monthShown(), 12);
    QCOMPARE(calendar.monthLabelText(), QStringLiteral("December 2023"));
    QCOMPARE(calendar.selectedDate(), QDate(2024, 1, 15)); // paging selects nothing
    // From December 2023 two steps forward pass January and end in February 2024, so the year
    // changes in both directions.
    QTest::mouseClick(calendar.nextButton(), Qt::LeftButton);
    QTest::mouseClick(calendar.nextButton(), Qt::LeftButton);
    QCOMPARE(calendar.monthShown(), 2);
    QCOMPARE(calendar.monthLabelText(), QStringLiteral("February 2024"));
    // The longest month name is read whole in the title bar.
    calendar.setCurrentPage(2024, 9);
    calendar.show();
    // The label gets its real width from the layout of a shown window, so the widths are compared
    // only after exposure.
    QVERIFY(QTest::qWaitForWindowExposed(&calendar));
    auto *label = calendar.findChild<QLabel *>();
    QVERIFY(label);
    QCOMPARE(label->text(), QStringLiteral("September 2024"));
    QVERIFY2(label->width() >= label->sizeHint().width(),
        qPrintable(QStringLiteral("%1 < %2").arg(label->width()).arg(label->sizeHint().width())));
}

void TestCalendarWidget::dayHeadersFollowLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("sunday");
    QTest::addColumn<QString>("monday");
    QTest::newRow("index 0 is Chinese") << 0 << QStringLiteral("日") << QStringLiteral("一");
    QTest::newRow("any other index is English") << 2 << QStringLiteral("S") << QStringLiteral("M");
}

void TestCalendarWidget::dayHeadersFollowLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, sunday);
    QFETCH(QString, monday);
    const int before = TLVersion::s_langID;
    TLVersion::s_langID = language;
    CalendarWidget calendar;
    TLVersion::s_langID = before;
    auto *grid = calendar.findChild<QTableView *>();
    QVERIFY(grid);
    // The week starts on Sunday and there is no week-number column.
    QCOMPARE(grid->model()->index(0, 0).data().toString(), sunday);
    QCOMPARE(grid->model()->index(0, 1).data().toString(), monday);
    // The global already has its former value here, so the title must come from the language taken
    // at construction.
    calendar.setCurrentPage(2026, 12);
    QCOMPARE(calendar.monthLabelText(),
        language == 0 ? QStringLiteral("2026\u5e7412\u6708") : QStringLiteral("December 2026"));
}

void TestCalendarWidget::dateBackgrounds()
{
    CalendarWidget calendar;
    const QColor green(170, 188, 147);
    const QColor white(255, 255, 255);
    // Both ends are the same day and the range includes them, so exactly one date gets a format.
    calendar.updateDateBack(QDate(2024, 3, 5), QDate(2024, 3, 5), green);
    QCOMPARE(calendar.dateTextFormat().size(), 1);
    QCOMPARE(calendar.dateTextFormat(QDate(2024, 3, 5)).background().color(), green);

    calendar.updateDateBack(QDate(2024, 3, 9), QDate(2024, 3, 7), green); // reversed: nothing
    QCOMPARE(calendar.dateTextFormat().size(), 1);

    calendar.updateDateBack(QDate(2024, 3, 4), QDate(2024, 3, 6), green);
    // White has to replace the green as a solid brush; a format without any background would fail
    // the style check.
    calendar.updateDateBack(QDate(2024, 3, 4), QDate(2024, 3, 6), white);
    for (int day = 4; day <= 6; ++day) {
        const QTextCharFormat format = calendar.dateTextFormat(QDate(2024, 3, day));
        QCOMPARE(format.background().style(), Qt::SolidPattern);
        QCOMPARE(format.background().color(), white);
    }
}

// The Q_OBJECT class is defined in a .cpp file, so the moc output is included below; without it
// the program would not link.
QTEST_MAIN(TestCalendarWidget)
#include "tst_calendarwidget.moc"
