/*
 * Loads its own atlas from the constructor and builds the house, door, jack and flowerpots when it
 * arrives. Until then show() and hide() change little more than the scene's visibility, as the
 * pictures are null and the pot list is empty. clear() ends the object's life mark, which also
 * tells a late load to give its atlas back.
 */
#include "stages/game/game_end/scene/jack_home.h"

#include "common_lib/file_loader/texture_atlas_loader.h"
#include "conf.h"
#include "logic/enums.h"
#include "ui/gpu/decoration.h"
#include "ui/util/gpu/util.h"
#include "ui/util/skeleton/util.h"

namespace stages::game::game_end::scene {

namespace {

constexpr const char* JACK_FILE = "skeleton_anim/worldmap/world5/jack";
constexpr const char* JACK_ARMATURE = "jack";
constexpr const char* FLOWERPOT_FILE = "skeleton_anim/worldmap/world5/flowerpot";
constexpr const char* FLOWERPOT_ARMATURE = "flowerpot";

struct spot {
    double x;
    double y;
};
// Two at the left of the door, one at the right of the house.
constexpr spot FLOWERPOTS[] = {{150, 330}, {230, 350}, {600, 340}};

}  // namespace

jack_home::jack_home() {
    const std::string base = conf::cdnurl() + logic::enums::IMG_BASE_PATH;
    // The load can finish after this scene was cleared or destroyed, so the callback tests the
    // watch before it touches the raw this pointer.
    common_lib::file_loader::texture_atlas_loader::getInstance().load(
        base + ATLAS_FOLDER + ATLAS_NAME + ".xml", base + ATLAS_FOLDER + ATLAS_NAME + ".png",
        base + "atf/" + ATLAS_NAME + ".atf", [this, watch = life_.watch()](std::shared_ptr<rt::texture_atlas> in_atlas) {
            if (!watch) {
                // No scene is left to own the atlas, so it is disposed of here rather than leaked.
                if (in_atlas) in_atlas->dispose();
                return;
            }
            on_atlas(in_atlas);
        });
}

jack_home::~jack_home() { clear(); }

void jack_home::on_atlas(const std::shared_ptr<rt::texture_atlas>& in_atlas) {
    // A missing atlas leaves the scene empty.
    if (!in_atlas) return;
    atlas_ = in_atlas;
    auto me = self<rt::container>();
    img_home_ = ui::util::gpu::util::init_img(me, atlas_, TEXTURE_HOME);
    img_door_ = ui::util::gpu::util::init_img(me, atlas_, TEXTURE_DOOR, DOOR_X, DOOR_Y);
    jack_ = ui::util::skeleton::util::init_deco(me, JACK_FILE, JACK_ARMATURE, JACK_X, JACK_Y, false);
    // Kept out of sight at first; show() hides him again, so each showing starts without him.
    jack_->hide();
    for (const spot& each : FLOWERPOTS)
        deco_flowerpot_vec_.push_back(
            ui::util::skeleton::util::init_deco(me, FLOWERPOT_FILE, FLOWERPOT_ARMATURE, each.x, each.y, false));
}

void jack_home::show() {
    set_visible(true);
    if (img_door_) {
        img_door_->set_visible(true);
        // Full opacity is restored along with visibility, so a door faded during an earlier
        // showing comes back whole.
        img_door_->set_alpha(1);
    }
    if (jack_) jack_->hide();
    for (const auto& pot : deco_flowerpot_vec_) pot->show();
}

void jack_home::hide() {
    set_visible(false);
    for (const auto& pot : deco_flowerpot_vec_) pot->hide();
}

bool jack_home::clear() {
    // Comes first, so that an atlas arriving from now on is disposed of instead of refilling the
    // cleared scene.
    life_.end();
    for (auto& pot : deco_flowerpot_vec_) pot = ui::util::skeleton::util::clear_deco(pot);
    deco_flowerpot_vec_.clear();
    img_home_ = ui::util::gpu::util::clear_img(img_home_, false);
    img_door_ = ui::util::gpu::util::clear_img(img_door_, false);
    jack_ = ui::util::skeleton::util::clear_deco(jack_);
    // Released last, because the house and door pictures take their textures from it.
    atlas_ = ui::util::gpu::util::clear_atlas(atlas_);
    return true;
}

}  // namespace stages::game::game_end::scene
