// Every popup the game opens, read as a player reads it, and the world
// map they open over: a table of the kinds (with the argument their
// openers give them), each opened in the whole program over the calm world
// map of a player past stage 30 (every feature open), at the README's
// 384 x 683, popped in and settled, and every text it shows drawn at least
// 18 design units high with contrast to its face
// (tests/support/readable_text.h). A picture of each is left in the build's
// screenshots folder as popup_<name>.png. The kinds nothing in the game
// opens are not in the table, nor are the ones only a run or its stage
// opens, which their tests read there: the pause and the stage pass (the
// run's), the survival start information, the result forms and the
// revival offers. The screens before the map: every_screen_reads_test.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common_lib/layer/gpu/layer_manager.h"
#include "common_lib/stage/stage_enum.h"
#include "logic/achievement/achievement_info_manager.h"
#include "logic/card/card_info_manager.h"
#include "logic/card/card_manager.h"
#include "logic/dress_room/full_set/full_set_manager.h"
#include "logic/help/help_enum.h"
#include "logic/help/help_request.h"
#include "logic/message/data/message_data.h"
#include "logic/message/message_enum.h"
#include "logic/message/message_manager.h"
#include "logic/notice/notice_data.h"
#include "logic/notice/notice_enum.h"
#include "logic/notice/notice_manager.h"
#include "logic/reward/reward_data.h"
#include "logic/reward/reward_enum.h"
#include "logic/user/user_data.h"
#include "runtime/display/container.h"
#include "runtime/io/file_roots.h"
#include "stages/game/game_ui/hud/top/hud_top.h"
#include "stages/game/stage_field.h"
#include "stages/world/stage_world.h"
#include "stages/world/worldmap/stage_btn/stage_btn.h"
#include "support/app/first_start_road.h"
#include "support/app/past_stage_30.h"
#include "support/app/seen_helps.h"
#include "support/readable_text.h"
#include "support/screen_layout.h"
#include "support/screenshot_file.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_kinds.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/common/common_popup.h"
#include "ui/popups/common/common_popup_btn_data.h"
#include "ui/popups/common/common_popup_data.h"
#include "ui/popups/common/common_popup_desc_data.h"
#include "ui/popups/help/help.h"
#include "ui/popups/message/message.h"
#include "ui/popups/noti_msg/noti_enum.h"
#include "ui/popups/survival_new_level/survival_new_level.h"
#include "ui/popups/survival_set_league/survival_set_league.h"

