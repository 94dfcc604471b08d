// Fixed-record files: every field by its offset, little-endian, never a
// dumped struct. A table describes its record once, field after field, and the
// same description reads, writes and measures the record.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

// Little-endian access to a byte buffer.
std::int16_t GetI16(const std::uint8_t* p);
std::int32_t GetI32(const std::uint8_t* p);
double GetF64(const std::uint8_t* p);
void PutI16(std::uint8_t* p, std::int16_t v);
void PutI32(std::uint8_t* p, std::int32_t v);
void PutF64(std::uint8_t* p, double v);

// Walks a record's fields in file order. In Load mode a field is taken from
// the bytes only when the bytes hold it whole; otherwise it keeps its value
// (the table's default). In Store mode every field is written at its offset.
// In Measure mode nothing is touched and Offset() ends as the record size.
class RecordIO {
public:
    enum class Mode { Measure, Load, Store };

    static RecordIO Measure();
    static RecordIO Load(const std::uint8_t* bytes, std::size_t size);
    static RecordIO Store(std::vector<std::uint8_t>& bytes, std::size_t recordSize);

    void I16(std::int16_t& v);
    void I32(std::int32_t& v);
    void F64(double& v);
    void I16(std::int16_t* v, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) I16(v[i]);
    }
    void I32(std::int32_t* v, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) I32(v[i]);
    }
    void F64(double* v, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) F64(v[i]);
    }
    // Bytes with no meaning (written as zeros).
    void Pad(std::size_t n);

    Mode GetMode() const { return m_mode; }
    std::size_t Offset() const { return m_offset; }

private:
    RecordIO(Mode mode, const std::uint8_t* in, std::size_t inSize, std::vector<std::uint8_t>* out)
        : m_mode(mode), m_in(in), m_inSize(inSize), m_out(out) {}
    template <typename T, typename Get, typename Put>
    void Field(T& v, Get get, Put put);

    Mode m_mode;
    const std::uint8_t* m_in;
    std::size_t m_inSize;
    std::vector<std::uint8_t>* m_out;
    std::size_t m_offset = 0;
};

}  // namespace platform
