// The settings file beside the program, read as the start-up reads it: the
// build mode, the server hosts, the cipher's key and IV and the device
// stand-ins' own keys, and the reason the game cannot start with it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "com/peko/extension_settings.h"
#include "conf.h"
#include "support/fuzz_env.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* in_data, std::size_t in_size) {
    const kolu_fuzz::fuzz_env& env = kolu_fuzz::fuzz_env::get();
    static const std::string file = (env.base() / "fuzzed_settings.json").string();
    kolu_fuzz::fuzz_env::write_file(file, kolu_fuzz::as_text(in_data, in_size));
    ::setenv(conf::SETTINGS_ENV, file.c_str(), 1);
    conf::reload_settings();

    const bool usable = conf::settings_problem().empty();
    if (usable && (conf::CRYPTO_KEY().size() != 16 || conf::CRYPTO_IV().size() != 16))
        kolu_fuzz::fail("settings without a 16-byte key and IV were taken");
    conf::version();
    conf::game_server_address();
    conf::game_server_address2();
    conf::domain_name();
    conf::gcm_url();
    conf::pay_url();
    conf::is_debug();
    conf::use_server();
    conf::is_mobile();
    conf::store_app_id();
    conf::terms_url();
    conf::app_store_url();
    com::peko::read_extension_settings().network_status();
    return 0;
}
