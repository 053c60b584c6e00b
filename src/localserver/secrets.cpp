/*
 * Makes random tokens and SHA-256 digests as hex text through OpenSSL, and throws when the library
 * reports a failure rather than return a text.
 */
#include "localserver/secrets.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace mv8k::localserver {
namespace {

template <size_t N>
std::string Hex(const std::array<unsigned char, N>& bytes, size_t count) {
    std::string text;
    text.reserve(count * 2);
    // Two digits for each byte, with a leading zero: 10 gives "0a".
    for (size_t i = 0; i < count; ++i) text += fmt::format("{:02x}", bytes[i]);
    return text;
}

}  // namespace

std::string HashSecret(std::string_view text) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("SHA-256 failed");
    // The buffer fits the longest digest; SHA-256 fills 32 bytes, and only those are written out.
    return Hex(digest, length);
}

std::string NewToken() {
    std::array<unsigned char, 32> bytes{};
    if (RAND_bytes(bytes.data(), int(bytes.size())) != 1) throw std::runtime_error("No secure random bytes");
    return Hex(bytes, bytes.size());
}

}  // namespace mv8k::localserver
