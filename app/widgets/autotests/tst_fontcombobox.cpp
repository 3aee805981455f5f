/*
 * Compares a font family combo box with the font database of the machine it runs on: which
 * families it lists under each filter, when it reports a new font, and how its popup is sized,
 * hovered and painted. Most expectations are asked of QFontDatabase at run time, and listed()
 * brings the combo's rows into the same form. Tests that depend on the kind of fonts installed
 * skip themselves when there is nothing to check. The screen size is faked through a global
 * override, which cleanup() takes back after each test.
 */
#include "widgets/kitbridge.h"
#include "widgets/tableview.h"
#include "widgets/tlfontcombobox.h"

#include "testsupport/viewdriver.h"
#include "widgettesthelpers.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QStringListModel>
#include <QtTest>

using namespace WidgetTest;

// Several tests name their families outright, so DejaVu Sans, DejaVu Serif, DejaVu Sans Mono and
// Liberation Mono have to be installed for the class to pass.
class TestFontComboBox : public QObject
{
    Q_OBJECT
private:
    // Keeps the row order, so an index into the result is also a row of the combo, and comparing
    // with the database checks the order as well as the names.
    static QStringList listed(const TLFontComboBox &combo)
    {
        QStringList families;
        for (int i = 0; i < combo.count(); ++i)
            families << combo.itemText(i);
        return families;
    }

private slots:
    // QtTest runs this after a failed test too, so a faked screen does not reach the next one.
    void cleanup() { KitBridge::setScreenGeometryOverride(QRect()); }

    void listsTheInstalledFamilies()
    {
        TLFontComboBox combo;
        QVERIFY(combo.isEditable());
        QVERIFY(qobject_cast<QStringListModel *>(combo.model()));
        QCOMPARE(listed(combo), QFontDatabase().families());
        QVERIFY(combo.currentIndex() >= 0);
        QCOMPARE(combo.popupView()->verticalHeader()->defaultSectionSize(), 23);
        // The width hint depends on the combo's font alone, fourteen times the advance of one
        // letter, and so stays put when a filter changes the list.
        QCOMPARE(combo.sizeHint().width(), 14 * combo.fontMetrics().horizontalAdvance(QLatin1Char('m')));
    }

    // QtTest pairs this with newFamilyEmitsOnce() by the _data suffix and runs that test once for
    // each row.
    void newFamilyEmitsOnce_data()
    {
        QTest::addColumn<QString>("family");
        QTest::newRow("installed") << "Liberation Serif";
        QTest::newRow("not installed: falls back") << "Microsoft YaHei";
        QTest::newRow("metric alias") << "Arial";
        QTest::newRow("unknown name") << "No Such Family 42";
    }
    void newFamilyEmitsOnce()
    {
        QFETCH(QString, family);
        TLFontComboBox combo;
        // Created after the combo, so signals sent during construction are not counted.
        QSignalSpy spy(&combo, &TLFontComboBox::currentFontChanged);
        combo.setCurrentFont(QFont(family));
        QCOMPARE(spy.count(), 1);
        // Whatever name was asked for, the text shown has to be a family from the list; an unknown
        // name may not stay in the edit field.
        QVERIFY(listed(combo).contains(combo.currentText()));
        QCOMPARE(combo.currentFont().family(), spy.at(0).at(0).value<QFont>().family());
        // Setting the font the combo already has must stay silent, or handlers that write the font
        // back would loop.
        combo.setCurrentFont(combo.currentFont());
        QCOMPARE(spy.count(), 1);
    }

    void installedFamilyIsSelected()
    {
        TLFontComboBox combo;
        combo.setCurrentFont(QFont(QStringLiteral("DejaVu Serif")));
        QCOMPARE(combo.currentText(), QStringLiteral("DejaVu Serif"));
        QCOMPARE(combo.currentFont().family(), QStringLiteral("DejaVu Serif"));
    }

    void choosingARowChangesTheFont()
    {
        TLFontComboBox combo;
        QSignalSpy spy(&combo, &TLFontComboBox::currentFontChanged);
        const int row = listed(combo).indexOf(QStringLiteral("Liberation Mono"));
        // indexOf() gives -1 for a missing family, and setCurrentIndex(-1) would clear the
        // selection instead of choosing a row.
        QVERIFY(row >= 0);
        combo.setCurrentIndex(row);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(combo.currentFont().family(), QStringLiteral("Liberation Mono"));
    }

