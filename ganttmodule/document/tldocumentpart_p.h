#ifndef TLDOCUMENTPART_P_H
#define TLDOCUMENTPART_P_H

#include <QDomDocument>
#include <QFile>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

class ActionManager;
class QDomElement;
class TLDocument;
class TLTaskInfo;

// Everything the document part writes, apart from the document: the options as the texts
// they are written as, the tasks (the document's own, or copies of them), the sheet parts
// built as a tree and the line style.
struct TLDocumentPart
{
    QString guid;
    std::vector<std::pair<const char *, QString>> options;
    std::vector<const TLTaskInfo *> tasks;
    // The copies the tasks point to, when they are copies: most of them shared with the undo
    // history, which holds a copy of every task as it stood when last compared, and never
    // changes a copy that another holder shares.
    std::vector<std::shared_ptr<const TLTaskInfo>> copies;
    QDomDocument sheet;
    QString lineIndex;
    QString lineColor;
    QString lineWidth;
    QString lineRoundSize;
};

// What writing the part into its file gave, for the thread that judges it.
struct TLDocumentPartWritten
{
    bool opened = false;
    bool written = false;
    bool readable = true;
    int code = 0;
    qint64 size = 0;
    QFile::FileError fileError = QFile::NoError;
};

// What the document part writes, taken from `doc` as it stands, with the document's own tasks.
void takeDocumentPartOf(const TLDocument &doc, TLDocumentPart &part);
// The part's tasks replaced by copies, so that it can be written where the document is not
// read; with `history` (the document's undo history), its copies of the tasks, brought up to
// the tasks first, rather than new ones.
void takeTaskCopiesOf(const TLDocument &doc, TLDocumentPart &part, ActionManager *history);
// The parts after the task list that other classes build as DOM trees.
void appendSheetPartsOf(const TLDocument &doc, QDomDocument &xml, QDomElement &root);
// Writes the part to `path`; reads nothing but the part, so it runs on any thread.
TLDocumentPartWritten writeDocumentPartFile(const TLDocumentPart &part, const QString &path);
// Why the written part may not go into a package (the system's error number, or one of
// TLDocument's Save... reasons); 0 when it may.
int documentPartError(const TLDocumentPartWritten &written);
// Frees the copies no one else holds (on the writer's thread, once the part is written); the
// others are left for their last holder.
void releaseUnsharedCopies(TLDocumentPart &part);

#endif
