/*
 * Walks a friend_list and its companions across a stepped stage and checks where they stand, which
 * views show and which faces they wear. The fixture unpacks the skeleton packs and puts the list
 * on the stage, and the views then load while frames are stepped. Position checks run straight
 * away, because places and walk steps do not need a loaded skeleton. Checks on pictures first step
 * frames until the armatures are there.
 */
#include "ui/figure/friend/friend_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common_lib/skeleton_loader/skeleton_factory.h"
#include "logic/table_file_fixture.h"
#include "ui/figure/friend/companion.h"
#include "runtime/skeleton/armature.h"
#include "support/app/stepped_app.h"
#include "ui/figure/friend/lily.h"
#include "ui/gpu/decoration.h"
#include "ui/popups/built_art.h"
#include "ui/util/skeleton/armature_set.h"

namespace ui::figure::friend_ {
namespace {

class friend_list_test : public kolu_test::table_file_fixture {
protected:
    // The member initializer has already built list_ when this body runs, so the packs land in the
    // cache after the list exists but before a test steps its first frame.
    friend_list_test() {
        art_.unpack(dirs_.cache(), {"images/skeleton_anim/pet/cook.pack", "images/skeleton_anim/pet/cooking_front.pack",
                                    "images/skeleton_anim/pet/lock_killer.pack",
                                    "images/skeleton_anim/pet/lock_killer_front.pack",
                                    "images/skeleton_anim/worldmap/world6/fairy.pack"});
        phone_.stage().add_child(list_);
    }
    // Clears the list while the stage and the unpacked art still exist, since members are
    // destroyed after this body.
    ~friend_list_test() override { list_->clear(); }

    // The armature is the last link to appear, so each earlier one is tested for null before it is
    // followed.
    static bool loaded(const std::shared_ptr<ui::gpu::decoration>& in_deco) {
        return in_deco && in_deco->armature_set() && in_deco->armature_set()->armature();
    }
    // Returns on the first frame where both views of both companions are loaded, and gives up
    // after 200 frames.
    void wait_for_views() {
        for (int turn = 0; turn < 200; ++turn) {
            if (loaded(list_->get_item(0)->front()) && loaded(list_->get_item(1)->front()) &&
                loaded(list_->get_item(0)->back()) && loaded(list_->get_item(1)->back()))
                return;
            phone_.frame();
        }
        FAIL() << "the companions' views never loaded";
    }
    // Whether the front view's head shows that part picture.
    static bool face_is(const companion& in_friend, const std::string& in_texture) {
        const auto& set = *in_friend.front()->armature_set();
        const rt::armature_bone* head = set.armature()->bone(companion::BONE_HEAD);
        auto expected = common_lib::skeleton_loader::skeleton_factory::getInstance().make_image(
            set.armature_name(), "parts/" + in_texture);
        // Compares texture objects, not names. A part that cannot be made counts as a mismatch
        // instead of matching an empty head.
        return head && head->display() && expected && expected->get_texture() == head->display()->get_texture();
    }

