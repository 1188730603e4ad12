// A paid revival is charged once and granted once: online a resend after
// the server booked it (its answer lost on the way) books nothing more;
// offline a kill between the grant and the charge leaves none of the
// charge, the day's revival and the items bought along on disk.
#include <gtest/gtest.h>

#include <cstdlib>

#include "revival_offer_fixture.h"
#include "revival_once_fixture.h"

namespace {

constexpr const char* CHILD_STORAGE = "KOLU_REVIVAL_KILL_STORAGE";
constexpr const char* CHILD_TEST = "revival_once_test.DISABLED_child_is_killed_between_the_grant_and_the_charge";

class revival_once_test : public ui_test::revival_once_fixture<ui_test::revival_offer_fixture> {
public:
    revival_once_test() : revival_once_fixture(CHILD_STORAGE) {}
    // The escape (10 rubies once the day's free revival is used) with the
    // bridge (10 rubies) selected on top.
    void buy_escape_with_a_bridge() {
        open(run(run_shape{}));
        tap_on(*card(1)->btn());
        frames(20);
        press_escape();
        confirm();
    }
};

TEST_F(revival_once_test, online_a_resent_revival_is_charged_and_granted_once) {
    ASSERT_NO_FATAL_FAILURE(log_in_with_the_first_revival_answer_held());
    const auto bridges = items_of(item_enum::ITEM_BRIDGE);

    buy_escape_with_a_bridge();
    ASSERT_NO_FATAL_FAILURE(resend_and_release_the_held_revival());
    ASSERT_TRUE(pump([this] { return offer_->character_layer()->visible(); }));
    step(600);

    const auto sent = server_->received("revival2_req");
    ASSERT_EQ(2u, sent.size()) << "the request went again";
    EXPECT_FALSE(sent[0].field("unique_str").value_or("").empty());
    EXPECT_EQ(sent[0].field("unique_str"), sent[1].field("unique_str")) << "one revival, one id";
    EXPECT_EQ("30", players_.find("u1")->progress.ruby) << "the escape's 10 and the bridge's 10, once";
    EXPECT_EQ(std::vector<std::int64_t>{0}, revivals_) << "revived once";
    EXPECT_EQ(bridges + 1, items_of(item_enum::ITEM_BRIDGE));
}

// Run by the test below in a process of its own: an add-moves revival
// (the day's free one not used yet, the thunder bought along) is granted
// (the run revived, the day's revival marked) and the process killed
// there, with what was handed to the disk so far written.
TEST_F(revival_once_test, DISABLED_child_is_killed_between_the_grant_and_the_charge) {
    ASSERT_NE(nullptr, std::getenv(CHILD_STORAGE));
    user().set_ruby(30);
    rt::local_store::wait_for_writes();
    run_shape shape;
    shape.moves = 20;
    shape.used = 10;
    open(run(shape));
    auto killer = kill_when_granted();
    tap_on(*card(0)->btn());
    frames(20);
    tap_on(*offer_->move_many_button()->btn());
    confirm();
    ADD_FAILURE() << "the revival ran to its end";
}

TEST_F(revival_once_test, offline_a_kill_in_the_middle_of_a_revival_neither_charges_nor_grants) {
    const auto thunders = items_of(item_enum::ITEM_THUNDER);
    ASSERT_NO_FATAL_FAILURE(run_the_killed_child(CHILD_TEST));
    EXPECT_EQ(30, user().ruby()) << "the charge never reached the disk";
    EXPECT_FALSE(logic::game::save_data::getInstance().did_use_revival_free_today()) << "nor the day's revival";
    EXPECT_EQ(thunders, items_of(item_enum::ITEM_THUNDER)) << "nor the thunder bought along";
}

}  // namespace
