// Every leaf task of every corpus file, dragged one working day later and back at the
// scale the file opens in and at fixed scales, keeps its working span and comes back to
// its exact dates.
#include "model/tltaskcollection.h"
#include "mspdifixture.h"

#include <QtTest>

namespace {
constexpr int openingScale = -1;

bool isWorkingDate(TLDocument &doc, const QDate &date)
{
    return TLTaskInfo::isWorkday(&doc, QDateTime(date, QTime(0, 0))) != 0;
}

// A task time one working day later: a start keeps its place in the day, a finish (the
// end of its last second's date) the same, on the next working date.
unsigned int oneWorkingDayLater(TLDocument &doc, unsigned int t, bool finish)
{
    const QDateTime c = QDateTime::fromSecsSinceEpoch(qint64(finish ? t - 1 : t));
    const QDateTime dayStart(c.date(), QTime(0, 0));
    const qint64 offset = qint64(t) - dayStart.toSecsSinceEpoch();
    QDate next = c.date().addDays(1);
    for (int guard = 0; guard < 400 && !isWorkingDate(doc, next); ++guard)
        next = next.addDays(1);
    return unsigned(QDateTime(next, QTime(0, 0)).toSecsSinceEpoch() + offset);
}

QString text(unsigned int t) { return QDateTime::fromSecsSinceEpoch(qint64(t)).toString(Qt::ISODate); }

// What holds a task back: its predecessors and those of the summaries above it.
unsigned int heldUntil(TLDocument &doc, TLTaskInfo *task)
{
    unsigned int latest = 0;
    QList<TLTaskInfo *> owners;
    doc.m_taskCollection->parentIDListByTask(task, owners);
    owners.append(task);
    for (const TLTaskInfo *owner : qAsConst(owners)) {
        for (unsigned int id : owner->Predecessors) {
            if (const TLTaskInfo *p = doc.getTaskInfoByID(id))
                latest = qMax(latest, p->Finish);
        }
    }
    return latest;
}
} // namespace

class TestMspdiMoves : public QObject
{
    Q_OBJECT
private slots:
    void moveThereAndBack_data();
    void moveThereAndBack();
};

void TestMspdiMoves::moveThereAndBack_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("scale");
    const QDir dir(mspdifixture::corpusDir());
    const QStringList files = dir.entryList({ QStringLiteral("*.xml") }, QDir::Files, QDir::Name);
    const QList<QPair<const char *, int>> scales = { { "opening", openingScale }, { "day", TLTaskInfo::Day },
        { "week", TLTaskInfo::Week }, { "month", TLTaskInfo::Month }, { "year", TLTaskInfo::Year } };
    for (const QString &name : files) {
        for (const auto &scale : scales)
            QTest::newRow(qPrintable(name + QLatin1Char(' ') + QLatin1String(scale.first)))
                << dir.filePath(name) << scale.second;
    }
    if (files.isEmpty())
        QTest::newRow("no corpus") << QString() << 0;
}

void TestMspdiMoves::moveThereAndBack()
{
    QFETCH(QString, path);
    QFETCH(int, scale);
    TAVLO_REQUIRE_CORPUS(path);
    TLDocument doc;
    QVERIFY(doc.loadFromXml(path));
    if (scale != openingScale) {
        doc.m_autoZoom = false;
        doc.m_majorUnit = 0;
        doc.m_minorUnit = scale;
    }
    doc.m_taskCollection->updateRageAndTaskPoint();
    TLTaskCollection *c = doc.m_taskCollection;
    for (TLTaskInfo *task : doc.taskList()) {
        if (task->isParent() || task->Milestone || !task->SplitPointList.isEmpty() || task->Start >= task->Finish
            || heldUntil(doc, task) > task->Start)
            continue;
        const unsigned int start = task->Start;
        const unsigned int finish = task->Finish;
        const unsigned int later = oneWorkingDayLater(doc, start, false);
        task->moveToStop(&doc, c->positionFromSecs(later), nullptr, false);
        const QByteArray what = (task->Name + QStringLiteral(" from ") + text(start)).toUtf8();
        QVERIFY2(task->Start == later, QByteArray(what + " starts " + text(task->Start).toUtf8()).constData());
        QVERIFY2(task->Finish == oneWorkingDayLater(doc, finish, true),
            QByteArray(what + " finishes " + text(task->Finish).toUtf8() + " after " + text(finish).toUtf8())
                .constData());
        task->moveToStop(&doc, c->positionFromSecs(start), nullptr, false);
        QVERIFY2(task->Start == start && task->Finish == finish,
            QByteArray(what + " came back to " + text(task->Start).toUtf8() + " - " + text(task->Finish).toUtf8())
                .constData());
    }
}

QTEST_MAIN(TestMspdiMoves)
#include "tst_mspdimoves.moc"
