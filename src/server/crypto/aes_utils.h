#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Enciphers texts into Base64 and back with AES-128 in CBC mode and PKCS#7 padding, under a key and an
// initialisation vector both derived from a text key that the caller supplies. It stores no key.
namespace mv8k::server::AESUtils {

using Bytes = std::vector<uint8_t>;

// Unset after a cryptographic failure, which is logged. An empty text or text key is a fault.
std::optional<std::string> Encode(std::string_view text, std::string_view textKey);
bool TryEncode(std::string_view text, std::string_view textKey, std::optional<std::string>& result);
// As Encode; input that is not Base64 is a fault.
std::optional<std::string> Decode(std::string_view base64, std::string_view textKey);
bool TryDecode(std::string_view base64, std::string_view textKey, std::optional<std::string>& result);

// 16 bytes from the text key's UTF-16 bytes: repeated when shorter, else summed byte-wise modulo 16
// positions. The initialisation vector equals the key.
Bytes GenerateKey(std::string_view textKey);
Bytes GenerateIV(std::string_view textKey);

Bytes EncryptStringToBytes(std::string_view plainText, const Bytes& key, const Bytes& iv);
std::string DecryptStringFromBytes(const Bytes& cipherText, const Bytes& key, const Bytes& iv);

std::string ToBase64(const Bytes& bytes);
Bytes FromBase64(std::string_view text);

// The UTF-8 text's UTF-16 code units as little-endian pairs, and back (an even count).
Bytes GetBytes(std::string_view text);
std::string GetString(const Bytes& bytes);

}  // namespace mv8k::server::AESUtils
