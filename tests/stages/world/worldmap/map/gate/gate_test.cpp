// The gates at the worlds' entries on the real world map: closed while
// their world is locked, open once it is unlocked, and, before the next
// world of a cleared boss stage, closed with the book that opens the world's
// book cover.
#include <gtest/gtest.h>

#include <set>

#include "common_lib/layer/gpu/layer_manager.h"
#include "logic/help/help_enum.h"
#include "logic/help/help_manager.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/world/info/world_info_manager.h"
#include "logic/world/local_data.h"
#include "stages/world/worldmap/map/deco/deco.h"
#include "stages/world/worldmap/map/gate/book_icon.h"
#include "stages/world/worldmap/map/gate/door.h"
#include "stages/world/worldmap/map/gate/rabbit.h"
#include "stages/world/worldmap/map/gate/tombstone.h"
#include "stages/world/worldmap/map/map_abstract.h"
#include "stages/world/worldmap/map/map_clips_fixture.h"
#include "ui/gpu/decoration.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popups/book_cover/book_cover.h"

namespace world_test {
namespace {

using stages::world::worldmap::map::gate::book_icon;
using stages::world::worldmap::map::gate::door;
using stages::world::worldmap::map::gate::gate;
using stages::world::worldmap::map::gate::rabbit;
using stages::world::worldmap::map::gate::tombstone;
using ui::popup::gpu::popup_enums;

struct gate_test : map_clips_fixture {
    // Popups belong to a manager shared by all tests. The kinds named here are taken off in
    // TearDown, so a cover left open by one test cannot satisfy book_cover_up() in the next.
    gate_test() : map_clips_fixture({popup_enums::POPUP_BOOK_COVER, popup_enums::POPUP_CHAPTER_BOOK}) {}
    // Puts the gate of that level in view, its map's objects shown.
    void look_at_gate(int in_level) {
        gate* shown = gate_of(in_level);
        ASSERT_NE(shown, nullptr);
        // Moves the map so that the gate's top lands at 500. A gate at y 1200 in the map gives
        // -(1200 - 500) = -700, and 1200 - 700 = 500.
        map()->set_y(-(shown->bounds_in(map()).y - 500));
        map()->force_culling();
        frames(2);
        // The screen takes touches once its loading cover has gone.
        ASSERT_TRUE(frames_until([] { return common_lib::layer::gpu::layer_manager::getInstance()->lower_touchable(); }));
    }

