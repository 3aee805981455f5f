// The Print page's controls that are built but never shown: the page range with its From and
// To boxes, the collation, the list of open documents and the page box with its arrows.
// The page offers no range of its own (the printer dialog's range is what prints), so nothing
// places them; their slots keep the printer and the boxes consistent for whoever calls them.
#include "shell/mainwindow.h"

#include "backstage/printpreviewwidget.h"
#include "panels/mdititle.h"
#include "widgets/nofocusdelegate.h"
#include "widgets/stylebutton.h"
#include "widgets/stylesheets.h"

#include "ribbonkit/officepopupmenu.h"
#include "ribbonkit/ribbonbackstagepage.h"
#include "ribbonkit/ribbongallery.h"
#include "ribbonkit/ribbongallerygroup.h"
#include "ribbonkit/ribbongalleryitem.h"

#include "document/tldocument.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QSplitter>
#include <QToolButton>

namespace {

// Titles stay in the source language here, only marked for translation. They go through tr() when
// a button or gallery is filled, so the tables need no translator in place when they are set up.
struct Entry
{
    const char *title;
    const char *detail;
    // A resource path in plain Latin-1, because each use wraps it in QLatin1String before loading
    // the pixmap.
    const char *picture;
};

// Index by index the printer's AllPages, CurrentPage and PageRange.
const Entry s_rangeEntries[] = {
    { QT_TRANSLATE_NOOP("MainWindow", "Print All Pages"), QT_TRANSLATE_NOOP("MainWindow", "Print the entire document"),
        ":/backstage/image32/backstage/printAllPage.png" },
    { QT_TRANSLATE_NOOP("MainWindow", "Print Current Page"),
        QT_TRANSLATE_NOOP("MainWindow", "Only print the preview page"),
        ":/backstage/image32/backstage/printCuPage.png" },
    { QT_TRANSLATE_NOOP("MainWindow", "Print Custom Range"),
        QT_TRANSLATE_NOOP("MainWindow", "Enter specific pages to print"),
        ":/backstage/image32/backstage/printdefine.png" },
};
// A gallery index picks from this array and from s_rangeEntries alike, so both must keep the same
// order and length. Index 2, for example, sets PageRange and shows "Print Custom Range".
const QPrinter::PrintRange s_ranges[] = { QPrinter::AllPages, QPrinter::CurrentPage, QPrinter::PageRange };

// The row number carries the meaning: uncollatedGallery turns collation on for row 0 and off for
// row 1, so swapping the rows would reverse the choice.
const Entry s_collationEntries[] = {
    { QT_TRANSLATE_NOOP("MainWindow", "Collated"), "1,2,3 1,2,3 1,2,3",
        ":/backstage/image32/backstage/printAdujted1-2-3.png" },
    { QT_TRANSLATE_NOOP("MainWindow", "Uncollated"), "1,1,1 2,2,2 3,3,3",
        ":/backstage/image32/backstage/printCancelAdujted.png" },
};

// Hiding the button explicitly matters, since a child that was never hidden would appear together
// with its parent page. InstantPopup opens the menu on a press, and popupGallery attaches that
// menu later.
StyleButton *hiddenButton(QWidget *parent, const QString &picture, const QString &tip)
{
    auto *button = new StyleButton(parent);
    button->setStyleType(StyleButton::TitleDetail);
    button->setFixedSize(240, 45);
    button->setIcon(QPixmap(picture), false);
    button->setToolTip(tip);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setStyleSheet(StyleSheets::toolButton().arg(45));
    button->hide();
    return button;
}

// A gallery's chosen entry shown on its button.
void showEntry(StyleButton *button, const Entry &entry, const QString &detail)
{
    button->m_title = MainWindow::tr(entry.title);
    button->m_detail = detail;
    button->setIcon(QPixmap(QLatin1String(entry.picture)), false);
    button->update();
}

// Links the parts in a chain: the group supplies the items, the gallery sits in the menu and the
// button opens the menu. With the scroll bar off, the size has to hold every row: three rows of 33
// fit in 135, two of 32 fit in 90.
Ribbon::RibbonGallery *popupGallery(
    StyleButton *button, Ribbon::RibbonGalleryGroup *group, const QSize &size, QWidget *menuParent)
{
    auto *menu = Ribbon::OfficePopupMenu::createPopupMenu(menuParent);
    auto *gallery = new Ribbon::RibbonGallery;
    gallery->setGalleryGroup(group);
    gallery->setFixedSize(size);
    gallery->setScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    gallery->setPopupMenu(menu);
    menu->addWidget(gallery);
    button->setMenu(menu);
    return gallery;
}

// The lower bound does quiet work: a 0, from an empty page box or a preview without pages, is
// raised to 1 by the spin box. Disabling the box stops typing only; setValue from code still
// changes it and still emits valueChanged.
QSpinBox *pageBox(QWidget *parent)
{
    auto *box = new QSpinBox(parent);
    // A page count has no small bound; the default 99 would cut a long print short.
    box->setRange(1, 9999);
    box->setValue(1);
    box->setEnabled(false);
    box->setStyleSheet(StyleSheets::spinBox());
    box->hide();
    return box;
}

} // namespace

