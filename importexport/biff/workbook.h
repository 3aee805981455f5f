/*
 * Models the globals part of a BIFF8 workbook stream as one object that holds the decoded records
 * it keeps. Each nested class derives from Record and carries its fields with the values a new
 * workbook starts from. Some records list fixed-size fields once in a walk template, in byte
 * order; those with a string or a list override DataSize and RecordSize, since their length
 * follows the content. Workbook moves the whole substream in one call. Entries are referred to by
 * number, so the order inside the vectors is part of the data.
 */
#ifndef BIFF8_WORKBOOK_H
#define BIFF8_WORKBOOK_H

#include "biff/record.h"
#include "tlimportexport_export.h"

#include <vector>

namespace Biff8 {

// The workbook globals substream: window settings, fonts, cell formats, styles,
// the sheet directory and the shared string table. Other globals records of a
// file that is read are skipped and not written back.
class TLIMPORTEXPORT_EXPORT Workbook
{
public:
    class TLIMPORTEXPORT_EXPORT Window1 : public Record
    {
    public:
        Window1();
        size_t Read(const char *p, size_t available) override;
        size_t Write(char *p) override;
        // The order of the calls is the byte order of the body, and each width fixes where the
        // next field starts: nine 16-bit fields make 18 bytes. Moving or widening a line changes
        // the file layout.
        template <typename Walk> void fields(Walk &walk)
        {
            walk.u16(windowX);
            walk.u16(windowY);
            walk.u16(width);
            walk.u16(height);
            walk.u16(options);
            walk.u16(activeTab);
            walk.u16(firstTab);
            walk.u16(selectedCount);
            walk.u16(tabRatio);
        }

        uint16_t windowX = 120;
        uint16_t windowY = 120;
        uint16_t width = 0x3B1F;
        uint16_t height = 0x2454;
        uint16_t options = 0x0038;
        uint16_t activeTab = 0;
        uint16_t firstTab = 0;
        uint16_t selectedCount = 1;
        uint16_t tabRatio = 600;
    };

    class TLIMPORTEXPORT_EXPORT Font : public Record
    {
    public:
        Font();
        size_t Read(const char *p, size_t available) override;
        size_t Write(char *p) override;
        size_t DataSize() override;
        size_t RecordSize() override;
        // The fixed part in front of the name.
        template <typename Walk> void headFields(Walk &walk)
        {
            // Five 16-bit and four 8-bit fields take 14 bytes, so the name begins at offset 14 of
            // the body.
            walk.u16(height);
            walk.u16(options);
            walk.u16(colorIndex);
            walk.u16(weight);
            walk.u16(escapementStyle);
            walk.u8(underlineStyle);
            walk.u8(family);
            walk.u8(characterSetCode);
            walk.u8(reserved);
        }

        uint16_t height = 200;
        uint16_t options = 0;
        uint16_t colorIndex = 0x7FFF;
        uint16_t weight = 400;
        uint16_t escapementStyle = 0;
        uint8_t underlineStyle = 0;
        uint8_t family = 0;
        uint8_t characterSetCode = 0;
        uint8_t reserved = 0;
        SmallString name;
    };

    class TLIMPORTEXPORT_EXPORT XF : public Record
    {
    public:
        XF();
        size_t Read(const char *p, size_t available) override;
        size_t Write(char *p) override;
        // Adds up to 20 bytes: three 16-bit fields (6), four single bytes (4), two 32-bit words
        // (8) and the fill pattern (2). The packed words are carried whole and not split into bit
        // fields here.
        template <typename Walk> void fields(Walk &walk)
        {
            walk.u16(fontRef);
            walk.u16(numberFormat);
            walk.u16(protectionFlags);
            walk.u8(alignment);
            walk.u8(rotation);
            walk.u8(textFlags);
            walk.u8(usedFlags);
            walk.u32(borderStyles);
            walk.u32(borderColours);
            walk.u16(fillPattern);
        }

        uint16_t fontRef = 0;
        uint16_t numberFormat = 0;
        uint16_t protectionFlags = 0xFFF5;
        uint8_t alignment = 0x20;
        uint8_t rotation = 0;
        uint8_t textFlags = 0;
        uint8_t usedFlags = 0;
        uint32_t borderStyles = 0;
        uint32_t borderColours = 0;
        uint16_t fillPattern = 0x20C0;
    };

    class TLIMPORTEXPORT_EXPORT Style : public Record
    {
    public:
        Style();
        size_t Read(const char *p, size_t available) override;
        size_t Write(char *p) override;
        size_t DataSize() override;
        size_t RecordSize() override;

        uint16_t xfRef = 0x8000;
        uint8_t identifier = 0;
        uint8_t level = 0xFF;
        LargeString name;
    };

    class TLIMPORTEXPORT_EXPORT BoundSheet : public Record
    {
    public:
        BoundSheet();
        size_t Read(const char *p, size_t available) override;
        size_t Write(char *p) override;
        size_t DataSize() override;
        size_t RecordSize() override;

        // Tied to where the sheet's BOF lands in the stream, so it can only be settled once the
        // sizes of the globals and of the sheets in front are known; it is 0 until set.
        uint32_t bofOffset = 0;
        uint8_t visibility = 0;
        uint8_t sheetType = 0;
        SmallString name;
    };

    class TLIMPORTEXPORT_EXPORT SharedStringTable : public Record
    {
    public:
        SharedStringTable();
        size_t Read(const char *p, size_t available) override;
        size_t Write(char *p) override;
        size_t DataSize() override;
        size_t RecordSize() override;

        uint32_t useCount = 0;
        uint32_t distinctCount = 0;
        // Cells name their text by position in this vector, so removing or reordering entries
        // changes the text of cells that refer to them.
        std::vector<LargeString> strings;

    private:
        // Lays the strings out in pieces of 8224 bytes; writes the body when `out` is set.
        size_t layout(char *out);
    };

    class TLIMPORTEXPORT_EXPORT ExtSST : public Record
    {
    public:
        ExtSST();
        size_t Read(const char *p, size_t available) override;
        size_t Write(char *p) override;
        size_t DataSize() override;
        size_t RecordSize() override;

        uint16_t bucketSize = 0;
        std::vector<uint32_t> bucketOffsets;
        std::vector<uint16_t> bucketStringOffsets;
        std::vector<uint16_t> reserved;
    };

    Workbook();

    // Reads the globals from their BOF up to and including their EOF; 0 when a record
    // runs past the available bytes.
    size_t Read(const char *p, size_t available);
    // Takes no buffer length: the caller provides room for at least RecordSize() bytes at p.
    size_t Write(char *p);
    size_t DataSize();
    // The substream has no header of its own around its records, so both sizes are the same
    // number.
    size_t RecordSize() { return DataSize(); }

    BOF bof;
    Window1 window1;
    std::vector<Font> fonts;
    std::vector<XF> XFs;
    std::vector<Style> styles;
    std::vector<BoundSheet> boundSheets;
    SharedStringTable sst;
    ExtSST extSST;
    BiffEOF eof;
    // Whether the last Read met the globals' EOF: a stream that ends before it lost its tail.
    bool ended = false;
};

} // namespace Biff8

#endif
