/*
 * Encrypts and decrypts with AES-128 in CBC mode under one fixed key and IV, filling the last
 * block with zero bytes. Text passes through encrypt_bytes and run and comes out as base64;
 * decrypting walks the same path backwards, then checks for UTF-8. Input that cannot be decrypted
 * gives nullopt, while a wrong key or IV size and a failed encryption throw.
 */
#include "runtime/codec/aes_cipher.h"

#include <openssl/evp.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <stdexcept>

#include "runtime/codec/base64.h"
#include "runtime/codec/utf8.h"

namespace rt {

namespace {

// Borrows the text's memory without copying, so the text must outlive the span.
std::span<const std::uint8_t> as_bytes(std::string_view in_text) {
    return {reinterpret_cast<const std::uint8_t*>(in_text.data()), in_text.size()};
}

template <std::size_t N>
std::array<std::uint8_t, N> exact(std::span<const std::uint8_t> in_bytes, const char* in_what) {
    if (in_bytes.size() != N) throw std::invalid_argument(std::string("aes_cipher: the ") + in_what + " must be 16 bytes");
    std::array<std::uint8_t, N> out{};
    std::copy(in_bytes.begin(), in_bytes.end(), out.begin());
    return out;
}

struct ctx_free {
    void operator()(EVP_CIPHER_CTX* in_ctx) const { EVP_CIPHER_CTX_free(in_ctx); }
};

// Large inputs go through EVP in whole-block pieces that fit its int lengths.
constexpr std::size_t PIECE = (INT_MAX / aes_cipher::BLOCK_SIZE) * aes_cipher::BLOCK_SIZE;

}  // namespace

aes_cipher::aes_cipher(std::string_view in_key, std::string_view in_iv)
    : aes_cipher(as_bytes(in_key), as_bytes(in_iv)) {}

aes_cipher::aes_cipher(std::span<const std::uint8_t> in_key, std::span<const std::uint8_t> in_iv)
    : key_(exact<KEY_SIZE>(in_key, "key")), iv_(exact<BLOCK_SIZE>(in_iv, "IV")) {}

std::optional<std::vector<std::uint8_t>> aes_cipher::run(bool in_encrypt, std::span<const std::uint8_t> in_blocks) const {
    std::unique_ptr<EVP_CIPHER_CTX, ctx_free> ctx(EVP_CIPHER_CTX_new());
    if (!ctx) return std::nullopt;
    // A fresh context per message: the IV restarts every time.
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, key_.data(), iv_.data(), in_encrypt ? 1 : 0) != 1)
        return std::nullopt;
    // Without EVP's own padding the output is as long as the input, which must therefore be whole
    // blocks.
    EVP_CIPHER_CTX_set_padding(ctx.get(), 0);

    // EVP may ask for up to one block of room beyond the input; the resize at the end trims it.
    std::vector<std::uint8_t> out(in_blocks.size() + BLOCK_SIZE);
    std::size_t written = 0;
    for (std::size_t pos = 0; pos < in_blocks.size(); pos += PIECE) {
        const std::size_t piece = std::min(PIECE, in_blocks.size() - pos);
        int length = 0;
        if (EVP_CipherUpdate(ctx.get(), out.data() + written, &length, in_blocks.data() + pos, static_cast<int>(piece)) != 1)
            return std::nullopt;
        written += static_cast<std::size_t>(length);
    }
    // With padding off this adds no bytes, but it fails if a partial block is left over.
    int length = 0;
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &length) != 1) return std::nullopt;
    written += static_cast<std::size_t>(length);
    out.resize(written);
    return out;
}

std::vector<std::uint8_t> aes_cipher::encrypt_bytes(std::span<const std::uint8_t> in_bytes) const {
    std::vector<std::uint8_t> blocks(in_bytes.begin(), in_bytes.end());
    // Rounds up to whole blocks: 20 bytes become 32, 16 stay 16, and empty input stays empty.
    blocks.resize((blocks.size() + BLOCK_SIZE - 1) / BLOCK_SIZE * BLOCK_SIZE, 0);
    auto out = run(true, blocks);
    // With a valid key EVP fails only when it cannot allocate.
    if (!out) throw std::runtime_error("aes_cipher: encryption failed");
    return std::move(*out);
}

std::optional<std::vector<std::uint8_t>> aes_cipher::decrypt_bytes(std::span<const std::uint8_t> in_bytes) const {
    if (in_bytes.size() % BLOCK_SIZE != 0) return std::nullopt;
    auto out = run(false, in_bytes);
    if (!out) return std::nullopt;
    // Cuts at the first zero byte, wherever it stands: 20 bytes of text come back as 32 and are
    // cut to 20. A full last block has no zeros to drop.
    out->erase(std::find(out->begin(), out->end(), std::uint8_t{0}), out->end());
    return out;
}

std::string aes_cipher::encrypt(std::string_view in_text) const {
    return base64::encode(encrypt_bytes(as_bytes(in_text)));
}

std::optional<std::string> aes_cipher::decrypt(std::string_view in_base64) const {
    const auto ciphered = base64::decode(in_base64);
    if (!ciphered) return std::nullopt;
    const auto plain = decrypt_bytes(*ciphered);
    if (!plain) return std::nullopt;
    std::string text(plain->begin(), plain->end());
    // Decrypting under a different key still succeeds in run, so this check is what turns garbled
    // bytes into nullopt.
    if (!utf8::is_valid(text)) return std::nullopt;
    return text;
}

}  // namespace rt