// Needs m_printPage and m_pageRangeGroup to exist already.
void MainWindow::createPrintPageRange()
{
    m_pageRangeBtn
        = hiddenButton(m_printPage, QLatin1String(s_rangeEntries[0].picture), tr("Print the page you want."));
    m_pageRangeBtn->m_title = tr(s_rangeEntries[0].title);
    m_pageRangeBtn->m_detail = tr(s_rangeEntries[0].detail);
    // Emptied first so that item i is entry i; pagePrintSelectGallery relies on this when it turns
    // an item back into an index.
    m_pageRangeGroup->clear();
    for (int i = 0; i < 3; ++i)
        m_pageRangeGroup->addItemFromMap(tr(s_rangeEntries[i].title), i,
            QPixmap(QLatin1String(s_rangeEntries[i].picture)), QSize(230, 33), QColor(), 5, 32,
            tr(s_rangeEntries[i].detail));
    m_pageRangeGallery = popupGallery(m_pageRangeBtn, m_pageRangeGroup, QSize(270, 135), this);
    // Checked before the slot is connected, so whatever this emits cannot reach
    // pagePrintSelectGallery while the From and To boxes are still missing.
    m_pageRangeGallery->setCheckedIndex(0);
    connect(m_pageRangeGallery, &Ribbon::RibbonGallery::itemClicked, this, &MainWindow::pagePrintSelectGallery);

    (new QLabel(tr("From:"), m_printPage))->hide();
    m_fromBox = pageBox(m_printPage);
    // Connected after pageBox has set its first value; startPrintPage reads the To box, which is
    // not built yet at that point.
    connect(m_fromBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &MainWindow::startPrintPage);
    (new QLabel(tr("To"), m_printPage))->hide();
    m_toBox = pageBox(m_printPage);
    connect(m_toBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &MainWindow::endPrintPage);
}

// Built the same way as the page range, and likewise needs its group and the Print page
// beforehand. The group is refilled in table order, so an item's index is its row in
// s_collationEntries.
void MainWindow::createUncollated()
{
    m_uncollatedBtn
        = hiddenButton(m_printPage, QStringLiteral(":/printPage/image32/printPage/unclo.png"), tr("Collated"));
    m_uncollatedBtn->m_title = tr("Uncollated");
    m_uncollatedBtn->m_detail = QStringLiteral("1,1,1  2,2,2  3,3,3");
    m_collationGroup->clear();
    for (int i = 0; i < 2; ++i)
        m_collationGroup->addItemFromMap(tr(s_collationEntries[i].title), i,
            QPixmap(QLatin1String(s_collationEntries[i].picture)), QSize(250, 32), QColor(), 5, 32,
            QLatin1String(s_collationEntries[i].detail));
    m_uncollatedGallery = popupGallery(m_uncollatedBtn, m_collationGroup, QSize(270, 90), this);
    m_uncollatedGallery->setObjectName(QStringLiteral("m_uncollatedPopupGallery"));
    connect(m_uncollatedGallery, &Ribbon::RibbonGallery::itemClicked, this, &MainWindow::uncollatedGallery);
}

