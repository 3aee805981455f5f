// The project page: moving the project by working time, the baseline cost step, and what
// counts as a change to save.
#include "panelharness.h"
#include "panels/projectpage.h"
#include "widgets/doublespinbox.h"

#include "model/tltaskinfo.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QtTest>

// Each test builds its own Page, edits a field of the project page and then compares the editors
// with the document behind them. Two measures decide what an edit was: the size of the undo stack
// tells whether a step was recorded, and m_modified tells whether there is something to save.
// Edits that can be undone are also checked with a snapshot taken beforehand, which
// undoRedoRoundTrip compares after the edit. The vocabulary and the formats are set once in
// initTestCase, since the tests compare formatted texts such as "$1,500".
class TestProjectPage : public QObject
{
    Q_OBJECT

private:
    // The plan has to be open before the page is built: the tests read the editors straight after
    // construction, without asking for a refresh.
    struct Page
    {
        TestPanelHost host;
        ProjectPage *page = nullptr;
        explicit Page(const QString &plan)
        {
            host.open(plan);
            page = new ProjectPage(&host);
        }
        TLDocument *doc() const { return host.m_current; }
        int steps() const { return doc()->m_actionManager.m_undoStack.size(); }
        // One date per task in list order, so with plan() index 0 is the summary, 1 is A and 2 is
        // B.
        QList<QDate> startDates() const
        {
            QList<QDate> dates;
            for (const TLTaskInfo *task : doc()->taskList())
                dates.append(QDateTime::fromSecsSinceEpoch(task->Start).date());
            return dates;
        }
    };
    // Five working days: A takes Monday 8 and Tuesday 9 January 2024, B follows from Wednesday 10
    // to Friday 12. The dates expected in the tests below rest on this.
    static const QString &plan()
    {
        static const QString text = QStringLiteral("Sum\n  A | start=2024-01-08 | days=2\n  B | after=2 | days=3\n");
        return text;
    }

private slots:
    void initTestCase()
    {
        ProjectFixture::fillVocabulary();
        ProjectFixture::useFormats();
    }

    void emptyDocument()
    {
        Page p { QString() };
        QCOMPARE(p.page->startEdit()->date(), QDate::currentDate());
        // Without tasks the finish lies one day before the start, which fits the duration of 0
        // checked next.
        QCOMPARE(p.page->finishEdit()->date(), QDate::currentDate().addDays(-1));
        QCOMPARE(p.page->durationEdit()->text(), QStringLiteral("0"));
        QCOMPARE(p.page->nameEdit()->text(), QStringLiteral("Plan")); // the file name
        QCOMPARE(p.doc()->m_projectName, QStringLiteral("Plan"));
        QCOMPARE(p.page->totalCostEdit()->text(), QStringLiteral("$0"));

        p.page->clearProjectPage();
        QVERIFY(p.page->nameEdit()->text().isEmpty());
        QCOMPARE(p.page->unitBox()->currentIndex(), 4);
    }

    void movingTheStartMovesEveryTask()
    {
        Page p(plan());
        const QList<QDate> before = p.startDates();
        const QByteArray saved = ProjectFixture::snapshot(*p.doc());
        const int length = p.page->durationEdit()->text().toInt();
        p.page->startEdit()->setDate(QDate(2024, 1, 9));
        QTest::keyClick(p.page->startEdit(), Qt::Key_Return);
        // Monday 8 to Tuesday 9 is one day for every row, the summary included; B goes from
        // Wednesday 10 to Thursday 11.
        QCOMPARE(p.startDates(),
            (QList<QDate> { before.at(0).addDays(1), before.at(1).addDays(1), before.at(2).addDays(1) }));
        p.page->updateProjectPage();
        // The move is by working time, so the length stays at 5 days although B now runs across a
        // weekend.
        QCOMPARE(p.page->durationEdit()->text().toInt(), length);
        QVERIFY(undoRedoRoundTrip(p.doc(), saved, QStringLiteral("Modify")));

        // The start the editor shows records nothing.
        QTest::keyClick(p.page->startEdit(), Qt::Key_Return);
        QCOMPARE(p.steps(), 1);
    }

    void movingTheFinishMovesEveryTask()
    {
        Page p(plan());
        const QList<QDate> before = p.startDates();
        // B ends on Friday 12th: two working days later is Tuesday 16th.
        p.page->finishEdit()->setDate(QDate(2024, 1, 16));
        QTest::keyClick(p.page->finishEdit(), Qt::Key_Return);
        // The finish goes from Friday 12 to Tuesday 16, which skips the weekend and counts as two
        // working days. A therefore goes from Monday 8 to Wednesday 10, not four calendar days on.
        QCOMPARE(p.startDates().at(1), QDate(2024, 1, 10));
        QCOMPARE(p.startDates().at(0), before.at(0).addDays(2));
        QCOMPARE(p.steps(), 1);
    }

    void unitChangeIsSavedNotUndone()
    {
        Page p(plan());
        QCOMPARE(p.page->durationEdit()->text(), QStringLiteral("5"));
        p.page->unitBox()->setCurrentIndex(TLTaskInfo::Week);
        // Five working days make one week, so the same span reads 1 in the new unit.
        QCOMPARE(p.page->durationEdit()->text(), QStringLiteral("1"));
        QCOMPARE(p.doc()->m_projectUnit, int(TLTaskInfo::Week));
        // A unit change alters how the duration is shown, so undo has nothing to take back, yet
        // the unit belongs to the document and has to mark it modified.
        QCOMPARE(p.steps(), 0);
        QVERIFY(p.doc()->m_modified);
    }

    void baselineCostIsOneStep()
    {
        Page p(plan());
        const QByteArray before = ProjectFixture::snapshot(*p.doc());
        // The text goes into the line edit inside the box and Return is sent there, so the value
        // passes through the same parsing as typed input: "1500" is stored as 1500.0 and shown
        // again as "$1,500".
        auto *line = p.page->baselineCostBox()->findChild<QLineEdit *>();
        QVERIFY(line);
        line->setText(QStringLiteral("1500"));
        QTest::keyClick(line, Qt::Key_Return);
        QCOMPARE(p.doc()->m_baselineCost, 1500.0);
        QCOMPARE(line->text(), QStringLiteral("$1,500"));
        QVERIFY(p.doc()->m_modified);
        QVERIFY(undoRedoRoundTrip(p.doc(), before, QStringLiteral("Document Change")));
        // The round trip ends with the edit applied again, so one more undo has to bring back the
        // 0 the plan began with.
        p.doc()->m_actionManager.undo(1);
        QCOMPARE(p.doc()->m_baselineCost, 0.0);
    }

    void nameMarksModifiedOnlyWhenChanged()
    {
        Page p(plan());
        // Return on an untouched name confirms the name already stored, which must not make a
        // freshly opened plan look changed.
        QTest::keyClick(p.page->nameEdit(), Qt::Key_Return);
        QVERIFY(!p.doc()->m_modified);
        p.page->nameEdit()->setText(QStringLiteral("Launch"));
        QTest::keyClick(p.page->nameEdit(), Qt::Key_Return);
        QCOMPARE(p.doc()->m_projectName, QStringLiteral("Launch"));
        QVERIFY(p.doc()->m_modified);
    }
};

QTEST_MAIN(TestProjectPage)
#include "tst_projectpage.moc"
