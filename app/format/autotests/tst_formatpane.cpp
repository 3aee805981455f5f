#include "format/layoutmenu.h"
#include "format/shapewidget.h"
#include "format/stylepage.h"
#include "format/textwidget.h"
#include "format/themebasebutton.h"
#include "format/themebutton.h"
#include "format/themewidget.h"
#include "formattesthost.h"
#include "testsupport/projectfixture.h"
#include "widgets/checkbox.h"
#include "widgets/combobox.h"
#include "widgets/dialogseam.h"
#include "widgets/stylebutton.h"
#include "widgets/tlfontcombobox.h"

#include "pictures/pictures.h"
#include "ribbonkit/actionmenu.h"
#include "ribbonkit/ribbongallery.h"
#include "ribbonkit/ribbongallerygroup.h"
#include "ribbonkit/ribbongalleryitem.h"
#include "ribbonkit/slider.h"

#include "model/tltaskcollection.h"
#include "model/tltaskinfo.h"

#include <QColorDialog>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabBar>
#include <QtTest>

#include <functional>
#include <memory>

class TestFormatPane : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void paneFollowsTheDocument();
    void tabBarLookAndElision();
    void refreshShowsTheActiveTask();
    void labelEditsAreOneModifyStep_data();
    void labelEditsAreOneModifyStep();
    void unchangedTextRecordsNothing();
    void galleryAndMoreColorsTakeOneRoad();
    void choosingAThemeIsOneStep();
    void themePreviewsShowTheSlots();
    void connectorShowsWithoutModifying();
    void connectorEditsMarkModified();
    void themeRowElidesAndLockAreaStillChooses();
    void themeNamesAreReadWhole();
    void hiddenThemeStylePage();
    void layoutMenuMarginsAndScreen();
    void highlightSwitchesExcludeEachOther();
    void shapeFillSettingsStayInThePanel();

private:
    // The edit, done; checked against the document; undone to the snapshot before; redone.
    void checkOneStep(const QString &name, const std::function<void()> &edit, const std::function<void()> &check);

    std::unique_ptr<TLDocument> m_doc;
    std::unique_ptr<FormatTestHost> m_host;
    StylePage *m_page = nullptr;
};

void TestFormatPane::initTestCase()
{
    initPictures();
    ProjectFixture::fillVocabulary();
    ProjectFixture::useFormats();
    DialogSeam::setTestMode(true);
}

void TestFormatPane::init()
{
    DialogSeam::clear();
    TLDocument::s_config.m_shapeColors.clear();
    m_host = std::make_unique<FormatTestHost>();
    m_host->makeColors({ QColor(Qt::red), QColor(Qt::blue) });
    m_doc = ProjectFixture::build(QStringLiteral("Design\nBuild\n"));
    m_doc->m_taskCollection->setTaskInfoActive(m_doc->getTaskInfoByRow(1));
    m_host->doc = m_doc.get();
    m_page = new StylePage(m_host.get());
    m_page->setMainWindow(m_host.get());
    m_page->updateStylePage();
}

void TestFormatPane::cleanup()
{
    m_host.reset();
    m_doc.reset();
}

void TestFormatPane::checkOneStep(
    const QString &name, const std::function<void()> &edit, const std::function<void()> &check)
{
    const QByteArray before = ProjectFixture::snapshot(*m_doc);
    const int steps = m_doc->m_actionManager.m_undoStack.size();
    edit();
    check();
    QCOMPARE(m_doc->m_actionManager.m_undoStack.size(), steps + 1);
    QCOMPARE(m_doc->m_actionManager.undoActionNames().first(), name);
    const QByteArray after = ProjectFixture::snapshot(*m_doc);
    m_doc->m_actionManager.undo();
    QCOMPARE(ProjectFixture::snapshot(*m_doc), before);
    m_doc->m_actionManager.redo();
    QCOMPARE(ProjectFixture::snapshot(*m_doc), after);
    check();
}

