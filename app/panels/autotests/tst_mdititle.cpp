// The document tab strip: tabs follow the open documents, closing asks the host first.
#include "panelharness.h"
#include "panels/mdititle.h"
#include "testsupport/viewdriver.h"

#include "pictures/pictures.h"

#include <QLabel>
#include <QTextDocument>
#include <QToolButton>
#include <QtTest>

// Checks that the tab strip stays in step with the documents: which tab is checked, what it shows,
// when docChanged is sent and how closing goes through the host. A Strip opens documents in a
// TestPanelHost and adds a tab for each; tests then press tabs and buttons or call the strip, and
// compare its state with the requests the host recorded. Closing first asks the host's canClose
// and, on consent, has the host remove the document, which destroys it. The document pointer is
// made known to Qt's meta-type system so that signal spies can carry it.
Q_DECLARE_METATYPE(TLDocument *)

class TestMdiTitle : public QObject
{
    Q_OBJECT

private:
    struct Strip
    {
        TestPanelHost host;
        MdiTitle *title = nullptr;
        // Plain pointers to documents the host owns. Once a tab is closed its pointer dangles, so
        // it may be compared with a recorded address but not followed.
        QList<TLDocument *> docs;
        explicit Strip(int count, int width = 1200)
        {
            title = new MdiTitle(&host);
            host.resize(width, 40);
            // The strip is sized by hand along with the host. Its width decides whether the tabs
            // fit, which is what the arrow buttons depend on.
            title->resize(width, 24);
            for (int i = 0; i < count; ++i) {
                docs.append(host.open(QStringLiteral("A\n"), QStringLiteral("Doc%1").arg(i)));
                // Each added tab becomes the current one, so a fresh strip of three starts with
                // index 2 checked.
                title->addMdiTitle(docs.last());
            }
            host.show();
        }
        // Counts over all tabs, so a test notices an old tab left checked beside the new one,
        // which currentIndex() alone would not show.
        int checkedCount() const
        {
            int n = 0;
            for (MdiButton *b : title->buttons())
                n += b->isChecked() ? 1 : 0;
            return n;
        }
    };

private slots:
    void initTestCase()
    {
        initPictures();
        // QSignalSpy can only store an argument whose type is registered, and docChanged carries a
        // TLDocument pointer.
        qRegisterMetaType<TLDocument *>();
        ProjectFixture::fillVocabulary();
    }

