#pragma once
// What a stage button shows of the reward its stage's first clear pays:
// the gold coin, the figure of the feature the stage opens (survival mode,
// the card shop), or a bubble with the reward's icon; nothing for a reward
// that has no icon. It stands in the map's reward layer, above the
// buttons, until the stage holds a star.
#include <memory>

#include "runtime/display/container.h"

namespace logic::reward {
class reward_data;
}

namespace stages::world::worldmap::stage_btn::reward {

class reward_abstract;

class reward_layer : public rt::container {
public:
    static constexpr const char* FILE_COIN = "overview_img/reward/coin.png";
    static constexpr const char* FILE_SURVIVAL = "skeleton_anim/worldmap/obj/worldmap_devu";
    static constexpr const char* ARMATURE_SURVIVAL = "worldmap_devu";
    static constexpr const char* FILE_CARD_SHOP = "skeleton_anim/card_shop/card_shop_frog";
    static constexpr const char* ARMATURE_CARD_SHOP = "card_shop_frog";

    // Null makes an empty layer.
    explicit reward_layer(const logic::reward::reward_data* in_data);

    void show();
    void hide();
    bool clear();

    reward_abstract* picture() const { return picture_.get(); }

private:
    std::shared_ptr<reward_abstract> picture_;
};

}  // namespace stages::world::worldmap::stage_btn::reward
