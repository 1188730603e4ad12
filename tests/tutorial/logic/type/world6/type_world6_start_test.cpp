// World 6's opening on the real screens: shown with world 6's first stage
// to play, the map leaves for the prologue screen's world 6 pictures; their
// start button on the last page, or their skip confirmed, brings the map
// back, where the companions talk beside the heroine and the first stage's
// start info opens. The story is marked told as it starts, so one cut
// short is not told again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "../map_story_fixture.h"
#include "common_lib/stage/stage_enum.h"
#include "logic/help/help_enum.h"
#include "logic/help/help_manager.h"
#include "stages/prologue/prologue.h"
#include "stages/prologue/skip.h"
#include "stages/prologue/skip_popup.h"
#include "stages/prologue/stage_prologue.h"
#include "support/built_archive.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/type/world6/type_world6_start.h"
#include "tutorial/ui/tutorial.h"
#include "ui/figure/friend/friend_list.h"
#include "ui/util/gpu/button.h"
#include "ui/popup/gpu/popup_enums.h"

namespace tutorial_test {
namespace {

using common_lib::stage::stage_enum;
using tutorial::logic::tutorial_enum;
using tutorial::logic::type::world6::type_world6_start;

// Adds the prologue screen to the map story fixture. The tests share one path:
// open_to_the_pictures() goes from the map to the loaded pages, tap_on() works that screen's
// buttons, and back_on_the_map() waits for the story's first line after the return.
struct type_world6_start_test : map_story_fixture {
    void SetUp() override {
        map_story_fixture::SetUp();
        // A fatal assertion in the base SetUp() only returns from that function, so its failure
        // has to be looked up here before the half-built fixture is used.
        if (HasFatalFailure()) return;
        // The pages are written during set-up because the tests go straight to the prologue
        // screen, which isn't counted as shown until its pages are loaded. The wrapper is needed
        // as an ASSERT inside the helper leaves only the helper.
        ASSERT_NO_FATAL_FAILURE(unpack_world6_pages());
        reach_world(6);
    }
    // The pictures the prologue screen shows for this story, as built.
    void unpack_world6_pages() {
        std::string error;
        const auto archive = kolu_test::built_archive_files(error);
        ASSERT_TRUE(error.empty()) << error;
        for (const auto& [name, data] : archive) {
            if (!name.starts_with("images/prologue/")) continue;
            // The archive name is kept as the relative path, so images/prologue/a.png would land
            // at images/prologue/a.png under the cache folder. Its folders are made first, since
            // an ofstream creates none.
            const std::filesystem::path target = dirs_.cache() / name;
            std::filesystem::create_directories(target.parent_path());
            // The stream is a temporary, so it is flushed and closed at the end of this statement,
            // before the next entry is handled.
            std::ofstream(target, std::ios::binary)
                .write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
        }
    }
    static bool told() {
        return logic::help::help_manager::getInstance().is_exist(logic::help::help_enum::TYPE_STORY_WORLD6_START);
    }
    // Null when the screen manager has no such stage or it is of another type. pictures_shown()
    // checks for that; the tests use the result unchecked, and so only after
    // open_to_the_pictures() has succeeded.
    static std::shared_ptr<stages::prologue::stage_prologue> pictures() {
        return std::dynamic_pointer_cast<stages::prologue::stage_prologue>(screens()->get_stage(stage_enum::ID_PROLOGUE));
    }
    static bool pictures_shown() {
        // The order of the checks matters: the stage and its page holder are tested for null
        // before they are read. Loading counts as done only when the declared page count equals
        // the number of pages held.
        auto s = pictures();
        return s && s->visible() && common_lib::stage::stage_abstract::COMPLETE_LOAD == s->loading_state() &&
               s->pages() && s->pages()->page_count() == static_cast<int>(s->pages()->pages().size());
    }
    void tap_on(const rt::display_object& in_object) {
        // The box is measured once in stage coordinates and its centre used for both press and
        // release: x 100 and width 40 give 120. A frame after each lets the screen run between the
        // two.
        const rt::rect box = in_object.bounds_in(&phone_.app().stage());
        phone_.app().app().pointer_down(box.x + box.width / 2, box.y + box.height / 2);
        phone_.frame();
        phone_.app().app().pointer_up(box.x + box.width / 2, box.y + box.height / 2);
        phone_.frame();
    }
    // The map shown: the story starts and leaves for its pictures.
    void open_to_the_pictures() {
        ASSERT_TRUE(screens()->change_stage(stage_enum::ID_WORLD));
        ASSERT_TRUE(frames_until([] { return stage_enum::ID_PROLOGUE == screens()->current_stage_id(); }));
        ASSERT_TRUE(lessons().is_playing(tutorial_enum::TYPE_WORLD6_START));
        ASSERT_TRUE(frames_until(pictures_shown));
        frames(10);
    }
    // Back on the map, the story at its first line there.
    void back_on_the_map() {
        ASSERT_TRUE(frames_until([] {
            // All three must hold in the same frame: the map is shown, the story has reached the
            // narration step, and the mask takes touches, so that a tap made next finds a line
            // waiting.
            return shown() && type_world6_start::STEP_NARRATION == lessons().current_step() &&
                   lessons().tutorial()->listens_to_mask();
        }));
        EXPECT_TRUE(lessons().is_playing(tutorial_enum::TYPE_WORLD6_START));
    }
};

TEST_F(type_world6_start_test, the_dream_pictures_lead_back_to_the_map_where_the_companions_talk_and_the_first_stage_opens) {
    // Recording starts before the story does, so the count of start info popups at the end covers
    // the whole run.
    record_popups();
    ASSERT_NO_FATAL_FAILURE(open_to_the_pictures());
    EXPECT_TRUE(told()) << "marked as the story starts";
    EXPECT_EQ(type_world6_start::STEP_SHOW_CARTOON, lessons().current_step());
    const auto& pages = pictures()->pages();
    EXPECT_EQ(stages::prologue::prologue::WORLD6_PAGE_COUNT, pages->page_count());
    EXPECT_NE(std::string::npos, pages->page_path().find(stages::prologue::prologue::WORLD6_FOLDER));
    EXPECT_FALSE(lessons().tutorial()->listens_to_mask()) << "the pictures' buttons take the touches";
    save_shot("tuto_world6_prologue.png");
    while (!pictures()->pages()->is_last_page()) tap_on(*pictures()->right_arrow());
    EXPECT_EQ(type_world6_start::STEP_SHOW_CARTOON, lessons().current_step()) << "leafing takes it on no step";
    tap_on(*pictures()->start_button());
    ASSERT_NO_FATAL_FAILURE(back_on_the_map());

    EXPECT_TRUE(map()->friend_list()->visible()) << "the companions beside her";
    ASSERT_TRUE(play_through());
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(type_world6_start::STEP_SHOW_START_INFO, steps.back());
    const auto start_infos = popups_of(ui::popup::gpu::popup_enums::POPUP_START_INFO);
    ASSERT_EQ(1u, start_infos.size());
    EXPECT_EQ(map()->current_challenge_stage_index(), start_infos[0]["stage_index"].as_int(-1));

    screens()->change_stage(stage_enum::ID_IDLE);
    frames(2);
    open();
    EXPECT_FALSE(lessons().is_playing()) << "a later visit tells it no more";
}

TEST_F(type_world6_start_test, skipping_the_pictures_goes_on_the_same_way_as_their_last_page) {
    ASSERT_NO_FATAL_FAILURE(open_to_the_pictures());
    tap_on(*pictures()->skip_button());
    // The popup may not exist yet in the frames after the tap, so its pointer is tested before its
    // visibility.
    ASSERT_TRUE(frames_until([] { return pictures()->confirm() && pictures()->confirm()->visible(); }));
    frames(40);
    tap_on(*pictures()->confirm()->yes_button());
    ASSERT_NO_FATAL_FAILURE(back_on_the_map());
    EXPECT_TRUE(map()->friend_list()->visible());
}

TEST_F(type_world6_start_test, a_story_cut_short_in_the_talk_is_not_told_again) {
    ASSERT_NO_FATAL_FAILURE(open_to_the_pictures());
    while (!pictures()->pages()->is_last_page()) tap_on(*pictures()->right_arrow());
    tap_on(*pictures()->start_button());
    ASSERT_NO_FATAL_FAILURE(back_on_the_map());
    tap(384, 600);
    frames(5);
    // The program closed here.
    lessons().end();
    // Ending early doesn't undo the mark, unlike the openings of worlds 3 and 5, which are still
    // untold after being cut short.
    EXPECT_TRUE(told());
    screens()->change_stage(stage_enum::ID_IDLE);
    frames(2);
    open();
    EXPECT_FALSE(lessons().is_playing());
    // A restarted story would have switched to the prologue screen, so the current stage is
    // checked as well as the playing state.
    EXPECT_EQ(stage_enum::ID_WORLD, screens()->current_stage_id()) << "no pictures either";
}

// Here the story ends while the prologue screen is still the current one, before any return to the
// map, which shows that the mark doesn't depend on the pictures being finished.
TEST_F(type_world6_start_test, a_story_cut_short_in_the_pictures_is_not_told_again) {
    ASSERT_NO_FATAL_FAILURE(open_to_the_pictures());
    lessons().end();
    EXPECT_TRUE(told());
    screens()->change_stage(stage_enum::ID_IDLE);
    frames(2);
    open();
    EXPECT_FALSE(lessons().is_playing());
}

}  // namespace
}  // namespace tutorial_test
