// The colour swatches and the undo history entries of the ribbon's galleries.
#include "panelharness.h"
#include "panels/galleryitemcolor.h"
#include "panels/galleryitemundo.h"
#include "ribbonkit/ribbongallerygroup.h"
#include "testsupport/viewdriver.h"

#include "document/actionmanager.h"
#include "format/themecolor.h"
#include "model/tlconfig.h"

#include <QtTest>

// Checks two kinds of gallery content: colour swatches, by count, order, size and painted pixels,
// and undo entries, by what they mark and how many steps they take back. The colour tests fill a
// gallery group through one helper, then read the swatches from the group or from a gallery shown
// on screen. The undo tests record rename steps on a document held by a TestPanelHost, fill a
// group from its undo stack and point at or press an entry. Recent colours live in the static
// TLDocument::s_config, which outlasts a single test, so the list is emptied before each one.
class TestGalleries : public QObject
{
    Q_OBJECT

private:
    // The shared colour group as the main window fills it.
    static void fillColorPanel(Ribbon::RibbonGalleryGroup &group)
    {
        // The recent block exists only when the shared list has entries, and it shifts everything
        // behind it: with ten recent swatches the theme colours start at item 12 (heading, ten
        // swatches, blank separator) instead of item 0. Tests that address items by number depend
        // on this.
        if (!TLDocument::s_config.m_shapeColors.isEmpty()) {
            group.addSeparator(QStringLiteral("Recently Used Colors"));
            GalleryItemColor::addRecentUsedColors(&group);
            group.addSeparator(QString());
        }
        GalleryItemColor::addThemeColors(&group, ThemeColor());
        group.addSeparator(QStringLiteral("Standard Colors"));
        GalleryItemColor::addStandardColors(&group);
    }
    // Separators are skipped, so an index into this list falls behind the group's own index once a
    // separator has gone by: with no recent colours, item 71 of the group is swatch 70.
    static QList<GalleryItemColor *> swatches(const Ribbon::RibbonGalleryGroup &group)
    {
        QList<GalleryItemColor *> found;
        for (int i = 0; i < group.itemCount(); ++i) {
            if (auto *swatch = dynamic_cast<GalleryItemColor *>(group.item(i)))
                found.append(swatch);
        }
        return found;
    }
    // Makes `count` renames of the first task, each its own "Modify" step.
    static void renameSteps(TLDocument *doc, int count)
    {
        TLTaskInfo *task = doc->getTaskInfoByRow(0);
        for (int i = 0; i < count; ++i) {
            // The order matters: preUndoAction opens the step, the task is registered while it
            // still has its old name, and addUndoAction closes the step after the change.
            ActionManager::preUndoAction(doc, 3, 0x2);
            ActionManager::addChangeTaskInfo(task);
            task->Name = QStringLiteral("Name %1").arg(i + 1);
            ActionManager::addUndoAction();
        }
    }

private slots:
    void initTestCase() { ProjectFixture::fillVocabulary(); }
    void init() { TLDocument::s_config.m_shapeColors.clear(); }

    void colorPanelWithoutRecentColors()
    {
        Ribbon::RibbonGalleryGroup group;
        fillColorPanel(group);
        const QList<GalleryItemColor *> all = swatches(group);
        // Seven rows of ten theme swatches and ten standard ones make 80. The one separator makes
        // it 81 items and sits at item 70, straight after the last theme swatch.
        QCOMPARE(all.size(), 80);
        QCOMPARE(group.itemCount(), 81);
        QCOMPARE(group.item(70)->caption(), QStringLiteral("Standard Colors"));
        QVERIFY(group.item(70)->isSeparator());

        const ThemeColor theme;
        // Swatches run row by row: i = 23 is column 3 of row 2. Only row 0 is 17 pixels high.
        // Theme swatches carry a theme index above 0, where the standard colour checked below
        // carries 0.
        for (int i = 0; i < 70; ++i) {
            const int row = i / 10;
            QCOMPARE(all.at(i)->sizeHint(), QSize(21, row == 0 ? 17 : 16));
            QVERIFY(all.at(i)->color() == theme.getColorByPos(i % 10, row));
            QVERIFY(all.at(i)->color().m_themeIndex > 0);
            QVERIFY(all.at(i)->toolTip().isEmpty());
        }
        // Index 76 counts swatches: this is the seventh standard colour, which is item 77 of the
        // group.
        const GalleryItemColor *lightBlue = all.at(76);
        QCOMPARE(lightBlue->sizeHint(), QSize(21, 17));
        QCOMPARE(lightBlue->toolTip(), QStringLiteral("Light Blue"));
        QCOMPARE(lightBlue->color().m_color, QColor(0, 176, 240));
        // The same colour packed with red first: 176 is 0xB0 and 240 is 0xF0.
        QCOMPARE(lightBlue->color().m_rgb, 0x00B0F0);
        QCOMPARE(lightBlue->color().m_themeIndex, 0);
        QCOMPARE(all.at(0 + 70)->caption(), QStringLiteral("Dark Red"));
        QCOMPARE(all.at(79)->color().m_color, QColor(112, 48, 160));
    }

