#pragma once

#include "platform/types.h"

#include <bit>
#include <span>
#include <string_view>

// Reads little-endian fields from bytes that came from outside. A read past the end yields zero and fails the reader
// for good, so a caller reads all its fields and then asks Ok() once.
class ByteReader
{
public:
    ByteReader() = default;
    explicit ByteReader(std::span<const u8> bytes) : m_rest(bytes) {}

    bool Ok() const { return m_ok; }
    size_t Remaining() const { return m_rest.size(); }

    // Empty when there are not that many.
    std::span<const u8> Bytes(u64 count)
    {
        if (count > m_rest.size())
        {
            m_ok = false;
            m_rest = {};
            return {};
        }
        const auto bytes = m_rest.first(count);
        m_rest = m_rest.subspan(count);
        return bytes;
    }

    void Skip(u64 count) { Bytes(count); }

    u8 U8() { return static_cast<u8>(Unsigned(1)); }
    u16 U16() { return static_cast<u16>(Unsigned(2)); }
    u32 U32() { return Unsigned(4); }
    int I8() { return static_cast<i8>(U8()); }
    i16 I16() { return static_cast<i16>(U16()); }
    i32 I32() { return static_cast<i32>(U32()); }

    // May be infinite or not a number.
    float F32() { return std::bit_cast<float>(U32()); }

    // A text field of that size, up to its first zero byte. The view points into the bytes being read.
    std::string_view Text(size_t fieldSize)
    {
        const auto bytes = Bytes(fieldSize);
        const std::string_view field(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        return field.substr(0, field.find('\0'));
    }

    // Steps over a run of records and returns a reader of them; an empty one when they are not all there.
    ByteReader Records(u32 count, u32 recordSize) { return ByteReader(Bytes(u64{count} * recordSize)); }

private:
    // Of 1, 2 or 4 bytes. Every field of every file and message comes through here, so it is spelt out.
    u32 Unsigned(size_t size)
    {
        const std::span<const u8> bytes = Bytes(size);
        if (bytes.size() != size)
            return 0;
        u32 value = bytes[0];
        if (size >= 2)
            value |= u32{bytes[1]} << 8;
        if (size == 4)
            value |= u32{bytes[2]} << 16 | u32{bytes[3]} << 24;
        return value;
    }

    std::span<const u8> m_rest;
    bool m_ok = true;
};
