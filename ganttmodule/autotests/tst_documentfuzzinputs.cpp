// Replays every input that once made a fuzz target of the project library fail,
// through the same calls as the target, on every test run.
#include "testsupport/clipboardfuzzcase.h"
#include "testsupport/tlprojectgenerator.h"

#include "fuzzinputs.h"

#include "document/tldocument.h"
#include "model/tlconfig.h"
#include "tlfilepathmanager.h"

#include "timebudget.h"
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cstring>

class TestDocumentFuzzInputs : public QObject
{
    Q_OBJECT

private slots:
    void clipboard_data();
    void clipboard();
    void largeClipboard_data();
    void largeClipboard();
    void mspdi_data();
    void mspdi();
    void tlpx_data();
    void tlpx();
    void documentPart_data();
    void documentPart();
    void settings_data();
    void settings();
    void taskElements_data();
    void taskElements();

private:
    static bool mustBeRefused(const QString &path);
};

// Inputs that nest deeper than any reader takes, or whose document type declares, are
// recorded as refusals: reading one must fail, cleanly, whatever else a target's replay
// allows.
bool TestDocumentFuzzInputs::mustBeRefused(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    return name.contains(QLatin1String("deep-nesting")) || name.contains(QLatin1String("declaring-document-type"));
}

void TestDocumentFuzzInputs::clipboard_data() { FuzzInputs::addRows(QStringLiteral("clipboard")); }

void TestDocumentFuzzInputs::clipboard()
{
    QFETCH(QString, path);
    if (path.isEmpty())
        QSKIP("no recorded inputs for this target");
    TimeBudget::CpuTimer timer;
    timer.start();
    // The run checks the document's rules after the paste, whether it was taken or refused.
    QCOMPARE(ClipboardFuzzCase::run(FuzzInputs::read(path)), QString());
    // The inputs are small: a slow paste is a fault of its own.
    QVERIFY2(timer.elapsed() < TimeBudget::ms(5000), qPrintable(QStringLiteral("%1 ms").arg(timer.elapsed())));
}

void TestDocumentFuzzInputs::largeClipboard_data()
{
    // Clipboard data of many tasks, shaped so that walks per task or per link over the
    // whole outline or link graph would take far too long.
    const int n = 20000;
    // A loop is repaired by checking each link against the links kept before it: within
    // one loop of links that costs a walk per link, so that case stays smaller.
    const int inLoop = 4000;
    QByteArray deep, backwards, loop;
    for (int i = 1; i <= n; ++i) {
        // Each task under the one before, all collapsed, hidden by the first.
        deep += QStringLiteral("<Task ID=\"%1\" ParentID=\"%2\" IsToggler=\"1\" HideID=\"1\"/>")
                    .arg(i)
                    .arg(i - 1)
                    .toUtf8();
        // Each task the predecessor of the one before it.
        backwards += QStringLiteral("<Task ID=\"%1\" Depends=\"%2\"/>").arg(i).arg(i - 1).toUtf8();
        // The same, closed into one loop by a link from the first task to the last.
        if (i <= inLoop)
            loop += (i == 1 ? QStringLiteral("<Task ID=\"1\" Depends=\"%1\"/>").arg(inLoop)
                            : QStringLiteral("<Task ID=\"%1\" Depends=\"%2\" Predecessors=\"%3\"/>")
                                  .arg(i)
                                  .arg(i - 1)
                                  .arg(i + 1))
                        .toUtf8();
    }
    QTest::addColumn<QByteArray>("tasks");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("links");
    QTest::newRow("deep outline") << deep << n << 0;
    QTest::newRow("links backwards") << backwards << n << n - 1;
    QTest::newRow("one long loop") << loop << inLoop << inLoop - 1;
}

void TestDocumentFuzzInputs::largeClipboard()
{
    QFETCH(QByteArray, tasks);
    QFETCH(int, count);
    QFETCH(int, links);
    TLDocument doc;
    ClipboardFuzzCase::buildTarget(doc);
    const int before = doc.taskCount();
    int linksBefore = 0;
    for (const TLTaskInfo *t : doc.taskList())
        linksBefore += t->Depends.size();
    TimeBudget::CpuTimer timer;
    timer.start();
    QVERIFY(doc.m_clipboard.pasteData("<Clipboard><TaskList>" + tasks + "</TaskList></Clipboard>", 1));
    const qint64 elapsed = timer.elapsed();
    QCOMPARE(doc.taskCount(), before + count);
    QCOMPARE(ClipboardFuzzCase::brokenRule(doc), QString());
    int linksAfter = 0;
    for (const TLTaskInfo *t : doc.taskList())
        linksAfter += t->Depends.size();
    // A loop loses exactly the one link that closes it.
    QCOMPARE(linksAfter - linksBefore, links);
    QVERIFY2(elapsed < TimeBudget::ms(15000), qPrintable(QStringLiteral("%1 ms").arg(elapsed)));
}

void TestDocumentFuzzInputs::mspdi_data() { FuzzInputs::addRows(QStringLiteral("mspdi")); }

void TestDocumentFuzzInputs::mspdi()
{
    QFETCH(QString, path);
    if (path.isEmpty())
        QSKIP("no recorded inputs for this target");
    QTemporaryDir dir;
    TLDocument doc;
    if (doc.loadFromXml(path)) {
        QVERIFY(!mustBeRefused(path));
        QVERIFY(doc.saveXml(dir.filePath(QStringLiteral("again.xml")), true));
        TLDocument again;
        QVERIFY(again.loadFromXml(dir.filePath(QStringLiteral("again.xml"))));
        QCOMPARE(again.taskCount(), doc.taskCount());
        return;
    }
    // A refused file leaves a new, empty document.
    QCOMPARE(doc.taskCount(), 0);
    QVERIFY(!doc.hasProjectXml());
    QVERIFY(doc.m_filePath.isEmpty());
}

