/*
 * Reads and edits a compound file, a container whose storages and streams are kept in fixed-size
 * sectors chained through allocation tables. Open loads the header, then the tables, then the
 * directory, as each step needs the one before. A path operation finds its node in the tree,
 * changes entries and chains in memory, writes stream data through WriteData and ends in SaveAll.
 * Freed sectors are cut out of the file, so the numbers of later ones drop and their holders must
 * be renumbered. Small streams share one mini stream, which is the root entry's own sector chain.
 * Errors deep in a write are collected in the failed flag.
 */
#include "biff/compoundfile.h"

#include "biff/littleendian.h"

#include <QFile>
#include <QString>

#include <algorithm>
#include <cstring>
#include <unordered_set>

namespace OleStorage {

using namespace LittleEndian;

namespace {
    const unsigned char kSignature[8] = { 0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1 };
    // The size of one directory entry on disk; a 512-byte sector holds four of them.
    const size_t kEntryBytes = 128;
    // The name array has 32 places, and the last is kept for the terminating zero.
    const size_t kMaxNameLength = 31;

    bool hasLeadingSeparator(const std::wstring &path) { return !path.empty() && path[0] == L'\\'; }

    // The index r takes once the sorted, unique indices below it are removed from its
    // table; the negative markers (free, end of chain) stay as they are.
    int32_t shiftedIndex(const std::vector<size_t> &removedSorted, int32_t r)
    {
        if (r < 0)
            return r;
        // With 2 and 5 removed, index 7 has two removed ones below it and becomes 5, while index 3
        // becomes 2.
        const size_t below
            = size_t(std::lower_bound(removedSorted.begin(), removedSorted.end(), size_t(r)) - removedSorted.begin());
        return int32_t(size_t(r) - below);
    }