    void recentColorsKeepTheNewestTen()
    {
        QStringList recent;
        // Twelve distinct colours, two more than are shown: i = 3 gives red 30 and blue 252,
        // "#1e00fc". The swatches come from the front of the list, so the entries for i = 10 and
        // 11 get none and the total is 10 + 80.
        for (int i = 0; i < 12; ++i)
            recent << QColor(10 * i, 0, 255 - i).name();
        TLDocument::s_config.m_shapeColors = recent;
        Ribbon::RibbonGalleryGroup group;
        fillColorPanel(group);
        QCOMPARE(group.item(0)->caption(), QStringLiteral("Recently Used Colors"));
        const QList<GalleryItemColor *> all = swatches(group);
        QCOMPARE(all.size(), 90);
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(all.at(i)->color().m_color, QColor(recent.at(i)));
            QCOMPARE(all.at(i)->sizeHint(), QSize(21, 17));
            QVERIFY(all.at(i)->toolTip().isEmpty());
        }
        GalleryItemColor::addRecentUsedColors(nullptr); // nothing to fill: no harm
        GalleryItemColor::addThemeColors(nullptr, ThemeColor());
    }

    // The swatches as a 210-pixel gallery shows them: ten a row, one-pixel gaps, the same
    // look under the pointer.
    void swatchGeometryByPixels()
    {
        Ribbon::RibbonGalleryGroup group;
        fillColorPanel(group);
        Ribbon::RibbonGallery gallery;
        gallery.setGalleryGroup(&group);
        // 210 pixels hold exactly ten swatches of 21, so item 9 ends at pixel 209 and item 10
        // opens the second row. QRect's right() and bottom() name the last pixel inside, hence the
        // + 1 when a row is compared with the top of the next.
        gallery.resize(210, 180);
        gallery.show();
        QVERIFY(QTest::qWaitForWindowExposed(&gallery));

        const QRect first = gallery.itemRect(0);
        const QRect second = gallery.itemRect(1);
        const QRect below = gallery.itemRect(10);
        QCOMPARE(first.size(), QSize(21, 17));
        QCOMPARE(second.left(), first.left() + 21);
        QCOMPARE(below.top(), first.bottom() + 1);
        QCOMPARE(gallery.itemRect(9).right(), 209);

        const QImage idle = gallery.grab().toImage();
        idle.save(QStringLiteral("/tmp/panels-colour-gallery.png"));
        // The unchecked casts hold because items 0 to 69 are swatches while the recent list is
        // empty; item 70 is a separator.
        const QColor c1 = static_cast<GalleryItemColor *>(group.item(1))->color().m_color;
        const QColor c10 = static_cast<GalleryItemColor *>(group.item(10))->color().m_color;
        // The spaced first row fills from one pixel below its top, one pixel right of its left.
        QCOMPARE(idle.pixelColor(second.left() + 1, second.top() + 1), c1);
        QVERIFY(idle.pixelColor(second.left() + 1, second.top()) != c1);
        QVERIFY(idle.pixelColor(second.left(), second.top() + 5) != c1);
        QCOMPARE(idle.pixelColor(second.right(), second.bottom()), c1);
        // An unspaced swatch fills from its top.
        QCOMPARE(idle.pixelColor(below.left() + 1, below.top()), c10);

        ViewDriver::move(&gallery, second.center());
        ViewDriver::press(&gallery, second.center());
        // Grabbed between press and release, so the picture has the pressed state with the pointer
        // over the swatch.
        const QImage pressed = gallery.grab().toImage();
        ViewDriver::release(&gallery, second.center());
        QCOMPARE(pressed.copy(second), idle.copy(second));
    }

    void undoEntriesNewestFirst()
    {
        TestPanelHost host;
        TLDocument *doc = host.open(QStringLiteral("A\nB\n"));
        renameSteps(doc, 3);
        Ribbon::RibbonGalleryGroup group;
        group.setClipItems(false);
        group.setSize(QSize(0, 20));
        WidgetGalleryUndo::fillGroup(&group, doc);
        QCOMPARE(group.itemCount(), 3);
        QCOMPARE(group.item(0)->caption(), QStringLiteral("Modify"));
        QVERIFY(dynamic_cast<GalleryItemUndo *>(group.item(2)));

        // Filling replaces what the group held: without a document the three old entries go and
        // none come.
        WidgetGalleryUndo::fillGroup(&group, nullptr);
        QCOMPARE(group.itemCount(), 0);
    }

    void pointedEntryMarksTheNewerOnes_data()
    {
        QTest::addColumn<int>("pointed");
        QTest::newRow("first") << 0;
        QTest::newRow("third of three") << 2;
    }
    void pointedEntryMarksTheNewerOnes()
    {
        QFETCH(int, pointed);
        TestPanelHost host;
        TLDocument *doc = host.open(QStringLiteral("A\n"));
        renameSteps(doc, 3);
        Ribbon::RibbonGalleryGroup group;
        group.setSize(QSize(0, 20));
        WidgetGalleryUndo::fillGroup(&group, doc);
        WidgetGalleryUndo gallery;
        gallery.setGalleryGroup(&group);
        gallery.resize(120, 60);
        gallery.show();
        QVERIFY(QTest::qWaitForWindowExposed(&gallery));
        const QImage idle = gallery.grab().toImage();
        ViewDriver::move(&gallery, gallery.itemRect(pointed).center());
        QCOMPARE(gallery.getSelectedItem(), pointed);
        const QImage marked = gallery.grab().toImage();
        marked.save(QStringLiteral("/tmp/panels-undo-gallery-%1.png").arg(pointed));
        // Pointing at entry 2 must change all three probes, pointing at entry 0 only the first.
        // Each probe is compared with the same pixel of the idle picture, so the test does not
        // depend on a particular highlight colour.
        for (int i = 0; i < 3; ++i) {
            const QPoint probe(gallery.itemRect(i).right() - 4, gallery.itemRect(i).center().y());
            QCOMPARE(marked.pixelColor(probe) != idle.pixelColor(probe), i <= pointed);
        }
    }

    void pressUndoesThroughTheEntry_data()
    {
        QTest::addColumn<int>("entry");
        QTest::newRow("first entry: one step") << 0;
        QTest::newRow("last entry: the whole stack") << 2;
    }
    void pressUndoesThroughTheEntry()
    {
        QFETCH(int, entry);
        TestPanelHost host;
        TLDocument *doc = host.open(QStringLiteral("A\n"));
        // states[k] is the document after k renames, the untouched one being states[0]. This needs
        // a snapshot after each step, which renameSteps does not take.
        QList<QByteArray> states { ProjectFixture::snapshot(*doc) };
        TLTaskInfo *task = doc->getTaskInfoByRow(0);
        for (int i = 0; i < 3; ++i) {
            ActionManager::preUndoAction(doc, 3, 0x2);
            ActionManager::addChangeTaskInfo(task);
            task->Name = QStringLiteral("Step %1").arg(i);
            ActionManager::addUndoAction();
            states.append(ProjectFixture::snapshot(*doc));
        }
        Ribbon::RibbonGalleryGroup group;
        WidgetGalleryUndo::fillGroup(&group, doc);
        WidgetGalleryUndo gallery;
        gallery.setGalleryGroup(&group);
        gallery.resize(120, 60);
        gallery.show();
        QSignalSpy pressed(&gallery, &Ribbon::RibbonGallery::itemPressed);
        ViewDriver::move(&gallery, gallery.itemRect(entry).center());
        ViewDriver::click(&gallery, gallery.itemRect(entry).center());
        // The press only reports the item. The stack is still whole here; the undo happens in the
        // undoThrough call below.
        QCOMPARE(pressed.size(), 1);
        auto *item = pressed.first().first().value<Ribbon::RibbonGalleryItem *>();
        // Entry 0 is the newest step: it undoes 1, leaves 2 on the stack and gives states[2].
        // Entry 2 undoes all 3 and gives states[0]. Without a document the call reports 0 steps.
        QCOMPARE(WidgetGalleryUndo::undoThrough(doc, item), entry + 1);
        QCOMPARE(doc->m_actionManager.m_undoStack.size(), 3 - (entry + 1));
        QCOMPARE(ProjectFixture::snapshot(*doc), states.at(3 - (entry + 1)));
        QCOMPARE(WidgetGalleryUndo::undoThrough(nullptr, item), 0);
    }
};

// The test class is declared in a .cpp file, so its moc output has to be included after the class.
QTEST_MAIN(TestGalleries)
#include "tst_galleries.moc"
