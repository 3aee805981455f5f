// The Help tab's commands, the addresses they hand to the opener, the About box in every
// language and the new-version notice.
#include "grid/gttreeview.h"
#include "shell/abouttavlodialog.h"
#include "shell/helplinks.h"
#include "shell/mainwindow.h"
#include "shell/updatechecker.h"
#include "shell/upgradedialog.h"
#include "testsupport/projectfixture.h"
#include "widgets/clock.h"
#include "widgets/dialogseam.h"
#include "widgets/externalopener.h"

#include "document/tldocument.h"
#include "tlversion.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

// Before each data row init() installs a handler that records addresses instead of opening them,
// and the tests compare m_opened with the expected address. The language ids are static members of
// TLVersion, shared by the whole process, so cleanup() puts them back after each row. The tests
// that need a failing or a real opener replace the handler themselves.
class TestHelpCommands : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void commandsOpenTheirPages_data();
    void commandsOpenTheirPages();
    void f1OpensTheTutorial();
    void shortcutPage_data();
    void shortcutPage();
    void aboutBoxInEveryLanguage_data();
    void aboutBoxInEveryLanguage();
    void aboutLinksGoThroughTheOpener();
    void failedOpenTellsTheUser_data();
    void failedOpenTellsTheUser();
    void openerThatFailsTellsTheUser_data();
    void openerThatFailsTellsTheUser();
    void displayUrl_data();
    void displayUrl();
    void upgradeNotice();
    void updateQueryAddress();

private:
    // Addresses handed to the recording handler since init(), in order. Comparing the whole list
    // also catches a page that opens twice.
    QList<QUrl> m_opened;
    // The language ids as they stood before the first test. initTestCase() overwrites these
    // initial values, and cleanup() copies the saved ones back.
    int m_savedLang = 1;
    int m_savedPacking = 0;
};

void TestHelpCommands::initTestCase()
{
    DialogSeam::setTestMode(true);
    ProjectFixture::useFormats();
    m_savedLang = TLVersion::s_langID;
    m_savedPacking = TLVersion::s_langPackingID;
}

// Qt Test calls this before each data row, not just once per function, so a row sees only the
// addresses it opened itself.
void TestHelpCommands::init()
{
    m_opened.clear();
    // Returning true reports a successful open, so the tests that keep this handler stay off the
    // path that tells the user about a failure.
    ExternalOpener::setHandler([this](const QUrl &url) {
        m_opened << url;
        return true;
    });
    // openerThatFailsTellsTheUser() compares the complete list of message texts, so nothing may
    // remain from an earlier row.
    DialogSeam::clear();
}

// Runs even when a check has failed and returned early from the test, so a changed language id or
// a fixed clock cannot leak into the next row.
void TestHelpCommands::cleanup()
{
    ExternalOpener::setHandler({});
    TLVersion::s_langID = m_savedLang;
    TLVersion::s_langPackingID = m_savedPacking;
    Clock::reset();
}

void TestHelpCommands::commandsOpenTheirPages_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("url");
    QTest::newRow("tutorial") << "Tutorial"
                              << "https://tavloplan.example/tutorial.php";
    QTest::newRow("faq") << "FAQ"
                         << "https://tavloplan.example/faq.php";
    QTest::newRow("home page") << "Home Page"
                               << "https://tavloplan.example/project/";
    QTest::newRow("contact") << "Contact Us"
                             << "https://tavloplan.example/support.php";
    // shortcutPage_data() expects this address for language 1 without a package and for language
    // 0. The test sets neither id, so this row depends on the ids the program starts with.
    QTest::newRow("shortcuts") << "Shortcut Key"
                               << "https://tavloplan.example/project/shortcut/";
}

void TestHelpCommands::commandsOpenTheirPages()
{
    QFETCH(QString, command);
    QFETCH(QString, url);
    MainWindow window;
    QAction *action = window.action(command);
    // A command the window does not know gives a null action. The check stops here and prints the
    // name, before the pointer is used.
    QVERIFY2(action, qPrintable(command));
    QVERIFY(action->isEnabled());
    action->trigger();
    QCOMPARE(m_opened, QList<QUrl>() << QUrl(url));
    QVERIFY(!action->toolTip().isEmpty());
}