    // Drops the removed entries of an allocation table: chains skip them (a link to one
    // takes that entry's own successor), later entries move down and free ones fill the end.
    void compactTable(std::vector<int32_t> &table, const std::vector<size_t> &removedSorted, int32_t freeSector)
    {
        // For the chain 0, 1, 2 with entry 1 removed, entry 0 first takes over the link to 2. Then
        // entry 1 is erased, and the last pass turns the link 2 into 1, so the chain reads 0, 1.
        std::vector<bool> removed(table.size(), false);
        for (size_t i : removedSorted) {
            if (i < removed.size())
                removed[i] = true;
        }
        for (size_t i = 0; i < table.size(); ++i) {
            if (removed[i])
                continue;
            int32_t v = table[i];
            // Several neighbours in a chain may be removed together, so links are followed until a
            // kept entry or a marker turns up. The removed entries still hold their old links
            // during this pass. The guard ends the walk if removed entries link in a circle.
            size_t guard = 0;
            while (v >= 0 && size_t(v) < removed.size() && removed[size_t(v)] && guard++ <= removedSorted.size())
                v = table[size_t(v)];
            table[i] = v;
        }
        // Going from the highest index down keeps the lower positions valid while entries are
        // erased. A free entry is appended for each erased one, so the table keeps its length and
        // still fills whole sectors.
        for (auto it = removedSorted.rbegin(); it != removedSorted.rend(); ++it) {
            if (*it < table.size()) {
                table.erase(table.begin() + long(*it));
                table.push_back(freeSector);
            }
        }
        // Links are renumbered last, because the skipping above works with the old numbers.
        for (int32_t &v : table)
            v = shiftedIndex(removedSorted, v);
    }
} // namespace

std::wstring wideFromNarrow(const char *text)
{
    if (!text)
        return std::wstring();
    return QFile::decodeName(text).toStdWString();
}

// ---------------------------------------------------------------- Header

CompoundFile::Header::Header()
{
    // The defaults describe the smallest container, as Create lays it out: sector 0 holds the
    // allocation table and sector 1 the directory. There is no small-block table and no extension
    // sector yet. The shifts 9 and 6 stand for 512-byte sectors and 64-byte small blocks.
    std::memcpy(signature, kSignature, 8);
    std::fill(classId, classId + 4, 0u);
    minorVersion = 0x003B;
    majorVersion = 3;
    byteOrder = 0xFFFE;
    sectorShift = 9;
    smallBlockShift = 6;
    reserved1 = 0;
    reserved2 = 0;
    batSectorCount = 1;
    directoryStart = 1;
    reserved3 = 0;
    miniStreamCutoff = 4096;
    sbatStart = EndOfChain;
    sbatSectorCount = 0;
    batExtensionStart = EndOfChain;
    batExtensionCount = 0;
    batSectors[0] = 0;
    std::fill(batSectors + 1, batSectors + 109, int32_t(FreeSector));
    sectorBytes = 512;
    smallBlockBytes = 64;
}

// Derives the byte sizes from the shifts. A shift outside the range falls back to the default
// size, which keeps the shift operation defined and the sizes above zero, as SectorCount divides
// by one of them. LoadHeader is stricter about what it accepts.
void CompoundFile::Header::Initialize()
{
    sectorBytes = (sectorShift >= 7 && sectorShift <= 16) ? (size_t(1) << sectorShift) : 512;
    smallBlockBytes = (smallBlockShift >= 2 && smallBlockShift <= 12) ? (size_t(1) << smallBlockShift) : 64;
}

bool CompoundFile::Header::HasSignature() const { return std::memcmp(signature, kSignature, 8) == 0; }

// Fills exactly 512 bytes: the table of 109 sector numbers starts at offset 76, and 76 + 4 * 109 =
// 512. The offsets must match those in Read.
void CompoundFile::Header::Write(char *p) const
{
    std::memcpy(p, signature, 8);
    for (int i = 0; i < 4; ++i)
        put32(p + 8 + 4 * i, classId[i]);
    put16(p + 24, minorVersion);
    put16(p + 26, majorVersion);
    put16(p + 28, byteOrder);
    put16(p + 30, sectorShift);
    put32(p + 32, smallBlockShift);
    put32(p + 36, reserved1);
    put32(p + 40, reserved2);
    put32(p + 44, uint32_t(batSectorCount));
    put32(p + 48, uint32_t(directoryStart));
    put32(p + 52, reserved3);
    put32(p + 56, miniStreamCutoff);
    put32(p + 60, uint32_t(sbatStart));
    put32(p + 64, uint32_t(sbatSectorCount));
    put32(p + 68, uint32_t(batExtensionStart));
    put32(p + 72, uint32_t(batExtensionCount));
    for (int i = 0; i < 109; ++i)
        put32(p + 76 + 4 * i, uint32_t(batSectors[i]));
}

void CompoundFile::Header::Read(const char *p)
{
    std::memcpy(signature, p, 8);
    for (int i = 0; i < 4; ++i)
        classId[i] = u32(p + 8 + 4 * i);
    minorVersion = u16(p + 24);
    majorVersion = u16(p + 26);
    byteOrder = u16(p + 28);
    sectorShift = u16(p + 30);
    smallBlockShift = u32(p + 32);
    reserved1 = u32(p + 36);
    reserved2 = u32(p + 40);
    batSectorCount = i32(p + 44);
    directoryStart = i32(p + 48);
    reserved3 = u32(p + 52);
    miniStreamCutoff = u32(p + 56);
    sbatStart = i32(p + 60);
    sbatSectorCount = i32(p + 64);
    batExtensionStart = i32(p + 68);
    batExtensionCount = i32(p + 72);
    for (int i = 0; i < 109; ++i)
        batSectors[i] = i32(p + 76 + 4 * i);
    // The byte sizes are not stored in the file, so they have to be worked out again from the
    // shifts just read.
    Initialize();
}

// ---------------------------------------------------------------- Property

CompoundFile::Property::Property()
{
    std::fill(name, name + 32, wchar_t(0));
    nameBytes = 0;
    // The code tells entries apart by type: 1 is a directory, 2 a stream, 5 the root and 0 an
    // empty slot. In the links below, -1 means that there is none.
    type = 1;
    color = 1;
    leftSibling = -1;
    rightSibling = -1;
    child = -1;
    std::fill(classId, classId + 4, 0u);
    stateBits = 0;
    created[0] = created[1] = 0;
    modified[0] = modified[1] = 0;
    firstBlock = EndOfChain;
    size = 0;
}

void CompoundFile::Property::Read(const char *p)
{
    for (int i = 0; i < 32; ++i)
        name[i] = wchar_t(u16(p + 2 * i));
    name[31] = 0; // a name holds at most 31 characters, whatever the file says
    nameBytes = u16(p + 64);
    type = uint8_t(p[66]);
    color = uint8_t(p[67]);
    leftSibling = i32(p + 68);
    rightSibling = i32(p + 72);
    child = i32(p + 76);
    for (int i = 0; i < 4; ++i)
        classId[i] = u32(p + 80 + 4 * i);
    stateBits = u32(p + 96);
    created[0] = u32(p + 100);
    created[1] = u32(p + 104);
    modified[0] = u32(p + 108);
    modified[1] = u32(p + 112);
    firstBlock = i32(p + 116);
    size = i32(p + 120);
}

void CompoundFile::Property::Write(char *p) const
{
    // A name unit takes two bytes on disk whatever the width of wchar_t, so just the low 16 bits
    // are written.
    for (int i = 0; i < 32; ++i)
        put16(p + 2 * i, uint16_t(uint32_t(name[i]) & 0xFFFF));
    put16(p + 64, nameBytes);
    p[66] = char(type);
    p[67] = char(color);
    put32(p + 68, uint32_t(leftSibling));
    put32(p + 72, uint32_t(rightSibling));
    put32(p + 76, uint32_t(child));
    for (int i = 0; i < 4; ++i)
        put32(p + 80 + 4 * i, classId[i]);
    put32(p + 96, stateBits);
    put32(p + 100, created[0]);
    put32(p + 104, created[1]);
    put32(p + 108, modified[0]);
    put32(p + 112, modified[1]);
    put32(p + 116, uint32_t(firstBlock));
    put32(p + 120, uint32_t(size));
    put32(p + 124, 0);
}

// Stops at the first zero or after 31 characters; the stored nameBytes is not consulted, so a
// wrong value in a file has no effect here.
std::wstring CompoundFile::Property::Name() const
{
    size_t n = 0;
    while (n < kMaxNameLength && name[n])
        ++n;
    return std::wstring(name, n);
}

void CompoundFile::Property::SetName(const std::wstring &text)
{
    std::fill(name, name + 32, wchar_t(0));
    const size_t n = std::min(text.size(), kMaxNameLength);
    std::copy(text.begin(), text.begin() + long(n), name);
    // The length is in bytes and includes the terminating zero: the 10 characters of "Root Entry"
    // give 22.
    nameBytes = uint16_t((n + 1) * 2);
}

// ---------------------------------------------------------------- PropertyTree

CompoundFile::PropertyTree::PropertyTree(PropertyTree *parentNode, Property *entry, size_t position)
    : parent(parentNode)
    , self(entry)
    , index(position)
{
}

CompoundFile::PropertyTree::~PropertyTree()
{
    // A worklist rather than recursion: a file may nest storages very deeply.
    std::vector<PropertyTree *> work;
    work.swap(children);
    while (!work.empty()) {
        PropertyTree *node = work.back();
        work.pop_back();
        work.insert(work.end(), node->children.begin(), node->children.end());
        // The children are on the worklist now. Clearing the list first keeps the node's own
        // destructor from deleting them a second time. The directory entries the nodes point to
        // are not owned by the tree; Close deletes those.
        node->children.clear();
        delete node;
    }
}

// ---------------------------------------------------------------- life

CompoundFile::CompoundFile()
    : block(512)
{
}

CompoundFile::~CompoundFile() { Close(); }

// An open disk file is not enough: the root exists once the directory has been set up or loaded.
bool CompoundFile::IsOpen() const { return file.IsOpen() && root; }

bool CompoundFile::IsWritable() const { return IsOpen() && file.CanWrite(); }

bool CompoundFile::Create(const char *filename)
{
    if (!filename)
        return false;
    return Create(QFile::decodeName(filename).toStdWString().c_str());
}

bool CompoundFile::Open(const char *filename, unsigned int mode)
{
    if (!filename)
        return false;
    return Open(QFile::decodeName(filename).toStdWString().c_str(), mode);
}

// Builds an empty container in memory and writes it out: the header, one allocation sector and one
// directory sector holding the root entry. A container that is already open is closed first, and a
// failed write closes the new one again.
bool CompoundFile::Create(const wchar_t *filename)
{
    Close();
    // A container that could not reach a file is not set up at all, so that nothing
    // later reports success for data that was never written.
    if (!file.Create(filename))
        return false;
    header = Header();
    block.assign(header.sectorBytes, 0);
    failed = false;
    forgetFreeHints();
    // The first table sector describes itself in entry 0, and the directory in sector 1 is a chain
    // of one.
    bat.assign(EntriesPerSector(), FreeSector);
    bat[0] = BatSector;
    bat[1] = EndOfChain;
    batSectorList.assign(1, 0);
    extensionSectors.clear();
    sbatSectors.clear();
    sbat.clear();

    Property *rootEntry = new Property;
    rootEntry->SetName(L"Root Entry");
    rootEntry->type = 5;
    properties.push_back(rootEntry);
    root = new PropertyTree(nullptr, rootEntry, 0);
    workingDirectory = root;

    std::vector<char> zero(header.sectorBytes, 0);
    // Sector n lies at block n + 1 behind the header, and blocks can only be appended one after
    // another. So the header and two zeroed sectors are laid down first, and SaveAll then fills
    // them with the real contents. Putting the call before "&& ok" runs the later steps even after
    // a failure.
    bool ok = SaveHeader();
    ok = PlaceSector(0, zero.data()) && ok;
    ok = PlaceSector(1, zero.data()) && ok;
    ok = SaveAll() && ok;
    if (!ok) {
        Close();
        return false;
    }
    return true;
}

bool CompoundFile::Open(const wchar_t *filename, unsigned int mode)
{
    Close();
    if (!file.Open(filename, mode))
        return false;
    // Reading is required even for a caller that wants to write, since edits start from the loaded
    // tables. The order matters: the header gives the sector size, the tables give the chains, and
    // the directory is read through such a chain. Close frees whatever a failed step has built so
    // far.
    if (!(mode & Block::ReadMode) || !LoadHeader() || !LoadBAT() || !LoadProperties()) {
        Close();
        return false;
    }
    workingDirectory = root;
    return true;
}

// Returns the object to its initial state and writes nothing, because the changing operations save
// before they return. It also works on an object that was not opened or was loaded halfway.
bool CompoundFile::Close()
{
    forgetFreeHints();
    bat.clear();
    sbat.clear();
    batSectorList.clear();
    extensionSectors.clear();
    sbatSectors.clear();
    trackedStarts.clear();
    trackedSmallStarts.clear();
    delete root;
    root = nullptr;
    // The entries are owned by this list, and the tree deleted above only pointed to them.
    for (Property *p : properties)
        delete p;
    properties.clear();
    while (!directoryStack.empty())
        directoryStack.pop();
    workingDirectory = nullptr;
    header = Header();
    block.assign(512, 0);
    failed = false;
    return file.Close();
}

size_t CompoundFile::SectorCount() const
{
    // Counts whole sectors and leaves out the header's block: a file of 2048 bytes with 512-byte
    // sectors has 4 - 1 = 3, numbered 0 to 2. Trailing bytes that do not fill a sector are
    // ignored.
    const size_t whole = file.FileSize() / header.sectorBytes;
    return whole ? whole - 1 : 0;
}

// ---------------------------------------------------------------- header and tables

bool CompoundFile::LoadHeader()
{
    // The header's fields take 512 bytes whatever the sector size, and this read relies on the
    // block size Close has set back to 512.
    std::vector<char> first(512);
    if (!file.Read(0, first.data()))
        return false;
    header.Read(first.data());
    if (!header.HasSignature())
        return false;
    // Only the sizes of the published versions: anything else is not a container we can walk.
    if ((header.sectorShift != 9 && header.sectorShift != 12) || header.smallBlockShift != 6)
        return false;
    block.assign(header.sectorBytes, 0);
    // From here on the header takes up one full sector, so with 4096-byte sectors, sector 0 starts
    // at byte 4096.
    file.UseBlockSize(header.sectorBytes);
    return file.BlockCount() >= 1;
}

// Counts and starts are taken afresh from the lists in memory, so the lists are what the rest of
// the code has to maintain. The directory start is the exception: it must already be right in the
// header. With large sectors the bytes after the first 512 are written as zeros.
bool CompoundFile::SaveHeader()
{
    header.batSectorCount = int32_t(batSectorList.size());
    for (size_t i = 0; i < 109; ++i)
        header.batSectors[i] = i < batSectorList.size() ? batSectorList[i] : int32_t(FreeSector);
    header.batExtensionCount = int32_t(extensionSectors.size());
    header.batExtensionStart = extensionSectors.empty() ? int32_t(EndOfChain) : extensionSectors.front();
    header.sbatSectorCount = int32_t(sbatSectors.size());
    header.sbatStart = sbatSectors.empty() ? int32_t(EndOfChain) : sbatSectors.front();
    std::fill(block.begin(), block.end(), 0);
    header.Write(block.data());
    return file.Write(0, block.data());
}

bool CompoundFile::LoadBAT()
{
    const size_t sectors = SectorCount();
    const size_t perSector = EntriesPerSector();
    // A table cannot have more sectors than the file. This check also bounds the loops and the
    // memory reserved below, whatever count the header states.
    if (header.batSectorCount < 0 || size_t(header.batSectorCount) > sectors)
        return false;
    const size_t wanted = size_t(header.batSectorCount);
    std::vector<char> buffer(header.sectorBytes);
    forgetFreeHints();

    batSectorList.clear();
    for (size_t i = 0; i < wanted && i < 109; ++i)
        batSectorList.push_back(header.batSectors[i]);
    // Further BAT sectors are listed in a chain of extension sectors, 127 numbers and
    // a link each; the chain is followed, never assumed to be consecutive.
    extensionSectors.clear();
    std::unordered_set<int32_t> seen;
    int32_t next = header.batExtensionStart;
    // Reads until the stated number of table sectors is listed. A link that is out of range or was
    // met before ends the load, so a looping chain cannot keep this running.
    while (batSectorList.size() < wanted) {
        if (next < 0 || size_t(next) >= sectors || !seen.insert(next).second)
            return false;
        if (!file.Read(size_t(next) + 1, buffer.data()))
            return false;
        extensionSectors.push_back(next);
        for (size_t j = 0; j + 1 < perSector && batSectorList.size() < wanted; ++j)
            batSectorList.push_back(i32(buffer.data() + 4 * j));
        next = i32(buffer.data() + 4 * (perSector - 1));
    }
    bat.clear();
    bat.reserve(wanted * perSector);
    // The sectors are joined in list order, which makes the position in bat the sector number.
    // With 128 entries per sector, sector 300 is entry 44 of the third table sector, as 300 - 256
    // = 44.
    for (int32_t s : batSectorList) {
        if (s < 0 || size_t(s) >= sectors || !file.Read(size_t(s) + 1, buffer.data()))
            return false;
        for (size_t j = 0; j < perSector; ++j)
            bat.push_back(i32(buffer.data() + 4 * j));
    }
    // The SBAT is an ordinary sector chain.
    std::vector<size_t> chain;
    // This works only now that bat is complete. The chain itself decides how many sectors are
    // read, not the count in the header.
    if (!GetBlockIndices(header.sbatStart, chain, true))
        return false;
    sbatSectors.clear();
    sbat.clear();
    for (size_t s : chain) {
        if (s >= sectors || !file.Read(s + 1, buffer.data()))
            return false;
        sbatSectors.push_back(int32_t(s));
        for (size_t j = 0; j < perSector; ++j)
            sbat.push_back(i32(buffer.data() + 4 * j));
    }
    return true;
}

// Writes both tables and the extension sectors to the places recorded in the sector lists. The
// shared block buffer is filled completely for each sector, so nothing of the previous one is left
// in it. A failed write does not stop the others, but makes the result false.
bool CompoundFile::SaveBAT()
{
    const size_t perSector = EntriesPerSector();
    bool ok = true;
    for (size_t i = 0; i < batSectorList.size(); ++i) {
        for (size_t j = 0; j < perSector; ++j) {
            const size_t k = i * perSector + j;
            put32(block.data() + 4 * j, uint32_t(k < bat.size() ? bat[k] : int32_t(FreeSector)));
        }
        ok = file.Write(size_t(batSectorList[i]) + 1, block.data()) && ok;
    }
    for (size_t e = 0; e < extensionSectors.size(); ++e) {
        for (size_t j = 0; j + 1 < perSector; ++j) {
            // The first 109 numbers are in the header, and an extension sector of 512 bytes holds
            // 127 more. The second one (e = 1) therefore starts at number 109 + 127 = 236.
            const size_t k = 109 + e * (perSector - 1) + j;
            put32(block.data() + 4 * j, uint32_t(k < batSectorList.size() ? batSectorList[k] : int32_t(FreeSector)));
        }
        const int32_t link = e + 1 < extensionSectors.size() ? extensionSectors[e + 1] : int32_t(EndOfChain);
        put32(block.data() + 4 * (perSector - 1), uint32_t(link));
        ok = file.Write(size_t(extensionSectors[e]) + 1, block.data()) && ok;
    }
    for (size_t i = 0; i < sbatSectors.size(); ++i) {
        for (size_t j = 0; j < perSector; ++j) {
            const size_t k = i * perSector + j;
            put32(block.data() + 4 * j, uint32_t(k < sbat.size() ? sbat[k] : int32_t(FreeSector)));
        }
        ok = file.Write(size_t(sbatSectors[i]) + 1, block.data()) && ok;
    }
    return ok;
}

// Collects the blocks of a chain in stream order, from the sector table or the small-block table.
// An end mark as the start is a valid empty chain. After a failure the list may hold the part
// walked so far, so callers must check the result.
bool CompoundFile::GetBlockIndices(int32_t start, std::vector<size_t> &indices, bool isBig) const
{
    indices.clear();
    if (start == EndOfChain)
        return true;
    const std::vector<int32_t> &table = isBig ? bat : sbat;
    // Every link is checked: a chain that leaves the table, or comes back to a block it
    // already passed, is a damaged file rather than an endless walk.
    std::vector<bool> visited(table.size(), false);
    int32_t current = start;
    while (current != EndOfChain) {
        if (current < 0 || size_t(current) >= table.size() || visited[size_t(current)])
            return false;
        visited[size_t(current)] = true;
        indices.push_back(size_t(current));
        current = table[size_t(current)];
    }
    return true;
}

// Finds a free entry, growing the table once if there is none, and returns -1 with failed set when
// that does not work either. The entry is marked as an end of chain at once, so the next call
// cannot hand it out again; linking it to a chain is up to the caller.
size_t CompoundFile::GetFreeBlockIndex(bool isBig)
{
    size_t &from = isBig ? bigFreeFrom : smallFreeFrom;
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::vector<int32_t> &table = isBig ? bat : sbat;
        // The search starts at a remembered position below which nothing is free. Code that frees
        // entries has to call forgetFreeHints, or the freed ones would be passed over.
        from = std::min(from, table.size());
        auto it = std::find(table.begin() + long(from), table.end(), int32_t(FreeSector));
        if (it != table.end()) {
            *it = EndOfChain;
            from = size_t(it - table.begin()) + 1;
            return size_t(it - table.begin());
        }
        // The new entries are appended, so the second attempt starts right at them.
        from = table.size();
        if (!ExpandBATArray(isBig))
            break;
    }
    failed = true;
    return size_t(-1);
}

