#pragma once
// A reward shown as a speech bubble with the reward's icon in it.
#include <memory>
#include <string>

#include "runtime/display/image.h"
#include "stages/world/worldmap/stage_btn/reward/reward_abstract.h"

namespace stages::world::worldmap::stage_btn::reward {

class reward_bubble : public reward_abstract {
public:
    static constexpr const char* TEXTURE_BG = "reward/bubble";
    static constexpr double ICON_X = 9;
    static constexpr double ICON_Y = 8;
    static constexpr double ICON_SIZE = 60;

    // in_icon_url: the icon's full address; "" leaves the bubble empty.
    explicit reward_bubble(std::string in_icon_url);

    void clear() override;

    const std::shared_ptr<rt::image>& bg() const { return bg_; }
    const std::shared_ptr<rt::image>& icon() const { return icon_; }

private:
    void build();

    std::string url_;
    std::shared_ptr<rt::image> bg_;
    std::shared_ptr<rt::image> icon_;
    rt::subscription added_;
};

}  // namespace stages::world::worldmap::stage_btn::reward
