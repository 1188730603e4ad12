// A friend sends a heart online, in the whole program on one stand-in game
// server: player B's device logs in first and leaves; player A's device
// accepts B's friend request in the message box, opens stage 5's start
// information, where the ranking strip shows B, gives B a heart from B's
// card (confirmed; the card then shows the 24-hour wait), and beats B's
// score on stage 5, so the success form's strip shows A first with the
// crown. Then B's device starts again: the mail badge shows 1, and the
// heart taken adds one heart. The strip's picture beside the start
// information is left beside the build for looking at.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "common_lib/layer/layer_enum.h"
#include "common_lib/stage/stage_enum.h"
#include "logic/friend/friend_manager.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/heart/heart_manager.h"
#include "logic/message/message_manager.h"
#include "logic/score/score_manager.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/stage_data/save_data.h"
#include "logic/help/help_enum.h"
#include "logic/help/help_manager.h"
#include "logic/world/info/world_info_data.h"
#include "logic/world/info/world_info_manager.h"
#include "runtime/io/file_roots.h"
#include "runtime/io/local_store.h"
#include "ui/hud_icon/alarm.h"
#include "stages/world/hud/msg_box_icon.h"
#include "stages/login/stage_login.h"
#include "stages/world/stage_world.h"
#include "stages/world/worldmap/stage_btn/stage_btn.h"
#include "stages/world/worldmap/worldmap.h"
#include "support/app/common_notice.h"
#include "support/app/online_program.h"
#include "support/app/package_offer.h"
#include "support/resource_dirs.h"
#include "support/app/run_hands.h"
#include "support/app/seen_helps.h"
#include "support/main/forget_the_process.h"
#include "support/screenshot_file.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/common_confirm/common_confirm.h"
#include "ui/popups/help/help.h"
#include "ui/popups/message/item.h"
#include "ui/popups/message/message.h"
#include "ui/popups/message/message_list.h"
#include "ui/popups/start_info/btn_start.h"
#include "ui/popups/start_info/start_info.h"
#include "ui/ranking/list/item.h"
#include "ui/ranking/ranking.h"
#include "ui/util/gpu/text_button.h"

namespace {

using common_lib::layer::layer_enum;
using common_lib::stage::stage_enum;
using kolu_test::whole_program;
using ui::popups::message::message;
using ui::ranking::ranking;

// Stage 5 of world 1, as the map numbers its stages.
constexpr std::int32_t STAGE_5_INDEX = 105;
constexpr std::int64_t B_STAGE_5_SCORE = 1;
constexpr std::int64_t B_HEARTS = 2;

// The run's hands with the mail badge read.
class player_hands : public kolu_test::run_hands {
public:
    using run_hands::run_hands;
    // The mail badge's number; "" while it hides.
    static std::string badge() {
        auto* mail = world() ? world()->icon_msg_box() : nullptr;
        if (!mail || !mail->is_alarm_shown()) return "";
        return mail->get_alarm()->text();
    }
};

class ranking_road_test : public ::testing::Test {
protected:
    void SetUp() override {
        kolu_test::stand_in_server(server_, settings_);
        players_.install(*server_);
        program_->start();
    }
    void TearDown() override {
        whole_program::screens()->change_stage(stage_enum::ID_IDLE);
        program_->frames(2);
        server_->stop();
    }

