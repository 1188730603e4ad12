/*
 * Hands both directions to the AES cipher built in the constructor; only decrypt reports failure
 * through its result, as an empty optional.
 */
#include "logic/util/CryptoCode.h"

namespace logic::util {

CryptoCode::CryptoCode(std::string_view in_key, std::string_view in_iv) : cipher_(in_key, in_iv) {}

std::string CryptoCode::encrypt(std::string_view in_text) const { return cipher_.encrypt(in_text); }

std::optional<std::string> CryptoCode::decrypt(std::string_view in_base64) const {
    return cipher_.decrypt(in_base64);
}

}  // namespace logic::util
