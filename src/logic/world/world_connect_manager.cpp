/*
 * Sends the world requests and carries their answers into the progress records and the world
 * table. Each request's callback hands the answer to a public on_ method, which does the reading
 * and checking. The progress answer is checked whole before any record is touched, then replaces
 * the records in memory, is squared with the stage results and is saved once. The price answer is
 * applied group by group to the table's rows in memory. Both of these end by telling listeners to
 * refresh.
 */
#include "logic/world/world_connect_manager.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "common_lib/event/common_event.h"
#include "common_lib/owner/owners.h"
#include "conf.h"
#include "logic/Session.h"
#include "logic/game/game_connect_manager.h"
#include "logic/game/offline_changes.h"
#include "logic/network/PacketIDManager.h"
#include "logic/stage_data/stage_data_manager.h"
#include "logic/user/player_request.h"
#include "logic/user/user_connect_manager.h"
#include "logic/user/user_data.h"
#include "logic/util/answer_reader.h"
#include "logic/util/server_bounds.h"
#include "logic/util/util.h"
#include "logic/world/info/world_info_manager.h"
#include "logic/world/local_data.h"
#include "logic/world/save_data.h"
#include "logic/world/world_manager.h"

namespace logic::world {

namespace {

using network::PacketIDManager;
using util::answer_reader;

game::game_connect_manager& batches() { return game::game_connect_manager::getInstance(); }

using user::player_request;

// An element of a server group as an unsigned value: missing at the end of
// the answer, not a number or negative counts 0.
std::uint32_t group_value(const answer_reader& in_answer, std::size_t in_index) {
    // The clamp comes before the cast, so 5000000000 becomes 4294967295 and -1 becomes 0.
    const std::int64_t value = in_answer.to_int(in_index).value_or(0);
    return static_cast<std::uint32_t>(std::clamp<std::int64_t>(value, 0, std::numeric_limits<std::uint32_t>::max()));
}

}  // namespace

world_connect_manager& world_connect_manager::getInstance() {
    return common_lib::owner::account().get<world_connect_manager>(
        [] { return std::unique_ptr<world_connect_manager>(new world_connect_manager()); });
}


void world_connect_manager::send_unlock_world_req(std::int32_t in_world_lv, bool in_is_force,
                                                  std::function<void()> in_on_failed) {
    rt::http_form fields;
    fields.add("uid", player_request::uid());
    fields.add("level", std::to_string(in_world_lv));
    fields.add("is_force", in_is_force ? "1" : "0");
    fields.add("db_idx", player_request::db_idx());
    // Kept on every resend: the server books one unlock per key.
    fields.add("unique_str", util::util::make_unique_str());
    player_request::send(PacketIDManager::PACKET_UNLOCK_WORLD_REQ, std::move(fields),
                         [on_failed = std::move(in_on_failed)](const std::vector<std::string>& in_answer) {
                             // The manager is looked up again when the answer arrives, so the
                             // callback holds no pointer to the one that sent the request.
                             if (!getInstance().on_unlock_world_ans(in_answer) && on_failed) on_failed();
                         });
}

bool world_connect_manager::on_unlock_world_ans(const std::vector<std::string>& in_answer) {
    const answer_reader answer(in_answer);
    if (RESULT_OK != answer.text(1).value_or("")) {
        Session::getInstance().show_error_popup();
        return false;
    }
    // A missing level becomes -1, which unlock_success refuses. The clamp keeps a large value from
    // turning into a real level when narrowed: 4294967298 would become 2, but is held at
    // 2147483647.
    const std::int64_t level = answer.to_int(2).value_or(-1);
    const bool unlocked = world_manager::getInstance().unlock_success(
        static_cast<std::int32_t>(std::clamp<std::int64_t>(level, -1, std::numeric_limits<std::int32_t>::max())));
    // Asked for even when unlock_success found no such world, because the server has already
    // answered ok and the user's figures may have changed there.
    user::user_connect_manager::getInstance().send_my_info_req("unlock_world");
    return unlocked;
}

void world_connect_manager::send_get_world_info_req(std::function<void()> in_then) {
    // The ticket is taken before sending and given back only once the answer has been handled, so
    // the batch's count cannot drop while the records are still waiting for it. A refused answer
    // gives it back too.
    const auto ticket = batches().add_send_basic_packet_count();
    player_request::send(PacketIDManager::PACKET_GET_WORLD_REQ, player_request::fields(),
                         [ticket, then = std::move(in_then)](const std::vector<std::string>& in_answer) {
                             getInstance().on_world_info_ans(in_answer);
                             batches().sub_send_basic_packet_count(ticket);
                             if (then) then();
                         });
}

game::record_merge::table world_connect_manager::worlds_reached() {
    game::record_merge::table reached;
    // A locked world with stars is named as well, and a record still at level -1 is not. The pair
    // is stars first, then the unlock as 1 or 0; the merge rules set for this family in
    // world_entries rely on that order.
    for (const auto& [index, record] : info::world_info_manager::getInstance().data())
        if (0 <= record.level() && (record.did_unlock() || 1 <= record.star()))
            reached[record.level()] = {static_cast<double>(record.star()), record.did_unlock() ? 1.0 : 0.0};
    return reached;
}

// A world holds at most three stars a stage; a world without a table row
// has no known stages and is held to the counts' ceiling only.
std::int64_t world_connect_manager::max_world_stars(std::int32_t in_record_index) {
    // A level without a record arrives here as -1 from get_index and gets the general ceiling.
    const data::world_data* world =
        0 > in_record_index ? nullptr
                            : local_data::getInstance().get_data_using_index(static_cast<std::uint32_t>(in_record_index));
    if (!world) return util::server_bounds::MAX_COUNT;
    // The stage count is widened first, so the product is worked out in 64 bits. At three stars a
    // stage, ten stages allow 30.
    return util::server_bounds::MAX_STAGE_STARS * static_cast<std::int64_t>(world->stage_count());
}

void world_connect_manager::on_world_info_ans(const std::vector<std::string>& in_answer) {
    info::world_info_manager& worlds = info::world_info_manager::getInstance();
    // Groups (world level, stars, unlocked flag), read whole first: a group
    // cut short, a value that is no number or out of range, a world twice
    // with other figures or a body that could not be read changes nothing.
    const auto read = answer_reader(in_answer).records<3>(
        {{{0, std::numeric_limits<std::int32_t>::max()},
          {0, util::server_bounds::MAX_COUNT},
          {std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()}}},
        1, PacketIDManager::PACKET_GET_WORLD_REQ);
    // The casts lose nothing, because the read above has already limited the level to 0 and up
    // within 32 bits.
    const auto too_many_stars = [&worlds](const answer_reader::row<3>& in_world) {
        return in_world[1] > max_world_stars(worlds.get_index(static_cast<std::uint32_t>(in_world[0])));
    };
    // One world above its ceiling refuses the whole answer, so the records never mix old and new
    // progress.
    const bool taken = read && std::none_of(read->begin(), read->end(), too_many_stars);
    if (read && !taken) answer_reader::trace_refused(PacketIDManager::PACKET_GET_WORLD_REQ);
    if (taken) {
        game::offline_changes::took(game::record_family::world);
        // Only memory is reset here; the save comes after the records are filled again, so the
        // emptied state is not written by this step. A world the answer leaves out stays reset.
        worlds.reset(false);
        // A group naming no world of the map is left out.
        for (const auto& [level, star, flag] : *read) {
            info::world_info_data* record = worlds.get_data_using_level(static_cast<std::uint32_t>(level));
            if (!record) continue;
            record->set_star(static_cast<std::uint32_t>(star));
            // The read lets through any number as the flag, and anything but 1 means locked.
            record->set_did_unlock(1 == flag);
        }
        // A world's stars are its stages' stars, which a read-back never
        // lowers: the copy's count stands only for a world without stages.
        worlds.repair_stars_from_stages();
        save_data::getInstance().save();
    }
    // Set after a refused answer as well: it says that an answer came, not that it was used.
    is_received_world_info_packet_ = true;
    stage_data::stage_data_manager::getInstance().dispatch_refresh_stage();
}

bool world_connect_manager::send_get_unlock_world_info_req() {
    if (!conf::use_server()) return false;
    rt::http_form fields;
    fields.add("db_idx", player_request::db_idx());
    player_request::send(
        PacketIDManager::PACKET_GOODS_UNLOCK_WORLD_GET_REQ, std::move(fields),
        [](const std::vector<std::string>& in_answer) { getInstance().on_unlock_world_info_ans(in_answer); });
    return true;
}

void world_connect_manager::on_unlock_world_info_ans(const std::vector<std::string>& in_answer) {
    const answer_reader answer(in_answer);
    // Groups of four follow element 0: world level, stars needed, gold needed, rubies to force.
    // Nine elements hold two groups, at 1 to 4 and 5 to 8.
    for (std::size_t last = 0; last + 1 < answer.size(); last += 4) {
        const std::int32_t index = info::world_info_manager::getInstance().get_index(group_value(answer, last + 1));
        data::world_data* world =
            0 > index ? nullptr : local_data::getInstance().get_data_using_index(static_cast<std::uint32_t>(index));
        if (!world) continue;
        // These setters change the shared table row, so send_unlock_world charges the new gold
        // price from then on.
        world->set_need_star(group_value(answer, last + 2));
        world->set_need_gold(group_value(answer, last + 3));
        world->set_enter_force_ruby(group_value(answer, last + 4));
    }
    common_lib::event::common_event event(EVENT_REFRESH, rt::payload_record{});
    dispatch(event);
}

bool world_connect_manager::reset() {
    is_received_world_info_packet_ = false;
    return true;
}

}  // namespace logic::world
