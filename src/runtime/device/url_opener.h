#pragma once
// Opens web pages with the desktop's URL opener (xdg-open). Only http and
// https pages open, plus the store page link "market://details?id=<app id>"
// passed on as it is; anything else (file:, javascript:, ...) is refused.
// The opener is started directly with an argument vector, never through a
// shell, so no character of an address can change what runs.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

#include "runtime/core/loop.h"

namespace rt {

class url_opener {
public:
    static constexpr const char* OPENER_PROGRAM = "xdg-open";

    // Starts a program from an argument vector (the program first); false
    // when it could not be started. Tests replace it to see what would run.
    using spawn_fn = std::function<bool(const std::vector<std::string>& in_argv)>;

    url_opener();
    // An empty in_spawn means the real one.
    explicit url_opener(spawn_fn in_spawn);
    ~url_opener();
    url_opener(const url_opener&) = delete;
    url_opener& operator=(const url_opener&) = delete;

    // True when the address was handed to the opener.
    bool open(const std::string& in_address);

    // An absolute http or https address.
    static bool is_web_page(std::string_view in_address);
    // A web page or the store page link.
    static bool is_openable(std::string_view in_address);

private:
    bool spawn_detached(const std::vector<std::string>& in_argv);
    void reap_finished();

    spawn_fn spawn_;
    // Started openers not yet reaped, so none is left behind as a zombie.
    std::vector<pid_t> children_;
    hook_handle reaper_;
};

}  // namespace rt
