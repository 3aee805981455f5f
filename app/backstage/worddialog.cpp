/*
 * Hands the Word export's type, title lists and XML names to TitleListsDialog, and words the map's
 * title by whether the dialog exports.
 */
#include "backstage/worddialog.h"

#include "wordpdf/worddatabase.h"

WordDialog::WordDialog(WordTitles::ExportType type, QWidget *parent, bool isExport)
    : TitleListsDialog<WordData>(parent, isExport,
        { &WordTitles::s_nType, 1,
            { &WordTitles::s_projectTaskTitles, &WordTitles::s_projectResTitles, &WordTitles::s_projectWorkTitls },
            { &WordTitles::s_WordTaskTitles, &WordTitles::s_WordResourceTitles, &WordTitles::s_WordWorkTitles },
            &WordDataBase::s_xmlNameList })
{
    // In this body, unlike in the base constructor, virtual calls reach this class's mapTitle and
    // fileSideName.
    build(type);
}

QString WordDialog::mapTitle() const
{
    return isExport() ? tr("Quillfern Tavloplan Map Word") : tr("Word Map Quillfern Tavloplan");
}

QString WordDialog::fileSideName() const { return tr("Word"); }