    ui_test::built_art art_;
    kolu_test::stepped_app phone_;
    std::shared_ptr<friend_list> list_ = std::make_shared<friend_list>();
};

TEST_F(friend_list_test, the_end_walk_goes_to_the_middle_then_up_and_ends_with_the_lock_killer) {
    list_->show();
    ASSERT_TRUE(list_->set_result(true));
    auto cook = list_->get_item(friend_list::TYPE_COOK);
    auto killer = list_->get_item(friend_list::TYPE_LOCK_KILLER);
    EXPECT_EQ(companion::LOCATION_LEFT, cook->location());
    EXPECT_EQ(120, cook->x());
    EXPECT_EQ(555, killer->x());
    EXPECT_EQ(-160, cook->y());
    EXPECT_EQ(-160, killer->y());
    // Index 2 is past the two companions and gives null.
    EXPECT_EQ(nullptr, list_->get_item(2));

    // Equal steps: the cook passes x 300 after 19 of 10 units, the lock
    // killer, at 0.8 of the pace, falls below 320 only after 30.
    int cook_turned = 0;
    int killer_turned = 0;
    for (int step = 1; step <= 40; ++step) {
        list_->result_move(10);
        // Zero means not turned yet, which is why steps count from 1 and the first turning step is
        // kept.
        if (!cook_turned && companion::RESULT_STEP2 == cook->result_step()) cook_turned = step;
        if (!killer_turned && companion::RESULT_STEP2 == killer->result_step()) killer_turned = step;
    }
    // 120 + 18 * 10 is exactly 300 and does not turn the cook; step 19 reaches 310 and does.
    EXPECT_EQ(19, cook_turned);
    // 555 - 29 * 8 is 323, still short; step 30 gives 315.
    EXPECT_EQ(30, killer_turned);
    // The turning step itself does not climb, so steps 20 to 40 make 21 climbs of 10.
    EXPECT_EQ(-160 - 210, cook->y());
    // Steps 31 to 40 climb the full 10 each: the slower pace applies to the sideways walk, not to
    // the climb.
    EXPECT_EQ(-160 - 100, killer->y());
    EXPECT_FALSE(list_->did_arrive());
    // The cook is long there; the list waits for the lock killer.
    for (int step = 0; step < 3; ++step) list_->result_move(10);
    EXPECT_FALSE(list_->did_arrive());
    // Three more steps brought the lock killer from -260 to -290; this one reaches -300, where the
    // list counts as arrived.
    list_->result_move(10);
    EXPECT_EQ(-300, killer->y());
    EXPECT_TRUE(list_->did_arrive());
}

TEST_F(friend_list_test, hidden_companions_stay_put_and_placing_keeps_the_axis_given_as_minus_one) {
    list_->show();
    list_->reset_pos(400);
    EXPECT_EQ(120, list_->get_item(0)->x());
    EXPECT_EQ(400, list_->get_item(1)->y());
    list_->get_item(1)->hide();
    // The move still succeeds with one companion hidden; the shown one goes from 400 to 450.
    EXPECT_TRUE(list_->move(50));
    EXPECT_EQ(450, list_->get_item(0)->y());
    EXPECT_EQ(400, list_->get_item(1)->y());

    EXPECT_TRUE(list_->set_item_pos(0, -1, 200));
    EXPECT_EQ(120, list_->get_item(0)->x());
    EXPECT_EQ(200, list_->get_item(0)->y());
    EXPECT_FALSE(list_->set_item_pos(2, 10, 10));

    // Shown without its companions: the fairy alone on an opaque list.
    list_->hide();
    // A faded list makes the later alpha check prove that show() restores full opacity.
    list_->set_alpha(0.3);
    list_->lily()->show();
    list_->show(false);
    EXPECT_TRUE(list_->visible());
    EXPECT_EQ(1, list_->alpha());
    EXPECT_FALSE(list_->get_item(0)->visible());
    EXPECT_TRUE(list_->move(20));
    // The list's move carries the fairy too, from 0 to 20.
    EXPECT_EQ(20, list_->lily()->y());
}

TEST_F(friend_list_test, the_views_turn_and_the_faces_cry_once_loaded) {
    wait_for_views();
    list_->show();
    for (const auto& each : list_->companions()) {
        EXPECT_TRUE(each->front()->visible());
        EXPECT_FALSE(each->back()->visible());
        EXPECT_TRUE(face_is(*each, companion::TEXTURE_HEAD));
    }
    list_->set_fail();
    for (const auto& each : list_->companions()) EXPECT_TRUE(face_is(*each, companion::TEXTURE_CRY));
    list_->set_view(false);
    for (const auto& each : list_->companions()) {
        EXPECT_FALSE(each->front()->visible());
        EXPECT_TRUE(each->back()->visible());
    }
    // The back views stand at their own offsets, the lock killer's larger.
    EXPECT_EQ(20, list_->get_item(0)->back()->x());
    EXPECT_EQ(1.4, list_->get_item(1)->back()->scale_x());
    list_->set_view(true);
    // Turning back to the front puts the plain head on again; the crying face from set_fail() does
    // not survive the turn.
    for (const auto& each : list_->companions()) EXPECT_TRUE(face_is(*each, companion::TEXTURE_HEAD));
}

TEST_F(friend_list_test, the_fairy_is_made_on_request_and_takes_its_pictures_once_loaded) {
    auto fairy = list_->lily();
    EXPECT_EQ(fairy, list_->lily());
    EXPECT_FALSE(fairy->set_texture(lily::TEX_BACK));
    // The fairy needs its own wait, as wait_for_views() looks at the companions alone.
    for (int turn = 0; turn < 200 && !loaded(fairy->deco()); ++turn) phone_.frame();
    ASSERT_TRUE(loaded(fairy->deco()));
    EXPECT_FALSE(fairy->set_texture(""));
    EXPECT_TRUE(fairy->set_texture(lily::TEX_BACK));
    EXPECT_TRUE(fairy->set_texture(lily::TEX_EMPTY));
    EXPECT_TRUE(list_->clear_lily());
    EXPECT_FALSE(list_->clear_lily());
}

TEST_F(friend_list_test, a_cleared_list_holds_nothing) {
    EXPECT_TRUE(list_->clear());
    EXPECT_EQ(nullptr, list_->get_item(0));
    EXPECT_FALSE(list_->did_arrive());
    EXPECT_FALSE(list_->hide_vec());
    EXPECT_FALSE(list_->set_item_pos(0, 1, 1));
    // With no companions left a walk step still reports success. The destructor then clears the
    // list a second time.
    EXPECT_TRUE(list_->result_move(10));
    EXPECT_EQ(0, list_->num_children());
}

}  // namespace
}  // namespace ui::figure::friend_
