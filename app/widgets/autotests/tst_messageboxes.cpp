/*
 * Opens the two kinds of message box, MsgBox and MessageDialog, and checks the answers, button
 * captions, focus, text format and colours they give. The calls under test block until the dialog
 * is answered, so a test first queues an answer or a handler in DialogSeam and then asks; the
 * handler runs while the dialog exists and copies out what the test compares later. MessageDialog
 * deletes itself after closing through a posted event, which the tests deliver by hand. The seam's
 * queue and the dark theme flag are shared state, reset by init() and cleanup().
 */
#include "framemouse.h"
#include "ribbonkit/officestyle.h"
#include "widgets/dialogseam.h"
#include "widgets/messagedialog.h"
#include "widgets/msgbox.h"

#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

namespace {
// The angle brackets keep these two markers apart from the button captions that stand in the same
// column of the data tables.
const QString s_escape = QStringLiteral("<Escape>");
const QString s_closeButton = QStringLiteral("<close button>");

// Answers the next question by a button caption, Escape or the frame's close button.
void queueAction(const QString &action)
{
    // The plain captions fall through to the last branch, so a new special action needs its own
    // marker tested before it.
    if (action == s_escape) {
        DialogSeam::queueEscape();
    } else if (action == s_closeButton) {
        DialogSeam::queueHandler([](QDialog *d) {
            // The handler has to show the dialog itself before it can aim at a position in the
            // frame, because the point depends on the laid out width: a dialog 400 wide is clicked
            // at x = 366.
            d->show();
            // The middle of the close square, 34 pixels in from the right.
            const QPoint close = FrameMouse::global(d, QPoint(d->width() - 34, 30));
            FrameMouse::press(d, close);
            FrameMouse::release(d, close);
            // The close button has already ended the dialog by now, so its own result is handed on
            // instead of a made up one.
            return d->result();
        });
    } else {
        DialogSeam::queueButton(action);
    }
}

// Lists captions in the order of the object tree, which follows the creation of the buttons and
// not their place on screen. A test that compares the list therefore also checks the order in
// which the dialog made them.
QStringList buttonTexts(const QDialog *d)
{
    QStringList texts;
    const QList<QPushButton *> buttons = d->findChildren<QPushButton *>();
    for (const QPushButton *b : buttons)
        texts << b->text();
    return texts;
}
} // namespace