void CompoundFile::LinkBlocks(size_t from, size_t to, bool isBig)
{
    std::vector<int32_t> &table = isBig ? bat : sbat;
    if (from < table.size())
        table[from] = int32_t(to);
}

bool CompoundFile::PlaceSector(size_t sector, const char *data)
{
    // Sectors are only ever added at the end of the used ones, so placing one is an
    // append (or a rewrite of a free sector inside a file written elsewhere).
    std::vector<char> zero;
    // Block::Write goes at most one block past the end, so a gap before the wanted sector is
    // filled with zero sectors one by one.
    while (SectorCount() < sector) {
        zero.assign(header.sectorBytes, 0);
        if (!file.Write(SectorCount() + 1, zero.data()))
            return false;
    }
    return file.Write(sector + 1, data);
}

// Adds one sector's worth of free entries to a table. A new sector table sector describes itself,
// whereas a new small-block table sector is an ordinary sector taken from the first table.
bool CompoundFile::ExpandBATArray(bool isBig)
{
    const size_t perSector = EntriesPerSector();
    std::vector<char> empty(header.sectorBytes, char(0xFF));
    if (isBig) {
        if (bat.size() >= size_t(INT32_MAX) - 2 * perSector)
            return false;
        // The new sector gets the first number the table does not cover yet. With 128 entries that
        // is sector 128, and its own entry is the first one in it.
        const size_t s = bat.size();
        batSectorList.push_back(int32_t(s));
        bat.push_back(BatSector);
        bat.insert(bat.end(), perSector - 1, FreeSector);
        bool ok = PlaceSector(s, empty.data());
        if (batSectorList.size() > 109) {
            // Past the header's 109 slots the BAT sectors are listed in extension sectors.
            const size_t listed = batSectorList.size() - 109;
            // Rounds up to whole extension sectors of perSector - 1 numbers. With 128 entries per
            // sector, 127 listed sectors need (127 + 126) / 127 = 1, and 128 need 254 / 127 = 2.
            const size_t needed = (listed + perSector - 2) / (perSector - 1);
            if (needed > extensionSectors.size()) {
                // The sector after the new table sector belongs to the range just added, so it is
                // known to be free.
                const size_t t = s + 1;
                bat[t] = ExtensionSector;
                extensionSectors.push_back(int32_t(t));
                ok = PlaceSector(t, empty.data()) && ok;
            }
        }
        return ok;
    }
    const size_t s = GetFreeBlockIndex(true);
    if (s == size_t(-1))
        return false;
    // The table's sectors form a chain like a stream's. The new sector is already marked as its
    // end, so just the former last one needs a link.
    if (!sbatSectors.empty())
        LinkBlocks(size_t(sbatSectors.back()), s, true);
    sbatSectors.push_back(int32_t(s));
    sbat.insert(sbat.end(), perSector, FreeSector);
    return PlaceSector(s, empty.data());
}

