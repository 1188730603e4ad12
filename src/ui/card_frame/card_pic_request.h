#pragma once
// The picture a card face asks for: one request at a time, through the
// direct loader or the one-by-one loader of the scrolling lists. Only the
// latest request may arrive: a face given another card, reset or cleared
// meanwhile drops the older picture.
#include <functional>
#include <memory>
#include <string>

#include "runtime/core/liveness.h"
#include "runtime/display/texture.h"

namespace ui::card_frame {

class card_pic_request {
public:
    using texture_fn = std::function<void(const std::shared_ptr<rt::texture>&)>;

    // The url is below the resource root; the callback gets the picture's
    // texture (never for a picture that cannot be loaded).
    void request(const std::string& in_relative_url, bool in_one_by_one, texture_fn in_callback);
    // Whatever is on its way is dropped.
    void cancel();
    const std::string& current_url() const { return url_; }

private:
    rt::liveness life_;
    std::string url_;
};

}  // namespace ui::card_frame
