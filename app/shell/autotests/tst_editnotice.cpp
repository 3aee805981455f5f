// The rooms tell the window what changed through one notification, and the window brings its
// own state up to date from it: after an edit through any room, Undo and Save are enabled and
// the commands follow the changed outline; after a change that records nothing, Undo stays off.
#include "shell/mainwindow.h"
#include "testsupport/projectfixture.h"
#include "widgets/dialogseam.h"
#include "windowtest.h"

#include "grid/gttreeview.h"

#include "document/actionmanager.h"
#include "document/tldocument.h"

#include <QAction>
#include <QMenu>
#include <QtTest>

#include <functional>

namespace {

using Route = std::function<void(MainWindow &)>;

const char *const Flat = "A | days=5\nB | days=5\nC | days=2\n";
const char *const Nested = "A | days=5\n  B | days=5\nC | days=2\n";

} // namespace

Q_DECLARE_METATYPE(Route)

class TestEditNotice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { DialogSeam::clear(); }
    void windowFollowsEveryRoom_data();
    void windowFollowsEveryRoom();
};

void TestEditNotice::initTestCase()
{
    DialogSeam::setTestMode(true);
    ProjectFixture::useFormats();
    TLDocument::s_config.m_windowRect = QRect(QPoint(0, 0), QPoint(-1, -1));
}

void TestEditNotice::windowFollowsEveryRoom_data()
{
    QTest::addColumn<QString>("plan");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<Route>("route");
    QTest::addColumn<bool>("step");
    // A command whose state the edit changes, and the state it must show after; none when empty.
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("grid indent") << Flat << QList<int> { 1 } << Route([](MainWindow &w) { w.treeView()->indentTask(); })
                                 << true << "Outdent Task" << true;
    QTest::newRow("grid outdent") << Nested << QList<int> { 1 }
                                  << Route([](MainWindow &w) { w.treeView()->outdentTask(); }) << true << "Outdent Task"
                                  << false;
    QTest::newRow("grid move down") << Flat << QList<int> { 1 }
                                    << Route([](MainWindow &w) { w.treeView()->moveDown(); }) << true << "Move Down"
                                    << false;
    QTest::newRow("grid collapse all") << Nested << QList<int> { 0 }
                                       << Route([](MainWindow &w) { w.treeView()->collapseAllItem(); }) << true
                                       << QString() << false;
    QTest::newRow("grid paste") << Flat << QList<int> { 0 } << Route([](MainWindow &w) {
        w.treeView()->copy();
        WindowTest::select(w, { 2 });
        w.treeView()->paste();
    }) << true << QString() << false;
    QTest::newRow("grid milestone") << Flat << QList<int> { 0 }
                                    << Route([](MainWindow &w) { w.treeView()->milestone(); }) << true << QString()
                                    << false;
    QTest::newRow("baseline dialog") << Flat << QList<int> { 0 } << Route([](MainWindow &w) {
        DialogSeam::queueButton(QStringLiteral("OK"));
        w.action(QStringLiteral("Set Baseline"))->menu()->actions().at(0)->trigger();
    }) << true << QString() << false;
    // A copy records nothing: Undo stays as it was.
    QTest::newRow("grid copy") << Flat << QList<int> { 0 } << Route([](MainWindow &w) { w.treeView()->copy(); })
                               << false << QString() << false;
}

void TestEditNotice::windowFollowsEveryRoom()
{
    QFETCH(QString, plan);
    QFETCH(QList<int>, selected);
    QFETCH(Route, route);
    QFETCH(bool, step);
    QFETCH(QString, command);
    QFETCH(bool, enabled);

    MainWindow window;
    window.resize(1600, 800);
    window.addDocument(ProjectFixture::build(plan).release());
    TLDocument *doc = window.currentDocument();
    // The timescale zooms to fit after a layout: view state that no step keeps.
    doc->m_autoZoom = false;
    doc->m_modified = false;
    WindowTest::select(window, selected);
    QVERIFY(!window.action(QStringLiteral("Undo"))->isEnabled());
    QVERIFY(!window.action(QStringLiteral("Save"))->isEnabled());
    const QByteArray before = ProjectFixture::snapshot(*doc);

    route(window);

    QCOMPARE(doc->m_actionManager.m_undoStack.size(), step ? 1 : 0);
    QCOMPARE(window.action(QStringLiteral("Undo"))->isEnabled(), step);
    QCOMPARE(window.action(QStringLiteral("Save"))->isEnabled(), step);
    if (!command.isEmpty())
        QCOMPARE(window.action(command)->isEnabled(), enabled);
    if (step)
        WindowTest::checkUndoRedo(window, before);
}

QTEST_MAIN(TestEditNotice)
#include "tst_editnotice.moc"
