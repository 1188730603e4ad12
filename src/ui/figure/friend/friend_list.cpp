/*
 * Builds the two companions from a table and passes each order on to both, so a screen can handle
 * them as one group. Their order in vec_ follows the table, which fixes the indices for get_item()
 * and the one did_arrive() looks at. Lily is a separate, optional figure made on first request;
 * she joins in move() but not in the result walk, the turning or the crying. After clear() the
 * companions are not built again.
 */
#include "ui/figure/friend/friend_list.h"

#include "ui/figure/friend/companion.h"
#include "ui/figure/friend/lily.h"
#include "ui/gpu/decoration.h"
#include "ui/util/skeleton/util.h"

namespace ui::figure::friend_ {

namespace {

// One skeleton view: its file, the armature in it, and its offset and scale within the companion.
struct view_info {
    const char* file;
    const char* armature;
    double x;
    double y;
    double scale;
};

struct companion_info {
    std::uint32_t location;
    view_info front;
    view_info back;
};

// The left companion must stay first and the right one last, as did_arrive() relies on it. Front
// and back are separate skeletons, so each has its own offset and scale.
constexpr companion_info COMPANIONS[] = {
    {companion::LOCATION_LEFT,
     {"skeleton_anim/pet/cooking_front", "cooking_front", 0, 0, 1},
     {"skeleton_anim/pet/cook", "cook", 20, -10, 1}},
    {companion::LOCATION_RIGHT,
     {"skeleton_anim/pet/lock_killer_front", "lock_killer_front", 0, 0, 1},
     {"skeleton_anim/pet/lock_killer", "lock_killer", -10, 0, 1.4}},
};

std::shared_ptr<ui::gpu::decoration> make_view(const view_info& in_info) {
    return ui::util::skeleton::util::init_deco(nullptr, in_info.file, in_info.armature, in_info.x, in_info.y, false,
                                               in_info.scale, in_info.scale);
}

}  // namespace

friend_list::friend_list() {
    set_touchable(false);
    for (const companion_info& info : COMPANIONS) {
        auto front = make_view(info.front);
        auto back = make_view(info.back);
        auto made = std::make_shared<companion>(front, back, info.location);
        // The companion only keeps pointers to its views; they have to become its children to move
        // and be drawn with it.
        made->add_child(front);
        made->add_child(back);
        add_child(made);
        vec_.push_back(made);
    }
}

friend_list::~friend_list() { clear(); }

bool friend_list::set_result(bool in_move_down) {
    for (const auto& each : vec_) each->set_result(in_move_down);
    return true;
}

bool friend_list::set_result_pos(bool in_move_down) {
    for (const auto& each : vec_) each->set_result_pos(in_move_down);
    return true;
}

bool friend_list::reset_pos(double in_y) {
    for (const auto& each : vec_) {
        each->set_y(in_y);
        each->reset_horizontal_pos();
    }
    return true;
}

// Hidden figures stay where they are: a companion checks this itself, and Lily is checked here.
bool friend_list::move(double in_distance) {
    for (const auto& each : vec_) each->move(in_distance);
    if (lily_ && lily_->visible()) lily_->set_y(lily_->y() + in_distance);
    return true;
}

bool friend_list::result_move(double in_distance) {
    for (const auto& each : vec_) each->result_move(in_distance);
    return true;
}

// The last companion is the right one. It has the longer and slower way to the middle, so in a
// shared walk from set_result() it does not arrive before the left one. An empty list never
// arrives.
bool friend_list::did_arrive() const { return !vec_.empty() && vec_.back()->did_arrive(); }

bool friend_list::set_view(bool in_is_front) {
    for (const auto& each : vec_) {
        if (in_is_front)
            each->set_view_front(true);
        else
            each->set_view_back();
    }
    return true;
}

bool friend_list::set_fail() {
    for (const auto& each : vec_) each->set_fail();
    return true;
}

// With false, only the group itself becomes visible and each companion keeps its own state, so
// those hidden by hide_vec() stay hidden.
void friend_list::show(bool in_is_show_vec) {
    if (in_is_show_vec)
        for (const auto& each : vec_) each->show();
    set_alpha(1);
    set_visible(true);
}

void friend_list::hide() {
    hide_vec();
    set_visible(false);
}

bool friend_list::hide_vec() {
    if (vec_.empty()) return false;
    for (const auto& each : vec_) each->hide();
    return true;
}

std::shared_ptr<companion> friend_list::get_item(std::size_t in_index) const {
    return in_index < vec_.size() ? vec_[in_index] : nullptr;
}

// A coordinate of -1 keeps the present one: (0, -1, 300) changes only the y of the left companion.
// A place at exactly -1 therefore cannot be set this way.
bool friend_list::set_item_pos(std::size_t in_index, double in_x, double in_y) {
    auto item = get_item(in_index);
    if (!item) return false;
    if (-1 != in_x) item->set_x(in_x);
    if (-1 != in_y) item->set_y(in_y);
    return true;
}

bool friend_list::set_fps(double in_fps) {
    for (const auto& each : vec_) each->set_fps(in_fps);
    return true;
}

// Made and added as a child on the first call, then the same figure each time until clear_lily();
// a call after that makes a new one.
std::shared_ptr<friend_::lily> friend_list::lily() {
    if (!lily_) {
        lily_ = std::make_shared<friend_::lily>();
        add_child(lily_);
    }
    return lily_;
}

bool friend_list::clear_lily() {
    if (!lily_) return false;
    lily_->clear();
    lily_->remove_from_parent();
    lily_.reset();
    return true;
}

// Leaves an empty list on which the group calls do nothing, get_item() gives null and did_arrive()
// is false. The destructor may therefore run it again after an owner's call.
bool friend_list::clear() {
    clear_lily();
    for (const auto& each : vec_) {
        each->clear();
        each->remove_from_parent();
    }
    vec_.clear();
    return true;
}

}  // namespace ui::figure::friend_
