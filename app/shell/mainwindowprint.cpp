// The File view's Print page: copies, printer, orientation, paper, the setup dialog, the
// live preview with its zoom, and the Print button. Works without any printer installed:
// the printer button then says so and the paper list offers the common sizes.
#include "shell/mainwindow.h"

#include "backstage/printlayout.h"
#include "backstage/printpapers.h"
#include "backstage/printpreviewwidget.h"
#include "backstage/printsetupdialog.h"
#include "widgets/checkbox.h"
#include "widgets/dialogseam.h"
#include "widgets/line.h"
#include "widgets/linklabel.h"
#include "widgets/msgbox.h"
#include "widgets/stylebutton.h"
#include "widgets/stylesheets.h"

#include "ribbonkit/officepopupmenu.h"
#include "ribbonkit/ribbonbackstagepage.h"
#include "ribbonkit/ribbonbackstageview.h"
#include "ribbonkit/ribbongallery.h"
#include "ribbonkit/ribbongallerygroup.h"
#include "ribbonkit/ribbongalleryitem.h"
#include "ribbonkit/ribbonsliderpane.h"

#include "document/tldocument.h"
#include "tlversion.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The font family is written in Chinese, so the bytes must be decoded with QString::fromUtf8, as
// createPrintPage does. Reading them as Latin-1 would garble the family name.
const char *const kPrintButtonStyle
    = "QPushButton{background-color: rgb(255, 162, 0);border:none}QPushButton{font-family:'微软雅黑';font-size:12px;"
      "color:rgba(255,255,255,255)}QPushButton:hover{background-color:rgb(229, 146, 0)}";

// Only the Active and Inactive colour groups turn grey, so a disabled heading keeps the disabled
// colour of the palette it started with.
QLabel *heading(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFixedHeight(24);
    QFont font = label->font();
    font.setPointSize(13);
    label->setFont(font);
    QPalette palette = label->palette();
    for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive })
        palette.setColor(group, QPalette::WindowText, QColor(60, 60, 60));
    label->setPalette(palette);
    return label;
}

// With InstantPopup one press opens the menu, which each caller must attach with setMenu, since
// none is set here. The 45 passed to the style sheet repeats the fixed height, so the two change
// together.
StyleButton *pageButton(QWidget *parent, StyleButton::ButtonStyle style, const QString &picture, const QString &tip)
{
    auto *button = new StyleButton(parent);
    button->setStyleType(style);
    button->setFixedSize(240, 45);
    button->setIcon(QPixmap(picture), false);
    button->setToolTip(tip);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setStyleSheet(StyleSheets::toolButton().arg(45));
    return button;
}

// Names are matched exactly. The button and the list use different pictures for A3 and A5 but
// share the one for A4, and any other name gets an empty picture.
QPixmap paperPicture(const QString &name, bool forButton)
{
    if (name == QLatin1String("A3"))
        return QPixmap(forButton ? QStringLiteral(":/printPage/image32/printPage/A3.png")
                                 : QStringLiteral(":/backstage/image32/backstage/2_A3.png"));
    if (name == QLatin1String("A4"))
        return QPixmap(QStringLiteral(":/printPage/image32/printPage/A4.png"));
    if (name == QLatin1String("A5"))
        return QPixmap(forButton ? QStringLiteral(":/printPage/image/printPage/A5.png")
                                 : QStringLiteral(":/backstage/image32/backstage/2_A5.png"));
    // A new QPixmap holds undefined pixels, so it is filled with zero alpha before use. The result
    // is 32 by 32 and fully see-through.
    QPixmap blank(32, 32);
    blank.fill(QColor(255, 255, 255, 0));
    return blank;
}

// The row is returned without a parent. The caller must add it to a layout, which then owns it and
// gives the link its place.
QHBoxLayout *linkRow(LinkLabel *link)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch();
    row->addWidget(link);
    return row;
}

// The anchor is there for its look only: external opening is off, and the callers connect to
// LinkLabel::released for the action. The text goes into the markup unescaped, so it must hold no
// HTML characters.
LinkLabel *makeLink(QWidget *parent, const QString &text)
{
    auto *link = new LinkLabel(parent);
    link->setObjectName(QStringLiteral("LinkLabel"));
    link->setTextFormat(Qt::RichText);
    link->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    link->setOpenExternalLinks(false);
    link->setText(QStringLiteral("<a style='color: blue;' href = > %1</a>").arg(text));
    return link;
}

} // namespace

