// The world-map ranking in the whole program against the stand-in game
// server: a returning player with two friends logs in, the map's ranking
// button opens popup 86, and the friends' stage list shows the friends'
// last cleared stages and the player's own, ordered and with their worlds.
// The pictures it leaves beside the build are for looking at the look.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common_lib/layer/layer_enum.h"
#include "conf.h"
#include "logic/world/world_manager.h"
#include "stages/world/hud/ranking_btn.h"
#include "stages/world/stage_world.h"
#include "support/app/online_program.h"
#include "support/app/package_offer.h"
#include "support/game_server/player_answers.h"
#include "support/screenshot_file.h"
#include "ui/popups/ranking_worldmap/list/item.h"
#include "ui/popups/ranking_worldmap/ranking_worldmap.h"
#include "ui/util/gpu/text_button.h"

namespace {

using common_lib::layer::layer_enum;
using kolu_test::whole_program;
using ui::popups::ranking_worldmap::ranking_worldmap;
using ui::popups::ranking_worldmap::list::item;

class ranking_worldmap_road_test : public kolu_test::online_program_test {
protected:
    void SetUp() override {
        start_online();
        players_.install(*server);
    }
    void TearDown() override {
        whole_program::screens()->change_stage(common_lib::stage::stage_enum::ID_IDLE);
        program.frames(2);
        server->stop();
    }

    static kolu_test::player_answers::player friend_with(const std::string& in_uid, const std::string& in_name,
                                                         std::int64_t in_last_stage) {
        kolu_test::player_answers::player who;
        who.uid = in_uid;
        who.nickname = in_name;
        for (std::int64_t stage = 1; stage <= in_last_stage; ++stage) who.progress.stages[stage] = {1000, 3};
        return who;
    }

    // The player past stage 3 with two friends, logged in to the map.
    void log_in_with_friends() {
        players_.add_player(friend_with("friend_far", "구름", 6));
        players_.add_player(friend_with("friend_near", "바람", 2));
        ASSERT_TRUE(program.run_until([] { return login() && login()->start_button() && login()->start_button()->visible(); },
                                      2400));
        const std::string uid = logic::user::user_data::getInstance().uid();
        ASSERT_TRUE(kolu_test::known_named_player(players_, uid, kolu_test::map_lessons_seen_on_server()));
        auto me = *players_.find(uid);
        for (std::int64_t stage = 1; stage <= 3; ++stage) me.progress.stages[stage] = {1500, 3};
        me.progress.worlds[1] = {9, false};
        me.friends = {"friend_far", "friend_near"};
        players_.add_player(me);
        program.tap(*login()->start_button());
        ASSERT_TRUE(map_shown());
    }

    std::shared_ptr<ranking_worldmap> open_from_the_map() {
        program.tap(*world()->btn_ranking()->btn());
        program.run_until([] { return whole_program::popped_in<ranking_worldmap>(layer_enum::LAYER_POPUP); });
        return whole_program::on_layer<ranking_worldmap>(layer_enum::LAYER_POPUP);
    }
    static std::vector<std::string> shown(const ranking_worldmap& in_popup) {
        std::vector<std::string> seen;
        for (const auto& row : in_popup.rows()->item_vec()) {
            auto each = std::static_pointer_cast<item>(row);
            if (each->sprite())
                seen.push_back(each->rank_text()->text() + " " + each->name_text()->text() + " " +
                               each->stage_text()->text());
        }
        return seen;
    }

    kolu_test::player_answers players_{conf::CURRENT_VERSION};
};

TEST_F(ranking_worldmap_road_test, online_the_maps_button_opens_the_ranking_and_the_friends_stage_list_orders_them) {
    ASSERT_NO_FATAL_FAILURE(log_in_with_friends());
    ASSERT_TRUE(kolu_test::close_package_offer(program));
    auto popup = open_from_the_map();
    ASSERT_TRUE(popup) << "the map's ranking button opens popup 86";
    EXPECT_EQ(0, popup->tabs()->select_index());
    EXPECT_EQ(0, popup->sub_tabs()->select_index());

    program.tap(*popup->sub_tabs()->button(1));
    program.frames(2);
    const std::string me = logic::user::user_data::getInstance().name();
    EXPECT_EQ((std::vector<std::string>{"1 구름 6", "2 " + me + " 3", "3 바람 2"}), shown(*popup));
    const auto mine = std::static_pointer_cast<item>(popup->rows()->item_vec()[1]);
    EXPECT_TRUE(mine->is_me());
    const auto* world1 = logic::world::world_manager::getInstance().get_world_data_using_stage_level(3);
    ASSERT_TRUE(world1);
    EXPECT_EQ(world1->name(), mine->world_text()->text());
    kolu_test::save_screenshot(program.app().screenshot(), "ranking_worldmap.png");

    program.tap(*popup->close_button());
    EXPECT_TRUE(program.run_until([] { return !whole_program::on_layer<ranking_worldmap>(layer_enum::LAYER_POPUP); }));
}

}  // namespace
