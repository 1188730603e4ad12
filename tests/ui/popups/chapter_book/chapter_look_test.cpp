// Screenshots of the way into a locked world, to look at: the closed gate
// with its book on the map, the book cover and the chapter book.
#include "ui/popups/chapter_book/chapter_book_fixture.h"

#include "stages/world/worldmap/map/gate/gate.h"
#include "stages/world/worldmap/map/map_abstract.h"
#include "support/screenshot_file.h"

namespace chapter_book_test {
namespace {

// Leaves open() to the tests, unlike the offline fixture of the book: the stars and cleared stages
// have to be in the records before the map is built from them.
struct chapter_look_test : chapter_book_fixture {
    void SetUp() override {
        chapter_book_fixture::SetUp();
        ASSERT_TRUE(load_tables());
    }
    void shot(const char* in_name) { kolu_test::save_screenshot(phone_.app().screenshot(), in_name); }
};

// World 1 cleared: the heroine waits before world 2's closed gate.
void clear_world_1(const logic::world::data::world_data& in_world) {
    // Gives two stars to each stage reached by first links from the root; the set stops the walk
    // if the links come back to a stage already seen.
    std::set<const logic::world::connection_data*> seen;
    for (auto* node = in_world.root_stage(); node && seen.insert(node).second; node = node->first_next())
        logic::stage_data::info::stage_info_manager::getInstance().get_data(static_cast<std::uint32_t>(node->index()))->set_info(100, 2);
}

TEST_F(chapter_look_test, the_locked_gate_looks_finished) {
    clear_world_1(row_of(1));
    set_stars(1, 30);
    set_money(1200, 3);
    open();
    // The shot waits until no map background is still loading, then 60 frames more, so that no
    // half-loaded map is saved.
    ASSERT_TRUE(frames_until([] { return 0 == map()->bg_loading_count(); }));
    frames(60);
    ASSERT_NE(map()->get_map_using_world_level(2)->gate(), nullptr);
    EXPECT_TRUE(map()->get_map_using_world_level(2)->gate()->is_book_shown());
    shot("worldmap_locked_gate.png");
}

TEST_F(chapter_look_test, the_book_cover_looks_finished) {
    clear_world_1(row_of(1));
    set_stars(1, 30);
    set_money(1200, 3);
    open();
    ASSERT_TRUE(popups().show(popup_enums::POPUP_BOOK_COVER, rt::payload(world_of(2))));
    ASSERT_TRUE(frames_until([] { return is_up(popup_enums::POPUP_BOOK_COVER); }));
    frames(60);
    shot("book_cover.png");
}

// With 30 stars and 1200 gold the book is taken in its short state; the test below raises these to
// 45 and 5000 for the met one.
TEST_F(chapter_look_test, the_chapter_book_short_of_its_conditions_looks_finished) {
    clear_world_1(row_of(1));
    set_stars(1, 30);
    set_money(1200, 3);
    open();
    auto book = open_book(2);
    ASSERT_NE(book, nullptr);
    // Without this wait the shot could show the page before its picture has arrived.
    ASSERT_TRUE(frames_until([&] { return book->page()->picture() != nullptr; }));
    frames(40);
    shot("chapter_book_short.png");
}

// Nothing here asserts that the conditions are met: the amounts decide it, so a change to the
// table's needs may call for new ones.
TEST_F(chapter_look_test, the_chapter_book_with_its_conditions_met_looks_finished) {
    clear_world_1(row_of(1));
    set_stars(1, 45);
    set_money(5000, 3);
    open();
    auto book = open_book(2);
    ASSERT_NE(book, nullptr);
    ASSERT_TRUE(frames_until([&] { return book->page()->picture() != nullptr; }));
    frames(40);
    shot("chapter_book_open.png");
}

}  // namespace
}  // namespace chapter_book_test
