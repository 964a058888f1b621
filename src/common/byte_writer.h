#pragma once

#include "platform/types.h"

#include <algorithm>
#include <span>
#include <string_view>

// Appends little-endian fields to the caller's buffer. A field that does not fit is left out and fails the writer
// for good.
class ByteWriter
{
public:
    explicit ByteWriter(std::span<u8> buffer) : m_buffer(buffer) {}

    bool Ok() const { return m_ok; }
    std::span<const u8> Written() const { return m_buffer.first(m_size); }

    ByteWriter& U8(u32 value) { return Unsigned(value, 1); }
    ByteWriter& U16(u32 value) { return Unsigned(value, 2); }
    ByteWriter& U32(u32 value) { return Unsigned(value, 4); }

    ByteWriter& Zeros(size_t count)
    {
        Claim(count);
        return *this;
    }

    ByteWriter& Bytes(std::span<const u8> bytes)
    {
        const std::span<u8> field = Claim(bytes.size());
        std::copy_n(bytes.begin(), field.size(), field.begin());
        return *this;
    }

    // A field of exactly that size: a longer text is cut, a shorter one padded with zeros.
    ByteWriter& Text(std::string_view text, size_t fieldSize)
    {
        const std::span<u8> field = Claim(fieldSize);
        std::copy_n(text.begin(), std::min(text.size(), field.size()), field.begin());
        return *this;
    }

private:
    // The next bytes, zeroed; none when they do not fit.
    std::span<u8> Claim(size_t count)
    {
        m_ok = m_ok && count <= m_buffer.size() - m_size;
        const std::span<u8> field = m_buffer.subspan(m_size, m_ok ? count : 0);
        std::fill(field.begin(), field.end(), 0);
        m_size += field.size();
        return field;
    }

    ByteWriter& Unsigned(u32 value, size_t size)
    {
        for (u8& byte : Claim(size))
        {
            byte = static_cast<u8>(value);
            value >>= 8;
        }
        return *this;
    }

    std::span<u8> m_buffer;
    size_t m_size = 0;
    bool m_ok = true;
};
