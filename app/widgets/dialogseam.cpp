/*
 * Stands between the program and its modal questions, so that tests can answer them without a
 * user. Each question goes through takeAnswer: outside test mode the real dialog runs; in test
 * mode the next queued answer is used, or the question is cancelled and noted as unanswered.
 * Answers are taken in the order they were queued, so a test queues them in the order the
 * questions will come. Questions, message texts and queue share one state, which clear empties.
 */
#include "widgets/dialogseam.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QDebug>
#include <QDialog>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QQueue>

namespace {
// One queued answer. kind tells which of the other fields count: code, handler, paths with filter,
// or menuText.
struct Answer
{
    enum Kind
    {
        Code,
        Handler,
        File,
        Menu
    } kind
        = Code;
    int code = 0;
    DialogSeam::Handler handler;
    QStringList paths;
    QString filter;
    QString menuText;
};

struct SeamState
{
    bool testMode = false;
    QQueue<Answer> answers;
    QStringList asked;
    QStringList messages;
    QStringList unanswered;
};

// Created at the first call and shared by all the functions below.
SeamState &state()
{
    static SeamState s;
    return s;
}

// Drops the shortcut marks, so a test can write "Save" for a button labelled "&Save".
QString plainText(QString text) { return text.remove(QLatin1Char('&')); }

enum class Taken
{
    Show,
    Answered,
    Unanswered
};

// The next queued answer of the wanted kind; in test mode a missing or mismatched
// answer is recorded and the question cancelled.
Taken takeAnswer(Answer::Kind kind, const QString &what, Answer *out)
{
    SeamState &s = state();
    // Recorded in both modes, before it is known whether an answer exists.
    s.asked << what;
    if (!s.testMode)
        return Taken::Show;
    // Codes and handlers can both answer a dialog, so they match each other; file and menu answers
    // match just their own kind.
    const bool dialogKind = kind == Answer::Code || kind == Answer::Handler;
    if (!s.answers.isEmpty()) {
        const Answer::Kind next = s.answers.head().kind;
        const bool nextDialog = next == Answer::Code || next == Answer::Handler;
        if (next == kind || (dialogKind && nextDialog)) {
            *out = s.answers.dequeue();
            return Taken::Answered;
        }
    }
    // A head of the wrong kind stays queued. If a file answer is next and a message box asks, the
    // box is cancelled and the file answer waits for the next file question.
    s.unanswered << what;
    qWarning() << "DialogSeam: no answer queued for" << what;
    *out = Answer();
    out->kind = kind;
    out->code = dialogKind ? int(QDialog::Rejected) : 0;
    return Taken::Unanswered;
}

int answerDialog(QDialog *dialog, const Answer &a)
{
    if (a.kind == Answer::Handler && a.handler)
        return a.handler(dialog);
    if (!dialog)
        return a.code;
    // Goes through accept and reject so that a dialog's own overrides run, and reads the result
    // afterwards, since such an override may decide otherwise.
    if (a.code == QDialog::Accepted)
        dialog->accept();
    else if (a.code == QDialog::Rejected)
        dialog->reject();
    else
        dialog->done(a.code);
    return dialog->result();
}
} // namespace

int DialogSeam::exec(QDialog *dialog)
{
    Answer a;
    if (takeAnswer(Answer::Code, dialog->windowTitle(), &a) == Taken::Show)
        return dialog->exec();
    return answerDialog(dialog, a);
}

// The text is kept even when the box is really shown. A queued code is returned as it is, without
// touching the box, so it has to be the value of a standard button.
int DialogSeam::execMessageBox(QMessageBox *box)
{
    state().messages << box->text();
    Answer a;
    switch (takeAnswer(Answer::Code, box->windowTitle(), &a)) {
    case Taken::Show:
        return box->exec();
    case Taken::Unanswered:
        // As if the user pressed Escape.
        return box->escapeButton() ? int(box->standardButton(box->escapeButton())) : int(QMessageBox::Cancel);
    case Taken::Answered:
        break;
    }
    if (a.kind == Answer::Handler && a.handler)
        return a.handler(box);
    return a.code;
}

QAction *DialogSeam::execMenu(QMenu *menu, const QPoint &globalPos)
{
    Answer a;
    if (takeAnswer(Answer::Menu, QStringLiteral("menu"), &a) == Taken::Show)
        return menu->exec(globalPos);
    if (a.menuText.isEmpty())
        return nullptr;
    // Sub-menus are searched too, as a user would open them.
    QList<QMenu *> menus { menu };
    // Searches level by level, so an entry in the menu itself wins over one of the same text in a
    // sub-menu. An entry that opens a sub-menu cannot be chosen by its own text.
    while (!menus.isEmpty()) {
        QMenu *m = menus.takeFirst();
        for (QAction *action : m->actions()) {
            if (action->menu())
                menus << action->menu();
            else if (!action->isSeparator() && plainText(action->text()) == plainText(a.menuText)) {
                // A disabled entry cannot be chosen: the result is the same as for a cancelled
                // menu.
                if (!action->isEnabled())
                    return nullptr;
                action->trigger();
                return action;
            }
        }
    }
    qWarning() << "DialogSeam: no menu entry" << a.menuText;
    return nullptr;
}

