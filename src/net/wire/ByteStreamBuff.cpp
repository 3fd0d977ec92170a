/*
 * Encodes and decodes the primitive values of message bodies in one growing byte vector. Writes
 * append at the end, while reads advance a separate position, so values must be read in the order
 * and with the types they were written. The public methods are thin: integers go through
 * WriteInteger and ReadInteger, reals are reversed and sent as counted bytes, and texts are
 * converted and then stored either behind a byte count or in a fixed width.
 */
#include "net/wire/ByteStreamBuff.h"

#include <algorithm>
#include <bit>

#include "engine/base/Log.h"
#include "engine/host/Encoding.h"

namespace tarnvale {
namespace {

std::string FromAscii(std::string_view bytes) {
    std::string text(bytes);
    // The byte is taken as unsigned because a plain char may be negative, and the comparison with
    // 127 would then miss it.
    std::ranges::replace_if(
        text, [](unsigned char byte) { return byte > 127; }, '?');
    return text;
}

}  // namespace

void ByteStreamBuff::Write_Byte(uint8_t value) {
    WriteInteger(value, sizeof value);
}
void ByteStreamBuff::Write_Short(int16_t value) {
    // Widening keeps the sign bits and the width cuts them off again: -2 is written as FE FF.
    WriteInteger(value, sizeof value);
}
void ByteStreamBuff::Write_uShort(uint16_t value) {
    WriteInteger(value, sizeof value);
}
void ByteStreamBuff::Write_Int(int32_t value) {
    WriteInteger(value, sizeof value);
}
void ByteStreamBuff::Write_uInt(uint32_t value) {
    WriteInteger(value, sizeof value);
}
void ByteStreamBuff::Write_Long(int64_t value) {
    WriteInteger(value, sizeof value);
}
void ByteStreamBuff::Write_uLong(uint64_t value) {
    WriteInteger(value, sizeof value);
}
void ByteStreamBuff::Write_Bool(bool value) {
    Write_Byte(value);
}
void ByteStreamBuff::Write_Float(float value) {
    WriteReal(std::bit_cast<uint32_t>(value), sizeof value);
}
void ByteStreamBuff::Write_Double(double value) {
    WriteReal(std::bit_cast<uint64_t>(value), sizeof value);
}
void ByteStreamBuff::Write_Bytes(std::span<const uint8_t> bytes) {
    WriteCounted(std::string(bytes.begin(), bytes.end()));
}
void ByteStreamBuff::Write_ASCIIString(std::string_view text) {
    WriteCounted(Encoding::ToAscii(text));
}
void ByteStreamBuff::Write_UTF8String(std::string_view text) {
    WriteCounted(text);
}
void ByteStreamBuff::Write_UniCodeString(std::string_view text) {
    // The count in front is the size of the encoded text in bytes, not its number of characters.
    WriteCounted(Encoding::ToUtf16LE(text));
}

void ByteStreamBuff::Write_ASCIIString_Fixlen(std::string_view text, uint32_t len) {
    WriteFixed(Encoding::ToAscii(text), len, __func__);
}

void ByteStreamBuff::Write_UTF8String_FixLen(std::string_view text, uint32_t len) {
    WriteFixed(text, len, __func__);
}

void ByteStreamBuff::Write_UniCodeString_FixLen(std::string_view text, uint32_t len) {
    WriteFixed(Encoding::ToUtf16LE(text), len, __func__);
}

uint8_t ByteStreamBuff::Read_Byte() {
    return static_cast<uint8_t>(ReadInteger(sizeof(uint8_t)));
}
int16_t ByteStreamBuff::Read_Short() {
    // The narrowing cast restores the sign: FE FF is read as 65534 and becomes -2.
    return static_cast<int16_t>(ReadInteger(sizeof(int16_t)));
}
uint16_t ByteStreamBuff::Read_uShort() {
    return static_cast<uint16_t>(ReadInteger(sizeof(uint16_t)));
}
int32_t ByteStreamBuff::Read_Int() {
    return static_cast<int32_t>(ReadInteger(sizeof(int32_t)));
}
uint32_t ByteStreamBuff::Read_uInt() {
    return static_cast<uint32_t>(ReadInteger(sizeof(uint32_t)));
}
int64_t ByteStreamBuff::Read_Long() {
    return static_cast<int64_t>(ReadInteger(sizeof(int64_t)));
}
uint64_t ByteStreamBuff::Read_uLong() {
    return static_cast<uint64_t>(ReadInteger(sizeof(uint64_t)));
}
bool ByteStreamBuff::Read_Bool() {
    return Read_Byte() != 0;
}
float ByteStreamBuff::Read_Float() {
    return std::bit_cast<float>(static_cast<uint32_t>(ReadReal(sizeof(float))));
}
double ByteStreamBuff::Read_Double() {
    return std::bit_cast<double>(ReadReal(sizeof(double)));
}

Bytes ByteStreamBuff::Read_Bytes() {
    const std::string_view bytes = ReadCounted();
    return {bytes.begin(), bytes.end()};
}

std::string ByteStreamBuff::Read_ASCIIString() {
    return FromAscii(ReadCounted());
}
std::string ByteStreamBuff::Read_UTF8String() {
    return Encoding::ToValidUtf8(ReadCounted());
}
std::string ByteStreamBuff::Read_UniCodeString() {
    return Encoding::FromUtf16LE(ReadCounted());
}
std::string ByteStreamBuff::Read_ASCIIString_FixLen(uint32_t len) {
    // Zero filling stays in the result, so a short text comes back at the full field length.
    return FromAscii(Take(len));
}
std::string ByteStreamBuff::Read_UniCodeString_FixLen(uint32_t len) {
    return Encoding::FromUtf16LE(Take(len));
}

std::string ByteStreamBuff::Read_UTF8String_FixLen(uint32_t len) {
    // The filling is cut off before the check, so leftover bytes behind the first zero do not
    // reach the text.
    return Encoding::ToValidUtf8(WithoutFilling(Take(len)));
}

Bytes ByteStreamBuff::flip(Bytes bytes) {
    std::ranges::reverse(bytes);
    return bytes;
}

void ByteStreamBuff::WriteInteger(uint64_t value, size_t width) {
    // Lowest byte first: 0x1234 with width 2 becomes 34 12.
    for (size_t i = 0; i < width; ++i) _stream.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void ByteStreamBuff::WriteReal(uint64_t bits, size_t width) {
    ByteStreamBuff littleEndian;
    littleEndian.WriteInteger(bits, width);
    // 1.0f has the bits 3F800000, is reversed to 3F 80 00 00 and follows its count 04 00 00 00, so
    // a float takes 8 bytes.
    Write_Bytes(flip(littleEndian.ToArray()));
}

void ByteStreamBuff::WriteCounted(std::string_view encoded) {
    Write_Int(static_cast<int32_t>(encoded.size()));
    _stream.insert(_stream.end(), encoded.begin(), encoded.end());
}

void ByteStreamBuff::WriteFixed(std::string_view encoded, uint32_t len, const char* operation) {
    if (encoded.size() > len) Log::Info(operation);
    // The end is fixed before inserting, so the resize either cuts or fills: with len 4, "abcdef"
    // leaves "abcd" and "ab" gains two zeros. A cut counts bytes and can split a multi-byte
    // character.
    const size_t end = _stream.size() + len;
    _stream.insert(_stream.end(), encoded.begin(), encoded.end());
    _stream.resize(end);
}

uint64_t ByteStreamBuff::ReadInteger(size_t width) {
    // Checked before anything is consumed, so the position is unchanged when this throws.
    if (Remaining() < width) throw MalformedMessage("unexpected end of data");
    uint64_t value = 0;
    // Each byte is widened before the shift, as shifting an int by 32 or more is undefined.
    for (size_t i = 0; i < width; ++i) value |= uint64_t{_stream[_position++]} << (8 * i);
    return value;
}

uint64_t ByteStreamBuff::ReadReal(size_t width) {
    // The count comes from the data; if it yields fewer bytes than the width, ReadInteger throws.
    return ByteStreamBuff(flip(Read_Bytes())).ReadInteger(width);
}

std::string_view ByteStreamBuff::ReadCounted() {
    const int32_t count = Read_Int();
    // Converted to size_t, a negative count would become huge, and Take would hand out the whole
    // rest.
    if (count < 0) throw MalformedMessage("negative count");
    return Take(count);
}

std::string_view ByteStreamBuff::Take(size_t most) {
    // The view points into the stream and is valid only until the buffer changes or goes away, so
    // the readers copy from it at once.
    const std::string_view taken(reinterpret_cast<const char*>(_stream.data()) + _position,
                                 std::min(most, Remaining()));
    _position += taken.size();
    return taken;
}

}  // namespace tarnvale
