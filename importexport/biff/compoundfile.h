#ifndef OLESTORAGE_COMPOUNDFILE_H
#define OLESTORAGE_COMPOUNDFILE_H

#include "biff/block.h"
#include "tlimportexport_export.h"

#include <cstdint>
#include <stack>
#include <string>
#include <vector>

namespace OleStorage {

// A compound document (OLE2 structured storage, major version 3): a header, the
// block allocation tables, a directory of storages and streams, and the streams.
// Reading trusts nothing in the file: every chain, index and size is checked
// against the tables and the file before it is used.
class TLIMPORTEXPORT_EXPORT CompoundFile
{
public:
    enum Result
    {
        Success = 1,
        DirectoryNotFound = -2,
        DirectoryNotEmpty = -3,
        FileNotFound = -4,
        NameTooLong = -5,
        DuplicateName = -6,
        // The container's own structures are damaged: a broken chain, an index or
        // a size beyond the file, or the file could not be written.
        DamagedFile = -7
    };

    enum : int32_t
    {
        FreeSector = -1,
        EndOfChain = -2,
        BatSector = -3,
        ExtensionSector = -4
    };

    class TLIMPORTEXPORT_EXPORT Header
    {
    public:
        Header();
        void Write(char *block) const;
        void Read(const char *block);
        void Initialize();
        bool HasSignature() const;

        unsigned char signature[8];
        uint32_t classId[4];
        uint16_t minorVersion;
        uint16_t majorVersion;
        uint16_t byteOrder;
        uint16_t sectorShift;
        uint32_t smallBlockShift;
        uint32_t reserved1;
        uint32_t reserved2;
        int32_t batSectorCount;
        int32_t directoryStart;
        uint32_t reserved3;
        uint32_t miniStreamCutoff;
        int32_t sbatStart;
        int32_t sbatSectorCount;
        int32_t batExtensionStart;
        int32_t batExtensionCount;
        int32_t batSectors[109];

        size_t sectorBytes;
        size_t smallBlockBytes;
    };

    class TLIMPORTEXPORT_EXPORT Property
    {
    public:
        Property();
        void Read(const char *entry);
        void Write(char *entry) const;
        std::wstring Name() const;
        void SetName(const std::wstring &text);

        wchar_t name[32];
        uint16_t nameBytes;
        unsigned char type;
        unsigned char color;
        int32_t leftSibling;
        int32_t rightSibling;
        int32_t child;
        uint32_t classId[4];
        uint32_t stateBits;
        uint32_t created[2];
        uint32_t modified[2];
        int32_t firstBlock;
        int32_t size;
    };

    class TLIMPORTEXPORT_EXPORT PropertyTree
    {
    public:
        PropertyTree(PropertyTree *parent, Property *self, size_t index);
        ~PropertyTree();
        PropertyTree(const PropertyTree &) = delete;
        PropertyTree &operator=(const PropertyTree &) = delete;

        PropertyTree *parent;
        Property *self;
        size_t index;
        std::vector<PropertyTree *> children;
    };

    static const size_t SmallStreamLimit = 4096;

    CompoundFile();
    ~CompoundFile();
    CompoundFile(const CompoundFile &) = delete;
    CompoundFile &operator=(const CompoundFile &) = delete;

    bool Create(const wchar_t *filename);
    bool Create(const char *filename);
    bool Open(const wchar_t *filename, unsigned int mode = Block::ReadMode | Block::WriteMode);
    bool Open(const char *filename, unsigned int mode = Block::ReadMode | Block::WriteMode);
    bool Close();
    bool IsOpen() const;
    bool IsWritable() const;

    int ChangeDirectory(const wchar_t *path);
    int MakeDirectory(const wchar_t *path);
    int MakeFile(const wchar_t *path);
    int RemoveDirectory(const wchar_t *path);
    int RemoveFile(const wchar_t *path);
    int DelTree(const wchar_t *path);
    int PresentWorkingDirectory(wchar_t *path);
    int PresentWorkingDirectory(std::vector<wchar_t> &path);
    int DirectoryList(std::vector<std::vector<wchar_t>> &list, const wchar_t *path = nullptr);

    int ChangeDirectory(const char *path);
    int MakeDirectory(const char *path);
    int MakeFile(const char *path);
    int RemoveDirectory(const char *path);
    int RemoveFile(const char *path);
    int DelTree(const char *path);
    int PresentWorkingDirectory(char *path);
    int PresentWorkingDirectory(std::vector<char> &path);

