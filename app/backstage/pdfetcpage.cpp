#include "backstage/pdfetcpage.h"

#include "backstage/exporthost.h"
#include "backstage/graphicspage.h"
#include "backstage/officepage.h"
#include "widgets/stylebutton.h"

#include "format/unitutil.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

PdfEtcPage::PdfEtcPage(QWidget *parent)
    : QWidget(parent)
    , m_mainWindow(dynamic_cast<ExportHost *>(parent))
{
    if (!m_mainWindow)
        return;
    GraphicsPage::s_font = QApplication::font();
    static bool scaled = false;
    if (!scaled) {
        // Once per process: a second page must not scale the buttons again.
        GraphicsPage::s_btnWidth = int(GraphicsPage::s_btnWidth * UnitUtil::dpiScale96());
        GraphicsPage::s_btnHeight = int(GraphicsPage::s_btnHeight * UnitUtil::dpiScale96());
        scaled = true;
    }
    QVBoxLayout *rows = ExportPages::contentLayout(this);
    StyleButton *pdf = ExportPages::makeButton(this, QStringLiteral("4_pdf.png"), StyleButton::PictureTwoLines);
    ExportPages::setCaptions(pdf, tr("PDF Vector"), tr("Format (*.pdf)..."));
    connect(pdf, &StyleButton::clicked, this, &PdfEtcPage::pdfVectorFormat);
    ExportPages::addButtonRow(rows, pdf);
    rows->addStretch();
}

void PdfEtcPage::pdfVectorFormat()
{
    if (m_mainWindow)
        m_mainWindow->exportPDFGantt();
}