void MainWindow::createDocuments()
{
    m_printDocList = new QListWidget(m_printPage);
    m_printDocList->setGeometry(8, 400, 274, 200);
    m_printDocList->setItemDelegate(new NoFocusDelegate(m_printDocList));
    m_printDocList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_printDocList->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_printDocList->setStyleSheet(
        QStringLiteral("QListWidget {border: 0.5px solid rgb(240, 240, 240)}"
                       "QListWidget::item {border: 0px solid rgb(240, 240, 240);border-left-color: transparent;"
                       "border-top-color: transparent;}"
                       "QListWidget::item::hover{background: #d8e1f2 ; color: #3c3c3c;}"
                       "QListWidget::item::selected {background: #bdc1cc; color: #3c3c3c}"));
    m_printDocList->hide();
    // This signal also fires when code moves the current row, which is why fillPrintDocuments
    // blocks it while it refills the list.
    connect(m_printDocList, &QListWidget::currentItemChanged, this, &MainWindow::currentDocChanged);
}

// The page box is the one place that holds the page number. The arrows only rewrite its text, and
// its textChanged signal then moves the preview through jumpToPage.
void MainWindow::createPageNavigation()
{
    auto arrow = [this](const char *picture, const QString &tip) {
        auto *button = new QPushButton(m_printPage);
        button->setStyleSheet(QStringLiteral("border:none"));
        button->setMinimumSize(23, 23);
        button->setIconSize(QSize(20, 20));
        button->setIcon(QIcon(QLatin1String(picture)));
        button->setToolTip(tip);
        button->hide();
        return button;
    };
    m_previousPageBtn = arrow(":/backstage/image32/backstage/forward.png", tr("The previous page"));
    m_previousPageBtn->setCheckable(true);
    connect(m_previousPageBtn, &QPushButton::clicked, this, &MainWindow::thePreviousPage);
    // The initial "1" is given before the connections below, so jumpToPage does not run while the
    // next arrow is still missing.
    m_pageEdit = new QLineEdit(QStringLiteral("1"), m_printPage);
    m_pageEdit->setFixedSize(32, 20);
    m_pageEdit->hide();
    // textChanged, unlike textEdited, also reports text set by code; without that the arrows would
    // change the number but not the preview.
    connect(m_pageEdit, &QLineEdit::textChanged, this, &MainWindow::jumpToPage);
    connect(m_pageEdit, &QLineEdit::editingFinished, this, &MainWindow::pageEditFinished);
    m_nextPageBtn = arrow(":/backstage/image32/backstage/next.png", tr("The next page"));
    connect(m_nextPageBtn, &QPushButton::clicked, this, &MainWindow::theNextPage);
    m_pageCountLabel = new QLabel(m_printPage);
    m_pageCountLabel->hide();
}

// Counts the pages of the preview, not the sheets worked out by printSheetCount. Without a preview
// it is 0, and the next arrow then has nowhere to go.
int MainWindow::printPageCount() const { return m_printPreview ? m_printPreview->pageCount() : 0; }

void MainWindow::pagePrintSelectGallery(Ribbon::RibbonGalleryItem *item)
{
    const int index = m_pageRangeGroup ? m_pageRangeGroup->indexOf(item) : -1;
    if (index < 0)
        return;
    // The order counts: updatePrintRange reads the gallery's checked index, which this call sets.
    updatePrintRangeButton(index);
    updatePrintRange();
}

// Keeps the printer's range, the checked gallery entry and the button's text in step, and leaves
// the From and To boxes alone. An index outside 0 to 2 would read past the ends of both tables, so
// it is refused.
void MainWindow::updatePrintRangeButton(int index)
{
    if (!m_printer || !m_pageRangeBtn || index < 0 || index > 2)
        return;
    m_printer->setPrintRange(s_ranges[index]);
    m_pageRangeGallery->setCheckedIndex(index);
    showEntry(m_pageRangeBtn, s_rangeEntries[index], tr(s_rangeEntries[index].detail));
}

