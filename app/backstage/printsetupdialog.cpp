/*
 * Builds the print setup form and keeps an edited copy of the document's print setup in step with
 * it. The constructor lays out the widgets, copies the setup from the host's current document and
 * fills the controls from that copy. From then on the slots write user changes to the copy and
 * pass the mode, the zoom and the sheet counts on to the sketch. The document is only read here.
 * The paper and drawing sizes come in separately through setPrintSizeIndex; until it has run, the
 * sketch has no sizes to scale by.
 */
#include "backstage/printsetupdialog.h"

#include "backstage/printhost.h"
#include "backstage/printlayout.h"
#include "backstage/printpapers.h"
#include "backstage/printzoomview.h"

#include "document/tldocument.h"
#include "format/unitutil.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

// The dialog's form. Its widgets are found by object name: the dialog's slots are bound
// to them through connectSlotsByName.
class Ui_PrintSetupDialog
{
public:
    QGridLayout *gridLayout_2 = nullptr;
    QGroupBox *groupBox_2 = nullptr;
    QGridLayout *gridLayout = nullptr;
    QRadioButton *adjustBtn = nullptr;
    QComboBox *sizeCombo = nullptr;
    QRadioButton *fitBtn = nullptr;
    QSpinBox *hSheetSpinBox = nullptr;
    QLabel *hSheet = nullptr;
    QSpinBox *vSheetSpinBox = nullptr;
    QLabel *vSheet = nullptr;
    QWidget *preview = nullptr;
    QGroupBox *groupBox = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QCheckBox *bkgnd = nullptr;
    QCheckBox *toggleicon = nullptr;
    QWidget *widget = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    QLabel *printerPaper = nullptr;
    QLabel *drawingPage = nullptr;
    QDialogButtonBox *buttonBox = nullptr;

    // Returns the pointer in its own type, so a widget is made, named and stored in one
    // expression. The names are part of the wiring: "sizeCombo" is what ties the combo box to
    // on_sizeCombo_currentTextChanged, so a renamed widget needs its slot renamed too.
    template <class W> static W *named(W *w, const char *name)
    {
        w->setObjectName(QLatin1String(name));
        return w;
    }

