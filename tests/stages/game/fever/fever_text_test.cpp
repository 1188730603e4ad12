// The fever word on the stepped skeleton clock: it waits hidden for its
// file, plays the level's badge, keeps a badge already shown, and tells
// the fever-start state when it has played.
#include "stages/game/fever/fever_text.h"

#include <gtest/gtest.h>

#include <memory>

#include "conf.h"
#include "logic/enums.h"
#include "runtime/display/asset_registry.h"
#include "runtime/skeleton/armature.h"
#include "runtime/skeleton/skeleton_clock.h"
#include "stages/game/fever/logic/fever_manager.h"
#include "stages/game/game_ui/hud_stand.h"
#include "support/resource_dirs.h"
#include "ui/util/skeleton/armature_set.h"

namespace {

using stages::game::fever::fever_text;
using stages::game::fever::logic::fever_manager;

// The skeleton's file is unpacked into a cache folder and the resource root is pointed there
// before the word goes on the stage. Completion is counted through the shared fever_manager, since
// that is where the word reports it.
class fever_text_test : public hud_test::hud_stand {
protected:
    fever_text_test() {
        art_.unpack(dirs_.cache(), {std::string("images/") + fever_text::FILE});
        conf::set_cdnurl(dirs_.cache().string() + "/");
        completed_ = fever_manager::getInstance().add_listener(fever_manager::EVENT_FEVER_TEXT_COMPLETE,
                                                               [this](rt::event&) { ++completions_; });
    }
    ~fever_text_test() override { word_->clear(); }

    // Adds the word to the stage and lets its file load. A test that leaves this out works with a
    // word that has no skeleton.
    void put_on_screen() {
        phone_.stage().add_child(word_);
        kolu_test::resource_dirs::settle();
        ASSERT_TRUE(word_->is_loaded());
    }
    // Follows the skeleton down to the picture on the level bone, so the word must be loaded. It
    // returns a reference to the bone's own pointer, which may change with the next show.
    const std::shared_ptr<rt::image>& level_part() const {
        return word_->armature_set()->armature()->bone(fever_text::LEVEL_PART)->display();
    }
    std::shared_ptr<rt::texture> picture(const std::string& in_name) const {
        return rt::asset_registry::main().get_atlas(fever_text::ARMATURE_NAME)->get_texture(in_name);
    }

    kolu_test::resource_dirs dirs_;
    std::shared_ptr<fever_text> word_ = std::make_shared<fever_text>();
    rt::subscription completed_;
    int completions_ = 0;
};

TEST_F(fever_text_test, it_waits_hidden_plays_once_then_tells_the_fever_and_hides) {
    put_on_screen();
    EXPECT_FALSE(word_->visible());
    EXPECT_FALSE(word_->is_playing());
    // -1 stands for no level picture set yet.
    EXPECT_EQ(-1, word_->level());

    word_->show(0);
    EXPECT_TRUE(word_->visible());
    EXPECT_TRUE(word_->is_playing());
    EXPECT_EQ(picture("parts/Level 1"), level_part()->get_texture());
    rt::skeleton_clock::main().advance_sec(1.2);
    EXPECT_EQ(0, completions_) << "still holding";
    EXPECT_TRUE(word_->visible());
    // The word ends between 1.2 and 1.6 seconds, and it reports and hides in the same step.
    rt::skeleton_clock::main().advance_sec(0.4);
    EXPECT_EQ(1, completions_);
    EXPECT_FALSE(word_->visible());
    EXPECT_FALSE(word_->is_playing());

    word_->show(1);
    EXPECT_TRUE(word_->is_playing()) << "the next fever plays it again";
    word_->hide();
    EXPECT_FALSE(word_->is_playing());
    EXPECT_EQ(1, completions_) << "a hide is no completion";
}

TEST_F(fever_text_test, levels_past_the_fifth_badge_show_the_fifth_and_a_repeated_level_keeps_its_picture) {
    put_on_screen();
    struct shown {
        std::int32_t level;
        const char* picture;
    };
    // Levels count from 0 and the pictures from 1, so level 3 shows Level 4. Level 7 shows the
    // fifth badge, but level() still answers 7.
    for (const shown& each : {shown{0, "parts/Level 1"}, shown{3, "parts/Level 4"}, shown{4, "parts/Level 5"},
                              shown{7, "parts/Level 5"}}) {
        word_->show(each.level);
        EXPECT_EQ(picture(each.picture), level_part()->get_texture()) << each.level;
        EXPECT_EQ(each.level, word_->level());
        word_->hide();
    }
    word_->show(2);
    // This is a copy of the pointer and not a reference, so the check below compares the old image
    // object with the current one. An equal texture in a new image would fail it.
    const std::shared_ptr<rt::image> first = level_part();
    word_->hide();
    word_->show(2);
    EXPECT_EQ(first, level_part()) << "the part keeps the picture it has";
    EXPECT_EQ(picture("parts/Level 3"), level_part()->get_texture());
}

TEST_F(fever_text_test, a_word_without_its_file_does_not_hold_the_fever_up) {
    // The word was never put on the stage, so nothing can play. It reports completion inside show,
    // or a fever waiting for the word would never go on.
    word_->show(1);
    EXPECT_EQ(1, completions_);
    EXPECT_FALSE(word_->visible());
    EXPECT_EQ(-1, word_->level()) << "no picture was set";
}

TEST_F(fever_text_test, clear_releases_the_skeleton_and_forgets_the_level) {
    put_on_screen();
    word_->show(3);
    EXPECT_TRUE(word_->clear());
    EXPECT_FALSE(word_->is_loaded());
    EXPECT_EQ(-1, word_->level());
    EXPECT_EQ(0, word_->num_children());
    // Two seconds is longer than the whole word plays, so a completion still pending would have
    // arrived.
    rt::skeleton_clock::main().advance_sec(2);
    EXPECT_EQ(0, completions_) << "a cleared word tells nothing";
}

TEST_F(fever_text_test, the_word_reads_over_a_busy_board) {
    logic::enums::init_layout(768, 1366, 1.0 / 60);
    lay_busy_board();
    put_on_screen();
    word_->show(2);
    // At 0.7 seconds the word is still on screen, well before its end. The frame after it brings
    // the stage up to date for the picture.
    rt::skeleton_clock::main().advance_sec(0.7);
    phone_.frame();
    shoot("fever_text.png");
}

}  // namespace