    // The program closed and started again on another device's storage.
    void switch_device(const std::filesystem::path& in_storage) {
        whole_program::screens()->change_stage(stage_enum::ID_IDLE);
        program_->frames(2);
        rt::local_store::wait_for_writes();
        rt::file_roots roots = rt::file_roots::current();
        hands_.reset();
        program_.reset();
        kolu_test::forget_the_process();
        roots.set_storage_dir(in_storage);
        rt::file_roots::current() = roots;
        program_ = std::make_unique<whole_program>();
        program_->start();
        hands_ = std::make_unique<player_hands>(*program_);
    }
    static std::shared_ptr<stages::login::stage_login> login() {
        return whole_program::screen<stages::login::stage_login>(stage_enum::ID_LOGIN);
    }
    static std::shared_ptr<stages::world::stage_world> world() { return player_hands::world(); }
    // The login screen's start for the device's player, known to the record
    // with that nickname and whatever else in_more sets; their uid.
    std::string log_in(const std::string& in_nickname,
                       const std::function<void(kolu_test::player_answers::player&)>& in_more = {}) {
        if (!program_->run_until([] { return login() && login()->start_button() && login()->start_button()->visible(); },
                                 2400))
            return "";
        const std::string uid = logic::user::user_data::getInstance().uid();
        if (!players_.find(uid)) {
            if (!kolu_test::known_named_player(players_, uid, kolu_test::map_lessons_seen_on_server())) return "";
            auto known = *players_.find(uid);
            known.nickname = in_nickname;
            if (in_more) in_more(known);
            players_.add_player(known);
        }
        program_->tap(*login()->start_button());
        if (!hands_->map_loaded()) return "";
        // A returning player's login offer, passed by.
        kolu_test::close_package_offer(*program_, 300);
        return uid;
    }

    std::shared_ptr<ui::popups::start_info::start_info> open_stage_5() {
        using info = ui::popups::start_info::start_info;
        auto button = world()->get_worldmap()->get_stage_btn(STAGE_5_INDEX);
        if (!button) return nullptr;
        program_->frames(60);
        button->click_btn();
        if (!program_->run_until([] { return whole_program::popped_in<info>(layer_enum::LAYER_POPUP); })) return nullptr;
        return whole_program::on_layer<info>(layer_enum::LAYER_POPUP);
    }
    // The strip shown with its cards built.
    std::shared_ptr<ranking> strip_with_cards(std::size_t in_count) {
        std::shared_ptr<ranking> shown;
        program_->run_until(
            [&] {
                shown = whole_program::on_layer<ranking>(layer_enum::LAYER_POPUP);
                return shown && shown->visible() && 0 == shown->tween_state() && card_count(*shown) == in_count;
            },
            1200);
        return shown;
    }
    // The kind of the popup on top, for a road that stopped; 0 for none.
    static unsigned top_kind() {
        auto top = ui::popup::gpu::popup_manager::getInstance().top_open_popup();
        return top ? top->kind() : 0;
    }
    static std::size_t card_count(const ranking& in_strip) {
        std::size_t count = 0;
        for (const auto& row : in_strip.card_list()->item_vec())
            if (row->sprite() && std::static_pointer_cast<ui::ranking::list::item>(row)->info()) ++count;
        return count;
    }
    static std::shared_ptr<ui::ranking::list::item> card_of(const ranking& in_strip, const std::string& in_uid) {
        for (const auto& row : in_strip.card_list()->item_vec()) {
            auto card = std::static_pointer_cast<ui::ranking::list::item>(row);
            if (card->sprite() && card->info() && card->info()->uid() == in_uid) return card;
        }
        return nullptr;
    }
    // The start information's start, through the items and the tips, to a run.
    bool start_the_run(const ui::popups::start_info::start_info& in_info) {
        int starts = 0;
        auto heard = logic::game::game_bus::getInstance().add_listener(logic::game::game_enum::EVENT_START,
                                                                        [&](rt::event&) { ++starts; });
        program_->frames(40);
        program_->tap(*in_info.start_button()->button());
        program_->frames(40);
        program_->tap(*in_info.start_button()->button());
        for (int tip = 0; tip < 8 && 0 == starts; ++tip) {
            using tip_popup = ui::popups::help::help;
            if (!program_->run_until([&] { return 0 < starts || player_hands::popped_top<tip_popup>(); }))
                break;
            if (0 < starts) break;
            program_->frames(60);
            program_->tap(*player_hands::top_popup<tip_popup>()->confirm());
            program_->frames(30);
        }
        return program_->run_until([&] { return 0 < starts; });
    }