void TestFormatPane::paneFollowsTheDocument()
{
    QCOMPARE(m_page->count(), 2);
    QCOMPARE(m_page->tabBar()->tabText(0), QStringLiteral("Text"));
    QCOMPARE(m_page->tabBar()->tabText(1), QStringLiteral("Theme"));
    QVERIFY(m_page->isEnabled());
    m_host->doc = nullptr;
    m_page->updateStylePage();
    QVERIFY(!m_page->isEnabled());
    m_host->doc = m_doc.get();
    m_page->updateStylePage();
    QVERIFY(m_page->isEnabled());
    QVERIFY(!m_doc->m_modified);
    // The bar-fill panel is built but never a tab.
    QVERIFY(m_page->shapeWidget());
    QVERIFY(!m_page->shapeWidget()->isVisibleTo(m_page));
    // Any other parent leaves the pane empty.
    QWidget plain;
    StylePage empty(&plain);
    QCOMPARE(empty.count(), 0);
}

void TestFormatPane::tabBarLookAndElision()
{
    QVERIFY(!m_page->tabBar()->styleSheet().contains(QStringLiteral("border-bottom-right-radius: 5px")));
    m_page->setCurrentIndex(1);
    QVERIFY(m_page->tabBar()->styleSheet().contains(
        QStringLiteral("QTabBar::tab:first{border-bottom-left-radius: 0px; border-bottom-right-radius: 5px;}")));
    m_page->setCurrentIndex(0);
    QVERIFY(!m_page->tabBar()->styleSheet().contains(QStringLiteral("border-bottom-right-radius: 5px")));

    m_host->resize(400, 400);
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
    m_page->setGeometry(0, 0, 60, 400);
    QFont bold = QApplication::font();
    bold.setBold(true);
    QVERIFY(QFontMetrics(bold).horizontalAdvance(m_page->tabText(0)) <= 60 / 3 - 5);
    QVERIFY(m_page->tabText(1) != QStringLiteral("Theme"));
}

void TestFormatPane::refreshShowsTheActiveTask()
{
    TextWidget *text = m_page->textWidget();
    TLTaskInfo *task = m_doc->getTaskInfoByRow(1);
    task->setIText(QStringLiteral("inside"));
    task->setBeText(QStringLiteral("after"));
    task->setIfontDesign(QStringLiteral("Bold"));
    task->m_Istyletextsize = 13;
    text->m_beTextRadio_cliked();
    QVERIFY(text->beTextEdit()->isEnabled());
    m_page->updateStylePage();
    // After a refresh the inside label is the one to edit, whatever was chosen before.
    QVERIFY(text->iTextCheck()->isChecked());
    QVERIFY(text->iTextEdit()->isEnabled());
    QVERIFY(!text->beTextCheck()->isChecked());
    QVERIFY(!text->beTextEdit()->isEnabled());
    QCOMPARE(text->iTextEdit()->text(), QStringLiteral("inside"));
    QCOMPARE(text->beTextEdit()->text(), QStringLiteral("after"));
    QCOMPARE(text->iStyleBox()->currentText(), QStringLiteral("Bold"));
    QVERIFY(text->iSizeBox()->currentText() != QStringLiteral("13")); // no 13 in the list
    QVERIFY(!m_doc->m_modified);

    m_doc->m_taskCollection->setTaskInfoActive(nullptr);
    m_page->updateStylePage();
    QVERIFY(!text->iTextCheck()->isEnabled());
    QVERIFY(!text->beTextCheck()->isEnabled());
}

void TestFormatPane::labelEditsAreOneModifyStep_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("inside");
    QTest::newRow("inside text") << 0 << true;
    QTest::newRow("after text cleared") << 0 << false;
    QTest::newRow("inside style") << 1 << true;
    QTest::newRow("after style") << 1 << false;
    QTest::newRow("inside size") << 2 << true;
    QTest::newRow("after size") << 2 << false;
    QTest::newRow("same family again records nothing") << 3 << true;
}