// Renumbers the holders of sector numbers after the given sectors are dropped: the sector lists,
// the directory start, the entries, the starts of writes in progress and the table's own links. A
// new place that stores a sector number across a write has to be added here. The header's other
// starts come from the lists in SaveHeader. The list is taken by value because it is sorted here.
void CompoundFile::DecreaseLocationReferences(std::vector<size_t> indices)
{
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    if (indices.empty())
        return;
    forgetFreeHints();
    auto shift = [&](int32_t r) { return shiftedIndex(indices, r); };
    for (int32_t &r : batSectorList)
        r = shift(r);
    for (int32_t &r : extensionSectors)
        r = shift(r);
    for (int32_t &r : sbatSectors)
        r = shift(r);
    header.directoryStart = shift(header.directoryStart);
    for (size_t i = 0; i < properties.size(); ++i) {
        Property *p = properties[i];
        // A small stream's start counts blocks in the mini stream, not sectors, and must stay as
        // it is. The root entry at index 0 has its start among the sectors whatever its size.
        const bool bigStream = p->type == 2 && uint32_t(p->size) >= SmallStreamLimit;
        if (i == 0 || bigStream)
            p->firstBlock = shift(p->firstBlock);
    }
    for (int32_t *r : trackedStarts)
        *r = shift(*r);
    compactTable(bat, indices, FreeSector);
}

// Gives blocks back by removing them, so the blocks behind them move down and get lower numbers.
// Chains held by the caller are out of date afterwards and must be read again. The caller is
// expected to have ended the remaining chain before the surplus.
bool CompoundFile::FreeBlocks(std::vector<size_t> &indices, bool isBig)
{
    if (indices.empty())
        return true;
    forgetFreeHints();
    const size_t perSector = EntriesPerSector();
    if (isBig) {
        // The indices are the numbers before the removal; in the file they lie one block further
        // on, behind the header.
        DecreaseLocationReferences(indices);
        std::vector<size_t> blocks;
        for (size_t i : indices)
            blocks.push_back(i + 1);
        bool ok = file.Erase(blocks);
        // A BAT sector whose entries are all free is given up, the last one first.
        while (batSectorList.size() > 1 && bat.size() >= perSector
            && std::all_of(bat.end() - long(perSector), bat.end(), [](int32_t v) { return v == FreeSector; })) {
            std::vector<size_t> gone;
            gone.push_back(size_t(batSectorList.back()));
            // The sector leaves the list before the renumbering, which would otherwise give its
            // entry a number that now belongs to another sector.
            batSectorList.pop_back();
            bat.resize(bat.size() - perSector);
            if (batSectorList.size() > 109) {
                const size_t needed = (batSectorList.size() - 109 + perSector - 2) / (perSector - 1);
                if (needed < extensionSectors.size()) {
                    gone.push_back(size_t(extensionSectors.back()));
                    extensionSectors.pop_back();
                }
            } else if (!extensionSectors.empty()) {
                for (int32_t e : extensionSectors)
                    gone.push_back(size_t(e));
                extensionSectors.clear();
            }
            DecreaseLocationReferences(gone);
            std::vector<size_t> goneBlocks;
            for (size_t g : gone)
                goneBlocks.push_back(g + 1);
            ok = file.Erase(goneBlocks) && ok;
        }
        return ok;
    }

    // Small blocks: the mini stream is rebuilt without them.
    std::vector<size_t> freed = indices;
    std::sort(freed.begin(), freed.end());
    freed.erase(std::unique(freed.begin(), freed.end()), freed.end());
    std::vector<char> mini;
    if (!ReadMiniStream(mini))
        return false;
    Property *rootEntry = properties[0];
    const size_t rootSize = std::min(mini.size(), size_t(uint32_t(rootEntry->size)));
    std::vector<char> rebuilt;
    rebuilt.reserve(rootSize);
    const size_t blocks = rootSize / 64;
    // Both sequences ascend, so one pass is enough: with block 1 freed out of 0 to 3, the blocks
    // 0, 2 and 3 are copied and become 0, 1 and 2.
    for (size_t k = 0, f = 0; k < blocks; ++k) {
        while (f < freed.size() && freed[f] < k)
            ++f;
        if (f < freed.size() && freed[f] == k)
            continue;
        rebuilt.insert(rebuilt.end(), mini.begin() + long(64 * k), mini.begin() + long(64 * k + 64));
    }
    // Writing the shorter stream may itself free sectors and renumber the root's start, so the
    // returned start has to be stored. An empty result releases the whole chain and leaves the end
    // mark.
    rootEntry->firstBlock = WriteData(rebuilt.data(), rebuilt.size(), rootEntry->firstBlock, true);
    rootEntry->size = int32_t(rebuilt.size());

    auto shift = [&](int32_t r) { return shiftedIndex(freed, r); };
    compactTable(sbat, freed, FreeSector);
    for (size_t i = 1; i < properties.size(); ++i) {
        Property *p = properties[i];
        // The counterpart to the sector case: streams below the limit have their start in the
        // small-block table, and the larger ones are left alone.
        if (p->type == 2 && uint32_t(p->size) < SmallStreamLimit)
            p->firstBlock = shift(p->firstBlock);
    }
    for (int32_t *r : trackedSmallStarts)
        *r = shift(*r);

    bool ok = true;
    // The small-block table may go down to no sectors at all. Its last sector is cut off the chain
    // first and then freed as an ordinary sector, which renumbers the remaining ones.
    while (!sbatSectors.empty() && sbat.size() >= perSector
        && std::all_of(sbat.end() - long(perSector), sbat.end(), [](int32_t v) { return v == FreeSector; })) {
        sbat.resize(sbat.size() - perSector);
        std::vector<size_t> gone(1, size_t(sbatSectors.back()));
        sbatSectors.pop_back();
        if (!sbatSectors.empty() && size_t(sbatSectors.back()) < bat.size())
            bat[size_t(sbatSectors.back())] = EndOfChain;
        ok = FreeBlocks(gone, true) && ok;
    }
    return ok;
}

// ---------------------------------------------------------------- stream data

size_t CompoundFile::DataSize(int32_t start, bool isBig) const
{
    std::vector<size_t> chain;
    if (!GetBlockIndices(start, chain, isBig))
        return 0;
    return chain.size() * (isBig ? header.sectorBytes : header.smallBlockBytes);
}

