#pragma once
// The window as the backstage pages and dialogs see it: a document, a printer, the last
// drawing size, the Gantt PDF command and a picture of the view, all set by the test.
#include "backstage/exporthost.h"
#include "backstage/printhost.h"

#include "testsupport/projectfixture.h"

#include "document/tldocument.h"
#include "spreadsheet/exceltitles.h"
#include "spreadsheet/xlsxdatabase.h"
#include "wordpdf/worddatabase.h"
#include "wordpdf/wordtitles.h"

#include <QPrinter>
#include <QWidget>

class StandInWindow : public QWidget, public PrintHost, public ExportHost
{
public:
    TLDocument *currentDocument() const override { return m_doc; }
    QPrinter *printer() const override { return m_printer; }
    QSizeF printDrawingSize() const override { return m_drawing; }
    void exportPDFGantt() override { ++m_pdfExports; }
    QImage renderDrawing() override { return m_picture; }

    TLDocument *m_doc = nullptr;
    QPrinter *m_printer = nullptr;
    QSizeF m_drawing;
    int m_pdfExports = 0;
    QImage m_picture;
};

namespace BackstageFixture {

template <class Data> void fillList(QList<Data *> &list, const QStringList &names)
{
    qDeleteAll(list);
    list.clear();
    for (const QString &name : names) {
        auto *d = new Data;
        d->m_strTitle = name;
        list.append(d);
    }
}

// The word tables start-up fills for the exports: grid titles with "Predecessors", sheet
// names and the resource and assignment title lists.
inline void fillVocabulary()
{
    ProjectFixture::fillVocabulary();
    ProjectFixture::useFormats();
    RowColumnData::s_columnNames.insert(24, QStringLiteral("Predecessors"));
    XLSXDataBase::s_xmlNameList = QStringList({ "Task", "Resource", "Assignments" });
    WordDataBase::s_xmlNameList = QStringList({ "Task", "Resource" });
    const QStringList resources({ "ID", "Name", "Max Units", "Type", "Standard Rate" });
    const QStringList assignments({ "Task", "Resource", "Progress", "Work", "Unit" });
    ExcelTitles::s_strResourceList = resources;
    ExcelTitles::s_strWorkAssignList = assignments;
    WordTitles::s_strResourceList = resources;
    fillList(ExcelTitles::s_projectResTitles, resources);
    fillList(ExcelTitles::s_projectWorkTitls, assignments);
    fillList(WordTitles::s_projectResTitles, resources);
    fillList(WordTitles::s_projectWorkTitls, assignments);
}

} // namespace BackstageFixture