void TestFormatPane::labelEditsAreOneModifyStep()
{
    QFETCH(int, kind);
    QFETCH(bool, inside);
    TextWidget *text = m_page->textWidget();
    TLTaskInfo *task = m_doc->getTaskInfoByRow(1);
    task->setBeText(QStringLiteral("old"));
    m_page->updateStylePage();
    if (!inside)
        text->beTextCheck()->click();
    QVERIFY(text->beTextEdit()->isEnabled() == !inside);

    std::function<void()> edit;
    std::function<void()> check;
    switch (kind) {
    case 0:
        edit = [&] {
            QLineEdit *field = inside ? text->iTextEdit() : text->beTextEdit();
            field->setText(inside ? QStringLiteral("Phase 1") : QString());
            emit field->editingFinished();
        };
        check = [&] { QCOMPARE(inside ? task->getItext() : task->getBetext(), inside ? "Phase 1" : QString()); };
        break;
    case 1:
        edit = [&] {
            ComboBox *box = inside ? text->iStyleBox() : text->beStyleBox();
            box->setCurrentIndex(2);
            emit box->textActivated(box->currentText());
        };
        check = [&] { QCOMPARE(inside ? task->getIfontDesign() : task->getBefontDesign(), "Bold Italic"); };
        break;
    case 2:
        edit = [&] {
            ComboBox *box = inside ? text->iSizeBox() : text->beSizeBox();
            box->setCurrentIndex(7);
            emit box->activated(7);
        };
        check = [&] { QCOMPARE(inside ? task->getItextsize() : task->getBetextsize(), 14); };
        break;
    default: {
        const QString family = task->getIfontName().isEmpty() ? QStringLiteral("Arial") : task->getIfontName();
        task->setIfontName(family);
        edit = [&, family] { emit text->iFontBox()->textActivated(family); };
        check = [&, family] { QCOMPARE(task->getIfontName(), family); };
        break;
    }
    }
    if (kind == 3) {
        // The family the label has already: nothing changes, so nothing is recorded.
        const QByteArray before = ProjectFixture::snapshot(*m_doc);
        const int steps = m_doc->m_actionManager.m_undoStack.size();
        edit();
        check();
        QCOMPARE(m_doc->m_actionManager.m_undoStack.size(), steps);
        QCOMPARE(ProjectFixture::snapshot(*m_doc), before);
        return;
    }
    checkOneStep(QStringLiteral("Modify"), edit, check);
    QVERIFY(m_host->repaints > 0);
}

void TestFormatPane::unchangedTextRecordsNothing()
{
    TextWidget *text = m_page->textWidget();
    m_doc->getTaskInfoByRow(1)->setIText(QStringLiteral("same"));
    m_page->updateStylePage();
    emit text->iTextEdit()->editingFinished();
    QVERIFY(m_doc->m_actionManager.m_undoStack.isEmpty());
    // Without an active task nothing is recorded either.
    m_doc->m_taskCollection->setTaskInfoActive(nullptr);
    text->iTextEdit()->setText(QStringLiteral("other"));
    emit text->iTextEdit()->editingFinished();
    text->m_IfontSize(3);
    QVERIFY(m_doc->m_actionManager.m_undoStack.isEmpty());
}

void TestFormatPane::galleryAndMoreColorsTakeOneRoad()
{
    TextWidget *text = m_page->textWidget();
    TLTaskInfo *task = m_doc->getTaskInfoByRow(1);
    checkOneStep(
        QStringLiteral("Modify"), [&] { emit text->iColorGallery()->itemClicked(m_host->colors->item(1)); },
        [&] { QCOMPARE(task->getItextColor(), QColor(Qt::blue)); });
    QCOMPARE(text->iColorButton()->colorBrush().color(), QColor(Qt::blue));
    QCOMPARE(TLDocument::s_config.m_shapeColors.first(), QStringLiteral("#0000ff"));
    QCOMPARE(m_host->colorPanelRebuilds, 1);

    // "more Colors" for the label after the bar: the same step, recent colours and repaint.
    text->beTextCheck()->click();
    const QColor chosen(10, 200, 30);
    DialogSeam::queueHandler([chosen](QDialog *dialog) {
        static_cast<QColorDialog *>(dialog)->setCurrentColor(chosen);
        return int(QDialog::Accepted);
    });
    checkOneStep(
        QStringLiteral("Modify"), [&] { text->TextmoreColor(); }, [&] { QCOMPARE(task->getBetextColor(), chosen); });
    QCOMPARE(m_host->fillColor(), chosen);
    QCOMPARE(TLDocument::s_config.m_shapeColors.first(), chosen.name());
    QCOMPARE(m_host->colorPanelRebuilds, 2);

    // Cancel changes nothing.
    const int steps = m_doc->m_actionManager.m_undoStack.size();
    DialogSeam::queueAnswer(QDialog::Rejected);
    text->TextmoreColor();
    QCOMPARE(m_doc->m_actionManager.m_undoStack.size(), steps);
}