// Returns whole blocks, padding included; cutting the result to the stored size is left to the
// caller. For small blocks the whole mini stream is read and the wanted pieces are picked out of
// it.
bool CompoundFile::ReadData(int32_t start, std::vector<char> &buffer, bool isBig)
{
    buffer.clear();
    if (isBig) {
        std::vector<size_t> chain;
        if (!GetBlockIndices(start, chain, true))
            return false;
        const size_t sectors = SectorCount();
        buffer.resize(chain.size() * header.sectorBytes);
        for (size_t p = 0; p < chain.size(); ++p) {
            // The table may cover more sectors than the file has, so an index that is valid in the
            // table is checked against the file too.
            if (chain[p] >= sectors || !file.Read(chain[p] + 1, buffer.data() + p * header.sectorBytes))
                return false;
        }
        return true;
    }
    std::vector<size_t> chain;
    if (!GetBlockIndices(start, chain, false))
        return false;
    if (chain.empty())
        return true;
    std::vector<char> mini;
    if (!ReadMiniStream(mini))
        return false;
    buffer.resize(chain.size() * 64);
    for (size_t p = 0; p < chain.size(); ++p) {
        // Block 3 needs a mini stream of at least (3 + 1) * 64 = 256 bytes.
        if ((chain[p] + 1) * 64 > mini.size())
            return false;
        std::memcpy(buffer.data() + 64 * p, mini.data() + 64 * chain[p], 64);
    }
    return true;
}

bool CompoundFile::ReadMiniStream(std::vector<char> &buffer)
{
    if (properties.empty())
        return false;
    return ReadData(properties[0]->firstBlock, buffer, true);
}

// Replaces the contents of a chain and returns its start, which may differ from the one passed in,
// so the caller must store it. The chain is reused, extended or shortened to fit, and a count of 0
// frees it and returns the end mark. Problems are reported through failed, not through the return
// value.
int32_t CompoundFile::WriteData(const char *data, size_t count, int32_t start, bool isBig)
{
    if (count == 0 && start == EndOfChain)
        return EndOfChain;
    const size_t unit = isBig ? header.sectorBytes : 64;
    std::vector<int32_t *> &tracked = isBig ? trackedStarts : trackedSmallStarts;
    // Freeing blocks renumbers the rest, and this call's start is a local copy that no entry
    // refers to. Registering its address lets the renumbering reach it. The small-block case calls
    // this method again for the mini stream, so the list is used as a stack, and the guard object
    // removes the address on every return.
    tracked.push_back(&start);
    struct Untrack
    {
        std::vector<int32_t *> &list;
        ~Untrack() { list.pop_back(); }
    } untrack { tracked };

    if (isBig) {
        std::vector<size_t> chain;
        if (!GetBlockIndices(start, chain, true)) {
            failed = true;
            return start;
        }
        // Rounds up to whole blocks: 1000 bytes need two sectors of 512.
        const size_t needed = (count + unit - 1) / unit;
        // The chain is ended at its new length before the surplus is freed. It is then read again,
        // as the removed sectors may have changed the numbers of the kept ones.
        if (chain.size() > needed) {
            if (needed > 0)
                bat[chain[needed - 1]] = EndOfChain;
            else
                start = EndOfChain;
            std::vector<size_t> surplus(chain.begin() + long(needed), chain.end());
            if (!FreeBlocks(surplus, true))
                failed = true;
            if (!GetBlockIndices(start, chain, true)) {
                failed = true;
                return start;
            }
        }
        std::vector<char> piece(unit);
        for (size_t p = 0; p < needed; ++p) {
            const size_t offset = p * unit;
            const size_t n = std::min(unit, count - offset);
            // Clearing the buffer pads the last sector with zeros instead of bytes from the
            // previous piece.
            std::fill(piece.begin(), piece.end(), 0);
            std::memcpy(piece.data(), data + offset, n);
            size_t sector;
            // Sectors the chain already has are overwritten in place; new ones are added behind
            // them. The first sector of an empty chain becomes the start.
            if (p < chain.size()) {
                sector = chain[p];
            } else {
                sector = GetFreeBlockIndex(true);
                if (sector == size_t(-1))
                    return start;
                if (chain.empty())
                    start = int32_t(sector);
                else
                    LinkBlocks(chain.back(), sector, true);
                chain.push_back(sector);
            }
            if (!PlaceSector(sector, piece.data()))
                failed = true;
        }
        return start;
    }

    Property *rootEntry = properties[0];
    // The first small stream needs a mini stream to live in, so it gets one zeroed sector. The
    // size set here is provisional and is replaced once the small blocks are allocated.
    if (count > 0 && rootEntry->firstBlock == EndOfChain) {
        const size_t s = GetFreeBlockIndex(true);
        if (s == size_t(-1))
            return start;
        std::vector<char> zero(header.sectorBytes, 0);
        if (!PlaceSector(s, zero.data()))
            failed = true;
        rootEntry->firstBlock = int32_t(s);
        rootEntry->size = int32_t(header.sectorBytes);
    }
    std::vector<size_t> chain;
    if (!GetBlockIndices(start, chain, false)) {
        failed = true;
        return start;
    }
    const size_t needed = (count + unit - 1) / unit;
    std::vector<char> work;
    bool filled = false;
    // The mini stream is read before new blocks are allocated and is written back as a whole at
    // the end, so a small write costs a pass over all small streams.
    if (chain.size() < needed) {
        if (!ReadMiniStream(work)) {
            failed = true;
            return start;
        }
        work.resize(std::min(work.size(), size_t(uint32_t(rootEntry->size))));
        for (size_t k = chain.size(); k < needed; ++k) {
            const size_t b = GetFreeBlockIndex(false);
            if (b == size_t(-1))
                return start;
            if (chain.empty())
                start = int32_t(b);
            else
                LinkBlocks(chain.back(), b, false);
            chain.push_back(b);
        }
        // The mini stream reaches up to the highest used small block: if block 4 is the last one
        // in use, used is 5 and the size 320 bytes. Free blocks in between are part of it.
        size_t used = 0;
        for (size_t i = sbat.size(); i > 0; --i) {
            if (sbat[i - 1] != FreeSector) {
                used = i;
                break;
            }
        }
        rootEntry->size = int32_t(used * 64);
        work.resize(std::max(work.size(), used * 64), 0);
        filled = true;
    } else if (chain.size() > needed) {
        if (needed > 0)
            sbat[chain[needed - 1]] = EndOfChain;
        else
            start = EndOfChain;
        std::vector<size_t> surplus(chain.begin() + long(needed), chain.end());
        if (!FreeBlocks(surplus, false))
            failed = true;
    }
    // When the chain did not grow, the mini stream is read here, after a possible shrink has
    // rebuilt it. Earlier contents would have the blocks in their old places.
    if (!filled && rootEntry->firstBlock != EndOfChain) {
        if (!ReadMiniStream(work)) {
            failed = true;
            return start;
        }
        work.resize(size_t(uint32_t(rootEntry->size)), 0);
    }
    // A shrink has renumbered the small blocks, and start with them, so the chain is taken from
    // the table again.
    if (!GetBlockIndices(start, chain, false)) {
        failed = true;
        return start;
    }
    for (size_t p = 0; p < chain.size(); ++p) {
        const size_t offset = p * 64;
        const size_t n = std::min<size_t>(64, count - offset);
        if ((chain[p] + 1) * 64 > work.size())
            work.resize((chain[p] + 1) * 64, 0);
        // The block is cleared first, so a shorter last piece leaves no bytes of the former
        // contents behind it.
        std::memset(work.data() + 64 * chain[p], 0, 64);
        std::memcpy(work.data() + 64 * chain[p], data + offset, n);
    }
    const size_t rootSize = size_t(uint32_t(rootEntry->size));
    // The mini stream is stored as an ordinary sector chain through the other branch of this
    // method, so the recursion is one level deep.
    rootEntry->firstBlock = WriteData(work.data(), std::min(rootSize, work.size()), rootEntry->firstBlock, true);
    return start;
}

// ---------------------------------------------------------------- directory