// Runs once, with m_printer as the mark that it has. It must come before createPrinter,
// createOrientation and createPaperSize, which hand these groups to their galleries, and
// createPaperSize also takes its height from the paper names filled in here.
void MainWindow::createPrintPageGalleryItems()
{
    if (m_printer)
        return;
    m_printer = new QPrinter(QPrinter::HighResolution);
    // The printer goes with the window, after the preview drawn on it (made earlier, under
    // the ribbon).
    auto *owner = new QObject(this);
    // The lambda takes a copy of the pointer, not the window. The owner object is a child and dies
    // in a base class destructor, when MainWindow's own members no longer exist, so reading
    // m_printer through the window there would be invalid.
    QPrinter *printer = m_printer;
    connect(owner, &QObject::destroyed, [printer] { delete printer; });
    m_printer->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    m_orientationTexts = QStringList({ tr("Portrait Orientation"), tr("Landscape Orientation") });
    m_orientationIcons = QStringList({ QStringLiteral(":/printPage/image32/printPage/portrait.png"),
        QStringLiteral(":/printPage/image32/printPage/landscape_menu.png") });
    m_printerGroup = Ribbon::RibbonGalleryGroup::createGalleryGroup(this);
    m_printerGroup->setSize(QSize(270, 45));
    m_orientationGroup = Ribbon::RibbonGalleryGroup::createGalleryGroup(this);
    m_orientationGroup->setSize(QSize(270, 45));
    m_paperGroup = Ribbon::RibbonGalleryGroup::createGalleryGroup(this);
    m_paperGroup->setSize(QSize(250, 45));
    m_pageRangeGroup = Ribbon::RibbonGalleryGroup::createGalleryGroup(this);
    m_pageRangeGroup->setSize(QSize(270, 45));
    m_collationGroup = Ribbon::RibbonGalleryGroup::createGalleryGroup(this);
    m_collationGroup->setSize(QSize(250, 45));
    // Both texts and both icons must already be set, because updateOrientation reads entries 0 and
    // 1 with at(), which does not allow a missing index.
    updateOrientation();
    updatePaperList();
}