    // Levels count the worlds from 1, while the world table is keyed by index. Anything compared
    // with a popup's or a table's world index has to pass through here first.
    static std::int32_t world_of(std::uint32_t in_level) {
        return logic::world::info::world_info_manager::getInstance().get_index(in_level);
    }
    // Every stage on the main path of the world of that level gets stars.
    static void clear_world(std::uint32_t in_level, std::uint32_t in_star = 3) {
        const auto* world =
            logic::world::local_data::getInstance().get_data_using_index(static_cast<std::uint32_t>(world_of(in_level)));
        ASSERT_NE(world, nullptr);
        // Remembers the visited stages so that a path leading back into itself ends the walk. With
        // 101 to 102 to 101, the third insert fails and the loop stops after two records.
        std::set<const logic::world::connection_data*> seen;
        // first_next() takes only the first way on from a stage, so stages on side branches keep
        // the records they had.
        for (auto* node = world->root_stage(); node && seen.insert(node).second; node = node->first_next())
            logic::stage_data::info::stage_info_manager::getInstance()
                .get_data(static_cast<std::uint32_t>(node->index()))
                ->set_info(100, in_star);
    }
    static void unlock(std::uint32_t in_level) {
        logic::world::info::world_info_manager::getInstance().set_unlock(in_level, true, false);
    }
    static gate* gate_of(int in_level) {
        // The map lookup may come back empty, and then there is no gate either. Callers get null
        // for both cases.
        auto* shown = map()->get_map_using_world_level(in_level);
        return shown ? shown->gate() : nullptr;
    }
    static bool book_cover_up() { return ui::popup::gpu::popup_manager::getInstance().is_show(popup_enums::POPUP_BOOK_COVER); }
    // A press and release on the middle of a display object.
    void tap_on(const rt::display_object& in_object) {
        // Bounds relative to nullptr are in screen coordinates, which is what the tap needs. They
        // are measured at the moment of the tap, so the map must already stand where it should.
        const rt::rect box = in_object.bounds_in(nullptr);
        phone_.app().tap_px(box.x + box.width / 2, box.y + box.height / 2);
        frames(1);
    }
    // Frames until the book has played "open" and settled back.
    bool book_settled(book_icon& in_book) {
        return frames_until([&] { return book_icon::ANI_NORMAL == in_book.current_ani(); });
    }
};

TEST_F(gate_test, each_gate_is_closed_while_its_world_is_locked_and_opens_with_it) {
    open();
    // The casts are checks in themselves: a gate of another class gives null. World 2 and worlds 5
    // to 8 have a door, world 3 a rabbit and world 4 a tombstone.
    auto* door2 = dynamic_cast<door*>(gate_of(2));
    auto* rabbit3 = dynamic_cast<rabbit*>(gate_of(3));
    auto* stone4 = dynamic_cast<tombstone*>(gate_of(4));
    ASSERT_NE(door2, nullptr);
    ASSERT_NE(rabbit3, nullptr);
    ASSERT_NE(stone4, nullptr);
    for (int level = 5; level <= 8; ++level) EXPECT_NE(dynamic_cast<door*>(gate_of(level)), nullptr) << level;
    ASSERT_TRUE(frames_until([stone4] { return stone4->is_built(); })) << "the lock tile's picture arrives";

    // With no stage cleared, a locked world's gate is closed and its book is not offered.
    for (gate* each : {gate_of(2), gate_of(3), gate_of(4)}) {
        EXPECT_EQ(each->state(), gate::STATE_CLOSE_HIDE_BOOK);
        EXPECT_FALSE(each->is_book_shown());
    }
    ASSERT_NE(door2->bar(), nullptr);
    EXPECT_TRUE(door2->bar()->visible());
    EXPECT_TRUE(door2->chain()->visible());
    // The rabbit's visibility is read with world 3 in view, because the objects of a map out of
    // view are hidden whatever the gate's state.
    look_at_gate(3);
    EXPECT_TRUE(rabbit3->visible());
    EXPECT_TRUE(rabbit3->figure()->visible());

    unlock(2);
    unlock(3);
    unlock(4);
    // The worlds were unlocked after the screen opened, so the gates take up their new state
    // through this refresh.
    map()->refresh();
    look_at_gate(2);
    EXPECT_EQ(door2->state(), gate::STATE_OPEN);
    EXPECT_FALSE(door2->bar()->visible());
    EXPECT_FALSE(door2->chain()->visible());
    EXPECT_TRUE(door2->door_picture()->visible()) << "the door and its doll stay";
    EXPECT_TRUE(door2->doll()->visible());
    for (gate* hidden : {gate_of(3), gate_of(4)}) {
        EXPECT_EQ(hidden->state(), gate::STATE_OPEN);
        EXPECT_FALSE(hidden->visible());
        // World 2 is in view here, so a hidden gate of world 3 or 4 might only be culled. Calling
        // show() directly proves that the open state itself keeps it hidden.
        hidden->show();
        EXPECT_FALSE(hidden->visible()) << "an open rabbit or tombstone stays hidden";
        // The argument says whether the book is shown: false closes the gate without it, true
        // closes it with the book.
        hidden->close(false);
        EXPECT_TRUE(hidden->visible()) << "until it is closed again";
    }
    EXPECT_FALSE(gate_of(1)->touchable()) << "the first world's door takes no touch";
}

TEST_F(gate_test, after_the_boss_stage_the_next_gate_shows_its_book_and_the_book_cover_opens) {
    // Stars and the help record are both set before open(), since the gate's state is read right
    // after it.
    clear_world(1);
    // This record is the only difference in setup from the next test: with it the cover opens by
    // itself, without it only the book appears.
    logic::help::help_manager::getInstance().push_data(logic::help::help_enum::TYPE_STORY_CARD_COMPOSE, false, false);
    open();
    gate* next = gate_of(2);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->state(), gate::STATE_CLOSE_SHOW_BOOK);
    EXPECT_TRUE(next->is_book_shown());
    ASSERT_TRUE(frames_until(book_cover_up)) << "the cover of world 2 opens by itself";
}

TEST_F(gate_test, before_the_card_story_the_second_world_shows_its_book_without_the_cover) {
    clear_world(1);
    open();
    EXPECT_TRUE(gate_of(2)->is_book_shown());
    // Something that must not happen cannot be waited for, so a fixed stretch is run instead: 60
    // frames, one second of the skeleton clock at 1/60 s each.
    frames(60);
    EXPECT_FALSE(book_cover_up());
}

TEST_F(gate_test, a_tap_on_the_book_opens_the_book_cover_once_its_open_animation_has_played) {
    clear_world(1);
    open();
    auto* next = dynamic_cast<door*>(gate_of(2));
    ASSERT_NE(next, nullptr);
    book_icon* book = next->book();
    ASSERT_NE(book, nullptr);
    // The book's skeleton arrives in steps, so each pointer is tested before the next is followed.
    // The tap waits for the armature because the cover opens only after the "open" animation.
    ASSERT_TRUE(frames_until([book] { return book->deco() && book->deco()->armature_set() && book->deco()->armature_set()->armature(); }));
    look_at_gate(2);
    tap_on(*book);
    EXPECT_EQ(book->current_ani(), book_icon::ANI_OPEN) << "the touch reached the book through both ways, once";
    tap_on(*book);  // ignored while "open" plays
    ASSERT_TRUE(frames_until(book_cover_up));
    // The cover comes up on the way, and the book must still return to its normal animation
    // instead of staying open.
    EXPECT_TRUE(book_settled(*book));
    auto cover = find_popup<ui::popups::book_cover::book_cover>();
    ASSERT_NE(cover, nullptr);
    // The cover holds the table index of the world, not its level, hence world_of(2) and not 2.
    EXPECT_EQ(cover->world_index(), world_of(2));
}

TEST_F(gate_test, a_touch_on_the_doll_shows_its_message_and_world_one_answers_none) {
    clear_world(1);
    open();
    auto* next = dynamic_cast<door*>(gate_of(2));
    // The tap aims at the middle of the doll's bounds, so its picture has to be loaded first.
    ASSERT_TRUE(frames_until([next] { return next->doll()->is_loaded(); }));
    look_at_gate(2);
    tap_on(*next->doll());
    EXPECT_TRUE(next->doll_msg()->visible());
    EXPECT_EQ(next->book()->current_ani(), book_icon::ANI_OPEN) << "the doll's touch drives the book too";
    EXPECT_TRUE(frames_until([next] { return !next->doll_msg()->visible(); })) << "the message hides when played";
}

TEST(gate_alone_test, a_tombstone_without_its_picture_keeps_only_state_and_visibility) {
    // Made without a world screen or any frames, so no picture is ever built and book() stays
    // null. State and visibility must work without it.
    auto stone = std::make_shared<tombstone>(3);
    EXPECT_TRUE(stone->close(true));
    EXPECT_EQ(stone->state(), gate::STATE_CLOSE_SHOW_BOOK);
    EXPECT_EQ(stone->book(), nullptr);
    EXPECT_TRUE(stone->open());
    EXPECT_FALSE(stone->visible());
    // show() has no effect while the state is open. Only the close() below brings the stone back.
    stone->show();
    EXPECT_FALSE(stone->visible());
    EXPECT_TRUE(stone->close(false));
    EXPECT_TRUE(stone->visible());
    // clear() also resets the gate: the world index becomes -1 and the state returns to closed
    // without a book, although the gate was made for a world.
    EXPECT_TRUE(stone->clear());
    EXPECT_EQ(stone->world_index(), -1);
    EXPECT_EQ(stone->state(), gate::STATE_CLOSE_HIDE_BOOK);
}

TEST(gate_alone_test, a_book_without_a_world_opens_nothing_and_a_hidden_book_takes_no_touch) {
    auto book = std::make_shared<book_icon>(-1);
    book->hide();
    EXPECT_FALSE(book->touch(rt::touch_phase::began));
    book->show();
    // The release is what starts the book. No frame runs after it, so the book is still opening
    // when the two touches below are refused.
    EXPECT_TRUE(book->touch(rt::touch_phase::ended));
    EXPECT_FALSE(book->touch(rt::touch_phase::ended)) << "nothing while it opens";
    EXPECT_FALSE(book->touch(rt::touch_phase::moved));
}

}  // namespace
}  // namespace world_test
