/*
 * Checks the RuningLog text log and the XML file that switches it on. Each test starts without
 * either file and with the switch forgotten, writes the switch content it needs, logs through the
 * static calls and then reads the log file back as lines. Since the switch is read once and
 * remembered, a test has to call resetSwitch() before a changed file takes effect, and this call
 * also stands in for a new program run.
 */
#include "runinglog.h"
#include "tlfilepathmanager.h"

#include <QtTest>

class TestRuningLog : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void switchFile_data();
    void switchFile();
    void normalLine();
    void errorLine();
    void appendsAcrossRuns();
    void switchReadOncePerRun();

private:
    // Replaces the whole switch file. It does not reset the remembered state, so a switch that was
    // already read stays in force.
    static void writeSwitch(const QByteArray &content);
    static QStringList logLines();
    static QString logPath() { return TLFilePathManager::configPath(QStringLiteral("runinglog.xml")); }
};

void TestRuningLog::writeSwitch(const QByteArray &content)
{
    QFile file(TLFilePathManager::configPath(QStringLiteral("runingconfig.xml")));
    // On failure QVERIFY leaves only this helper, not the calling test, though the test is still
    // marked as failed.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// Returns the finished lines of the log, or an empty list if there is no file. Text that lacks the
// final line break comes back as a single marker entry, so the checks on count or content fail.
QStringList TestRuningLog::logLines()
{
    QFile file(logPath());
    if (!file.open(QIODevice::ReadOnly))
        return QStringList();
    const QString text = QString::fromUtf8(file.readAll());
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n')))
        return QStringList() << QStringLiteral("<unterminated>");
    QStringList lines = text.split(QLatin1Char('\n'));
    // Splitting "a\nb\n" gives "a", "b" and an empty string after the last break; that last entry
    // is not a line. An empty file is reduced to no lines the same way.
    lines.removeLast();
    return lines;
}

// Qt Test calls init() before each test function and again before each data row, so no row sees
// the files or the switch of the one before.
void TestRuningLog::init()
{
    QFile::remove(logPath());
    QFile::remove(TLFilePathManager::configPath(QStringLiteral("runingconfig.xml")));
    RuningLog::resetSwitch();
}

void TestRuningLog::switchFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("on");
    // A null array, unlike an empty one, tells switchFile() to write no file at all.
    QTest::newRow("no switch file") << QByteArray() << false;
    QTest::newRow("upper case") << QByteArray("<RunConfig Log=\"TRUE\" Version=\"2.1\"/>") << true;
    // The child contradicts the root here, and the root's attribute has to win.
    QTest::newRow("any root name") << QByteArray("<x Log=\"TRUE\"><y Log=\"FALSE\"/></x>") << true;
    QTest::newRow("lower case") << QByteArray("<RunConfig Log=\"true\"/>") << false;
    QTest::newRow("one") << QByteArray("<RunConfig Log=\"1\"/>") << false;
    QTest::newRow("missing") << QByteArray("<RunConfig/>") << false;
    QTest::newRow("trailing blank") << QByteArray("<RunConfig Log=\"TRUE \"/>") << false;
    QTest::newRow("only a child says so") << QByteArray("<RunConfig><Log Log=\"TRUE\"/></RunConfig>") << false;
    // The attribute itself is right, but the root element is never closed, so the file must not
    // count as on.
    QTest::newRow("not well-formed") << QByteArray("<RunConfig Log=\"TRUE\">") << false;
}

void TestRuningLog::switchFile()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, on);
    if (!content.isNull())
        writeSwitch(content);
    RuningLog::log(QStringLiteral("translator"));
    RuningLog::errorLog(QStringLiteral("initScreen"));
    QCOMPARE(RuningLog::isOn(), on);
    // While off, the log file must not even be created; while on, one normal and one error line
    // are expected.
    QCOMPARE(QFileInfo::exists(logPath()), on);
    QCOMPARE(logLines().size(), on ? 2 : 0);
}

