/*
 * Resolves the configuration from the settings file and a fixed table of build modes, and keeps it
 * in one process-wide object that the getters read. The first use of a getter or setter loads it:
 * the file is parsed, the cipher settings are checked, the mode picks a table row, then hosts and
 * keys are filled in. Bad settings do not end the load; the first problem is kept as text and
 * other values fall back to defaults. Setters change only the held object, so a reload or forget
 * discards what they set.
 */
#include "conf.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>

#include "runtime/codec/json_codec.h"
#include "runtime/device/device_log.h"
#include "runtime/io/file_read.h"
#include "runtime/io/file_roots.h"

#ifndef KOLU_VERSION
#define KOLU_VERSION ""
#endif

namespace {

// The cipher's key and IV are this many characters each.
constexpr std::size_t CIPHER_SETTING_SIZE = 16;

// Which host of the settings a row's two server slots use: the local and
// development rows talk to one server, the release rows alternate between
// the two release servers.
struct build_row {
    const char* name;
    bool alternates_hosts;
    bool is_debug;
    const char* domain_name;
    bool is_low_spec;
    bool use_server;
    bool is_mobile;
    bool is_direct_login;
};

// The values are positional and must follow the field order of build_row; two swapped flags would
// still compile. The array size must equal the number of rows, since a row left out would have a
// null name, which find_row cannot compare with a string.
constexpr std::array<build_row, 10> BUILD_TABLE{{
    {conf::MODE_LOCAL, false, true, conf::DOMAIN_NAME_LOCAL_ANDROID, true, true, false, false},
    {conf::MODE_LOCAL_MOBILE, false, false, conf::DOMAIN_NAME_LOCAL_ANDROID, false, true, true, false},
    {conf::MODE_DEV, false, true, conf::DOMAIN_NAME_DEV, false, true, true, false},
    {conf::MODE_TOOL_LOCAL, false, true, conf::DOMAIN_NAME_LOCAL_ANDROID, false, true, false, false},
    {conf::MODE_TOOL_RELEASE, false, true, conf::DOMAIN_NAME_RELEASE, false, true, false, false},
    {conf::MODE_RELEASE, true, true, conf::DOMAIN_NAME_RELEASE_ANDROID, true, true, false, false},
    {conf::MODE_RELEASE_MOBILE, true, false, conf::DOMAIN_NAME_RELEASE, false, true, true, false},
    {conf::MODE_RELEASE_MOBILE_I4, true, false, conf::DOMAIN_NAME_RELEASE_I4, false, true, true, true},
    {conf::MODE_RELEASE_MOBILE_PP, true, false, conf::DOMAIN_NAME_RELEASE_PP, false, true, true, true},
    {conf::MODE_RELEASE_MOBILE_ANDROID, true, false, conf::DOMAIN_NAME_RELEASE_ANDROID, false, true, true, false},
}};

struct configuration {
    std::string mode;
    std::string ip;
    std::string ip2;
    std::string gcm_url;
    std::string domain_name;
    // Not filled by load: it stays empty until set_cdnurl is called, and is empty again after each
    // reload or forget.
    std::string cdn_url;
    std::string base_url;
    bool is_debug = false;
    bool is_low_spec = false;
    bool use_server = true;
    bool is_mobile = true;
    bool is_direct_login = false;
    std::string crypto_key;
    std::string crypto_iv;
    std::string store_app_id;
    std::string store_app_key;
    std::string share_app_key;
    std::string terms_url;
    std::string app_store_url;
    // Three states: true, false, and no usable answer in the file.
    std::optional<bool> sells_for_real_money;
    // The file as read, and what keeps the game from starting with it.
    rt::json_value file = rt::json_value::object();
    std::string problem;
};

void trace_problem(const std::string& in_text) { rt::device_log::write("[conf]" + in_text); }

std::filesystem::path settings_path() {
    // A variable that is set but empty counts as not set. The path is worked out anew on each
    // call, so a changed variable takes effect at the next read.
    if (const char* other = std::getenv(conf::SETTINGS_ENV); other && *other) return other;
    return rt::file_roots::current().application_dir() / conf::SETTINGS_FILE;
}

// The settings file's object, or an empty one with out_problem telling why.
// No message quotes the file's text, which holds the key.
rt::json_value read_settings(std::string& out_problem) {
    const std::filesystem::path path = settings_path();
    const std::optional<std::string> text = rt::read_text_file(path);
    if (!text) {
        out_problem = "the settings file " + path.string() + " is missing or cannot be read";
    } else if (text->find_first_not_of(" \t\r\n") == std::string::npos) {
        // Tested before parsing so that a file of blanks and line ends gets its own message
        // instead of the one about a missing JSON object.
        out_problem = "the settings file " + path.string() + " is empty";
    } else if (rt::json_parse_result parsed = rt::json_codec::parse(*text); !parsed.ok() || !parsed.value.is_object()) {
        out_problem = "the settings file " + path.string() + " holds no JSON object";
    } else {
        // The variable declared in the condition above is still in scope in this branch. A member
        // is not moved implicitly on return, so the move is written out to avoid copying the whole
        // tree.
        return std::move(parsed.value);
    }
    trace_problem(out_problem);
    return rt::json_value::object();
}

// A missing key quietly gives an empty text, while a value of another type is also traced. With
// "game_server": 8080 the number is not converted: the trace names the key and the result is
// empty.
std::string text_setting(const rt::json_value& in_settings, const char* in_key) {
    auto it = in_settings.find(in_key);
    if (it == in_settings.end()) return "";
    if (!it->is_string()) {
        trace_problem(std::string("setting is no text : ") + in_key);
        return "";
    }
    return it->get<std::string>();
}

// Only a JSON true or false counts. The text "true" is traced and reads as not set, which callers
// can tell from an explicit false.
std::optional<bool> flag_setting(const rt::json_value& in_settings, const char* in_key) {
    auto it = in_settings.find(in_key);
    if (it == in_settings.end()) return std::nullopt;
    if (!it->is_boolean()) {
        trace_problem(std::string("setting is no true or false : ") + in_key);
        return std::nullopt;
    }
    return it->get<bool>();
}

bool is_printable_ascii(const std::string& in_text) {
    // Bytes of 0x80 and above fail whether char is signed or not: they are either negative or
    // greater than '~'. An empty text passes, so the length has to be tested separately.
    return std::all_of(in_text.begin(), in_text.end(), [](char in_c) { return ' ' <= in_c && '~' >= in_c; });
}

// The cipher's key and IV: without both, nothing enciphered can be read.
std::string cipher_setting_problem(const rt::json_value& in_settings, const char* in_key) {
    const std::string where = std::string("the setting \"") + in_key + "\" of " + settings_path().string();
    auto it = in_settings.find(in_key);
    if (it == in_settings.end()) return where + " is missing";
    // The type test must come first, as the other two read the value as text. The size counts
    // bytes: sixteen letters with one two-byte UTF-8 letter among them make 17 and are refused.
    if (!it->is_string() || it->get<std::string>().size() != CIPHER_SETTING_SIZE ||
        !is_printable_ascii(it->get<std::string>()))
        return where + " must be " + std::to_string(CIPHER_SETTING_SIZE) + " printable ASCII characters";
    return "";
}

// The hosts speak plain HTTP unless the setting names its scheme.
std::string with_scheme(const std::string& in_host) {
    // An empty host stays empty. Load tests the second server for emptiness after this call, and a
    // bare scheme would pass there as a configured server.
    if (in_host.empty() || in_host.find("://") != std::string::npos) return in_host;
    return "http://" + in_host;
}

// The match is exact, including case. The pointer leads into the constant table and stays valid
// for the whole run.
const build_row* find_row(const std::string& in_mode) {
    for (const build_row& row : BUILD_TABLE)
        if (in_mode == row.name) return &row;
    return nullptr;
}

// Builds a whole configuration from nothing. A file that cannot be read goes the same way with an
// empty object and ends in the default mode with empty hosts.
configuration load() {
    configuration c;
    c.file = read_settings(c.problem);
    const rt::json_value& settings = c.file;
    // Only the first problem is kept. If the file itself could not be read, its message stays and
    // is not replaced by one about a missing key.
    for (const char* key : {"crypto_key", "crypto_iv"})
        if (c.problem.empty()) c.problem = cipher_setting_problem(settings, key);
    c.mode = text_setting(settings, "build_mode");
    const build_row* row = find_row(c.mode);
    if (!row) {
        // A file that names no mode is normal and stays silent; only a name that is not in the
        // table is traced.
        if (!c.mode.empty()) trace_problem("unknown build mode : " + c.mode);
        c.mode = conf::DEFAULT_MODE;
        // This lookup must succeed, because the row is used below without another test.
        // DEFAULT_MODE therefore has to name a row of the table.
        row = find_row(c.mode);
    }
    const std::string server = with_scheme(text_setting(settings, "game_server"));
    const std::string server2 = with_scheme(text_setting(settings, "game_server2"));
    // With servers A and B configured, "release" gets A and B while "dev" gets A in both slots.
    // Without B, "release" gets A twice as well.
    c.ip = server;
    // A release row without a second server keeps talking to the first.
    c.ip2 = row->alternates_hosts && !server2.empty() ? server2 : server;
    c.gcm_url = with_scheme(text_setting(settings, "push_base"));
    c.domain_name = row->domain_name;
    c.is_debug = row->is_debug;
    c.is_low_spec = row->is_low_spec;
    c.use_server = row->use_server;
    c.is_mobile = row->is_mobile;
    c.is_direct_login = row->is_direct_login;
    // Copied whether or not the check above succeeded, so settings_problem is what tells if the
    // pair can be used.
    c.crypto_key = text_setting(settings, "crypto_key");
    c.crypto_iv = text_setting(settings, "crypto_iv");
    c.store_app_id = text_setting(settings, "store_app_id");
    c.store_app_key = text_setting(settings, "store_app_key");
    c.share_app_key = text_setting(settings, "share_app_key");
    c.terms_url = text_setting(settings, "terms_url");
    c.app_store_url = text_setting(settings, "app_store_url");
    c.sells_for_real_money = flag_setting(settings, "sells_for_real_money");
    return c;
}

// Read on first use, and again on the first use after a forget.
std::optional<configuration>& held() {
    // Being local to the function, it is constructed on the first call, so code that runs during
    // static initialisation finds it ready too.
    static std::optional<configuration> c;
    return c;
}

configuration& current() {
    std::optional<configuration>& c = held();
    // The object counts as held only after load has returned. Load and its helpers must not use
    // the getters, which would come back here and load again without end.
    if (!c) c = load();
    return *c;
}

}  // namespace

