/*
 * Answers a share request in two steps: share() logs it and has keep_picture() judge the picture,
 * then answer_later() queues one callback, completed or failed. The caller gets the verdict at
 * once as the return value, while the callback runs from the loop. Pictures part ways at
 * has_scheme(): an address is only checked, a local file is decoded and encoded again as JPEG.
 */
#include "runtime/device/share_extension.h"

#include <cctype>
#include <string_view>

#include "runtime/codec/picture_encoder.h"
#include "runtime/core/loop.h"
#include "runtime/device/device_log.h"
#include "runtime/device/url_opener.h"
#include "runtime/io/file_roots.h"
#include "runtime/io/join_path.h"
#include "runtime/render/bitmap.h"

namespace rt {

namespace {
// The kept copy is a full-quality JPEG, like the screenshots it comes from.
constexpr int KEPT_PICTURE_QUALITY = 100;

// "name:" before any "/": an address with a scheme rather than a local path.
bool has_scheme(std::string_view in_text) {
    const auto colon = in_text.find(':');
    if (colon == std::string_view::npos || colon == 0) return false;
    for (char c : in_text.substr(0, colon))
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return false;
    return true;
}
}  // namespace

share_extension::share_extension(const std::string& in_app_key, bool in_debug, share_callbacks in_callbacks)
    : callbacks_(std::move(in_callbacks)) {
    device_log::write(std::string("share opened") + (in_debug ? " (debug)" : ""));
}

bool share_extension::share(const share_content& in_content) {
    device_log::write("share \"" + in_content.title + "\": " + in_content.text + " link " + in_content.site_link);
    // A share without a picture skips this test and completes.
    if (!in_content.image.empty() && !keep_picture(in_content.image)) {
        answer_later(&share_callbacks::failed, "picture refused");
        return false;
    }
    answer_later(&share_callbacks::completed, "shared");
    return true;
}

bool share_extension::keep_picture(const std::string& in_image) {
    if (has_scheme(in_image)) {
        if (!url_opener::is_web_page(in_image)) {
            device_log::write("share refused the picture address \"" + in_image + "\": not http(s)");
            return false;
        }
        device_log::write("share picture " + in_image);
        return true;
    }
    const auto picture = bitmap::load_file(in_image);
    const auto kept = join_path(file_roots::current().cache_dir(), KEPT_PICTURE_NAME);
    std::error_code ec;
    // The error code overload keeps a failure from throwing; it is not read, as the save below
    // then decides the outcome.
    std::filesystem::create_directories(kept->parent_path(), ec);
    if (picture.empty() || !picture_encoder::save_jpeg(picture, kept->string(), KEPT_PICTURE_QUALITY)) {
        device_log::write("share could not keep the picture " + in_image);
        return false;
    }
    device_log::write("share picture kept as " + kept->string());
    return true;
}

// in_which selects the callback by member pointer, and it is looked up only when the post runs; an
// empty one is skipped.
void share_extension::answer_later(share_callbacks::callback share_callbacks::*in_which, std::string in_detail) {
    loop::current().post([this, alive = alive_.watch(), in_which, detail = std::move(in_detail)] {
        // Must come before callbacks_ is touched: the post can outlive this object.
        if (!alive) return;
        // A copy runs: the callback may close this share and free its callbacks.
        if (auto callback = callbacks_.*in_which) callback(detail);
    });
}

}  // namespace rt
