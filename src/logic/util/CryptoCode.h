#pragma once
// A text cipher made from a key text and an IV text: AES-128-CBC with the
// chain restarting from the IV for every message, the last block zero-filled
// without a pad block, Base64 as the enciphered form. The game server, the
// shipped tables and the stores already on phones all speak this format.
#include <optional>
#include <string>
#include <string_view>

#include "runtime/codec/aes_cipher.h"

namespace logic::util {

class CryptoCode {
public:
    static constexpr const char* TYPE = "aes-cbc";

    // The key and the IV are 16 bytes each (their UTF-8 bytes); any other
    // size throws std::invalid_argument, a broken build setting.
    CryptoCode(std::string_view in_key, std::string_view in_iv);

    // The Base64 of the cipher bytes; "" gives "".
    std::string encrypt(std::string_view in_text = "") const;
    // The text up to its first zero character; none when the text is not
    // Base64, not whole blocks, or does not decipher to UTF-8.
    std::optional<std::string> decrypt(std::string_view in_base64 = "") const;

private:
    rt::aes_cipher cipher_;
};

}  // namespace logic::util
