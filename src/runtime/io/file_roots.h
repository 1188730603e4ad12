#pragma once
// Where the program's files live: the application directory (packaged
// files next to the program), the storage directory (the player's stores
// and version marker) and the cache directory (the unpacked archive and the
// screenshot). Defaults follow the XDG base directories; the app replaces
// any of them from its settings file.
#include <filesystem>
#include <optional>
#include <string>

namespace rt {

class file_roots {
public:
    static constexpr const char* DEFAULT_APPLICATION_NAME = "kolu";

    // Reads the environment now: the program's folder, $XDG_DATA_HOME and
    // $XDG_CACHE_HOME (or ~/.local/share and ~/.cache).
    file_roots();

    // The process's roots, made on first use.
    static file_roots& current();

    const std::filesystem::path& application_dir() const { return application_dir_; }
    // <data home>/<application name> unless set.
    std::filesystem::path storage_dir() const;
    // <cache home>/<application name> unless set.
    std::filesystem::path cache_dir() const;
    const std::string& application_name() const { return application_name_; }

    void set_application_dir(std::filesystem::path in_dir) { application_dir_ = std::move(in_dir); }
    void set_storage_dir(std::filesystem::path in_dir) { storage_dir_ = std::move(in_dir); }
    void set_cache_dir(std::filesystem::path in_dir) { cache_dir_ = std::move(in_dir); }
    // The folder name under the XDG homes; false (and unchanged) unless it
    // is a plain file name.
    bool set_application_name(std::string in_name);

private:
    std::filesystem::path application_dir_;
    std::filesystem::path data_home_;
    std::filesystem::path cache_home_;
    std::string application_name_ = DEFAULT_APPLICATION_NAME;
    std::optional<std::filesystem::path> storage_dir_;
    std::optional<std::filesystem::path> cache_dir_;
};

}  // namespace rt
