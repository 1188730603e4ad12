/*
 * Feeds typed pieces into one running OpenSSL SHA-256 context and prints the digest as hex. The
 * add overloads for bytes and text put the length in front through the integer overload, and all
 * of them end in mix. The order of the calls is part of the result.
 */
#include "content_hash.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace assetc {

// Owns the context; freeing it here also covers a constructor that throws after state_ was made.
struct content_hash::state {
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    ~state() { EVP_MD_CTX_free(context); }
};

content_hash::content_hash() : state_(std::make_unique<state>()) {
    if (!state_->context || EVP_DigestInit_ex(state_->context, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("SHA-256 is not available");
}

content_hash::content_hash(const content_hash& in_other) : state_(std::make_unique<state>()) {
    if (!state_->context || EVP_MD_CTX_copy_ex(state_->context, in_other.state_->context) != 1)
        throw std::runtime_error("SHA-256 state cannot be copied");
}

content_hash& content_hash::operator=(const content_hash& in_other) {
    if (this != &in_other) *this = content_hash(in_other);
    return *this;
}

content_hash::~content_hash() = default;

void content_hash::mix(const void* in_data, std::size_t in_size) {
    EVP_DigestUpdate(state_->context, in_data, in_size);
}

content_hash& content_hash::add(std::span<const std::uint8_t> in_bytes) {
    // The cast selects the integer overload. Text and bytes with the same content add the same
    // data, since no type mark is mixed in.
    add(static_cast<std::uint64_t>(in_bytes.size()));
    mix(in_bytes.data(), in_bytes.size());
    return *this;
}

content_hash& content_hash::add(std::string_view in_text) {
    add(static_cast<std::uint64_t>(in_text.size()));
    mix(in_text.data(), in_text.size());
    return *this;
}

content_hash& content_hash::add(std::uint64_t in_value) {
    std::uint8_t bytes[8];
    // Writes the low byte first whatever the machine's byte order, so 258 becomes 2, 1 and six
    // zeros.
    for (int i = 0; i < 8; ++i) bytes[i] = static_cast<std::uint8_t>(in_value >> (8 * i));
    mix(bytes, 8);
    return *this;
}

std::string content_hash::hex() const {
    // Finalising ends a context, so it is done on a copy and state_ can take more pieces.
    EVP_MD_CTX* copy = EVP_MD_CTX_new();
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_MD_CTX_copy_ex(copy, state_->context);
    EVP_DigestFinal_ex(copy, digest, &size);
    EVP_MD_CTX_free(copy);
    static const char* DIGITS = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < size; ++i) {
        // High half first: the byte 0x3f becomes "3f", and the 32 byte digest 64 characters.
        out += DIGITS[digest[i] >> 4];
        out += DIGITS[digest[i] & 15];
    }
    return out;
}

}  // namespace assetc