QString DialogSeam::getOpenFileName(
    QWidget *parent, const QString &caption, const QString &dir, const QString &filter, QString *selectedFilter)
{
    Answer a;
    if (takeAnswer(Answer::File, caption, &a) == Taken::Show)
        return QFileDialog::getOpenFileName(parent, caption, dir, filter, selectedFilter);
    // The caller's filter is changed only if the test queued one.
    if (selectedFilter && !a.filter.isEmpty())
        *selectedFilter = a.filter;
    // An empty list gives an empty string, which is also what a cancelled file dialog returns.
    return a.paths.value(0);
}

QStringList DialogSeam::getOpenFileNames(
    QWidget *parent, const QString &caption, const QString &dir, const QString &filter, QString *selectedFilter)
{
    Answer a;
    if (takeAnswer(Answer::File, caption, &a) == Taken::Show)
        return QFileDialog::getOpenFileNames(parent, caption, dir, filter, selectedFilter);
    if (selectedFilter && !a.filter.isEmpty())
        *selectedFilter = a.filter;
    return a.paths;
}

QString DialogSeam::getSaveFileName(
    QWidget *parent, const QString &caption, const QString &dir, const QString &filter, QString *selectedFilter)
{
    Answer a;
    // A queued path comes back directly, without the file dialog's question about overwriting.
    if (takeAnswer(Answer::File, caption, &a) == Taken::Show)
        return QFileDialog::getSaveFileName(parent, caption, dir, filter, selectedFilter);
    if (selectedFilter && !a.filter.isEmpty())
        *selectedFilter = a.filter;
    return a.paths.value(0);
}

QString DialogSeam::getExistingDirectory(QWidget *parent, const QString &caption, const QString &dir)
{
    Answer a;
    if (takeAnswer(Answer::File, caption, &a) == Taken::Show)
        return QFileDialog::getExistingDirectory(parent, caption, dir);
    return a.paths.value(0);
}

void DialogSeam::setTestMode(bool on) { state().testMode = on; }

bool DialogSeam::testMode() { return state().testMode; }

void DialogSeam::queueAnswer(int code)
{
    Answer a;
    a.kind = Answer::Code;
    a.code = code;
    state().answers.enqueue(a);
}

void DialogSeam::queueHandler(const Handler &handler)
{
    Answer a;
    a.kind = Answer::Handler;
    a.handler = handler;
    state().answers.enqueue(a);
}

// Presses the first visible button with this caption. The dialog is shown first because its
// buttons do not count as visible before. If the button is missing or disabled, a warning is
// logged and the dialog rejected.
void DialogSeam::queueButton(const QString &caption)
{
    queueHandler([caption](QDialog *dialog) {
        dialog->show();
        const QList<QAbstractButton *> buttons = dialog->findChildren<QAbstractButton *>();
        for (QAbstractButton *button : buttons) {
            if (plainText(button->text()) == plainText(caption) && button->isVisible()) {
                if (button->isEnabled()) {
                    button->click();
                    // A button that does not end the dialog still ends the question.
                    dialog->hide();
                    return dialog->result();
                }
                break;
            }
        }
        qWarning() << "DialogSeam: no button" << caption << "in" << dialog->windowTitle();
        dialog->reject();
        return dialog->result();
    });
}

// Sends real key events instead of calling reject, so the dialog's own handling of Escape is
// exercised.
void DialogSeam::queueEscape()
{
    queueHandler([](QDialog *dialog) {
        dialog->show();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(dialog, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(dialog, &release);
        dialog->hide();
        return dialog->result();
    });
}

void DialogSeam::queueReturn()
{
    queueHandler([](QDialog *dialog) {
        dialog->show();
        // A key goes to the widget with the focus, as when typing; if that one ignores it, it
        // travels up to the dialog, which presses its default button.
        QWidget *target = dialog->focusWidget() ? dialog->focusWidget() : dialog;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &release);
        dialog->hide();
        return dialog->result();
    });
}

// Does not wait and takes no answer from the queue, in test mode either. The box deletes itself
// when closed, so it must be created with new and not be used after that.
void DialogSeam::showNote(QMessageBox *box)
{
    state().messages << box->text();
    state().asked << box->windowTitle();
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->setWindowModality(Qt::NonModal);
    // Shown over the window without becoming the active one: the next key still goes to
    // where the user was typing.
    box->setAttribute(Qt::WA_ShowWithoutActivating);
    // Set before show, because changing window flags hides a window already shown.
    box->setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    box->show();
}

void DialogSeam::queueFile(const QString &path, const QString &selectedFilter)
{
    // An empty path is queued as an empty list, which means cancelled.
    queueFiles(path.isEmpty() ? QStringList() : QStringList { path }, selectedFilter);
}

void DialogSeam::queueFiles(const QStringList &paths, const QString &selectedFilter)
{
    Answer a;
    a.kind = Answer::File;
    a.paths = paths;
    a.filter = selectedFilter;
    state().answers.enqueue(a);
}

// An empty text stands for closing the menu without a choice.
void DialogSeam::queueMenuAction(const QString &text)
{
    Answer a;
    a.kind = Answer::Menu;
    a.menuText = text;
    state().answers.enqueue(a);
}

QStringList DialogSeam::asked() { return state().asked; }

QStringList DialogSeam::messageTexts() { return state().messages; }

QStringList DialogSeam::unanswered() { return state().unanswered; }

int DialogSeam::pendingAnswers() { return state().answers.size(); }

void DialogSeam::clear()
{
    // The test mode survives, so clearing between two tests does not bring real dialogs back.
    const bool mode = state().testMode;
    state() = SeamState();
    state().testMode = mode;
}