namespace every_popup_cases {
namespace {

using common_lib::stage::stage_enum;
using kolu_test::whole_program;
using ui::popup::gpu::popup_enums;

ui::popup::gpu::popup_manager& popups() { return ui::popup::gpu::popup_manager::getInstance(); }

// One kind as the game opens it.
struct opened_popup {
    const char* name;
    unsigned kind;
    std::function<rt::payload()> argument;
    // Frames its own pop-ins and counters take to settle (a toast is read
    // before it goes by itself).
    int settle_frames = 90;
    // What its opener has at hand first (the server's notices, say).
    std::function<void()> before = {};
    // What the player does first once it is up (another tab, say).
    std::function<void(ui::popup::gpu::popup&)> once_up = {};
};

rt::payload none() { return {}; }
rt::payload record(rt::payload_record in_fields) { return rt::payload(std::move(in_fields)); }
std::function<rt::payload()> value(rt::payload in_value) {
    return [in_value] { return in_value; };
}

// The popup of that kind on its layer, or none.
std::shared_ptr<ui::popup::gpu::popup> popup_of(unsigned in_kind) {
    auto layer =
        common_lib::layer::gpu::layer_manager::getInstance()->get_layer(ui::popup::gpu::popup_kinds::layer_of(in_kind));
    for (int i = 0; layer && i < layer->num_children(); ++i)
        if (auto found = std::dynamic_pointer_cast<ui::popup::gpu::popup>(layer->child_at(i));
            found && found->kind() == in_kind)
            return found;
    return nullptr;
}

constexpr std::int32_t FIRST_WORLD = 0, SECOND_WORLD = 1;
constexpr std::int32_t STAGE_ONE = 101;
constexpr std::int32_t LOCK_KILLER = 6, STUDY_HAT = 1, PURSE = 0, ROCKET = 13;
constexpr std::int32_t MAGICIAN = 1;
constexpr std::uint32_t THUNDER = 0;

// The map's own popups and those its icons open.
std::vector<opened_popup> map_popups() {
    return {
        {"start_info", popup_enums::POPUP_START_INFO,
         value(record({{"world_index", FIRST_WORLD}, {"stage_index", STAGE_ONE}}))},
        {"help_tile", popup_enums::POPUP_HELP,
         [] { return ui::popups::help::help::make_argument({logic::help::help_enum::TYPE_TILE_BOX, nullptr, false}); }},
        {"help_lock", popup_enums::POPUP_HELP,
         [] { return ui::popups::help::help::make_argument({logic::help::help_enum::TYPE_LOCK, nullptr, false}); }},
        {"ranking", popup_enums::POPUP_RANKING, value(record({{"center_popup_index", -1}, {"stage_index", STAGE_ONE}}))},
        {"chapter_book", popup_enums::POPUP_CHAPTER_BOOK, value(FIRST_WORLD)},
        {"book_cover", popup_enums::POPUP_BOOK_COVER, value(SECOND_WORLD)},
        {"chapter_clear", popup_enums::POPUP_CHAPTER_CLEAR, value(FIRST_WORLD)},
        {"chapter_end", popup_enums::POPUP_CHAPTER_END, none},
        {"notice", popup_enums::POPUP_NOTICE, value(true), 90,
         [] {
             logic::notice::notice_manager::getInstance().push(logic::notice::notice_data(
                 0, logic::notice::notice_enum::TYPE_TEXT, "주말에는 골드를 두 배로 받아요!", "", 0, 0, "", 100));
         }},
        {"message", popup_enums::POPUP_MESSAGE, none, 90,
         [] {
             // Rows as the game's own senders write them: a heart, gifts of
             // gold and of a pick, two lines each.
             auto& box = logic::message::message_manager::getInstance();
             using logic::message::data::message_data;
             using logic::message::message_enum;
             using logic::reward::reward_enum;
             box.push_data(message_data(0, message_enum::SENDER_ADMIN_HEART, reward_enum::TYPE_HEART, 1, 600));
             box.push_data(message_data(1, message_enum::SENDER_ADMIN_ATTENDANCE, reward_enum::TYPE_GOLD, 300, 86400));
             box.push_data(message_data(2, message_enum::SENDER_ADMIN_GIFT, reward_enum::TYPE_PICK_CARD_NORMAL, 1, 3600));
             box.push_data(message_data(3, message_enum::SENDER_ADMIN_SORRY, reward_enum::TYPE_RUBY, 5, 3600));
         }},
        {"noti_msg", popup_enums::POPUP_NOTI_MSG,
         value(record({{ui::popups::noti_msg::noti_enum::KEY_TYPE, 0},
                       {ui::popups::noti_msg::noti_enum::KEY_RECEIVER, "친구"},
                       {ui::popups::noti_msg::noti_enum::KEY_MSG, "하트를 보냈어요."}})),
         20},
        {"message_items", popup_enums::POPUP_MESSAGE, none, 90, nullptr,
         [](ui::popup::gpu::popup& in_box) {
             dynamic_cast<ui::popups::message::message&>(in_box).select_tab(ui::popups::message::message::TAB_ITEM);
         }},
        {"option", popup_enums::POPUP_OPTION, none},
        {"attendance_book", popup_enums::POPUP_ATTENDANCE_BOOK, value(rt::payload_list{"1", "1", "0", "0", "0", "0", "0"})},
        {"achievement", popup_enums::POPUP_ACHIEVEMENT, none},
        {"achievement_alarm", popup_enums::POPUP_ACHIEVEMENT_ALARM, value(0), 90,
         [] { logic::achievement::achievement_info_manager::getInstance().load_from_server({{0, 1, 100000}}); }},
        {"ticket_shop", popup_enums::POPUP_TICKET_SHOP, none},
        {"ticket_shop_reward", popup_enums::POPUP_TICKET_SHOP_REWARD, value(0)},
        {"ranking_worldmap", popup_enums::POPUP_RANKING_WORLDMAP, none},
        {"stat", popup_enums::POPUP_STAT, none},
        {"levelup", popup_enums::POPUP_LEVELUP_CHARACTER, none},
        {"new_item", popup_enums::POPUP_NEW_ITEM,
         [] {
             auto reward = std::make_shared<logic::reward::reward_data>();
             reward->load(rt::json_value{{logic::reward::reward_data::KEY_STAGE_LV, 5},
                                         {logic::reward::reward_data::KEY_TYPE, 0},
                                         {logic::reward::reward_data::KEY_COUNT, 500}});
             return rt::payload::object(reward);
         }},
        {"item_suggest", popup_enums::POPUP_ITEM_SUGGEST, value(THUNDER)},
        {"help_item_first", popup_enums::POPUP_HELP_ITEM_FIRST, value(THUNDER)},
        {"item_shop", popup_enums::POPUP_ITEM_SHOP, value(THUNDER)},
        {"common", popup_enums::POPUP_COMMON,
         [] {
             using ui::popups::common::common_popup;
             using ui::popups::common::common_popup_btn_data;
             auto buttons = std::make_shared<ui::popups::common::common_popup_data::btn_list>();
             buttons->push_back(std::make_shared<common_popup_btn_data>(common_popup::BTN_CANCEL, nullptr));
             buttons->push_back(std::make_shared<common_popup_btn_data>(common_popup::BTN_OK, nullptr));
             return rt::payload::object(std::make_shared<ui::popups::common::common_popup_data>(
                 std::make_shared<ui::popups::common::common_popup_desc_data>("게임을 종료할까요?"), buttons));
         }},
        {"common_confirm", popup_enums::POPUP_COMMON_CONFIRM,
         value(record({{"btn_str", "확인"}, {"desc", "별사탕 10개로 뽑을까요?"},
                       {"callback", rt::payload_callable([](const rt::payload&) { return rt::payload(); })}}))},
    };
}

std::vector<opened_popup> card_popups() {
    return {
        {"card_shop", popup_enums::POPUP_CARD_SHOP, value(record({{"pick_card_index", -1}, {"pick_type", -1}})), 90,
         [] {
             // A collection to show: cards of every grade, one worn.
             auto& owned = logic::card::card_info_manager::getInstance();
             for (const auto& [card, copies] : {std::pair{LOCK_KILLER, 3}, {STUDY_HAT, 5}, {PURSE, 6}, {ROCKET, 1}})
                 for (int copy = 0; copy < copies; ++copy) owned.add_count(card);
             logic::card::card_manager::getInstance().set_equip_index(0, LOCK_KILLER, true, false, false, false);
         }},
        {"card_pick_confirm", popup_enums::POPUP_CARD_PICK_CONFIRM, value(0)},
        {"card_pick", popup_enums::POPUP_CARD_PICK,
         value(record({{"pick_idx", LOCK_KILLER}, {"pick_type", 0}, {"need_hide_shop", false}}))},
        {"card_equip", popup_enums::POPUP_CARD_EQUIP, none},
        {"card_single_list", popup_enums::POPUP_CARD_SINGLE_LIST,
         value(record({{"slot_index", 0}, {"card_index", LOCK_KILLER}, {"need_show_have", true}}))},
        {"card_select_to_equip", popup_enums::POPUP_CARD_SELECT_TO_EQUIP, value(LOCK_KILLER)},
        {"card_preview", popup_enums::POPUP_CARD_PREVIEW,
         value(record({{"slot1_index", LOCK_KILLER}, {"slot2_index", STUDY_HAT}, {"need_show_shop_btn", true}}))},
        {"card_reinforce", popup_enums::POPUP_CARD_REINFORCE, value(record({{"tab_index", 0}, {"card_index", -1}}))},
        {"card_compose", popup_enums::POPUP_CARD_COMPOSE, value(record({{"tab_index", 0}, {"card_index", -1}}))},
        {"card_compose_overview", popup_enums::POPUP_CARD_COMPOSE_OVERVIEW,
         value(record({{"idx1", PURSE}, {"idx2", STUDY_HAT}}))},
        {"card_suggest", popup_enums::POPUP_CARD_SUGGEST, value("카드를 끼면 더 멀리 달릴 수 있어요.")},
    };
}

std::vector<opened_popup> dress_popups() {
    using logic::dress_room::full_set::full_set_manager;
    return {
        {"dress_room", popup_enums::POPUP_DRESS_ROOM, value(0)},
        {"dress_trial", popup_enums::POPUP_DRESS_TRIAL,
         value(record({{full_set_manager::KEY_FULL_SET_INDEX, MAGICIAN}, {full_set_manager::KEY_IS_START, true}}))},
        {"dress_challenge_complete", popup_enums::POPUP_DRESS_CHALLENGE_COMPLETE, value(MAGICIAN)},
        {"dress_bought", popup_enums::POPUP_DRESS_BOUGHT, value(MAGICIAN)},
        {"profile", popup_enums::POPUP_PROFILE, [] { return rt::payload(logic::user::user_data::getInstance().uid()); }},
    };
}

std::vector<opened_popup> survival_popups() {
    using ui::popups::survival_new_level::survival_new_level;
    using ui::popups::survival_set_league::survival_set_league;
    return {
        {"survival_level", popup_enums::POPUP_SURVIVAL_LEVEL, none},
        {"survival_level_detail", popup_enums::POPUP_SURVIVAL_LEVEL_DETAIL, value(2)},
        {"ranking_survival", popup_enums::POPUP_RANKING_SURVIVAL, none},
        {"survival_set_league", popup_enums::POPUP_SURVIVAL_SET_LEAGUE,
         value(record({{survival_set_league::KEY_CURRENT_LEAGUE, 2}, {survival_set_league::KEY_PREV_LEAGUE, 1}}))},
        {"survival_reward", popup_enums::POPUP_SURVIVAL_REWARD,
         value(record({{"prev_score", 120000}, {"prev_league", 1}, {"prev_group_rank", 3}, {"reward1_type", 0},
                       {"reward1_count", 500}, {"reward2_type", 2}, {"reward2_count", 3}}))},
        {"survival_new_level", popup_enums::POPUP_SURVIVAL_NEW_LEVEL,
         value(record({{survival_new_level::KEY_LEVEL, 2}, {survival_new_level::KEY_IS_OPEN, true}}))},
        {"survival_common", popup_enums::POPUP_SURVIVAL_COMMON, value(record({{"str", "이번 시즌이 끝났어요."}}))},
        {"survival_common_confirm", popup_enums::POPUP_SURVIVAL_COMMON_CONFIRM,
         value(record({{"str", "랜덤 상자를 열까요?"}}))},
        {"random_box_pick", popup_enums::POPUP_RANDOM_BOX_PICK, none},
    };
}

std::vector<opened_popup> shop_popups() {
    return {
        {"shop_heart", popup_enums::POPUP_SHOP, value(0)},
        {"shop_gold", popup_enums::POPUP_SHOP, value(1)},
        {"shop_ruby", popup_enums::POPUP_SHOP, value(2)},
        {"package_first", popup_enums::POPUP_PACKAGE_FIRST, none},
        {"package_vip", popup_enums::POPUP_PACKAGE_VIP, none},
        {"package_heart", popup_enums::POPUP_PACKAGE_HEART, none},
        {"package_card_normal", popup_enums::POPUP_PACKAGE_CARD_NORMAL, none},
        {"package_card_premium", popup_enums::POPUP_PACKAGE_CARD_PREMIUM, none},
        {"package_item", popup_enums::POPUP_PACKAGE_ITEM, none},
    };
}

std::vector<opened_popup> account_popups() {
    return {
        {"friend_request", popup_enums::POPUP_FRIEND_REQUEST, none},
        {"friend_add", popup_enums::POPUP_FRIEND_ADD, none},
        {"account_info", popup_enums::POPUP_ACCOUNT_INFO, none},
        {"account_adjust", popup_enums::POPUP_ACCOUNT_ADJUST, none},
        {"login_exist", popup_enums::POPUP_LOGIN_EXIST, none},
        {"customer_center", popup_enums::POPUP_CUSTOMER_CENTER, none},
        {"data_transfer", popup_enums::POPUP_DATA_TRANSFER, none},
        {"nickname_change", popup_enums::POPUP_NICKNAME_CHANGE, none},
        {"nickname_make", popup_enums::POPUP_NICKNAME_MAKE, none},
        {"network_error", popup_enums::POPUP_NETWORK_ERROR,
         value(rt::payload_callable([](const rt::payload&) { return rt::payload(); }))},
        {"update_confirm", popup_enums::POPUP_UPDATE_CONFIRM, none},
    };
}

// Every kind open now.
std::vector<unsigned> open_kinds() {
    std::vector<unsigned> open;
    for (unsigned kind = 1; kind < 100; ++kind)
        if (popups().is_show(kind)) open.push_back(kind);
    return open;
}

// The strips that stand beside a popup as part of its screen: the stat bar
// and the ranking strip.
bool companion(unsigned in_kind) {
    return popup_enums::POPUP_STAT == in_kind || popup_enums::POPUP_RANKING == in_kind;
}

class every_popup_reads_test : public kolu_test::past_stage_30_offline_test {
protected:
    // The player past stage 30 on the calm map: a first start to the map,
    // the progress booked, the program started again on it.
    void SetUp() override {
        rt::file_roots::current().set_application_dir(KOLU_APP_DIR);
        kolu_test::store_map_lessons_seen();
        program_->start(384, 683);
        ASSERT_TRUE(to_calm_map_past_stage_30());
    }