    kolu_test::resource_dirs dirs_;
    std::unique_ptr<kolu_test::game_server> server_;
    std::unique_ptr<kolu_test::game_settings> settings_;
    kolu_test::player_answers players_{conf::CURRENT_VERSION};
    std::unique_ptr<whole_program> program_ = std::make_unique<whole_program>();
    std::unique_ptr<player_hands> hands_ = std::make_unique<player_hands>(*program_);
};

TEST_F(ranking_road_test, a_heart_goes_to_a_friend_from_the_strip_and_a_new_best_is_crowned) {
    const std::filesystem::path storage_a = rt::file_roots::current().storage_dir();
    const std::filesystem::path storage_b = storage_a.parent_path() / "storage_b";
    std::filesystem::create_directories(storage_b);

    // Device B: a player who cleared stage 5 with a low score, below the heart maximum.
    switch_device(storage_b);
    const std::string b = log_in("친구토끼", [](kolu_test::player_answers::player& io_b) {
        for (std::int64_t level = 1; level <= 5; ++level) io_b.progress.stages[level] = {B_STAGE_5_SCORE, 1};
        io_b.progress.hearts.heart = B_HEARTS;
    });
    ASSERT_FALSE(b.empty());

    // Device A: B's friend request accepted in the message box.
    switch_device(storage_a);
    const std::string a = log_in("별토끼", [](kolu_test::player_answers::player& io_a) {
        for (std::int64_t level = 1; level <= 4; ++level) io_a.progress.stages[level] = {100, 3};
    });
    ASSERT_FALSE(a.empty());
    ASSERT_NE(a, b);
    kolu_test::game_server_request ask;
    ask.packet = "friend_request_add_req";
    ask.fields = {{"uid", a}, {"sender_uid", b}};
    ASSERT_EQ("0|1", players_.answer(ask).value_or(""));
    program_->tap(*world()->icon_msg_box()->deco());
    std::shared_ptr<message> box = hands_->popped<message>();
    ASSERT_TRUE(box) << "top popup " << top_kind();
    box->select_tab(message::TAB_FRIEND_REQUEST);
    std::shared_ptr<ui::popups::message::item> request;
    ASSERT_TRUE(program_->run_until([&] {
        for (const auto& row : box->rows()->item_vec()) {
            auto each = std::static_pointer_cast<ui::popups::message::item>(row);
            if (each->sprite() && each->record().request) request = each;
        }
        return request != nullptr;
    }));
    program_->frames(20);
    program_->tap(*request->accept_button());
    ASSERT_TRUE(program_->run_until([&] { return nullptr != logic::friend_::friend_manager::getInstance().get_friend(b); }, 600));
    ASSERT_TRUE(program_->run_until([] { return !player_hands::loading_in_the_way(); }));
    program_->tap(*box->close_button());
    ASSERT_TRUE(program_->run_until([] { return !player_hands::top_popup<message>(); }));

    // A has played stages 1 to 4 on this device; the program starts again to show it.
    {
        rt::local_store::group seed;
        auto& stages = logic::stage_data::info::stage_info_manager::getInstance();
        for (std::uint32_t level = 1; level <= 4; ++level) stages.get_data_using_level(level, 0)->set_info(100, 3);
        stages.set_last_level(4);
        logic::stage_data::save_data::getInstance().save();
        logic::world::info::world_info_manager::getInstance().get_data(0)->set_star(12);
        logic::help::help_manager::getInstance().push_data(logic::help::help_enum::TYPE_TUTORIAL_COMPLETE, true, false);
        seed.commit();
    }
    switch_device(storage_a);
    ASSERT_EQ(a, log_in("별토끼"));
    ASSERT_TRUE(logic::friend_::friend_manager::getInstance().get_friend(b)) << "friends on the server";

    // Stage 5's start information and the strip beside it: B's card with the heart ready.
    auto info = open_stage_5();
    ASSERT_TRUE(info) << "top popup " << top_kind();
    auto strip = strip_with_cards(1);
    ASSERT_TRUE(strip) << "A has no score on stage 5 yet, so only B's card";
    auto card = card_of(*strip, b);
    ASSERT_TRUE(card);
    EXPECT_EQ(1u, card->info()->rank());
    ASSERT_TRUE(card->heart_button()->enabled());
    program_->frames(20);
    kolu_test::save_screenshot(program_->app().screenshot(), "ranking_strip.png");

    program_->tap(*card->heart_button()->button());
    using confirm = ui::popups::common_confirm::common_confirm;
    ASSERT_TRUE(program_->run_until([] { return whole_program::popped_in<confirm>(layer_enum::LAYER_ERROR_POPUP); }));
    program_->tap(*whole_program::on_layer<confirm>(layer_enum::LAYER_ERROR_POPUP)->action_button());
    ASSERT_TRUE(program_->run_until([&] { return 1u == server_->received("heart_send_req").size(); }, 600));
    EXPECT_FALSE(card->heart_button()->enabled());
    EXPECT_EQ(b, server_->received("heart_send_req").front().field("receiver").value_or(""));
    ASSERT_TRUE(program_->run_until([&] { return players_.find(a)->hearts_given.count(b) > 0; }, 600));
    ASSERT_TRUE(program_->run_until([&] { return -1 != logic::friend_::friend_manager::getInstance().get_friend(b)->heart_cooltime(); }, 600));
    // The card shows the wait at its next drawing.
    logic::score::score_manager::getInstance().dispatch_refresh();
    program_->frames(2);
    card = card_of(*strip, b);
    ASSERT_TRUE(card);
    EXPECT_FALSE(card->heart_button()->enabled());
    const std::string wait = card->heart_button()->text()->text();
    EXPECT_TRUE("24:0" == wait || "23:59" == wait) << wait;

    // A beats B's score on stage 5: the success form's strip shows A first, crowned.
    ASSERT_TRUE(start_the_run(*info)) << "top popup " << top_kind();
    ASSERT_LE(1u, hands_->win_this_run());
    auto after = strip_with_cards(2);
    ASSERT_TRUE(after);
    auto first = card_of(*after, a);
    ASSERT_TRUE(first);
    EXPECT_EQ(1u, first->info()->rank());
    EXPECT_TRUE(first->crown()->visible());
    EXPECT_FALSE(card_of(*after, b)->crown()->visible());
    // The heroine on the success form wears the crown too: a new best in first place.
    EXPECT_TRUE(program_->run_until([&] {
        const auto* form = hands_->form();
        const auto& heroine = form ? form->room_character() : nullptr;
        return heroine && heroine->crown() && heroine->crown()->visible();
    }, 600));
    ASSERT_TRUE(hands_->close_to_the_map());

    // Device B: the badge shows A's heart; taken, it adds one.
    switch_device(storage_b);
    ASSERT_EQ(b, log_in("친구토끼"));
    ASSERT_TRUE(program_->run_until([] { return "1" == player_hands::badge(); }, 600));
    const std::uint32_t hearts = logic::heart::heart_manager::getInstance().heart();
    program_->tap(*world()->icon_msg_box()->deco());
    box = hands_->popped<message>();
    ASSERT_TRUE(box);
    std::shared_ptr<ui::popups::message::item> heart;
    ASSERT_TRUE(program_->run_until([&] {
        for (const auto& row : box->rows()->item_vec()) {
            auto each = std::static_pointer_cast<ui::popups::message::item>(row);
            if (each->sprite() && each->record().message) heart = each;
        }
        return heart != nullptr;
    }, 600));
    EXPECT_EQ(a, heart->record().message->sender());
    program_->frames(20);
    program_->tap(*heart->take_button());
    ASSERT_TRUE(program_->run_until([&] { return hearts + 1 == logic::heart::heart_manager::getInstance().heart(); }, 600));
    EXPECT_EQ(B_HEARTS + 1, players_.find(b)->progress.hearts.heart);
}

}  // namespace