bool CompoundFile::LoadProperties()
{
    std::vector<char> stream;
    if (!ReadData(header.directoryStart, stream, true) || stream.size() < kEntryBytes)
        return false;
    const size_t count = stream.size() / kEntryBytes;
    // Every slot is kept, empty ones included, so that an entry's index is its position.
    properties.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        Property *p = new Property;
        p->Read(stream.data() + i * kEntryBytes);
        properties.push_back(p);
    }
    // Entry 0 has to be the root: the mini stream and the tree are both reached through it.
    if (properties[0]->type != 5)
        return false;
    root = new PropertyTree(nullptr, properties[0], 0);

    // The sibling trees are walked with a worklist; an index out of range, an empty slot
    // or an entry met twice (a loop) makes the directory damaged.
    std::vector<bool> visited(count, false);
    visited[0] = true;
    std::vector<std::pair<PropertyTree *, int32_t>> work;
    if (properties[0]->child != -1)
        work.emplace_back(root, properties[0]->child);
    while (!work.empty()) {
        PropertyTree *parent = work.back().first;
        const int32_t index = work.back().second;
        work.pop_back();
        // Nodes are attached to their parent as soon as they are made, so an early return leaks
        // nothing: Open calls Close, which frees the tree and the entries.
        if (index < 0 || size_t(index) >= count || visited[size_t(index)])
            return false;
        Property *p = properties[size_t(index)];
        if (p->type != 1 && p->type != 2)
            return false;
        visited[size_t(index)] = true;
        PropertyTree *node = new PropertyTree(parent, p, size_t(index));
        InsertChild(parent, node);
        // Siblings belong to the same parent, and the child link of a directory leads one level
        // down. The order of the walk does not matter, since InsertChild sorts by index.
        if (p->leftSibling != -1)
            work.emplace_back(parent, p->leftSibling);
        if (p->rightSibling != -1)
            work.emplace_back(parent, p->rightSibling);
        if (p->type == 1 && p->child != -1)
            work.emplace_back(node, p->child);
    }
    return true;
}

bool CompoundFile::SaveProperties()
{
    const size_t perSector = header.sectorBytes / kEntryBytes;
    auto serialize = [&]() {
        // The directory fills whole sectors: five entries at four per sector give 8 slots or 1024
        // bytes. The spare slots are zero, which makes their type 0, an empty slot.
        const size_t slotCount = ((properties.size() + perSector - 1) / perSector) * perSector;
        std::vector<char> bytes(slotCount * kEntryBytes, 0);
        for (size_t i = 0; i < properties.size(); ++i)
            properties[i]->Write(bytes.data() + i * kEntryBytes);
        return bytes;
    };
    // Writing may move sectors (a shrinking directory gives some up), which renumbers the
    // starts held in the entries; they are then written once more in place.
    std::vector<char> bytes = serialize();
    header.directoryStart = WriteData(bytes.data(), bytes.size(), header.directoryStart, true);
    std::vector<char> again = serialize();
    // The second write has the same length as the first, so it neither takes nor gives up sectors
    // and the starts stay valid.
    if (again != bytes)
        header.directoryStart = WriteData(again.data(), again.size(), header.directoryStart, true);
    return !failed;
}

bool CompoundFile::SaveAll()
{
    if (!file.CanWrite())
        return false;
    // The order matters. Writing the directory may add or free sectors and so change the tables,
    // which are saved next. The header holds the starts and counts of both and comes last.
    bool ok = SaveProperties();
    ok = SaveBAT() && ok;
    ok = SaveHeader() && ok;
    return ok && !failed;
}

// Keeps the children in ascending order of index, which UpdateChildrenIndices relies on for the
// sibling links.
void CompoundFile::InsertChild(PropertyTree *parent, PropertyTree *node)
{
    auto it = std::upper_bound(parent->children.begin(), parent->children.end(), node,
        [](PropertyTree *a, PropertyTree *b) { return a->index < b->index; });
    parent->children.insert(it, node);
}

void CompoundFile::UpdateChildrenIndices(PropertyTree *parent)
{
    std::vector<PropertyTree *> &c = parent->children;
    const size_t n = c.size();
    if (n == 0) {
        parent->self->child = -1;
        return;
    }
    // The parent points to the middle child, from which one chain runs left and one right. With
    // five children, the parent leads to 2, the left links go 2, 1, 0 and the right links 2, 3, 4.
    // Rewriting the links of all children makes this the one step needed after a child is added or
    // removed.
    const size_t h = n / 2;
    parent->self->child = int32_t(c[h]->index);
    for (size_t k = 0; k < n; ++k) {
        Property *p = c[k]->self;
        p->leftSibling = (k > 0 && k <= h) ? int32_t(c[k - 1]->index) : -1;
        p->rightSibling = (k >= h && k + 1 < n) ? int32_t(c[k + 1]->index) : -1;
    }
}

// Makes room for an entry about to be inserted at index: positions from there on move up by one,
// in the tree nodes and in the stored links. Both must change together, as a node's index is the
// position of its entry in properties.
void CompoundFile::IncreasePropertyReferences(size_t index)
{
    std::vector<PropertyTree *> work(1, root);
    while (!work.empty()) {
        PropertyTree *node = work.back();
        work.pop_back();
        if (node->index >= index)
            ++node->index;
        work.insert(work.end(), node->children.begin(), node->children.end());
    }
    auto bump = [index](int32_t &link) {
        if (link >= 0 && link < INT32_MAX && size_t(link) >= index)
            ++link;
    };
    for (Property *p : properties) {
        // Empty slots are skipped, as their link fields hold zeros or leftovers rather than links.
        if (p->type == 0)
            continue;
        bump(p->leftSibling);
        bump(p->rightSibling);
        bump(p->child);
    }
}

// The reverse step for a removed entry. A link to the removed entry itself is left unchanged here;
// DeletePropertyTree replaces it by rebuilding the parent's links.
void CompoundFile::DecreasePropertyReferences(size_t index)
{
    std::vector<PropertyTree *> work(1, root);
    while (!work.empty()) {
        PropertyTree *node = work.back();
        work.pop_back();
        if (node->index > index)
            --node->index;
        work.insert(work.end(), node->children.begin(), node->children.end());
    }
    auto drop = [index](int32_t &link) {
        if (link >= 0 && size_t(link) > index)
            --link;
    };
    for (Property *p : properties) {
        if (p->type == 0)
            continue;
        drop(p->leftSibling);
        drop(p->rightSibling);
        drop(p->child);
    }
}

// Compares names exactly, so upper and lower case differ, and looks at direct children only.
CompoundFile::PropertyTree *CompoundFile::FindProperty(PropertyTree *parent, const std::wstring &name) const
{
    if (!parent)
        return nullptr;
    for (PropertyTree *c : parent->children) {
        if (c->self->Name() == name)
            return c;
    }
    return nullptr;
}

CompoundFile::PropertyTree *CompoundFile::FindProperty(size_t index) const
{
    if (!root)
        return nullptr;
    std::vector<PropertyTree *> work(1, root);
    while (!work.empty()) {
        PropertyTree *node = work.back();
        work.pop_back();
        if (node->index == index)
            return node;
        work.insert(work.end(), node->children.rbegin(), node->children.rend());
    }
    return nullptr;
}

void CompoundFile::SplitPath(const std::wstring &path, std::wstring &parentPath, std::wstring &name, bool &hasParent)
{
    // "\A\B" is split into "\A" and "B". In "\A" the separator is at position 0, so there is no
    // parent part and the name is "A"; the caller has to start at the root for such a path. A
    // trailing separator gives an empty name.
    const size_t pos = path.rfind(L'\\');
    if (pos != std::wstring::npos && pos > 0) {
        hasParent = true;
        parentPath = path.substr(0, pos);
        name = path.substr(pos + 1);
    } else {
        hasParent = false;
        parentPath.clear();
        name = hasLeadingSeparator(path) ? path.substr(1) : path;
    }
}

CompoundFile::PropertyTree *CompoundFile::FindProperty(const std::wstring &path)
{
    if (!root || path.empty())
        return nullptr;
    // The lookup borrows the working directory to resolve the parent part and puts it back in
    // either case. A path that is a lone separator leaves an empty name, which is why callers that
    // accept the root test for it themselves.
    PropertyTree *saved = workingDirectory;
    if (hasLeadingSeparator(path))
        workingDirectory = root;
    std::wstring parentPath, name;
    bool hasParent = false;
    SplitPath(path, parentPath, name, hasParent);
    PropertyTree *found = nullptr;
    if (!hasParent || ChangeDirectoryTo(parentPath) == Success)
        found = FindProperty(workingDirectory, name);
    workingDirectory = saved;
    return found;
}

int CompoundFile::ChangeDirectoryTo(const std::wstring &path)
{
    if (!root)
        return DirectoryNotFound;
    if (path == L".")
        return Success;
    // Going up from the root stays at the root and counts as success. This form is recognised as
    // the whole path only; inside a longer path the two dots are looked up as a name.
    if (path == L"..") {
        if (workingDirectory->parent)
            workingDirectory = workingDirectory->parent;
        return Success;
    }
    if (path == L"\\") {
        workingDirectory = root;
        return Success;
    }
    PropertyTree *start = workingDirectory;
    PropertyTree *node = hasLeadingSeparator(path) ? root : workingDirectory;
    size_t pos = hasLeadingSeparator(path) ? 1 : 0;
    while (pos <= path.size()) {
        size_t next = path.find(L'\\', pos);
        if (next == std::wstring::npos)
            next = path.size();
        const std::wstring component = path.substr(pos, next - pos);
        // Empty components are skipped, so doubled or trailing separators do no harm.
        if (!component.empty()) {
            node = FindProperty(node, component);
            if (!node) {
                workingDirectory = start;
                return DirectoryNotFound;
            }
        }
        pos = next + 1;
    }
    // The directory changes after the whole path has been resolved, so a failure leaves it where
    // it was.
    workingDirectory = node;
    return Success;
}

