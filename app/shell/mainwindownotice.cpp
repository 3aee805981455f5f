// The one box that tells what the document could not keep as a file or an edit said it.
#include "shell/mainwindow.h"

#include "widgets/msgbox.h"

#include "document/tldocument.h"

#include <QDateTime>
#include <QLocale>

#include <climits>

namespace {
// The first `shown` entries, one a line, and how many more there are.
QStringList listed(const QStringList &entries, int shown)
{
    QStringList lines = entries.mid(0, shown);
    if (entries.size() > shown)
        lines << MainWindow::tr("... and %1 more").arg(entries.size() - shown);
    return lines;
}
} // namespace

void MainWindow::tellNotice(TLDocument *doc, const QString &title)
{
    if (!doc)
        return;
    const TLDocumentBase::Notice notice = doc->takeNotice();
    if (notice.isEmpty())
        return;
    QStringList lines;
    if (!notice.droppedLinks.isEmpty()) {
        lines << tr("These links closed a loop and were removed:");
        lines << listed(notice.droppedLinks, 10);
    }
    if (!notice.heldTasks.isEmpty()) {
        if (!lines.isEmpty())
            lines << QString();
        const QDate last = QDateTime::fromSecsSinceEpoch(UINT_MAX).date();
        lines << tr("These tasks could not be placed after their predecessors: they would pass %1, the last "
                    "date a task can take, and are held there:")
                     .arg(QLocale().toString(last, QLocale::LongFormat));
        lines << listed(notice.heldTasks, 10);
    }
    if (!notice.durationsKept.isEmpty()) {
        if (!lines.isEmpty())
            lines << QString();
        lines << tr("The workbook carries no working time (holidays, working days and hours), and this plan's "
                    "differs from the one it was written with. These tasks keep the durations, work and cost "
                    "the workbook gives them; their finishes follow this plan's working time:");
        lines << listed(notice.durationsKept, 10);
    }
    // A box over a window still half built: the whole window stands behind it.
    finishBuilding();
    MsgBox::information(this, title, lines.join(QLatin1Char('\n')));
}
