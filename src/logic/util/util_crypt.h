#pragma once
// The one application cipher: requests, answers, local stores, the shipped
// tables and the language file are all enciphered with it, under the key and
// IV of the build settings.
#include <optional>
#include <string>
#include <string_view>

#include "logic/util/CryptoCode.h"

namespace logic::util {

class util_crypt {
public:
    // Made on first use from the settings' CRYPTO_KEY and CRYPTO_IV; throws
    // std::runtime_error with conf's settings_problem when the settings hold
    // no valid pair, since nothing could then be read or written (the
    // program's start checks them first and tells the player).
    static util_crypt& getInstance();

    util_crypt(const util_crypt&) = delete;
    util_crypt& operator=(const util_crypt&) = delete;

    std::string encrypt(std::string_view in_text) const { return code_.encrypt(in_text); }
    // None instead of garbage: callers take their failure path.
    std::optional<std::string> decrypt(std::string_view in_base64) const { return code_.decrypt(in_base64); }

private:
    util_crypt();

    CryptoCode code_;
};

}  // namespace logic::util
