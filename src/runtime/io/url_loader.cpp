/*
 * Turns an address into a running load. load() asks local_file for a path and hands that to
 * file_loader; a remote address yields no path, so it becomes a remote_load_operation instead, and
 * the caller holds a load_handle in both cases. The remote operation sends its GET from its own
 * constructor, and complete() later converts the response into a load_result. Requester callbacks
 * may destroy the operation, so they are taken into locals before they are called.
 */
#include "runtime/io/url_loader.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string_view>

#include "runtime/io/file_loader.h"
#include "runtime/io/file_roots.h"
#include "runtime/io/http_request.h"

namespace rt {

namespace {

// The length test must come first, since std::equal reads as many characters of in_text as the
// prefix has. The casts matter too: tolower is undefined for a negative char.
bool starts_with_no_case(const std::string& in_text, std::string_view in_prefix) {
    return in_text.size() >= in_prefix.size() &&
           std::equal(in_prefix.begin(), in_prefix.end(), in_text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

// One remote load: a GET whose answer becomes a load result.
class remote_load_operation final : public load_operation {
public:
    remote_load_operation(http_client& in_client, const std::string& in_url, double in_timeout_ms,
                          load_kind in_kind, load_callbacks in_callbacks)
        : request_(in_client), kind_(in_kind), callbacks_(std::move(in_callbacks)) {
        request_.set_url(in_url);
        request_.set_timeout_ms(in_timeout_ms);
        // The request belongs to this operation and cancels when it goes,
        // so its callbacks can never outlive `this`.
        request_.on_complete([this](const http_response& in_response) { complete(in_response); });
        // Installed only when the requester gave a progress callback, so the lambda can call its
        // copy without testing it.
        if (callbacks_.on_progress)
            request_.on_progress([this](std::uint64_t in_loaded, std::uint64_t in_total) {
                auto fn = callbacks_.on_progress;  // the callback may drop the handle
                fn(in_loaded, in_total);
            });
        // Sent last, when the address, time-out and handlers are all in place.
        request_.send();
    }

    bool finished() const override { return finished_; }

private:
    void complete(const http_response& in_response) {
        finished_ = true;
        // The status goes into the result on success and on failure alike.
        int status = static_cast<int>(in_response.status);
        load_result result =
            in_response.ok()
                ? make_load_result(kind_, std::vector<std::uint8_t>(in_response.body.begin(), in_response.body.end()),
                                   status)
                : load_result::failure(in_response.message, status);
        // The requester may drop its handle, destroying this, from inside.
        auto fn = std::move(callbacks_.on_complete);
        // Both fn and result are locals by now, and no member is touched after this call.
        if (fn) fn(std::move(result));
    }

    http_request request_;
    load_kind kind_;
    load_callbacks callbacks_;
    bool finished_ = false;
};

}  // namespace

url_loader::url_loader(http_client& in_client) : url_loader(in_client, file_roots::current().application_dir()) {}

url_loader::url_loader(http_client& in_client, std::filesystem::path in_local_root)
    : client_(in_client), local_root_(std::move(in_local_root)) {}

bool url_loader::is_remote(const std::string& in_url) {
    return starts_with_no_case(in_url, "http://") || starts_with_no_case(in_url, "https://");
}

std::optional<std::filesystem::path> url_loader::local_file(const std::filesystem::path& in_root,
                                                            const std::string& in_url) {
    if (is_remote(in_url)) return std::nullopt;
    // An absolute path replaces the root when joined.
    return in_root / in_url;
}

load_handle url_loader::load(const std::string& in_url, load_kind in_kind, load_callbacks in_callbacks) {
    // The callbacks are moved only when there is a file, so the remote branch below still receives
    // them intact.
    if (auto file = local_file(local_root_, in_url)) return file_loader::load(*file, in_kind, std::move(in_callbacks));
    return load_handle(
        std::make_unique<remote_load_operation>(client_, in_url, timeout_ms_, in_kind, std::move(in_callbacks)));
}

}  // namespace rt