// The key goes to the window and not to the action, so this covers the shortcut binding as well as
// the command.
void TestHelpCommands::f1OpensTheTutorial()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // A window shortcut fires only in the active window, so showing the window is not enough.
    window.activateWindow();
    QTest::keyClick(&window, Qt::Key_F1);
    QCOMPARE(m_opened, QList<QUrl>() << QUrl(QStringLiteral("https://tavloplan.example/tutorial.php")));
}

void TestHelpCommands::shortcutPage_data()
{
    QTest::addColumn<int>("lang");
    QTest::addColumn<int>("packing");
    QTest::addColumn<QString>("url");
    // The paths are appended without a separator, so the home page constant has to end in a slash.
    const QString home = TLVersion::s_homePage;
    QTest::newRow("english, no package language") << 1 << 0 << home + "project/shortcut/";
    // With language 0 the package id makes no difference: package 3 still gives the page used when
    // there is no package.
    QTest::newRow("language 0 ignores the package") << 0 << 3 << home + "project/shortcut/";
    QTest::newRow("english package") << 1 << 1 << home + "project/shortcut.php";
    QTest::newRow("french") << 2 << 1 << home + "fr/project/shortcut.php";
    QTest::newRow("german") << 3 << 1 << home + "de/project/shortcut.php";
    QTest::newRow("japanese") << 4 << 1 << home + "jp/project/shortcut.php";
    // Spanish and Russian have their own address in the About box, but here they share the page
    // without a language prefix, as does the unknown id 42.
    QTest::newRow("spanish: the international page") << 6 << 1 << "https://tavloplan.example/project/shortcut.php";
    QTest::newRow("russian: the international page") << 7 << 1 << "https://tavloplan.example/project/shortcut.php";
    QTest::newRow("unknown id") << 42 << 1 << "https://tavloplan.example/project/shortcut.php";
}

void TestHelpCommands::shortcutPage()
{
    QFETCH(int, lang);
    QFETCH(int, packing);
    QFETCH(QString, url);
    // Both ids are set before the window is built, so its constructor and showShortCut() see the
    // same language.
    TLVersion::s_langID = lang;
    TLVersion::s_langPackingID = packing;
    MainWindow window;
    window.showShortCut();
    QCOMPARE(m_opened, QList<QUrl>() << QUrl(url));
}

void TestHelpCommands::aboutBoxInEveryLanguage_data()
{
    QTest::addColumn<int>("lang");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("shown");
    // Language 0 is the only row with the other picture. Row 5 has the same link but shows the
    // picture of the remaining languages.
    QTest::newRow("cn") << 0 << "about_ch.png"
                        << "https://cn.tavloplan.example?f=product"
                        << "cn.tavloplan.example";
    QTest::newRow("en") << 1 << "about_en.png"
                        << "https://tavloplan.example/?f=product"
                        << "tavloplan.example";
    QTest::newRow("fr") << 2 << "about_en.png"
                        << "https://tavloplan.example/fr?f=product"
                        << "tavloplan.example/fr";
    QTest::newRow("de") << 3 << "about_en.png"
                        << "https://tavloplan.example/de?f=product"
                        << "tavloplan.example/de";
    QTest::newRow("jp") << 4 << "about_en.png"
                        << "https://tavloplan.example/jp?f=product"
                        << "tavloplan.example/jp";
    QTest::newRow("ch") << 5 << "about_en.png"
                        << "https://cn.tavloplan.example?f=product"
                        << "cn.tavloplan.example";
    QTest::newRow("es") << 6 << "about_en.png"
                        << "https://tavloplan.example/es?f=product"
                        << "tavloplan.example/es";
    QTest::newRow("ru") << 7 << "about_en.png"
                        << "https://tavloplan.example/ru?f=product"
                        << "tavloplan.example/ru";
    // 8 is the first id after the last language, 7, and -1 lies below the first. Both must fall
    // back to the English picture and link.
    QTest::newRow("id past the table") << 8 << "about_en.png"
                                       << "https://tavloplan.example/?f=product"
                                       << "tavloplan.example";
    QTest::newRow("negative id") << -1 << "about_en.png"
                                 << "https://tavloplan.example/?f=product"
                                 << "tavloplan.example";
}

