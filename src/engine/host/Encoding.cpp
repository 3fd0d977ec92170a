/*
 * Converts text and bytes between encodings and runs DES, on top of iconv and OpenSSL. The UTF
 * conversions share Convert, which replaces malformed input instead of failing, and both DES
 * directions share RunDes. Malformed Base64 and undecipherable data come back as an empty
 * optional, while a wrong key size or a missing library feature throws. Sizes are passed to
 * OpenSSL as int, so inputs must stay below 2 GiB.
 */
#include "engine/host/Encoding.h"

#include <iconv.h>
#include <openssl/evp.h>
#include <openssl/provider.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <stdexcept>

namespace tarnvale::Encoding {
namespace {

constexpr size_t kDesBlock = 8;
constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";
// The same character as above, low byte first as UTF-16LE has it.
constexpr std::string_view kReplacementUtf16 = "\xFD\xFF";

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}
unsigned char* WritableBytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

// Converts between two encodings, writing the replacement for each code unit that starts no valid sequence.
std::string Convert(std::string_view input, const char* from, size_t unitSize, const char* to,
                    std::string_view replacement) {
    const iconv_t converter = iconv_open(to, from);
    if (converter == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("the C library lacks UTF-16");
    // Three output bytes for each input byte are enough for the worst case: a lone last byte of
    // UTF-16 becomes a three-byte replacement. The buffer therefore never runs full, and a failure
    // of iconv below means malformed input.
    std::string output(input.size() * 3, '\0');
    char* in = const_cast<char*>(input.data());
    char* out = output.data();
    size_t inLeft = input.size();
    size_t outLeft = output.size();
    while (inLeft > 0 && iconv(converter, &in, &inLeft, &out, &outLeft) == static_cast<size_t>(-1)) {
        // iconv stops at the bad unit with the pointers moved up to it, so skipping one unit lets
        // the loop resume behind it. The minimum covers UTF-16 input of odd length, where a single
        // byte is left.
        const size_t skipped = std::min(unitSize, inLeft);
        in += skipped;
        inLeft -= skipped;
        out = std::copy(replacement.begin(), replacement.end(), out);
        outLeft -= replacement.size();
    }
    iconv_close(converter);
    // Cuts off the unused room: "A", a stray 0xFF and "B" fill 6 of 9 bytes in UTF-16, leaving 3
    // to drop.
    output.resize(output.size() - outLeft);
    return output;
}

// DES lives in OpenSSL's legacy provider. It gets a context of its own, so that TLS is not offered old ciphers.
struct DesCipher {
    OSSL_LIB_CTX* context = OSSL_LIB_CTX_new();
    OSSL_PROVIDER* provider = OSSL_PROVIDER_load(context, "legacy");
    EVP_CIPHER* cipher = EVP_CIPHER_fetch(context, "DES-CBC", nullptr);

    // Released in reverse order of creation, since the cipher comes from the provider and the
    // provider lives in the context.
    ~DesCipher() {
        EVP_CIPHER_free(cipher);
        if (provider) OSSL_PROVIDER_unload(provider);
        OSSL_LIB_CTX_free(context);
    }
};

std::optional<std::string> RunDes(std::string_view input, std::string_view key, std::string_view iv, bool encrypt) {
    if (key.size() != kDesBlock || iv.size() != kDesBlock) {
        throw std::invalid_argument("a DES key and vector have eight bytes each");
    }
    // Loaded on the first call and shared by later ones. If loading failed, the cipher stays null
    // and each call ends in the exception below.
    static const DesCipher des;
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> run(EVP_CIPHER_CTX_new(),
                                                                              EVP_CIPHER_CTX_free);
    if (!des.cipher || !EVP_CipherInit_ex2(run.get(), des.cipher, Bytes(key), Bytes(iv), encrypt, nullptr)) {
        throw std::runtime_error("OpenSSL's legacy provider is missing");
    }
    // Padding adds one to eight bytes when enciphering: 5 bytes become 8, and 8 become 16. The
    // extra block makes room for that.
    std::string output(input.size() + kDesBlock, '\0');
    int body = 0;
    int tail = 0;
    // Update writes whole blocks and Final the rest behind them. When deciphering, Final also
    // checks the padding, so a truncated input or bad padding ends here.
    if (!EVP_CipherUpdate(run.get(), WritableBytes(output), &body, Bytes(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(run.get(), WritableBytes(output) + body, &tail)) {
        return std::nullopt;
    }
    output.resize(body + tail);
    return output;
}

}  // namespace

std::string ToBase64(std::string_view bytes) {
    // Four characters for each group of three bytes begun, plus one for the zero that
    // EVP_EncodeBlock appends. 4 bytes need 9, and the resize to the returned 8 drops the zero.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(WritableBytes(text), Bytes(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string code(text);
    std::erase_if(code, [](unsigned char c) { return std::isspace(c); });
    // OpenSSL reads "=" anywhere as zero bits and counts the padding as data, so both are checked here.
    const size_t digits = std::min(code.find('='), code.size());
    const size_t padding = code.size() - digits;
    const auto isDigit = [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '/'; };
    if (code.size() % 4 != 0 || padding > 2 || code.find_first_not_of('=', digits) != std::string::npos ||
        !std::all_of(code.begin(), code.begin() + digits, isDigit)) {
        return std::nullopt;
    }
    std::string bytes(code.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(WritableBytes(bytes), Bytes(code), static_cast<int>(code.size())) < 0) return std::nullopt;
    // The decoder always yields three bytes for four characters, so each "=" takes one off: "QUI="
    // decodes to 3 bytes, of which 2 remain, "AB".
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string ToUtf16LE(std::string_view utf8) {
    return Convert(utf8, "UTF-8", 1, "UTF-16LE", kReplacementUtf16);
}

std::string FromUtf16LE(std::string_view bytes) {
    return Convert(bytes, "UTF-16LE", 2, "UTF-8", kReplacementUtf8);
}

std::string ToValidUtf8(std::string_view bytes) {
    // The way to UTF-16 replaces what is malformed; the way back restores the rest unchanged.
    return FromUtf16LE(ToUtf16LE(bytes));
}

std::string ToAscii(std::string_view utf8) {
    std::string ascii;
    // The text is made valid first, so each character has exactly one byte that is not a
    // continuation. That byte alone writes "?", and a character of two or four bytes gives one
    // mark, not several.
    for (const unsigned char c : ToValidUtf8(utf8)) {
        const bool continuation = (c & 0xC0) == 0x80;
        if (!continuation) ascii += c < 0x80 ? static_cast<char>(c) : '?';
    }
    return ascii;
}

std::string DesEncrypt(std::string_view bytes, std::string_view key, std::string_view iv) {
    return RunDes(bytes, key, iv, true).value();
}

std::optional<std::string> DesDecrypt(std::string_view bytes, std::string_view key, std::string_view iv) {
    return RunDes(bytes, key, iv, false);
}

std::string SecureRandomBytes(size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(WritableBytes(bytes), static_cast<int>(count)) != 1) {
        throw std::runtime_error("the system has no secure random source");
    }
    return bytes;
}

std::string ToHex(std::string_view bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    // The unsigned type keeps both indexes within 0 to 15 for bytes above 127 as well: 0xAF gives
    // 10 and 15, "af".
    for (const unsigned char c : bytes) text += {kDigits[c >> 4], kDigits[c & 15]};
    return text;
}

}  // namespace tarnvale::Encoding
