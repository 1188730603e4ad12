#pragma once
// The loading-tips screen: a full-screen panel with a guide, a card and a
// line of advice, shown while the world map or the game screen loads. The
// loading manager decides when; this class shows, fades and fills it.
#include <functional>
#include <memory>

#include "loading/loading_animation.h"
#include "loading/loading_tuto/loading_tuto_card.h"
#include "loading/loading_tuto/loading_tuto_msg.h"
#include "loading/loading_tuto/loading_tuto_title.h"
#include "runtime/display/container.h"

namespace loading::loading_tuto {

class loading_tuto : public rt::container {
public:
    static constexpr double TWEEN_DURATION = 0.5;

    // Made invisible, with the title, the message and the animation.
    loading_tuto();

    // Starts the animation, shows the card tip for the card (-1: a card's
    // back) and fades in. On a screen still fading out it fades back in
    // and keeps its card.
    void show(int in_card_index);
    // Fades out (or ends at once without in_animate), then stops the
    // animation, turns invisible, destroys the card panel and calls in_on_end.
    void hide(bool in_animate, std::function<void()> in_on_end);

    // Fading in, shown or still fading out.
    bool blocking() const { return up_; }
    bool fading_out() const { return fading_out_; }

    const std::shared_ptr<loading_tuto_title>& title() const { return title_; }
    const std::shared_ptr<loading_tuto_msg>& msg() const { return msg_; }
    // Null while the screen is hidden.
    const std::shared_ptr<loading_tuto_card>& item_card() const { return item_card_; }
    const std::shared_ptr<loading_animation>& animation() const { return animation_; }

private:
    void show_card_tip(int in_card_index);
    void fade_in();
    void end_hide(const std::function<void()>& in_on_end);

    std::shared_ptr<loading_tuto_title> title_;
    std::shared_ptr<loading_tuto_msg> msg_;
    std::shared_ptr<loading_animation> animation_;
    std::shared_ptr<loading_tuto_card> item_card_;
    bool up_ = false;
    bool fading_out_ = false;
};

}  // namespace loading::loading_tuto
