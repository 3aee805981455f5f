#include "widgets/clock.h"
#include "widgets/dialogseam.h"
#include "widgets/externalopener.h"

#include <QDialog>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

class TestDialogSeam : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before every test function and also before every data row, so answers
    // left over by a failed row can't feed the next one.
    void init()
    {
        DialogSeam::setTestMode(true);
        DialogSeam::clear();
        // Returning true reports the link as opened, and this is the result openExternal() and
        // openLocalFile() are expected to hand on.
        ExternalOpener::setHandler([this](const QUrl &url) {
            m_opened << url;
            return true;
        });
        m_opened.clear();
    }

    void queuedAnswersInOrder()
    {
        QDialog dialog;
        dialog.setWindowTitle(QStringLiteral("Options"));
        DialogSeam::queueAnswer(QDialog::Accepted);
        // A queued handler gets the dialog itself and can act on it as a user would. Its return
        // value becomes the result of exec(): done(7) stores 7, and result() reads it back.
        DialogSeam::queueHandler([](QDialog *d) {
            d->setProperty("touched", true);
            d->done(7);
            return d->result();
        });
        QCOMPARE(DialogSeam::exec(&dialog), int(QDialog::Accepted));
        QCOMPARE(DialogSeam::exec(&dialog), 7);
        QVERIFY(dialog.property("touched").toBool());
        QVERIFY(!dialog.isVisible());
        QCOMPARE(DialogSeam::asked(), QStringList({ "Options", "Options" }));
        QVERIFY(DialogSeam::unanswered().isEmpty());
    }

    // With nothing queued, a dialog counts as rejected and a message box as cancelled, and both
    // titles are noted in the order asked. A forgotten answer thus shows up in unanswered()
    // instead of hanging the run.
    void unansweredQuestionsAreCancelledNotBlocking()
    {
        QDialog dialog;
        dialog.setWindowTitle(QStringLiteral("Lost"));
        QCOMPARE(DialogSeam::exec(&dialog), int(QDialog::Rejected));

        QMessageBox box(QMessageBox::Question, QStringLiteral("Close"), QStringLiteral("Save?"),
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QCOMPARE(DialogSeam::execMessageBox(&box), int(QMessageBox::Cancel));
        QCOMPARE(DialogSeam::unanswered(), QStringList({ "Lost", "Close" }));
        QCOMPARE(DialogSeam::messageTexts(), QStringList { "Save?" });
    }

    void filesAndMenus()
    {
        // The second argument is the filter the user is taken to have picked; it comes back
        // through the pointer passed as the last argument.
        DialogSeam::queueFile(QStringLiteral("/tmp/a b.tlpx"), QStringLiteral("(*.tlpx)"));
        QString filter;
        QCOMPARE(DialogSeam::getSaveFileName(nullptr, "Save As", {}, "(*.tlpx);;(*.xml)", &filter),
            QStringLiteral("/tmp/a b.tlpx"));
        QCOMPARE(filter, QStringLiteral("(*.tlpx)"));
        // An empty path plays the part of a cancelled file dialog.
        DialogSeam::queueFile(QString());
        QVERIFY(DialogSeam::getOpenFileName(nullptr, "Open", {}, {}).isEmpty());

        QMenu menu;
        QMenu *sub = menu.addMenu(QStringLiteral("&More"));
        QAction *deep = sub->addAction(QStringLiteral("&Indent"));
        QAction *off = menu.addAction(QStringLiteral("Off"));
        off->setEnabled(false);
        QSignalSpy fired(deep, &QAction::triggered);
        // The action is found by its text without the ampersand, and inside submenus too: "Indent"
        // matches "&Indent" below "&More". It is also triggered, once, as a real click would do.
        DialogSeam::queueMenuAction(QStringLiteral("Indent"));
        QCOMPARE(DialogSeam::execMenu(&menu, {}), deep);
        QCOMPARE(fired.count(), 1);
        // A disabled action can't be chosen even when named, so the menu ends without a result,
        // just as it does for the empty name below.
        DialogSeam::queueMenuAction(QStringLiteral("Off"));
        QCOMPARE(DialogSeam::execMenu(&menu, {}), nullptr);
        DialogSeam::queueMenuAction(QString());
        QCOMPARE(DialogSeam::execMenu(&menu, {}), nullptr);
    }

    void clockSeam()
    {
        const QDateTime t(QDate(2026, 3, 1), QTime(23, 59, 59));
        Clock::setNow(t);
        // Read after setNow(), so that both readings come from the fixed clock. Advancing by 1000
        // ms moves the date and the elapsed count together: 23:59:59 on 1 March becomes midnight
        // on 2 March.
        const qint64 e = Clock::elapsedMs();
        Clock::advance(1000);
        QCOMPARE(Clock::now(), t.addSecs(1));
        QCOMPARE(Clock::today(), QDate(2026, 3, 2));
        QCOMPARE(Clock::elapsedMs(), e + 1000);
        Clock::reset();
        QVERIFY(!Clock::isFixed());
    }

    void openerSchemes_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https") << "https://example.org/help" << true;
        QTest::newRow("http") << "http://example.org" << true;
        QTest::newRow("ftp") << "ftp://example.org/f" << true;
        QTest::newRow("mailto") << "mailto:a@example.org" << true;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("smb") << "smb://server/share" << false;
        QTest::newRow("missing file") << "file:///no/such/file.txt" << false;
    }

    void openerSchemes()
    {
        QFETCH(QString, address);
        QFETCH(bool, opened);
        QCOMPARE(openExternal(QUrl(address)), opened);
        // A refused scheme must not reach the handler at all; the return value alone would not
        // show that.
        QCOMPARE(m_opened.size(), opened ? 1 : 0);
    }

    void programsAreNeverLaunched()
    {
        QTemporaryDir dir;
        const QString script = dir.filePath(QStringLiteral("run me.sh"));
        QFile f(script);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n");
        f.close();
        f.setPermissions(f.permissions() | QFile::ExeOwner);
        const QString doc = dir.filePath(QStringLiteral("plan ü.txt"));
        QFile d(doc);
        QVERIFY(d.open(QIODevice::WriteOnly));
        d.close();

        // The script leads to a question. No opens nothing, while Yes opens the folder that holds
        // the script, not the script itself.
        DialogSeam::queueAnswer(QMessageBox::No);
        QVERIFY(!ExternalOpener::openLocalFile(script));
        QVERIFY(m_opened.isEmpty());
        DialogSeam::queueAnswer(QMessageBox::Yes);
        QVERIFY(ExternalOpener::openLocalFile(script));
        // The expected path is canonical because the temporary directory may itself be reached
        // through a symbolic link.
        QCOMPARE(m_opened.value(0), QUrl::fromLocalFile(QFileInfo(dir.path()).canonicalFilePath()));
        // No answer is queued for the plain document: a question here would be cancelled and the
        // call would fail.
        QVERIFY(ExternalOpener::openLocalFile(doc));
        QCOMPARE(m_opened.value(1), QUrl::fromLocalFile(QFileInfo(doc).canonicalFilePath()));
    }

    void installersAndScriptsAreAskedFor_data()
    {
        QTest::addColumn<QString>("name");
        // The file name doubles as the row's tag. "tool.EXE" covers an ending in capitals.
        for (const char *name :
            { "setup.msi", "start.jnlp", "tidy.ps1", "greet.vbs", "tool.EXE", "macro.js", "keys.reg", "app.deb" })
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void installersAndScriptsAreAskedFor()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Neither the content nor the permissions mark the file as a program, so the name has to
        // decide.
        f.write("text, not marked executable\n");
        f.close();
        QVERIFY(ExternalOpener::isLaunchable(path));
        DialogSeam::queueAnswer(QMessageBox::No);
        QVERIFY(!ExternalOpener::openLocalFile(path));
        QVERIFY(m_opened.isEmpty());
        // An empty queue proves that the question was really asked and took the No; a plain
        // refusal would also return false but leave the answer behind.
        QVERIFY(DialogSeam::pendingAnswers() == 0);
    }

private:
    QList<QUrl> m_opened;
};

QTEST_MAIN(TestDialogSeam)
#include "tst_dialogseam.moc"
