/*
 * Encrypts a text to Base64 and decrypts it again, using AES-128 in CBC mode with key material
 * derived from a text key. Encoding runs from the derived key through EncryptStringToBytes and Run
 * to ToBase64; decoding takes the opposite way from FromBase64. Run does the cipher work for both
 * directions and throws CryptographicFailure, which TryEncode and TryDecode log and turn into
 * false. Empty arguments and malformed Base64 are failures of another kind and are not turned into
 * false.
 */
#include "server/crypto/aes_utils.h"

#include <cctype>
#include <memory>
#include <stdexcept>

#include <openssl/evp.h>

#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/core/text/utf.h"

namespace mv8k::server::AESUtils {
namespace {

constexpr std::size_t keySize = 16;

// A failure of the cipher itself, which TryEncode and TryDecode turn into false.
struct CryptographicFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// An empty value counts as missing and gets the message for a null one, so an empty text can be
// neither encoded nor decoded.
void CheckArgument(bool given, std::string_view name) {
    engine::Check(given, "Value cannot be null. (Parameter '{}')", name);
}

using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

Bytes Run(const uint8_t* data, std::size_t size, const Bytes& key, const Bytes& iv, bool encrypt) {
    Context context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    // The lengths are tested first because OpenSSL gets bare pointers and reads 16 bytes from
    // each, whatever the vectors hold.
    if (!context || key.size() != keySize || iv.size() != keySize ||
        EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1)
        throw CryptographicFailure("Specified key or initialization vector is not valid for this algorithm.");
    // The extra block leaves room for padding, which is added even to input that already fills its
    // blocks: 16 bytes encrypt to 32.
    Bytes output(size + keySize);
    int written = 0;
    int last = 0;
    if (EVP_CipherUpdate(context.get(), output.data(), &written, data, static_cast<int>(size)) != 1 ||
        EVP_CipherFinal_ex(context.get(), output.data() + written, &last) != 1)
        throw CryptographicFailure(encrypt ? "The data could not be encrypted."
                                           : "Padding is invalid and cannot be removed.");
    // Cuts the buffer to what was produced. Encrypting 5 bytes reserves 21; the update writes 0,
    // the final call 16, and 16 remain.
    output.resize(static_cast<std::size_t>(written + last));
    return output;
}

}  // namespace

std::optional<std::string> Encode(std::string_view text, std::string_view textKey) {
    std::optional<std::string> result;
    TryEncode(text, textKey, result);
    return result;
}

bool TryEncode(std::string_view text, std::string_view textKey, std::optional<std::string>& result) {
    // Reset before anything can fail, so the caller never mistakes an earlier value for this
    // call's result.
    result.reset();
    const Bytes key = GenerateKey(textKey);
    const Bytes iv = GenerateIV(textKey);
    try {
        result = ToBase64(EncryptStringToBytes(text, key, iv));
        return true;
    } catch (const CryptographicFailure& failure) {
        engine::Log::Error("{0}", failure.what());
        return false;
    }
}

std::optional<std::string> Decode(std::string_view base64, std::string_view textKey) {
    std::optional<std::string> result;
    TryDecode(base64, textKey, result);
    return result;
}

bool TryDecode(std::string_view base64, std::string_view textKey, std::optional<std::string>& result) {
    result.reset();
    const Bytes key = GenerateKey(textKey);
    const Bytes iv = GenerateIV(textKey);
    // Malformed Base64 raises a fault here and reaches the caller; false is kept for failures of
    // the cipher, such as wrong padding.
    const Bytes cipher = FromBase64(base64);
    try {
        result = DecryptStringFromBytes(cipher, key, iv);
        return true;
    } catch (const CryptographicFailure& failure) {
        engine::Log::Error("{0}", failure.what());
        return false;
    }
}

Bytes GenerateKey(std::string_view textKey) {
    // The empty key has to be refused before the loop below, where the modulo by bytes.size()
    // would divide by zero.
    CheckArgument(!textKey.empty(), "textKey");
    const Bytes bytes = GetBytes(textKey);
    Bytes key(keySize, 0);
    if (bytes.size() < keySize) {
        // A short key is repeated: "abc" gives the 6 bytes 61 00 62 00 63 00, so key[6] is 61
        // again.
        for (std::size_t i = 0; i < keySize; ++i) key[i] = bytes[i % bytes.size()];
    } else {
        // Longer keys are folded by adding bytes 16 apart, modulo 256. "123456789" gives 18 bytes,
        // so key[0] is 0x31 + 0x39 = 0x6A. Exactly 16 bytes come through unchanged.
        for (std::size_t j = 0; j < bytes.size(); ++j)
            key[j % keySize] = static_cast<uint8_t>(key[j % keySize] + bytes[j]);
    }
    return key;
}

Bytes GenerateIV(std::string_view textKey) {
    return GenerateKey(textKey);
}

Bytes EncryptStringToBytes(std::string_view plainText, const Bytes& key, const Bytes& iv) {
    CheckArgument(!plainText.empty(), "plainText");
    CheckArgument(!key.empty(), "key");
    CheckArgument(!iv.empty(), "iv");
    return Run(reinterpret_cast<const uint8_t*>(plainText.data()), plainText.size(), key, iv, true);
}

std::string DecryptStringFromBytes(const Bytes& cipherText, const Bytes& key, const Bytes& iv) {
    CheckArgument(!cipherText.empty(), "cipherText");
    CheckArgument(!key.empty(), "key");
    CheckArgument(!iv.empty(), "iv");
    const Bytes plain = Run(cipherText.data(), cipherText.size(), key, iv, false);
    std::string text(plain.begin(), plain.end());
    // A leading UTF-8 byte order mark is dropped, so that it does not become part of the text.
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    return text;
}

std::string ToBase64(const Bytes& bytes) {
    // Four characters for each started group of three bytes: 16 bytes give 24. EVP_EncodeBlock
    // also writes a closing zero, which falls on the string's own terminator.
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    const int written =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(written));
    return text;
}

