#pragma once
// The frame of a web page: an opaque backdrop over the whole screen, a
// close button in the top-right corner and, once it has popped in, the web
// view over the rest of the screen. The close button and the back key
// close it at once. It stays with the popup manager when hidden and shows
// again with the next address. This game embeds no web view: pages open
// outside it through the device bridge, so the web view's calls are empty.
#include <memory>
#include <optional>
#include <string>

#include "runtime/events/event_dispatcher.h"
#include "runtime/render/geometry.h"
#include "ui/popup/gpu/popup.h"
#include "ui/util/gpu/button.h"

namespace ui::popups::web_container {

class web_container : public popup::gpu::popup {
public:
    static constexpr const char* TEXTURE_CLOSE = "btn/btn_close";
    static constexpr double CLOSE_MARGIN_RIGHT = 10;
    static constexpr double CLOSE_Y = 20;
    // The web view's margins in design units: beside it, and above and below it.
    static constexpr double VIEW_MARGIN_X = 20;
    static constexpr double VIEW_MARGIN_Y = 100;

    web_container();
    ~web_container() override;

    // Takes the argument as the page's address (any value as text).
    bool show(const rt::payload& in_obj = {}) override;
    bool hide(bool in_use_tween = true) override;
    bool clear() override;

    const std::string& url() const { return url_; }
    // Where the web view was placed, in stage pixels; none while it is not.
    const std::optional<rt::rect>& viewport() const { return viewport_; }
    const std::shared_ptr<util::gpu::button>& close_button() const { return btn_close_; }

protected:
    void init() override;
    void onShow() override;

private:
    void on_close();

    std::string url_;
    std::optional<rt::rect> viewport_;
    std::shared_ptr<util::gpu::button> btn_close_;
    rt::subscription back_listener_;
};

}  // namespace ui::popups::web_container