void MainWindow::createPrintPage(Ribbon::RibbonBackstagePage *page)
{
    // A printer that already exists means the page was built, so a second call changes nothing,
    // even if it passes another page.
    if (!page || m_printer)
        return;
    // Set before any control is made: createOrientation, createPaperSize and createPreviewWdiget
    // use m_printPage as a parent.
    m_printPage = page;
    createPrintPageGalleryItems();
    page->setWindowTitle(tr("Print"));
    page->setAutoFillBackground(true);
    page->setBackgroundRole(QPalette::Window);
    page->setCursor(Qt::ArrowCursor);

    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->setSpacing(0);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    auto *title = new QLabel(tr("Print"), page);
    QFont titleFont = title->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(13.5);
    title->setFont(titleFont);
    title->setFixedHeight(24);
    title->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    title->setContentsMargins(20, 0, 0, 0);
    pageLayout->addWidget(title);
    pageLayout->addSpacing(5);
    auto *line = new Line(page);
    line->setMinimumWidth(210);
    pageLayout->addWidget(line);

    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    pageLayout->addLayout(row, 1);

    auto *scroll = new QScrollArea(page);
    scroll->setFixedWidth(280);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setBackgroundRole(QPalette::Window);
    scroll->setStyleSheet(
        StyleSheets::scrollBar() + QStringLiteral("QScrollArea{border: none; background: transparent;}"));
    // Made without a parent; scroll->setWidget below takes ownership once the column is filled.
    // Its width equals that of the scroll area, whose horizontal bar is switched off.
    auto *settings = new QWidget;
    settings->setFixedWidth(280);
    auto *column = new QVBoxLayout(settings);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    column->addSpacing(20);

    auto *copies = new QHBoxLayout;
    copies->addSpacing(20);
    auto *copiesLabel = new QLabel(tr("Copies:"), settings);
    copiesLabel->setFixedHeight(24);
    copies->addWidget(copiesLabel);
    copies->addStretch();
    m_copiesBox = new QSpinBox(settings);
    m_copiesBox->setFixedSize(66, 24);
    m_copiesBox->setRange(1, 9999);
    // Range and value are set before the connection, so building the page does not call
    // numberOfPrint.
    m_copiesBox->setValue(1);
    m_copiesBox->setStyleSheet(StyleSheets::spinBox());
    connect(m_copiesBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &MainWindow::numberOfPrint);
    copies->addWidget(m_copiesBox);
    copies->addSpacing(20);
    column->addLayout(copies);
    column->addSpacing(25);
    createPrinter(column);
    column->addSpacing(60);
    // This layout has no parent until column->addLayout further down, so its parentWidget() is
    // null while it is being filled. That is why createOrientation and createPaperSize fall back
    // on m_printPage; adding the layout then moves their buttons under the settings widget.
    auto *settingsSection = new QVBoxLayout;
    settingsSection->setSpacing(0);
    settingsSection->setContentsMargins(20, 0, 20, 0);
    settingsSection->addWidget(heading(tr("Settings"), settings));
    settingsSection->addSpacing(3);
    createOrientation(settingsSection);
    settingsSection->addSpacing(10);
    createPaperSize(settingsSection);
    settingsSection->addSpacing(7);
    LinkLabel *setup = makeLink(settings, tr("More Print Setup..."));
    // Replaces the anchor markup that makeLink wrote, so this link carries the bare text.
    setup->setText(tr("More Print Setup..."));
    connect(setup, &LinkLabel::released, this, &MainWindow::printSetupDialog);
    settingsSection->addLayout(linkRow(setup));
    column->addLayout(settingsSection);
    column->addSpacing(100);

    auto *printRow = new QHBoxLayout;
    printRow->addStretch();
    auto *print = new QPushButton(tr("Print"), settings);
    print->setObjectName(QStringLiteral("PrintButton"));
    print->setFixedSize(88, 24);
    print->setToolTip(tr("Print your document."));
    print->setStyleSheet(QString::fromUtf8(kPrintButtonStyle));
    connect(print, &QPushButton::clicked, this, &MainWindow::quickPrint);
    printRow->addWidget(print);
    printRow->addStretch();
    column->addLayout(printRow);
    column->addStretch();
    scroll->setWidget(settings);
    row->addWidget(scroll);

    auto *divider = new Line(page);
    divider->setMinimumHeight(840);
    divider->setFixedWidth(1);
    row->addWidget(divider);

    auto *previewArea = new QVBoxLayout;
    previewArea->setSpacing(0);
    previewArea->setContentsMargins(10, 10, 10, 0);
    // The preview keeps and draws on m_printer, so the printer must exist before this line and
    // must outlive the widget.
    m_printPreview = new PrintPreviewWidget(m_printer, page);
    m_printPreview->setZoomMode(QPrintPreviewWidget::CustomZoom);
    // The same starting zoom is written as 70 on the slider and as "70%" on its label in
    // createPreviewWdiget; change all three together.
    m_printPreview->setZoomFactor(0.7);
    m_printPreview->setStyleSheet(StyleSheets::scrollBar());
    m_printPreview->setAllPagesViewMode();
    connect(m_printPreview, &QPrintPreviewWidget::paintRequested, this, &MainWindow::printPreview);
    connect(m_printPreview, &PrintPreviewWidget::zoomFactorChanged, this, &MainWindow::updatePreviewSliderValue);
    // A fitting view changes its zoom whenever it is resized or refilled: the slider
    // must say what is shown, or "+" steps from a stale value to a smaller page.
    connect(m_printPreview, &QPrintPreviewWidget::previewChanged, this, &MainWindow::updatePreviewSliderValue);
    previewArea->addWidget(m_printPreview, 1);
    previewArea->addWidget(createPreviewWdiget());
    row->addLayout(previewArea, 1);

    createPrintPageRange();
    createUncollated();
    createDocuments();
    createPageNavigation();
}

