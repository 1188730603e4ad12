/*
 * Hands out textures from two sources: atlases that arrive asynchronously and pictures compiled
 * into the program. A missing atlas goes from get_atlas through load_file to the loader, whose
 * answer comes back in loading_complete and is registered for later lookups. The count, the circle
 * and the failure flag cover all running loads together, so one event ends a whole batch.
 * Compiled-in pictures skip that path and become textures within the call.
 */
#include "common_lib/image/image_manager.h"

#include <memory>
#include <utility>

#include "common_lib/file_loader/texture_atlas_loader.h"
#include "common_lib/image/embed_image.h"
#include "common_lib/owner/owners.h"
#include "conf.h"
#include "loading/loading_manager.h"
#include "logic/enums.h"
#include "logic/log/log.h"

namespace common_lib::image {

image_manager& image_manager::getInstance() {
    // The constructor is private, so std::make_unique could not call it; a lambda inside a member
    // function can.
    return common_lib::owner::application().get<image_manager>(
        [] { return std::unique_ptr<image_manager>(new image_manager()); });
}

// The registry the game manager hands the screens.
image_manager::image_manager() : registry_(rt::asset_registry::main()) {}

bool image_manager::is_shared_atlas(const std::string& in_name) {
    for (const char* name : {TEXTURE_ATLAS_OUTGAME, TEXTURE_ATLAS_INGAME, TEXTURE_ATLAS_TILE, TEXTURE_ATLAS_TILE_ATTACK,
                             TEXTURE_ATLAS_COMMON})
        if (in_name == name) return true;
    return false;
}

std::shared_ptr<rt::texture_atlas> image_manager::get_atlas(const std::string& in_name) {
    std::shared_ptr<rt::texture_atlas> atlas = registry_.get_atlas(in_name);
    // Starts the load but still returns the null found above; the caller has to ask again after
    // the event.
    if (!atlas) load_file(in_name);
    return atlas;
}

std::shared_ptr<rt::texture> image_manager::get_texture_from_atlas(const std::string& in_atlas,
                                                                    const std::string& in_texture) {
    std::shared_ptr<rt::texture_atlas> atlas = get_atlas(in_atlas);
    return atlas ? atlas->get_texture(in_texture) : nullptr;
}

std::shared_ptr<rt::texture> image_manager::get_texture(const std::string& in_name, bool in_reuse) {
    if (in_reuse) {
        if (std::shared_ptr<rt::texture> kept = registry_.get_texture(in_name)) return kept;
    }
    rt::bitmap picture;
    if (const auto prepared = prepared_.find(in_name); prepared_.end() != prepared) {
        picture = prepared->second.take();
        // The decoded bitmap has been taken out, so the entry goes too; a later call must not take
        // from it again.
        prepared_.erase(prepared);
    } else {
        picture = embed_image::get_bitmap(in_name);
    }
    // An empty picture is not registered, so the next request for that name tries again.
    if (picture.empty()) return nullptr;
    std::shared_ptr<rt::texture> made = rt::texture::from_bitmap(std::move(picture));
    if (in_reuse) registry_.add_texture(in_name, made);
    return made;
}

void image_manager::prepare_texture(const std::string& in_name) {
    // Skips a name that is already a kept texture or already being decoded. The lambda below
    // copies the name because it may outlive the caller's string.
    if (registry_.get_texture(in_name) || prepared_.count(in_name)) return;
    prepared_.emplace(in_name, rt::off_loop<rt::bitmap>([in_name] { return embed_image::get_bitmap(in_name); }));
}

bool image_manager::init_outgame() {
    // Both requests are made before the results are combined; a direct && would skip "common"
    // whenever "outgame" is missing. init_game follows the same rule.
    const bool outgame = get_atlas(TEXTURE_ATLAS_OUTGAME) != nullptr;
    const bool common = get_atlas(TEXTURE_ATLAS_COMMON) != nullptr;
    return outgame && common;
}

bool image_manager::init_game() {
    const bool tile = get_atlas(TEXTURE_ATLAS_TILE) != nullptr;
    const bool tile_attack = get_atlas(TEXTURE_ATLAS_TILE_ATTACK) != nullptr;
    const bool ingame = get_atlas(TEXTURE_ATLAS_INGAME) != nullptr;
    return tile && tile_attack && ingame;
}

bool image_manager::load_file(const std::string& in_name) {
    // Any other name, such as "login", ends here with no count, circle or event, so nobody should
    // wait for one.
    if (!is_shared_atlas(in_name)) return false;
    ++loading_count_;
    // One claim on the circle for all of this manager's loads.
    if (!circle_.active()) circle_ = loading::loading_manager::getInstance().show_circle();
    const std::string atlas_dir = conf::cdnurl() + logic::enums::IMG_BASE_PATH + "atlas/";
    const std::string atf_dir = conf::cdnurl() + logic::enums::IMG_BASE_PATH + "atf/";
    // Every load is answered once, so the count always comes back down.
    common_lib::file_loader::texture_atlas_loader::getInstance().load(
        atlas_dir + in_name + ".xml", atlas_dir + in_name + ".png", atf_dir + in_name + ".atf",
        [this, in_name](std::shared_ptr<rt::texture_atlas> in_atlas) { loading_complete(in_name, std::move(in_atlas)); });
    return true;
}

void image_manager::loading_complete(const std::string& in_name, std::shared_ptr<rt::texture_atlas> in_atlas) {
    if (in_atlas) {
        registry_.add_atlas(in_name, std::move(in_atlas));
    } else {
        logic::log::log::getInstance().print_trace("image_manager", "the atlas cannot be loaded : " + in_name);
        failed_since_event_ = true;
    }
    // With three loads running the count falls 3, 2, 1, 0, and only the last answer goes on to the
    // event.
    if (--loading_count_ > 0) return;
    loading::loading_manager::getInstance().hide_circle(circle_);
    rt::payload result{rt::payload_record{}};
    if (failed_since_event_) result.set(KEY_FAILED, true);
    // Cleared before the dispatch, so a load that a listener starts from the event begins with a
    // clean flag.
    failed_since_event_ = false;
    dispatch_event(EVENT_COMPLETE_LOAD, std::move(result));
}

}  // namespace common_lib::image
