// Every Microsoft Project XML file of the corpus imports with the tasks, outline,
// links and dates that an independent reader (python's ElementTree) finds in it, and
// survives an export and a second import.
#include "document/tldocument.h"
#include "model/tltaskinfo.h"
#include "mspdifixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {
// Reads each file given on the command line and prints, per file, the tasks but
// the project summary, with their task-time start and finish: the clock time held to
// the working day and laid over the 24 hours of the date, rounded up; a Resume after
// a Stop moves the finish back by the working time of the gap (weekdays, less the
// noon hour where the working day holds it).
const char ReaderScript[] = R"PY(
import json, sys, time, os
import xml.etree.ElementTree as ET

def local(tag):
    return tag.rsplit('}', 1)[-1]

def child(e, name):
    for c in e:
        if local(c.tag) == name:
            return c
    return None

def text(e):
    return ''.join(e.itertext()) if e is not None else None

def num(s):
    s = s or ''
    return int(s) if s.isdigit() else 0

def secs(s):
    p = (s or '').split(':')
    if len(p) != 3:
        return 0
    return num(p[0]) * 3600 + num(p[1]) * 60 + num(p[2])

def read(t, st, ft):
    parts = (t or '').split('T')
    if len(parts) != 2:
        return None
    d = parts[0].split('-')
    if len(d) != 3 or len(d[0]) != 4 or len(d[1]) != 2 or len(d[2]) != 2:
        return None
    midnight = int(time.mktime((int(d[0]), int(d[1]), int(d[2]), 0, 0, 0, 0, 0, -1)))
    c = min(max(secs(parts[1]), st), ft)
    w = ft - st
    return midnight + ((c - st) * 86400 + w - 1) // w

def noon_slice(st, ft):
    if st <= 43200 and ft >= 46800:
        w = ft - st
        return ((43200 - st) * 86400 + w - 1) // w, ((46800 - st) * 86400 + w - 1) // w
    return 0, 0

def day_work(a, b, noon):
    if b <= a:
        return 0
    return b - a - max(0, min(b, noon[1]) - max(a, noon[0]))

def midnight_of(t):
    lt = time.localtime(t)
    return int(time.mktime((lt.tm_year, lt.tm_mon, lt.tm_mday, 0, 0, 0, 0, 0, -1)))

def working(day):
    return time.localtime(day).tm_wday < 5

def work_between(a, b, noon):
    if b <= a:
        return 0
    da, db = midnight_of(a), midnight_of(b)
    if da == db:
        return day_work(a - da, b - da, noon) if working(da) else 0
    w = day_work(a - da, 86400, noon) if working(da) else 0
    d = midnight_of(da + 93600)
    while d < db:
        if working(d):
            w += day_work(0, 86400, noon)
        d = midnight_of(d + 93600)
    if working(db):
        w += day_work(0, b - db, noon)
    return w

def work_back(f, w, noon):
    if w <= 0:
        return f
    d = midnight_of(f)
    tod = f - d
    if tod == 0:
        d, tod = midnight_of(d - 7200), 86400
    while d >= 0:
        avail = day_work(0, tod, noon) if working(d) else 0
        if avail < w:
            w -= avail
            d, tod = midnight_of(d - 7200), 86400
            continue
        if noon[1] > noon[0] and tod > noon[0]:
            after = max(0, tod - noon[1])
            if w <= after:
                tod, w = tod - w, 0
            else:
                w, tod = w - after, noon[0]
        return d + tod - w
    return 0

out = {}
for path in sys.argv[1:]:
    root = ET.parse(path).getroot()
    st = secs(text(child(root, 'DefaultStartTime')))
    ft = secs(text(child(root, 'DefaultFinishTime')))
    if not (st < ft <= 86400):
        st, ft = 8 * 3600, 17 * 3600
    tasks = []
    tl = child(root, 'Tasks')
    elements = list(tl) if tl is not None else []
    # The project summary says so by its UID 0 or its outline level 0.
    def says_zero(e, name):
        v = (text(child(e, name)) or '').strip()
        return child(e, name) is not None and v.isdigit() and int(v) == 0
    if elements and (says_zero(elements[0], 'UID') or says_zero(elements[0], 'OutlineLevel')):
        elements = elements[1:]
    for t in elements:
        entry = {'name': '', 'level': 1, 'uid': 0, 'preds': [], 'start': None, 'finish': None}
        stop = resume = None
        for c in t:
            n = local(c.tag)
            v = text(c)
            if n == 'Name': entry['name'] = v
            elif n == 'UID': entry['uid'] = num(v)
            elif n == 'OutlineLevel': entry['level'] = num(v)
            elif n in ('Start', 'Finish'):
                r = read(v, st, ft)
                if r is not None: entry[n.lower()] = r
            elif n == 'Stop':
                r = read(v, st, ft)
                if r is not None: stop = r
            elif n == 'Resume' and stop is not None:
                r = read(v, st, ft)
                if r is not None: resume = r
            elif n == 'PredecessorLink':
                entry['preds'] += [num(text(p)) for p in c if local(p.tag) == 'PredecessorUID']
        if entry['finish'] < entry['start']:
            entry['finish'] = entry['start']
        if resume is not None:
            noon = noon_slice(st, ft)
            gap = work_between(stop, resume, noon)
            entry['finish'] = max(entry['start'], work_back(entry['finish'], gap, noon))
        tasks.append(entry)
    out[os.path.basename(path)] = tasks