void TestHelpCommands::aboutBoxInEveryLanguage()
{
    QFETCH(int, lang);
    QFETCH(QString, picture);
    QFETCH(QString, link);
    QFETCH(QString, shown);
    TLVersion::s_langID = lang;
    Clock::setNow(QDateTime(QDate(2031, 5, 6), QTime(9, 0), Qt::UTC));
    QCOMPARE(AboutTavloDialog::pictureName(lang), picture);

    AboutTavloDialog about;
    QCOMPARE(about.size(), QSize(770, 455));
    const QString html = about.findChild<QLabel *>(QStringLiteral("LinkLabel"))->text();
    QVERIFY2(html.contains(QStringLiteral("href = '%1'").arg(link)), qPrintable(html));
    QVERIFY2(html.contains(QStringLiteral(">%1</a>").arg(shown)), qPrintable(html));
    // The year is the clock's, not the release's.
    QVERIFY(about.findChild<QLabel *>(QStringLiteral("copyright"))->text().contains(QLatin1String("2031")));
    auto *close = about.findChild<QPushButton *>(QStringLiteral("aboutClose"));
    QCOMPARE(close->pos(), QPoint(712, 18));
    if (lang == 1)
        about.grab().save(QStringLiteral("/tmp/tavlo-about.png")); // for a look by eye
}

void TestHelpCommands::failedOpenTellsTheUser_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("url");
    QTest::newRow("tutorial") << "Tutorial"
                              << "https://tavloplan.example/tutorial.php";
    QTest::newRow("home page") << "Home Page"
                               << "https://tavloplan.example/project/";
    // For this row the address is also the link the test activates inside the box.
    QTest::newRow("about box link") << "About"
                                    << "https://tavloplan.example/?f=product";
}

// No browser on the desktop: the desktop answers false, and the user is told which
// address could not be opened instead of clicking into silence.
void TestHelpCommands::failedOpenTellsTheUser()
{
    QFETCH(QString, command);
    QFETCH(QString, url);
    // Replaces the recording handler from init(). It still records the address, but its false
    // answer is what leads to the message.
    ExternalOpener::setHandler([this](const QUrl &address) {
        m_opened << address;
        return false;
    });
    TLVersion::s_langID = 1;
    MainWindow window;
    if (command == QLatin1String("About")) {
        // The About box runs inside trigger(), so its handler is queued beforehand. Activating the
        // link raises the failure message while the box is still open, so the box's handler comes
        // first in the queue and the Ok for the message second.
        DialogSeam::queueHandler([url](QDialog *dialog) {
            emit dialog->findChild<QLabel *>(QStringLiteral("LinkLabel"))->linkActivated(url);
            dialog->findChild<QPushButton *>(QStringLiteral("aboutClose"))->click();
            return int(dialog->result());
        });
    }
    DialogSeam::queueAnswer(QMessageBox::Ok);
    window.action(command)->trigger();
    QCOMPARE(m_opened, QList<QUrl>() << QUrl(url));
    // Nothing left in the queue shows that the message did appear and took the Ok. The next check
    // shows that no further dialog came up without an answer.
    QCOMPARE(DialogSeam::pendingAnswers(), 0);
    QVERIFY(DialogSeam::unanswered().isEmpty());
    const QStringList texts = DialogSeam::messageTexts();
    // The emptiness test comes first because last() must not be called on an empty list.
    QVERIFY2(!texts.isEmpty() && texts.last().contains(url), qPrintable(texts.join(QLatin1Char('|'))));
    QVERIFY(texts.last().startsWith(QLatin1String("No program on this computer could open")));
}

void TestHelpCommands::openerThatFailsTellsTheUser_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("url");
    QTest::newRow("tutorial") << "Tutorial"
                              << "https://tavloplan.example/tutorial.php";
    QTest::newRow("faq") << "FAQ"
                         << "https://tavloplan.example/faq.php";
    QTest::newRow("shortcuts") << "Shortcut Key"
                               << "https://tavloplan.example/project/shortcut/";
    // An export hands its file to the opener: no program for the type either.
    QTest::newRow("export PDF") << "Export PDF" << QString();
}

