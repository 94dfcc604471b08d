// The class library's archive format as far as the productivity archives use
// it: length-prefixed strings, 32-bit integers and doubles, little-endian.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Writes an archive into memory.
class ArchiveWriter {
public:
    // A narrow string: one length byte below 0xFF, else 0xFF and a 16-bit
    // length below 0xFFFE, else 0xFF, 0xFFFF and a 32-bit length; then the bytes.
    void WriteString(const std::string& s);
    void WriteInt32(std::int32_t v);
    void WriteDouble(double v);
    const std::vector<std::uint8_t>& Bytes() const { return m_bytes; }

private:
    std::vector<std::uint8_t> m_bytes;
};

// Reads an archive from memory. Every read is bounded by the bytes that
// remain: a read that does not fit returns FALSE, consumes nothing and leaves
// its output untouched. Nothing throws.
class ArchiveReader {
public:
    ArchiveReader(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    explicit ArchiveReader(const std::vector<std::uint8_t>& bytes) : m_data(bytes.data()), m_size(bytes.size()) {}

    // Reads a narrow or wide (0xFFFE tag, UTF-16LE) string; a wide string is
    // returned as UTF-8.
    bool ReadString(std::string& out);
    bool ReadInt32(std::int32_t& out);
    bool ReadDouble(double& out);
    std::size_t Remaining() const { return m_size - m_pos; }

private:
    bool Take(std::size_t n, const std::uint8_t*& p);
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
};

}  // namespace platform
