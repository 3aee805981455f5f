// "Task" elements as document.xml and the task clipboard carry them: read into a
// document, looked up by id and row, and written again.
#include "testsupport/tlprojectgenerator.h"

#include <QCoreApplication>

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 1 << 20)
        return 0;
    TLDocument doc;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size));
    if (!TLProjectGenerator::readTaskElements(doc, bytes))
        return 0;
    for (const TLTaskInfo *task : doc.taskList()) {
        doc.getPosByID(task->ID);
        doc.getRowByTaskID(task->ID);
        for (unsigned int id : task->Predecessors)
            doc.getTaskInfoByID(id);
    }
    doc.visibleRowCount();
    TLProjectGenerator::writeTaskElements(doc);
    return 0;
}
