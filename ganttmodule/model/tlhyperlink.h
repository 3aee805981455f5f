/*
 * Declares a link as a plain record with open fields, and the sheet that owns a task's links. The
 * link's methods only interpret its fields and change none of them; the sheet hands out raw
 * pointers that it goes on owning. Such a pointer lasts until its link is deleted or the sheet is
 * cleared, assigned to or destroyed.
 */
#ifndef TLHYPERLINK_H
#define TLHYPERLINK_H

#include "tlganttmodule_export.h"

#include <QList>
#include <QString>
#include <QVector>

class QDataStream;
class QDomElement;
class TLDocumentBase;

// One hyperlink of a task: to a task of this project, a file (maybe a task in
// another project file), an internet address or a folder.
class TLGANTTMODULE_EXPORT TLHyperlink
{
public:
    // The numbers are written to XML and to the stream as they stand, so changing one would alter
    // the meaning of saved links.
    enum Kind
    {
        NoKind = 0,
        ThisProject = 1,
        File = 2,
        Internet = 3,
        Folder = 4
    };

    TLHyperlink() = default;

    static int hyperlinkType(const QString &address);
    static bool isProjectFile(const QString &path);

    QString linkedTaskName() const;
    QString linkedPageName() const;
    QString getWebPageUrl() const;
    QString addressReal(TLDocumentBase *doc, bool absolute) const;

    int ID = 0;
    // A plain int, not a Kind: reading stores whatever number it finds, unchecked against the
    // enum.
    int Type = ThisProject;
    bool Default = false;
    QString Name;
    QString Description;
    QString Address;
    QString SubAddress;
    QString RelatAddress;
    QString ExtraInfo;
};

// A task's list of hyperlinks; owns them.
class TLGANTTMODULE_EXPORT TLHyperlinkSheet
{
public:
    TLHyperlinkSheet() = default;
    TLHyperlinkSheet(const TLHyperlinkSheet &other);
    TLHyperlinkSheet &operator=(const TLHyperlinkSheet &other);
    ~TLHyperlinkSheet();

    void clear();
    void assign(const TLHyperlinkSheet &other);
    void assignFrom(QVector<TLHyperlink> &links);
    TLHyperlink *autoAddHyperlink();
    void appendHyperlink(TLHyperlink *link);
    bool isNameExist(int index, const QString &name) const;
    bool reNameHyperlink(int index, const QString &name);
    bool deleteHyperlink(int index);
    void deleteHyperlinkSheet();
    TLHyperlink *getByName(const QString &name, bool caseSensitive) const;
    TLHyperlink *getByID(int id) const;

    int count() const { return m_hyperlinks.size(); }
    bool isEmpty() const { return m_hyperlinks.isEmpty(); }
    // Null for an index outside the list.
    TLHyperlink *at(int index) const;
    const QList<TLHyperlink *> &hyperlinks() const { return m_hyperlinks; }

    void saveTo(QDomElement &task, unsigned int version) const;
    void parse(const QDomElement &hyperlinks, unsigned int version);
    void write(QDataStream &stream) const;
    void read(QDataStream &stream);

private:
    // Holds no null entries, which the loops over it rely on: they use each pointer without a
    // check.
    QList<TLHyperlink *> m_hyperlinks;
};

#endif
