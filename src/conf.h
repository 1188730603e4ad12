#pragma once
// The build configuration: a table of ten build modes, one of which is in
// force, read through getters by every part of the game. Which mode is in
// force, the server hosts, the cipher key and IV and the store and share
// keys are settings, read from the one settings file: settings.json in the
// application directory, or the file the environment variable KOLU_SETTINGS
// names. No key is written in the code, and none is ever traced.
#include <optional>
#include <string>
#include <string_view>

#include "runtime/codec/json_codec.h"

class conf {
public:
    static constexpr const char* MODE_LOCAL = "local";
    static constexpr const char* MODE_LOCAL_MOBILE = "local_mobile";
    static constexpr const char* MODE_DEV = "dev";
    static constexpr const char* MODE_TOOL_LOCAL = "tool_local";
    static constexpr const char* MODE_TOOL_RELEASE = "tool_release";
    static constexpr const char* MODE_RELEASE = "release";
    static constexpr const char* MODE_RELEASE_MOBILE = "release_mobile";
    static constexpr const char* MODE_RELEASE_MOBILE_I4 = "release_mobile_i4";
    static constexpr const char* MODE_RELEASE_MOBILE_PP = "release_mobile_pp";
    static constexpr const char* MODE_RELEASE_MOBILE_ANDROID = "release_mobile_android";
    // The mode in force when the settings name none (or an unknown one).
    static constexpr const char* DEFAULT_MODE = MODE_RELEASE_MOBILE_ANDROID;

    static constexpr const char* DOMAIN_NAME_LOCAL = "kolu_china";
    static constexpr const char* DOMAIN_NAME_LOCAL_ANDROID = "kolu_china_and";
    static constexpr const char* DOMAIN_NAME_DEV = "kolu";
    static constexpr const char* DOMAIN_NAME_RELEASE = "kolu";
    static constexpr const char* DOMAIN_NAME_RELEASE_I4 = "kolu_i4";
    static constexpr const char* DOMAIN_NAME_RELEASE_PP = "kolu_pp";
    static constexpr const char* DOMAIN_NAME_RELEASE_ANDROID = "kolu_and";

    // The environment variable naming another settings file.
    static constexpr const char* SETTINGS_ENV = "KOLU_SETTINGS";
    static constexpr const char* SETTINGS_FILE = "settings.json";

    // The application version: the build's project version.
    static const std::string CURRENT_VERSION;

    // The name of the build mode in force.
    static const std::string& version();

    // The two game server hosts with their scheme ("http://" when the
    // setting names none); "" when no game server is configured.
    static const std::string& game_server_address();
    static const std::string& game_server_address2();
    // The path segment before "/handler/" in request addresses.
    static const std::string& domain_name();
    // Base addresses of the push and payment scripts.
    static const std::string& gcm_url();
    static const std::string& pay_url();
    // Root of the unpacked resources; the start-up sets it to the cache
    // directory's address followed by "/".
    static const std::string& cdnurl();
    static void set_cdnurl(std::string in_url);
    // Root of the packaged files: "", so paths are relative to the
    // application directory.
    static const std::string& baseurl();
    static bool is_debug();
    static bool is_low_spec();
    static void set_is_low_spec(bool in_value);
    static bool use_server();
    static void set_use_server(bool in_value);
    static bool is_mobile();
    static bool is_direct_login();
    // No build of this game is a data-tool build.
    static bool is_tool_mode() { return false; }

    // Settings beside the table.
    static const std::string& CRYPTO_KEY();
    static const std::string& CRYPTO_IV();
    static const std::string& store_app_id();
    static const std::string& store_app_key();
    static const std::string& share_app_key();
    static const std::string& terms_url();
    static const std::string& app_store_url();
    // Whether the shop makes offers priced in real money, when the settings
    // say (true or false); none when they do not, and the build decides.
    static std::optional<bool> sells_for_real_money();

    // Why the game cannot start with the settings file: it is missing,
    // empty or no JSON object, or the cipher's key or IV is missing or not
    // 16 printable ASCII characters. It names the file and the setting,
    // never a value. Empty when the settings serve.
    static const std::string& settings_problem();
    // The settings file's object as read (empty when it cannot be read), for
    // the device stand-ins that take their own keys from it.
    static const rt::json_value& settings();

    // Reads the settings file again and restores the row's values (the
    // start-up reads it on first use; tests switch settings with it).
    static void reload_settings();
    // Forgets what was read: the next use reads the file again, from where
    // the file roots point then (a fresh start of the process's settings).
    static void forget_settings();
};
