/*
 * Turns BIFF8 records and their strings from flat bytes into objects and back. A read joins a
 * record and its CONTINUE pieces into one body and remembers where each further piece began; a
 * write cuts the body again at those places, or at the size limit when none are known. Records of
 * fixed size pass through the field walkers of the base class and keep only their fields. Strings
 * are parsed from the joined body, and the long form also needs the piece starts, because its
 * option byte is repeated there. Write functions check no space, so the caller sizes the buffer
 * first with RecordSize or DataSize.
 */
#include "biff/record.h"

#include "biff/littleendian.h"

#include <algorithm>
#include <cstring>

namespace Biff8 {

using namespace OleStorage::LittleEndian;

// ---------------------------------------------------------------- Record

Record::Record() = default;
Record::~Record() = default;

// An empty body still needs one header. So 0 bytes take 4, 8224 take 8228, and 8225 need a second
// piece and take 8233.
size_t Record::WireSize(size_t bodyBytes)
{
    const size_t pieces = bodyBytes == 0 ? 1 : (bodyBytes + MaxBody - 1) / MaxBody;
    return bodyBytes + 4 * pieces;
}

uint16_t Record::PeekCode(const char *p, size_t available) { return available >= 2 ? u16(p) : 0; }

// Returns the bytes consumed, headers included, so the caller can step to the next record. The
// code is stored but not checked; choosing the right class by PeekCode is up to the caller.
size_t Record::Read(const char *p, size_t available)
{
    if (!p || available < 4)
        return 0;
    const uint16_t code = u16(p);
    const size_t length = u16(p + 2);
    // Tested before any member changes, so a first piece that does not fit leaves the record as it
    // was.
    if (4 + length > available)
        return 0;
    recordCode = code;
    data.assign(p + 4, p + 4 + length);
    bodySize = length;
    totalSize = 4 + length;
    pieceOffsets.clear();
    // Fewer than 4 trailing bytes cannot be a header and simply end the record.
    while (totalSize + 4 <= available && u16(p + totalSize) == ContinueCode) {
        const size_t n = u16(p + totalSize + 2);
        // Here the earlier pieces are already in data, so after a result of 0 the body must not be
        // used.
        if (totalSize + 4 + n > available)
            return 0;
        // Offsets count within the joined body, without headers: a first piece of 100 bytes
        // followed by pieces of 50 and 20 gives 100 and 150.
        pieceOffsets.push_back(bodySize);
        data.insert(data.end(), p + totalSize + 4, p + totalSize + 4 + n);
        bodySize += n;
        totalSize += n + 4;
    }
    return totalSize;
}

std::vector<size_t> Record::cuts() const
{
    std::vector<size_t> cuts;
    if (pieceOffsets.empty()) {
        // With no recorded pieces a body of 20000 bytes is cut at 8224 and 16448. The strict
        // comparison keeps a body of exactly 8224 bytes from getting an empty CONTINUE.
        for (size_t at = MaxBody; at < bodySize; at += MaxBody)
            cuts.push_back(at);
    } else {
        // Empty or repeated pieces of a file read are not written again.
        for (size_t at : pieceOffsets) {
            if (at > 0 && at < bodySize && (cuts.empty() || at > cuts.back()))
                cuts.push_back(at);
        }
    }
    return cuts;
}

// Needs RecordSize() bytes at p. Only the first bodySize bytes of data are written, even if data
// is longer.
size_t Record::Write(char *p)
{
    // A body known only by its size is filled with zeros; without this the copy below would read
    // past the end of data.
    if (data.size() < bodySize)
        data.resize(bodySize, 0);
    const std::vector<size_t> cuts = this->cuts();
    size_t out = 0;
    size_t begin = 0;
    // Runs once more than there are cuts, for the last piece up to bodySize. An empty body thus
    // still gets its header.
    for (size_t i = 0; i <= cuts.size(); ++i) {
        const size_t end = i < cuts.size() ? cuts[i] : bodySize;
        put16(p + out, i == 0 ? recordCode : ContinueCode);
        put16(p + out + 2, uint16_t(end - begin));
        if (end > begin)
            std::memcpy(p + out + 4, data.data() + begin, end - begin);
        out += 4 + end - begin;
        begin = end;
    }
    totalSize = out;
    return out;
}

size_t Record::DataSize() { return fixedBody == NotFixed ? bodySize : fixedBody; }

size_t Record::RecordSize()
{
    // A fixed-size record is written without recorded pieces, so its size follows from the body
    // length alone.
    if (fixedBody != NotFixed)
        return WireSize(fixedBody);
    // Counted as Write lays it out, not as it was read.
    return bodySize + 4 * (cuts().size() + 1);
}

uint8_t Record::field8(size_t offset) const { return offset < data.size() ? uint8_t(data[offset]) : 0; }

uint16_t Record::field16(size_t offset) const { return offset + 2 <= data.size() ? u16(data.data() + offset) : 0; }

uint32_t Record::field32(size_t offset) const { return offset + 4 <= data.size() ? u32(data.data() + offset) : 0; }

// A value that does not fit into data is dropped and data never grows, so a writer must size data
// first.
void Record::set16(size_t offset, uint16_t value)
{
    if (offset + 2 <= data.size())
        put16(data.data() + offset, value);
}

void Record::set32(size_t offset, uint32_t value)
{
    if (offset + 4 <= data.size())
        put32(data.data() + offset, value);
}

// Swapping with an empty vector also releases the memory of the body, which clear would keep.
void Record::setFixedSize(uint16_t code, size_t body)
{
    recordCode = code;
    fixedBody = body;
    bodySize = body;
    totalSize = WireSize(body);
    // A fixed-size record keeps its fields, not its body: Write lays the body out anew.
    std::vector<char>().swap(data);
    pieceOffsets.clear();
}

// ---------------------------------------------------------------- BOF and EOF

BOF::BOF() { setFixedSize(0x0809, fixedBodySize(*this)); }

// The field list adds up to 16 bytes; a body of another length gives 0, and the layout is reset
// for the next write.
size_t BOF::Read(const char *p, size_t available) { return readFixed(*this, p, available, 0x0809); }

size_t BOF::Write(char *p) { return writeFixed(*this, p); }

// There is no body, so the inherited Write produces just the 4-byte header.
BiffEOF::BiffEOF() { setFixedSize(0x000A, 0); }

// ---------------------------------------------------------------- SmallString

SmallString::SmallString() = default;
SmallString::SmallString(const SmallString &other) = default;
SmallString::~SmallString() = default;
SmallString &SmallString::operator=(const SmallString &other) = default;

// A null text gives an empty string. The text must not point into this string, which is cleared
// before the copy.
SmallString &SmallString::operator=(const char *text)
{
    Reset();
    narrowText = text ? text : "";
    optionByte = 0;
    return *this;
}

SmallString &SmallString::operator=(const wchar_t *text)
{
    Reset();
    wideText = text ? text : L"";
    optionByte = 1;
    return *this;
}

// optionByte is left alone, so an emptied string keeps its width until the next assignment or
// read.
void SmallString::Reset()
{
    narrowText.clear();
    wideText.clear();
}

// Counts characters, unlike LargeString::StringSize, which counts bytes. The cap is what the
// one-byte count can hold; a longer text stays in memory but is written cut to 255.
size_t SmallString::StringSize() const { return std::min<size_t>(IsWide() ? wideText.size() : narrowText.size(), 255); }

// The 2 bytes are the count and the option byte: five wide characters take 2 + 10 = 12 bytes.
size_t SmallString::DataSize() const { return 2 + StringSize() * (IsWide() ? 2 : 1); }

size_t SmallString::Read(const char *p, size_t available)
{
    Reset();
    if (!p || available < 2)
        return 0;
    const size_t count = uint8_t(p[0]);
    optionByte = uint8_t(p[1]);
    const size_t width = IsWide() ? 2 : 1;
    // On failure the text is empty, but optionByte already holds the byte that was read.
    if (2 + count * width > available)
        return 0;
    if (IsWide()) {
        for (size_t i = 0; i < count; ++i)
            wideText.push_back(wchar_t(u16(p + 2 + 2 * i)));
    } else {
        narrowText.assign(p + 2, p + 2 + count);
    }
    return 2 + count * width;
}

size_t SmallString::Write(char *p) const
{
    const size_t count = StringSize();
    p[0] = char(count);
    p[1] = char(optionByte);
    if (IsWide()) {
        for (size_t i = 0; i < count; ++i)
            put16(p + 2 + 2 * i, uint16_t(uint32_t(wideText[i]) & 0xFFFF));
        return 2 + 2 * count;
    }
    if (count)
        std::memcpy(p + 2, narrowText.data(), count);
    return 2 + count;
}

// ---------------------------------------------------------------- LargeString

LargeString::LargeString() = default;
LargeString::LargeString(const LargeString &other) = default;
LargeString::LargeString(LargeString &&other) noexcept = default;
LargeString::~LargeString() = default;
LargeString &LargeString::operator=(LargeString &&other) noexcept = default;

LargeString &LargeString::operator=(const LargeString &other)
{
    if (this != &other) {
        wideText = other.wideText;
        narrowText = other.narrowText;
        optionByte = other.optionByte;
        runCount = other.runCount;
        farEastSize = other.farEastSize;
    }
    return *this;
}

// The characters themselves, without a terminating 0: a written count is the exact
// number of characters.
LargeString &LargeString::operator=(const char *text)
{
    optionByte = 0;
    runCount = 0;
    farEastSize = 0;
    wideText.clear();
    // A null text gives the empty range from null to null, and so an empty string.
    narrowText.assign(text, text ? text + std::strlen(text) : text);
    return *this;
}

LargeString &LargeString::operator=(const wchar_t *text)
{
    optionByte = 1;
    runCount = 0;
    farEastSize = 0;
    narrowText.clear();
    wideText.assign(text, text ? text + std::wcslen(text) : text);
    return *this;
}

void LargeString::widen()
{
    if (optionByte != 255 && (optionByte & 1))
        return;
    wideText.assign(narrowText.begin(), narrowText.end());
    // char may be signed, so the assignment above can extend the sign; going through uint8_t turns
    // 0xE9 back into 0x00E9.
    for (wchar_t &c : wideText)
        c = wchar_t(uint8_t(c));
    narrowText.clear();
    // The unset mark 255 has its other bits set too, so it is replaced by a plain 1 and not merely
    // combined with it.
    optionByte = uint8_t((optionByte == 255 ? 0 : optionByte) | 1);
}

size_t LargeString::StringSize() const
{
    // A count field holds at most 65535 characters; Write cuts longer texts there.
    const size_t count = std::min<size_t>(IsWide() ? wideText.size() : narrowText.size(), 0xFFFF);
    return IsWide() ? 2 * count : count;
}

size_t LargeString::DataSize() const
{
    // What Write produces: the runs and the far-east block are not written back.
    return 3 + StringSize();
}

size_t LargeString::Read(const char *p, size_t available)
{
    static const std::vector<size_t> none;
    if (!p || available < 3)
        return 0;
    return Read(p, available, 0, none);
}

// Returns the bytes used, option byte included. Zero characters also give 0, so a caller must tell
// that case from a failure itself.
size_t LargeString::ContinueRead(const char *q, size_t n, size_t available)
{
    if (n == 0)
        return 0;
    if (available < 1)
        return 0;
    const bool pieceWide = uint8_t(q[0]) & 1;
    const size_t bytes = n * (pieceWide ? 2 : 1);
    if (1 + bytes > available)
        return 0;
    if (optionByte == 255)
        optionByte = uint8_t(q[0]);
    // A string that turns 16-bit in a later piece is kept wide as a whole.
    if (pieceWide && !IsWide())
        widen();
    for (size_t i = 0; i < n; ++i) {
        const wchar_t c = pieceWide ? wchar_t(u16(q + 1 + 2 * i)) : wchar_t(uint8_t(q[1 + i]));
        if (IsWide())
            wideText.push_back(c);
        else
            narrowText.push_back(char(c));
    }
    return 1 + bytes;
}

// Parses the header, collects the characters piece by piece, then steps over the runs and the
// far-east block. For 10 narrow characters at position 0 with a piece starting at 8, it takes 5
// characters from 3 to 8, the option byte at 8 and 5 more up to 14, and returns 14.
size_t LargeString::Read(const char *body, size_t bodyBytes, size_t position, const std::vector<size_t> &pieceStarts)
{
    wideText.clear();
    narrowText.clear();
    runCount = 0;
    farEastSize = 0;
    // Marks the string as unset, and therefore not wide, if the header turns out to be cut short.
    optionByte = 255;
    size_t pos = position;
    if (pos + 3 > bodyBytes)
        return 0;
    size_t remaining = u16(body + pos);
    const uint8_t option = uint8_t(body[pos + 2]);
    pos += 3;
    if (option & 0x08) {
        if (pos + 2 > bodyBytes)
            return 0;
        runCount = u16(body + pos);
        pos += 2;
    }
    if (option & 0x04) {
        if (pos + 4 > bodyBytes)
            return 0;
        farEastSize = u32(body + pos);
        pos += 4;
    }
    optionByte = option;
    bool pieceWide = option & 1;
    // Room for the characters, never more than the body could hold.
    if (pieceWide)
        wideText.reserve(std::min(remaining, bodyBytes - pos));
    else
        narrowText.reserve(std::min(remaining, bodyBytes - pos));
    auto next = std::upper_bound(pieceStarts.begin(), pieceStarts.end(), pos);
    while (remaining > 0) {
        const size_t pieceEnd = next == pieceStarts.end() ? bodyBytes : *next;
        if (pos >= pieceEnd) {
            if (next == pieceStarts.end() || pos >= bodyBytes)
                return 0;
            // A new piece inside the characters starts with its own option byte.
            pieceWide = uint8_t(body[pos]) & 1;
            // Only the step from narrow to wide converts the text; a narrow piece in a wide string
            // is widened character by character below.
            if (pieceWide && !IsWide())
                widen();
            ++pos;
            ++next;
            continue;
        }
        const size_t width = pieceWide ? 2 : 1;
        const size_t fit = std::min(remaining, (pieceEnd - pos) / width);
        // Happens when one byte is left for a 16-bit character. Going on would loop forever, since
        // pos would no longer move.
        if (fit == 0)
            return 0;
        for (size_t i = 0; i < fit; ++i) {
            const wchar_t c = pieceWide ? wchar_t(u16(body + pos + 2 * i)) : wchar_t(uint8_t(body[pos + i]));
            if (IsWide())
                wideText.push_back(c);
            else
                narrowText.push_back(char(c));
        }
        pos += fit * width;
        remaining -= fit;
    }
    // Each run takes 4 bytes: 2 runs and 10 far-east bytes skip 18.
    const size_t skip = size_t(runCount) * 4 + size_t(farEastSize);
    if (skip > bodyBytes - pos)
        return 0;
    // The result is a length counted from position, not a position in the body;
    // SharedStringTable::Read adds it to its own.
    return pos + skip - position;
}

size_t LargeString::Write(char *p) const
{
    const bool wide = IsWide();
    const size_t count = std::min<size_t>(wide ? wideText.size() : narrowText.size(), 0xFFFF);
    put16(p, uint16_t(count));
    // Only the width bit is written. The stored flags for runs and far-east data would make a
    // reader expect blocks that are not there.
    p[2] = char(wide ? 1 : 0);
    if (wide) {
        for (size_t i = 0; i < count; ++i)
            put16(p + 3 + 2 * i, uint16_t(uint32_t(wideText[i]) & 0xFFFF));
        return 3 + 2 * count;
    }
    // An empty vector may return a null pointer, which memcpy must not be given even for 0 bytes.
    if (count)
        std::memcpy(p + 3, narrowText.data(), count);
    return 3 + count;
}

} // namespace Biff8
