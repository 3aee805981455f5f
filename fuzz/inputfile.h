// The readers of compound files read from a path: each input is written to one
// temporary file, made once and reused for every run.
#ifndef INPUTFILE_H
#define INPUTFILE_H

#include <QTemporaryFile>

#include <cstddef>
#include <cstdint>
#include <string>

inline std::wstring inputFile(const uint8_t *data, size_t size)
{
    static QTemporaryFile *file = [] {
        auto *f = new QTemporaryFile;
        f->open();
        return f;
    }();
    file->resize(0);
    file->seek(0);
    file->write(reinterpret_cast<const char *>(data), qint64(size));
    file->flush();
    return file->fileName().toStdWString();
}

#endif