void MainWindow::updatePrintRange()
{
    if (!m_pageRangeGallery)
        return;
    // Both boxes change as a pair, so their slots must not see the state in between. With boxes at
    // 1 and 2 and page 4 of 5 chosen as current, From 4 would exceed To 2, startPrintPage would
    // put it back to 1, and the choice would end as a custom range of 1 to 4.
    const QSignalBlocker fromBlocker(m_fromBox);
    const QSignalBlocker toBlocker(m_toBox);
    switch (m_pageRangeGallery->checkedIndex()) {
    case 0:
        m_fromBox->setValue(1);
        m_toBox->setValue(printPageCount());
        break;
    case 1:
        // An emptied page box reads as 0, which the spin boxes raise to 1.
        m_fromBox->setValue(m_pageEdit->text().toInt());
        m_toBox->setValue(m_pageEdit->text().toInt());
        break;
    case 2:
        m_fromBox->setFocus();
        break;
    default:
        break;
    }
}

// Works backwards from the boxes to the gallery entry. With 5 pages and page 3 shown, 3 to 3 is
// the current page, 1 to 5 is all pages and 2 to 4 is a custom range. The current page is tested
// first, so in a one-page print 1 to 1 counts as the current page.
void MainWindow::matchPrintRange()
{
    const int from = m_fromBox->value();
    const int to = m_toBox->value();
    const int page = m_pageEdit->text().toInt();
    if (from == page && to == page)
        updatePrintRangeButton(1);
    else if (from == 1 && to == printPageCount())
        updatePrintRangeButton(0);
    else
        updatePrintRangeButton(2);
}

void MainWindow::startPrintPage(int from)
{
    if (!m_currentDoc || !m_fromBox)
        return;
    // With 5 pages and To at 4, a From of 5 falls back to 1, while 3 is accepted and goes on to
    // matchPrintRange.
    if (from > printPageCount() || from > m_toBox->value()) {
        // Blocked because the correction would otherwise call this slot again.
        const QSignalBlocker blocker(m_fromBox);
        m_fromBox->setValue(1);
        return;
    }
    matchPrintRange();
}

void MainWindow::endPrintPage(int to)
{
    if (!m_currentDoc || !m_toBox)
        return;
    const int count = printPageCount();
    // The fallback is the last page: with 5 pages and From at 3, a To of 2 or of 6 both become 5.
    if (to > count || to < m_fromBox->value()) {
        const QSignalBlocker blocker(m_toBox);
        m_toBox->setValue(count);
        return;
    }
    matchPrintRange();
}

void MainWindow::uncollatedGallery(Ribbon::RibbonGalleryItem *item)
{
    const int index = m_collationGroup ? m_collationGroup->indexOf(item) : -1;
    // The upper bound protects the two-row table read below.
    if (!m_printer || index < 0 || index > 1)
        return;
    m_printer->setCollateCopies(index == 0);
    m_uncollatedGallery->setCheckedIndex(index);
    // The detail shows the order of the pages, which is no text to translate.
    showEntry(m_uncollatedBtn, s_collationEntries[index], QLatin1String(s_collationEntries[index].detail));
}

// Rows are added in the order of m_documents, and currentDocChanged uses a row number directly as
// an index into that list.
void MainWindow::fillPrintDocuments()
{
    if (!m_printDocList)
        return;
    // Clearing, filling and selecting all move the current item; unblocked, each move could make
    // another document current.
    const QSignalBlocker blocker(m_printDocList);
    m_printDocList->clear();
    const QIcon folder(QStringLiteral(":/backstage/image32/backstage/1_folder.png"));
    for (TLDocument *doc : qAsConst(m_documents)) {
        // Passing the list as parent appends the item and gives the list ownership of it.
        auto *item = new QListWidgetItem(folder, doc->m_fileName, m_printDocList);
        item->setSizeHint(QSize(40, 40));
    }
    // isHidden tells whether the splitter itself was hidden; isVisible would also turn false when
    // only a parent is hidden. Row -1 leaves no document selected.
    const bool ganttShown = m_ganttSplitter && !m_ganttSplitter->isHidden();
    m_printDocList->setCurrentRow(ganttShown ? m_documents.indexOf(m_currentDoc) : -1);
}

