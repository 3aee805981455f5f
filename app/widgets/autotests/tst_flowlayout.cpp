/*
 * Lays out tiles of fixed size at chosen widths and compares their positions with hand-worked
 * ones, then checks the layout's size hints, item handling and spacing. Panel supplies the widget,
 * layout and tiles, and place() runs the layout at once, so no test waits for the event loop. The
 * tiles have different heights because a tile's y depends on the tile above it, not on the tallest
 * of the row.
 */
#include "widgets/flowlayout.h"

#include <QtTest>

class TestFlowLayout : public QObject
{
    Q_OBJECT
private:
    // A panel with a flow layout of margin 10 holding tiles of the given sizes.
    struct Panel
    {
        // Must stay declared before layout: members are built in declaration order, and the layout
        // is created with this widget's address.
        QWidget widget;
        FlowLayout *layout;
        QList<QWidget *> tiles;

        explicit Panel(const QList<QSize> &sizes)
            : layout(new FlowLayout(&widget, 10, -1, -1))
        {
            for (const QSize &size : sizes) {
                auto *tile = new QWidget;
                tile->setFixedSize(size);
                layout->addWidget(tile);
                tiles << tile;
            }
            // Hidden widgets take no place in a layout.
            widget.show();
        }
        void place(int width)
        {
            widget.resize(width, 1000);
            // Called directly so that the tiles are in place when place() returns, without waiting
            // for a posted layout request.
            layout->setGeometry(QRect(0, 0, width, 1000));
        }
    };

private slots:
    void emptyLayout()
    {
        FlowLayout layout(7, -1, -1);
        // The margin of 7 does not count here; what is left is the same 2 that the row test finds
        // below its last tile.
        QCOMPARE(layout.heightForWidth(300), 2);
        // 13 is -1 + 2 * 7, the sum of a default QSize(), which is (-1, -1), and the margins of
        // both sides.
        QCOMPARE(layout.minimumSize(), QSize(13, 13));
        QCOMPARE(layout.sizeHint(), layout.minimumSize());
        QVERIFY(layout.hasHeightForWidth());
        QCOMPARE(layout.expandingDirections(), Qt::Orientations());
        QVERIFY(!layout.itemAt(0));
        QVERIFY(!layout.takeAt(-1));
    }

    void rowsTouchAndStackUnderTheRowAbove()
    {
        // Three tiles of heights 100, 60, 80 fill the first row; the fourth and
        // fifth sit on the first and second.
        Panel panel({ { 100, 100 }, { 100, 60 }, { 100, 80 }, { 100, 50 }, { 100, 50 } });
        // Of 400 pixels the margins leave 10 to 390. Three tiles end at 310 and a fourth would end
        // at 410, so it wraps. It lands at y = 10 + 100 = 110, the fifth at 10 + 60 = 70.
        panel.place(400);
        const QList<QPoint> expected { { 10, 10 }, { 110, 10 }, { 210, 10 }, { 10, 110 }, { 110, 70 } };
        for (int i = 0; i < expected.size(); ++i)
            QCOMPARE(panel.tiles.at(i)->pos(), expected.at(i));
        // The lowest bottom of the last row, plus 2; no bottom margin.
        QCOMPARE(panel.layout->heightForWidth(400), 162);
    }

    void longerSecondRowStacksOnItself()
    {
        Panel panel({ { 150, 40 }, { 150, 40 }, { 100, 30 }, { 100, 30 }, { 100, 30 } });
        // Two tiles of 150 end at 310, so the third wraps to y = 10 + 40 = 50. The fifth has no
        // third tile above it in the first row and takes 50 + 30 = 80 instead.
        panel.place(330);
        QCOMPARE(panel.tiles.at(2)->pos(), QPoint(10, 50));
        QCOMPARE(panel.tiles.at(3)->pos(), QPoint(110, 50));
        QCOMPARE(panel.tiles.at(4)->pos(), QPoint(210, 80)); // under the first tile of its own row
    }

    void wideTileGoesAloneOnANewRow()
    {
        Panel panel({ { 80, 40 }, { 80, 40 }, { 500, 40 }, { 80, 40 } });
        panel.place(300);
        QCOMPARE(panel.tiles.at(1)->pos(), QPoint(90, 10));
        // The 500 pixel tile fits no row of this width, so it starts at the left margin and runs
        // past the right edge. The next tile goes below it, at 50 + 40 = 90.
        QCOMPARE(panel.tiles.at(2)->pos(), QPoint(10, 50));
        QCOMPARE(panel.tiles.at(3)->pos(), QPoint(10, 90));
    }

    void minimumSizeCoversEveryTile()
    {
        Panel panel({ { 80, 40 }, { 30, 90 } });
        // Width and height come from different tiles: 80 + 2 * 10 from the first, 90 + 2 * 10 from
        // the second.
        QCOMPARE(panel.layout->minimumSize(), QSize(100, 110));
    }

    void insertAndDelete()
    {
        Panel panel({ { 10, 10 }, { 10, 10 }, { 10, 10 }, { 10, 10 } });
        auto *inserted = new QWidget;
        panel.layout->insertItem(1, inserted);
        QCOMPARE(panel.layout->count(), 5);
        QCOMPARE(panel.layout->itemAt(0)->widget(), panel.tiles.at(0));
        QCOMPARE(panel.layout->itemAt(1)->widget(), inserted);
        QCOMPARE(panel.layout->itemAt(2)->widget(), panel.tiles.at(1));
        QCOMPARE(panel.layout->itemAt(4)->widget(), panel.tiles.at(3));
        // A null item is ignored; the count must not grow.
        panel.layout->insertItem(1, nullptr);
        QCOMPARE(panel.layout->count(), 5);

        panel.layout->deleteItemFrom(1);
        QCOMPARE(panel.layout->count(), 1);
        // Removed widgets are hidden and left without a parent but not destroyed, so whoever
        // removed them has to delete them.
        for (QWidget *gone : { inserted, panel.tiles.at(1), panel.tiles.at(2), panel.tiles.at(3) }) {
            QVERIFY(!gone->parent());
            QVERIFY(gone->isHidden());
            delete gone;
        }
        QCOMPARE(panel.tiles.at(0)->parentWidget(), &panel.widget);

        panel.layout->deleteLayoutItem(5); // out of range: nothing
        QCOMPARE(panel.layout->count(), 1);
        panel.layout->clear();
        QCOMPARE(panel.layout->count(), 0);
        QVERIFY(!panel.tiles.at(0)->parent());
        // After clear() this tile is no longer a child of the panel's widget and would leak
        // without this delete.
        delete panel.tiles.at(0);
    }

    void spacingsComeFromTheStyle()
    {
        QWidget owner;
        FlowLayout fixed(&owner, 0, 4, 9);
        QCOMPARE(fixed.horizontalSpacing(), 4);
        QCOMPARE(fixed.verticalSpacing(), 9);
        FlowLayout orphan(0, -1, -1);
        QCOMPARE(orphan.horizontalSpacing(), -1);
        QWidget other;
        FlowLayout styled(&other, 0, -1, -1);
        // Read from the widget's own style at run time, so that no style's number is written into
        // the test.
        const int metric = other.style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, &other);
        QCOMPARE(styled.horizontalSpacing(), metric);
        QCOMPARE(styled.verticalSpacing(), metric);
    }
};

QTEST_MAIN(TestFlowLayout)
#include "tst_flowlayout.moc"
