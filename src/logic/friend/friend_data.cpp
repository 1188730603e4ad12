/*
 * Builds a friend record and then refreshes it in two independent halves. One half copies the
 * profile (names, locale, gender, picture, two flags) from another record; the other overwrites
 * the stage and costume numbers. Neither touches the other's fields.
 */
#include "logic/friend/friend_data.h"

namespace logic::friend_ {

friend_data::friend_data(std::string in_uid, std::string in_first_name, std::string in_last_name, std::string in_name,
                         std::string in_locale, std::string in_gender, std::string in_pic, bool in_is_msg_blocked,
                         bool in_is_support_device)
    : uid_(std::move(in_uid)),
      first_name_(std::move(in_first_name)),
      last_name_(std::move(in_last_name)),
      name_(std::move(in_name)),
      locale_(std::move(in_locale)),
      gender_(std::move(in_gender)),
      pic_(std::move(in_pic)),
      is_msg_blocked_(in_is_msg_blocked),
      is_support_device_(in_is_support_device) {}

// A freshly built in_other still has a wait of -1 and stages of 0, so assigning the whole record
// would wipe values set earlier. The uids are not compared: the caller must pass a record of the
// same friend.
void friend_data::update_info(const friend_data& in_other) {
    first_name_ = in_other.first_name_;
    last_name_ = in_other.last_name_;
    name_ = in_other.name_;
    locale_ = in_other.locale_;
    gender_ = in_other.gender_;
    pic_ = in_other.pic_;
    is_msg_blocked_ = in_other.is_msg_blocked_;
    is_support_device_ = in_other.is_support_device_;
}

void friend_data::set_brief_info(std::uint32_t in_stage_level, std::uint32_t in_stage_depth,
                                 std::uint32_t in_full_set_index, std::uint32_t in_last_stage_level,
                                 std::uint32_t in_last_stage_depth, double in_last_stage_score) {
    stage_level_ = in_stage_level;
    stage_depth_ = in_stage_depth;
    full_set_index_ = in_full_set_index;
    last_stage_level_ = in_last_stage_level;
    last_stage_depth_ = in_last_stage_depth;
    last_stage_score_ = in_last_stage_score;
}

}  // namespace logic::friend_