bool CompoundFile::DirectoryDamaged() const
{
    if (properties.empty() || !properties[0])
        return true;
    for (const Property *p : properties) {
        if (p->type == 0)
            continue;
        for (const int32_t link : { p->leftSibling, p->rightSibling, p->child }) {
            // The mark for no link is -1; other negative values and positions past the directory
            // count as damage.
            if (link != -1 && (link < 0 || size_t(link) >= properties.size()))
                return true;
        }
    }
    // The root entry gives the size of the mini stream, which a write reads whole and
    // lays out again: it cannot be larger than the sectors of its chain hold.
    const Property *rootEntry = properties[0];
    if (rootEntry->firstBlock == EndOfChain)
        return false;
    std::vector<size_t> chain;
    return !GetBlockIndices(rootEntry->firstBlock, chain, true)
        || size_t(uint32_t(rootEntry->size)) > chain.size() * size_t(header.sectorBytes);
}

// Puts a new entry into the directory, creating missing parent directories on the way. It may
// leave the working directory changed, which MakeEntry undoes. The entry belongs to the directory
// after Success; on another result MakeEntry deletes it.
int CompoundFile::MakeProperty(const std::wstring &path, Property *property)
{
    if (hasLeadingSeparator(path))
        workingDirectory = root;
    std::wstring parentPath, name;
    bool hasParent = false;
    SplitPath(path, parentPath, name, hasParent);
    if (hasParent && ChangeDirectoryTo(parentPath) != Success) {
        const int made = MakeDirectory(parentPath.c_str());
        if (made != Success)
            return made;
        // MakeDirectory restores the working directory before it returns, so the step into the new
        // parent is still to be done.
        if (ChangeDirectoryTo(parentPath) != Success)
            return DirectoryNotFound;
    }
    if (name.empty())
        return FileNotFound;
    if (name.size() > kMaxNameLength)
        return NameTooLong;
    if (FindProperty(workingDirectory, name))
        return DuplicateName;
    // Every link is renumbered below: one that leads past the directory comes from a
    // damaged file and is refused before anything is written.
    if (DirectoryDamaged())
        return DamagedFile;
    property->SetName(name);

    // Entries stay sorted over the whole file by name length, then by code units.
    size_t j = properties.size();
    // The search starts at 1 because the root must stay at 0. A new "Cat" goes before "Data",
    // which is longer, while a new "Info" goes behind it, being of equal length and later in code
    // units.
    for (size_t i = 1; i < properties.size(); ++i) {
        const std::wstring other = properties[i]->Name();
        if (other.size() > name.size() || (other.size() == name.size() && !(other < name))) {
            j = i;
            break;
        }
    }
    // The existing nodes and links are moved before the new node exists, so its position j is not
    // raised as well.
    if (j < properties.size())
        IncreasePropertyReferences(j);
    properties.insert(properties.begin() + long(j), property);
    PropertyTree *node = new PropertyTree(workingDirectory, property, j);
    InsertChild(workingDirectory, node);
    UpdateChildrenIndices(workingDirectory);
    return Success;
}

// Removes one entry and its node. The node must have a parent and no children left, and its blocks
// have to be freed beforehand, as nothing here does that. The parent's links are rebuilt last,
// from the indices already lowered.
void CompoundFile::DeletePropertyTree(PropertyTree *node)
{
    const size_t index = node->index;
    DecreasePropertyReferences(index);
    delete properties[index];
    properties.erase(properties.begin() + long(index));
    PropertyTree *parent = node->parent;
    auto &siblings = parent->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), node), siblings.end());
    delete node;
    UpdateChildrenIndices(parent);
}

std::wstring CompoundFile::WorkingPath() const
{
    std::wstring text;
    // Walks up to the root and puts names in front, so the result starts with a separator. At the
    // root itself no name is added and a lone separator is returned.
    for (PropertyTree *node = workingDirectory; node && node->parent; node = node->parent)
        text = L"\\" + node->self->Name() + text;
    return text.empty() ? std::wstring(L"\\") : text;
}

// ---------------------------------------------------------------- path operations

int CompoundFile::ChangeDirectory(const wchar_t *path)
{
    if (!path || !*path)
        return DirectoryNotFound;
    return ChangeDirectoryTo(path);
}

// Shared by files and directories, which differ in the type alone. The working directory is kept
// on a stack because creating missing parents leads back into this method.
int CompoundFile::MakeEntry(const wchar_t *path, unsigned char type)
{
    failed = false;
    if (!root || !path || !*path)
        return DirectoryNotFound;
    directoryStack.push(workingDirectory);
    Property *entry = new Property;
    entry->type = type;
    const int code = MakeProperty(path, entry);
    if (code != Success)
        delete entry;
    workingDirectory = directoryStack.top();
    directoryStack.pop();
    // Nothing is saved over a directory found to be damaged. For other results an error from the
    // creation takes precedence over a failed save.
    if (code == DamagedFile)
        return code;
    if (!SaveAll() && code == Success)
        return DamagedFile;
    return code;
}

int CompoundFile::MakeDirectory(const wchar_t *path) { return MakeEntry(path, 1); }

int CompoundFile::MakeFile(const wchar_t *path) { return MakeEntry(path, 2); }

int CompoundFile::RemoveDirectoryOf(const std::wstring &path)
{
    failed = false;
    PropertyTree *node = FindProperty(path);
    if (!node || node == root)
        return DirectoryNotFound;
    if (!node->children.empty())
        return DirectoryNotEmpty;
    // The working directory must not point to a node about to be deleted, so it moves to the
    // parent first.
    for (PropertyTree *n = workingDirectory; n; n = n->parent) {
        if (n == node)
            workingDirectory = node->parent;
    }
    DeletePropertyTree(node);
    return SaveAll() ? int(Success) : int(DamagedFile);
}

int CompoundFile::RemoveDirectory(const wchar_t *path)
{
    if (!path)
        return DirectoryNotFound;
    return RemoveDirectoryOf(path);
}

int CompoundFile::RemoveFileOf(const std::wstring &path)
{
    failed = false;
    PropertyTree *node = FindProperty(path);
    if (!node || node->self->type != 2)
        return FileNotFound;
    // Writing zero bytes frees the stream's blocks while its entry still says where they are. That
    // call leaves the tree nodes in place, so node is still valid below.
    const int code = WriteFileOf(path, nullptr, 0);
    if (code != Success)
        return code;
    DeletePropertyTree(node);
    return SaveAll() ? int(Success) : int(DamagedFile);
}

int CompoundFile::RemoveFile(const wchar_t *path)
{
    if (!path)
        return FileNotFound;
    return RemoveFileOf(path);
}

int CompoundFile::DelTreeOf(const std::wstring &path)
{
    failed = false;
    PropertyTree *top = FindProperty(path);
    if (!top || top == root)
        return DirectoryNotFound;
    // Children before their parents, without recursion.
    std::vector<PropertyTree *> order;
    std::vector<PropertyTree *> work(1, top);
    while (!work.empty()) {
        PropertyTree *node = work.back();
        work.pop_back();
        order.push_back(node);
        work.insert(work.end(), node->children.begin(), node->children.end());
    }
    // The working directory may be anywhere inside the subtree, so its ancestors are checked too,
    // and it moves to the parent of the removed part.
    for (PropertyTree *n = workingDirectory; n; n = n->parent) {
        if (n == top)
            workingDirectory = top->parent;
    }
    // In the list a parent stands before its children, so going through it backwards deletes the
    // children first.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        PropertyTree *node = *it;
        Property *p = node->self;
        if (p->type == 2 && p->firstBlock != EndOfChain) {
            // The size decides which table the chain belongs to, so it must be read before it is
            // set to 0. The directory and tables are saved once at the end instead of after each
            // entry.
            const bool big = uint32_t(p->size) >= SmallStreamLimit;
            p->firstBlock = WriteData(nullptr, 0, p->firstBlock, big);
            p->size = 0;
        }
        DeletePropertyTree(node);
    }
    return SaveAll() ? int(Success) : int(DamagedFile);
}

