#pragma once
// The refreshes the main window makes of a notification's changes, named as the dialogs'
// tests look for them.
#include "document/taskedits.h"

#include <QStringList>

inline QStringList refreshNames(unsigned int changes)
{
    QStringList names;
    if (changes & TLChange::Formats)
        names << QStringLiteral("formats");
    if (changes & (TLChange::Spans | TLChange::Shown | TLChange::Document))
        names << QStringLiteral("viewport");
    if (changes & (TLChange::History | TLChange::Document))
        names << QStringLiteral("undo buttons");
    if (changes & (TLChange::Current | TLChange::Selection | TLChange::Document))
        names << QStringLiteral("pages");
    if (changes & TLChange::ResourceSheet)
        names << QStringLiteral("resource tab");
    return names;
}
