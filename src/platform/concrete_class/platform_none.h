#pragma once
// The platform without a social network: the login and the friends come
// from the game server, and every social operation it does not offer
// answers harmlessly.
#include "platform/iplatform.h"

namespace platform::concrete_class {

class platform_none : public iplatform {
public:
    bool login() override { return false; }
    // No social account to leave.
    void logout() override {}
    // No social account to unregister from.
    void unregister() override {}
    bool init() override { return true; }
    bool retrieve_info_from_loader_info(const rt::payload& in_parameters) override { return true; }
    // Sends the game server's login with the player's user id.
    bool get_my_info() override;
    // There is no social feed to post to.
    void feed(const std::string& in_picture, const std::string& in_title, const std::string& in_caption,
              const std::string& in_description, const std::string& in_receiver_uid, std::int32_t in_type,
              const std::string& in_info1, const std::string& in_info2) override {}
    // There is no social network to share on.
    void share(std::int32_t in_type, const std::string& in_message) override {}
    bool invite_friends() override { return true; }
    bool invite_friends2(const std::vector<std::string>& in_receivers) override { return true; }
    bool ask_heart() override { return false; }
    bool send_heart(const std::string& in_receiver_uid) override { return false; }
    bool send_hearts(const std::vector<std::string>& in_receivers) override { return false; }
    // The friend list comes from the game server.
    bool get_friends() override;
    bool like() override { return false; }
    bool buy_item(const std::string& in_name, std::int32_t in_stage_level) override { return true; }
    // No social requests to delete.
    void delete_request(const std::string& in_id) override {}
    bool write_score(std::int32_t in_score) override { return true; }
    // Friends are made through the game server, not here.
    void add_friend(const std::string& in_uid) override {}
    // No social network to tell.
    void beat_friend(const std::string& in_uid) override {}
    // No social message box to show.
    void show_input_msg(const std::string& in_default_message) override {}
    bool promotion_check_available() override { return false; }
    // No promotion to launch.
    void promotion_launch() override {}
    bool init_additional_api(const std::string& in_uid, unsigned in_db_index) override { return false; }
};

}  // namespace platform::concrete_class
