/*
 * Dresses the two overview character views, the plain one and the front one, from small costume
 * tables and reads the result back from the skeleton's bones. Costume data flows from the piece
 * and set tables through full_set_manager to a view, which swaps the pictures on its armature.
 * Most tests get their view from loaded_view(), since dressing needs a loaded skeleton. The tables
 * and the manager are shared singletons, so the fixture loads its own rows for each test and ends
 * the trial set afterwards.
 */
#include "ui/figure/overview_character_abstract_gpu.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common_lib/skeleton_loader/skeleton_factory.h"
#include "logic/dress_room/full_set/data/local_data.h"
#include "logic/dress_room/full_set/full_set_manager.h"
#include "logic/dress_room/local_data.h"
#include "logic/table_file_fixture.h"
#include "runtime/skeleton/armature.h"
#include "runtime/skeleton/skeleton_clock.h"
#include "support/app/stepped_app.h"
#include "ui/figure/body.h"
#include "ui/figure/figure_enum.h"
#include "ui/popups/built_art.h"
#include "ui/util/skeleton/armature_set.h"

namespace ui::figure {
namespace {

using full_set_manager = logic::dress_room::full_set::full_set_manager;

// Small dress tables over the built skeleton packs: piece 0 is a head with
// the four plain faces, 1 the dress with the lantern and its glow, 2 the plain stick, 3 the magician's
// stick, 4 a cape, 5 a dress without the lantern; set 0 wears 0, 1, 2, set 1
// takes the magician's stick and set 2 has no stick at all.
class overview_character_test : public kolu_test::table_file_fixture {
protected:
    overview_character_test() {
        art_.unpack(dirs_.cache(), {"images/skeleton_anim/character/kolu1.pack",
                                    "images/skeleton_anim/character/kolu_front3.pack"});
        phone_.stage().add_child(holder_);
        // Each row pairs a bone type b_t with a picture tex, and the numbered pairs add more.
        // Piece 1 thus fills three bones: the body, the left hand's object and that object's
        // light. Piece 0 repeats one type four times, and those entries serve as faces.
        EXPECT_EQ(report::loaded, load(logic::dress_room::local_data::getInstance(),
                                       logic::dress_room::local_data::FILENAME, R"([
            {"index": 0, "tab": 0, "b_t": 0, "tex": "Head_s", "b_t2": 0, "tex2": "head_normal_help",
             "b_t3": 0, "tex3": "head_normal_sad", "b_t4": 0, "tex4": "head_normal_surp"},
            {"index": 1, "tab": 1, "b_t": 3, "tex": "body", "b_t2": 6, "tex2": "left_object_light", "b_t3": 7, "tex3": "light"},
            {"index": 2, "tab": 2, "b_t": 2, "tex": "stick"},
            {"index": 3, "tab": 2, "b_t": 2, "tex": "stick_magician"},
            {"index": 4, "tab": 1, "b_t": 4, "tex": "cape_red", "b_t2": 3, "tex2": "body"},
            {"index": 5, "tab": 1, "b_t": 3, "tex": "body"}
        ])"));
        // A set names its head, trunk and stick pieces by their index in the table above; -1
        // stands for no piece.
        EXPECT_EQ(report::loaded, load(logic::dress_room::full_set::data::local_data::getInstance(),
                                       logic::dress_room::full_set::data::local_data::FILENAME, R"([
            {"i": 0, "t_h": 0, "t_b": 1, "t_s": 2},
            {"i": 1, "t_h": 0, "t_b": 1, "t_s": 3},
            {"i": 2, "t_h": 0, "t_b": 5, "t_s": -1}
        ])"));
    }
    // A trial set would otherwise stay in the singleton and dress the views of the next test.
    ~overview_character_test() override { full_set_manager::getInstance().reset_trial(); }

    // Makes a view, listens and loads it, and runs the loop until it has loaded.
    template <class View>
    std::unique_ptr<View> loaded_view(double in_x = 0, double in_y = 0) {
        auto view = std::make_unique<View>(holder_, in_x, in_y);
        bool loaded = false;
        // Listening starts before init_armature_set() so that the event cannot be missed. The
        // subscription is declared after the flag it writes to, so it is dropped first when the
        // function returns.
        rt::subscription sub = view->add_listener(View::EVENT_LOADED, [&loaded](rt::event&) { loaded = true; });
        view->init_armature_set();
        for (int turn = 0; turn < 200 && !loaded; ++turn) phone_.frame();
        EXPECT_TRUE(loaded);
        return view;
    }