    void filters()
    {
        TLFontComboBox combo;
        const QFontDatabase database;
        combo.setFontFilters(TLFontComboBox::MonospacedFonts);
        QVERIFY(listed(combo).contains(QStringLiteral("DejaVu Sans Mono")));
        for (const QString &family : listed(combo))
            QVERIFY2(database.isFixedPitch(family), qPrintable(family));
        combo.setFontFilters(TLFontComboBox::ProportionalFonts);
        QVERIFY(!listed(combo).contains(QStringLiteral("DejaVu Sans Mono")));
        QVERIFY(listed(combo).contains(QStringLiteral("DejaVu Sans")));
        // The two flags together do not exclude each other's families; the full list comes back.
        combo.setFontFilters(TLFontComboBox::MonospacedFonts | TLFontComboBox::ProportionalFonts);
        QCOMPARE(listed(combo), database.families());
        combo.setFontFilters(TLFontComboBox::ScalableFonts);
        // The single flag is wrapped because QCOMPARE needs the same type on both sides, and
        // fontFilters() returns the flag set.
        QCOMPARE(combo.fontFilters(), TLFontComboBox::FontFilters(TLFontComboBox::ScalableFonts));
        for (const QString &family : listed(combo))
            QVERIFY(database.isSmoothlyScalable(family));
    }

    void emptyListFallsBackToTheDefaultFontOnce()
    {
        const QFontDatabase database;
        // The test needs a filter that matches nothing. With one bitmap family installed,
        // NonScalableFonts would still leave a row, so the test is skipped.
        for (const QString &family : database.families()) {
            if (!database.isSmoothlyScalable(family))
                QSKIP("a bitmap family is installed");
        }
        TLFontComboBox combo;
        // Starts from a named family so that falling back to the default font is a real change;
        // the spy comes afterwards and counts that change alone.
        combo.setCurrentFont(QFont(QStringLiteral("DejaVu Serif")));
        QSignalSpy spy(&combo, &TLFontComboBox::currentFontChanged);
        combo.setFontFilters(TLFontComboBox::NonScalableFonts);
        QCOMPARE(combo.count(), 0);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(combo.currentFont(), QFont());
        combo.setFontFilters(TLFontComboBox::NonScalableFonts | TLFontComboBox::MonospacedFonts);
        QCOMPARE(spy.count(), 1); // already the default font
    }

    void writingSystemFiltersAndReadsBack()
    {
        TLFontComboBox combo;
        combo.setWritingSystem(QFontDatabase::Greek);
        QCOMPARE(combo.writingSystem(), QFontDatabase::Greek);
        QCOMPARE(listed(combo), QFontDatabase().families(QFontDatabase::Greek));
    }

    void wheelNeedsFocusFirst()
    {
        TLFontComboBox combo;
        // Row 1 has a neighbour on both sides, so a wheel step in either direction would show.
        combo.setCurrentIndex(1);
        // 120 units are one notch of an ordinary wheel; the negative sign turns towards later
        // rows.
        ViewDriver::wheel(&combo, QPoint(5, 5), -120);
        QCOMPARE(combo.currentIndex(), 1);
        // The event is sent by hand, so the test does not depend on the window system giving the
        // window focus.
        QFocusEvent focusIn(QEvent::FocusIn, Qt::MouseFocusReason);
        QApplication::sendEvent(&combo, &focusIn);
        QVERIFY(combo.wheelEnabled());
        ViewDriver::wheel(&combo, QPoint(5, 5), -120);
        QCOMPARE(combo.currentIndex(), 2);
        // Leaving with the mouse switches the wheel off again, although no focus-out event was
        // sent.
        sendSimple(&combo, QEvent::Leave);
        QVERIFY(!combo.wheelEnabled());
        ViewDriver::wheel(&combo, QPoint(5, 5), -120);
        QCOMPARE(combo.currentIndex(), 2);
    }

