/*
 * Packs each picture into a shared sheet on its first request and afterwards hands out new views
 * of the same place, looked up by address.
 */
#include "stages/world/worldmap/stage_btn/reward/reward_pictures.h"

#include "common_lib/owner/owners.h"

namespace stages::world::worldmap::stage_btn::reward {

reward_pictures& reward_pictures::getInstance() {
    return common_lib::owner::account().get<reward_pictures>([] { return std::make_unique<reward_pictures>(); });
}

std::shared_ptr<rt::texture> reward_pictures::texture_of(const std::string& in_url, const rt::bitmap& in_pixels) {
    if (in_pixels.empty()) return nullptr;
    auto found = placed_.find(in_url);
    if (placed_.end() == found) {
        const std::optional<rt::rect> place = sheet_.place(in_pixels);
        // A picture that found no room is not recorded, so its next request tries the sheet again.
        if (!place) return rt::texture::from_bitmap(in_pixels);
        found = placed_.emplace(in_url, *place).first;
    }
    return std::make_shared<rt::texture>(sheet_.source(), found->second);
}

}  // namespace stages::world::worldmap::stage_btn::reward
