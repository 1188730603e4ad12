// The start information's debug PASS: only a build with the debug tools
// has it, and there only a debug settings row builds it. It books a
// one-star clear of score 1 (on the device, and uploaded when logged in)
// and goes on to the next stage's start, but not past a locked world.
#include <gtest/gtest.h>

#include <functional>

#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/stage_data/stage_data_manager.h"
#include "logic/world/info/world_info_manager.h"
#include "logic/world_tables_fixture.h"
#include "runtime/text/text_field.h"
#include "start_info_fixture.h"
#include "ui/popups/start_info/start_info.h"

namespace ui::popups::start_info {
namespace {

using logic::stage_data::info::stage_info_manager;
using logic::world::info::world_info_manager;

// A PASS label anywhere in the popup.
bool has_pass_label(const rt::display_object& in_node) {
    // A text field is compared first, then a container's children are searched depth first, and
    // the first match ends the search. Visibility is not asked, so a hidden label counts as built
    // too.
    if (auto* field = dynamic_cast<const rt::text_field*>(&in_node); field && "PASS" == field->text()) return true;
    if (auto* holder = dynamic_cast<const rt::container*>(&in_node))
        for (int i = 0; i < holder->num_children(); ++i)
            if (has_pass_label(*holder->child_at(i))) return true;
    return false;
}

// Lays a two-world graph over the fixture's stages and opens the start information through the
// game manager. The tests then compare the stage records, the world's star count and the hearts
// with what a tap on PASS should leave. After a pass popup() has to be read anew, because the
// pointer from open_in belongs to the popup of the stage just passed.
class start_info_pass_test : public ui_test::start_info_fixture {
public:
    // Over the fixture's stages, world 0: 101 → 105 → 106 (its boss);
    // world 1: 121 alone.
    void SetUp() override {
        start_info_fixture::SetUp();
        seen_all_helps();
        kolu_test::world_tables tables;
        tables.world = R"([
            {"i": 0, "nk": "first", "g": 500, "data": [
                {"index": 101, "next": "105"}, {"index": 105, "next": "106"}, {"index": 106, "next": ""}]},
            {"i": 1, "nk": "second", "g": 800, "s": 3, "data": [{"index": 121, "next": ""}]}])";
        tables.worldmap = R"([{"index": 0, "normal_pos": [{"x": 1, "y": 2}, {"x": 3, "y": 4}, {"x": 5, "y": 6}]},
                             {"index": 1, "normal_pos": [{"x": 1, "y": 2}]}])";
        ASSERT_TRUE(kolu_test::load_world_graph(root_, tables));
        world_info_manager::getInstance().reset(false);
    }
    static stage_info_manager& records() { return stage_info_manager::getInstance(); }
    std::shared_ptr<start_info> open_in(std::int32_t in_world, std::uint32_t in_stage) {
        // EXPECT and not ASSERT, because gtest's fatal checks need a function that returns void.
        // After a failed opening this can still return null, so a caller that goes on to use the
        // popup should check it first.
        EXPECT_TRUE(logic::game::game_manager::getInstance().show_start_info_popup(in_world, static_cast<int>(in_stage), false));
        EXPECT_TRUE(until_shown<start_info>([this] { return popup(); }));
        frames(40);
        return popup();
    }
};

#ifdef KOLU_DEBUG_TOOLS

TEST_F(start_info_pass_test, a_pass_books_one_star_at_score_one_and_opens_the_next_stage) {
    auto shown = open_in(0, 101);
    ASSERT_TRUE(shown);
    ASSERT_TRUE(shown->pass_button()) << "a debug settings row builds it";
    // Read before the tap, so that the check below measures the pass's own star and does not
    // depend on what the world held before.
    const std::uint32_t world_stars = world_info_manager::getInstance().get_data(0)->star();
    tap_on(*shown->pass_button());
    EXPECT_EQ(records().get_star(101), 1u);
    EXPECT_EQ(records().get_data(101)->best_score(), 1u);
    EXPECT_EQ(world_info_manager::getInstance().get_data(0)->star(), world_stars + 1);
    EXPECT_EQ(5u, hearts().heart()) << "no run, no heart";
    EXPECT_EQ(0, starts_);
    // The lambda asks popup() afresh on every try and allows for null, since there may be no popup
    // between the old one and the next. 105 is the "next" of 101 in the table above.
    ASSERT_TRUE(frames_until([this] { return popup() && 105 == popup()->stage_index(); })) << "the next stage's start";
    EXPECT_EQ(popup()->world_index(), 0);
    EXPECT_EQ(popup()->current_step(), start_info::STEP_MISSION);
}