void MainWindow::currentDocChanged(QListWidgetItem *current, QListWidgetItem *)
{
    // An emptied list sends a null item, and value() yields null for a row outside the list, so
    // both cases end at the check below.
    TLDocument *doc = current && m_printDocList ? m_documents.value(m_printDocList->row(current)) : nullptr;
    if (!doc)
        return;
    if (m_mdiTitle)
        m_mdiTitle->setCurrentDoc(doc);
    // Chosen on the Print page: the page stays, now showing this document's sheets.
    makeCurrent(doc, false);
    showOrientationEntry(doc->m_printConfig.Portrait ? 0 : 1);
    // The view mode and fit of the checked preview buttons are applied anew for the chosen
    // document. value() returns null for a missing button, so at() is reached only when that
    // button exists.
    if (m_previewButtons.value(0) && m_previewButtons.at(0)->isChecked())
        m_printPreview->setSinglePageViewMode();
    else
        m_printPreview->setAllPagesViewMode();
    if (m_previewButtons.value(3) && m_previewButtons.at(3)->isChecked())
        m_printPreview->fitToWidth();
    else
        m_printPreview->fitInView();
    m_printPreview->updatePreview();
    updatePreviewSliderValue();
}

// An empty page box counts as page 0: the previous arrow is off, and the next one is on as soon as
// there is a page.
void MainWindow::updatePageButtons()
{
    const int page = m_pageEdit->text().toInt();
    m_previousPageBtn->setEnabled(page > 1);
    m_nextPageBtn->setEnabled(page < printPageCount());
}

void MainWindow::thePreviousPage()
{
    if (!m_pageEdit)
        return;
    const int page = m_pageEdit->text().toInt();
    // On page 1 the text stays as it is and jumpToPage does not run, so the arrows are refreshed
    // separately below.
    if (page > 1)
        m_pageEdit->setText(QString::number(page - 1));
    updatePageButtons();
}

void MainWindow::theNextPage()
{
    if (!m_pageEdit)
        return;
    const int page = m_pageEdit->text().toInt();
    // From an empty box, read as 0, this leads to page 1; on the last page nothing moves.
    if (page < printPageCount())
        m_pageEdit->setText(QString::number(page + 1));
    updatePageButtons();
}

void MainWindow::jumpToPage(const QString &text)
{
    if (!m_pageEdit || !m_printPreview)
        return;
    bool number = false;
    const int page = text.toInt(&number);
    // Text such as "3a" leaves number false and is treated like a page out of range: the preview
    // keeps its page and the box is emptied.
    if (number && page >= 1 && page <= printPageCount()) {
        m_printPreview->setCurrentPage(page);
    } else {
        // clear() would send textChanged with empty text and run this slot a second time.
        const QSignalBlocker blocker(m_pageEdit);
        m_pageEdit->clear();
    }
    updatePageButtons();
    updateDataToPrintUi();
    m_printPreview->updatePreview();
}

// Runs on Enter or when the box loses focus, and replaces what jumpToPage emptied with the page
// the preview still shows. The text is set unblocked, so jumpToPage runs again and refreshes the
// arrows.
void MainWindow::pageEditFinished()
{
    if (!m_pageEdit || !m_printPreview)
        return;
    const int page = m_pageEdit->text().toInt();
    if (page < 1 || page > printPageCount())
        m_pageEdit->setText(QString::number(m_printPreview->currentPage()));
}

void MainWindow::updateDataToPrintUi()
{
    // Only the current-page choice follows the preview; the boxes of the other two choices keep
    // their numbers as the page changes.
    if (m_pageRangeGallery && m_pageRangeGallery->checkedIndex() == 1) {
        const QSignalBlocker fromBlocker(m_fromBox);
        const QSignalBlocker toBlocker(m_toBox);
        m_fromBox->setValue(m_pageEdit->text().toInt());
        m_toBox->setValue(m_pageEdit->text().toInt());
    }
    checkedPaperSizeGallery();
}
