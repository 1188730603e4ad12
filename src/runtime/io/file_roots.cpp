/*
 * Works out the application, data and cache folders once, in the constructor, from the running
 * executable and the environment. The storage and cache getters join the application name on at
 * each call unless a folder was set, so a name changed later still takes effect.
 */
#include "runtime/io/file_roots.h"

#include <SDL.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "runtime/io/join_path.h"

namespace rt {

namespace {
std::filesystem::path program_dir() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec && !exe.empty()) return exe.parent_path();
    if (char* base = SDL_GetBasePath()) {
        std::filesystem::path dir(base);
        SDL_free(base);
        return dir;
    }
    return std::filesystem::current_path(ec);
}

std::filesystem::path home_dir() {
    // An empty HOME counts as unset, and the user database is asked next.
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return ".";
}

// The XDG rule: a relative value is invalid and is ignored.
std::filesystem::path xdg_home(const char* in_variable, const char* in_fallback) {
    // With HOME=/home/a and XDG_CACHE_HOME=cache the value does not start with a slash, so the
    // result is /home/a/.cache.
    const char* value = std::getenv(in_variable);
    if (value && *value == '/') return value;
    return home_dir() / in_fallback;
}
}  // namespace

file_roots::file_roots()
    : application_dir_(program_dir()),
      data_home_(xdg_home("XDG_DATA_HOME", ".local/share")),
      cache_home_(xdg_home("XDG_CACHE_HOME", ".cache")) {}

file_roots& file_roots::current() {
    static file_roots roots;
    return roots;
}

std::filesystem::path file_roots::storage_dir() const {
    return storage_dir_ ? *storage_dir_ : data_home_ / application_name_;
}

std::filesystem::path file_roots::cache_dir() const {
    return cache_dir_ ? *cache_dir_ : cache_home_ / application_name_;
}

bool file_roots::set_application_name(std::string in_name) {
    if (!is_plain_file_name(in_name)) return false;
    application_name_ = std::move(in_name);
    return true;
}

}  // namespace rt
