/*
 * Cuts, joins, folds and converts UTF-8 text held as bytes, and shortens it to a limit without
 * breaking a character. No function keeps state. Decoding and UTF-16 counting go through
 * TakeCharacter, which shortens the view it is given on each call, so a loop that runs until the
 * view is empty visits the whole text.
 */
#include "engine/base/Strings.h"

#include <algorithm>
#include <bit>

namespace tarnvale {

namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n";
constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

/// Removes one character from the front of a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    // The count of leading one bits is the sequence's length: 0 for ASCII, 2 to 4 for a lead byte,
    // 1 for a stray continuation byte.
    const size_t length = std::countl_one(lead);
    // Only the lead byte goes yet, so after a failure below the next call resumes at the byte
    // behind it.
    text.remove_prefix(1);
    if (length == 0) return lead;
    if (length == 1 || length > 4 || text.size() < length - 1) return kReplacement;
    // For 0xC3 0xA9 the mask is 0x1F and leaves 3; the loop then makes 3 << 6 | 0x29 = 0xE9.
    char32_t value = lead & (0x7F >> length);
    for (size_t i = 0; i + 1 < length; ++i) {
        if (!IsContinuation(text[i])) return kReplacement;
        value = value << 6 | (text[i] & 0x3F);
    }
    // The least value that needs each length: 0xC0 0x80 would give 0, below 0x80, and is refused.
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < kSmallest[length] || value > 0x10FFFF || (value >= 0xD800 && value < 0xE000)) return kReplacement;
    text.remove_prefix(length - 1);
    return value;
}

size_t Utf16Units(char32_t character) {
    return character > 0xFFFF ? 2 : 1;
}

std::string ShiftLetters(std::string_view text, char from, char to) {
    std::string out(text);
    for (char& c : out) {
        if (c >= from && c < from + 26) c += to - from;
    }
    return out;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (size_t at; (at = text.find(separator)) != text.npos; text.remove_prefix(at + 1)) {
        parts.emplace_back(text.substr(0, at));
    }
    parts.emplace_back(text);
    return parts;
}

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    // Trimming on each turn puts a word at the front, so every pass removes at least one byte and
    // the loop ends.
    while (!(text = Trim(text)).empty()) {
        words.emplace_back(text.substr(0, text.find_first_of(kWhiteSpace)));
        text.remove_prefix(words.back().size());
    }
    return words;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) out.append(i ? separator : "").append(parts[i]);
    return out;
}

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(kWhiteSpace);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    // An empty `from` would match at 0 forever. Replaced text is not searched again: "aaa" with
    // "aa" to "b" gives "ba".
    for (size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
        out.append(text.substr(0, at)).append(to);
    }
    return out += text;
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return ToLower(a) == ToLower(b);
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    while (!text.empty()) out += TakeCharacter(text);
    return out;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    for (const char32_t c : text) {
        const int extra = c < 0x80 ? 0 : c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
        // The low byte of the shifted constant is the length mark: U+20AC has two extra bytes, so
        // 0xE0 | 2 = 0xE2, then 0x82 and 0xAC follow.
        out += static_cast<char>(extra ? 0xFF80 >> extra | c >> 6 * extra : c);
        for (int i = extra - 1; i >= 0; --i) out += static_cast<char>(0x80 | (c >> 6 * i & 0x3F));
    }
    return out;
}

size_t Utf16Length(std::string_view text) {
    size_t units = 0;
    while (!text.empty()) units += Utf16Units(TakeCharacter(text));
    return units;
}

std::string FirstUtf16Units(std::string_view text, size_t units) {
    size_t end = 0;
    size_t used = 0;
    // `end` moves only after a character has fitted: with a limit of 2, a letter followed by a
    // surrogate pair keeps just the letter.
    for (std::string_view rest = text; !rest.empty() && (used += Utf16Units(TakeCharacter(rest))) <= units;) {
        end = text.size() - rest.size();
    }
    return std::string(text.substr(0, end));
}

// Steps back while the first byte left out is a continuation byte, since the cut would then fall
// inside a character.
std::string FirstUtf8Bytes(std::string_view text, size_t bytes) {
    while (bytes > 0 && bytes < text.size() && IsContinuation(text[bytes])) --bytes;
    return std::string(text.substr(0, bytes));
}

}  // namespace tarnvale
