// Every released language laid out offscreen as a 1600 px window shows it: the ribbon's
// groups, their titles and buttons, the grid's column titles and the File view's buttons are
// read whole, none cut at an edge, elided, broken inside a word or scrolled out of sight.
// Set TAVLO_RENDER_DIR to keep a picture of each language's window and File view.
#include "shell/mainwindow.h"
#include "testsupport/projectfixture.h"
#include "testsupport/tstranslator.h"
#include "widgets/dialogseam.h"
#include "widgets/stylebutton.h"

#include "grid/gttreeview.h"
#include "ribbonkit/ribbonbackstagepage.h"
#include "ribbonkit/ribbonbackstageview.h"
#include "ribbonkit/ribbonbar.h"
#include "ribbonkit/ribbonbutton.h"
#include "ribbonkit/ribbongroup.h"
#include "ribbonkit/ribbonpage.h"

#include "document/tldocument.h"
#include "model/rowcolumndata.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QtTest>

class TestLanguageFit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void ribbonShowsEveryGroupWhole_data() { languages(); }
    void ribbonShowsEveryGroupWhole();
    void gridTitlesFitTheirColumns_data() { languages(); }
    void gridTitlesFitTheirColumns();
    void fileViewButtonsShowTheirLabels_data() { languages(); }
    void fileViewButtonsShowTheirLabels();

private:
    static void languages();
    static void titlesInLanguage();
    static void keepPicture(QWidget &widget, const QString &name);
};

namespace {

const int WindowWidth = 1600;

// A text and the room it had, for a failure message.
QString cut(const QString &text, int needed, int room)
{
    return QStringLiteral("\"%1\" needs %2 px, has %3").arg(text).arg(needed).arg(room);
}

// The rectangle of a widget in the coordinates of one of its ancestors.
QRect inside(const QWidget *widget, const QWidget *ancestor)
{
    return QRect(widget->mapTo(ancestor, QPoint(0, 0)), widget->size());
}

} // namespace

void TestLanguageFit::initTestCase()
{
    DialogSeam::setTestMode(true);
    ProjectFixture::useFormats();
    // The font the program has on an X screen without a desktop's settings (Qt's generic
    // theme), as `tools/dev.sh run` shows it on its 1600 px screen; the offscreen platform's
    // own is larger, and cuts the English titles as much.
    QApplication::setFont(QFont(QStringLiteral("Sans Serif"), 9));
}

void TestLanguageFit::init()
{
    // A stored placement gives the window its width on the small offscreen screen.
    TLDocument::s_config.m_windowRect = QRect(0, 0, WindowWidth, 900);
}

void TestLanguageFit::languages()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : TsTranslator::languages())
        QTest::newRow(qPrintable(language)) << language;
}

// The grid's titles as the program fills them at start-up, in the language installed now.
void TestLanguageFit::titlesInLanguage()
{
    ProjectFixture::fillVocabulary();
    RowColumnData::s_sourceColumnNames = RowColumnData::s_columnNames;
    for (auto it = RowColumnData::s_columnNames.begin(); it != RowColumnData::s_columnNames.end(); ++it)
        it.value() = QCoreApplication::translate("MainWindow", it.value().toUtf8().constData());
}

void TestLanguageFit::keepPicture(QWidget &widget, const QString &name)
{
    const QString dir = qEnvironmentVariable("TAVLO_RENDER_DIR");
    if (!dir.isEmpty())
        widget.grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// Each tab on the bar shows all its groups within the window's width, without the scroll
// arrows ("Working Hours", "Scroll to task" and "Tools" were reached only through one), each
// group's title whole and each button's caption within the button.
void TestLanguageFit::ribbonShowsEveryGroupWhole()
{
    QFETCH(QString, language);
    const ScopedLanguage translated(language);
    MainWindow window;
    // The ribbon's font on a screen 1600 px wide, as the window chooses it at start-up.
    QFont font = window.ribbonBar()->font();
    font.setPointSize(12);
    window.ribbonBar()->setFont(font);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.width(), WindowWidth);
    // The window opens on the File view, which covers the ribbon.
    window.backstageView()->close();
    Ribbon::RibbonBar *bar = window.ribbonBar();
    const QFontMetrics barMetrics(bar->font());
    QVERIFY(bar->pageCount() >= 3);
    for (int index = 0; index < bar->pageCount(); ++index) {
        bar->setCurrentPageIndex(index);
        Ribbon::RibbonPage *page = bar->page(index);
        QTRY_VERIFY(page->isVisible());
        QCoreApplication::processEvents();
        const QString tab = QString(page->title()).remove(QLatin1Char('&'));
        const int tabText = barMetrics.horizontalAdvance(tab);
        QVERIFY2(tabText <= bar->tabRect(index).width(), qPrintable(cut(tab, tabText, bar->tabRect(index).width())));
        if (index == 0)
            keepPicture(window, QStringLiteral("ribbon-") + language);
        for (const QToolButton *arrow : page->findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (arrow->arrowType() != Qt::NoArrow)
                QVERIFY2(!arrow->isVisible(), qPrintable(QStringLiteral("%1 scrolls").arg(tab)));
        }
        const QRect room(0, 0, page->width(), page->height());
        for (const Ribbon::RibbonGroup *group : page->groups()) {
            if (group->isHidden())
                continue;
            QVERIFY2(
                room.contains(inside(group, page)), qPrintable(QStringLiteral("%1 off the page").arg(group->title())));
            const QFontMetrics metrics(group->font());
            const QString title = QString(group->title()).remove(QLatin1Char('&'));
            // The caption is painted within the group's frame, less a margin on each side.
            const int titleRoom = group->width() - 5;
            QVERIFY2(metrics.horizontalAdvance(title) <= titleRoom,
                qPrintable(cut(title, metrics.horizontalAdvance(title), titleRoom)));
            for (const QWidget *control : group->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
                if (!control->isVisible())
                    continue;
                const QString what = group->title() + QStringLiteral(": ") + control->objectName();
                QVERIFY2(QRect(0, 0, group->width(), group->height()).contains(control->geometry()),
                    qPrintable(what + QStringLiteral(" outside its group")));
                if (const auto *button = qobject_cast<const Ribbon::RibbonButton *>(control)) {
                    const QFontMetrics buttonMetrics(button->font());
                    const QString caption = button->text().remove(QLatin1Char('&'));
                    // A large button shows its caption on up to two lines under the picture; a
                    // small one beside it, after the picture's 24 px.
                    int needed = 0;
                    int available = button->width();
                    if (button->isLarge()) {
                        for (const QString &line : Ribbon::RibbonButton::splitCaption(caption, buttonMetrics))
                            needed = qMax(needed, buttonMetrics.horizontalAdvance(line));
                    } else if (button->toolButtonStyle() == Qt::ToolButtonTextBesideIcon) {
                        needed = buttonMetrics.horizontalAdvance(caption);
                        available -= 24;
                    }
                    QVERIFY2(needed <= available, qPrintable(cut(caption, needed, available)));
                } else if (qobject_cast<const QLabel *>(control) || qobject_cast<const QAbstractButton *>(control)) {
                    QVERIFY2(control->width() >= control->sizeHint().width(),
                        qPrintable(what + QStringLiteral(" narrower than it asks")));
                }
            }
        }
    }
}

