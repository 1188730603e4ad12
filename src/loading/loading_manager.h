#pragma once
// The three overlays that tell the player to wait, each made on first use
// and kept for the whole process: the loading circle and the curtain on the
// loading layer (the curtain beneath), and the tips screen on the layer
// above. The circle and the tips screen are claimed: each show hands its
// caller a hold, the overlay stays while any hold lives, and nothing beneath
// the overlays takes touches while either is up; the error and message
// popups above them stay live, so a request failing behind the circle can
// still be retried.
#include <functional>
#include <memory>
#include <vector>

#include "loading/loading_circle.h"
#include "loading/loading_curtain.h"
#include "loading/loading_hold.h"
#include "loading/loading_tuto/loading_tuto.h"

namespace loading {

class loading_manager {
    struct guard {};

public:
    // The cards the tips screen draws from: the highest grade's card indices.
    using tip_cards_fn = std::function<std::vector<int>()>;

    explicit loading_manager(guard);
    ~loading_manager();
    loading_manager(const loading_manager&) = delete;
    loading_manager& operator=(const loading_manager&) = delete;

    static loading_manager& getInstance();

    // An empty hold when refused: on the login screen unless forced, and
    // while the tips screen is up (also when forced). A show while the
    // circle fades out brings it back.
    [[nodiscard]] loading_hold show_circle(bool in_force = false);
    // Lets the caller's hold go; the circle fades out (0.2 s) once no hold
    // is left.
    void hide_circle(loading_hold& in_hold, bool in_animate = true) { in_hold.release(in_animate); }

    // The callback runs once when the curtain is fully in, unless in_owner
    // is gone by then; a later show replaces a callback not yet called.
    void show_curtain(bool in_animate, std::function<void()> in_callback, double in_duration,
                      std::weak_ptr<void> in_owner);
    // True when a hide was done or started; false while the curtain is
    // missing, hidden or still fading.
    bool hide_curtain(bool in_animate);

    // An empty hold on the login screen.
    [[nodiscard]] loading_hold show_tuto();
    // Lets the caller's hold go; the tips screen fades out (0.5 s) once no
    // hold is left.
    void hide_tuto(loading_hold& in_hold) { in_hold.release(); }

    // Set by the cards when their table is loaded; until then the card tip
    // shows a card's back.
    void set_tip_cards(tip_cards_fn in_cards) { tip_cards_ = std::move(in_cards); }

    // The overlays, null until first used.
    const std::shared_ptr<loading_circle>& circle() const { return circle_; }
    const std::shared_ptr<loading_curtain>& curtain() const { return curtain_; }
    const std::shared_ptr<loading_tuto::loading_tuto>& tuto() const { return tuto_; }

private:
    void on_circle_free(bool in_animate);
    void on_tuto_free(bool in_animate);
    // Touches beneath the overlays are off while the circle or the tips screen is up.
    void update_touch() const;
    int draw_tip_card() const;

    std::shared_ptr<loading_circle> circle_;
    std::shared_ptr<loading_curtain> curtain_;
    std::shared_ptr<loading_tuto::loading_tuto> tuto_;
    loading_holds circle_holds_;
    loading_holds tuto_holds_;
    tip_cards_fn tip_cards_;
};

}  // namespace loading
