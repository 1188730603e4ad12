#pragma once
// The game screen's layer of in-game effects, bottom to top: flying coins,
// floating scores, tile bursts, attack bursts, pop-ups, the pets' marks and
// shots, and the heroine's dust. The gain-item layer, whose collected tiles
// fly to the top bar's targets, is made here too but joins the HUD layer so
// that it is drawn above every HUD widget. The layer takes no touches:
// they reach the board beneath it. Built when first put on the display tree.
#include <memory>

#include "runtime/display/container.h"
#include "runtime/events/event_dispatcher.h"

namespace stages::game {
class istage_field;
}
namespace stages::game::effect {
class coin_effect;
class gain_item_effect;
class score_effect;
class tile_effect;
class attack_effect;
class pop_effect;
class pet_effect;
class dust;
}  // namespace stages::game::effect

namespace stages::game::scene {

class effect_scene : public rt::container {
public:
    explicit effect_scene(istage_field& in_owner);
    ~effect_scene() override;

    // Clears and detaches every effect layer, the gain-item layer from the
    // HUD, and forgets the game screen; true.
    bool clear();

    effect::coin_effect* coin_effect() const { return coin_effect_.get(); }
    effect::score_effect* score_effect() const { return score_effect_.get(); }
    effect::tile_effect* tile_effect() const { return tile_effect_.get(); }
    effect::attack_effect* attack_effect() const { return attack_effect_.get(); }
    effect::gain_item_effect* gain_item_effect() const { return gain_item_effect_.get(); }
    effect::pet_effect* pet_effect() const { return pet_effect_.get(); }
    effect::pop_effect* pop_effect() const { return pop_effect_.get(); }
    effect::dust* dust() const { return dust_.get(); }

private:
    void build();

    istage_field* stage_field_;
    rt::subscription added_;
    std::shared_ptr<effect::coin_effect> coin_effect_;
    std::shared_ptr<effect::gain_item_effect> gain_item_effect_;
    std::shared_ptr<effect::score_effect> score_effect_;
    std::shared_ptr<effect::tile_effect> tile_effect_;
    std::shared_ptr<effect::attack_effect> attack_effect_;
    std::shared_ptr<effect::pop_effect> pop_effect_;
    std::shared_ptr<effect::pet_effect> pet_effect_;
    std::shared_ptr<effect::dust> dust_;
};

}  // namespace stages::game::scene
