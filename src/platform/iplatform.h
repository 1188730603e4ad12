#pragma once
// The social side of the game behind one face: who the player is, the
// friends, posts to friends, hearts between friends, likes, scores and
// purchases through a social network. The game reaches it only through
// the current platform of platform_mgr.
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/events/payload.h"

namespace platform {

class iplatform {
public:
    virtual ~iplatform() = default;

    virtual bool login() = 0;
    virtual void logout() = 0;
    virtual void unregister() = 0;
    virtual bool init() = 0;
    virtual bool retrieve_info_from_loader_info(const rt::payload& in_parameters) = 0;
    virtual bool get_my_info() = 0;
    virtual void feed(const std::string& in_picture, const std::string& in_title, const std::string& in_caption,
                      const std::string& in_description, const std::string& in_receiver_uid, std::int32_t in_type,
                      const std::string& in_info1, const std::string& in_info2) = 0;
    virtual void share(std::int32_t in_type, const std::string& in_message) = 0;
    virtual bool invite_friends() = 0;
    virtual bool invite_friends2(const std::vector<std::string>& in_receivers) = 0;
    virtual bool ask_heart() = 0;
    virtual bool send_heart(const std::string& in_receiver_uid) = 0;
    virtual bool send_hearts(const std::vector<std::string>& in_receivers) = 0;
    virtual bool get_friends() = 0;
    virtual bool like() = 0;
    virtual bool buy_item(const std::string& in_name, std::int32_t in_stage_level) = 0;
    virtual void delete_request(const std::string& in_id) = 0;
    virtual bool write_score(std::int32_t in_score) = 0;
    virtual void add_friend(const std::string& in_uid) = 0;
    virtual void beat_friend(const std::string& in_uid) = 0;
    virtual void show_input_msg(const std::string& in_default_message) = 0;
    virtual bool promotion_check_available() = 0;
    virtual void promotion_launch() = 0;
    virtual bool init_additional_api(const std::string& in_uid, unsigned in_db_index) = 0;
};

}  // namespace platform