    // The slots are connected last, so the defaults set on the way (the checked button, zoom index
    // 3, the ranges) run none of them and leave m_printConfig alone.
    void setupUi(QDialog *dialog)
    {
        if (dialog->objectName().isEmpty())
            dialog->setObjectName(QStringLiteral("PrintSetupDialog"));
        dialog->resize(580, 367);
        gridLayout_2 = named(new QGridLayout(dialog), "gridLayout_2");
        gridLayout_2->setVerticalSpacing(15);

        groupBox_2 = named(new QGroupBox(dialog), "groupBox_2");
        groupBox_2->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        gridLayout = named(new QGridLayout(groupBox_2), "gridLayout");
        gridLayout->setHorizontalSpacing(6);
        gridLayout->setVerticalSpacing(9);
        adjustBtn = named(new QRadioButton(groupBox_2), "adjustBtn");
        adjustBtn->setChecked(true);
        gridLayout->addWidget(adjustBtn, 0, 0);
        sizeCombo = named(new QComboBox(groupBox_2), "sizeCombo");
        sizeCombo->setEditable(true);
        sizeCombo->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        // zoomSizeindexOf holds the same values in the same order, and index 3 below is "100 %"; a
        // change here must be made there too.
        for (const char *item : { "400 %", "200 %", "150 %", "100 %", "75 %", "50 %", "25 %" })
            sizeCombo->addItem(QLatin1String(item));
        sizeCombo->setCurrentIndex(3);
        gridLayout->addWidget(sizeCombo, 0, 1, 1, 2);
        fitBtn = named(new QRadioButton(groupBox_2), "fitBtn");
        gridLayout->addWidget(fitBtn, 1, 0);
        hSheetSpinBox = named(new QSpinBox(groupBox_2), "hSheetSpinBox");
        // The sheet fields start disabled to match the checked "Adjust to" button; setFitMode
        // switches them later.
        hSheetSpinBox->setEnabled(false);
        hSheetSpinBox->setRange(1, 100);
        gridLayout->addWidget(hSheetSpinBox, 1, 1);
        hSheet = named(new QLabel(groupBox_2), "hSheet");
        hSheet->setEnabled(false);
        gridLayout->addWidget(hSheet, 1, 2);
        vSheetSpinBox = named(new QSpinBox(groupBox_2), "vSheetSpinBox");
        vSheetSpinBox->setEnabled(false);
        vSheetSpinBox->setRange(1, 100);
        gridLayout->addWidget(vSheetSpinBox, 2, 1);
        vSheet = named(new QLabel(groupBox_2), "vSheet");
        vSheet->setEnabled(false);
        gridLayout->addWidget(vSheet, 2, 2);
        gridLayout_2->addWidget(groupBox_2, 0, 0);

        // Only holds the place: the sketch is not in the layout and is laid over this empty
        // widget.
        preview = named(new QWidget(dialog), "preview");
        preview->setFixedSize(310, 260);
        gridLayout_2->addWidget(preview, 0, 1, 3, 1);

        groupBox = named(new QGroupBox(dialog), "groupBox");
        groupBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        horizontalLayout = named(new QHBoxLayout(groupBox), "horizontalLayout");
        horizontalLayout->setSpacing(6);
        bkgnd = named(new QCheckBox(groupBox), "bkgnd");
        horizontalLayout->addWidget(bkgnd);
        toggleicon = named(new QCheckBox(groupBox), "toggleicon");
        horizontalLayout->addWidget(toggleicon);
        gridLayout_2->addWidget(groupBox, 1, 0);

        // An empty filler that takes the spare height of the left column, as the two group boxes
        // above it have a fixed vertical policy.
        widget = named(new QWidget(dialog), "widget");
        gridLayout_2->addWidget(widget, 2, 0, 2, 1);

        // Made without a parent; addLayout below hands it over to the dialog's grid.
        verticalLayout = named(new QVBoxLayout, "verticalLayout");
        verticalLayout->setSpacing(2);
        printerPaper = named(new QLabel(dialog), "printerPaper");
        printerPaper->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        verticalLayout->addWidget(printerPaper);
        drawingPage = named(new QLabel(dialog), "drawingPage");
        drawingPage->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        verticalLayout->addWidget(drawingPage);
        gridLayout_2->addLayout(verticalLayout, 3, 1);

        buttonBox = named(new QDialogButtonBox(dialog), "buttonBox");
        buttonBox->setOrientation(Qt::Horizontal);
        buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        gridLayout_2->addWidget(buttonBox, 4, 0, 1, 2);

        retranslateUi(dialog);
        QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
        QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
        QMetaObject::connectSlotsByName(dialog);
    }

    void retranslateUi(QDialog *dialog)
    {
        // The dialog's own context in each call: lupdate files the texts under it.
        dialog->setWindowTitle(QCoreApplication::translate("PrintSetupDialog", "Dialog"));
        groupBox_2->setTitle(QCoreApplication::translate("PrintSetupDialog", "Print Zoom"));
        adjustBtn->setText(QCoreApplication::translate("PrintSetupDialog", "Adjust to"));
        fitBtn->setText(QCoreApplication::translate("PrintSetupDialog", "Fit to"));
        hSheet->setText(QCoreApplication::translate("PrintSetupDialog", "Sheet(s)"));
        vSheet->setText(QCoreApplication::translate("PrintSetupDialog", "Sheet(s)"));
        groupBox->setTitle(QCoreApplication::translate("PrintSetupDialog", "Print"));
        bkgnd->setText(QCoreApplication::translate("PrintSetupDialog", "Background"));
        toggleicon->setText(QCoreApplication::translate("PrintSetupDialog", "Toggle Icon"));
        printerPaper->setText(QCoreApplication::translate("PrintSetupDialog", "Printer Paper: Letter, 8.5 X 11 in"));
        drawingPage->setText(QCoreApplication::translate("PrintSetupDialog", "Drawing Page: Letter, 8.5 X 11 in"));
    }
};

