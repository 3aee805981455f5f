/*
 * Reads and writes the global part of a BIFF8 workbook stream. Reading looks at the code of each
 * record, lets the matching member or a new list element parse it, and skips unknown codes until
 * the EOF record; writing emits the members in one fixed order, so skipped records do not come
 * back. Records of variable size compute their body size from their fields, fill a zeroed body and
 * leave the framing to Record::Write. The shared strings choose their own cuts, because a string
 * split between records repeats its option byte. Call Workbook::DataSize first to size the buffer
 * that Workbook::Write fills.
 */
#include "biff/workbook.h"

#include "biff/littleendian.h"

#include <algorithm>
#include <cstring>

namespace Biff8 {

using namespace OleStorage::LittleEndian;

// ---------------------------------------------------------------- Window1

Workbook::Window1::Window1() { setFixedSize(0x003D, fixedBodySize(*this)); }

size_t Workbook::Window1::Read(const char *p, size_t available) { return readFixed(*this, p, available, 0x003D); }

size_t Workbook::Window1::Write(char *p) { return writeFixed(*this, p); }

// ---------------------------------------------------------------- Font

Workbook::Font::Font()
{
    recordCode = 0x0031;
    name = L"Arial";
    // Called for its side effect: it sets bodySize and totalSize to match the default name, here
    // 14 + 12 = 26 and 30 bytes.
    RecordSize();
}

size_t Workbook::Font::Read(const char *p, size_t available)
{
    const size_t n = Record::Read(p, available);
    if (!n)
        return 0;
    FieldReader reader { *this };
    headFields(reader);
    name.Reset();
    // The name follows 14 bytes of fixed fields. A body that ends there leaves the name empty,
    // while a name that is present but cut short fails the read.
    if (data.size() > 14 && !name.Read(data.data() + 14, data.size() - 14))
        return 0;
    return n;
}

// Also stores the result in bodySize, which Record::Write relies on; the same holds for the other
// records of variable size here.
size_t Workbook::Font::DataSize()
{
    bodySize = 14 + name.DataSize();
    return bodySize;
}

size_t Workbook::Font::RecordSize()
{
    totalSize = WireSize(DataSize());
    return totalSize;
}

size_t Workbook::Font::Write(char *p)
{
    // Cuts left by a read belong to the old body and would split the new one in the wrong places.
    pieceOffsets.clear();
    // Must come before the fields are written, because FieldWriter does not check 8-bit fields
    // against the size of data.
    data.assign(DataSize(), 0);
    FieldWriter writer { *this };
    headFields(writer);
    name.Write(data.data() + 14);
    return Record::Write(p);
}

// ---------------------------------------------------------------- XF

Workbook::XF::XF() { setFixedSize(0x00E0, fixedBodySize(*this)); }

size_t Workbook::XF::Read(const char *p, size_t available) { return readFixed(*this, p, available, 0x00E0); }

size_t Workbook::XF::Write(char *p) { return writeFixed(*this, p); }

// ---------------------------------------------------------------- Style

Workbook::Style::Style()
{
    recordCode = 0x0293;
    RecordSize();
}

// Bit 15 of xfRef selects the form: when set, an identifier and a level follow; otherwise a name
// starts at offset 2.
size_t Workbook::Style::Read(const char *p, size_t available)
{
    const size_t n = Record::Read(p, available);
    if (!n)
        return 0;
    xfRef = field16(0);
    // Drops a name from an earlier read, which the form without a name would otherwise keep.
    name = LargeString();
    if (xfRef & 0x8000) {
        identifier = field8(2);
        level = field8(3);
    } else if (data.size() > 2 && !name.Read(data.data() + 2, data.size() - 2)) {
        return 0;
    }
    return n;
}

size_t Workbook::Style::DataSize()
{
    // Must test the same bit as Write. A narrow name of 5 characters gives 2 + 3 + 5 = 10 bytes.
    bodySize = (xfRef & 0x8000) ? 4 : 2 + name.DataSize();
    return bodySize;
}

size_t Workbook::Style::RecordSize()
{
    totalSize = WireSize(DataSize());
    return totalSize;
}

size_t Workbook::Style::Write(char *p)
{
    pieceOffsets.clear();
    data.assign(DataSize(), 0);
    set16(0, xfRef);
    if (xfRef & 0x8000) {
        // Both bytes exist because DataSize gives this form 4 bytes.
        data[2] = char(identifier);
        data[3] = char(level);
    } else {
        name.Write(data.data() + 2);
    }
    return Record::Write(p);
}

// ---------------------------------------------------------------- BoundSheet

Workbook::BoundSheet::BoundSheet()
{
    recordCode = 0x0085;
    name = "Sheet1";
    RecordSize();
}

size_t Workbook::BoundSheet::Read(const char *p, size_t available)
{
    const size_t n = Record::Read(p, available);
    if (!n)
        return 0;
    bofOffset = field32(0);
    visibility = field8(4);
    sheetType = field8(5);
    name.Reset();
    // 8 bytes are the 6 of the fixed fields plus the count and option byte of the name, so a sheet
    // without even an empty name is rejected.
    if (data.size() < 8 || !name.Read(data.data() + 6, data.size() - 6))
        return 0;
    return n;
}

size_t Workbook::BoundSheet::DataSize()
{
    // The size depends on the name alone, so bofOffset can be filled in after the stream has been
    // measured and before it is written.
    bodySize = 6 + name.DataSize();
    return bodySize;
}

size_t Workbook::BoundSheet::RecordSize()
{
    totalSize = WireSize(DataSize());
    return totalSize;
}

size_t Workbook::BoundSheet::Write(char *p)
{
    pieceOffsets.clear();
    data.assign(DataSize(), 0);
    set32(0, bofOffset);
    data[4] = char(visibility);
    data[5] = char(sheetType);
    name.Write(data.data() + 6);
    return Record::Write(p);
}

// ---------------------------------------------------------------- SharedStringTable

Workbook::SharedStringTable::SharedStringTable()
{
    recordCode = 0x00FC;
    RecordSize();
}

// Parses the strings from the joined body. A string that does not fit makes the result 0, with the
// strings before it already stored.
size_t Workbook::SharedStringTable::Read(const char *p, size_t available)
{
    const size_t n = Record::Read(p, available);
    if (!n || bodySize < 8)
        return 0;
    useCount = field32(0);
    distinctCount = field32(4);
    strings.clear();
    // Every string takes at least 3 bytes, so the body bounds what is reserved.
    strings.reserve(std::min<size_t>(distinctCount, (bodySize - 8) / 3));
    size_t pos = 8;
    // A body that ends early at a string boundary is accepted: distinctCount then keeps the number
    // from the file, and strings holds those found.
    for (uint32_t i = 0; i < distinctCount && pos < bodySize; ++i) {
        LargeString s;
        // The piece offsets tell the string where an option byte interrupts its characters.
        const size_t used = s.Read(data.data(), bodySize, pos, pieceOffsets);
        if (!used)
            return 0;
        pos += used;
        strings.push_back(std::move(s));
    }
    return n;
}

// Lays out the body, only measuring when out is null. Both passes must make the same decisions,
// since the first one sizes the buffer of the second. pos counts body bytes without record
// headers, and pieceEnd is where the current record is full.
size_t Workbook::SharedStringTable::layout(char *out)
{
    std::vector<size_t> starts;
    size_t pos = 8;
    size_t pieceEnd = MaxBody;
    if (out) {
        put32(out, useCount);
        put32(out + 4, distinctCount);
    }
    for (const LargeString &s : strings) {
        const bool wide = s.IsWide();
        const size_t width = wide ? 2 : 1;
        const size_t charBytes = s.StringSize();
        for (;;) {
            if (pos + 3 + charBytes <= pieceEnd) {
                if (out)
                    s.Write(out + pos);
                pos += 3 + charBytes;
                break;
            }
            // Keeps the 3-byte string header in one piece with at least a few characters behind
            // it. After the move a full 8224 bytes are free, so this cannot repeat for the same
            // string.
            if (pieceEnd - pos < 12) {
                // Too little room left: the string starts the next CONTINUE record whole.
                starts.push_back(pos);
                pieceEnd = pos + MaxBody;
                continue;
            }
            // Cut the string at the end of the piece, keeping whole 16-bit characters.
            size_t fitting = pieceEnd - pos - 3;
            // With 12 bytes left, 9 remain behind the header; a wide string uses 8 of them, and
            // the record ends one byte short.
            fitting -= fitting % width;
            const size_t count = charBytes / width;
            if (out) {
                // The count covers the whole string, not just the characters that fit into this
                // piece.
                put16(out + pos, uint16_t(count));
                out[pos + 2] = char(wide ? 1 : 0);
            }
            size_t written = 0;
            size_t cursor = pos + 3;
            size_t room = fitting;
            // One round per piece. A narrow string of 10000 characters at position 8 puts 8213
            // into the first record; the next starts at 8224 with an option byte and takes 1787,
            // so pos ends at 10012.
            for (;;) {
                const size_t take = std::min(room, charBytes - written);
                if (out) {
                    for (size_t b = 0; b < take; b += width) {
                        const size_t k = (written + b) / width;
                        if (wide)
                            put16(out + cursor + b, uint16_t(uint32_t(s.wideText[k]) & 0xFFFF));
                        else
                            out[cursor + b] = s.narrowText[k];
                    }
                }
                written += take;
                cursor += take;
                if (written >= charBytes)
                    break;
                // Taken before the option byte is added, because that byte is the first of the new
                // record.
                starts.push_back(cursor);
                pieceEnd = cursor + MaxBody;
                if (out)
                    out[cursor] = char(wide ? 1 : 0);
                ++cursor;
                // The option byte uses one of the 8224 bytes; a wide string gives up one more to
                // keep its characters whole.
                room = wide ? MaxBody - 2 : MaxBody - 1;
            }
            pos = cursor;
            break;
        }
    }
    // Makes Record::Write cut exactly here. Its default cuts every 8224 bytes would not fall on
    // the option bytes placed above.
    pieceOffsets = starts;
    bodySize = pos;
    return pos;
}

size_t Workbook::SharedStringTable::DataSize() { return layout(nullptr); }

size_t Workbook::SharedStringTable::RecordSize()
{
    // Has to run first, because it fills the pieceOffsets counted in the next line. WireSize would
    // not do, as pieces may be shorter than 8224 bytes.
    const size_t body = DataSize();
    totalSize = body + 4 + 4 * pieceOffsets.size();
    return totalSize;
}

size_t Workbook::SharedStringTable::Write(char *p)
{
    // The measuring pass gives the size; the second pass then writes into data without checking
    // bounds.
    data.assign(DataSize(), 0);
    layout(data.data());
    return Record::Write(p);
}

// ---------------------------------------------------------------- ExtSST

Workbook::ExtSST::ExtSST()
{
    recordCode = 0x00FF;
    RecordSize();
}

size_t Workbook::ExtSST::Read(const char *p, size_t available)
{
    const size_t n = Record::Read(p, available);
    if (!n)
        return 0;
    bucketSize = field16(0);
    bucketOffsets.clear();
    bucketStringOffsets.clear();
    reserved.clear();
    // Entries of 8 bytes follow the 2-byte bucket size, and an incomplete one at the end is
    // ignored: 20 bytes give two entries.
    for (size_t at = 2; at + 8 <= data.size(); at += 8) {
        bucketOffsets.push_back(field32(at));
        bucketStringOffsets.push_back(field16(at + 4));
        reserved.push_back(field16(at + 6));
    }
    return n;
}

size_t Workbook::ExtSST::DataSize()
{
    // bucketOffsets alone decides the number of entries; Write puts 0 where the other two lists
    // are shorter.
    bodySize = 2 + 8 * bucketOffsets.size();
    return bodySize;
}

size_t Workbook::ExtSST::RecordSize()
{
    totalSize = WireSize(DataSize());
    return totalSize;
}

size_t Workbook::ExtSST::Write(char *p)
{
    pieceOffsets.clear();
    data.assign(DataSize(), 0);
    set16(0, bucketSize);
    for (size_t i = 0; i < bucketOffsets.size(); ++i) {
        set32(2 + 8 * i, bucketOffsets[i]);
        set16(6 + 8 * i, i < bucketStringOffsets.size() ? bucketStringOffsets[i] : 0);
        set16(8 + 8 * i, i < reserved.size() ? reserved[i] : 0);
    }
    return Record::Write(p);
}

// ---------------------------------------------------------------- Workbook

Workbook::Workbook()
{
    // Defaults for a workbook built in memory; a BOF that is read successfully replaces all six
    // fields.
    bof.version = 0x0600;
    bof.type = 0x0005;
    bof.buildNumber = 6560;
    bof.buildYearNumber = 1997;
    bof.historyFlags = 0xC0C9;
    bof.lowestVersion = 0x0306;
}

// Returns the bytes consumed, up to and including the EOF record, or 0 when a record fails. List
// records are appended to what is already there, so start with a fresh Workbook.
size_t Workbook::Read(const char *p, size_t available)
{
    ended = false;
    size_t offset = 0;
    while (offset + 4 <= available) {
        const uint16_t code = Record::PeekCode(p + offset, available - offset);
        const char *at = p + offset;
        const size_t left = available - offset;
        size_t n = 0;
        switch (code) {
        case 0x000A: {
            // Read into a local record, so the eof member stays as constructed for writing.
            Record end;
            n = end.Read(at, left);
            ended = n != 0;
            return n ? offset + n : 0;
        }
        case 0x0809:
            n = bof.Read(at, left);
            break;
        case 0x003D:
            n = window1.Read(at, left);
            break;
        case 0x0031:
            // Parsed in place in the list; a record that fails stays as the last element, but the
            // whole read then returns 0.
            fonts.emplace_back();
            n = fonts.back().Read(at, left);
            break;
        case 0x00E0:
            XFs.emplace_back();
            n = XFs.back().Read(at, left);
            break;
        case 0x0293:
            styles.emplace_back();
            n = styles.back().Read(at, left);
            break;
        case 0x0085:
            boundSheets.emplace_back();
            n = boundSheets.back().Read(at, left);
            break;
        case 0x00FC:
            n = sst.Read(at, left);
            break;
        default: {
            Record skipped;
            // Reading the record is what finds its full length, including any CONTINUE records,
            // which must not be taken for records of their own.
            n = skipped.Read(at, left);
            break;
        }
        }
        // A successful read consumes at least 4 bytes, so the loop always advances; going on after
        // 0 would repeat the same record forever.
        if (!n)
            return 0;
        offset += n;
    }
    // The stream ended without the globals' EOF: what was read stands.
    return offset;
}

size_t Workbook::Write(char *p)
{
    size_t out = 0;
    out += bof.Write(p + out);
    out += window1.Write(p + out);
    for (Font &f : fonts)
        out += f.Write(p + out);
    for (XF &x : XFs)
        out += x.Write(p + out);
    for (Style &s : styles)
        out += s.Write(p + out);
    for (BoundSheet &b : boundSheets)
        out += b.Write(p + out);
    out += sst.Write(p + out);
    out += eof.Write(p + out);
    return out;
}

size_t Workbook::DataSize()
{
    // The body sizes of BOF and WINDOW1, 20 + 22 = 42 bytes with headers. They are fixed numbers
    // and must change along with the field lists.
    size_t size = Record::WireSize(16) + Record::WireSize(18);
    for (Font &f : fonts)
        size += f.RecordSize();
    for (XF &x : XFs)
        size += x.RecordSize();
    for (Style &s : styles)
        size += s.RecordSize();
    for (BoundSheet &b : boundSheets)
        size += b.RecordSize();
    size += sst.RecordSize();
    // The EOF record is a header without a body.
    size += 4;
    return size;
}

} // namespace Biff8
