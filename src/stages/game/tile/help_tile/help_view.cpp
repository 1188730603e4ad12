/*
 * Keeps a mark tied to a board cell and loads its skeleton animation in steps: joining the stage
 * triggers load(), the loaded event adds the clip, and on_loaded() lets the subclass start it.
 * Both listeners are one-shot and capture this, so clear() drops them before the armature set
 * goes.
 */
#include "stages/game/tile/help_tile/help_view.h"

#include <utility>

#include "conf.h"
#include "logic/enums.h"
#include "logic/tile/tile_enum.h"
#include "runtime/display/display_object.h"
#include "runtime/io/join_path.h"
#include "ui/util/gpu/util.h"
#include "ui/util/skeleton/armature_set.h"

namespace stages::game::tile::help_tile {

help_view::help_view(int in_col, int in_row, std::string in_file, std::string in_armature_name)
    : tile_x_(in_col), tile_y_(in_row), file_(std::move(in_file)), armature_name_(std::move(in_armature_name)) {
    set_touchable(false);
    added_ = add_listener(rt::display_events::ADDED_TO_STAGE, [this](rt::event&) {
        added_.reset();
        load();
    });
}

help_view::~help_view() { clear(); }

void help_view::load() {
    ui::util::gpu::util::set_origin_scale3(this);
    armature_set_ = std::make_shared<ui::util::skeleton::armature_set>();
    // Before loading: a file loaded before answers inside the call.
    loaded_ = armature_set_->add_listener(
        ui::util::skeleton::armature_set::EVENT_LOADED, [this](rt::event& in_event) {
            loaded_.reset();
            if (auto clip = in_event.data[ui::util::skeleton::armature_set::KEY_CLIP].as_object<rt::container>())
                add_child(clip);
            on_loaded();
        });
    if (const auto path = rt::join_path(conf::cdnurl(), logic::enums::IMG_BASE_PATH + file_))
        armature_set_->init_using_loader(path->string(), armature_name_);
}

void help_view::update_when_tile_row_removed() {
    // The board moves up by one tile height when it drops a row, so the child moves down by the
    // same amount to stay put on screen.
    set_y(y() + logic::tile::tile_enum::TILE_HEIGHT);
    --tile_y_;
}

// Can run twice, by the container and again by the destructor, so the armature set is checked
// first.
void help_view::clear() {
    added_.reset();
    loaded_.reset();
    if (armature_set_) armature_set_->clear();
    armature_set_.reset();
}

}  // namespace stages::game::tile::help_tile