// Builds the button and an empty gallery in its popup menu; listPrinters fills both later. The
// column must already belong to a widget, because parentWidget() is used here without a fallback.
void MainWindow::createPrinter(QVBoxLayout *column)
{
    auto *section = new QVBoxLayout;
    section->setSpacing(0);
    section->setContentsMargins(20, 0, 20, 0);
    QWidget *parent = column->parentWidget();
    section->addWidget(heading(tr("Printer"), parent));
    section->addSpacing(3);
    m_printerBtn = pageButton(parent, StyleButton::TitleDetail,
        QStringLiteral(":/printPage/image32/printPage/print.png"), tr("Get your printer ready."));
    m_printerBtn->setObjectName(QStringLiteral(":/backstage/image32/backstage/2_print2.png-StyleButton"));
    // Until the page is first shown no printer has been asked for.
    m_printerBtn->m_title = tr("No printer");
    m_printerBtn->m_detail = tr("Unavailable");
    auto *menu = Ribbon::OfficePopupMenu::createPopupMenu(this);
    m_printerGallery = new Ribbon::RibbonGallery;
    m_printerGallery->setGalleryGroup(m_printerGroup);
    m_printerGallery->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    m_printerGallery->setScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_printerGallery->setPopupMenu(menu);
    // The height is 0 because the gallery has no entries yet. listPrinters sets it to 45 for each
    // printer found.
    m_printerGallery->setFixedSize(270, 0);
    menu->addWidget(m_printerGallery);
    menu->addSeparator();
    connect(m_printerGallery, &Ribbon::RibbonGallery::itemClicked, this, &MainWindow::painterReadyGallery);
    m_printerBtn->setMenu(menu);
    section->addWidget(m_printerBtn);
    section->addSpacing(7);
    LinkLabel *properties = makeLink(parent, tr("Printer Properties"));
    connect(properties, &LinkLabel::released, this, &MainWindow::printPropertyDialog);
    section->addLayout(linkRow(properties));
    section->addSpacing(7);
    // Printing to a PDF file works with no printer installed at all.
    m_printToFile = new CheckBox(parent);
    m_printToFile->setText(tr("Print to File"));
    m_printToFile->setToolTip(tr("Print to a PDF file instead of a printer."));
    auto *toFile = new QHBoxLayout;
    toFile->setSpacing(6);
    toFile->addWidget(m_printToFile);
    auto *toFileLabel = new QLabel(tr("Print to File"), parent);
    toFileLabel->setBuddy(m_printToFile);
    toFile->addWidget(toFileLabel);
    toFile->addStretch();
    section->addLayout(toFile);
    column->addLayout(section);
}

// Asks the system for printers on the first call only and keeps the answer for the life of the
// window. updateDocToPrint calls it, so building the page does not wait for the print system.
void MainWindow::listPrinters()
{
    if (m_printersListed || !m_printerGroup)
        return;
    m_printersListed = true;
    m_printerNames = QPrinterInfo::availablePrinterNames();
    const QString fallback = QPrinterInfo::defaultPrinterName();
    // The default printer is taken only if it is in the list, otherwise the first one. On an empty
    // list value(0) gives an empty string, which leads to the "No printer" branch below.
    const QString current = m_printerNames.contains(fallback) ? fallback : m_printerNames.value(0);
    m_printerGroup->clear();
    // The gallery entries and m_printerNames share one order, and painterReadyGallery relies on it
    // to turn a clicked entry into a name.
    for (int i = 0; i < m_printerNames.size(); ++i)
        m_printerGroup->addItemFromMap(m_printerNames.at(i), i,
            QPixmap(QStringLiteral(":/printPage/image32/printPage/print.png")), QSize(230, 32), QColor(), 5, 32,
            tr("Ready"));
    // Three printers, for example, give a height of 135. The scroll bar is off, so the height has
    // to hold the whole list.
    m_printerGallery->setFixedSize(270, 45 * m_printerNames.size());
    if (current.isEmpty()) {
        m_printerBtn->m_title = tr("No printer");
        m_printerBtn->m_detail = tr("Unavailable");
    } else {
        m_printerBtn->m_title = current;
        m_printerBtn->m_detail = tr("Ready");
        m_printerGallery->setCheckedIndex(m_printerNames.indexOf(current));
        // The paper sizes depend on the printer, so the list is rebuilt after the name is set and
        // not before.
        if (m_printer->printerName() != current)
            m_printer->setPrinterName(current);
        updatePaperList();
    }
    m_printerBtn->update();
}

// Switches to the clicked printer and tries to keep the paper. Choosing the printer already in use
// stops at the check below, so the copies and the paper stay as they are.
void MainWindow::painterReadyGallery(Ribbon::RibbonGalleryItem *item)
{
    if (!item || !m_printer)
        return;
    const int index = m_printerGroup->indexOf(item);
    m_printerGallery->setCheckedIndex(index);
    if (index < 0 || index >= m_printerNames.size() || m_printerNames.at(index) == m_printer->printerName())
        return;
    m_printerBtn->m_title = m_printerNames.at(index);
    m_printerBtn->m_detail = tr("Ready");
    m_printerBtn->update();
    // Read before setPrinterName, since the page size may change with the printer. The name is
    // kept rather than the index, because another printer can list the same paper at another
    // position.
    const QString paper = PrintPapers::name(m_printer->pageLayout().pageSize());
    m_printer->setPrinterName(m_printerNames.at(index));
    // If the box held another number, this sends valueChanged and numberOfPrint passes the 1 on to
    // the printer.
    m_copiesBox->setValue(1);
    updatePaperList();
    updatePreviewSliderValue();
    // If the old paper was A5 and the new printer lists it at 3, entry 3 is shown. If it is not
    // listed, the last A4 is used, and without an A4 qMax(-1, 0) gives entry 0. On an empty list
    // showPaperEntry rejects even 0.
    const int same = m_paperNames.indexOf(paper);
    const int a4 = m_paperNames.lastIndexOf(QStringLiteral("A4"));
    showPaperEntry(same >= 0 ? same : qMax(a4, 0));
}