Bytes FromBase64(std::string_view text) {
    std::string clean;
    // White space is removed before the length is tested, so Base64 broken into lines is accepted.
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c))) clean += c;
    const auto valid = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '/'; };
    // At most two closing "=" count as padding. A third one stays in the checked part and is
    // refused there as an invalid character.
    std::size_t padding = 0;
    while (padding < 2 && clean.size() > padding && clean[clean.size() - 1 - padding] == '=') ++padding;
    bool wellFormed = clean.size() % 4 == 0;
    for (std::size_t i = 0; wellFormed && i < clean.size() - padding; ++i) wellFormed = valid(clean[i]);
    if (!wellFormed)
        engine::ThrowFault(
            "The input is not a valid Base-64 string as it contains a non-base 64 character, more "
            "than two padding characters, or an illegal character among the padding characters.");
    Bytes bytes(clean.size() / 4 * 3);
    if (clean.empty()) return bytes;
    const int written = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(clean.data()),
                                        static_cast<int>(clean.size()));
    engine::Check(written >= 0, "The input is not a valid Base-64 string");
    // EVP_DecodeBlock counts padding as zero bytes, so these are cut off: "TQ==" decodes to 3
    // bytes, less 2 for padding, which leaves the single byte of "M".
    bytes.resize(static_cast<std::size_t>(written) - padding);
    return bytes;
}

// UTF-16 little endian, as the cipher's peers read texts.
Bytes GetBytes(std::string_view text) {
    Bytes bytes;
    for (const char16_t unit : engine::Utf::ToUtf16(text)) {
        // The low byte goes first: "A" becomes 41 00, and a character outside the basic plane
        // takes two units, so four bytes.
        bytes.push_back(static_cast<uint8_t>(unit & 0xFF));
        bytes.push_back(static_cast<uint8_t>(unit >> 8));
    }
    return bytes;
}

std::string GetString(const Bytes& bytes) {
    std::u16string units;
    // Reads pairs in the byte order that GetBytes writes. An odd last byte is ignored: 5 bytes
    // give 2 units.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        units.push_back(static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8)));
    return engine::Utf::FromUtf16(units);
}

}  // namespace mv8k::server::AESUtils
