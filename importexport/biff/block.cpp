/*
 * Turns block numbers into byte offsets in one open file and shifts block contents around for the
 * structural edits. Open fills the cached file size and block count, the writing methods keep them
 * in step with the disk, and Close resets them. Swap, Move and Insert are built on Read and Write,
 * which transfer whole blocks, while Erase addresses the file itself so that it can carry a
 * shorter last block along. Close also puts the block size back to 512, so UseBlockSize has to
 * follow Open.
 */
#include "biff/block.h"

#include <QFileInfo>
#include <QString>

#include <algorithm>

namespace OleStorage {

Block::Block() = default;

Block::~Block() { Close(); }

bool Block::Create(const wchar_t *filename)
{
    if (!filename)
        return false;
    return Create(QString::fromWCharArray(filename));
}

// Empties or creates the file with a short truncating open, then goes through Open, which accepts
// existing files only. An already open object is refused rather than closed.
bool Block::Create(const QString &name)
{
    if (IsOpen())
        return false;
    if (name.isEmpty())
        return false;
    QFile f(name);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    f.close();
    return Open(name, ReadMode | WriteMode);
}

bool Block::Open(const wchar_t *filename, unsigned int openMode)
{
    if (!filename)
        return false;
    return Open(QString::fromWCharArray(filename), openMode);
}

// Closes the current file before checking the arguments, so a failed call leaves the object
// closed.
bool Block::Open(const QString &name, unsigned int openMode)
{
    Close();
    if (!(openMode & (ReadMode | WriteMode)) || name.isEmpty())
        return false;
    // Only a plain file: opening a named pipe blocks until someone writes to it, and a
    // device never ends.
    if (!QFileInfo(name).isFile())
        return false;
    filename = QFile::encodeName(name);
    file.setFileName(name);
    // Writing never truncates here: Create empties the file itself. The file stays
    // open for the whole life of the block file instead of being reopened per write.
    QIODevice::OpenMode qmode = QIODevice::ExistingOnly | QIODevice::Unbuffered;
    qmode |= (openMode & WriteMode) ? QIODevice::ReadWrite : QIODevice::ReadOnly;
    if (!file.open(qmode)) {
        filename.clear();
        return false;
    }
    mode = openMode;
    fileSize = size_t(file.size());
    recount();
    return true;
}

bool Block::Close()
{
    if (file.isOpen())
        file.close();
    filename.clear();
    mode = 0;
    fileSize = 0;
    blockCount = 0;
    blockSize = 512;
    return !file.isOpen();
}

bool Block::IsOpen() const { return file.isOpen(); }

// Rounds up, so a partial last block is counted: 1000 bytes in blocks of 512 give 1 + 1 = 2.
void Block::recount() { blockCount = blockSize ? (fileSize / blockSize + (fileSize % blockSize ? 1 : 0)) : 0; }

void Block::UseBlockSize(size_t size)
{
    if (size == 0)
        return;
    blockSize = size;
    recount();
}

// Succeeds for a whole block only: a partial last block is within blockCount, but the short read
// makes this return false.
bool Block::Read(size_t index, char *block)
{
    if (!CanRead() || index >= blockCount || !block)
        return false;
    if (!file.seek(qint64(index * blockSize)))
        return false;
    return file.read(block, qint64(blockSize)) == qint64(blockSize);
}

// An index equal to blockCount is allowed and appends one block; anything further would leave a
// gap and is refused.
bool Block::Write(size_t index, const char *block)
{
    if (!CanWrite() || !block || index > blockCount)
        return false;
    if (!file.seek(qint64(index * blockSize)))
        return false;
    if (file.write(block, qint64(blockSize)) != qint64(blockSize))
        return false;
    // Rewriting an earlier block must not shrink the cached size, hence the maximum.
    fileSize = std::max(fileSize, (index + 1) * blockSize);
    recount();
    return true;
}

bool Block::Swap(size_t first, size_t second)
{
    if (!CanWrite() || first >= blockCount || second >= blockCount)
        return false;
    if (first == second)
        return true;
    std::vector<char> a(blockSize), b(blockSize);
    if (!Read(first, a.data()) || !Read(second, b.data()))
        return false;
    return Write(first, b.data()) && Write(second, a.data());
}

bool Block::Move(size_t from, size_t to)
{
    if (!CanWrite() || from >= blockCount || to >= blockCount)
        return false;
    if (from == to)
        return true;
    // Moving block 1 to 3 in A B C D keeps B aside, shifts C and D down and writes B last, giving
    // A C D B.
    std::vector<char> moving(blockSize), other(blockSize);
    if (!Read(from, moving.data()))
        return false;
    // Shift the blocks in between one place towards `from`, then drop the block at `to`.
    if (from < to) {
        for (size_t i = from; i < to; ++i) {
            if (!Read(i + 1, other.data()) || !Write(i, other.data()))
                return false;
        }
    } else {
        for (size_t i = from; i > to; --i) {
            if (!Read(i - 1, other.data()) || !Write(i, other.data()))
                return false;
        }
    }
    return Write(to, moving.data());
}

bool Block::Insert(size_t index, const char *block)
{
    if (!CanWrite() || !block || index > blockCount)
        return false;
    std::vector<char> buffer(blockSize);
    // Runs from the end downwards, so a block is copied up before its place is overwritten. The
    // first write appends, which grows blockCount, but i was set from the old count.
    for (size_t i = blockCount; i > index; --i) {
        if (!Read(i - 1, buffer.data()) || !Write(i, buffer.data()))
            return false;
    }
    return Write(index, block);
}

bool Block::Erase(size_t index)
{
    std::vector<size_t> one(1, index);
    return Erase(one);
}

bool Block::Erase(std::vector<size_t> &indices)
{
    if (!CanWrite())
        return false;
    // Works on a sorted copy without duplicates; the caller's list stays unchanged. With the order
    // known, checking the largest index covers the others before the file is touched.
    std::vector<size_t> sorted = indices;
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    if (sorted.empty())
        return true;
    if (sorted.back() >= blockCount)
        return false;
    // Compact in place: every kept block moves down over the erased ones.
    std::vector<char> buffer(blockSize);
    // Erasing 1 and 3 from A B C D E copies C to 1 and E to 2; the resize below then cuts the file
    // after three blocks.
    size_t target = sorted.front();
    size_t next = 0;
    for (size_t i = sorted.front(); i < blockCount; ++i) {
        if (next < sorted.size() && sorted[next] == i) {
            ++next;
            continue;
        }
        const qint64 start = qint64(i * blockSize);
        // The last block may be shorter than blockSize, so just the bytes that exist are moved.
        const qint64 length = std::min<qint64>(qint64(blockSize), qint64(fileSize) - start);
        if (!file.seek(start) || file.read(buffer.data(), length) != length)
            return false;
        if (!file.seek(qint64(target * blockSize)) || file.write(buffer.data(), length) != length)
            return false;
        ++target;
    }
    const size_t removed = sorted.size();
    // A partial last block counts as a whole one when erased.
    const size_t lastPartial = fileSize % blockSize;
    size_t newSize;
    // With 1300 bytes in blocks of 512 the last block holds 276. Erasing blocks 0 and 2 leaves
    // 1300 - 276 - 512 = 512 bytes, while erasing block 0 alone leaves 788.
    if (lastPartial && next && sorted.back() == blockCount - 1)
        newSize = fileSize - lastPartial - (removed - 1) * blockSize;
    else
        newSize = fileSize - removed * blockSize;
    if (!file.resize(qint64(newSize)))
        return false;
    fileSize = newSize;
    recount();
    return true;
}

} // namespace OleStorage
