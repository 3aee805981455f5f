/*
 * Checks that the task cycle dialog only collects input: whether it is closed by OK or Cancel, the
 * document, its undo stack and the host's call list stay untouched. It also pins the defaults
 * shown at opening, the limits of the number fields, the placing of the weekday boxes and the
 * behaviour without a host. The clock is fixed first, because the date fields start at
 * Clock::today().
 */
#include "dialogs/taskcycledialog.h"

#include "dialogtesthost.h"
#include "projecttesthost.h"
#include "widgets/clock.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

class TestTaskCycleDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        DialogFixture::setUpProgram();
        Clock::setNow(QDateTime(QDate(2026, 3, 4), QTime(9, 30)));
    }

    void okAndCancelChangeNothing_data()
    {
        QTest::addColumn<int>("button");
        QTest::newRow("OK") << int(QDialogButtonBox::Ok);
        QTest::newRow("Cancel") << int(QDialogButtonBox::Cancel);
    }
    void okAndCancelChangeNothing()
    {
        QFETCH(int, button);
        auto doc = ProjectFixture::build(QStringLiteral("Design | days=2\n"));
        doc->m_modified = false;
        ProjectTestHost host;
        host.document = doc.get();
        const QByteArray before = ProjectFixture::snapshot(*doc);
        // The second round builds a new dialog after the first was filled in and closed, which
        // shows that no entry is carried over.
        for (int use = 0; use < 2; ++use) {
            TaskCycleDialog dialog(&host);
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Task Cycle"));
            QCOMPARE(dialog.minimumSize(), QSize(665, 435));
            // Every opening shows the defaults, whatever the last one was left at.
            QVERIFY(dialog.taskNameEdit()->text().isEmpty());
            QCOMPARE(dialog.durationSpin()->value(), 1);
            QCOMPARE(dialog.intervalSpin()->value(), 1);
            for (QRadioButton *pattern : dialog.patternButtons())
                QVERIFY(!pattern->isChecked());
            for (QCheckBox *day : dialog.weekDayBoxes())
                QVERIFY(!day->isChecked());
            // The editors show the date alone, in the default date format.
            QCOMPARE(dialog.startEdit()->date(), Clock::today());
            QCOMPARE(dialog.finishEdit()->date(), Clock::today());
            QCOMPARE(dialog.startEdit()->displayFormat(), QStringLiteral("yyyy-MM-dd"));
            QCOMPARE(dialog.calendarBox()->currentText(), QStringLiteral("None"));
            // "None" is the first choice shown but counts as index -1, meaning that no calendar is
            // picked.
            QCOMPARE(dialog.calendarIndex(), -1);

            dialog.taskNameEdit()->setText(QStringLiteral("Weekly review"));
            dialog.durationSpin()->setValue(5000);
            // Values out of range are clamped, not refused: 5000 becomes 999, and an interval of 0
            // becomes 1.
            QCOMPARE(dialog.durationSpin()->value(), 999);
            dialog.intervalSpin()->setValue(0);
            QCOMPARE(dialog.intervalSpin()->value(), 1);
            dialog.patternButtons().at(1)->click();
            dialog.weekDayBoxes().at(4)->click();
            dialog.calendarBox()->setCurrentIndex(2);
            // setCurrentIndex does not emit activated, so the signal a user's choice would send is
            // added here.
            emit dialog.calendarBox()->activated(2);
            QCOMPARE(dialog.calendarIndex(), 2);

            dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::StandardButton(button))->click();
            QCOMPARE(dialog.result(), button == QDialogButtonBox::Ok ? int(QDialog::Accepted) : int(QDialog::Rejected));
            QCOMPARE(ProjectFixture::snapshot(*doc), before);
            QVERIFY(!doc->m_modified);
            QVERIFY(doc->m_actionManager.m_undoStack.isEmpty());
            // Even OK sends nothing to the host; only the dialog's result tells the two buttons
            // apart.
            QVERIFY(host.calls.isEmpty());
        }
    }

    void weekDaysInTwoRows()
    {
        ProjectTestHost host;
        TaskCycleDialog dialog(&host);
        const QList<QCheckBox *> &days = dialog.weekDayBoxes();
        QCOMPARE(days.size(), 7);
        QCOMPARE(days.first()->text(), QStringLiteral("Monday"));
        QCOMPARE(days.last()->text(), QStringLiteral("Sunday"));
        dialog.resize(665, 435);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Monday to Friday share the first row. Saturday starts the second, directly below Monday.
        QCOMPARE(days.at(4)->y(), days.at(0)->y());
        QVERIFY(days.at(5)->y() > days.at(4)->y());
        QCOMPARE(days.at(5)->x(), days.at(0)->x());
    }

    void withoutHostNothingIsBuilt()
    {
        TaskCycleDialog dialog(nullptr);
        // A null host is accepted, but no widgets are created, so the accessors return null.
        QVERIFY(!dialog.taskNameEdit());
        QVERIFY(dialog.findChildren<QDialogButtonBox *>().isEmpty());
    }
};

QTEST_MAIN(TestTaskCycleDialog)
#include "tst_taskcycledialog.moc"
