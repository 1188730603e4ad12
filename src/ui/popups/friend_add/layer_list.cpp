/*
 * Fills one scrolling list from two sources, the all-players ranking and the answer to an id
 * search, and switches to the not-found panel when a search fails. create() builds the views,
 * add_event() connects the sources and the scroll state, and set_info() starts the recommended
 * rows. A search answer goes through on_find_answer(), which shows either a single row or the
 * panel. The rows read is_strong_auto_move() through their weak owner pointer, so the flag here
 * decides whether they draw.
 */
#include "ui/popups/friend_add/layer_list.h"

#include <optional>

#include "logic/friend/friend_connect_manager.h"
#include "logic/stage_world_ranking/connect_manager.h"
#include "logic/stage_world_ranking/stage_world_ranking_manager.h"
#include "logic/util/answer_reader.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::friend_add {

namespace {
using logic::friend_::friend_connect_manager;
using ui::util::gpu::util;
constexpr double FRAME_PAD = 10;
// The search answer: "ok", then uid, stage level, score, name and set.
constexpr std::size_t RESULT = 1, UID = 2, STAGE_LEVEL = 3, SCORE = 4, NAME = 5, FULL_SET = 6;
// The last index read is 6, so an answer needs at least 7 fields. Field 0 counts towards the size
// but is not read here.
constexpr std::size_t ANSWER_SIZE = FULL_SET + 1;
}  // namespace

std::shared_ptr<layer_list> layer_list::create(const std::shared_ptr<rt::texture_atlas>& in_atlas) {
    auto layer = std::make_shared<layer_list>();
    layer->build(in_atlas);
    return layer;
}

void layer_list::build(const std::shared_ptr<rt::texture_atlas>& in_atlas) {
    atlas_ = in_atlas;
    const auto me_ptr = self<rt::container>();
    img_frame_ = util::init_scale9_img_type1(me_ptr, -FRAME_PAD, -FRAME_PAD, WIDTH + 2 * FRAME_PAD,
                                             HEIGHT + 2 * FRAME_PAD);
    list_box_ = std::make_shared<rt::container>();
    util::init_drag_sheet(list_box_, WIDTH, HEIGHT);
    // The clip keeps rows that are scrolled partly out of the 501 x 432 box from drawing over the
    // frame and its surroundings.
    list_box_->set_clip_rect(rt::rect{0, 0, WIDTH, HEIGHT});
    add_child(list_box_);
    // The list takes the panel as a weak pointer and passes it to its rows. The panel owns the
    // list, so a shared pointer would form a cycle.
    list_ = std::make_shared<friend_add::list>(list_box_, std::static_pointer_cast<const layer_list>(me_ptr));
    scroll_ = std::make_shared<ui::gpu::decorator::scrollv_decorator>(list_);
    not_exist_user_ = std::make_shared<not_exist_user>(in_atlas);
    add_child(not_exist_user_);
}

void layer_list::add_event() {
    if (scroll_) scroll_->add_event();
    // The callbacks are held outside this panel or by its own members, so they carry a weak
    // pointer and do nothing once the panel is gone.
    std::weak_ptr<layer_list> me = self<layer_list>();
    if (scroll_)
        fling_sub_ = scroll_->add_listener(ui::gpu::decorator::scroll_decorator::EVENT_STRONG_AUTO_MOVE,
                                           [me](rt::event& in_event) {
                                               if (auto self = me.lock())
                                                   self->on_strong_auto_move(in_event.data["is_start"].as_bool(),
                                                                             in_event.data["need_refresh"].as_bool());
                                           });
    find_sub_ = friend_connect_manager::getInstance().on<friend_connect_manager::find_user_event>(
        [me](const friend_connect_manager::find_user_event& in_event) {
            if (auto self = me.lock()) self->on_find_answer(in_event.answer);
        });
    // make() resets the list first, so an arriving ranking replaces whatever rows are there.
    users_sub_ = logic::stage_world_ranking::connect_manager::getInstance().listen_received_user_list([me] {
        auto self = me.lock();
        if (self && self->list_) self->list_->make(self->atlas_);
    });
}

void layer_list::remove_event() {
    if (scroll_) scroll_->remove_event();
    fling_sub_.reset();
    find_sub_.reset();
    users_sub_.reset();
}

// The recommended rows leave the not-found panel as it is.
void layer_list::set_info() {
    if (not_exist_user_) not_exist_user_->hide();
    if (!list_) return;
    // Emptied before the choice below, so no old rows stay while the ranking is being fetched.
    list_->reset();
    // With no ranking held, the rows are made by the listener from add_event(), so that must be
    // connected before the answer arrives.
    if (logic::stage_world_ranking::stage_world_ranking_manager::getInstance().vec().empty())
        logic::stage_world_ranking::connect_manager::getInstance().get_users_req();
    else
        list_->make(atlas_);
}

// The answer is read whole first; one that is short, not "ok" or whose
// numbers do not read shows the not-found panel.
void layer_list::on_find_answer(const std::vector<std::string>& in_answer) {
    const logic::util::answer_reader answer(in_answer);
    std::optional<logic::stage_world_ranking::ranking_stage_info> found;
    // The size is checked first because the uid and name are later read without a check of their
    // own.
    if (answer.size() >= ANSWER_SIZE && "ok" == answer.text(RESULT).value_or("")) {
        // The bounds match the types the values are cast to below: a level up to INT32_MAX fits
        // int32_t and a set up to UINT32_MAX fits uint32_t.
        const auto level = answer.to_int_in(STAGE_LEVEL, 0, INT32_MAX);
        const auto score = answer.to_real_in(SCORE, -1e300, 1e300);
        const auto set = answer.to_int_in(FULL_SET, 0, UINT32_MAX);
        // This asks whether each number was read, not whether it is nonzero, so a player at level
        // 0 with score 0 is still found.
        if (level && score && set)
            found.emplace(*answer.text(UID), *answer.text(NAME), "", 0, *score, static_cast<std::uint32_t>(*set), false,
                          static_cast<std::int32_t>(*level));
    }
    if (!found) {
        if (list_) {
            list_->reset();
            list_->hide();
        }
        if (not_exist_user_) not_exist_user_->show();
        return;
    }
    // make_using_data() ends by showing the list, which undoes the hide() of an earlier failed
    // search.
    if (list_) list_->make_using_data(atlas_, *found);
    if (not_exist_user_) not_exist_user_->hide();
}

void layer_list::on_strong_auto_move(bool in_is_start, bool in_need_refresh) {
    // The flag is set before the rows are refreshed, because each row asks for it and would skip
    // drawing if it still held the value of the running move.
    is_strong_auto_move_ = in_is_start;
    if (!in_need_refresh || !list_) return;
    list_->refresh();
    list_->show();
}

void layer_list::clear() {
    // Listening stops first, so no event reaches a half-cleared panel, and while scroll_ still
    // exists to have its own events removed.
    remove_event();
    if (not_exist_user_) {
        not_exist_user_->clear();
        not_exist_user_->remove_from_parent();
    }
    not_exist_user_.reset();
    // The scroll decorator was built on the list, so it is cleared and released before it.
    if (scroll_) scroll_->clear();
    scroll_.reset();
    if (list_) list_->clear();
    list_.reset();
    list_box_.reset();
    img_frame_ = util::clear_scale9_img(img_frame_, false);
    atlas_.reset();
}

}  // namespace ui::popups::friend_add
