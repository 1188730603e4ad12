/*
 * Builds a row of up to three stars from an atlas and fills it in list order, either at once or
 * with landings set off by timers. set_star_count starts from an emptied row, and
 * playing_ani_count_ then holds the landings still to end. complete_ani counts them down and
 * raises the row's event when the count reaches zero. Resetting, clearing or destroying the row
 * drops the timers, so no late landing fills a star of a row that has moved on.
 */
#include "ui/popups/start_info/star/star_group.h"

#include <algorithm>
#include <iterator>

#include "runtime/core/loop.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::start_info::star {

namespace {

struct star_place {
    const char* full;
    const char* empty;
    const char* glow;
    double x, y;
};

// The middle star stands higher than the outer two.
constexpr star_place PLACES[] = {
    {"popup/star1", "popup/star1_empty", "popup/star1_glow", 0, 9},
    {"popup/star2", "popup/star2_empty", "popup/star2_glow", 65, 0},
    {"popup/star3", "popup/star3_empty", "popup/star3_glow", 138, 10},
};

}  // namespace

std::shared_ptr<star_group> star_group::create(const std::shared_ptr<rt::texture_atlas>& in_atlas) {
    auto row = std::make_shared<star_group>();
    // init uses shared_from_this, which needs a shared_ptr that already owns the row, so this work
    // can't move into the constructor.
    row->init(in_atlas);
    return row;
}

star_group::~star_group() { cancel_waiting_landings(); }

void star_group::init(const std::shared_ptr<rt::texture_atlas>& in_atlas) {
    if (!in_atlas) return;
    for (const star_place& place : PLACES) {
        auto full = in_atlas->get_texture(place.full);
        auto empty = in_atlas->get_texture(place.empty);
        // A star without its pictures is left out; the row works with the others.
        if (!full || !empty) continue;
        auto one = std::make_shared<star>(std::static_pointer_cast<star_group>(shared_from_this()), full, empty,
                                          in_atlas->get_texture(place.glow));
        one->set_position(place.x, place.y);
        add_child(one);
        vec_.push_back(one);
    }
}

bool star_group::set_star_count(std::uint32_t in_count, bool in_need_ani) {
    reset_star();
    const std::uint32_t n = std::min<std::uint32_t>(in_count, static_cast<std::uint32_t>(vec_.size()));
    if (!in_need_ani) {
        for (std::uint32_t i = 0; i < n; ++i) vec_[i]->set_normal(false);
        return true;
    }
    // n is already clamped: 5 wanted with 3 stars built counts 3 landings, and with 0 none plays
    // and no event follows.
    playing_ani_count_ = n;
    for (std::uint32_t i = 0; i < n; ++i) {
        if (0 == i) {
            vec_[i]->set_normal(true);
            continue;
        }
        std::weak_ptr<star> later = vec_[i];
        // Index 1 lands after 500 ms and index 2 after 1000 ms; the weak pointer makes a timer do
        // nothing once its star is gone.
        landing_timers_.push_back(rt::loop::current().call_after_ms(LANDING_STEP_MS * i, [later] {
            if (auto one = later.lock()) one->set_normal(true);
        }));
    }
    return true;
}

// Landings still waiting for their turn are dropped: the row starts over.
bool star_group::reset_star() {
    cancel_waiting_landings();
    playing_ani_count_ = 0;
    for (const auto& one : vec_) one->set_empty();
    return true;
}

bool star_group::complete_ani() {
    if (0 == playing_ani_count_) return false;
    --playing_ani_count_;
    // The count is already 0 here, so a listener that asks is_playing gets false.
    if (0 == playing_ani_count_) dispatch_event(EVENT_ANI_COMPLETE, rt::payload(rt::payload_record{}));
    return true;
}

bool star_group::clear() {
    cancel_waiting_landings();
    playing_ani_count_ = 0;
    for (auto& one : vec_) {
        one->clear();
        one->remove_from_parent();
    }
    vec_.clear();
    return true;
}

void star_group::cancel_waiting_landings() { landing_timers_.clear(); }

}  // namespace ui::popups::start_info::star
