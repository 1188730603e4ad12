#pragma once
// AES-128-CBC as the game server and the stores speak it: the IV restarts for
// every message, the last block is zero-filled and no padding block is added
// (a message already a multiple of 16 bytes gets no extra block), and a
// deciphered message ends at its first zero byte. Text travels as Base64.
// Deciphering never returns garbage: anything that does not decode to a
// well-formed message is a failure.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class aes_cipher {
public:
    static constexpr std::size_t KEY_SIZE = 16;
    static constexpr std::size_t BLOCK_SIZE = 16;

    // Key and IV of exactly 16 bytes each, as text or bytes; any other size
    // throws std::invalid_argument (a broken build setting, not a runtime case).
    aes_cipher(std::string_view in_key, std::string_view in_iv);
    aes_cipher(std::span<const std::uint8_t> in_key, std::span<const std::uint8_t> in_iv);

    // UTF-8 text → Base64 of the ciphered, zero-filled bytes; "" gives "".
    std::string encrypt(std::string_view in_text) const;
    // Base64 → text up to the first zero byte. Empty when the Base64 is
    // invalid, its byte length is not a multiple of 16, or the text is not
    // well-formed UTF-8.
    std::optional<std::string> decrypt(std::string_view in_base64) const;

    // The same without Base64 and without the UTF-8 check.
    std::vector<std::uint8_t> encrypt_bytes(std::span<const std::uint8_t> in_bytes) const;
    std::optional<std::vector<std::uint8_t>> decrypt_bytes(std::span<const std::uint8_t> in_bytes) const;

private:
    std::optional<std::vector<std::uint8_t>> run(bool in_encrypt, std::span<const std::uint8_t> in_blocks) const;

    std::array<std::uint8_t, KEY_SIZE> key_{};
    std::array<std::uint8_t, BLOCK_SIZE> iv_{};
};

}  // namespace rt
