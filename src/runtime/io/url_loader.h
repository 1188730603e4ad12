#pragma once
// Loads a picture, bytes or text by address, wherever it lives: http and
// https addresses (player and notice pictures) are fetched with a GET that
// gives up after a time-out on the runtime clock; anything else is a local
// file path, relative ones below the loader's root (the application
// directory, since the game's base address is empty). Callers get the same
// result and the same rules either way: one answer, in a later turn, never
// after the handle is cancelled or dropped.
#include <filesystem>
#include <optional>
#include <string>

#include "runtime/io/http_client.h"
#include "runtime/io/load_handle.h"
#include "runtime/io/load_result.h"

namespace rt {

class url_loader {
public:
    static constexpr double DEFAULT_TIMEOUT_MS = 15000;

    // in_client must outlive the loads (the app owns both).
    explicit url_loader(http_client& in_client);
    url_loader(http_client& in_client, std::filesystem::path in_local_root);

    void set_timeout_ms(double in_ms) { timeout_ms_ = in_ms; }

    // Local paths are used as given (below the root when relative): names
    // from outside go through join_path before they become an address.
    [[nodiscard]] load_handle load(const std::string& in_url, load_kind in_kind, load_callbacks in_callbacks);

    // True for an absolute http:// or https:// address (any letter case).
    static bool is_remote(const std::string& in_url);
    // The file a local address reads below in_root; none for a remote one.
    static std::optional<std::filesystem::path> local_file(const std::filesystem::path& in_root,
                                                           const std::string& in_url);

private:
    http_client& client_;
    std::filesystem::path local_root_;
    double timeout_ms_ = DEFAULT_TIMEOUT_MS;
};

}  // namespace rt
