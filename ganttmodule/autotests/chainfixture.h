#pragma once
// Generated plans laid out and settled as the idle window leaves a document; the chain of
// short tasks without resources is the plan the undo-memory tests push from its first task.
#include "document/actionmanager.h"
#include "document/tldocument.h"
#include "model/rowcolumndata.h"
#include "model/tltaskcollection.h"
#include "testsupport/tlprojectgenerator.h"

namespace ChainFixture {

// A generated plan laid out and settled as the idle window leaves a document it opened:
// bars, completed parts, late dates and the undo history's copies made.
inline void settleAsOpened(TLDocument &doc)
{
    while (doc.m_rowColumn->m_rowHeights.size() < doc.taskCount())
        doc.m_rowColumn->m_rowHeights.append(24.0);
    doc.m_autoZoom = false;
    doc.m_taskCollection->updateRageAndTaskPoint();
    doc.settleFirstWidths();
    doc.settleLateDates();
    while (!doc.m_actionManager.fillShadowSlice()) { }
}

inline void generate(TLDocument &doc, quint32 seed, int tasks)
{
    TLProjectGenerator::Options options;
    options.chain = true;
    options.resourceCount = 0;
    options.leafDurationSecs = 86400 / 8;
    TLProjectGenerator(seed, tasks, options).generate(doc);
    settleAsOpened(doc);
}

} // namespace ChainFixture
