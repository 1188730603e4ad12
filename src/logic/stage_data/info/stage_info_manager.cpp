#include "logic/stage_data/info/stage_info_manager.h"

#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "common_lib/owner/owners.h"
#include "logic/game/offline_changes.h"
#include "logic/stage_data/save_data.h"
#include "logic/util/answer_reader.h"
#include "logic/util/server_bounds.h"

namespace logic::stage_data::info {

namespace {

constexpr std::size_t SERVER_GROUP_SIZE = 4;

}  // namespace

stage_info_manager& stage_info_manager::getInstance() {
    return common_lib::owner::account().get<stage_info_manager>(
        [] { return std::unique_ptr<stage_info_manager>(new stage_info_manager(guard{})); });
}

stage_info_data* stage_info_manager::get_data(std::uint32_t in_index) {
    auto& record = data_[in_index];
    if (!record) record = std::make_unique<stage_info_data>(in_index);
    return record.get();
}

stage_info_data* stage_info_manager::get_data_using_level(std::uint32_t in_level, std::uint32_t in_depth) const {
    for (const auto& [index, record] : data_)
        if (0 <= record->level() && in_level == static_cast<std::uint32_t>(record->level()) &&
            in_depth == record->depth())
            return record.get();
    return nullptr;
}

bool stage_info_manager::is_clear_stage(std::uint32_t in_level, std::uint32_t in_depth) const {
    const stage_info_data* record = get_data_using_level(in_level, in_depth);
    return record && 0 < record->star();
}

bool stage_info_manager::set_my_best_score(std::uint32_t in_level, std::uint32_t in_depth, std::uint32_t in_score) {
    stage_info_data* record = get_data_using_level(in_level, in_depth);
    if (!record) return false;
    record->set_my_best_score(in_score);
    save_data::getInstance().save();
    return true;
}

// The groups follow element 0; an incomplete last group reads its missing
// elements as 0.
bool stage_info_manager::load_by_server(const std::vector<std::string>& in_answer) {
    struct server_result {
        std::int64_t level, depth, score, star;
    };
    const util::answer_reader answer(in_answer);
    // An answer that could not be read at all arrives as one empty element:
    // it says nothing about the player's results.
    if (answer.is_unreadable()) {
        util::answer_reader::trace_refused("get_stage_brief_info_req");
        return false;
    }
    using util::server_bounds::MAX_COUNT;
    // Read whole first: an answer with one value out of range changes nothing.
    std::vector<server_result> results;
    for (std::size_t last = 0; last + 1 < answer.size(); last += SERVER_GROUP_SIZE) {
        const auto read = [&answer](std::size_t in_index, std::int64_t in_max) -> std::optional<std::int64_t> {
            if (in_index >= answer.size()) return 0;
            return answer.to_int_in(in_index, 0, in_max);
        };
        const auto level = read(last + 1, std::numeric_limits<std::int32_t>::max());
        const auto depth = read(last + 2, std::numeric_limits<std::uint32_t>::max());
        const auto score = read(last + 3, MAX_COUNT);
        const auto star = read(last + 4, util::server_bounds::MAX_STAGE_STARS);
        if (!level || !depth || !score || !star) {
            util::answer_reader::trace_refused("get_stage_brief_info_req");
            return false;
        }
        results.push_back({*level, *depth, *score, *star});
    }
    // The device's best scores and stars outlive the copy: a read-back never
    // lowers one (a clear the server has not booked yet is still a clear).
    struct kept {
        std::uint32_t best_score, my_best_score, star;
    };
    std::map<std::uint32_t, kept> best;
    for (const auto& [index, record] : data_)
        best[index] = {record->best_score(), record->my_best_score(), record->star()};
    game::offline_changes::took(game::record_family::stage);
    reset(false);
    for (const server_result& result : results)
        if (stage_info_data* record = get_data_using_level(static_cast<std::uint32_t>(result.level),
                                                           static_cast<std::uint32_t>(result.depth)))
            record->set_info(static_cast<std::int32_t>(result.score), static_cast<std::uint32_t>(result.star));
    for (const auto& [index, before] : best) {
        stage_info_data& record = *data_[index];
        record.set_best_score(before.best_score);
        record.set_my_best_score(before.my_best_score);
        record.set_star(before.star);
    }
    save_data::getInstance().save();
    return true;
}

game::record_merge::table stage_info_manager::results() const {
    game::record_merge::table played;
    for (const auto& [index, record] : data_)
        if (1 <= record->my_best_score() || 1 <= record->star())
            played[index] = {static_cast<double>(record->my_best_score()), static_cast<double>(record->star())};
    return played;
}

game::record_merge::json stage_info_manager::by_level(const game::record_merge::json& in_change) const {
    if (!in_change.is_object()) return nullptr;
    game::record_merge::json named = game::record_merge::json::object();
    for (const auto& [key, row] : in_change.items()) {
        const std::optional<std::int64_t> index = util::answer_reader({key}).to_int(0);
        const auto found = index ? data_.find(static_cast<std::uint32_t>(*index)) : data_.end();
        if (found == data_.end() || 0 > found->second->level()) continue;
        named[std::to_string(found->second->level())] = row;
    }
    return named.empty() ? game::record_merge::json(nullptr) : named;
}

bool stage_info_manager::reset(bool in_need_save) {
    for (auto& [index, record] : data_) record->reset();
    recent_play_level_ = -1;
    if (in_need_save) save_data::getInstance().save();
    return true;
}

}  // namespace logic::stage_data::info