void TestFormatPane::choosingAThemeIsOneStep()
{
    ThemeWidget *theme = m_page->themeWidget();
    QCOMPARE(theme->colorButtons().size(), 8);
    QCOMPARE(theme->colorButtons().at(2)->text(), QStringLiteral("Dream"));
    QVERIFY(theme->colorButtons().at(0)->isChecked());
    checkOneStep(
        QStringLiteral("Document Change"), [&] { theme->colorButtons().at(2)->click(); },
        [&] { QCOMPARE(m_doc->m_themeIndex, 2); });
    QVERIFY(m_doc->m_modified);
    QVERIFY(theme->colorButtons().at(2)->isChecked());
    QVERIFY(!theme->colorButtons().at(0)->isChecked());
    m_doc->m_actionManager.undo();
    m_page->updateStylePage();
    QVERIFY(theme->colorButtons().at(0)->isChecked());

    // The theme in force still records a step that changes nothing.
    const QByteArray before = ProjectFixture::snapshot(*m_doc);
    theme->colorButtons().at(0)->click();
    QCOMPARE(m_doc->m_actionManager.undoActionNames().first(), QStringLiteral("Document Change"));
    QCOMPARE(ProjectFixture::snapshot(*m_doc), before);
}

void TestFormatPane::themePreviewsShowTheSlots()
{
    const QImage preview = m_page->themeWidget()->colorButtons().at(0)->colorPixmap().toImage();
    QCOMPARE(preview.size(), QSize(110, 20));
    const TLDocument::GanttThemeColor &business = m_doc->m_themeColors.at(0);
    const int order[] = { 7, 1, 2, 4, 5 };
    for (int i = 0; i < 5; ++i) {
        QColor expected = business.colors[order[i]];
        if (expected.alpha() < 255) // drawn over white
            expected = QColor::fromRgbF(1 - expected.alphaF() * (1 - expected.redF()),
                1 - expected.alphaF() * (1 - expected.greenF()), 1 - expected.alphaF() * (1 - expected.blueF()));
        const QColor shown = preview.pixelColor(22 * i + 10, 10);
        QVERIFY2(qAbs(shown.red() - expected.red()) <= 2 && qAbs(shown.green() - expected.green()) <= 2
                && qAbs(shown.blue() - expected.blue()) <= 2,
            qPrintable(QStringLiteral("square %1: %2").arg(i).arg(shown.name())));
    }
    QCOMPARE(preview.pixelColor(21, 10), QColor(Qt::white)); // the gap between squares
    QCOMPARE(preview.pixelColor(109, 10), QColor(Qt::white));
}

void TestFormatPane::connectorShowsWithoutModifying()
{
    ThemeWidget *theme = m_page->themeWidget();
    QCOMPARE(theme->lineTypeBox()->count(), 23);
    TLDocument other;
    other.setlinewidth(2.5);
    other.setLineindex(4);
    m_doc->setlinewidth(0.5);
    m_page->updateStylePage();
    QCOMPARE(theme->lineWidthBox()->value(), 0.5);
    m_host->doc = &other;
    m_page->updateStylePage();
    QCOMPARE(theme->lineWidthBox()->value(), 2.5);
    QCOMPARE(theme->lineTypeBox()->currentIndex(), 4);
    QVERIFY(!m_doc->m_modified);
    QVERIFY(!other.m_modified);
    other.setLineindex(23); // no item stands for it
    m_page->updateStylePage();
    QCOMPARE(theme->lineTypeBox()->currentIndex(), -1);
    m_host->doc = m_doc.get();
}

void TestFormatPane::connectorEditsMarkModified()
{
    ThemeWidget *theme = m_page->themeWidget();
    theme->lineWidthBox()->setValue(0);
    QCOMPARE(m_doc->m_lineWidth, 0.0);
    QVERIFY(m_doc->m_modified);
    // The document announces it: the lines are laid out again and the modified mark shown.
    QCOMPARE(m_host->edits.last(), unsigned(TLChange::Look | ViewChange::History));
    m_page->updateStylePage();
    QCOMPARE(theme->lineWidthBox()->text(), QStringLiteral("1.00 pt"));
    QVERIFY(m_doc->m_actionManager.m_undoStack.isEmpty());

    m_doc->m_modified = false;
    DialogSeam::queueHandler([](QDialog *dialog) {
        static_cast<QColorDialog *>(dialog)->setCurrentColor(QColor(1, 2, 3));
        return int(QDialog::Accepted);
    });
    theme->connectorMoreColor();
    QCOMPARE(m_doc->getlineCol(), QColor(1, 2, 3));
    QVERIFY(m_doc->m_modified);
    QVERIFY(TLDocument::s_config.m_shapeColors.isEmpty());

    emit theme->findChild<Ribbon::RibbonGallery *>()->itemClicked(m_host->colors->item(0));
    QCOMPARE(m_doc->getlineCol(), QColor(Qt::red));
    QCOMPARE(TLDocument::s_config.m_shapeColors, QStringList { QStringLiteral("#ff0000") });
}

