/*
 * Turns numbers into little-endian bytes and back by shifting, so the result does not depend on
 * the machine's byte order or on alignment. The field calls I16, I32 and F64 end in Field, which
 * moves m_offset on in each mode and then reads, writes or does nothing. The order of the calls is
 * therefore the file layout.
 */
#include "platform/core/record_io.h"

#include <bit>
#include <cstring>

namespace platform {

std::int16_t GetI16(const std::uint8_t* p) { return std::int16_t(std::uint16_t(p[0] | (p[1] << 8))); }

std::int32_t GetI32(const std::uint8_t* p) {
    return std::int32_t(std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
                        (std::uint32_t(p[3]) << 24));
}

double GetF64(const std::uint8_t* p) {
    std::uint64_t u = 0;
    for (int i = 7; i >= 0; --i) u = (u << 8) | p[i];
    return std::bit_cast<double>(u);
}

void PutI16(std::uint8_t* p, std::int16_t v) {
    auto u = std::uint16_t(v);
    p[0] = std::uint8_t(u);
    p[1] = std::uint8_t(u >> 8);
}

void PutI32(std::uint8_t* p, std::int32_t v) {
    auto u = std::uint32_t(v);
    for (int i = 0; i < 4; ++i) p[i] = std::uint8_t(u >> (8 * i));
}

void PutF64(std::uint8_t* p, double v) {
    auto u = std::bit_cast<std::uint64_t>(v);
    for (int i = 0; i < 8; ++i) p[i] = std::uint8_t(u >> (8 * i));
}

RecordIO RecordIO::Measure() { return RecordIO(Mode::Measure, nullptr, 0, nullptr); }

RecordIO RecordIO::Load(const std::uint8_t* bytes, std::size_t size) {
    return RecordIO(Mode::Load, bytes, size, nullptr);
}

// The RecordIO keeps a pointer to bytes, so the vector must outlive it; its old contents are
// replaced by zeros.
RecordIO RecordIO::Store(std::vector<std::uint8_t>& bytes, std::size_t recordSize) {
    bytes.assign(recordSize, 0);
    return RecordIO(Mode::Store, nullptr, 0, &bytes);
}

template <typename T, typename Get, typename Put>
void RecordIO::Field(T& v, Get get, Put put) {
    const std::size_t at = m_offset;
    m_offset += sizeof(T);
    switch (m_mode) {
    case Mode::Measure: break;
    case Mode::Load:
        // m_offset is already past the field: with 6 bytes, an I32 at offset 4 ends at 8 and keeps
        // its value.
        if (m_offset <= m_inSize) v = get(m_in + at);
        break;
    case Mode::Store:
        // A description longer than recordSize grows the buffer instead of writing past its end.
        if (m_offset > m_out->size()) m_out->resize(m_offset, 0);
        put(m_out->data() + at, v);
        break;
    }
}

void RecordIO::I16(std::int16_t& v) { Field(v, GetI16, PutI16); }
void RecordIO::I32(std::int32_t& v) { Field(v, GetI32, PutI32); }
void RecordIO::F64(double& v) { Field(v, GetF64, PutF64); }

void RecordIO::Pad(std::size_t n) {
    m_offset += n;
    if (m_mode == Mode::Store && m_offset > m_out->size()) m_out->resize(m_offset, 0);
}

}  // namespace platform
