#include "server/crypto/aes_utils.h"

#include <cctype>
#include <memory>
#include <stdexcept>

#include <openssl/evp.h>

#include "engine/core/fault.h"
#include "engine/core/log.h"

namespace mv8k::server::AESUtils {
namespace {

constexpr std::size_t keySize = 16;

// A failure of the cipher itself, which TryEncode and TryDecode turn into false.
struct CryptographicFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void CheckArgument(bool given, std::string_view name) {
    engine::Check(given, "Value cannot be null. (Parameter '{}')", name);
}

using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

Bytes Run(const uint8_t* data, std::size_t size, const Bytes& key, const Bytes& iv, bool encrypt) {
    Context context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context || key.size() != keySize || iv.size() != keySize ||
        EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1)
        throw CryptographicFailure("Specified key or initialization vector is not valid for this algorithm.");
    Bytes output(size + keySize);
    int written = 0;
    int last = 0;
    if (EVP_CipherUpdate(context.get(), output.data(), &written, data, static_cast<int>(size)) != 1 ||
        EVP_CipherFinal_ex(context.get(), output.data() + written, &last) != 1)
        throw CryptographicFailure(encrypt ? "The data could not be encrypted."
                                           : "Padding is invalid and cannot be removed.");
    output.resize(static_cast<std::size_t>(written + last));
    return output;
}

void AppendUtf8(std::string& text, uint32_t code) {
    if (code < 0x80) {
        text += static_cast<char>(code);
    } else if (code < 0x800) {
        text += static_cast<char>(0xC0 | (code >> 6));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        text += static_cast<char>(0xE0 | (code >> 12));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (code >> 18));
        text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The next code point of UTF-8 text; U+FFFD for a malformed sequence.
uint32_t NextCodePoint(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<uint8_t>(text[i++]);
    if (lead < 0x80) return lead;
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (extra < 0 || lead > 0xF4) return 0xFFFD;
    uint32_t code = lead & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        if (i >= text.size() || (static_cast<uint8_t>(text[i]) & 0xC0) != 0x80) return 0xFFFD;
        code = (code << 6) | (static_cast<uint8_t>(text[i++]) & 0x3F);
    }
    const bool overlong = (extra == 1 && code < 0x80) || (extra == 2 && code < 0x800) || (extra == 3 && code < 0x10000);
    if (overlong || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000)) return 0xFFFD;
    return code;
}

}  // namespace

std::optional<std::string> Encode(std::string_view text, std::string_view textKey) {
    std::optional<std::string> result;
    TryEncode(text, textKey, result);
    return result;
}

bool TryEncode(std::string_view text, std::string_view textKey, std::optional<std::string>& result) {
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
    CheckArgument(!textKey.empty(), "textKey");
    const Bytes bytes = GetBytes(textKey);
    Bytes key(keySize, 0);
    if (bytes.size() < keySize) {
        for (std::size_t i = 0; i < keySize; ++i) key[i] = bytes[i % bytes.size()];
    } else {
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
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    return text;
}

std::string ToBase64(const Bytes& bytes) {
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    const int written =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(written));
    return text;
}

Bytes FromBase64(std::string_view text) {
    std::string clean;
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c))) clean += c;
    const auto valid = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '/'; };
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
    bytes.resize(static_cast<std::size_t>(written) - padding);
    return bytes;
}

Bytes GetBytes(std::string_view text) {
    Bytes bytes;
    const auto unit = [&](uint32_t value) {
        bytes.push_back(static_cast<uint8_t>(value & 0xFF));
        bytes.push_back(static_cast<uint8_t>(value >> 8));
    };
    for (std::size_t i = 0; i < text.size();) {
        const uint32_t code = NextCodePoint(text, i);
        if (code < 0x10000) {
            unit(code);
        } else {
            unit(0xD800 + ((code - 0x10000) >> 10));
            unit(0xDC00 + ((code - 0x10000) & 0x3FF));
        }
    }
    return bytes;
}

std::string GetString(const Bytes& bytes) {
    std::string text;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        uint32_t code = bytes[i] | (bytes[i + 1] << 8);
        if (code >= 0xD800 && code < 0xE000) {
            const uint32_t low = i + 3 < bytes.size() ? bytes[i + 2] | (bytes[i + 3] << 8) : 0;
            if (code < 0xDC00 && low >= 0xDC00 && low < 0xE000) {
                code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            } else {
                code = 0xFFFD;  // a lone surrogate
            }
        }
        AppendUtf8(text, code);
    }
    return text;
}

}  // namespace mv8k::server::AESUtils