class TestMessageBoxes : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        DialogSeam::setTestMode(true);
        DialogSeam::clear();
    }
    void cleanup()
    {
        // A question that no test answer was queued for fails the test that asked it, with the
        // names of the questions in the message.
        QVERIFY2(DialogSeam::unanswered().isEmpty(), qPrintable(DialogSeam::unanswered().join(", ")));
        Ribbon::OfficeStyle::s_isOffice2013Dark = false;
    }

    void msgBoxTextAnswers_data()
    {
        // The answers are button positions, except that the last of two buttons answers 2, just as
        // Cancel does among three. Escape gives 2 in both cases, so a caller can treat 2 as the
        // refusal whichever form it used.
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("answer");
        const QStringList three { "Save", "Don't Save", "Cancel" };
        QTest::newRow("3: first") << three << "Save" << 0;
        QTest::newRow("3: middle") << three << "Don't Save" << 1;
        QTest::newRow("3: last") << three << "Cancel" << 2;
        QTest::newRow("3: Escape") << three << s_escape << 2;
        // "Discard" is not among the three captions, and the question then ends like Escape.
        QTest::newRow("3: an absent button cancels") << three << "Discard" << 2;
        const QStringList two { "Replace", "Keep" };
        QTest::newRow("2: first") << two << "Replace" << 0;
        QTest::newRow("2: second answers 2") << two << "Keep" << 2;
        QTest::newRow("2: Escape") << two << s_escape << 2;
        QTest::newRow("1: the only button") << QStringList { "Got it" } << "Got it" << 0;
    }

    void msgBoxTextAnswers()
    {
        QFETCH(QStringList, texts);
        QFETCH(QString, action);
        QFETCH(int, answer);
        queueAction(action);
        // QStringList::value() gives an empty string past the end, so rows with one or two texts
        // leave the remaining captions empty: "Got it" is passed with two empty strings after it.
        QCOMPARE(
            MsgBox::question(nullptr, "Close", "Save the changes?", texts.value(0), texts.value(1), texts.value(2)),
            answer);
        QCOMPARE(DialogSeam::asked(), QStringList { "Close" });
    }

    void msgBoxFocus_data()
    {
        // Focus and the Return key are separate paths to the same button, so each row names both
        // the focused caption and the answer that Return gives.
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("focused");
        QTest::addColumn<int>("returnAnswer");
        // The save question: Return saves, as the default button says.
        QTest::newRow("three texts: the first") << QStringList { "Save", "Don't Save", "Cancel" } << "Save" << 0;
        QTest::newRow("two texts: the first") << QStringList { "Replace", "Keep" } << "Replace" << 0;
    }

    void msgBoxFocus()
    {
        QFETCH(QStringList, texts);
        QFETCH(QString, focused);
        QFETCH(int, returnAnswer);
        QString seen;
        DialogSeam::queueHandler([&seen](QDialog *d) {
            // QDialog settles its initial focus while it is being shown, so the focus widget is
            // read only after that.
            d->show();
            // If something other than a button has the focus, seen stays empty and the comparison
            // below fails.
            if (auto *b = qobject_cast<QAbstractButton *>(d->focusWidget()))
                seen = b->text();
            d->reject();
            return d->result();
        });
        MsgBox::information(nullptr, "Close", "Save?", texts.value(0), texts.value(1), texts.value(2));
        QCOMPARE(seen, focused);
        // The first box was rejected by its handler, so a second one is opened to try the Return
        // key.
        DialogSeam::queueReturn();
        QCOMPARE(
            MsgBox::question(nullptr, "Close", "Save?", texts.value(0), texts.value(1), texts.value(2)), returnAnswer);
    }

    void msgBoxStandardButtons_data()
    {
        // A code of 0 means that the caller named no buttons, and each form then fills in its own:
        // Ok for information, Yes for question, Yes and No for warning. Codes that are given
        // replace these defaults and are not added to them.
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("codes");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("answer");
        const int yes = QMessageBox::Yes, no = QMessageBox::No, ok = QMessageBox::Ok;
        QTest::newRow("information, no code: Ok") << "information" << 0 << ok << "OK" << ok;
        // Escape answers Ok here because it is the only button; with several buttons it takes the
        // refusing one, No or Cancel in the rows below.
        QTest::newRow("information, Ok") << "information" << ok << ok << s_escape << ok;
        QTest::newRow("question, no code: Yes") << "question" << 0 << yes << "&Yes" << yes;
        QTest::newRow("warning, no code: Yes and No") << "warning" << 0 << (yes | no) << "&No" << no;
        QTest::newRow("warning, Escape takes No") << "warning" << 0 << (yes | no) << s_escape << no;
        const int given = QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel;
        QTest::newRow("warning, given codes only")
            << "warning" << given << given << "Discard" << int(QMessageBox::Discard);
        QTest::newRow("warning, given codes, Escape")
            << "warning" << given << given << s_escape << int(QMessageBox::Cancel);
    }

    void msgBoxStandardButtons()
    {
        QFETCH(QString, form);
        QFETCH(int, codes);
        QFETCH(int, shown);
        QFETCH(QString, action);
        QFETCH(int, answer);
        int seen = 0;
        DialogSeam::queueHandler([&seen](QDialog *d) {
            // The cast relies on MsgBox being a QMessageBox; the button set can be read only here,
            // while the box exists.
            seen = int(static_cast<QMessageBox *>(d)->standardButtons());
            return 0;
        });
        const int none = form == "information" ? MsgBox::information(nullptr, "T", "x", codes)
            : form == "question"               ? MsgBox::question(nullptr, "T", "x", codes)
                                               : MsgBox::warning(nullptr, "T", "x", codes);
        // The handler returned 0, which is no button code, and the form has to pass it through
        // unchanged.
        QCOMPARE(none, 0);
        QCOMPARE(seen, shown);
        // The first call used up its handler, so the same question is asked again to test the
        // answer itself.
        queueAction(action);
        const int result = form == "information" ? MsgBox::information(nullptr, "T", "x", codes)
            : form == "question"                 ? MsgBox::question(nullptr, "T", "x", codes)
                                                 : MsgBox::warning(nullptr, "T", "x", codes);
        QCOMPARE(result, answer);
    }

    void msgBoxShowsNamesAsPlainText()
    {
        // The name contains tags and an ampersand, which would be formatted away if the label
        // guessed that this is rich text.
        const QString text = QStringLiteral("The task \"<b>Design</b> & <i>build</i>\" is linked.");
        QString shown;
        // No Qt::TextFormat has the value -1, so the format check fails if no label carries the
        // text.
        int format = -1;
        DialogSeam::queueHandler([&](QDialog *d) {
            for (QLabel *label : d->findChildren<QLabel *>()) {
                if (label->text() == text) {
                    shown = label->text();
                    format = int(label->textFormat());
                }
            }
            return int(QMessageBox::Ok);
        });
        // The handler returned the code QMessageBox::Ok, 1024, yet the form that takes captions
        // answers with the button's position, 0.
        QCOMPARE(MsgBox::information(nullptr, "Link", text, QStringLiteral("OK")), 0);
        QCOMPARE(shown, text);
        QCOMPARE(format, int(Qt::PlainText));
        QCOMPARE(DialogSeam::messageTexts(), QStringList { text });
    }

    void msgBoxDarkBackground()
    {
        // Set before the box is built, so that the box sees the dark theme from its construction
        // on; cleanup() sets it back.
        Ribbon::OfficeStyle::s_isOffice2013Dark = true;
        MsgBox box(nullptr, "Dark", "Text");
        MsgBox::setMsgBtnText(&box, "OK", QString(), QString());
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const QImage image = box.grab().toImage();
        // A pixel next to the corner shows the background without any label or button over it.
        QCOMPARE(image.pixelColor(1, 1).rgb(), QColor("#4f4d4d").rgb());
        const QPushButton *ok = box.findChild<QPushButton *>();
        QVERIFY(ok);
        QCOMPARE(ok->palette().color(QPalette::ButtonText).rgb(), QColor("#3c3c3c").rgb());
        box.hide();
    }

    void messageDialogStandardForms_data()
    {
        // MessageDialog answers with the standard code of the pressed button. Escape and the close
        // button give 0 even when Cancel is on offer, unlike MsgBox, where Escape yields the code
        // of Cancel.
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("codes");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("answer");
        const int ync = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        const QStringList yncCaptions { "Yes", "No", "Cancel" };
        QTest::newRow("information, OK") << "information" << int(QMessageBox::Ok) << QStringList { "OK" } << "OK"
                                         << int(QMessageBox::Ok);
        QTest::newRow("question, Yes") << "question" << ync << yncCaptions << "Yes" << int(QMessageBox::Yes);
        QTest::newRow("question, No") << "question" << ync << yncCaptions << "No" << int(QMessageBox::No);
        QTest::newRow("question, Cancel") << "question" << ync << yncCaptions << "Cancel" << int(QMessageBox::Cancel);
        QTest::newRow("question, Escape") << "question" << ync << yncCaptions << s_escape << 0;
        QTest::newRow("question, close button") << "question" << ync << yncCaptions << s_closeButton << 0;
        // The codes form a bit mask and carry no order of their own, so the dialog decides the
        // order of the buttons: Restore Defaults is named first here and still comes last.
        const int all = QMessageBox::RestoreDefaults | QMessageBox::Save | QMessageBox::Discard | QMessageBox::Help;
        QTest::newRow("warning, table order")
            << "warning" << all << QStringList { "Save", "Discard", "Help", "Restore Defaults" } << "Restore Defaults"
            << int(QMessageBox::RestoreDefaults);
    }

    void messageDialogStandardForms()
    {
        QFETCH(QString, form);
        QFETCH(int, codes);
        QFETCH(QStringList, captions);
        QFETCH(QString, action);
        QFETCH(int, answer);
        QStringList seen;
        DialogSeam::queueHandler([&seen](QDialog *d) {
            seen = buttonTexts(d);
            d->reject();
            return 0;
        });
        // Each dialog serves one question.
        auto ask = [&] {
            // Allocated without a parent and never deleted here, since the dialog deletes itself
            // once it has closed; one on the stack would be deleted twice.
            auto *dialog = new MessageDialog;
            return form == "information" ? dialog->information("Options", "Apply?", codes)
                : form == "question"     ? dialog->question("Options", "Apply?", codes)
                                         : dialog->warning("Options", "Apply?", codes);
        };
        ask();
        QCOMPARE(seen, captions);
        queueAction(action);
        QCOMPARE(ask(), answer);
        // deleteLater() waits for an event loop that the test does not return to in between, so
        // the pending deletions are carried out here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void messageDialogButtonStyles()
    {
        // The QPointer turns null when the dialog is destroyed, which is how the end of the test
        // sees the deletion.
        QPointer<MessageDialog> dialog = new MessageDialog;
        QString yesStyle, noStyle;
        QMargins margins;
        QSize picture;
        DialogSeam::queueHandler([&](QDialog *d) {
            for (QLabel *label : d->findChildren<QLabel *>()) {
                // The dialog has text labels too; only the one with a pixmap is the picture.
                if (!label->pixmap(Qt::ReturnByValue).isNull())
                    picture = label->pixmap(Qt::ReturnByValue).size();
            }
            yesStyle = dialog->button(QMessageBox::Yes)->styleSheet();
            noStyle = dialog->button(QMessageBox::No)->styleSheet();
            margins = dialog->layout()->contentsMargins();
            dialog->reject();
            return 0;
        });
        dialog->question("Remove", "Remove the baseline?", QMessageBox::Yes | QMessageBox::No);
        QVERIFY(yesStyle.contains("border: 1px solid #BFBFBF"));
        QVERIFY(noStyle.contains("background-color: #FFFFFF"));
        QVERIFY(!noStyle.contains("#BFBFBF"));
        // The top margin is larger than the others; the close square that queueAction() presses at
        // y = 30 lies within it.
        QCOMPARE(margins, QMargins(25, 67, 25, 25));
        QCOMPARE(picture, QSize(27, 27)); // the question picture
        // A button that was not asked for is a null pointer. The dialog has closed but is still
        // alive, because its deletion is only posted.
        QVERIFY(!dialog->button(QMessageBox::Cancel));
        // Closed, the dialog deletes itself.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(dialog.isNull());
    }

    void messageDialogLongQuestion_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("answer");
        // The empty middle caption makes no button, and the answers count the buttons that were
        // made. "Cancel" is therefore 1 here, while the third of three captions is 2.
        const QStringList restart { "Restart Now", "", "Cancel" };
        QTest::newRow("first") << restart << "Restart Now" << 0;
        QTest::newRow("second made answers 1") << restart << "Cancel" << 1;
        // Leaving without a button gives -1, which no position can equal, so it is never mistaken
        // for the first button's 0.
        QTest::newRow("Escape is no confirmation") << restart << s_escape << -1;
        QTest::newRow("close button") << restart << s_closeButton << -1;
        QTest::newRow("three: middle") << QStringList { "A", "B", "C" } << "B" << 1;
        QTest::newRow("three: last") << QStringList { "A", "B", "C" } << "C" << 2;
    }

    void messageDialogLongQuestion()
    {
        QFETCH(QStringList, texts);
        QFETCH(QString, action);
        QFETCH(int, answer);
        QPointer<MessageDialog> dialog = new MessageDialog;
        dialog->setChangeIcon(true);
        queueAction(action);
        QCOMPARE(dialog->question("Language", "The language changes after a restart.", texts.value(0), texts.value(1),
                     texts.value(2), true, false, false),
            answer);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(dialog.isNull());
    }

    void messageDialogKeepsTheCheckBox()
    {
        auto *dialog = new MessageDialog;
        // Created without a parent; the question below takes it into the dialog, which then owns
        // it.
        auto *check = new QCheckBox(QStringLiteral("Don't ask again"));
        DialogSeam::queueHandler([check](QDialog *d) {
            check->setChecked(true);
            d->done(0);
            return d->result();
        });
        // With a check box passed in, the dialog outlives the question so that the caller can
        // still read the box. The caller has to delete the dialog, and the check box goes with it.
        QCOMPARE(dialog->question("Remove", "Remove?", "Remove", "Keep", QString(), true, false, false, check), 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(check->isChecked()); // still alive with its dialog
        QCOMPARE(check->parent(), dialog);
        delete dialog;
    }

    void messageDialogTextIsPlainWithLineBreaks()
    {
        auto *dialog = new MessageDialog;
        const QString text = QStringLiteral("First line with <b>Plan</b>\nSecond line");
        int format = -1;
        QSize hint;
        int lineHeight = 0, firstLineWidth = 0;
        // The label's measures are copied out here because the dialog, and the label with it, is
        // deleted after the answer.
        DialogSeam::queueHandler([&](QDialog *d) {
            for (QLabel *label : d->findChildren<QLabel *>()) {
                if (label->text() != text)
                    continue;
                format = int(label->textFormat());
                hint = label->sizeHint();
                lineHeight = label->fontMetrics().height();
                firstLineWidth = label->fontMetrics().horizontalAdvance(QStringLiteral("First line with <b>Plan</b>"));
            }
            d->reject();
            return 0;
        });
        dialog->information("Notice", text, QMessageBox::Ok);
        QCOMPARE(format, int(Qt::PlainText));
        // One and a half lines separates the two cases: with a line height of 16 the limit is 24,
        // which one line stays below and two lines of about 32 exceed.
        QVERIFY(hint.height() > lineHeight * 3 / 2); // the "\n" breaks the line
        // The width was measured with the tags as characters; applied as formatting they would
        // take no room and the label would be narrower.
        QVERIFY(hint.width() >= firstLineWidth); // the tags are shown, not applied
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

QTEST_MAIN(TestMessageBoxes)
#include "tst_messageboxes.moc"