// Brings the button, the gallery and the printer to one paper. It does not write to the document;
// paperSizeGallery does that for a user's choice. Callers must have checked m_printer, which is
// used here untested.
void MainWindow::showPaperEntry(int index)
{
    if (index < 0 || index >= m_paperNames.size())
        return;
    const QString name = m_paperNames.at(index);
    setPaperSizeBtnIcon(name);
    m_paperSizeBtn->m_title = name;
    m_paperSizeBtn->m_detail = m_paperSizeTexts.value(index);
    m_paperSizeBtn->update();
    m_paperGallery->setCheckedIndex(index);
    // The index comes from m_paperNames, while the sizes are asked for again, so the bound is
    // checked against this list too. The page size is set only when its name differs from the one
    // in force.
    const QList<QPageSize> sizes = PrintPapers::supportedSizes(m_printer);
    if (index < sizes.size() && PrintPapers::name(m_printer->pageLayout().pageSize()) != name)
        m_printer->setPageSize(sizes.at(index));
}

// Rebuilds the gallery group, the names and the size texts in one loop, so that one index means
// the same paper in all three and in supportedSizes. It must run again after each change of
// printer, or indexes would point at the old printer's papers.
void MainWindow::updatePaperList()
{
    if (!m_printer || !m_paperGroup)
        return;
    m_paperGroup->clear();
    m_paperNames.clear();
    m_paperSizeTexts.clear();
    const QList<QPageSize> sizes = PrintPapers::supportedSizes(m_printer);
    for (int i = 0; i < sizes.size(); ++i) {
        const QString name = PrintPapers::name(sizes.at(i));
        const QString text = PrintPapers::sizeText(sizes.at(i));
        m_paperGroup->addItemFromMap(name, i, paperPicture(name, false), QSize(230, 32), QColor(), 5, 32, text);
        m_paperNames.append(name);
        m_paperSizeTexts.append(text);
    }
}