    void popupWidthFollowsTheCombo()
    {
        QCOMPARE(TLFontComboBox::popupWidth(150, 1920), 274);
        // The popup is wider than its combo but is cut to the screen's width, here 200 instead of
        // 274.
        QCOMPARE(TLFontComboBox::popupWidth(150, 200), 200);
        KitBridge::setScreenGeometryOverride(QRect(0, 0, 1920, 1080));
        TLFontComboBox combo;
        // Has to come before the resize: Qt holds back the resize event of a hidden widget until
        // it is shown.
        combo.show();
        combo.resize(150, 24);
        QCOMPARE(combo.view()->window()->minimumWidth(), 274);
        QCOMPARE(combo.view()->window()->maximumWidth(), 274);
        KitBridge::setScreenGeometryOverride(QRect(0, 0, 240, 400));
        // One pixel more than before, since a resize to the same size sends no event and the width
        // would not be worked out again for the 240 pixel screen.
        combo.resize(151, 24);
        QCOMPARE(combo.view()->window()->maximumWidth(), 240);
    }

    void hoverAndLeaveAreReported()
    {
        TLFontComboBox combo;
        QSignalSpy hovered(&combo, &TLFontComboBox::itemHovered);
        QSignalSpy left(&combo, &TLFontComboBox::leavePupop);
        TableView *view = combo.popupView();
        view->resize(300, 200);
        // Mouse moves go to the viewport, where item views receive them, while the Leave below is
        // sent to the view itself.
        ViewDriver::move(view->viewport(), view->visualRect(combo.model()->index(2, 0)).center());
        QCOMPARE(hovered.count(), 1);
        QCOMPARE(hovered.at(0).at(0).toInt(), 2);
        sendSimple(view, QEvent::Leave);
        QCOMPARE(left.count(), 1);
    }

    void writingSystemOfARow()
    {
        const QFontDatabase database;
        bool checked = false;
        for (const QString &family : database.families()) {
            QList<QFontDatabase::WritingSystem> systems = database.writingSystems(family);
            systems.removeAll(QFontDatabase::Vietnamese);
            // removeAll() returns how many entries it took out, so one call both strips Latin and
            // tells whether the family had it.
            const bool hasLatin = systems.removeAll(QFontDatabase::Latin) > 0;
            const QFontDatabase::WritingSystem got
                = QFontFamilyDelegate::writingSystemForFont(family, QFontDatabase::Latin);
            // Families that have Latin and further systems meet neither branch and are passed
            // over.
            if (systems.isEmpty()) {
                // Latin (and Vietnamese) only: the name in its own face, no sample.
                QCOMPARE(got, QFontDatabase::Any);
                checked = true;
            } else if (!hasLatin) {
                // A symbol font: a sample of its own system.
                QCOMPARE(got, systems.last());
                checked = true;
            }
        }
        // QSKIP leaves the function, so the Greek check below runs only if the loop found a family
        // to compare.
        if (!checked)
            QSKIP("no Latin-only or non-Latin family installed");
        // The locale's system wins when the family has it.
        QCOMPARE(QFontFamilyDelegate::writingSystemForFont(QStringLiteral("DejaVu Sans"), QFontDatabase::Greek),
            QFontDatabase::Greek);
    }

    void rowsPaintTheirName()
    {
        TLFontComboBox combo;
        const QModelIndex index = combo.model()->index(0, 0);
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 300, 30);
        option.font = QFont(QStringLiteral("DejaVu Sans"), 9);
        option.state = QStyle::State_Enabled | QStyle::State_Selected;
        QImage image(300, 30, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        // Paints through the delegate straight into an image, so the popup never has to open.
        combo.popupView()->itemDelegate()->paint(&painter, option, index);
        painter.end();
        QCOMPARE(pixel(image, 2, 2), QColor(224, 224, 224)); // a selected row's fill
        QVERIFY(countColour(image, QColor(QStringLiteral("#3c3c3c")), 40) > 0);
        const QSize hint = combo.popupView()->itemDelegate()->sizeHint(option, index);
        // The row height comes from a 13 point face although the option asks for 9 points, with 4
        // pixels added.
        QCOMPARE(hint.height(), QFontMetrics(QFont(QStringLiteral("DejaVu Sans"), 13)).height() + 4);
    }
};

QTEST_MAIN(TestFontComboBox)
#include "tst_fontcombobox.moc"