TEST_F(start_info_pass_test, a_stage_that_holds_a_star_is_not_passed_again) {
    // A best score of 500 with two stars. A pass that wrongly went ahead would lead on to 106, so
    // the unchanged popup and stage index below tell more than the kept score.
    records().get_data(105)->set_info(500, 2);
    auto shown = open_in(0, 105);
    tap_on(*shown->pass_button());
    frames(40);
    EXPECT_EQ(records().get_data(105)->best_score(), 500u);
    EXPECT_EQ(popup(), shown) << "the popup stays";
    EXPECT_EQ(shown->stage_index(), 105);
}

TEST_F(start_info_pass_test, a_passed_boss_leads_into_the_next_world_only_once_it_is_unlocked) {
    // Gives the two stages before the boss a star each, which leaves 106 as the one stage of world
    // 0 still to be passed.
    for (std::uint32_t stage : {101u, 105u}) records().get_data(stage)->set_info(100, 1);
    auto shown = open_in(0, 106);
    tap_on(*shown->pass_button());
    EXPECT_EQ(records().get_star(106), 1u);
    frames(60);
    EXPECT_EQ(popup(), nullptr) << "world 1 is locked: the map shows its book";

    world_info_manager::getInstance().set_unlock(2, true, false);
    shown = open_in(1, 121);
    // World 1 is the last world: no next one to wait for.
    tap_on(*shown->pass_button());
    // The star is booked within the tap. The frames after it only give a next popup the time to
    // appear, if one were wrongly asked for.
    EXPECT_EQ(records().get_star(121), 1u);
    frames(60);
    EXPECT_EQ(popup(), nullptr) << "no stage after the last";
}

TEST_F(start_info_pass_test, logged_in_the_pass_uploads_the_clear) {
    log_in();
    auto shown = open_in(0, 101);
    tap_on(*shown->pass_button());
    // Fatal on purpose: at(0) on the next line would throw if the request had not arrived.
    ASSERT_TRUE(pump([this] { return !server_->received("game_end_req").empty(); }));
    const auto sent = server_->received("game_end_req").at(0);
    EXPECT_EQ(sent.field("score"), "1");
    EXPECT_EQ(sent.field("star"), "1");
    EXPECT_EQ(sent.field("is_arrived"), "1");
    EXPECT_EQ(sent.field("duration"), "1");
    // Request fields are compared as text, so the level from the record is turned into a string
    // first.
    EXPECT_EQ(sent.field("stage_lv"), std::to_string(records().get_level(101)));
}

TEST_F(start_info_pass_test, a_settings_row_that_is_not_a_debug_one_builds_no_pass) {
    // A phone row: its sheet comes from the cache's "atf/" folder.
    art_.unpack(root_, {"images/atf/start_info_new.atf"});
    use_build("local_mobile");
    // Proves that the settings row really changed. Without it a missing button could have another
    // cause than the row.
    ASSERT_FALSE(conf::is_debug());
    auto shown = open_in(0, 101);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->pass_button(), nullptr);
    EXPECT_FALSE(has_pass_label(*shown));
}

#else

// The counterpart for a build without the tools: the settings row is still a debug one, yet no
// label may appear. It searches the display tree for the text and does not call pass_button() in
// this branch.
TEST_F(start_info_pass_test, without_the_debug_tools_no_pass_is_built_whatever_the_settings_say) {
    ASSERT_TRUE(conf::is_debug()) << "the settings row is a debug one";
    auto shown = open_in(0, 101);
    ASSERT_TRUE(shown);
    EXPECT_FALSE(has_pass_label(*shown));
}

#endif

}  // namespace
}  // namespace ui::popups::start_info