const std::string conf::CURRENT_VERSION = KOLU_VERSION;

// For a missing or unknown mode this is the default's name, not the text from the file.
const std::string& conf::version() { return current().mode; }
const std::string& conf::game_server_address() { return current().ip; }
const std::string& conf::game_server_address2() { return current().ip2; }
const std::string& conf::domain_name() { return current().domain_name; }
const std::string& conf::gcm_url() { return current().gcm_url; }
// Every row pays through the same base address as it pushes.
const std::string& conf::pay_url() { return current().gcm_url; }
const std::string& conf::cdnurl() { return current().cdn_url; }
// Loads the settings first if none are held, so a later first read cannot overwrite the address
// set here.
void conf::set_cdnurl(std::string in_url) { current().cdn_url = std::move(in_url); }
const std::string& conf::baseurl() { return current().base_url; }
bool conf::is_debug() { return current().is_debug; }
bool conf::is_low_spec() { return current().is_low_spec; }
void conf::set_is_low_spec(bool in_value) { current().is_low_spec = in_value; }
bool conf::use_server() { return current().use_server; }
void conf::set_use_server(bool in_value) { current().use_server = in_value; }
bool conf::is_mobile() { return current().is_mobile; }
bool conf::is_direct_login() { return current().is_direct_login; }
const std::string& conf::CRYPTO_KEY() { return current().crypto_key; }
const std::string& conf::CRYPTO_IV() { return current().crypto_iv; }
const std::string& conf::store_app_id() { return current().store_app_id; }
const std::string& conf::store_app_key() { return current().store_app_key; }
const std::string& conf::share_app_key() { return current().share_app_key; }
const std::string& conf::terms_url() { return current().terms_url; }
const std::string& conf::app_store_url() { return current().app_store_url; }
std::optional<bool> conf::sells_for_real_money() { return current().sells_for_real_money; }

const std::string& conf::settings_problem() { return current().problem; }
const rt::json_value& conf::settings() { return current().file; }

// The new configuration is complete before it replaces the old one. Getters return references into
// the held object, so text read through an earlier reference changes here.
void conf::reload_settings() { held() = load(); }

// Destroys the held object: references obtained from the getters before this call must not be used
// afterwards.
void conf::forget_settings() { held().reset(); }
