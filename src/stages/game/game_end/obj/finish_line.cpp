/*
 * Builds two posts on reaching the stage and moves them as one container. reset() parks it hidden,
 * show() starts the clips, and move() lowers it until it passes the foot of the screen and parks
 * again.
 */
#include "stages/game/game_end/obj/finish_line.h"

#include "logic/enums.h"
#include "logic/tile/tile_enum.h"
#include "ui/gpu/decoration.h"
#include "ui/util/skeleton/util.h"

namespace stages::game::game_end::obj {

finish_line::finish_line() {
    set_touchable(false);
    added_listener_ = add_listener(rt::display_events::ADDED_TO_STAGE, [this](rt::event&) {
        added_listener_.reset();
        init();
    });
}

finish_line::~finish_line() { clear(); }

double finish_line::start_pos_y() { return -(OBJ_HEIGHT + 3 * ::logic::tile::tile_enum::TILE_HEIGHT); }

void finish_line::init() {
    auto me = self<rt::container>();
    // Left edges of the posts: 20, and 768 - (91 + 20) = 657, so the right post ends at 748 and
    // leaves the same margin of 20.
    for (const double x : {SIDE_MARGIN, DESIGN_WIDTH - (OBJ_WIDTH + SIDE_MARGIN)}) {
        auto post = ui::util::skeleton::util::init_deco(me, SKELETON_FILE, ARMATURE, x, 0, false);
        // show() or hide() may have run while the list was still empty, so new posts take over the
        // container's state.
        post->set_visible(visible());
        obj_vec_.push_back(post);
    }
}

bool finish_line::show() {
    for (const auto& post : obj_vec_) post->show();
    set_visible(true);
    return true;
}

bool finish_line::hide() {
    for (const auto& post : obj_vec_) post->hide();
    set_visible(false);
    return true;
}

bool finish_line::reset() {
    set_y(start_pos_y());
    hide();
    return true;
}

bool finish_line::move(double in_move_elapsed) {
    if (!visible()) return false;
    set_y(y() + in_move_elapsed);
    if (y() > logic::enums::HEIGHT) reset();
    return true;
}

bool finish_line::stands_on_screen() const { return visible() && 0 <= y(); }

bool finish_line::clear() {
    if (obj_vec_.empty()) return false;
    for (auto& post : obj_vec_) post = ui::util::skeleton::util::clear_deco(post);
    obj_vec_.clear();
    return true;
}

}  // namespace stages::game::game_end::obj
