#pragma once
// The card a season's result is shared as: the league's badge and name
// with the rank reached, the score, the worn costume's level, the dressed
// heroine and her two cards. It loads its background picture behind the
// loading circle; once its parts are in (the heroine's skeleton and the
// badge, or after a short wait for what does not come) it asks the share
// bridge to capture its own rectangle, then raises "event_share_complete".
// A background that cannot be loaded drops the share: the circle goes and
// the event is raised all the same.
#include <cstdint>
#include <memory>

#include "loading/loading_hold.h"
#include "runtime/core/liveness.h"
#include "runtime/core/timers.h"
#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/render/bitmap.h"
#include "runtime/text/text_field.h"
#include "ui/dress_room/equip_card/card_group.h"
#include "ui/figure/overview_character_abstract_gpu.h"

namespace ui::popups::survival_reward {

class share_scene : public rt::container {
public:
    static constexpr const char* EVENT_SHARE_COMPLETE = "event_share_complete";
    static constexpr const char* PATH = "popups/share_survival/";
    // How long the card waits for its heroine and badge before it shares what is there.
    static constexpr double PARTS_WAIT_MS = 1000;
    static constexpr double BADGE_SIZE = 64;
    static constexpr double CARD_SLOT2_X = 90;
    static constexpr double CARD_SCALE = 0.8;

    share_scene(std::int32_t in_league, std::int32_t in_rank, double in_score);
    ~share_scene() override;
    // Starts the background load; call once owned by a shared_ptr.
    void init();
    void hide() { set_visible(false); }
    bool clear();

    const std::shared_ptr<rt::text_field>& rank_text() const { return txt_rank_; }
    const std::shared_ptr<rt::text_field>& score_text() const { return txt_score_; }
    const std::shared_ptr<rt::text_field>& level_text() const { return txt_level_; }
    const std::shared_ptr<rt::image>& badge() const { return img_badge_; }
    bool did_share() const { return did_share_; }

private:
    void on_background(const rt::bitmap& in_bitmap);
    void refresh();
    void load_badge();
    // Shares once every part that was asked for is in.
    void share_when_ready();
    void share();

    std::int32_t league_;
    std::int32_t rank_;
    double score_;
    std::shared_ptr<rt::image> img_bg_;
    std::shared_ptr<rt::image> img_badge_;
    std::shared_ptr<rt::text_field> txt_rank_;
    std::shared_ptr<rt::text_field> txt_score_;
    std::shared_ptr<rt::text_field> txt_level_;
    std::shared_ptr<ui::dress_room::equip_card::card_group> card_group_;
    std::shared_ptr<rt::container> figure_holder_;
    std::unique_ptr<ui::figure::overview_character_front_gpu> figure_;
    rt::subscription figure_listener_;
    rt::timer_handle wait_timer_;
    loading::loading_hold circle_hold_;
    rt::liveness alive_;
    bool figure_in_ = false;
    bool badge_pending_ = false;
    bool did_share_ = false;
};

}  // namespace ui::popups::survival_reward
