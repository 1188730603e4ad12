#include "ui/popups/survival_ready/ranking/list.h"

#include <algorithm>

#include "common_lib/file_loader/file_loader_one_by_one.h"
#include "logic/friend/friend_manager.h"
#include "logic/survival/connect_manager.h"
#include "logic/survival/survival_ranking_manager.h"
#include "logic/user/user_data.h"
#include "ui/popups/survival_ready/survival_ready.h"

namespace ui::popups::survival_ready::ranking {

namespace {
using logic::survival::survival_ranking_manager;
}  // namespace

list::list(std::shared_ptr<rt::container> in_container, ranking* in_owner)
    : row_list(std::move(in_container), MAX_ROW_VIEWS, GAP), owner_(in_owner) {}

bool list::make(std::uint32_t in_tab) {
    tab_ = in_tab;
    entries_ = 0;
    reset();
    auto& rankings = survival_ranking_manager::getInstance();
    rankings.update_my_info(0, false);
    const survival_ranking_manager::ranking_list* source = nullptr;
    if (survival_ready::TAB_LEAGUE == in_tab) source = &rankings.get_all_data();
    if (survival_ready::TAB_WORLD == in_tab) source = &rankings.get_worlds_data();
    if (survival_ready::TAB_FRIEND == in_tab) source = &rankings.get_friends_data();
    if (!source) return false;
    if (source->empty()) {
        if (survival_ready::TAB_FRIEND == in_tab)
            logic::survival::connect_manager::getInstance().send_get_friends_score_req(
                logic::friend_::friend_manager::getInstance().get_installed_friends());
        return false;
    }
    // Copies: the ranking may change under the rows while they show.
    const std::vector<logic::score::ranking_info> entries = *source;
    const std::string& me = logic::user::user_data::getInstance().uid();
    long my_position = 0;
    for (const auto& entry : entries) {
        if (entry.uid() == me) my_position = static_cast<long>(entries_);
        auto info = rt::payload::object(std::make_shared<logic::score::ranking_info>(entry));
        if (!add_info(info)) add(std::make_shared<item>(this), info);
        ++entries_;
    }
    calc_size();
    scroll_to_row(my_position + MY_INFO_VISIBLE_INDEX_OFFSET);
    // The rows the scroll did not bring in were attached unfilled.
    refresh_rows();
    return true;
}

// The list's own recycling walks the rows in; a target past the end stops
// at the last row, one before the first stays at the top.
void list::scroll_to_row(long in_row) {
    if (in_row <= 0) return;
    move(0, -static_cast<int>(static_cast<double>(in_row) * item_height_));
}

bool list::refresh() {
    if (cleared_) return false;
    common_lib::file_loader::file_loader_one_by_one::getInstance().reset();
    refresh_rows();
    return true;
}

bool list::clear() {
    listv::clear();
    owner_ = nullptr;
    tab_ = 0;
    entries_ = 0;
    cleared_ = true;
    return true;
}

}  // namespace ui::popups::survival_ready::ranking
