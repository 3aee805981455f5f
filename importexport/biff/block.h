#ifndef OLESTORAGE_BLOCK_H
#define OLESTORAGE_BLOCK_H

#include "tlimportexport_export.h"

#include <QByteArray>
#include <QFile>

#include <cstddef>
#include <ios>
#include <vector>

class QString;

namespace OleStorage {

// One disk file seen as an array of equal-sized blocks numbered from 0, with the
// structural edits (swap, move, insert, erase) the compound file needs to keep
// its file free of holes.
class TLIMPORTEXPORT_EXPORT Block
{
public:
    static const unsigned int ReadMode = std::ios_base::in;
    static const unsigned int WriteMode = std::ios_base::out;

    Block();
    ~Block();
    Block(const Block &) = delete;
    Block &operator=(const Block &) = delete;

    bool Create(const wchar_t *filename);
    bool Create(const QString &filename);
    bool Open(const wchar_t *filename, unsigned int mode);
    bool Open(const QString &filename, unsigned int mode);
    bool Close();
    bool IsOpen() const;

    bool Read(size_t index, char *block);
    bool Write(size_t index, const char *block);
    bool Swap(size_t first, size_t second);
    bool Move(size_t from, size_t to);
    bool Insert(size_t index, const char *block);
    bool Erase(size_t index);
    bool Erase(std::vector<size_t> &indices);
    void UseBlockSize(size_t size);

    size_t BlockSize() const { return blockSize; }
    size_t BlockCount() const { return blockCount; }
    size_t FileSize() const { return fileSize; }
    unsigned int Mode() const { return mode; }
    bool CanRead() const { return IsOpen() && (mode & ReadMode); }
    bool CanWrite() const { return IsOpen() && (mode & WriteMode); }

private:
    void recount();

    // The name as the file system spells it (QFile::encodeName), never a locale conversion.
    QByteArray filename;
    unsigned int mode = 0;
    QFile file;
    size_t blockSize = 512;
    size_t blockCount = 0;
    size_t fileSize = 0;
};

} // namespace OleStorage

#endif
