#ifndef BIFF8_RECORD_H
#define BIFF8_RECORD_H

#include "tlimportexport_export.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace Biff8 {

// The frame of one BIFF8 record: identifier, body length and body, with the
// CONTINUE records that follow it joined into one body. Every reader takes the
// number of bytes available from its position and returns 0 when the record
// does not fit into them; nothing outside the given bytes is read.
class TLIMPORTEXPORT_EXPORT Record
{
public:
    static const size_t MaxBody = 8224;
    static const uint16_t ContinueCode = 0x003C;

    Record();
    virtual ~Record();
    Record(const Record &) = default;
    Record(Record &&) noexcept = default;
    Record &operator=(const Record &) = default;
    Record &operator=(Record &&) noexcept = default;

    virtual size_t Read(const char *p, size_t available);
    virtual size_t Write(char *p);
    virtual size_t DataSize();
    // The bytes Write produces: what a stream is sized by before it is written.
    virtual size_t RecordSize();

    // The bytes a body of `bodyBytes` takes on the wire, cut into pieces of at most
    // 8224 bytes, each with its own 4-byte header.
    static size_t WireSize(size_t bodyBytes);
    static uint16_t PeekCode(const char *p, size_t available);

    uint16_t recordCode = 0;
    std::vector<char> data;
    size_t bodySize = 0;
    size_t totalSize = 4;
    std::vector<size_t> pieceOffsets;

protected:
    // The body of a fixed-size record, or NotFixed: a fixed-size record is always
    // written in its own layout, whatever a read left behind.
    static const size_t NotFixed = size_t(-1);
    size_t fixedBody = NotFixed;

    // Body fields, 0 where the body is too short to hold them.
    uint8_t field8(size_t offset) const;
    uint16_t field16(size_t offset) const;
    uint32_t field32(size_t offset) const;
    void set16(size_t offset, uint16_t value);
    void set32(size_t offset, uint32_t value);
    void setFixedSize(uint16_t code, size_t body);
    // Where Write starts a CONTINUE record inside the body.
    std::vector<size_t> cuts() const;

    // A record whose body has a fixed size lists its fields once, in body order, in a
    // public member template `fields(walk)` that calls walk.u8, u16, u32 or f64 on each
    // field: the call gives the width the file holds, whatever the member's type. Reading,
    // writing and the body size all come from that one list.
    struct FieldSize
    {
        size_t at = 0;
        template <typename T> void u8(T &) { at += 1; }
        template <typename T> void u16(T &) { at += 2; }
        template <typename T> void u32(T &) { at += 4; }
        void f64(double &) { at += 8; }
    };
    struct FieldReader
    {
        const Record &record;
        size_t at = 0;
        template <typename T> void u8(T &field) { field = T(record.field8(at)), at += 1; }
        template <typename T> void u16(T &field) { field = T(record.field16(at)), at += 2; }
        template <typename T> void u32(T &field) { field = T(record.field32(at)), at += 4; }
        void f64(double &field)
        {
            const uint64_t bits = uint64_t(record.field32(at)) | (uint64_t(record.field32(at + 4)) << 32);
            std::memcpy(&field, &bits, sizeof field);
            at += 8;
        }
    };
    struct FieldWriter
    {
        Record &record;
        size_t at = 0;
        template <typename T> void u8(T &field) { record.data[at] = char(field), at += 1; }
        template <typename T> void u16(T &field) { record.set16(at, uint16_t(field)), at += 2; }
        template <typename T> void u32(T &field) { record.set32(at, uint32_t(field)), at += 4; }
        void f64(double &field)
        {
            uint64_t bits;
            std::memcpy(&bits, &field, sizeof bits);
            record.set32(at, uint32_t(bits));
            record.set32(at + 4, uint32_t(bits >> 32));
            at += 8;
        }
    };

    template <typename Self> static size_t fixedBodySize(Self &self)
    {
        FieldSize size;
        self.fields(size);
        return size.at;
    }

