/*
 * Checks an address, then starts the desktop's opener on it as a child process. open() refuses
 * what is_openable() rejects and passes the rest to spawn_, which is either the caller's function
 * or spawn_detached(). Children started by the latter are recorded in children_, and a loop
 * service polls them with reap_finished() for as long as some remain.
 */
#include "runtime/device/url_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>

#include "runtime/device/device_log.h"

extern char** environ;

namespace rt {

namespace {
// Only in_text is lowered, so in_prefix must be given in lower case.
bool starts_with_no_case(std::string_view in_text, std::string_view in_prefix) {
    if (in_text.size() < in_prefix.size()) return false;
    for (std::size_t i = 0; i < in_prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(in_text[i])) != in_prefix[i]) return false;
    return true;
}

// An application id as the stores write it: dot-separated names of
// letters, digits and underscores, each starting with a letter.
bool is_application_id(std::string_view in_id) {
    if (in_id.empty() || in_id.front() == '.' || in_id.back() == '.') return false;
    // True while the next character must begin a name: "com.example.app" passes, "com..app" fails
    // at the second dot and "com.1app" at the digit.
    bool segment_start = true;
    for (char c : in_id) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '.') {
            if (segment_start) return false;
            segment_start = true;
        } else if (segment_start) {
            if (!std::isalpha(u)) return false;
            segment_start = false;
        } else if (!std::isalnum(u) && c != '_') {
            return false;
        }
    }
    return true;
}

constexpr std::string_view STORE_LINK_PREFIX = "market://details?id=";
}  // namespace

url_opener::url_opener() : url_opener(spawn_fn()) {}

url_opener::url_opener(spawn_fn in_spawn) : spawn_(std::move(in_spawn)) {
    // The lambda holds this, so the object must stay where it was built; copying is deleted in the
    // class.
    if (!spawn_) spawn_ = [this](const std::vector<std::string>& in_argv) { return spawn_detached(in_argv); };
}

url_opener::~url_opener() { reap_finished(); }

bool url_opener::is_web_page(std::string_view in_address) {
    for (std::string_view scheme : {std::string_view("http://"), std::string_view("https://")})
        if (starts_with_no_case(in_address, scheme)) return in_address.size() > scheme.size();
    return false;
}

bool url_opener::is_openable(std::string_view in_address) {
    if (is_web_page(in_address)) return true;
    // Unlike the web schemes, this prefix is matched with its exact case.
    return in_address.starts_with(STORE_LINK_PREFIX) && is_application_id(in_address.substr(STORE_LINK_PREFIX.size()));
}

bool url_opener::open(const std::string& in_address) {
    if (!is_openable(in_address)) {
        device_log::write("web_show refused \"" + in_address + "\": not an http(s) page");
        return false;
    }
    if (!spawn_({OPENER_PROGRAM, in_address})) {
        device_log::write(std::string("web_show could not start ") + OPENER_PROGRAM);
        return false;
    }
    device_log::write("web_show " + in_address);
    return true;
}

bool url_opener::spawn_detached(const std::vector<std::string>& in_argv) {
    std::vector<char*> argv;
    // posix_spawnp wants char* but does not change the strings; the pointers borrow from in_argv,
    // which outlives the call.
    for (const auto& a : in_argv) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    // Returns an error number, not -1, and finds the program through PATH.
    if (::posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    children_.push_back(pid);
    // Only the step from none to one child adds the service; later children share it until
    // reap_finished() removes it.
    if (children_.size() == 1) reaper_ = loop::current().add_service([this] { reap_finished(); });
    return true;
}

void url_opener::reap_finished() {
    // With WNOHANG, 0 means still running, so that child stays. A pid means it was reaped and -1
    // that it cannot be waited for; both are dropped from the list.
    std::erase_if(children_, [](pid_t in_pid) { return ::waitpid(in_pid, nullptr, WNOHANG) != 0; });
    if (children_.empty()) reaper_.remove();
}

}  // namespace rt
