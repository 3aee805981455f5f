#pragma once
// One door for everything that would wait for the user: modal dialogs, message
// boxes, popup menus and file dialogs. In normal runs it simply shows them; a test
// queues answers first so that nothing blocks, and an unanswered question in test
// mode is recorded and rejected instead of waiting forever.

#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>

class QAction;
class QDialog;
class QMenu;
class QMessageBox;
class QWidget;

class DialogSeam
{
public:
    // A queued answer: given the dialog (or nullptr for file dialogs and menus), it
    // may fill fields or press buttons, and returns the dialog's result code.
    using Handler = std::function<int(QDialog *)>;

    static int exec(QDialog *dialog);
    // QMessageBox::exec's result (the clicked standard button, or the index of a
    // custom button).
    static int execMessageBox(QMessageBox *box);
    // The chosen action, or nullptr when the menu was dismissed.
    static QAction *execMenu(QMenu *menu, const QPoint &globalPos);

    static QString getOpenFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter,
        QString *selectedFilter = nullptr);
    static QStringList getOpenFileNames(QWidget *parent, const QString &caption, const QString &dir,
        const QString &filter, QString *selectedFilter = nullptr);
    static QString getSaveFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter,
        QString *selectedFilter = nullptr);
    static QString getExistingDirectory(QWidget *parent, const QString &caption, const QString &dir);

    // --- for tests -------------------------------------------------------------
    // In test mode nothing is ever shown: questions take the queued answers in
    // order, and a question with no answer queued is rejected and recorded.
    static void setTestMode(bool on);
    static bool testMode();
    // Accepted calls accept(), Rejected reject(), other codes done(code); for
    // message boxes the code is returned as the clicked button.
    static void queueAnswer(int code);
    static void queueHandler(const Handler &handler);
    // The next dialog or message box is shown without waiting and answered as a
    // user would: by clicking its button with this caption (ampersands ignored;
    // an absent or disabled button cancels it), or by pressing Escape. The answer
    // is the dialog's result, for message boxes the clicked button's code.
    static void queueButton(const QString &caption);
    static void queueEscape();
    // The next dialog or message box is answered by Return, typed where its focus is.
    static void queueReturn();
    // The next file dialog returns this path (empty = cancelled) and filter.
    static void queueFile(const QString &path, const QString &selectedFilter = QString());
    static void queueFiles(const QStringList &paths, const QString &selectedFilter = QString());
    // The next menu picks the action with this text (ampersands ignored); an empty
    // text dismisses it.
    static void queueMenuAction(const QString &text);

    // A message that arrives while the user works on (an opener that failed after its
    // command ended): shown without waiting and without taking the focus or the keys, and
    // recorded among the message texts. The box is deleted when closed.
    static void showNote(QMessageBox *box);

    // What was asked, oldest first: window titles of dialogs and boxes, the text of
    // message boxes, captions of file dialogs, "menu" for menus.
    static QStringList asked();
    static QStringList messageTexts();
    // Questions that found no queued answer in test mode.
    static QStringList unanswered();
    static int pendingAnswers();
    static void clear();
};