    // The format fixes the length of these records: one of another length was damaged,
    // and the records after it would be read out of step, from the middle of others.
    // Whatever was read, the record is written back in its own code and size.
    template <typename Self> size_t readFixed(Self &self, const char *p, size_t available, uint16_t code)
    {
        const size_t n = Record::Read(p, available);
        const size_t body = fixedBodySize(self);
        // A record that fails to read (of another length, a CONTINUE that runs past the
        // stream) keeps the fixed layout, not the size of the bytes it met.
        // WINDOW2 alone has a short form of 10 bytes, which some writers give worksheets too.
        const bool fits = data.size() == body || (code == 0x023E && data.size() >= 10 && data.size() < body);
        if (!n || !fits) {
            setFixedSize(code, body);
            return 0;
        }
        FieldReader reader { *this };
        self.fields(reader);
        setFixedSize(code, body);
        return n;
    }

    template <typename Self> size_t writeFixed(Self &self, char *p)
    {
        pieceOffsets.clear();
        bodySize = fixedBodySize(self);
        data.assign(bodySize, 0);
        FieldWriter writer { *this };
        self.fields(writer);
        return Record::Write(p);
    }
};

class TLIMPORTEXPORT_EXPORT BOF : public Record
{
public:
    BOF();
    size_t Read(const char *p, size_t available) override;
    size_t Write(char *p) override;
    template <typename Walk> void fields(Walk &walk)
    {
        walk.u16(version);
        walk.u16(type);
        walk.u16(buildNumber);
        walk.u16(buildYearNumber);
        walk.u32(historyFlags);
        walk.u32(lowestVersion);
    }

    uint16_t version = 0;
    uint16_t type = 0;
    uint16_t buildNumber = 0;
    uint16_t buildYearNumber = 0;
    uint32_t historyFlags = 0;
    uint32_t lowestVersion = 0;
};

class TLIMPORTEXPORT_EXPORT BiffEOF : public Record
{
public:
    BiffEOF();
};

// A string with an 8-bit character count (sheet and font names). Narrow text holds
// 8-bit code units (ISO 8859-1), wide text UTF-16 code units in wchar_t.
class TLIMPORTEXPORT_EXPORT SmallString
{
public:
    SmallString();
    SmallString(const SmallString &other);
    ~SmallString();
    SmallString &operator=(const SmallString &other);
    SmallString &operator=(const char *text);
    SmallString &operator=(const wchar_t *text);
    void Reset();

    size_t Read(const char *p, size_t available);
    size_t Write(char *p) const;
    size_t DataSize() const;
    size_t RecordSize() const { return DataSize(); }
    size_t StringSize() const;
    bool IsWide() const { return optionByte & 1; }

    std::string narrowText;
    std::wstring wideText;
    unsigned char optionByte = 0;
};

// A string with a 16-bit character count (shared strings, style names), possibly
// with formatting runs and far-east data, which are skipped on reading.
class TLIMPORTEXPORT_EXPORT LargeString
{
public:
    LargeString();
    LargeString(const LargeString &other);
    // Moved, not copied, where a table of strings grows: a copy allocates every text again.
    LargeString(LargeString &&other) noexcept;
    ~LargeString();
    LargeString &operator=(const LargeString &other);
    LargeString &operator=(LargeString &&other) noexcept;
    LargeString &operator=(const char *text);
    LargeString &operator=(const wchar_t *text);

    // One piece: the whole string inside `available` bytes. Returns 0 when it does not fit.
    size_t Read(const char *p, size_t available);
    // A string inside a body whose CONTINUE pieces begin at `pieceStarts`: at each piece
    // start inside the characters a new option byte gives the width of the rest.
    // Returns the position behind the string, or 0 when it runs past the body.
    size_t Read(const char *body, size_t bodyBytes, size_t position, const std::vector<size_t> &pieceStarts);
    // Appends n characters of a piece whose first byte (at q) is the piece's option byte.
    size_t ContinueRead(const char *q, size_t n, size_t available);
    size_t Write(char *p) const;
    size_t DataSize() const;
    size_t RecordSize() const { return DataSize(); }
    size_t StringSize() const;
    size_t Length() const { return IsWide() ? wideText.size() : narrowText.size(); }
    bool IsWide() const { return optionByte != 255 && (optionByte & 1); }

    std::vector<wchar_t> wideText;
    std::vector<char> narrowText;
    unsigned char optionByte = 255;
    uint16_t runCount = 0;
    uint32_t farEastSize = 0;

private:
    void widen();
};

} // namespace Biff8

#endif
