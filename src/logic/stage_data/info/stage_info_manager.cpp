#include "logic/stage_data/info/stage_info_manager.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "common_lib/owner/owners.h"
#include "logic/stage_data/save_data.h"
#include "logic/util/answer_reader.h"

namespace logic::stage_data::info {

namespace {

constexpr std::size_t SERVER_GROUP_SIZE = 4;

// An element of a server group as an unsigned count: missing or not a
// whole number counts 0, a negative value 0.
std::uint32_t group_value(const util::answer_reader& in_answer, std::size_t in_index) {
    const std::int64_t value = in_answer.to_int(in_index).value_or(0);
    return static_cast<std::uint32_t>(std::clamp<std::int64_t>(value, 0, std::numeric_limits<std::uint32_t>::max()));
}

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
    reset(false);
    const util::answer_reader answer(in_answer);
    for (std::size_t last = 0; last + 1 < answer.size(); last += SERVER_GROUP_SIZE) {
        const std::uint32_t level = group_value(answer, last + 1);
        const std::uint32_t depth = group_value(answer, last + 2);
        const std::uint32_t score = group_value(answer, last + 3);
        const std::uint32_t star = group_value(answer, last + 4);
        if (stage_info_data* record = get_data_using_level(level, depth))
            record->set_info(static_cast<std::int32_t>(std::min<std::uint32_t>(score, INT32_MAX)), star);
    }
    save_data::getInstance().save();
    return true;
}

bool stage_info_manager::reset(bool in_need_save) {
    for (auto& [index, record] : data_) record->reset();
    recent_play_level_ = -1;
    if (in_need_save) save_data::getInstance().save();
    return true;
}

}  // namespace logic::stage_data::info
