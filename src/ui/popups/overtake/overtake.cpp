/*
 * Supplies the stage ranking's side of the notice. show() stores the stage and rank, then fill()
 * in the base class comes back through find_rows() for the two rows. post_feed() later reads the
 * friend's uid from the lower card.
 */
#include "ui/popups/overtake/overtake.h"

#include <string>

#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/score/score_manager.h"
#include "logic/user/user_data.h"
#include "logic/Session.h"

namespace ui::popups::overtake {

overtake::overtake() = default;

bool overtake::show(const rt::payload& in_obj) {
    // A null payload leaves the stored values as they are, while a payload without "rank" stores
    // -1, which find_rows() turns down.
    if (!in_obj.is_null()) {
        stage_level_ = static_cast<std::uint32_t>(in_obj["stage_level"].as_uint(0));
        stage_depth_ = static_cast<std::uint32_t>(in_obj["stage_depth"].as_uint(0));
        rank_ = static_cast<std::int32_t>(in_obj["rank"].as_int(-1));
    }
    if (!popup::show(in_obj)) return false;
    return fill();
}

std::optional<overtake_notice::rows> overtake::find_rows() const {
    if (rank_ < 1) return std::nullopt;
    const auto& scores = logic::score::score_manager::getInstance();
    const auto* list = scores.get_ranking_vec(stage_level_, stage_depth_);
    if (!list) return std::nullopt;
    auto row_at = [&](std::int32_t in_rank) {
        return scores.make_ranking_info(static_cast<std::uint32_t>(in_rank),
                                        logic::score::score_manager::get_ranking_data_using_rank2(list, in_rank));
    };
    // The player and the friend just passed are neighbours: rank 3 gives rows 3 and 4. Where rank
    // 4 has no row there is no one to name, so no pair is returned.
    auto upper = row_at(rank_);
    if (!upper) return std::nullopt;
    auto lower = row_at(rank_ + 1);
    if (!lower) return std::nullopt;
    return rows{std::move(*upper), std::move(*lower)};
}

std::string overtake::confirm_label() const { return logic::lang::text_of(logic::lang::lang_enum::TXT_CONFIRM2); }

void overtake::post_feed() {
    if (!lower()) return;
    logic::Session::getInstance().post_platform_feed(lower()->uid(), FEED_TYPE_STAGE_OVERTAKE,
                                                     logic::user::user_data::getInstance().name(), std::to_string(stage_level_));
}

}  // namespace ui::popups::overtake
