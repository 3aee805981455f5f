// Replays every input that once made the boolean-operation fuzz target fail, and its seeds,
// through the same calls as the target, on every test run.
#include "../../fuzz/pathbooleanfuzzcase.h"

#include <QDir>
#include <QtTest>

class TestPathBooleanFuzzInputs : public QObject
{
    Q_OBJECT

private slots:
    void replay_data();
    void replay();
};

void TestPathBooleanFuzzInputs::replay_data()
{
    QTest::addColumn<QString>("path");
    for (const char *folder : { "/fuzz/regressions/pathboolean", "/fuzz/corpus/pathboolean" }) {
        const QDir dir(QStringLiteral(TAVLO_SOURCE_DIR) + QLatin1String(folder));
        for (const QString &file : dir.entryList(QDir::Files, QDir::Name))
            QTest::newRow(qPrintable(file)) << dir.filePath(file);
    }
}

void TestPathBooleanFuzzInputs::replay()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    PathBooleanFuzz::run(file.readAll());
}

QTEST_GUILESS_MAIN(TestPathBooleanFuzzInputs)
#include "tst_pathbooleanfuzzinputs.moc"