// A new plan's columns are wide enough for their titles in the header's font: every word on
// one line ("Длительность", "識別碼" wrapped or ran over the column's edge), the title on the
// header's two lines. Hidden columns too: they are shown at the width they have.
void TestLanguageFit::gridTitlesFitTheirColumns()
{
    QFETCH(QString, language);
    const ScopedLanguage translated(language);
    titlesInLanguage();
    MainWindow window;
    window.addDocument(ProjectFixture::build(QStringLiteral("A\nB\n")).release());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    TLDocument *doc = window.currentDocument();
    QVERIFY(doc);
    const QFont headerFont;
    const QFontMetrics metrics(headerFont);
    for (const RowColumnData::ColumnData *column : qAsConst(doc->m_rowColumn->m_colDataList)) {
        const int width = int(column->Width);
        for (const QString &word : column->Key.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            QVERIFY2(metrics.horizontalAdvance(word) <= width,
                qPrintable(cut(word, metrics.horizontalAdvance(word), width)));
        const QRect laid
            = metrics.boundingRect(QRect(0, 0, width, 1000), Qt::TextWordWrap | Qt::AlignHCenter, column->Key);
        QVERIFY2(laid.height() <= GtTreeView::HeaderHeight && laid.width() <= width,
            qPrintable(QStringLiteral("\"%1\" takes %2 x %3 in %4 x %5")
                           .arg(column->Key)
                           .arg(laid.width())
                           .arg(laid.height())
                           .arg(width)
                           .arg(GtTreeView::HeaderHeight)));
    }
    for (RowColumnData::ColumnData *column : qAsConst(doc->m_rowColumn->m_colDataList))
        column->IsHide = false;
    window.updateViewPort(true);
    keepPicture(*window.treeView(), QStringLiteral("grid-") + language);
}

// The File view's buttons show their labels whole: the Open page's browse button read
// "Durchsu…".
void TestLanguageFit::fileViewButtonsShowTheirLabels()
{
    QFETCH(QString, language);
    const ScopedLanguage translated(language);
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    Ribbon::RibbonBackstageView *view = window.backstageView();
    view->open();
    QTRY_VERIFY(view->isVisible());
    for (QWidget *page : view->pages()) {
        view->setActivePage(page);
        QCoreApplication::processEvents();
        if (page == static_cast<QWidget *>(window.openPage()))
            keepPicture(window, QStringLiteral("fileview-") + language);
        for (const StyleButton *button : page->findChildren<StyleButton *>()) {
            // A button of a part of the page not shown now (the Open page's browse button
            // stands beside the recent list) is checked at the size it is fixed to.
            if (!button->isVisible() && button->minimumSize() != button->maximumSize())
                continue;
            QStringList texts;
            switch (button->styleType()) {
            case StyleButton::PictureLabel:
            case StyleButton::PictureLowLabel:
                texts << button->m_label;
                break;
            case StyleButton::PictureTwoLines:
                texts << button->m_caption << button->m_subCaption;
                break;
            default:
                break;
            }
            const QFontMetrics metrics(button->font());
            // The labels are painted within the button less 5 px on each side.
            for (const QString &text : qAsConst(texts))
                QVERIFY2(metrics.horizontalAdvance(text) <= button->width() - 10,
                    qPrintable(page->windowTitle() + QStringLiteral(": ")
                        + cut(text, metrics.horizontalAdvance(text), button->width() - 10)));
        }
    }
}

QTEST_MAIN(TestLanguageFit)
#include "tst_languagefit.moc"