void TestFormatPane::themeRowElidesAndLockAreaStillChooses()
{
    ThemeColorButton row;
    row.setText(QStringLiteral("A theme name far too long for the narrow row it has"));
    row.setColorPixmap(QPixmap(110, 20));
    row.resize(200, 28);
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    QVERIFY(row.shownText().endsWith(QChar(0x2026)));
    const QString narrow = row.shownText();
    row.resize(500, 28);
    QVERIFY(row.shownText().size() > narrow.size());

    // The lock area sits at the right end, 16 px, centred; a click there still chooses the row.
    QCOMPARE(row.lockRect(), QRect(500 - 1 - 16 - 2, 6, 16, 16));
    QSignalSpy clicked(&row, &QToolButton::clicked);
    QSignalSpy lock(&row, &ThemeBaseButton::lockItem);
    QTest::mouseClick(&row, Qt::LeftButton, Qt::NoModifier, row.lockRect().center());
    QCOMPARE(lock.count(), 1);
    QCOMPARE(clicked.count(), 1);

    QSignalSpy deleted(&row, &ThemeBaseButton::deleteItem);
    row.setCustom(true);
    QTest::mouseClick(&row, Qt::LeftButton, Qt::NoModifier, row.deleteRect().center());
    QCOMPARE(deleted.count(), 1);
    QCOMPARE(clicked.count(), 1); // no click for a delete
}

// Laid out in its panel, every theme's row holds its whole name ("Fleeting Ti…" was cut).
void TestFormatPane::themeNamesAreReadWhole()
{
    ThemeWidget *theme = m_page->themeWidget();
    QWidget *panel = theme->colorPanel();
    panel->adjustSize();
    for (ThemeColorButton *row : theme->colorButtons()) {
        QVERIFY2(panel->width() >= row->minimumSizeHint().width(), qPrintable(row->text()));
        row->resize(panel->width(), row->height());
        QCOMPARE(row->shownText(), row->text());
    }
}

void TestFormatPane::hiddenThemeStylePage()
{
    ThemeWidget *theme = m_page->themeWidget();
    QCOMPARE(theme->themeList()->count(), 10);
    QVERIFY(!theme->themeList()->isVisibleTo(theme));
    QVERIFY(!theme->themeTabButton()->isVisibleTo(theme));
    m_page->updateStylePage(); // rebuilt, not added to
    QCOMPARE(theme->themeList()->count(), 10);
    auto *tile = qobject_cast<ThemeButton *>(theme->themeList()->itemWidget(theme->themeList()->item(9)));
    QVERIFY(tile);
    QCOMPARE(tile->getThemeID(), 9);
    QCOMPARE(tile->size(), QSize(115, 98));

    const QImage picture = ThemeWidget::generateThemeIcon().toImage();
    QCOMPARE(picture.size(), QSize(115, 98));
    QCOMPARE(picture.pixelColor(2, 2), QColor(Qt::white));
    QCOMPARE(picture.pixelColor(25, 25), QColor(0xA0, 0xA0, 0xA0)); // the bar's progress
    QCOMPARE(picture.pixelColor(75, 70), QColor(0xA0, 0xA0, 0xA0)); // the summary's progress
    const QColor link = picture.pixelColor(86, 45);
    QVERIFY2(link.red() < 230 && link.red() == link.blue(), qPrintable(link.name()));

    // Only a tile under the main window gets the ellipsis menu.
    ThemeButton windowTile(m_host.get());
    QCOMPARE(windowTile.size(), QSize(118, 93));
    QVERIFY(windowTile.menu());
    QCOMPARE(windowTile.menu()->actions().size(), 2);
    QSignalSpy deleted(&windowTile, &ThemeButton::deleteTheme);
    windowTile.menu()->actions().first()->trigger();
    QCOMPARE(deleted.count(), 1);
    QVERIFY(!tile->menu());
}

