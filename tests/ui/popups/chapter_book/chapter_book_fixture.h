/*
 * Puts the records into a chosen state and opens the chapter book on them, so that a test can
 * compare its rows and buttons with those records. Tests name a world by its level; world_of()
 * turns that into the index that the records, the table and the popup payloads take, and the other
 * helpers go through it. Derived fixtures load the tables after this SetUp, which has to happen
 * before row_of() is used. The usual order is records first, then open_book(), then the row
 * helpers on the book it returns.
 */
#pragma once
// The world map shown offline with the chapter popups registered, and the
// records the chapter book reads: the stars of a world, the player's gold
// and rubies.
#include <gtest/gtest.h>

#include <set>

#include "common_lib/layer/gpu/layer_manager.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/user/user_data.h"
#include "logic/world/info/world_info_manager.h"
#include "logic/world/local_data.h"
#include "runtime/skeleton/skeleton_clock.h"
#include "stages/world/world_fixture.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popups/book_cover/book_cover.h"
#include "ui/popups/chapter_book/btn_enter.h"
#include "ui/popups/chapter_book/chapter_book.h"
#include "ui/popups/chapter_book/chapter_page.h"
#include "ui/popups/chapter_book/chapter_popups.h"
#include "ui/popups/chapter_book/condition/check_box.h"
#include "ui/popups/chapter_book/condition/condition_enum.h"
#include "ui/popups/chapter_book/condition/condition_list.h"
#include "ui/popups/chapter_book/condition/item/condition_gold.h"
#include "ui/popups/chapter_book/condition/item/condition_star.h"

namespace chapter_book_test {

using ui::popup::gpu::popup_enums;
using ui::popups::chapter_book::chapter_book;
namespace condition = ui::popups::chapter_book::condition;

struct chapter_book_fixture : world_test::world_fixture {
    void SetUp() override {
        world_fixture::SetUp();
        ui::popups::chapter_book::chapter_popups::install();
        // Each drawn frame moves the skeleton clock on by a sixtieth of a second, so 60 frames are
        // one second of animation however fast the test runs.
        skeleton_clock_ = kolu_test::game_screens::gpu()->add_listener(
            rt::display_events::ENTER_FRAME, [](rt::event&) { rt::skeleton_clock::main().advance_sec(1.0 / 60); });
    }
    void TearDown() override {
        // Thirty frames let a popup that is still closing move on before the rest are removed, and
        // the removal comes before the base fixture takes its own parts down.
        frames(30);
        for (unsigned kind : {popup_enums::POPUP_BOOK_COVER, popup_enums::POPUP_CHAPTER_BOOK, popup_enums::POPUP_COMMON,
                              popup_enums::POPUP_START_INFO})
            popups().remove_item(kind);
        world_fixture::TearDown();
    }

    static ui::popup::gpu::popup_manager& popups() { return ui::popup::gpu::popup_manager::getInstance(); }
    static logic::world::info::world_info_manager& worlds() { return logic::world::info::world_info_manager::getInstance(); }
    static std::int32_t world_of(std::uint32_t in_level) { return worlds().get_index(in_level); }
    // Dereferences the table's answer without a check, so the level must have a row in the loaded
    // table.
    static const logic::world::data::world_data& row_of(std::uint32_t in_level) {
        return *logic::world::local_data::getInstance().get_data_using_index(static_cast<std::uint32_t>(world_of(in_level)));
    }
    // The book of a world measures the stars of the world before it: a test on world 2 sets the
    // stars of world 1 and compares them with the need_star() of row 2.
    static void set_stars(std::uint32_t in_level, std::uint32_t in_star) {
        worlds().get_data(static_cast<std::uint32_t>(world_of(in_level)))->set_star(in_star);
    }
    static void set_money(double in_gold, double in_ruby) {
        logic::user::user_data::getInstance().set_gold(in_gold);
        logic::user::user_data::getInstance().set_ruby(in_ruby);
    }
    // Static, like the other record helpers, so that lambdas without a capture can call it in a
    // wait.
    static bool is_up(unsigned in_kind) { return popups().is_show(in_kind); }

    // The chapter book of the world of that level, built and filled.
    std::shared_ptr<chapter_book> open_book(std::uint32_t in_level) {
        // The payload is the world's index, not its level. The frames after the popup is up let it
        // settle; a caller still asserts the pointer before using it.
        EXPECT_TRUE(popups().show(popup_enums::POPUP_CHAPTER_BOOK, rt::payload(world_of(in_level))));
        EXPECT_TRUE(frames_until([] { return is_up(popup_enums::POPUP_CHAPTER_BOOK); }));
        frames(40);
        return find_popup<chapter_book>();
    }
    // The cast gives null if the row at that place is of another class.
    static condition::item::condition_star* star_row(chapter_book& in_book) {
        return dynamic_cast<condition::item::condition_star*>(in_book.conditions()->row(condition::condition_enum::TYPE_STAR));
    }
    static condition::item::condition_gold* gold_row(chapter_book& in_book) {
        return dynamic_cast<condition::item::condition_gold*>(in_book.conditions()->row(condition::condition_enum::TYPE_GOLD));
    }
    static bool ticked(condition::item::condition_abstract* in_row) {
        return condition::check_box::STATE_SUCCESS == in_row->box()->state();
    }
    // A press and release on the middle of a display object.
    void tap_on(const rt::display_object& in_object) {
        // The middle of the box is what gets tapped: a box at x 100 with width 40 is tapped at
        // 120. The frame that follows lets the tap take effect before the next check.
        const rt::rect box = in_object.bounds_in(nullptr);
        phone_.app().tap_px(box.x + box.width / 2, box.y + box.height / 2);
        frames(1);
    }
    // A tap sent before the layers accept touches again would be lost, so tests assert this wait
    // before they tap a popup that has just opened.
    bool touchable_now() {
        return frames_until([] { return common_lib::layer::gpu::layer_manager::getInstance()->lower_touchable(); });
    }

    rt::subscription skeleton_clock_;
};

}  // namespace chapter_book_test
