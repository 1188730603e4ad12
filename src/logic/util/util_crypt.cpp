#include "logic/util/util_crypt.h"

#include <stdexcept>

#include "conf.h"

namespace logic::util {
namespace {

// The settings' key, once the settings are known to hold a usable pair.
const std::string& checked_key() {
    if (const std::string& problem = conf::settings_problem(); !problem.empty()) throw std::runtime_error(problem);
    return conf::CRYPTO_KEY();
}

}  // namespace

util_crypt::util_crypt() : code_(checked_key(), conf::CRYPTO_IV()) {}

util_crypt& util_crypt::getInstance() {
    static util_crypt instance;
    return instance;
}

}  // namespace logic::util