PrintSetupDialog::PrintSetupDialog(QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui_PrintSetupDialog)
{
    m_ui->setupUi(this);
    // Null when the parent is no PrintHost or there is no parent. The dialog then goes on with a
    // default setup, and the sketch paints nothing of its own.
    m_host = dynamic_cast<PrintHost *>(parent);
    if (m_host) {
        // With a host but no document, construction ends here and m_zoomView stays null, which is
        // why the slots test it before use.
        TLDocument *doc = m_host->currentDocument();
        if (!doc)
            return;
        m_printConfig = doc->m_printConfig;
    }
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    // A child of the dialog outside its layout, raised because it shares its place with the empty
    // preview widget. It needs the host before setPrintSizeIndex runs, since it asks the host for
    // the drawing's size.
    m_zoomView = new PrintZoomView(this);
    m_zoomView->setHost(m_host);
    m_zoomView->move(258, 17);
    m_zoomView->raise();
    m_zoomView->show();

    // The flag is kept: the buttons' slots only run on a click.
    const bool fit = m_printConfig.FittoSheet;
    // The view must exist by now, or a setup stored as "Fit to" would be sketched in zoom mode.
    setFitMode(fit);
    (fit ? m_ui->fitBtn : m_ui->adjustBtn)->setChecked(true);
    // The bounds are those of the spin boxes. They start at 1, so a stored 250 becomes 100, and
    // the change runs the slot, which writes 100 back to the copy.
    m_ui->hSheetSpinBox->setValue(qBound(1, int(m_printConfig.HSheet), 100));
    m_ui->vSheetSpinBox->setValue(qBound(1, int(m_printConfig.VSheet), 100));
    m_zoomView->setHorizontalSheet(m_ui->hSheetSpinBox->value());
    m_zoomView->setVerticalSheet(m_ui->vSheetSpinBox->value());

    // Read before the combo box is touched: changing its text runs
    // on_sizeCombo_currentTextChanged, which overwrites m_printConfig.Zoom. A stored 130 is not in
    // the list, so the index stays as it was and only the edit text becomes "130 %".
    const int zoom = m_printConfig.Zoom;
    const int index = zoomSizeindexOf(zoom);
    if (index >= 0)
        m_ui->sizeCombo->setCurrentIndex(index);
    m_ui->sizeCombo->setEditText(QStringLiteral("%1%2").arg(zoom).arg(QStringLiteral(" %")));

    // The casts give the list one element type; a braced list of different pointer types would not
    // compile in this loop.
    for (QWidget *w : { static_cast<QWidget *>(m_ui->sizeCombo), static_cast<QWidget *>(m_ui->hSheetSpinBox),
             static_cast<QWidget *>(m_ui->vSheetSpinBox) })
        w->setFixedHeight(23);
    m_ui->preview->setFixedSize(310, 260);
    m_ui->bkgnd->setChecked(m_printConfig.Background);
    m_ui->toggleicon->setChecked(m_printConfig.Toggle);
    m_ui->buttonBox->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    m_ui->buttonBox->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
}

// The form object holds plain pointers. The widgets themselves are children of the dialog and go
// with it.
PrintSetupDialog::~PrintSetupDialog() { delete m_ui; }

// Activating the layout first places the widgets for the new size at once; without it
// preview->pos() could still be the old position.
void PrintSetupDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    if (m_zoomView && layout()) {
        layout()->activate();
        m_zoomView->move(m_ui->preview->pos());
    }
}

// Gives the row in the combo box's list: 150 gives 2, 130 gives -1.
int PrintSetupDialog::zoomSizeindexOf(int zoom)
{
    static const int zooms[] = { 400, 200, 150, 100, 75, 50, 25 };
    for (int i = 0; i < 7; ++i)
        if (zooms[i] == zoom)
            return i;
    return -1;
}

// Switches the enabled controls and the sketch together but leaves m_printConfig alone; the two
// button slots store the flag themselves. The view's setMode has the opposite sense: true there
// means zoom.
void PrintSetupDialog::setFitMode(bool fit)
{
    m_ui->sizeCombo->setEnabled(!fit);
    for (QWidget *w : { static_cast<QWidget *>(m_ui->hSheetSpinBox), static_cast<QWidget *>(m_ui->vSheetSpinBox),
             static_cast<QWidget *>(m_ui->hSheet), static_cast<QWidget *>(m_ui->vSheet) })
        w->setEnabled(fit);
    if (m_zoomView)
        m_zoomView->setMode(!fit);
}

// The zoom and the sheet counts keep their values in the copy, so changing the mode back and forth
// loses neither.
void PrintSetupDialog::on_fitBtn_clicked(bool checked)
{
    if (!checked)
        return;
    setFitMode(true);
    m_printConfig.FittoSheet = true;
}

