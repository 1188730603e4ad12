/*
 * Hands the session a set of callbacks and gives the basic-info batch its sender, both leading to
 * the platform manager. The callbacks capture nothing and look the platform up when they run, so a
 * platform selected later is used without another install.
 */
#include "platform/session_link.h"

#include <string>

#include "logic/Session.h"
#include "logic/game/batch_family.h"
#include "logic/game/game_connect_manager.h"
#include "platform/platform_mgr.h"

namespace platform {

void session_link::install() {
    logic::Session::platform_calls calls;
    calls.init = [] {
        iplatform* current = platform_mgr::getInstance().current_platform();
        // With no platform selected the answer is false, not a call through null.
        return current && current->init();
    };
    // Needs no null check, but 0 is also the answer before any selection.
    calls.current_type = [] { return platform_mgr::getInstance().current_platform_type(); };
    calls.init_additional_api = [](const std::string& in_uid, unsigned in_db_index) {
        iplatform* current = platform_mgr::getInstance().current_platform();
        return current && current->init_additional_api(in_uid, in_db_index);
    };
    calls.send_heart = [](const std::string& in_receiver_uid) {
        iplatform* current = platform_mgr::getInstance().current_platform();
        return current && current->send_heart(in_receiver_uid);
    };
    calls.feed = [](const std::string& in_receiver_uid, std::int32_t in_type, const std::string& in_info1,
                    const std::string& in_info2) {
        iplatform* current = platform_mgr::getInstance().current_platform();
        if (!current) return false;
        // The four empty strings are picture, title, caption and description. feed returns
        // nothing, so true only means that a platform was there to take the post.
        current->feed("", "", "", "", in_receiver_uid, in_type, in_info1, in_info2);
        return true;
    };
    logic::Session::getInstance().set_platform_calls(std::move(calls));
    // The basic-info batch asks the platform for the friends.
    logic::game::game_connect_manager::set_batch_sender(logic::game::batch_family::basic_friends, [] {
        if (iplatform* current = platform_mgr::getInstance().current_platform()) current->get_friends();
    });
}

}  // namespace platform