    // Whether the bone shows the part "parts/" + in_path of the view's skeleton.
    static bool shows(const overview_character_abstract_gpu& in_view, const char* in_bone, const std::string& in_path) {
        // The view must already have its armature set and skeleton, as both are followed without a
        // check.
        const auto& set = *in_view.armature_set();
        const rt::armature_bone* bone = set.armature()->bone(in_bone);
        // A bone that is hidden or has no picture shows nothing, whatever it wore before.
        if (!bone || !bone->visible() || !bone->display()) return false;
        auto expected =
            common_lib::skeleton_loader::skeleton_factory::getInstance().make_image(set.armature_name(), "parts/" + in_path);
        // The same texture object is expected from the factory for the same part, so identity is
        // enough.
        return expected && expected->get_texture() == bone->display()->get_texture();
    }
    static bool bone_visible(const overview_character_abstract_gpu& in_view, const char* in_bone) {
        // The bone has to exist in the skeleton; its pointer is used unchecked.
        return in_view.armature_set()->armature()->bone(in_bone)->visible();
    }

    ui_test::built_art art_;
    kolu_test::stepped_app phone_;
    std::shared_ptr<rt::container> holder_ = std::make_shared<rt::container>();
};

TEST_F(overview_character_test, a_view_puts_its_skeleton_off_the_given_point_only_at_construction) {
    // The constructor takes 30 off x and 25 off y, so this point puts the clip at 0, 0.
    auto view = loaded_view<overview_character_gpu>(30, 25);
    const auto& clip = view->armature_set()->armatureClip();
    ASSERT_EQ(holder_.get(), clip->parent());
    EXPECT_EQ(0, clip->x());
    EXPECT_EQ(0, clip->y());
    EXPECT_FALSE(clip->touchable());
    // set_pos() applies no such offset: the same numbers now land as given.
    EXPECT_TRUE(view->set_pos(30, 25));
    EXPECT_EQ(30, clip->x());
    EXPECT_EQ(25, clip->y());
    overview_character_front_gpu early(holder_, 0, -5);
    // The offset is there before any loading: 0 - 30 and -5 - 25 both give -30.
    EXPECT_EQ(-30, early.x());
    EXPECT_EQ(-30, early.y());
}

TEST_F(overview_character_test, before_loading_nothing_that_needs_the_skeleton_is_done_or_remembered) {
    overview_character_front_gpu view(holder_);
    EXPECT_FALSE(view.show());
    EXPECT_FALSE(view.stop());
    // A braced list evaluates its items in order, so each call is made once before the loop checks
    // the results.
    for (bool done : {view.refresh(), view.reset(), view.set_magic_stick(), view.reset_stick(), view.set_pos(1, 1),
                      view.change_costume(3), view.remove_refresh_events(), view.set_emotion(1)})
        EXPECT_FALSE(done);
    view.init_armature_set();
    // Only the armature set is needed for these.
    EXPECT_TRUE(view.show());
    // Showing and hiding work from the moment the set exists, while a costume change still has to
    // wait for the bones.
    EXPECT_TRUE(view.hide());
    EXPECT_FALSE(view.change_costume(3));
    // Cleared while loading: the late load is ignored.
    view.clear();
    // Gives the pending load time to finish, so an empty holder means that it was ignored and not
    // merely late.
    for (int turn = 0; turn < 50; ++turn) phone_.frame();
    EXPECT_EQ(0, holder_->num_children());
    EXPECT_EQ(nullptr, view.body());
}

TEST_F(overview_character_test, the_view_wears_the_equipped_set_and_follows_it_unless_told_not_to) {
    auto view = loaded_view<overview_character_gpu>();
    auto preview = loaded_view<overview_character_front_gpu>();
    // From here the preview keeps what it wears, while the other view goes on following the
    // equipped set.
    ASSERT_TRUE(preview->remove_refresh_events());
    for (const overview_character_abstract_gpu* dressed : {static_cast<overview_character_abstract_gpu*>(view.get()),
                                                           static_cast<overview_character_abstract_gpu*>(preview.get())}) {
        EXPECT_TRUE(shows(*dressed, "head", "f_head/Head_s"));
        EXPECT_TRUE(shows(*dressed, "stick", "f_stick/stick"));
        EXPECT_TRUE(shows(*dressed, "left_hand_object", "f_left_object/left_object_light"));
        EXPECT_TRUE(shows(*dressed, "left_hand_object2", "f_left_object/light"));
        // Set 0 has no piece for these bones, so they are hidden.
        EXPECT_FALSE(bone_visible(*dressed, "cape"));
        EXPECT_FALSE(bone_visible(*dressed, "muffler"));
    }
    EXPECT_EQ(0, view->body()->head_index());
    // The trial set reaches the listening view inside this call; no frame is stepped before the
    // checks.
    ASSERT_TRUE(full_set_manager::getInstance().set_trial(1));
    EXPECT_TRUE(shows(*view, "stick", "f_stick/stick_magician"));
    EXPECT_TRUE(shows(*preview, "stick", "f_stick/stick"));
    // The equipped set's stick back after a magic stick of the moment.
    EXPECT_TRUE(view->reset());
    // Takes the stick from the set in force, here the trial set 1, and not from set 0.
    EXPECT_TRUE(view->reset_stick());
    EXPECT_TRUE(shows(*view, "stick", "f_stick/stick_magician"));
    full_set_manager::getInstance().set_trial(2);
    // Set 2 names no stick, so there is nothing to put back; the call reports false and the plain
    // stick stays in hand.
    EXPECT_FALSE(view->reset_stick());
    EXPECT_TRUE(shows(*view, "stick", "f_stick/stick"));
    EXPECT_TRUE(view->set_magic_stick());
    EXPECT_FALSE(view->set_magic_stick()) << "no change the second time";
}

TEST_F(overview_character_test, a_head_pieces_entries_are_its_faces) {
    auto view = loaded_view<overview_character_front_gpu>();
    ASSERT_TRUE(view->reset());
    // -1 means that no head piece is worn; the emotions then use the plain faces.
    EXPECT_EQ(-1, view->body()->head_index());
    ASSERT_TRUE(view->set_emotion(figure_enum::EMOTION_SURPRISE));
    EXPECT_TRUE(shows(*view, "head", "f_head/head_normal_surp"));
    ASSERT_TRUE(view->change_costume(0));
    // From now on the faces come from the entries of piece 0: the first is the normal one, the
    // third the sad one.
    EXPECT_EQ(0, view->body()->head_index());
    EXPECT_TRUE(shows(*view, "head", "f_head/Head_s"));
    ASSERT_TRUE(view->set_emotion(figure_enum::EMOTION_SAD));
    EXPECT_TRUE(shows(*view, "head", "f_head/head_normal_sad"));
    // Piece 0 has four entries, so 5 finds no face. The call fails and the sad face stays.
    EXPECT_FALSE(view->set_emotion(5));
    EXPECT_TRUE(shows(*view, "head", "f_head/head_normal_sad"));
}

TEST_F(overview_character_test, a_trunk_piece_clears_what_another_costume_left_on_the_trunk) {
    auto view = loaded_view<overview_character_gpu>();
    ASSERT_TRUE(view->remove_refresh_events());
    // Piece 4 brings a cape and a body but no lantern, so the lantern of set 0's dress has to go.
    ASSERT_TRUE(view->change_costume(4));
    // The cape is on (its picture is not drawn yet, so the bone keeps none).
    EXPECT_TRUE(bone_visible(*view, "cape"));
    EXPECT_FALSE(bone_visible(*view, "left_hand_object"));
    ASSERT_TRUE(view->change_costume(5));
    // Piece 5 lists the body alone. The cape is cleared although the new piece never mentions it,
    // and the left hand returns to its plain picture.
    EXPECT_FALSE(bone_visible(*view, "cape"));
    EXPECT_TRUE(shows(*view, "body", "f_body/body"));
    EXPECT_TRUE(shows(*view, "left_hand", "f_left_hand/left_hand"));
    EXPECT_TRUE(view->change_costume(42)) << "a piece the table lacks changes nothing";
}

TEST_F(overview_character_test, an_attack_plays_once_then_the_run_resumes) {
    auto view = loaded_view<overview_character_gpu>();
    const auto& set = *view->armature_set();
    EXPECT_EQ("Normal", set.ani_name());
    ASSERT_TRUE(view->body()->set_attack_ani());
    EXPECT_EQ("Attack", set.ani_name());
    // The game's frame handler moves the skeletons; here the test does.
    for (int frame = 0; frame < 60; ++frame) rt::skeleton_clock::main().advance_sec(1.0 / 60);
    EXPECT_EQ("Normal", set.ani_name());
    EXPECT_TRUE(set.is_playing());
    ASSERT_TRUE(view->hide());
    // Hiding stops the animation as well as the drawing, and show() starts it again.
    EXPECT_FALSE(set.is_playing());
    ASSERT_TRUE(view->show());
    EXPECT_TRUE(set.is_playing());
}

}  // namespace
}  // namespace ui::figure