    void nameElision_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        // 22 characters is the longest name shown whole. One more and the tab keeps the first 18
        // and adds three dots, 21 characters in all.
        QTest::newRow("22 characters whole") << QString(22, QLatin1Char('n')) << QString(22, QLatin1Char('n'));
        QTest::newRow("23 characters cut")
            << QStringLiteral("abcdefghijklmnopqrstuvw") << QStringLiteral("abcdefghijklmnopqr...");
    }
    void nameElision()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        Strip strip(0);
        TLDocument *doc = strip.host.open(QStringLiteral("A\n"), name);
        doc->m_filePath = QStringLiteral("/plans/%1.tlp").arg(name);
        strip.title->addMdiTitle(doc);
        MdiButton *tab = strip.title->buttons().first();
        QCOMPARE(tab->text(), shown);
        QCOMPARE(tab->toolTip(), doc->m_filePath);
        // The tooltip is the file path; without a path it falls back to the full name, not the
        // shortened one on the tab. setTitleName is what refreshes it.
        doc->m_filePath.clear();
        strip.title->setTitleName(doc);
        QCOMPARE(tab->toolTip(), name);
    }

    void nameWithMarkupShowsAsText()
    {
        Strip strip(0);
        const QString name = QStringLiteral("<u><b>plan");
        TLDocument *doc = strip.host.open(QStringLiteral("A\n"), name);
        doc->m_filePath = QStringLiteral("/plans/<u><b>plan.tlpx");
        strip.title->addMdiTitle(doc);
        MdiButton *tab = strip.title->buttons().first();
        QCOMPARE(tab->text(), name);
        // A QLabel left at automatic text format would take this name for rich text and hide the
        // tags. At least one label must hold the name with the format set to plain.
        bool plain = false;
        for (QLabel *each : tab->findChildren<QLabel *>())
            plain |= each->text() == name && each->textFormat() == Qt::PlainText;
        QVERIFY(plain);
        // The tooltip shows the same characters.
        QTextDocument shown;
        // Tooltips that look like markup are drawn as rich text, so the test reads this one the
        // same way: the path comes back whole only if its angle brackets were escaped.
        shown.setHtml(tab->toolTip());
        QCOMPARE(shown.toPlainText(), doc->m_filePath);
    }

    void addingMakesTheNewTabCurrent()
    {
        Strip strip(0);
        QSignalSpy changed(strip.title, &MdiTitle::docChanged);
        strip.title->addMdiTitle(nullptr);
        QCOMPARE(strip.title->buttons().size(), 0);
        QVERIFY(!strip.title->isSeparatorShown());
        for (int i = 0; i < 3; ++i)
            strip.title->addMdiTitle(strip.host.open(QStringLiteral("A\n"), QStringLiteral("D%1").arg(i)));
        // The spy was already listening when the null document was added, so three signals for
        // three tabs also prove that null sent none.
        QCOMPARE(changed.size(), 3);
        QCOMPARE(strip.title->currentIndex(), 2);
        QCOMPARE(strip.checkedCount(), 1);
        QVERIFY(strip.title->isSeparatorShown());
        // The last tab is current, so there is nothing further right to go to.
        QVERIFY(!strip.title->rightButton()->isEnabled());
        QVERIFY(strip.title->leftButton()->isEnabled());

        strip.title->setCurrentDoc(strip.host.m_documents.front().get());
        QCOMPARE(strip.title->currentIndex(), 0);
        QCOMPARE(changed.size(), 3); // the caller already made it current
    }

    void pressingTabs()
    {
        Strip strip(3);
        QSignalSpy changed(strip.title, &MdiTitle::docChanged);
        MdiButton *checked = strip.title->buttons().at(2);
        ViewDriver::press(checked, QPoint(30, 10));
        // Tab 2 is already the checked one, so pressing it changes nothing and must not be
        // announced.
        QCOMPARE(changed.size(), 0);
        MdiButton *first = strip.title->buttons().at(0);
        ViewDriver::press(first, QPoint(30, 10));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().first().value<TLDocument *>(), strip.docs.at(0));
        QCOMPARE(strip.title->currentIndex(), 0);
        QCOMPARE(strip.checkedCount(), 1);

        // Hovering the checked tab leaves its look; the checked tab draws its border lines.
        const QImage before = first->grab().toImage();
        QEvent enter(QEvent::Enter);
        // sendEvent delivers the hover at once and leaves the real pointer alone, so the two
        // pictures differ only if the tab reacts to it.
        QApplication::sendEvent(first, &enter);
        QCOMPARE(first->grab().toImage(), before);
        before.save(QStringLiteral("/tmp/panels-tab-checked.png"));
        QCOMPARE(before.pixelColor(0, 5), QColor(0xbe, 0xbe, 0xbe));
        QCOMPARE(before.pixelColor(before.width() / 2, 2), QColor(0xd1, 0xd1, 0xd1));
        const QImage other = strip.title->buttons().at(1)->grab().toImage();
        // The same spot on an unchecked tab stays white where the checked one has its top line.
        QCOMPARE(other.pixelColor(other.width() / 2, 2), QColor(0xff, 0xff, 0xff));
    }

    void closingPicksTheNeighbour_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("closed");
        QTest::addColumn<int>("newCurrent"); // index in the original order, -1 none
        QTest::addColumn<bool>("signalled");
        QTest::newRow("checked in the middle: left neighbour") << 1 << 1 << 0 << true;
        QTest::newRow("checked first: the next") << 0 << 0 << 1 << true;
        // Closing tab 0 while tab 2 is checked moves the current index from 2 to 1, yet the
        // current document is the same, so no signal is due.
        QTest::newRow("unchecked before the checked") << 2 << 0 << 2 << false;
        QTest::newRow("unchecked after the checked") << 0 << 2 << 0 << false;
    }
    void closingPicksTheNeighbour()
    {
        QFETCH(int, current);
        QFETCH(int, closed);
        QFETCH(int, newCurrent);
        QFETCH(bool, signalled);
        Strip strip(3);
        strip.title->setCurrentDoc(strip.docs.at(current));
        // The spy starts after the strip is set up, because adding the tabs sends signals of its
        // own.
        QSignalSpy changed(strip.title, &MdiTitle::docChanged);
        QTest::mouseClick(strip.title->buttons().at(closed)->closeButton(), Qt::LeftButton);
        QCOMPARE(strip.host.m_removed, QList<TLDocument *> { strip.docs.at(closed) });
        QCOMPARE(strip.title->buttons().size(), 2);
        QCOMPARE(changed.size(), signalled ? 1 : 0);
        if (signalled)
            QCOMPARE(changed.first().first().value<TLDocument *>(), strip.docs.at(newCurrent));
        // currentIndex() counts the two remaining tabs, while newCurrent counts the original
        // three. Comparing documents bridges the two numberings.
        MdiButton *now = strip.title->buttons().at(strip.title->currentIndex());
        QCOMPARE(now->document(), strip.docs.at(newCurrent));
        QVERIFY(now->isChecked());
        QCOMPARE(strip.checkedCount(), 1);
    }

    void closingTheLastTab()
    {
        Strip strip(1);
        QSignalSpy changed(strip.title, &MdiTitle::docChanged);
        QVERIFY(strip.title->closeDoc(strip.docs.first()));
        QCOMPARE(changed.size(), 1);
        // A null document tells listeners that none is open; the index goes to -1 with it.
        QCOMPARE(changed.first().first().value<TLDocument *>(), nullptr);
        QCOMPARE(strip.title->currentIndex(), -1);
        QVERIFY(!strip.title->isSeparatorShown());
        // Closing all tabs when there are none counts as success.
        QVERIFY(strip.title->closeDoc(nullptr, true)); // nothing left
    }

    void closeAllStopsAtTheFirstCancel()
    {
        Strip strip(3);
        for (TLDocument *doc : strip.docs)
            doc->m_modified = true;
        strip.host.m_refuse = { strip.docs.at(1) };
        QVERIFY(!strip.title->closeDoc(nullptr, true));
        // Tabs are closed from the last to the first: document 2 agrees and goes, document 1
        // refuses, and document 0 is not even asked. What was closed before the refusal stays
        // closed.
        QCOMPARE(strip.host.m_asked, (QList<TLDocument *> { strip.docs.at(2), strip.docs.at(1) }));
        QCOMPARE(strip.host.m_removed, QList<TLDocument *> { strip.docs.at(2) });
        QCOMPARE(strip.title->buttons().size(), 2);
        QCOMPARE(strip.title->currentIndex(), 1);

        strip.host.m_asked.clear();
        // saveAllDoc depends on the host's consent too: it fails while document 1 refuses and
        // succeeds once the refusal is lifted. Either way it leaves the tabs open.
        QVERIFY(!strip.title->saveAllDoc());
        QCOMPARE(strip.title->buttons().size(), 2);
        strip.host.m_refuse.clear();
        QVERIFY(strip.title->saveAllDoc());
        QVERIFY(strip.title->closeDoc(nullptr, true));
        QCOMPARE(strip.title->buttons().size(), 0);
    }

    void modifiedMarkFollowsTheDocument()
    {
        Strip strip(2);
        MdiButton *tab = strip.title->buttons().at(0);
        QVERIFY(!tab->isModifyShown());
        strip.docs.at(0)->m_modified = true;
        // docModify makes the strip read the document's flag again and touches that document's tab
        // only.
        strip.title->docModify(strip.docs.at(0));
        QVERIFY(tab->isModifyShown());
        QVERIFY(!strip.title->buttons().at(1)->isModifyShown());
    }

    void arrowsOnlyWhenTabsOverflow()
    {
        Strip wide(2, 1200);
        QVERIFY(wide.title->leftButton()->isHidden());
        // Four tabs do not fit in 400 pixels. The last one is current, so only the left arrow can
        // act; one step left makes the right arrow usable.
        Strip narrow(4, 400);
        QVERIFY(!narrow.title->leftButton()->isHidden());
        QVERIFY(!narrow.title->rightButton()->isEnabled());
        narrow.title->grab().save(QStringLiteral("/tmp/panels-tab-strip.png"));
        QTest::mouseClick(narrow.title->leftButton(), Qt::LeftButton);
        QVERIFY(narrow.title->rightButton()->isEnabled());
    }

    // With a parent that is no PanelHost the strip has no buttons, but its calls must still
    // return: adding null does nothing and closing all succeeds.
    void withoutHostNothingIsBuilt()
    {
        QWidget plain;
        MdiTitle title(&plain);
        title.addMdiTitle(nullptr);
        QVERIFY(title.closeDoc(nullptr, true));
        QVERIFY(!title.leftButton());
    }
};

// The class with Q_OBJECT is defined in this .cpp file, so its moc output is included after it.
QTEST_MAIN(TestMdiTitle)
#include "tst_mdititle.moc"
