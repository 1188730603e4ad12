#pragma once
// A reward shown as a single picture file (the gold coin), loaded when
// made; the loader keeps no copy of it.
#include <memory>
#include <string>

#include "runtime/display/image.h"
#include "stages/world/worldmap/stage_btn/reward/reward_abstract.h"

namespace stages::world::worldmap::stage_btn::reward {

class reward_img : public reward_abstract {
public:
    // in_file: below the image folder of the resource cache.
    explicit reward_img(std::string in_file);

    void clear() override;

    const std::shared_ptr<rt::image>& img() const { return img_; }

private:
    void load();

    std::string url_;
    std::shared_ptr<rt::image> img_;
    rt::subscription added_;
};

}  // namespace stages::world::worldmap::stage_btn::reward
