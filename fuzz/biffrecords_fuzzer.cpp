// Feeds arbitrary bytes to the reader of a "Workbook" stream: globals, worksheet
// substreams, row blocks and cell records, then the cell grids and a full rebuild
// of the records, as loading and saving again would do.
#include "biff/xlsworkbook.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // An exact-size copy, so that any read past the end is caught.
    std::vector<char> stream(data, data + size);
    Biff8::XlsWorkbook book;
    bool ok = false;
    book.Read(stream.data(), stream.size(), &ok);
    book.UpdateXlsWorksheets();
    for (size_t i = 0; i < book.GetTotalWorkSheets(); ++i) {
        Biff8::XlsWorksheet *sheet = book.GetWorksheet(i);
        sheet->GetAnsiSheetName();
        sheet->GetUnicodeSheetName();
    }
    book.UpdateWorksheets();
    book.AdjustStreamPositions();
    // The stream is sized before it is written: both must agree to the byte.
    const size_t streamSize = book.StreamSize();
    std::vector<char> out(streamSize);
    if (book.Write(out.data()) != streamSize)
        std::abort();
    return 0;
}
