/*
 * Checks a number field made of a line edit and two arrow buttons. Text gets in by typing and
 * Return, by an arrow step or through the setters; the first two clean the number, show it with
 * the suffix and emit editChagedText with the bare number, while the setters emit nothing. Holding
 * an arrow repeats the step on a timer that follows Clock, so the tests move time by hand instead
 * of waiting. The clock is shared by the whole process and is therefore fixed before a test and
 * released after it.
 */
#include "widgets/clock.h"
#include "widgets/clocktimer.h"
#include "widgets/doublespinbox.h"
#include "widgets/stylebutton.h"

#include "widgettesthelpers.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

using namespace WidgetTest;

class TestDoubleSpinBox : public QObject
{
    Q_OBJECT
private slots:
    // With the time fixed, a repeat can only come from Clock::advance(), which makes the counts in
    // holdingAnArrowRepeats() exact.
    void init() { Clock::setNow(QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC)); }
    void cleanup() { Clock::reset(); }

    void builtOfLineEditAndArrows()
    {
        DoubleSpinBox field;
        QCOMPARE(field.lineEdit()->height(), 23);
        QCOMPARE(field.upButton()->size(), QSize(14, 11));
        QCOMPARE(field.downButton()->size(), QSize(14, 11));
        QVERIFY(!field.upButton()->icon().isNull());
        // Of 80 columns the edit takes 65 and the arrows 14, leaving one over. The arrows share
        // the height less one row: (23 - 1) / 2 = 11 at first, then (31 - 1) / 2 = 15.
        field.setFixedSize(80, 31);
        QCOMPARE(field.lineEdit()->size(), QSize(65, 31));
        QCOMPARE(field.upButton()->size(), QSize(14, 15));
    }

    void commit_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("emitted");
        // The comma is read as a group separator and 1234.56 is rounded to one decimal. A
        // committed value is shown without grouping, unlike one reached by an arrow.
        QTest::newRow("groups and rounding") << " h" << 1 << "1,234.56"
                                             << "1234.6 h"
                                             << "1234.6";
        QTest::newRow("negative becomes zero") << " h" << 0 << "-3"
                                               << "0 h"
                                               << "0";
        QTest::newRow("no number") << "" << 0 << "abc"
                                   << "0"
                                   << "0";
        // Decimals are an upper limit and not a fixed width: with two allowed, zero is still shown
        // as "0".
        QTest::newRow("empty") << " d" << 2 << ""
                               << "0 d"
                               << "0";
        QTest::newRow("quotes and unit word ignored") << "%" << 0 << "'45' percent"
                                                      << "45%"
                                                      << "45";
        // The suffix is part of the edit's text, so a commit must read past it and not add a
        // second one.
        QTest::newRow("old suffix is read through") << " h" << 0 << "12 h"
                                                    << "12 h"
                                                    << "12";
    }
    void commit()
    {
        QFETCH(QString, suffix);
        QFETCH(int, decimals);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, emitted);
        DoubleSpinBox field;
        field.setSuffix(suffix);
        field.setDecimals(decimals);
        QSignalSpy spy(&field, &DoubleSpinBox::editChagedText);
        // Setting the text alone doesn't commit; the single signal counted below comes from
        // Return.
        field.lineEdit()->setText(typed);
        QTest::keyClick(field.lineEdit(), Qt::Key_Return);
        QCOMPARE(field.text(), shown);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), emitted);
    }

    void arrowStep_data()
    {
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("step");
        QTest::addColumn<QString>("start");
        QTest::addColumn<bool>("up");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("emitted");
        // The result is grouped on screen but emitted without separators, so that a receiver can
        // parse it: 999 + 1 gives "1,000 h" and "1000".
        QTest::newRow("up across a group") << 0 << 1.0 << "999" << true << "1,000 h"
                                           << "1000";
        QTest::newRow("large value ungrouped") << 0 << 1000.0 << "999,999 h" << true << "1,000,999 h"
                                               << "1000999";
        // 0.5 - 1 would be -0.5, and a step doesn't go below zero.
        QTest::newRow("down stops at zero") << 1 << 1.0 << "0.5" << false << "0 h"
                                            << "0";
        // Empty text counts as zero, so one step up shows the step itself.
        QTest::newRow("empty up shows the step") << 0 << 1.0 << "" << true << "1 h"
                                                 << "1";
        QTest::newRow("empty down") << 0 << 1.0 << "" << false << "0 h"
                                    << "0";
        QTest::newRow("fraction step") << 2 << 0.25 << "1.5 h" << true << "1.75 h"
                                       << "1.75";
    }
    void arrowStep()
    {
        QFETCH(int, decimals);
        QFETCH(double, step);
        QFETCH(QString, start);
        QFETCH(bool, up);
        QFETCH(QString, shown);
        QFETCH(QString, emitted);
        DoubleSpinBox field;
        field.setSuffix(QStringLiteral(" h"));
        field.setDecimals(decimals);
        field.setSingleStep(step);
        field.lineEdit()->setText(start);
        QSignalSpy spy(&field, &DoubleSpinBox::editChagedText);
        QWidget *arrow = up ? field.upButton() : field.downButton();
        // The point is the middle of a 14 x 11 arrow. A click is a press and a release, yet it
        // makes one step: a short press adds none of its own.
        QTest::mouseClick(arrow, Qt::LeftButton, {}, QPoint(7, 5));
        QCOMPARE(field.text(), shown);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), emitted);
        // After a step the whole text is selected, suffix included, so typing replaces it.
        QCOMPARE(field.lineEdit()->selectedText(), shown);
        QCOMPARE(field.value(), emitted.toDouble());
    }

    void setValueAndSetTextAreQuiet()
    {
        DoubleSpinBox field;
        field.setSuffix(QStringLiteral(" h"));
        QSignalSpy spy(&field, &DoubleSpinBox::editChagedText);
        QSignalSpy edited(field.lineEdit(), &QLineEdit::textChanged);
        // A negative value set by code is kept, whereas a typed one becomes zero.
        field.setValue(-3);
        QCOMPARE(field.text(), QStringLiteral("-3 h"));
        field.setText(QStringLiteral("7"));
        QCOMPARE(field.text(), QStringLiteral("7 h"));
        field.setSuffix(QStringLiteral(" d"));
        QCOMPARE(field.text(), QStringLiteral("7 h")); // the suffix shows at the next change
        field.setValue(1234.5);
        // No decimals are set here, so 1234.5 is rounded up to a whole number. It is also grouped
        // and carries the suffix that was set earlier.
        QCOMPARE(field.text(), QStringLiteral("1,235 d"));
        QCOMPARE(spy.count(), 0);
        // The inner edit stays silent too, so code listening to it directly doesn't take a set
        // value for typing.
        QCOMPARE(edited.count(), 0);
        field.setDecimals(-2);
        QCOMPARE(field.decimals(), 0);
    }

    void blockedFieldMissesCommit()
    {
        DoubleSpinBox field;
        QSignalSpy spy(&field, &DoubleSpinBox::editChagedText);
        // Blocking the field holds back its own signal, so a value committed in the meantime isn't
        // reported to listeners.
        field.blockSignals(true);
        field.lineEdit()->setText(QStringLiteral("5"));
        QTest::keyClick(field.lineEdit(), Qt::Key_Return);
        QCOMPARE(spy.count(), 0);
    }

    void holdingAnArrowRepeats()
    {
        DoubleSpinBox field;
        field.lineEdit()->setText(QStringLiteral("0"));
        QSignalSpy spy(&field, &DoubleSpinBox::editChagedText);
        const QPoint centre(7, 5);
        QTest::mousePress(field.upButton(), Qt::LeftButton, {}, centre);
        QVERIFY(field.repeatTimer()->isActive());
        // The first repeat is due at 300 ms and later ones every 100 ms; stopping 1 ms short pins
        // the limit from both sides.
        Clock::advance(299);
        QCOMPARE(spy.count(), 0);
        Clock::advance(1); // 300 ms: first repeat
        QCOMPARE(spy.count(), 1);
        Clock::advance(99);
        QCOMPARE(spy.count(), 1);
        Clock::advance(1); // 400 ms
        QCOMPARE(spy.count(), 2);
        // Time goes from 400 to 650 ms, so the repeats at 500 and 600 fall due within a single
        // advance and neither may be lost.
        Clock::advance(250); // 500 and 600 ms
        QCOMPARE(spy.count(), 4);
        QTest::mouseRelease(field.upButton(), Qt::LeftButton, {}, centre);
        QVERIFY(!field.repeatTimer()->isActive());
        QCOMPARE(spy.count(), 5); // and once more on release
        QCOMPARE(field.text(), QStringLiteral("5"));
        // A long wait after the release must add nothing, as the timer has been stopped.
        Clock::advance(1000);
        QCOMPARE(spy.count(), 5);

        // Downward repeats stop at zero but keep reporting.
        QTest::mousePress(field.downButton(), Qt::LeftButton, {}, centre);
        // The new press starts its own 300 ms delay. From 5 the eight steps give 4, 3, 2, 1, 0, 0,
        // 0, 0, and the release adds one more signal at zero.
        Clock::advance(1000); // 300, 400, ..., 1000 ms: eight steps
        QTest::mouseRelease(field.downButton(), Qt::LeftButton, {}, centre);
        QCOMPARE(spy.count(), 5 + 8 + 1);
        QCOMPARE(field.text(), QStringLiteral("0"));
    }
};

QTEST_MAIN(TestDoubleSpinBox)
#include "tst_doublespinbox.moc"