// The desktop's own opener starts, finds no program for the address or file and ends in
// failure, which used to reach only the log: the user is told which could not be opened. The
// opener ends a second or two after the command, while the user works on: the note takes no
// key and waits for no answer, where a modal box took the next key typed into the plan.
void TestHelpCommands::openerThatFailsTellsTheUser()
{
    QFETCH(QString, command);
    QFETCH(QString, url);
    QTemporaryDir files;
    QVERIFY(files.isValid());
    const QString exported = files.filePath(QStringLiteral("plan.pdf"));
    if (url.isEmpty())
        url = exported;
    QTemporaryDir bin;
    QVERIFY(bin.isValid());
    const QString asked = bin.filePath(QStringLiteral("asked"));
    QFile opener(bin.filePath(QStringLiteral("xdg-open")));
    QVERIFY(opener.open(QIODevice::WriteOnly));
    opener.write(
        QStringLiteral("#!/bin/sh\necho \"$1\" > '%1'\necho \"xdg-open: no method available for opening '$1'\" >&2\n"
                       "exit 3\n")
            .arg(asked)
            .toUtf8());
    // The script must be closed before it is run: its text has to reach the disk, and Linux
    // refuses to execute a file that is still open for writing.
    opener.close();
    QVERIFY(opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QByteArray path = qgetenv("PATH");
    // The script's directory goes in front of the old search path, so its xdg-open is found before
    // an installed one. The guard restores the path on every return, including a failed check.
    qputenv("PATH", QFile::encodeName(bin.path()) + ':' + path);
    const auto restore = qScopeGuard([&path] { qputenv("PATH", path); });
    // Without the recording handler the request goes to the real opener process, so this test
    // reads the address from the script's file and not from m_opened.
    ExternalOpener::setHandler({});
    TLVersion::s_langID = 1;
    MainWindow window;
    window.resize(1200, 760);
    // release() gives up the fixture's ownership, so nothing in this test deletes the document.
    // The plan is needed for the export and for the Return key check below.
    window.addDocument(ProjectFixture::build(QStringLiteral("A | days=2\n")).release());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    if (command == QLatin1String("Export PDF"))
        DialogSeam::queueFile(exported);
    window.action(command)->trigger();
    // The opener is a separate process and its failure arrives through the event loop after
    // trigger() has returned, so the test polls for up to ten seconds.
    QTRY_VERIFY_WITH_TIMEOUT(!DialogSeam::messageTexts().isEmpty(), 10000);
    const QStringList texts = DialogSeam::messageTexts();
    QCOMPARE(texts, QStringList { QStringLiteral("No program on this computer could open \"%1\".").arg(url) });
    QVERIFY(DialogSeam::unanswered().isEmpty());
    // The note waits for no answer from the seam, so it is looked up among the visible top-level
    // windows.
    QMessageBox *note = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (auto *box = qobject_cast<QMessageBox *>(top); box && box->isVisible())
            note = box;
    }
    QVERIFY(note);
    QCOMPARE(note->text(), texts.first());
    QCOMPARE(note->windowModality(), Qt::NonModal);
    QVERIFY(!QApplication::activeModalWidget());
    // The note must neither activate itself when shown nor accept focus later. Either would take
    // the keyboard away from the plan.
    QVERIFY(note->testAttribute(Qt::WA_ShowWithoutActivating));
    QVERIFY(note->windowFlags() & Qt::WindowDoesNotAcceptFocus);
    // The next key typed into the plan is the plan's: Return adds a task, the note stays.
    const int tasks = window.currentDocument()->taskCount();
    QTest::keyClick(window.treeView(), Qt::Key_Return);
    QCOMPARE(window.currentDocument()->taskCount(), tasks + 1);
    QVERIFY(note->isVisible());
    note->close();
    QFile written(asked);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(written.readAll()).trimmed(),
        command == QLatin1String("Export PDF") ? QUrl::fromLocalFile(exported).toString() : url);
}

void TestHelpCommands::aboutLinksGoThroughTheOpener()
{
    TLVersion::s_langID = 1;
    MainWindow window;
    // The box is run by the window and answered through the seam: a click on the home
    // link goes to the opener, then the close button ends the box.
    DialogSeam::queueHandler([](QDialog *dialog) {
        auto *link = dialog->findChild<QLabel *>(QStringLiteral("LinkLabel"));
        emit link->linkActivated(QStringLiteral("https://tavloplan.example/?f=product"));
        dialog->findChild<QPushButton *>(QStringLiteral("aboutClose"))->click();
        // The click on the close button has already ended the box, so its own result is passed
        // back as the answer.
        return int(dialog->result());
    });
    window.action(QStringLiteral("About"))->trigger();
    QCOMPARE(DialogSeam::pendingAnswers(), 0);
    QCOMPARE(m_opened, QList<QUrl>() << QUrl(QStringLiteral("https://tavloplan.example/?f=product")));
}

