#ifndef LITTLEENDIAN_H
#define LITTLEENDIAN_H

#include "tlimportexport_export.h"

#include <cstddef>
#include <cstdint>

namespace OleStorage {

// Little-endian field access for the compound file and the BIFF8 records; every
// multi-byte number of both formats is stored with its lowest byte first.
namespace LittleEndian {

    // Reads `bytes` bytes at `pos` (the width of T when 0), zero-extended or truncated to T.
    // A null buffer gives 0. The caller has checked that the bytes lie inside its buffer.
    template <typename T> inline void Read(const char *buffer, T &value, int pos, int bytes)
    {
        value = 0;
        if (!buffer)
            return;
        const int n = bytes ? bytes : int(sizeof(T));
        unsigned long long acc = 0;
        for (int i = 0; i < n && i < 8; ++i)
            acc |= static_cast<unsigned long long>(static_cast<unsigned char>(buffer[pos + i])) << (8 * i);
        value = static_cast<T>(acc);
    }

    template <typename T> inline void Write(char *buffer, T value, int pos, int bytes)
    {
        const int n = bytes ? bytes : int(sizeof(T));
        unsigned long long acc = static_cast<unsigned long long>(value);
        for (int i = 0; i < n && i < 8; ++i)
            buffer[pos + i] = static_cast<char>((acc >> (8 * i)) & 0xFF);
    }

    inline uint16_t u16(const char *p) { return uint16_t(uint8_t(p[0]) | (uint16_t(uint8_t(p[1])) << 8)); }

    inline uint32_t u32(const char *p)
    {
        return uint32_t(uint8_t(p[0])) | (uint32_t(uint8_t(p[1])) << 8) | (uint32_t(uint8_t(p[2])) << 16)
            | (uint32_t(uint8_t(p[3])) << 24);
    }

    inline int32_t i32(const char *p) { return int32_t(u32(p)); }

    inline void put16(char *p, uint16_t v)
    {
        p[0] = char(v & 0xFF);
        p[1] = char(v >> 8);
    }

    inline void put32(char *p, uint32_t v)
    {
        p[0] = char(v & 0xFF);
        p[1] = char((v >> 8) & 0xFF);
        p[2] = char((v >> 16) & 0xFF);
        p[3] = char((v >> 24) & 0xFF);
    }

} // namespace LittleEndian
} // namespace OleStorage

#endif
