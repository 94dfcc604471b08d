#include "platform/core/archive.h"

#include "platform/core/record_io.h"

namespace platform {

void ArchiveWriter::WriteString(const std::string& s) {
    const std::size_t n = s.size();
    if (n < 0xFF) {
        m_bytes.push_back(std::uint8_t(n));
    } else if (n < 0xFFFE) {
        m_bytes.push_back(0xFF);
        m_bytes.push_back(std::uint8_t(n));
        m_bytes.push_back(std::uint8_t(n >> 8));
    } else {
        m_bytes.insert(m_bytes.end(), {0xFF, 0xFF, 0xFF});
        WriteInt32(std::int32_t(std::uint32_t(n)));
    }
    m_bytes.insert(m_bytes.end(), s.begin(), s.end());
}

void ArchiveWriter::WriteInt32(std::int32_t v) {
    std::uint8_t b[4];
    PutI32(b, v);
    m_bytes.insert(m_bytes.end(), b, b + 4);
}

void ArchiveWriter::WriteDouble(double v) {
    std::uint8_t b[8];
    PutF64(b, v);
    m_bytes.insert(m_bytes.end(), b, b + 8);
}

bool ArchiveReader::Take(std::size_t n, const std::uint8_t*& p) {
    if (n > m_size - m_pos) return false;
    p = m_data + m_pos;
    m_pos += n;
    return true;
}

namespace {

void AppendUtf8(std::string& out, std::uint32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

}  // namespace

bool ArchiveReader::ReadString(std::string& out) {
    const std::size_t start = m_pos;
    auto fail = [&] {
        m_pos = start;
        return false;
    };
    const std::uint8_t* p = nullptr;
    bool wide = false;
    std::uint64_t len = 0;
    for (int pass = 0; pass < 2; ++pass) {
        if (!Take(1, p)) return fail();
        if (p[0] < 0xFF) {
            len = p[0];
            break;
        }
        if (!Take(2, p)) return fail();
        std::uint16_t w = std::uint16_t(p[0] | (p[1] << 8));
        if (w == 0xFFFE && pass == 0) {
            wide = true;
            continue;
        }
        if (w < 0xFFFF) {
            len = w;
            break;
        }
        if (!Take(4, p)) return fail();
        len = std::uint32_t(GetI32(p));
        break;
    }
    const std::uint64_t bytes = wide ? len * 2 : len;
    if (bytes > Remaining()) return fail();
    Take(std::size_t(bytes), p);
    std::string s;
    if (!wide) {
        s.assign(reinterpret_cast<const char*>(p), std::size_t(len));
    } else {
        for (std::size_t i = 0; i < len; ++i) {
            std::uint32_t c = std::uint32_t(p[2 * i] | (p[2 * i + 1] << 8));
            if (c >= 0xD800 && c < 0xDC00 && i + 1 < len) {
                std::uint32_t d = std::uint32_t(p[2 * i + 2] | (p[2 * i + 3] << 8));
                if (d >= 0xDC00 && d < 0xE000) {
                    c = 0x10000 + ((c - 0xD800) << 10) + (d - 0xDC00);
                    ++i;
                }
            }
            AppendUtf8(s, c);
        }
    }
    out.swap(s);
    return true;
}

bool ArchiveReader::ReadInt32(std::int32_t& out) {
    const std::uint8_t* p = nullptr;
    if (!Take(4, p)) return false;
    out = GetI32(p);
    return true;
}

bool ArchiveReader::ReadDouble(double& out) {
    const std::uint8_t* p = nullptr;
    if (!Take(8, p)) return false;
    out = GetF64(p);
    return true;
}

}  // namespace platform