int CompoundFile::DelTree(const wchar_t *path)
{
    if (!path)
        return DirectoryNotFound;
    return DelTreeOf(path);
}

// No length is passed, so the caller's buffer must have room for the whole path and the
// terminating zero. The vector form below has no such limit and adds no zero.
int CompoundFile::PresentWorkingDirectory(wchar_t *path)
{
    if (!path)
        return DirectoryNotFound;
    const std::wstring text = WorkingPath();
    std::copy(text.begin(), text.end(), path);
    path[text.size()] = 0;
    return Success;
}

int CompoundFile::PresentWorkingDirectory(std::vector<wchar_t> &path)
{
    const std::wstring text = WorkingPath();
    path.assign(text.begin(), text.end());
    return Success;
}

int CompoundFile::DirectoryList(std::vector<std::vector<wchar_t>> &list, const wchar_t *path)
{
    if (!root)
        return DirectoryNotFound;
    PropertyTree *saved = workingDirectory;
    if (path) {
        const int code = ChangeDirectoryTo(path);
        // A failed change has left the working directory as it was, so nothing needs restoring,
        // and the list keeps its old contents.
        if (code != Success)
            return code;
    }
    list.clear();
    // Names are returned as full 32-character arrays padded with zeros, in the order of their
    // directory index.
    for (PropertyTree *c : workingDirectory->children)
        list.emplace_back(c->self->name, c->self->name + 32);
    workingDirectory = saved;
    return Success;
}

int CompoundFile::ChangeDirectory(const char *path)
{
    return path ? ChangeDirectory(wideFromNarrow(path).c_str()) : int(DirectoryNotFound);
}

int CompoundFile::MakeDirectory(const char *path)
{
    return path ? MakeDirectory(wideFromNarrow(path).c_str()) : int(DirectoryNotFound);
}

int CompoundFile::MakeFile(const char *path)
{
    return path ? MakeFile(wideFromNarrow(path).c_str()) : int(DirectoryNotFound);
}

int CompoundFile::RemoveDirectory(const char *path)
{
    return path ? RemoveDirectory(wideFromNarrow(path).c_str()) : int(DirectoryNotFound);
}

int CompoundFile::RemoveFile(const char *path)
{
    return path ? RemoveFile(wideFromNarrow(path).c_str()) : int(FileNotFound);
}

int CompoundFile::DelTree(const char *path)
{
    return path ? DelTree(wideFromNarrow(path).c_str()) : int(DirectoryNotFound);
}

int CompoundFile::PresentWorkingDirectory(char *path)
{
    if (!path)
        return DirectoryNotFound;
    const QByteArray text = QFile::encodeName(QString::fromStdWString(WorkingPath()));
    // The extra byte copies the terminating zero that QByteArray keeps behind its data.
    std::memcpy(path, text.constData(), size_t(text.size()) + 1);
    return Success;
}

int CompoundFile::PresentWorkingDirectory(std::vector<char> &path)
{
    const QByteArray text = QFile::encodeName(QString::fromStdWString(WorkingPath()));
    path.assign(text.begin(), text.end());
    return Success;
}

// ---------------------------------------------------------------- streams

int CompoundFile::FileSizeOf(const std::wstring &path, size_t &size)
{
    if (!root)
        return FileNotFound;
    // For a lone separator this is the size of the mini stream, which the root entry records.
    if (path == L"\\") {
        size = size_t(uint32_t(properties[0]->size));
        return Success;
    }
    PropertyTree *node = FindProperty(path);
    if (!node)
        return FileNotFound;
    size = size_t(uint32_t(node->self->size));
    return Success;
}

int CompoundFile::FileSize(const wchar_t *path, size_t &size)
{
    return path ? FileSizeOf(path, size) : int(FileNotFound);
}

int CompoundFile::FileSize(const char *path, size_t &size)
{
    return path ? FileSizeOf(wideFromNarrow(path), size) : int(FileNotFound);
}

// Reads a whole stream, or the mini stream if the path is a lone separator. The root's chain is
// made of sectors at any size; for streams the stored size decides between sectors and small
// blocks. The result is left empty on failure.
int CompoundFile::ReadFileOf(const std::wstring &path, std::vector<char> &data)
{
    data.clear();
    if (!root || !file.CanRead())
        return FileNotFound;
    Property *entry = nullptr;
    bool big = true;
    if (path == L"\\") {
        entry = properties[0];
    } else {
        PropertyTree *node = FindProperty(path);
        if (!node || node->self->type != 2)
            return FileNotFound;
        entry = node->self;
        big = uint32_t(entry->size) >= SmallStreamLimit;
    }
    const size_t size = size_t(uint32_t(entry->size));
    if (size == 0)
        return Success;
    // The stored size is only believed when the chain really holds that many bytes.
    std::vector<char> chainBytes;
    if (!ReadData(entry->firstBlock, chainBytes, big) || chainBytes.size() < size)
        return DamagedFile;
    chainBytes.resize(size);
    data.swap(chainBytes);
    return Success;
}

int CompoundFile::ReadFile(const wchar_t *path, std::vector<char> &data)
{
    return path ? ReadFileOf(path, data) : int(FileNotFound);
}

int CompoundFile::ReadFile(const char *path, std::vector<char> &data)
{
    return path ? ReadFileOf(wideFromNarrow(path), data) : int(FileNotFound);
}

// The buffer must hold the whole stream; FileSize gives the number of bytes beforehand. Nothing is
// copied on failure or for an empty stream.
int CompoundFile::ReadFile(const wchar_t *path, char *data)
{
    std::vector<char> bytes;
    const int code = ReadFile(path, bytes);
    if (code == Success && data && !bytes.empty())
        std::memcpy(data, bytes.data(), bytes.size());
    return code;
}

int CompoundFile::ReadFile(const char *path, char *data)
{
    std::vector<char> bytes;
    const int code = ReadFile(path, bytes);
    if (code == Success && data && !bytes.empty())
        std::memcpy(data, bytes.data(), bytes.size());
    return code;
}

// Replaces the whole contents of an existing stream and saves the container; it does not create
// the stream. The count is limited to INT32_MAX because the entry stores the size in 32 signed
// bits.
int CompoundFile::WriteFileOf(const std::wstring &path, const char *data, size_t count)
{
    PropertyTree *node = root ? FindProperty(path) : nullptr;
    if (!node || node->self->type != 2)
        return FileNotFound;
    if (!file.CanWrite() || count > size_t(INT32_MAX) || (count && !data))
        return DamagedFile;
    // A damaged directory is refused before anything is read or written on its word.
    if (DirectoryDamaged())
        return DamagedFile;
    Property *entry = node->self;
    failed = false;
    const bool wasBig = uint32_t(entry->size) >= SmallStreamLimit;
    const bool big = count >= SmallStreamLimit;
    if (wasBig != big && entry->firstBlock != EndOfChain) {
        // Moving between sectors and the mini stream: the old chain goes first.
        WriteData(nullptr, 0, entry->firstBlock, wasBig);
        // Size and start are cleared together: the renumbering uses the size to tell which table a
        // start belongs to, so an old size must not stay with a new kind of chain.
        entry->firstBlock = EndOfChain;
        entry->size = 0;
    }
    const int32_t start = WriteData(data, count, entry->firstBlock, big);
    entry->firstBlock = start;
    entry->size = int32_t(count);
    const bool ok = SaveAll();
    return ok ? int(Success) : int(DamagedFile);
}

int CompoundFile::WriteFile(const wchar_t *path, const char *data, size_t size)
{
    return path ? WriteFileOf(path, data, size) : int(FileNotFound);
}

int CompoundFile::WriteFile(const char *path, const char *data, size_t size)
{
    return path ? WriteFileOf(wideFromNarrow(path), data, size) : int(FileNotFound);
}

int CompoundFile::WriteFile(const wchar_t *path, const std::vector<char> &data, size_t size)
{
    // The count is capped at the vector's length, so a larger size writes just what is there.
    return WriteFile(path, data.data(), std::min(size, data.size()));
}

int CompoundFile::WriteFile(const char *path, const std::vector<char> &data, size_t size)
{
    return WriteFile(path, data.data(), std::min(size, data.size()));
}

} // namespace OleStorage
