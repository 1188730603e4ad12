#pragma once
// The card a cleared stage is shared as: the stage, its score and bonus,
// the costume level, its stars, the dressed heroine and the two cards she
// wore (without the preview's shop button). Once its parts are
// in (the heroine's skeleton, or after a short wait when it does not come)
// it asks the share bridge to capture its own rectangle, then raises
// "event_share_complete".
#include <memory>
#include <vector>

#include "loading/loading_hold.h"
#include "runtime/core/timers.h"
#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture_atlas.h"
#include "runtime/text/text_field.h"
#include "ui/dress_room/equip_card/card_group.h"
#include "ui/figure/overview_character_abstract_gpu.h"

namespace stages::game {
class game_end_data;
}

namespace stages::game::result::success {

class share_scene : public rt::container {
public:
    static constexpr const char* EVENT_SHARE_COMPLETE = "event_share_complete";
    static constexpr const char* PATH = "popups/share_stage/";
    // How long the card waits for the heroine before it shares what is there.
    static constexpr double FIGURE_WAIT_MS = 1000;
    // The worn cards' row, at 0.8 of its size.
    static constexpr double CARD_SLOT2_X = 90;
    static constexpr double CARD_SCALE = 0.8;

    explicit share_scene(std::shared_ptr<const game_end_data> in_record);
    ~share_scene() override;
    // Starts the atlas load; call once owned by a shared_ptr.
    void init();
    bool clear();

    const std::shared_ptr<rt::text_field>& txt_title() const { return txt_title_; }
    const std::shared_ptr<rt::text_field>& txt_score() const { return txt_score_; }
    const std::vector<std::shared_ptr<rt::image>>& star_images() const { return img_stars_; }
    const std::shared_ptr<ui::dress_room::equip_card::card_group>& cards() const { return card_group_; }
    bool did_share() const { return did_share_; }

private:
    void on_atlas(const std::shared_ptr<rt::texture_atlas>& in_atlas);
    void refresh();
    void share();

    std::shared_ptr<const game_end_data> record_;
    std::shared_ptr<rt::texture_atlas> atlas_;
    std::shared_ptr<rt::image> img_bg_;
    std::shared_ptr<rt::text_field> txt_title_;
    std::shared_ptr<rt::text_field> txt_score_;
    std::shared_ptr<rt::text_field> txt_score_bonus_;
    std::shared_ptr<rt::text_field> txt_level_;
    std::vector<std::shared_ptr<rt::image>> img_stars_;
    std::shared_ptr<ui::dress_room::equip_card::card_group> card_group_;
    std::shared_ptr<rt::container> figure_holder_;
    std::unique_ptr<ui::figure::overview_character_front_gpu> figure_;
    rt::subscription figure_listener_;
    rt::timer_handle wait_timer_;
    loading::loading_hold circle_hold_;
    bool did_share_ = false;
};

}  // namespace stages::game::result::success
