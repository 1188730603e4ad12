#pragma once
// One friend (or a contact who could be invited): names, picture, whether
// they take hearts, the wait since the player's last heart to them, the
// stage they are about to play and the last one they cleared, and the
// costume set that gives their face.
#include <cstdint>
#include <string>

namespace logic::friend_ {

class friend_data {
public:
    friend_data(std::string in_uid, std::string in_first_name, std::string in_last_name, std::string in_name,
                std::string in_locale, std::string in_gender, std::string in_pic, bool in_is_msg_blocked,
                bool in_is_support_device);

    // Names, picture and the two flags from another record; the rest stays.
    void update_info(const friend_data& in_other);
    void set_brief_info(std::uint32_t in_stage_level, std::uint32_t in_stage_depth, std::uint32_t in_full_set_index,
                        std::uint32_t in_last_stage_level, std::uint32_t in_last_stage_depth, double in_last_stage_score);

    const std::string& uid() const { return uid_; }
    const std::string& first_name() const { return first_name_; }
    const std::string& last_name() const { return last_name_; }
    const std::string& name() const { return name_; }
    const std::string& locale() const { return locale_; }
    const std::string& gender() const { return gender_; }
    const std::string& pic() const { return pic_; }
    bool did_send_invite() const { return did_send_invite_; }
    void set_did_send_invite(bool in_value) { did_send_invite_ = in_value; }
    bool is_msg_blocked() const { return is_msg_blocked_; }
    void set_is_msg_blocked(bool in_value) { is_msg_blocked_ = in_value; }
    bool is_support_device() const { return is_support_device_; }
    // Seconds since the player's last heart to this friend as of the last
    // heart answer; -1 for none within a day.
    double heart_cooltime() const { return heart_cooltime_; }
    void set_heart_cooltime(double in_value) { heart_cooltime_ = in_value; }
    std::uint32_t stage_level() const { return stage_level_; }
    std::uint32_t stage_depth() const { return stage_depth_; }
    std::uint32_t full_set_index() const { return full_set_index_; }
    std::uint32_t last_stage_level() const { return last_stage_level_; }
    std::uint32_t last_stage_depth() const { return last_stage_depth_; }
    double last_stage_score() const { return last_stage_score_; }

private:
    std::string uid_;
    std::string first_name_;
    std::string last_name_;
    std::string name_;
    std::string locale_;
    std::string gender_;
    std::string pic_;
    bool did_send_invite_ = false;
    bool is_msg_blocked_ = false;
    bool is_support_device_ = false;
    double heart_cooltime_ = -1;
    std::uint32_t stage_level_ = 0;
    std::uint32_t stage_depth_ = 0;
    std::uint32_t full_set_index_ = 0;
    std::uint32_t last_stage_level_ = 0;
    std::uint32_t last_stage_depth_ = 0;
    double last_stage_score_ = 0;
};

}  // namespace logic::friend_
