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
#include "logic/network/PacketIDManager.h"
#include "logic/stage_data/save_data.h"
#include "logic/util/answer_reader.h"
#include "logic/util/server_bounds.h"

namespace logic::stage_data::info {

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

// Groups (stage level, depth, score, stars) after element 0, read whole: a
// group cut short, a value that is no number or out of range, a stage twice
// with other figures or a body that could not be read leaves the results as
// they are.
bool stage_info_manager::load_by_server(const std::vector<std::string>& in_answer) {
    using util::server_bounds::MAX_COUNT;
    const auto results = util::answer_reader(in_answer).records<4>(
        {{{0, std::numeric_limits<std::int32_t>::max()},
          {0, std::numeric_limits<std::uint32_t>::max()},
          {0, MAX_COUNT},
          {0, util::server_bounds::MAX_STAGE_STARS}}},
        2, network::PacketIDManager::PACKET_GET_STAGE_BRIEF_INFO_REQ);
    if (!results) return false;
    // The device's best scores and stars outlive the copy: a read-back never
    // lowers one (a clear the server has not booked yet is still a clear).
    struct kept {
        std::uint32_t best_score, my_best_score, star;
    };
    std::map<std::uint32_t, kept> best;
    for (const auto& [index, record] : data_)
        best[index] = {record->best_score(), record->my_best_score(), record->star()};
    // The records by level and depth, found once: a group naming no stage
    // of the map is left out, however many the answer holds.
    std::map<std::pair<std::int64_t, std::int64_t>, stage_info_data*> numbered;
    for (const auto& [index, record] : data_)
        if (0 <= record->level()) numbered.try_emplace({record->level(), record->depth()}, record.get());
    game::offline_changes::took(game::record_family::stage);
    reset(false);
    for (const auto& [level, depth, score, star] : *results)
        if (const auto found = numbered.find({level, depth}); found != numbered.end())
            found->second->set_info(static_cast<std::int32_t>(score), static_cast<std::uint32_t>(star));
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