    // Opens each kind of the group as its opener does, reads it, leaves its
    // picture and takes it away before the next.
    void read_each(const std::vector<opened_popup>& in_group) {
        for (const auto& each : in_group) {
            SCOPED_TRACE(each.name);
            if (each.before) each.before();
            const std::vector<unsigned> open_before = open_kinds();
            popups().show(each.kind, each.argument ? each.argument() : rt::payload());
            std::shared_ptr<ui::popup::gpu::popup> shown;
            const bool popped_in = program_->run_until([&] {
                shown = popup_of(each.kind);
                return shown && shown->is_built() && shown->visible() && 0 == shown->tween_state();
            });
            EXPECT_TRUE(popped_in) << each.name << " popped in";
            if (!popped_in) continue;
            if (each.once_up) each.once_up(*shown);
            // Its own pop-ins and counters settle; what its opening brought
            // along over it (a first-visit tip, an offer) is read on its own.
            program_->frames(each.settle_frames);
            bool removed = false;
            for (const unsigned kind : open_kinds())
                if (kind != each.kind && !companion(kind) &&
                    open_before.end() == std::find(open_before.begin(), open_before.end(), kind))
                    removed = popups().remove_item(kind) || removed;
            if (removed) program_->frames(30);
            auto& app = program_->app();
            kolu_test::save_screenshot(app.capture_stage(), "popup_" + std::string(each.name) + ".png");
            kolu_test::expect_readable_texts(*app.get_stage(), *shown, [&] { return app.capture_stage(); }, each.name);
            popups().remove_item(each.kind);
            program_->frames(10);
        }
    }
};

// The calm world map itself, every feature's icon on it. A stage's number
// that the map's scroll has put under one of its buttons along the edge
// is not read there.
TEST_F(every_popup_reads_test, the_world_map_reads) {
    auto map = whole_program::screen<stages::world::stage_world>(stage_enum::ID_WORLD);
    ASSERT_TRUE(map);
    auto& app = program_->app();
    rt::stage& phone = *app.get_stage();
    const auto under_a_button = [&](const rt::text_field& in_text) {
        const rt::display_object* stage_button = in_text.parent();
        while (stage_button && !dynamic_cast<const stages::world::worldmap::stage_btn::stage_btn*>(stage_button))
            stage_button = stage_button->parent();
        if (!stage_button) return false;
        const rt::rect box = in_text.bounds_in(nullptr);
        const rt::display_object* hit = phone.hit_test({box.x + box.width / 2, box.y + box.height / 2});
        return hit && !kolu_test::screen_layout_detail::within(hit, stage_button);
    };
    kolu_test::save_screenshot(app.capture_stage(), "screen_world_map.png");
    kolu_test::expect_readable_texts(phone, *map, [&] { return app.capture_stage(); }, "world map", under_a_button);
}

// A run on the board of the next stage (no lesson's), once its opening
// has handed over to the top bar.
TEST_F(every_popup_reads_test, the_run_reads) {
    kolu_test::first_start_road road(*program_);
    ASSERT_TRUE(road.map_shown());
    ASSERT_EQ(1, road.start_current_stage());
    auto field = [] { return whole_program::screen<stages::game::stage_field>(stage_enum::ID_FIELD); };
    ASSERT_TRUE(program_->run_until(
        [&] { return field() && field()->visible() && field()->hud_top() && field()->hud_top()->visible(); }, 60 * 60));
    program_->frames(60);
    auto& app = program_->app();
    kolu_test::save_screenshot(app.capture_stage(), "screen_run.png");
    kolu_test::expect_readable_texts(*app.get_stage(), *field(), [&] { return app.capture_stage(); }, "run");
}

TEST_F(every_popup_reads_test, the_map_and_its_icons_popups_read) { read_each(map_popups()); }
TEST_F(every_popup_reads_test, the_card_popups_read) { read_each(card_popups()); }
TEST_F(every_popup_reads_test, the_dress_room_popups_read) { read_each(dress_popups()); }
TEST_F(every_popup_reads_test, the_survival_popups_read) { read_each(survival_popups()); }
TEST_F(every_popup_reads_test, the_shop_popups_read) { read_each(shop_popups()); }
TEST_F(every_popup_reads_test, the_account_and_friend_popups_read) { read_each(account_popups()); }

}  // namespace
}  // namespace every_popup_cases
