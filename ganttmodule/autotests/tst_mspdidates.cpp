// Every task of every corpus file shows, once imported, the start and finish the file
// gives it, to the minute. The dates the library cannot hold are listed below with why.
#include "mspdifixture.h"

#include <QXmlStreamReader>
#include <QtTest>

namespace {
struct FileTask
{
    QString start;
    QString finish;
    int durationFormat = 0;
};

// The Task elements straight from the file, by UID.
QHash<unsigned int, FileTask> readFileTasks(const QString &path)
{
    QHash<unsigned int, FileTask> tasks;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return tasks;
    QXmlStreamReader xml(&file);
    int depth = 0;
    int taskDepth = -1;
    FileTask current;
    int uid = -1;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            ++depth;
            if (xml.name() == QLatin1String("Task") && taskDepth < 0) {
                taskDepth = depth;
                current = FileTask();
                uid = -1;
            } else if (taskDepth > 0 && depth == taskDepth + 1) {
                const QStringRef name = xml.name();
                const QString text = xml.readElementText();
                --depth;
                if (name == QLatin1String("UID"))
                    uid = text.toInt();
                else if (name == QLatin1String("Start"))
                    current.start = text;
                else if (name == QLatin1String("Finish"))
                    current.finish = text;
                else if (name == QLatin1String("DurationFormat"))
                    current.durationFormat = text.toInt();
            }
        } else if (xml.isEndElement()) {
            if (depth == taskDepth) {
                if (uid >= 0)
                    tasks.insert(unsigned(uid), current);
                taskDepth = -1;
            }
            --depth;
        }
    }
    return tasks;
}

QString minute(const QDateTime &t) { return t.toString(QStringLiteral("yyyy-MM-ddTHH:mm")); }
QString minute(const QString &fileText) { return fileText.left(16); }

// Dates the library cannot hold as the file gives them, by file and task UID.
struct Exception
{
    const char *file;
    unsigned int uid;
    const char *why;
};
const Exception knownExceptions[] = {
    // Elapsed durations run through nights and weekends; tasks here live in working time.
    { "mspdiduration.xml", 8, "elapsed days, finishing at the next day's window start" },
    { "mspdiduration.xml", 9, "elapsed weeks, finishing at the next day's window start" },
    { "mspdiduration.xml", 10, "elapsed months, finishing at the next day's window start" },
    // The window is 09:00-17:30: a finish at 08:30 lies outside it and is held at the
    // end of the working day before.
    { "mspdinulltasks.xml", 2, "finish 08:30 before the 09:00 window start" },
    { "mspdinulltasks.xml", 5, "finish 08:30 before the 09:00 window start" },
    { "mspdinulltasks.xml", 7, "finish 08:30 before the 09:00 window start" },
    // A finish at the very start of a working day is the same working instant as the end
    // of the day before, and is shown there.
    { "sample.xml", 1, "finish at 08:00, the window start, shown as 17:00 the day before" },
    { "sample.xml", 2, "finish at 08:00, the window start, shown as 17:00 the day before" },
};
} // namespace

class TestMspdiDates : public QObject
{
    Q_OBJECT
private slots:
    void importedDatesMatchFile_data() { mspdifixture::addCorpusRows(); }
    void importedDatesMatchFile();
};

void TestMspdiDates::importedDatesMatchFile()
{
    QFETCH(QString, path);
    TAVLO_REQUIRE_CORPUS(path);
    TLDocument doc;
    QVERIFY(doc.loadFromXml(path));
    const QHash<unsigned int, FileTask> fileTasks = readFileTasks(path);
    const QString fileName = QFileInfo(path).fileName();
    QSet<unsigned int> excepted;
    for (const Exception &e : knownExceptions)
        if (fileName == QLatin1String(e.file))
            excepted.insert(e.uid);
    QStringList wrong;
    QSet<unsigned int> offAsListed;
    for (int i = 0; i < doc.taskCount(); ++i) {
        const TLTaskInfo *task = doc.getTaskInfoAt(i);
        if (!fileTasks.contains(task->m_uid))
            continue;
        const FileTask &f = fileTasks.value(task->m_uid);
        const QString start = minute(TLTaskInfo::showDateTime(&doc, task->Start, true));
        const QString finish = minute(TLTaskInfo::showDateTime(&doc, task->Finish, task->Start == task->Finish));
        if (start == minute(f.start) && finish == minute(f.finish))
            continue;
        if (excepted.contains(task->m_uid)) {
            offAsListed.insert(task->m_uid);
            continue;
        }
        wrong << QStringLiteral("UID %1: %2 .. %3, the file %4 .. %5")
                     .arg(task->m_uid)
                     .arg(start, finish, f.start, f.finish);
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1String("; "))));
    // The list stays true: an exception that now matches is taken off it.
    QCOMPARE(offAsListed, excepted);
}

QTEST_MAIN(TestMspdiDates)
#include "tst_mspdidates.moc"