void TestRuningLog::normalLine()
{
    writeSwitch("<RunConfig Log=\"TRUE\"/>");
    RuningLog::log(QString());
    // An empty message writes nothing, not even a line with a time, although logging is on.
    QVERIFY(!QFileInfo::exists(logPath()));

    // The window is widened by a millisecond on each side, as the logged time is compared at
    // millisecond precision.
    const QDateTime before = QDateTime::currentDateTime().addMSecs(-1);
    RuningLog::log(QStringLiteral("translator"));
    RuningLog::log(QStringLiteral("Überschrift"));
    const QDateTime after = QDateTime::currentDateTime().addMSecs(1);
    const QStringList lines = logLines();
    QCOMPARE(lines.size(), 2);
    // Month and day without leading zeros, a 24-hour clock and milliseconds.
    const QRegularExpression pattern(
        QStringLiteral("^(\\d{4}-[1-9]\\d?-[1-9]\\d? [0-2]\\d:[0-5]\\d:[0-5]\\d:\\d{3}) translator$"));
    const QRegularExpressionMatch match = pattern.match(lines.at(0));
    QVERIFY2(match.hasMatch(), qPrintable(lines.at(0)));
    // Reads the captured time back with the same format, so a well-shaped but wrong time would
    // fail the range check.
    const QDateTime stamp = QDateTime::fromString(match.captured(1), QStringLiteral("yyyy-M-d hh:mm:ss:zzz"));
    QVERIFY(stamp >= before && stamp <= after);
    // The umlaut survives only if the log is written as UTF-8, which is how logLines() decodes it.
    QVERIFY(lines.at(1).endsWith(QStringLiteral(" Überschrift")));
}

void TestRuningLog::errorLine()
{
    writeSwitch("<RunConfig Log=\"TRUE\"/>");
    RuningLog::errorLog(QString());
    RuningLog::errorLog(QStringLiteral("w.startFileRecovery"));
    const QStringList lines = logLines();
    QCOMPARE(lines.size(), 1);
    // Error lines differ from normal ones: the time stops at seconds, and an [error] tag precedes
    // the message.
    const QRegularExpression pattern(
        QStringLiteral("^\\d{4}-[1-9]\\d?-[1-9]\\d? [0-2]\\d:[0-5]\\d:[0-5]\\d \\[error\\] w\\.startFileRecovery$"));
    QVERIFY2(pattern.match(lines.at(0)).hasMatch(), qPrintable(lines.at(0)));
}

void TestRuningLog::appendsAcrossRuns()
{
    writeSwitch("<RunConfig Log=\"TRUE\"/>");
    RuningLog::log(QStringLiteral("splash.finish"));
    // Forgets the switch as a restart would; the next line must be appended to the existing log,
    // not replace it.
    RuningLog::resetSwitch();
    RuningLog::log(QStringLiteral("isNewVersion"));
    // save() writes whether or not logging is on.
    writeSwitch("<RunConfig Log=\"FALSE\"/>");
    RuningLog::resetSwitch();
    RuningLog::save(QStringLiteral("raw"));
    RuningLog::log(QStringLiteral("dropped"));
    const QStringList lines = logLines();
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines.at(0).endsWith(QStringLiteral(" splash.finish")));
    QVERIFY(lines.at(1).endsWith(QStringLiteral(" isNewVersion")));
    // The text given to save() arrives without a time in front, and the message logged while off
    // leaves no fourth line.
    QCOMPARE(lines.at(2), QStringLiteral("raw"));
}

void TestRuningLog::switchReadOncePerRun()
{
    // This first call finds no switch file, and that answer is remembered too: the file written
    // next changes nothing until the reset.
    RuningLog::log(QStringLiteral("before"));
    writeSwitch("<RunConfig Log=\"TRUE\"/>");
    RuningLog::log(QStringLiteral("after"));
    QVERIFY(!QFileInfo::exists(logPath()));

    RuningLog::resetSwitch();
    RuningLog::log(QStringLiteral("on"));
    writeSwitch("<RunConfig Log=\"FALSE\"/>");
    RuningLog::log(QStringLiteral("still on"));
    // Both lines are there although the file already said FALSE for the second one.
    QCOMPARE(logLines().size(), 2);
}

QTEST_GUILESS_MAIN(TestRuningLog)
#include "tst_runinglog.moc"