void TestHelpCommands::displayUrl_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("shown");
    QTest::newRow("https and slash") << "https://tavloplan.example/"
                                     << "tavloplan.example";
    QTest::newRow("http") << "http://tavloplan.example/fr"
                          << "tavloplan.example/fr";
    QTest::newRow("capital scheme kept") << "HTTPS://tavloplan.example/"
                                         << "HTTPS://tavloplan.example";
    QTest::newRow("one slash only") << "https://a.example//"
                                    << "a.example/";
    QTest::newRow("no scheme") << "tavloplan.example"
                               << "tavloplan.example";
}

void TestHelpCommands::displayUrl()
{
    QFETCH(QString, address);
    QFETCH(QString, shown);
    QCOMPARE(AboutTavloDialog::getDisplayUrl(address), shown);
}

void TestHelpCommands::upgradeNotice()
{
    // With false as the second argument the notice has an empty message and no button. The badge
    // shows the version with a V in front, so 2.2 becomes V2.2.
    UpgradeDialog plain(QStringLiteral("2.2"), false);
    QCOMPARE(plain.size(), QSize(495, 393));
    QCOMPARE(plain.getCloseRect(), QRect(440, 18, 26, 26));
    QVERIFY(plain.findChild<QLabel *>(QStringLiteral("message"))->text().isEmpty());
    QVERIFY(!plain.findChild<QPushButton *>());
    QCOMPARE(plain.findChild<QLabel *>(QStringLiteral("badge"))->text(), QStringLiteral("V2.2"));

    // Set before the second notice is built. Even in German its link carries no language prefix.
    TLVersion::s_langID = 3;
    UpgradeDialog notice(QStringLiteral("2.2"), true);
    const QString message = notice.findChild<QLabel *>(QStringLiteral("message"))->text();
    QVERIFY2(message.contains(QLatin1String("(V2.2)")), qPrintable(message));
    QVERIFY2(
        message.contains(QLatin1String("href = \"https://tavloplan.example/tavloproject/\"")), qPrintable(message));
    QPushButton *update = notice.findChild<QPushButton *>();
    QVERIFY(update);
    update->click(); // does nothing, and nothing is opened
    QVERIFY(m_opened.isEmpty());

    // A click in the close rectangle closes the notice through the frame.
    notice.show();
    QVERIFY(QTest::qWaitForWindowExposed(&notice));
    // For the rectangle checked above, 440,18 with a size of 26 by 26, the integer centre is
    // 452,30. Press and release both land there, well inside the edges.
    const QPoint centre = notice.getCloseRect().center();
    QTest::mouseMove(&notice, centre);
    QTest::mousePress(&notice, Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseRelease(&notice, Qt::LeftButton, Qt::NoModifier, centre);
    // Polled, so the notice may also close a little after the release, from the event loop.
    QTRY_VERIFY(!notice.isVisible());
}

void TestHelpCommands::updateQueryAddress()
{
    // The base address is joined with exactly one slash, whether or not it already ends in one.
    // The number picks the page, 0 for the cn page and 1 for the com page, and the language code
    // is passed on as the lang parameter.
    QCOMPARE(UpdateChecker::queryAddress(QStringLiteral("https://tavloplan.example/update/"), 0, QStringLiteral("en")),
        QStringLiteral("https://tavloplan.example/update/lastest_project_version_cn.php?platform=win&lang=en"));
    QCOMPARE(UpdateChecker::queryAddress(QStringLiteral("https://u.example/check"), 1, QStringLiteral("fr")),
        QStringLiteral("https://u.example/check/lastest_project_version_com.php?platform=win&lang=fr"));
    UpdateChecker checker;
    QVERIFY(checker.queryUrl().toString().startsWith(QLatin1String("https://tavloplan.example/update/")));

    // The updater is not part of the program: asking for it starts nothing.
    MainWindow window;
    window.checkForUpdate();
    QVERIFY(m_opened.isEmpty());
}

// Creates the QApplication that the widgets need before any test runs. The moc include has to
// follow the class because Q_OBJECT is used in a source file.
QTEST_MAIN(TestHelpCommands)
#include "tst_helpcommands.moc"