void TestFormatPane::layoutMenuMarginsAndScreen()
{
    LayoutMenu wide;
    auto *kept = new QHBoxLayout;
    kept->setContentsMargins(20, 20, 20, 20);
    wide.setLayout(kept);
    QCOMPARE(kept->contentsMargins(), QMargins(20, 20, 20, 20));
    QCOMPARE(wide.backgroundWidget()->objectName(), QStringLiteral("layoutMenu_bgWidget"));
    LayoutMenu narrow;
    auto *grown = new QHBoxLayout;
    grown->setContentsMargins(5, 5, 5, 5);
    narrow.setLayout(grown);
    QCOMPARE(grown->contentsMargins(), QMargins(15, 15, 15, 15));

    const QRect screen(0, 0, 1000, 800);
    QCOMPARE(LayoutMenu::keptOnScreen(QRect(950, 780, 200, 100), screen), QPoint(799, 699));
    QCOMPARE(LayoutMenu::keptOnScreen(QRect(-20, -5, 200, 100), screen), QPoint(0, 0));
    QCOMPARE(LayoutMenu::keptOnScreen(QRect(100, 100, 200, 100), screen), QPoint(100, 100));
}

void TestFormatPane::highlightSwitchesExcludeEachOther()
{
    ShapeWidget *shape = m_page->shapeWidget();
    shape->criticalBox()->click();
    QVERIFY(m_doc->m_showCritical);
    shape->delayedBox()->click();
    QVERIFY(m_doc->m_showDelayed);
    QVERIFY(!m_doc->m_showCritical);
    QVERIFY(!shape->criticalBox()->isChecked());
    shape->delayedBox()->click();
    QVERIFY(!m_doc->m_showDelayed);
    QCOMPARE(m_host->chartRepaints, 3);
    shape->criticalBox()->setChecked(true);
    shape->initializeShapeWidget();
    QVERIFY(!shape->criticalBox()->isChecked());
}

void TestFormatPane::shapeFillSettingsStayInThePanel()
{
    ShapeWidget *shape = m_page->shapeWidget();
    const QByteArray before = ProjectFixture::snapshot(*m_doc);
    QSignalSpy changes(shape, &ShapeWidget::hatchChanged);

    // Fifteen hatch styles and the custom patterns, white while the panel has no hatch fill.
    Ribbon::RibbonGallery *hatches = shape->hatchGallery();
    QCOMPARE(hatches->itemCount(), ShapeWidget::s_hatchStyles + TLPaint::s_patterns.size());
    QCOMPARE(hatches->checkedIndex(), 0);
    emit hatches->itemClicked(hatches->item(4));
    QCOMPARE(hatches->checkedIndex(), 4);
    QCOMPARE(shape->fill().m_hatchStyle, qint16(0));
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.at(0).at(0).toUInt(), 505u);

    // A colour with a quarter transparency; the shade/tint controls follow it quietly.
    shape->transparencySlider()->setValue(25);
    QCOMPARE(shape->transparencyBox()->value(), 25);
    Ribbon::RibbonGallery *colours = shape->foregroundGallery();
    emit colours->itemClicked(colours->item(0));
    QCOMPARE(shape->foregroundColor().rgb(), QColor(Qt::red).rgb());
    QCOMPARE(shape->foregroundColor().alpha(), 191);
    QCOMPARE(shape->shadeBox()->value(), 50);
    QCOMPARE(shape->shadeSlider()->value(), 50);
    QCOMPARE(changes.size(), 2);
    QCOMPARE(changes.at(1).at(0).toUInt(), 506u);

    // "More Colors" only shows the colour; cancelled, it keeps the one before.
    DialogSeam::queueHandler([](QDialog *dialog) {
        static_cast<QColorDialog *>(dialog)->setCurrentColor(Qt::green);
        return int(QDialog::Accepted);
    });
    shape->foreMoreFillColor();
    QCOMPARE(shape->foregroundColor(), QColor(Qt::green));
    QCOMPARE(changes.size(), 2);
    DialogSeam::queueAnswer(QDialog::Rejected);
    shape->foreMoreFillColor();
    QCOMPARE(shape->foregroundColor(), QColor(Qt::green));
    // None of it is the document's: no step, no mark.
    QCOMPARE(ProjectFixture::snapshot(*m_doc), before);
    QVERIFY(!m_doc->m_modified);
}

QTEST_MAIN(TestFormatPane)
#include "tst_formatpane.moc"