void PrintSetupDialog::on_adjustBtn_clicked(bool checked)
{
    if (!checked)
        return;
    setFitMode(false);
    m_printConfig.FittoSheet = false;
}

// Runs for a picked item and for each edit of the text alike.
void PrintSetupDialog::on_sizeCombo_currentTextChanged(const QString &text)
{
    // Text that is no zoom of at least 1 % (half typed, "abc", "0") keeps the last good
    // zoom: a zoom of 0 would print nothing at all.
    double percent = 0;
    if (!PrintLayout::parseZoom(text, &percent))
        return;
    if (m_zoomView)
        m_zoomView->setZoomSize(percent * 0.01);
    // The copy gets whole percents: int() cuts 75.5 to 75, while the sketch has been given 0.755.
    m_printConfig.Zoom = int(percent);
}

// The spin box keeps the value within 1 to 100, so narrowing it to 16 bits loses nothing.
void PrintSetupDialog::on_hSheetSpinBox_valueChanged(int value)
{
    if (m_zoomView)
        m_zoomView->setHorizontalSheet(value);
    m_printConfig.HSheet = quint16(value);
}

void PrintSetupDialog::on_vSheetSpinBox_valueChanged(int value)
{
    if (m_zoomView)
        m_zoomView->setVerticalSheet(value);
    m_printConfig.VSheet = quint16(value);
}

// This flag and the background flag below go to the copy only; the sketch shows neither.
void PrintSetupDialog::on_toggleicon_clicked(bool checked) { m_printConfig.Toggle = checked; }

void PrintSetupDialog::on_bkgnd_clicked(bool checked) { m_printConfig.Background = checked; }

void PrintSetupDialog::setPrintSizeIndex(int orientation, int paper)
{
    if (orientation < 0 || paper < 0 || !m_host)
        return;
    TLDocument *doc = m_host->currentDocument();
    if (!doc)
        return;
    // `paper` counts in this list, so the caller must have picked it from the same one. An index
    // past the end leaves the lines and the sketch as they are.
    const QList<QPageSize> sizes = PrintPapers::supportedSizes(m_host->printer());
    if (paper >= sizes.size())
        return;
    const QPageSize &size = sizes.at(paper);
    const QSizeF s = size.definitionSize();
    QString unit;
    // Stays at QSizeF's invalid -1 x -1 for a unit not handled below; the size test at the end
    // then keeps the sketch unchanged.
    QSizeF cm;
    // Each case brings the size to centimetres for the view: 210 x 297 mm gives 21 x 29.7, and
    // both 8.5 x 11 in and 612 x 792 pt give 21.59 x 27.94.
    switch (size.definitionUnits()) {
    case QPageSize::Millimeter:
        unit = QStringLiteral(" mm");
        cm = s / 10.0;
        break;
    case QPageSize::Inch:
        unit = QStringLiteral(" in");
        cm = s * 2.54;
        break;
    case QPageSize::Point:
        unit = QStringLiteral(" pt");
        cm = s / 72.0 * 2.54;
        break;
    default:
        break;
    }
    // The first arg call fills %1 to %3 at once and each later one the lowest marker left, so the
    // calls must stay in reading order. An unhandled unit empties the line.
    const QString paperLine = unit.isEmpty()
        ? QString()
        : QStringLiteral("%1%2%3%4%5%6%7")
              .arg(tr("Printer Paper: "), PrintPapers::name(size), QStringLiteral(", "))
              .arg(s.width())
              .arg(QStringLiteral(" x "))
              .arg(s.height())
              .arg(unit);
    const QSizeF drawing = m_host->printDrawingSize();
    // The left and top margins count twice, once for each side. They are read from the document's
    // own setup, not from the dialog's copy, just as the view does.
    const double w = drawing.width() + 2 * PrintLayout::marginLeft(doc->m_printConfig);
    const double h = drawing.height() + 2 * PrintLayout::marginTop(doc->m_printConfig);
    m_ui->printerPaper->setText(paperLine);
    m_ui->drawingPage->setText(
        QStringLiteral("%1%2%3%4").arg(tr("Drawing Page: ")).arg(w).arg(QStringLiteral(" x ")).arg(h));
    if (m_zoomView && cm.width() > 0 && cm.height() > 0) {
        // setSizeIndex only stores the sizes, so the repaint is asked for here.
        m_zoomView->setSizeIndex(orientation, cm, doc);
        m_zoomView->update();
    }
}