    int FileSize(const wchar_t *path, size_t &size);
    int FileSize(const char *path, size_t &size);
    int ReadFile(const wchar_t *path, char *data);
    int ReadFile(const char *path, char *data);
    int ReadFile(const wchar_t *path, std::vector<char> &data);
    int ReadFile(const char *path, std::vector<char> &data);
    int WriteFile(const wchar_t *path, const char *data, size_t size);
    int WriteFile(const char *path, const char *data, size_t size);
    int WriteFile(const wchar_t *path, const std::vector<char> &data, size_t size);
    int WriteFile(const char *path, const std::vector<char> &data, size_t size);

    // Read-only views for tests and diagnostics.
    const Header &GetHeader() const { return header; }
    const std::vector<int32_t> &GetBAT() const { return bat; }
    const std::vector<int32_t> &GetSBAT() const { return sbat; }
    const std::vector<Property *> &GetProperties() const { return properties; }

private:
    bool LoadHeader();
    bool SaveHeader();
    bool LoadBAT();
    bool SaveBAT();
    bool LoadProperties();
    bool SaveProperties();
    bool SaveAll();

    bool GetBlockIndices(int32_t start, std::vector<size_t> &indices, bool isBig) const;
    size_t GetFreeBlockIndex(bool isBig);
    void LinkBlocks(size_t from, size_t to, bool isBig);
    bool ExpandBATArray(bool isBig);
    void DecreaseLocationReferences(std::vector<size_t> indices);
    bool FreeBlocks(std::vector<size_t> &indices, bool isBig);
    bool PlaceSector(size_t sector, const char *data);

    size_t DataSize(int32_t start, bool isBig) const;
    bool ReadData(int32_t start, std::vector<char> &buffer, bool isBig);
    bool ReadMiniStream(std::vector<char> &buffer);
    // Links outside the directory, or a mini stream larger than its own sectors.
    bool DirectoryDamaged() const;
    int32_t WriteData(const char *data, size_t size, int32_t start, bool isBig);

    PropertyTree *FindProperty(const std::wstring &path);
    PropertyTree *FindProperty(PropertyTree *parent, const std::wstring &name) const;
    PropertyTree *FindProperty(size_t index) const;
    int MakeProperty(const std::wstring &path, Property *property);
    // A new storage (type 1) or stream (type 2) entry at `path`, saved at once.
    int MakeEntry(const wchar_t *path, unsigned char type);
    static void SplitPath(const std::wstring &path, std::wstring &parentPath, std::wstring &name, bool &hasParent);
    void InsertChild(PropertyTree *parent, PropertyTree *node);
    void DeletePropertyTree(PropertyTree *node);
    void UpdateChildrenIndices(PropertyTree *parent);
    void IncreasePropertyReferences(size_t index);
    void DecreasePropertyReferences(size_t index);
    int ChangeDirectoryTo(const std::wstring &path);
    int FileSizeOf(const std::wstring &path, size_t &size);
    int ReadFileOf(const std::wstring &path, std::vector<char> &data);
    int WriteFileOf(const std::wstring &path, const char *data, size_t size);
    int RemoveFileOf(const std::wstring &path);
    int RemoveDirectoryOf(const std::wstring &path);
    int DelTreeOf(const std::wstring &path);
    std::wstring WorkingPath() const;
    size_t SectorCount() const;
    size_t EntriesPerSector() const { return header.sectorBytes / 4; }

    std::vector<char> block;
    Block file;
    Header header;
    std::vector<int32_t> bat;
    std::vector<int32_t> sbat;
    PropertyTree *root = nullptr;
    PropertyTree *workingDirectory = nullptr;
    std::vector<Property *> properties;
    std::stack<PropertyTree *> directoryStack;

    // Sector numbers of every BAT sector (the header's 109 slots, then those listed
    // in extension sectors), of the extension sectors and of the SBAT, in order.
    std::vector<int32_t> batSectorList;
    std::vector<int32_t> extensionSectors;
    std::vector<int32_t> sbatSectors;
    // Starts held by callers while sectors are removed; renumbered with the file.
    std::vector<int32_t *> trackedStarts;
    std::vector<int32_t *> trackedSmallStarts;
    bool failed = false;
    // Below these entries of the BAT and the SBAT none is free: a stream that grows sector
    // by sector looks for the next free one from here, not from the start of the table
    // (which made writing a stream quadratic in its sectors). Set back to 0 wherever
    // entries may become free: the tables read, built, freed or compacted.
    size_t bigFreeFrom = 0;
    size_t smallFreeFrom = 0;
    void forgetFreeHints() { bigFreeFrom = smallFreeFrom = 0; }
};

std::wstring TLIMPORTEXPORT_EXPORT wideFromNarrow(const char *text);

} // namespace OleStorage

#endif
