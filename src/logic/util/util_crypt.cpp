#include "logic/util/util_crypt.h"

#include <memory>
#include <stdexcept>

#include "common_lib/owner/owners.h"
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
    return common_lib::owner::application().get<util_crypt>(
        [] { return std::unique_ptr<util_crypt>(new util_crypt()); });
}

}  // namespace logic::util
