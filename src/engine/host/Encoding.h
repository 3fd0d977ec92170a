#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Text encodings and ciphers. Byte sequences travel in std::string, like UTF-8 text.
namespace tarnvale::Encoding {

// The standard alphabet, padded, without line breaks.
std::string ToBase64(std::string_view bytes);
// White space is skipped; nothing when the rest is not valid Base64.
std::optional<std::string> FromBase64(std::string_view text);

// What is not a valid sequence becomes U+FFFD in these three.
std::string ToUtf16LE(std::string_view utf8);
std::string FromUtf16LE(std::string_view bytes);
std::string ToValidUtf8(std::string_view bytes);
// Every character outside ASCII becomes "?".
std::string ToAscii(std::string_view utf8);

// DES in CBC mode with PKCS #7 padding. Key and vector have eight bytes each, or std::invalid_argument is thrown.
std::string DesEncrypt(std::string_view bytes, std::string_view key, std::string_view iv);
// Nothing when the bytes were not enciphered with this key.
std::optional<std::string> DesDecrypt(std::string_view bytes, std::string_view key, std::string_view iv);

// Bytes from the operating system's secure source.
std::string SecureRandomBytes(size_t count);
// Two lower-case digits a byte.
std::string ToHex(std::string_view bytes);

}  // namespace tarnvale::Encoding
