#pragma once
// The desktop stand-in for the phone's share menu. A share keeps its
// picture (a local picture is copied into the cache directory under a fixed
// name; an http(s) address is only noted), logs what would be posted and
// answers "completed" in a later turn. Other remote addresses are refused
// and answered "failed". The app key is never logged.
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "runtime/core/liveness.h"

namespace rt {

struct share_callbacks {
    using callback = std::function<void(const std::string& in_detail)>;
    callback completed;
    callback failed;
    // Only the player can cancel the phone's menu; the stand-in never does.
    callback cancelled;
};

// What the game puts in the share menu.
struct share_content {
    std::string title;
    std::string title_link;
    std::string text;
    std::string image;  // a local picture path or an http(s) address
    std::string site_name;
    std::string site_link;
    std::string description;
    int content_kind = 0;
    std::vector<std::string> platforms;
    double anchor_x = 0;
    double anchor_y = 0;
    int direction = 0;
};

class share_extension {
public:
    // The cache directory file a shared local picture is copied to.
    static constexpr const char* KEPT_PICTURE_NAME = "share_image.jpg";

    // The app key only means something to the phone's share service, so it
    // is neither kept nor logged here.
    share_extension(const std::string& in_app_key, bool in_debug, share_callbacks in_callbacks);
    share_extension(const share_extension&) = delete;
    share_extension& operator=(const share_extension&) = delete;

    // False when refused at once (the failure still answers in a later turn).
    bool share(const share_content& in_content);
    // Posting to the feed needs the phone's own account; the desktop has none.
    void feed(const share_content& in_content) {}

private:
    void answer_later(share_callbacks::callback share_callbacks::*in_which, std::string in_detail);
    bool keep_picture(const std::string& in_image);

    share_callbacks callbacks_;
    liveness alive_;
};

}  // namespace rt
