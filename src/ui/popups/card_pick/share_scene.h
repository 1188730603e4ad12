#pragma once
// The picture a card new to the collection is shared as: the share
// background, the result line naming the card's grade and the card's big
// face at a little over half its size, its picture the one the pick popup
// already shows (so the captured picture is complete). It loads its
// background behind the loading circle, centres itself on the screen,
// shares its own rectangle and raises "event_share_complete". A background
// that cannot be loaded drops the share: the circle goes and the event is
// raised all the same.
#include <cstdint>
#include <memory>

#include "loading/loading_hold.h"
#include "runtime/core/liveness.h"
#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture.h"
#include "runtime/render/bitmap.h"
#include "runtime/text/text_field.h"
#include "ui/card_frame/big/card_frame.h"

namespace ui::popups::card_pick {

class share_scene : public rt::container {
public:
    static constexpr const char* PATH = "popups/share_card/";
    static constexpr const char* EVENT_SHARE_COMPLETE = "event_share_complete";
    static constexpr double CARD_SCALE = 0.57;

    share_scene(std::int32_t in_card, std::shared_ptr<rt::texture> in_picture);
    ~share_scene() override;
    // Starts the background load; call once owned by a shared_ptr.
    void init();
    void hide() { set_visible(false); }
    bool clear();

    bool did_share() const { return did_share_; }
    const std::shared_ptr<rt::text_field>& title() const { return txt_title_; }
    const std::shared_ptr<card_frame::big::card_frame>& frame() const { return frame_; }
    const std::shared_ptr<rt::image>& background() const { return img_bg_; }

private:
    void on_background(const rt::bitmap& in_bitmap);
    void share();

    std::int32_t card_;
    std::shared_ptr<rt::texture> picture_;
    std::shared_ptr<rt::image> img_bg_;
    std::shared_ptr<rt::text_field> txt_title_;
    std::shared_ptr<card_frame::big::card_frame> frame_;
    loading::loading_hold circle_hold_;
    rt::liveness alive_;
    bool did_share_ = false;
};

}  // namespace ui::popups::card_pick
