#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tarnvale {

using Bytes = std::vector<uint8_t>;

// A body that ends too early or holds an impossible count.
class MalformedMessage : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes and reads the values of a message body. Integers are little-endian; floats are big-endian behind a count.
// Texts are UTF-8 on this side of every operation. Reading a number past the end throws MalformedMessage, whereas a
// text or byte string just comes back short.
class ByteStreamBuff {
public:
    ByteStreamBuff() = default;
    explicit ByteStreamBuff(Bytes data) : _stream(std::move(data)) {}

    void Write_Byte(uint8_t value);
    void Write_Bool(bool value);
    void Write_Short(int16_t value);
    void Write_uShort(uint16_t value);
    void Write_Int(int32_t value);
    void Write_uInt(uint32_t value);
    void Write_Long(int64_t value);
    void Write_uLong(uint64_t value);
    void Write_Float(float value);
    void Write_Double(double value);
    void Write_Bytes(std::span<const uint8_t> bytes);
    void Write_ASCIIString(std::string_view text);
    void Write_UTF8String(std::string_view text);
    void Write_UniCodeString(std::string_view text);
    // Exactly `len` bytes: cut at a byte count, or filled with zeros.
    void Write_ASCIIString_Fixlen(std::string_view text, uint32_t len);
    void Write_UTF8String_FixLen(std::string_view text, uint32_t len);
    void Write_UniCodeString_FixLen(std::string_view text, uint32_t len);

    uint8_t Read_Byte();
    bool Read_Bool();
    int16_t Read_Short();
    uint16_t Read_uShort();
    int32_t Read_Int();
    uint32_t Read_uInt();
    int64_t Read_Long();
    uint64_t Read_uLong();
    float Read_Float();
    double Read_Double();
    Bytes Read_Bytes();
    std::string Read_ASCIIString();
    std::string Read_UTF8String();
    std::string Read_UniCodeString();
    // Only the UTF-8 reader drops the zero filling; see WithoutFilling.
    std::string Read_ASCIIString_FixLen(uint32_t len);
    std::string Read_UTF8String_FixLen(uint32_t len);
    std::string Read_UniCodeString_FixLen(uint32_t len);

    const Bytes& ToArray() const { return _stream; }
    int64_t GetMemStreamLen() const { return static_cast<int64_t>(_stream.size()); }
    size_t Remaining() const { return _stream.size() - _position; }
    void Close() { *this = {}; }

    static Bytes flip(Bytes bytes);

private:
    void WriteInteger(uint64_t value, size_t width);
    void WriteReal(uint64_t bits, size_t width);
    void WriteCounted(std::string_view encoded);
    void WriteFixed(std::string_view encoded, uint32_t len, const char* operation);
    uint64_t ReadInteger(size_t width);
    uint64_t ReadReal(size_t width);
    std::string_view ReadCounted();
    std::string_view Take(size_t most);

    Bytes _stream;
    size_t _position = 0;
};

// A fixed field's text up to its first zero.
inline std::string WithoutFilling(std::string_view text) {
    return std::string(text.substr(0, text.find('\0')));
}

}  // namespace tarnvale
