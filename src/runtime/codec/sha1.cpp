/*
 * Computes the digest in one OpenSSL call and spells it out as hex digits, the high half of a byte
 * first; a failing call throws instead of returning a wrong text.
 */
#include "runtime/codec/sha1.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace rt::sha1 {

std::string hex(std::span<const std::uint8_t> in_bytes) {
    // Sized for OpenSSL's largest digest; length receives the 20 bytes SHA-1 really fills, hence
    // 40 digits.
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(in_bytes.data(), in_bytes.size(), digest, &length, EVP_sha1(), nullptr) != 1)
        throw std::runtime_error("sha1: digest failed");
    constexpr char DIGITS[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        out += DIGITS[digest[i] >> 4];
        out += DIGITS[digest[i] & 0x0F];
    }
    return out;
}

std::string hex(std::string_view in_text) {
    return hex(std::span(reinterpret_cast<const std::uint8_t*>(in_text.data()), in_text.size()));
}

}  // namespace rt::sha1