void MainWindow::createPaperSize(QVBoxLayout *column)
{
    QWidget *parent = column->parentWidget() ? column->parentWidget() : m_printPage;
    m_paperSizeBtn = pageButton(parent, StyleButton::TitleDetail,
        QStringLiteral(":/printPage/image32/printPage/A4.png"), tr("Printing paper size."));
    // Placeholder texts, replaced as soon as showPaperEntry shows a real entry.
    m_paperSizeBtn->m_title = tr("Paper");
    m_paperSizeBtn->m_detail = tr("8.5 in x 11 in ");
    auto *menu = Ribbon::OfficePopupMenu::createPopupMenu(this);
    m_paperGallery = new Ribbon::RibbonGallery;
    m_paperGallery->setObjectName(QStringLiteral("m_paperSizePopupGallery"));
    m_paperGallery->setGalleryGroup(m_paperGroup);
    m_paperGallery->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    m_paperGallery->setPopupMenu(menu);
    // Each entry counts as 45 high. Thirteen papers need 585 and are shown whole; fourteen would
    // need 630, so the gallery stops at 600 and gets a scroll bar and a narrower width.
    const int height = 45 * m_paperNames.size();
    if (height > 600) {
        m_paperGallery->setFixedSize(238, 600);
        m_paperGallery->setScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    } else {
        m_paperGallery->setFixedSize(270, height);
        m_paperGallery->setScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    menu->addWidget(m_paperGallery);
    connect(m_paperGallery, &Ribbon::RibbonGallery::itemClicked, this, &MainWindow::paperSizeGallery);
    m_paperSizeBtn->setMenu(menu);
    column->addWidget(m_paperSizeBtn);
}

void MainWindow::setPaperSizeBtnIcon(const QString &name)
{
    if (m_paperSizeBtn)
        m_paperSizeBtn->setIcon(paperPicture(name, true), false);
}

// Takes a paper chosen by the user to the button and the printer, then to the document, and last
// to the preview. Without a document the click has no effect.
void MainWindow::paperSizeGallery(Ribbon::RibbonGalleryItem *item)
{
    if (!item || !m_currentDoc || !m_printer)
        return;
    const int index = m_paperGroup->indexOf(item);
    const QList<QPageSize> sizes = PrintPapers::supportedSizes(m_printer);
    if (index < 0 || index >= sizes.size())
        return;
    showPaperEntry(index);
    const QPageSize &size = sizes.at(index);
    TLPrintConfig &config = m_currentDoc->m_printConfig;
    // definitionSize is in the unit the paper is defined in, so the numbers mean something only
    // together with Unit: A4 gives 210 and 297 in millimetres, Letter 8.5 and 11 in inches. A unit
    // code of 0 leaves the stored Unit as it was.
    config.Width = size.definitionSize().width();
    config.Height = size.definitionSize().height();
    if (const unsigned code = PrintPapers::unitCode(size))
        config.Unit = code;
    m_printPreview->updatePreview();
    updatePreviewSliderValue();
}

// The reverse of paperSizeGallery: finds the entry for the size stored in the document and shows
// it, without writing to the document.
void MainWindow::checkedPaperSizeGallery()
{
    if (!m_currentDoc || !m_printer)
        return;
    const TLPrintConfig &config = m_currentDoc->m_printConfig;
    const QList<QPageSize> sizes = PrintPapers::supportedSizes(m_printer);
    for (int i = 0; i < sizes.size() && i < m_paperNames.size(); ++i) {
        const QSizeF s = sizes.at(i).definitionSize();
        // Nothing is converted between units. A document holding 210 by 297 in millimetres finds
        // A4, but the same sheet stored in inches does not match an entry defined in millimetres.
        // The 0.01 allows for rounding in the stored numbers.
        if (PrintPapers::unitCode(sizes.at(i)) == config.Unit && qAbs(s.width() - config.Width) < 0.01
            && qAbs(s.height() - config.Height) < 0.01) {
            showPaperEntry(i);
            return;
        }
    }
    showPaperEntry(qMax(m_paperNames.lastIndexOf(QStringLiteral("A4")), 0));
    showOrientationEntry(config.Portrait ? 0 : 1);
}

// Index 0 is portrait and 1 is landscape, the order of m_orientationTexts and m_orientationIcons.
// Only the controls change here; orientationGallery stores the choice in the document.
void MainWindow::showOrientationEntry(int index)
{
    if (!m_orientationGallery || index < 0 || index > 1)
        return;
    m_orientationGallery->setCheckedIndex(index);
    m_orientationBtn->m_text = m_orientationTexts.value(index);
    m_orientationBtn->setIcon(QPixmap(m_orientationIcons.value(index)), false);
    m_orientationBtn->update();
}

void MainWindow::updateOrientation()
{
    if (!m_orientationGroup)
        return;
    m_orientationGroup->clear();
    for (int i = 0; i < 2; ++i)
        m_orientationGroup->addItemFromMap(
            m_orientationTexts.at(i), i, QPixmap(m_orientationIcons.at(i)), QSize(250, 40), QColor(), 3, 32);
}

// Starts out showing landscape, entry 1, on both the button and the gallery, until
// showOrientationEntry is called with another index.
void MainWindow::createOrientation(QVBoxLayout *column)
{
    QWidget *parent = column->parentWidget() ? column->parentWidget() : m_printPage;
    m_orientationBtn = pageButton(parent, StyleButton::PictureText, m_orientationIcons.value(1), tr("Orientation"));
    m_orientationBtn->setObjectName(QStringLiteral(":/backstage/image32/backstage/1_portrait.png-StyleButton"));
    m_orientationBtn->m_text = m_orientationTexts.value(1);
    auto *menu = Ribbon::OfficePopupMenu::createPopupMenu(this);
    m_orientationGallery = new Ribbon::RibbonGallery;
    m_orientationGallery->setGalleryGroup(m_orientationGroup);
    m_orientationGallery->setFixedSize(270, 90);
    m_orientationGallery->setScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_orientationGallery->setPopupMenu(menu);
    m_orientationGallery->setCheckedIndex(1);
    menu->addWidget(m_orientationGallery);
    connect(m_orientationGallery, &Ribbon::RibbonGallery::itemClicked, this, &MainWindow::orientationGallery);
    m_orientationBtn->setMenu(menu);
    column->addWidget(m_orientationBtn);
}

// Entry 0 stores Portrait as true and entry 1 as false. The document is changed before
// updatePreview, so the repaint runs with the new value already in place.
void MainWindow::orientationGallery(Ribbon::RibbonGalleryItem *item)
{
    if (!item || !m_currentDoc)
        return;
    const int index = m_orientationGroup->indexOf(item);
    if (index < 0 || index > 1)
        return;
    showOrientationEntry(index);
    m_currentDoc->m_printConfig.Portrait = index == 0;
    m_printPreview->updatePreview();
    updatePreviewSliderValue();
}

void MainWindow::numberOfPrint(int copies)
{
    if (!m_printer)
        return;
    // Collated copies come out as whole sets: two copies of three pages print as 1, 2, 3, 1, 2, 3.
    m_printer->setCollateCopies(true);
    m_printer->setCopyCount(copies);
}

// The dialog works directly on m_printer, so what is accepted there applies to the preview and to
// later printing. An empty name list, which is also the state before listPrinters has run, ends in
// a message instead.
void MainWindow::printPropertyDialog()
{
    if (m_printerNames.isEmpty()) {
        MsgBox::information(this, tr("Print property"), tr("No printer available."), tr("OK"));
        return;
    }
    QPrintDialog dialog(m_printer, this);
    dialog.setFont(TLVersion::s_font);
    // The page range it offers is the print's sheets, counted as the preview shows them; the
    // print honours the range chosen.
    dialog.setMinMax(1, qMax(printSheetCount(), 1));
    // The result is not looked at: the preview is redrawn after a cancel as well.
    DialogSeam::exec(&dialog);
    m_printPreview->updatePreview();
    updatePreviewSliderValue();
}

// Gives indexes that can be used even when nothing is checked. A missing orientation becomes 0,
// portrait; a missing paper becomes the first A4, or 0 if there is none.
void MainWindow::getPrintSizeIndex(int &orientation, int &paper)
{
    orientation = qMax(m_orientationGallery ? m_orientationGallery->checkedIndex() : 0, 0);
    paper = m_paperGallery ? m_paperGallery->checkedIndex() : -1;
    if (paper < 0)
        paper = qMax(m_paperNames.indexOf(QStringLiteral("A4")), 0);
}

void MainWindow::printSetupDialog()
{
    if (!m_currentDoc)
        return;
    int orientation = 0;
    int paper = 0;
    getPrintSizeIndex(orientation, paper);
    PrintSetupDialog dialog(this);
    dialog.setPrintSizeIndex(orientation, paper);
    dialog.setWindowTitle(tr("Print Setup"));
    dialog.setFixedSize(580, 360);
    if (DialogSeam::exec(&dialog) != QDialog::Accepted)
        return;
    // The dialog's whole configuration replaces the document's, not single fields. On a cancel the
    // function has already returned and the document is untouched.
    m_currentDoc->m_printConfig = dialog.m_printConfig;
    m_printPreview->updatePreview();
    updatePreviewSliderValue();
}

// Brings the page in line with the current document. Printers come first, because they decide the
// paper list that checkedPaperSizeGallery searches, and they are listed even when no document is
// open.
void MainWindow::updateDocToPrint()
{
    listPrinters();
    if (!m_currentDoc || !m_printPreview)
        return;
    checkedPaperSizeGallery();
    // The indexes follow the tools table in createPreviewWdiget: 0 single page, 1 all pages, 2 fit
    // in view, 3 fit to width. value() gives null if the buttons do not exist yet.
    if (m_previewButtons.value(0) && m_previewButtons.at(0)->isChecked())
        m_printPreview->setSinglePageViewMode();
    else
        m_printPreview->setAllPagesViewMode();
    updatePreviewSliderValue();
    m_printPreview->fitInView();
    // The fit goes back to the whole page on each call. setChecked does not send clicked, so the
    // slot is not run a second time, and the button group releases the fit-to-width button.
    if (QToolButton *fit = m_previewButtons.value(2))
        fit->setChecked(true);
    m_printPreview->updatePreview();
    // Read again because refilling a fitted preview can change its zoom.
    updatePreviewSliderValue();
    fillPrintDocuments();
}

QWidget *MainWindow::createPreviewWdiget()
{
    auto *bar = new QWidget(m_printPage);
    bar->setMinimumWidth(240);
    bar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *layout = new QHBoxLayout(bar);
    layout->setContentsMargins(5, 5, 13, 18);
    layout->setSpacing(6);
    layout->addStretch();
    struct Tool
    {
        const char *picture;
        const char *tip;
        void (MainWindow::*slot)();
    };
    // The order is relied on elsewhere: the first two entries are page modes, the last two are
    // fits, and updateDocToPrint picks buttons by position. QT_TR_NOOP only marks the tips for
    // translation; tr() in the loop looks them up.
    const Tool tools[] = {
        { ":/printPage/image32/printPage/singlepage.png", QT_TR_NOOP("Single page fits in the view."),
            &MainWindow::singlePageView },
        { ":/printPage/image32/printPage/allpage.png", QT_TR_NOOP("The whole page matches the view."),
            &MainWindow::allPagePreview },
        { ":/printPage/image32/printPage/fitview.png", QT_TR_NOOP("Page fits in view"), &MainWindow::fitInView },
        { ":/printPage/image32/printPage/fitwidth.png", QT_TR_NOOP("Page matches width of the view"),
            &MainWindow::fitToWidth },
    };
    // Two groups, each exclusive by default, so one page mode and one fit can be checked at the
    // same time.
    auto *modes = new QButtonGroup(bar);
    auto *fits = new QButtonGroup(bar);
    for (int i = 0; i < 4; ++i) {
        auto *button = new QToolButton(bar);
        button->setAutoRaise(true);
        button->setCheckable(true);
        button->setIconSize(QSize(20, 20));
        button->setIcon(QIcon(QLatin1String(tools[i].picture)));
        button->setObjectName(QLatin1String(tools[i].picture));
        button->setToolTip(tr(tools[i].tip));
        (i < 2 ? modes : fits)->addButton(button);
        connect(button, &QToolButton::clicked, this, tools[i].slot);
        layout->addWidget(button);
        m_previewButtons.append(button);
    }
    m_previewButtons.at(1)->setChecked(true);
    m_previewButtons.at(2)->setChecked(true);
    m_previewZoomLabel = new QLabel(QStringLiteral("70%"), bar);
    m_previewZoomLabel->setMinimumWidth(40);
    m_previewZoomLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(m_previewZoomLabel);
    m_previewSlider = new Ribbon::RibbonSliderPane(bar);
    m_previewSlider->setScrollButtons(true);
    m_previewSlider->setScrollButtonIcons(QIcon(QStringLiteral(":/backstage/image32/backstage/Dele.png")),
        QIcon(QStringLiteral(":/backstage/image32/backstage/add+.png")));
    m_previewSlider->setFixedWidth(150);
    m_previewSlider->setRange(10, 200);
    m_previewSlider->setSingleStep(10);
    // Set before the connection, so the starting value does not come back as a zoom request.
    m_previewSlider->setValue(70);
    connect(m_previewSlider, &Ribbon::RibbonSliderPane::valueChanged, this, &MainWindow::previewSliderValueChanged);
    layout->addWidget(m_previewSlider);
    return bar;
}

// Copies the preview's zoom to the slider and the label. It can be reached by the preview's
// signals, which are connected before the slider is made, hence the check for both.
void MainWindow::updatePreviewSliderValue()
{
    if (!m_printPreview || !m_previewSlider)
        return;
    const int value = qRound(m_printPreview->zoomFactor() * 100);
    {
        // Without the blocker the rounded value would return through previewSliderValueChanged. A
        // fitted zoom of 0.736 would show as 74 and then be set to 0.74, and setZoomFactor would
        // also end the fitting mode.
        const QSignalBlocker blocker(m_previewSlider);
        m_previewSlider->setValue(value);
    }
    m_previewZoomLabel->setText(QStringLiteral("%1%2").arg(value).arg(QStringLiteral("%")));
}

// The other direction: a slider at 85 sets a zoom factor of 0.85. The label is written here
// directly, so it follows the slider at once.
void MainWindow::previewSliderValueChanged(int value)
{
    if (!m_printPreview)
        return;
    m_previewZoomLabel->setText(QStringLiteral("%1%2").arg(value).arg(QStringLiteral("%")));
    m_printPreview->setZoomFactor(value * 0.01);
}

// Like the three slots after it, this changes the view first and then reads the zoom back, since a
// new mode or fit can change the factor.
void MainWindow::singlePageView()
{
    m_printPreview->setSinglePageViewMode();
    updatePreviewSliderValue();
}

void MainWindow::allPagePreview()
{
    m_printPreview->setAllPagesViewMode();
    updatePreviewSliderValue();
}

void MainWindow::fitInView()
{
    m_printPreview->fitInView();
    updatePreviewSliderValue();
}

void MainWindow::fitToWidth()
{
    m_printPreview->fitToWidth();
    updatePreviewSliderValue();
}

// The page is made active before the backstage opens, so it opens on Print. Both branches run on
// to the last line, which puts the arrow cursor back; an early return added between would leave
// the busy cursor showing.
void MainWindow::jumpToBackstagePrint()
{
    setMyCursor(Qt::BusyCursor);
    if (m_currentDoc) {
        backstageValid();
        if (m_backstage) {
            m_backstage->setActivePage(m_printPage);
            changePageActive();
            m_backstage->open();
        }
    } else {
        backstageInit();
        MsgBox::information(this, tr("Print"), tr("No document!"));
    }
    setMyCursor(Qt::ArrowCursor);
}
