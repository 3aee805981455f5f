// Opens arbitrary bytes as a compound file for reading and writing, as saving into an
// existing workbook does: adds a stream and a storage, rewrites and removes streams,
// and reads everything back. A damaged file must be refused, never written wrongly.
#include "biff/compoundfile.h"
#include "inputfile.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 1 << 20)
        return 0;
    const std::wstring path = inputFile(data, size);
    OleStorage::CompoundFile cf;
    if (!cf.Open(path.c_str()))
        return 0;
    std::vector<std::vector<wchar_t>> names;
    cf.DirectoryList(names);
    const std::vector<char> small(100, 's');
    const std::vector<char> large(5000, 'l');
    if (cf.MakeFile(L"Added") == OleStorage::CompoundFile::Success) {
        cf.WriteFile(L"Added", small, small.size());
        cf.WriteFile(L"Added", large, large.size());
    }
    cf.MakeDirectory(L"Storage");
    for (const auto &name : names) {
        std::vector<char> bytes;
        if (cf.ReadFile(name.data(), bytes) == OleStorage::CompoundFile::Success)
            cf.WriteFile(name.data(), small, small.size());
    }
    if (!names.empty())
        cf.RemoveFile(names.front().data());
    std::vector<std::vector<wchar_t>> after;
    cf.DirectoryList(after);
    for (const auto &name : after) {
        std::vector<char> bytes;
        cf.ReadFile(name.data(), bytes);
    }
    cf.Close();
    // Whatever was written must open again as a compound file or be refused cleanly.
    OleStorage::CompoundFile again;
    if (again.Open(path.c_str(), OleStorage::Block::ReadMode)) {
        std::vector<std::vector<wchar_t>> list;
        again.DirectoryList(list);
    }
    return 0;
}