void TestDocumentFuzzInputs::tlpx_data() { FuzzInputs::addRows(QStringLiteral("tlpx")); }

void TestDocumentFuzzInputs::tlpx()
{
    QFETCH(QString, path);
    if (path.isEmpty())
        QSKIP("no recorded inputs for this target");
    QTemporaryDir dir;
    TLDocument doc;
    if (doc.loadFromFile(path)) {
        QVERIFY(!mustBeRefused(path));
        QVERIFY(doc.saveTo(dir.filePath(QStringLiteral("again.tlpx")), true, false));
        TLDocument again;
        QVERIFY(again.loadFromFile(dir.filePath(QStringLiteral("again.tlpx"))));
        QCOMPARE(again.taskCount(), doc.taskCount());
        return;
    }
    QCOMPARE(doc.taskCount(), 0);
    QVERIFY(doc.m_filePath.isEmpty());
}

void TestDocumentFuzzInputs::documentPart_data()
{
    FuzzInputs::addRows(QStringLiteral("documentpart"), FuzzInputs::Regressions | FuzzInputs::Seeds);
}

void TestDocumentFuzzInputs::documentPart()
{
    QFETCH(QString, path);
    if (path.isEmpty())
        QSKIP("no recorded inputs for this target");
    const QByteArray bytes = FuzzInputs::read(path);
    // Read in pieces, as a package's part is read while it is inflated: the quick reader
    // stages the same plan as from the whole bytes, or leaves the part to the careful
    // readers, which it may do only for a raw '>' in a value.
    const std::shared_ptr<void> whole = TLDocument::stageDocumentStream(
        [&bytes, at = qint64(0)](char *to, qint64 most) mutable {
            const qint64 n = qMin(most, qint64(bytes.size()) - at);
            std::memcpy(to, bytes.constData() + at, size_t(n));
            at += n;
            return n;
        },
        0);
    QCOMPARE(bool(whole), bool(TLDocument::stageDocumentBytes(bytes, 0)));
    if (whole) {
        TLDocument expected;
        expected.takeStagedDocument(whole, 0);
        for (const qint64 piece : { 1, 3, 64 }) {
            const std::shared_ptr<void> streamed = TLDocument::stageDocumentStream(
                [&bytes, piece, at = qint64(0)](char *to, qint64 most) mutable {
                    const qint64 n = std::min({ piece, most, qint64(bytes.size()) - at });
                    std::memcpy(to, bytes.constData() + at, size_t(n));
                    at += n;
                    return n;
                },
                0);
            if (!streamed) {
                QVERIFY(bytes.count('>') > bytes.count('<'));
                continue;
            }
            TLDocument got;
            got.takeStagedDocument(streamed, 0);
            // A part without its own identity gives each document a new one.
            got.m_docGuid = expected.m_docGuid;
            QCOMPARE(got.documentXml(), expected.documentXml());
        }
    }
    TLDocument doc;
    if (!doc.readDocumentBytes(bytes, 0)) {
        QVERIFY(mustBeRefused(path) || doc.taskCount() == 0);
        return;
    }
    QVERIFY(!mustBeRefused(path));
    TLDocument again;
    QVERIFY(again.readDocumentBytes(doc.documentXml(), 0));
    QCOMPARE(again.documentXml(), doc.documentXml());
}

void TestDocumentFuzzInputs::settings_data() { FuzzInputs::addRows(QStringLiteral("settings")); }

void TestDocumentFuzzInputs::settings()
{
    QFETCH(QString, path);
    if (path.isEmpty())
        QSKIP("no recorded inputs for this target");
    // The settings are read by name from the configuration folder, a scratch one here.
    const QString target = TLFilePathManager::configPath(QStringLiteral("settings.xml"));
    QVERIFY(!target.isEmpty());
    QVERIFY(QDir().mkpath(QFileInfo(target).path()));
    QFile::remove(target);
    QVERIFY(QFile::copy(path, target));
    if (mustBeRefused(path)) {
        QDomDocument xml;
        QVERIFY(!TLFilePathManager::loadXmlFile(xml, target));
    }
    // Read, or refused for the shipped defaults, the settings save and read again.
    TLConfig config;
    config.load(QStringLiteral("settings.xml"));
    QVERIFY(config.save(QStringLiteral("settings-again.xml")));
    TLConfig again;
    QVERIFY(again.load(QStringLiteral("settings-again.xml")));
}

void TestDocumentFuzzInputs::taskElements_data() { FuzzInputs::addRows(QStringLiteral("taskelements")); }

void TestDocumentFuzzInputs::taskElements()
{
    QFETCH(QString, path);
    if (path.isEmpty())
        QSKIP("no recorded inputs for this target");
    TLDocument doc;
    if (!TLProjectGenerator::readTaskElements(doc, FuzzInputs::read(path))) {
        QVERIFY(mustBeRefused(path) || doc.taskCount() == 0);
        return;
    }
    QVERIFY(!mustBeRefused(path));
    for (const TLTaskInfo *task : doc.taskList())
        QCOMPARE(doc.getTaskInfoByID(task->ID) != nullptr, true);
    TLDocument again;
    QVERIFY(TLProjectGenerator::readTaskElements(again, TLProjectGenerator::writeTaskElements(doc)));
    QCOMPARE(again.taskCount(), doc.taskCount());
}

QTEST_GUILESS_MAIN(TestDocumentFuzzInputs)
#include "tst_documentfuzzinputs.moc"