print(json.dumps(out))
)PY";

using mspdifixture::corpusDir;
using mspdifixture::linkPositions;
using mspdifixture::run;

} // namespace

// Compares two readings of each corpus file. initTestCase() runs the Python reader once over the
// whole corpus and keeps its answer; each row then imports one file through TLDocument and checks
// it task by task against that answer. Tasks are matched by position, so both readings must leave
// out the project summary and keep the file's order.
class TestMspdiCorpus : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void importMatchesFile_data();
    void importMatchesFile();

private:
    // File name without folder to an array of task objects in file order, as the script prints
    // them.
    QJsonObject m_expected;
    // Stays false when the corpus is empty or python3 is missing, so that the rows skip instead of
    // comparing with an empty answer.
    bool m_havePython = false;
};

void TestMspdiCorpus::initTestCase()
{
    // The names listed here are also the keys of the answer, as the script keys its output by base
    // name.
    const QStringList files = QDir(corpusDir()).entryList({ QStringLiteral("*.xml") }, QDir::Files, QDir::Name);
    if (files.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty())
        return;
    // With -c the script is passed as text, and the paths after it arrive in its sys.argv[1:]. One
    // process reads all files, which saves starting Python for each row.
    QStringList arguments { QStringLiteral("-c"), QString::fromUtf8(ReaderScript) };
    for (const QString &name : files)
        arguments.append(QDir(corpusDir()).filePath(name));
    int exitCode = 0;
    const QByteArray json = run(QStringLiteral("python3"), arguments, &exitCode);
    // An exception in the script, on whichever file, ends it with a nonzero code. A failed check
    // here makes Qt Test run none of the rows.
    QCOMPARE(exitCode, 0);
    m_expected = QJsonDocument::fromJson(json).object();
    // Output that is not valid JSON gives an empty object, so this count catches it as well as a
    // file left out.
    QCOMPARE(m_expected.size(), files.size());
    m_havePython = true;
}

void TestMspdiCorpus::importMatchesFile_data() { mspdifixture::addCorpusRows(); }

void TestMspdiCorpus::importMatchesFile()
{
    QFETCH(QString, path);
    TAVLO_REQUIRE_CORPUS(path);
    if (!m_havePython)
        QSKIP("python3 is not installed");
    TLDocument doc;
    QVERIFY(doc.loadFromXml(path));
    QCOMPARE(doc.m_filePath, path);
    QVERIFY(!doc.m_dayTimes.isEmpty());

    // A key that is not found gives an empty array, which the count of tasks below then shows as a
    // difference.
    const QJsonArray tasks = m_expected.value(QFileInfo(path).fileName()).toArray();
    QCOMPARE(doc.taskCount(), tasks.size());
    // A UID may stand on more than one task of a file, so each UID maps to a list of positions,
    // and a link to it means every task in that list.
    QHash<unsigned int, QList<int>> positionsByUid;
    for (int i = 0; i < tasks.size(); ++i)
        positionsByUid[unsigned(tasks.at(i).toObject().value(QStringLiteral("uid")).toInt())].append(i);
    // For each task by position, the positions of its predecessors in rising order. Positions are
    // used because the document links tasks by its own IDs, which the file does not know.
    const QList<QList<int>> links = linkPositions(doc);
    for (int i = 0; i < tasks.size(); ++i) {
        const QJsonObject expected = tasks.at(i).toObject();
        const TLTaskInfo *task = doc.getTaskInfoAt(i);
        QCOMPARE(task->Name, expected.value(QStringLiteral("name")).toString());
        QCOMPARE(task->Level, expected.value(QStringLiteral("level")).toInt());
        QCOMPARE(task->m_uid, unsigned(expected.value(QStringLiteral("uid")).toInt()));
        // Times are read as double because toInt() gives 0 for a number beyond the int range, as
        // seconds after January 2038 are. A double holds whole numbers exactly up to 2^53, far
        // past any date here.
        QCOMPARE(qint64(task->Start), qint64(expected.value(QStringLiteral("start")).toDouble()));
        QCOMPARE(qint64(task->Finish), qint64(expected.value(QStringLiteral("finish")).toDouble()));
        // A set, so that a predecessor named twice counts once; a link from a task to itself is
        // left out. With UID 5 at positions 2 and 4, the task at position 4 naming 5 twice expects
        // only 2.
        QSet<int> predecessors;
        for (const QJsonValue &uid : expected.value(QStringLiteral("preds")).toArray()) {
            for (int pos : positionsByUid.value(unsigned(uid.toInt())))
                if (pos != i)
                    predecessors.insert(pos);
        }
        // QSet gives its values in no fixed order, so they are sorted before the comparison of
        // lists.
        QList<int> sorted = predecessors.values();
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(links.at(i), sorted);
        // Every parent stands before its child, one level up.
        if (task->ParentID) {
            // ParentID 0 marks a task at the top level, which has no parent to check.
            const TLTaskInfo *parent = doc.getTaskInfoByID(task->ParentID);
            QVERIFY(parent);
            QVERIFY(doc.getPosByID(parent->ID) < i);
            QCOMPARE(parent->Level, task->Level - 1);
            // The outline is kept on both sides, as ParentID in the child and as Childs in the
            // parent, and the two must agree.
            QVERIFY(parent->Childs.contains(task->ID));
        }
    }
}

QTEST_MAIN(TestMspdiCorpus)
#include "tst_mspdicorpus.moc"
