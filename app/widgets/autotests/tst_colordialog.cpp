/*
 * Checks the frameless colour dialog, its fallback to the standard look, and the
 * caption-and-picture button that goes with it. Modal runs are answered by handlers queued on
 * DialogSeam: chooseColor() hands its dialog to the handler, which acts as the user and returns
 * the result. Handlers and the inner widget filter are static state, so they are put back around
 * each test. Frame input uses global positions from FrameMouse, because the dialog moves under the
 * pointer.
 */
#include "framemouse.h"
#include "widgets/colorbutton.h"
#include "widgets/colordialog.h"
#include "widgets/dialogseam.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QtTest>

using namespace FrameMouse;

namespace {
// The two colours must differ: the result of chooseColor() then tells whether the caller's colour
// was kept or the chosen one taken.
const QColor s_callers(Qt::blue);
const QColor s_picked(200, 30, 40);
} // namespace

class TestColorDialog : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        DialogSeam::setTestMode(true);
        DialogSeam::clear();
    }
    // The filter is removed here and not at the end of the test that sets it, because a failing
    // check returns from the test early and would leave it in force for the next one.
    void cleanup() { ColorDialog::setInnerWidgetFilter({}); }

    void ownLook()
    {
        ColorDialog dialog(s_callers);
        QVERIFY(dialog.hasOwnLook());
        QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(dialog.testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(dialog.testOption(QColorDialog::DontUseNativeDialog));
        // The margins keep the toolkit's own widgets clear of the painted frame; the top one is
        // largest because the title bar lies there.
        QCOMPARE(dialog.layout()->contentsMargins(), QMargins(25, 67, 25, 20));
        auto *box = dialog.findChild<QDialogButtonBox *>();
        QCOMPARE(box->button(QDialogButtonBox::Ok)->text(), QStringLiteral("Ok"));
        QCOMPARE(box->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));
        QVERIFY(dialog.styledButtons().contains(box->button(QDialogButtonBox::Ok)));
        // The special button style goes to Ok and leaves Cancel out.
        QVERIFY(!dialog.styledButtons().contains(box->button(QDialogButtonBox::Cancel)));
        auto *pick = dialog.findChild<QPushButton *>(QStringLiteral("pickScreenColor"));
        QVERIFY(pick);
        QCOMPARE(pick->text(), QStringLiteral("Pick Screen Color"));
        QCOMPARE(dialog.currentColor(), s_callers);
    }

    // Three of the four rows reject the dialog in different ways, and each must hand back the
    // caller's colour even though another one was chosen before.
    void answers_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QColor>("result");
        QTest::newRow("Ok takes the chosen colour") << "Ok" << true << s_picked;
        QTest::newRow("Cancel keeps the caller's") << "Cancel" << false << s_callers;
        QTest::newRow("Escape keeps the caller's") << "Escape" << false << s_callers;
        QTest::newRow("close button keeps the caller's") << "close" << false << s_callers;
    }

    void answers()
    {
        QFETCH(QString, action);
        QFETCH(bool, accepted);
        QFETCH(QColor, result);
        QSignalSpy *closed = nullptr;
        DialogSeam::queueHandler([&](QDialog *d) {
            // The seam passes a plain QDialog; the cast relies on chooseColor() having built a
            // ColorDialog.
            auto *dialog = static_cast<ColorDialog *>(d);
            dialog->show();
            // The colour is changed before the dialog is answered, so the rejecting rows have a
            // choice to discard.
            dialog->setCurrentColor(s_picked);
            closed = new QSignalSpy(dialog, &ColorDialog::closeClicked);
            if (action == "Escape") {
                QTest::keyClick(dialog, Qt::Key_Escape);
            } else if (action == "close") {
                // The close square's middle, 34 pixels in from the right.
                const QPoint close = global(dialog, QPoint(dialog->width() - 34, 30));
                // The events are delivered synchronously, so the dialog's result is already set
                // when the handler reads it below.
                press(dialog, close);
                release(dialog, close);
            } else {
                auto *box = dialog->findChild<QDialogButtonBox *>();
                box->button(action == "Ok" ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
            }
            const int closeCount = closed->count();
            delete closed;
            // The close square is expected to emit closeClicked once and the other answers not at
            // all. Any other count returns -5, which is neither QDialog::Accepted nor
            // QDialog::Rejected.
            return closeCount == (action == "close" ? 1 : 0) ? d->result() : -5;
        });
        // Started at the opposite of the expected value, so the comparison below holds just when
        // chooseColor() writes to it.
        bool ok = !accepted;
        QCOMPARE(ColorDialog::chooseColor(s_callers, nullptr, &ok), result);
        QCOMPARE(ok, accepted);
    }

    void onlyTheTitleBarMovesTheDialog()
    {
        ColorDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.move(100, 100);
        const QPoint start = dialog.pos();
        // A press on the colour field below the title bar belongs to the toolkit.
        drag(&dialog, QPoint(dialog.width() / 2, dialog.height() / 2), QPoint(40, 30), 2);
        QCOMPARE(dialog.pos(), start);
        // Two steps put the pointer at (20, 15) and then (40, 30) from its start. The dialog has
        // to follow the global position, as the local one shifts with each move.
        drag(&dialog, QPoint(150, 30), QPoint(40, 30), 2);
        QCOMPARE(dialog.pos(), start + QPoint(40, 30));
        QVERIFY(dialog.isVisible());

        const QImage image = dialog.grab().toImage();
        // The grab is taken of the moved dialog: title bar colour at y 30, full transparency in
        // the outer corner.
        QCOMPARE(image.pixelColor(200, 30).rgb(), QColor("#e0e0e0").rgb());
        QCOMPARE(image.pixelColor(2, 2).alpha(), 0);
        dialog.hide();
    }

    void standardLookWithoutTheExpectedWidgets()
    {
        // Deleting the button box takes away a widget that the own look depends on. The filter has
        // to be set before the dialog is constructed, and it also applies to the dialog that
        // chooseColor() builds below.
        ColorDialog::setInnerWidgetFilter([](QColorDialog *d) { delete d->findChild<QDialogButtonBox *>(); });
        ColorDialog dialog(s_callers);
        QVERIFY(!dialog.hasOwnLook());
        // The fallback must be complete: a frameless or translucent window without the painted
        // frame would have no title bar to move or close it by.
        QVERIFY(!(dialog.windowFlags() & Qt::FramelessWindowHint));
        QVERIFY(!dialog.testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(dialog.styledButtons().isEmpty());
        QVERIFY(dialog.styleSheet().isEmpty());
        // Still a working chooser.
        DialogSeam::queueHandler([](QDialog *d) {
            static_cast<QColorDialog *>(d)->setCurrentColor(s_picked);
            d->accept();
            return d->result();
        });
        QCOMPARE(ColorDialog::chooseColor(s_callers), s_picked);
    }

    void colorButtonRow()
    {
        ColorButton plain(nullptr, QStringLiteral("No Colors"), QString(), 12);
        QCOMPARE(plain.textLabel()->text(), QStringLiteral("No Colors"));
        // With no picture path the label may hold either no pixmap or a null one; both count as
        // empty.
        QVERIFY(!plain.iconLabel()->pixmap() || plain.iconLabel()->pixmap()->isNull());
        QCOMPARE(plain.layout()->contentsMargins(), QMargins(12, 0, 0, 0));
        QCOMPARE(plain.height(), 25);

        ColorButton more(
            nullptr, QStringLiteral("More Colors"), QStringLiteral(":/button/image32/button/home.png"), 30);
        QVERIFY(more.iconLabel()->pixmap() && !more.iconLabel()->pixmap()->isNull());
        // The caption comes first, the picture after it.
        QCOMPARE(more.layout()->indexOf(more.textLabel()), 0);
        // Index 2 and not 1, because another layout item sits between caption and picture.
        QCOMPARE(more.layout()->indexOf(more.iconLabel()), 2);

        // On a white row of a menu.
        QWidget menu;
        menu.setStyleSheet(QStringLiteral("background: #ffffff;"));
        ColorButton row(&menu, QStringLiteral("No Colors"), QString(), 12);
        row.setGeometry(0, 0, 200, 25);
        menu.resize(200, 25);
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        // The sample at x 190 is near the row's right end, clear of the caption, so it shows the
        // row's own background: white at rest, then one grey for hover and a darker one for
        // pressed.
        QCOMPARE(menu.grab().toImage().pixelColor(190, 12).rgb(), QColor("#ffffff").rgb());
        // Over the caption, the whole row hovers.
        QTest::mouseMove(&row, row.textLabel()->geometry().center());
        // Hover state arrives through the event loop, so the check is retried until it does. The
        // pointer is over the caption's label, yet the row itself has to count as hovered.
        QTRY_VERIFY(row.underMouse());
        QCOMPARE(menu.grab().toImage().pixelColor(190, 12).rgb(), QColor("#EEEEEE").rgb());
        row.setDown(true);
        QCOMPARE(menu.grab().toImage().pixelColor(190, 12).rgb(), QColor("#E0E0E0").rgb());
    }
};

QTEST_MAIN(TestColorDialog)
#include "tst_colordialog.moc"
