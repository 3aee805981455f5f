// Opens arbitrary bytes as a compound file and reads every stream of its directory.
#include "biff/compoundfile.h"
#include "inputfile.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::wstring path = inputFile(data, size);
    OleStorage::CompoundFile cf;
    if (!cf.Open(path.c_str(), OleStorage::Block::ReadMode))
        return 0;
    std::vector<std::vector<wchar_t>> names;
    cf.DirectoryList(names);
    for (const auto &name : names) {
        std::vector<char> bytes;
        cf.ReadFile(name.data(), bytes);
    }
    std::vector<char> mini;
    cf.ReadFile(L"\\", mini);
    return 0;
}
