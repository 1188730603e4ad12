#pragma once
// A card or random-box shield has absorbed an enemy's hit: for a second
// the card that saved her stands over her head, with the charges left
// beside it, while the enemy is thrown away, then the interrupted state
// runs again. Without a card to show the enemy simply goes at once.
#include <cstdint>
#include <memory>
#include <string>

#include "common_lib/state/state.h"
#include "runtime/display/image.h"

namespace logic::card {
class card_data;
}
namespace obj::character::hero {
class hero;
}
namespace obj::monster {
class monster;
}
namespace ui::card_frame::small {
class card_pic;
}
namespace stages::game {
class stage_field;
}  // namespace stages::game

namespace stages::game::state {

class state_shield_card : public common_lib::state::state<stages::game::stage_field> {
    // Only getInstance can make one.
    struct guard {};

public:
    // Seconds the card stays up.
    static constexpr double DURATION = 1;
    // The random box's card, shown for a charge no worn card gave.
    static constexpr std::int32_t RANDOM_BOX_CARD = 55;
    // Where the card and the charges left stand, from the heroine.
    static constexpr double CARD_X = 30;
    static constexpr double CARD_Y = -80;
    static constexpr double COUNT_X = 40;
    static constexpr double COUNT_Y = -170;
    static constexpr double POP_SECONDS = 0.3;

    explicit state_shield_card(guard) {}
    state_shield_card(const state_shield_card&) = delete;
    state_shield_card& operator=(const state_shield_card&) = delete;

    static state_shield_card& getInstance();

    void enter(stages::game::stage_field& in_owner) override;
    void execute(stages::game::stage_field& in_owner, double in_elapsed) override;
    void exit(stages::game::stage_field& in_owner) override;

    // The enemy whose hit was absorbed; null is ignored.
    void collision_monster(obj::monster::monster* in_monster) {
        if (in_monster) collision_monster_ = in_monster;
    }
    obj::monster::monster* collision_monster() const { return collision_monster_; }
    const std::shared_ptr<ui::card_frame::small::card_pic>& card_pic() const { return card_pic_; }
    const std::shared_ptr<rt::image>& img_count() const { return img_count_; }

private:
    bool show_card(stages::game::stage_field& in_stage);
    bool init_card(const logic::card::card_data* in_card, obj::character::hero::hero& in_hero);
    void clear_card();
    bool init_img_count(obj::character::hero::hero& in_hero);
    // "" for a count without a picture (outside 0 to 9).
    static std::string get_count_texture_name(int in_count);
    void remove_monster(stages::game::stage_field& in_stage);
    void next_state(stages::game::stage_field& in_stage);

    obj::monster::monster* collision_monster_ = nullptr;
    std::shared_ptr<ui::card_frame::small::card_pic> card_pic_;
    std::shared_ptr<rt::image> img_count_;
    double total_time_ = 0;
};

}  // namespace stages::game::state
