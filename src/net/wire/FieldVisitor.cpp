/*
 * Turns the visitor's calls into reads and writes on a byte stream. Records reach Number through
 * the Field templates, which widen a value to 64 bits and, when reading, cast it back to the
 * member's type.
 */
#include "net/wire/FieldVisitor.h"

#include "engine/base/Log.h"

namespace tarnvale {

constexpr uint32_t kEndMarker = 0xEEEEEEEE;

void FieldReader::Number(const char*, int64_t& value, size_t bytes) {
    // Widths other than 1 and 2 are read as four bytes.
    value = bytes == 1 ? _buff.Read_Byte() : (bytes == 2 ? _buff.Read_uShort() : _buff.Read_uInt());
}

void FieldReader::Text(const char*, std::string& text, uint32_t bytes, Charset charset) {
    text = charset == Charset::Utf8 ? _buff.Read_UTF8String_FixLen(bytes) : _buff.Read_ASCIIString_FixLen(bytes);
}

void FieldReader::EndMarker() {
    const uint32_t marker = _buff.Read_uInt();
    // A mismatch is only logged; reading goes on.
    if (marker != kEndMarker) Log::Error("STEAMCODE:{0}", marker);
}

void FieldWriter::Number(const char*, int64_t& value, size_t bytes) {
    // Low byte first: 0x1234 in two bytes goes out as 0x34, 0x12.
    for (size_t i = 0; i < bytes; ++i) _buff.Write_Byte(static_cast<uint8_t>(value >> (8 * i)));
}

void FieldWriter::Text(const char*, std::string& text, uint32_t bytes, Charset charset) {
    if (charset == Charset::Utf8) {
        _buff.Write_UTF8String_FixLen(text, bytes);
    } else {
        _buff.Write_ASCIIString_Fixlen(text, bytes);
    }
}

void FieldWriter::EndMarker() {
    _buff.Write_uInt(kEndMarker);
}

}  // namespace tarnvale
