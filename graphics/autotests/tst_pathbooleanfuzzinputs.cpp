// Replays every input that once made the boolean-operation fuzz target fail, and its seeds,
// through the same calls as the target, on every test run.
#include "fuzzinputs.h"
#include "testsupport/pathbooleanfuzzcase.h"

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
    FuzzInputs::addRows(QStringLiteral("pathboolean"), FuzzInputs::Regressions | FuzzInputs::Seeds);
}

void TestPathBooleanFuzzInputs::replay()
{
    QFETCH(QString, path);
    if (path.isEmpty())
        QSKIP("no recorded inputs for this target");
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    PathBooleanFuzz::run(file.readAll());
}

QTEST_GUILESS_MAIN(TestPathBooleanFuzzInputs)
#include "tst_pathbooleanfuzzinputs.moc"
