#include "logic/util/util_crypt.h"

#include <algorithm>
#include <stdexcept>

#include "conf.h"
#include "runtime/codec/aes_cipher.h"

namespace logic::util {
namespace {

bool is_printable_ascii(const std::string& in_text) {
    return std::all_of(in_text.begin(), in_text.end(), [](char in_c) { return ' ' <= in_c && '~' >= in_c; });
}

// The settings' pair, checked before the cipher is made; the message names
// the settings, never their values.
const std::string& checked(const std::string& in_value, const char* in_name) {
    if (rt::aes_cipher::KEY_SIZE != in_value.size() || !is_printable_ascii(in_value))
        throw std::runtime_error(std::string("the settings' \"") + in_name +
                                 "\" must be 16 printable ASCII characters");
    return in_value;
}

}  // namespace

util_crypt::util_crypt() : code_(checked(conf::CRYPTO_KEY(), "crypto_key"), checked(conf::CRYPTO_IV(), "crypto_iv")) {}

util_crypt& util_crypt::getInstance() {
    static util_crypt instance;
    return instance;
}

}  // namespace logic::util
