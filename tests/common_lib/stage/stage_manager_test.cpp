/*
 * Checks how the stage manager makes the seven screens and switches between them. Screen classes
 * are registered by id first, and putting the manager on its layer creates the screens, all
 * invisible. A switch changes the current and previous ids at once, but a screen that has content
 * builds it in a later frame and becomes visible only then, so the tests call phone.frame()
 * between a switch and what it should lead to. Leaving a screen by a switch tears its content
 * down, while hiding it does not.
 */
#include "common_lib/stage/stage_manager.h"

#include <gtest/gtest.h>

#include <memory>

#include "common_lib/stage/stage_screen.h"
#include "stages/idle/stage_idle.h"
#include "support/app/game_screens.h"

namespace {

using common_lib::stage::stage_abstract;
using common_lib::stage::stage_enum;
using common_lib::stage::stage_id;
using common_lib::stage::stage_screen;
using kolu_test::game_screens;

// get_stage() returns the general stage type, but content() is reached through stage_screen. The
// result is null if the id has no screen or the screen is of another class.
std::shared_ptr<stage_screen> screen(stage_id in_id) {
    return std::dynamic_pointer_cast<stage_screen>(game_screens::screens()->get_stage(in_id));
}

TEST(stage_manager, makes_the_seven_screens_invisible_in_id_order_when_put_on_layer_0) {
    game_screens phone;
    // Before the manager is put on its layer there are no screens, even for a valid id.
    EXPECT_EQ(nullptr, game_screens::screens()->get_stage(stage_enum::ID_WORLD));
    auto screens = phone.add_screens();
    ASSERT_EQ(7, screens->num_children());
    for (unsigned id = 1; id <= 7; ++id) {
        auto s = screens->get_stage(stage_id{id});
        ASSERT_NE(nullptr, s) << id;
        // Ids start at 1 and child indexes at 0, so id 7 is child 6. The ids 0 and 8 just outside
        // the range give null below.
        EXPECT_EQ(static_cast<int>(id) - 1, screens->child_index(s.get()));
        EXPECT_FALSE(s->visible());
        EXPECT_EQ(stage_abstract::NOT_LOADED, s->loading_state());
    }
    EXPECT_NE(nullptr, std::dynamic_pointer_cast<stages::idle::stage_idle>(screens->get_stage(stage_enum::ID_IDLE)));
    EXPECT_EQ(nullptr, screens->get_stage(stage_id{0}));
    EXPECT_EQ(nullptr, screens->get_stage(stage_id{8}));
    EXPECT_EQ(stage_enum::ID_NONE, screens->current_stage_id());
}

TEST(stage_manager, a_screen_folder_gives_its_id_a_class_before_the_screens_are_made) {
    struct field_screen : common_lib::stage::stage_screen {};
    game_screens phone;
    auto& screens = game_screens::screens();
    const auto make_field = [] { return std::make_shared<field_screen>(); };
    // Registration is refused for an id outside 1 to 7 and for an empty maker. At the end of the
    // test a valid pair is refused as well, because the screens exist by then.
    EXPECT_FALSE(screens->add_screen(stage_id{0}, make_field));
    EXPECT_FALSE(screens->add_screen(stage_id{8}, make_field));
    EXPECT_FALSE(screens->add_screen(stage_enum::ID_FIELD, nullptr));
    // After the program's own screens, as a later screen folder would.
    main::install_screens();
    ASSERT_TRUE(screens->add_screen(stage_enum::ID_FIELD, make_field));
    // This call creates the screens from the registered makers, so a class registered after it
    // would have no effect.
    game_screens::gpu()->add_obj(common_lib::layer::layer_enum::LAYER_STAGE, screens);
    EXPECT_NE(nullptr, std::dynamic_pointer_cast<field_screen>(screens->get_stage(stage_enum::ID_FIELD)));
    EXPECT_EQ(nullptr, std::dynamic_pointer_cast<field_screen>(screens->get_stage(stage_enum::ID_WORLD)))
        << "each id gets its own class";
    EXPECT_FALSE(screens->add_screen(stage_enum::ID_WORLD, make_field)) << "the screens are made once";
}

TEST(stage_manager, refused_switches_change_nothing) {
    game_screens phone;
    auto screens = phone.add_screens_with_plain_field();
    // No screen is current yet, so there is nothing to show or hide and both calls return false.
    EXPECT_FALSE(screens->show_current_stage());
    EXPECT_FALSE(screens->hide_current_stage());
    ASSERT_TRUE(screens->change_stage(stage_enum::ID_FIELD));
    // The build finishes in this frame, so the content compared below belongs to a finished
    // screen.
    phone.frame();
    auto field = screen(stage_enum::ID_FIELD);
    auto content = field->content();
    ASSERT_NE(nullptr, content);

    // 0 and 8 lie outside the valid ids, and 1 is the field screen, which is already current. The
    // previous id must stay ID_NONE as well, since a refused switch leaves no trace.
    for (unsigned refused : {0u, 8u, 1u}) {
        EXPECT_FALSE(screens->change_stage(stage_id{refused})) << refused;
        EXPECT_EQ(stage_enum::ID_FIELD, screens->current_stage_id());
        EXPECT_EQ(stage_enum::ID_NONE, screens->prev_stage_id());
    }
    // Switching to the current screen ran neither its hide nor its show.
    EXPECT_EQ(content, field->content());
    EXPECT_TRUE(field->visible());
}

TEST(stage_manager, remembers_the_screen_before_the_last_switch) {
    game_screens phone;
    auto screens = phone.add_screens_with_plain_field();
    ASSERT_TRUE(screens->change_stage(stage_enum::ID_SPLASH));
    EXPECT_EQ(stage_enum::ID_NONE, screens->prev_stage_id());
    ASSERT_TRUE(screens->change_stage(stage_enum::ID_LOGIN));
    ASSERT_TRUE(screens->change_stage(stage_enum::ID_FIELD));
    EXPECT_EQ(stage_enum::ID_FIELD, screens->current_stage_id());
    // Only one step is remembered: after splash, login and field, the previous screen is login. No
    // frame is run here, so the ids do not wait for a build.
    EXPECT_EQ(stage_enum::ID_LOGIN, screens->prev_stage_id());
    EXPECT_EQ(screens->get_stage(stage_enum::ID_FIELD), screens->current_stage());
}

TEST(stage_manager, a_screen_builds_in_a_later_turn_and_shows_when_built) {
    game_screens phone;
    auto screens = phone.add_screens_with_plain_field();
    ASSERT_TRUE(screens->change_stage(stage_enum::ID_FIELD));
    auto field = screen(stage_enum::ID_FIELD);
    // The switch only starts the build. The screen stays invisible while it is loading, so a
    // half-built screen is not shown.
    EXPECT_EQ(stage_abstract::LOADING, field->loading_state());
    EXPECT_FALSE(field->visible());
    phone.frame();
    EXPECT_EQ(stage_abstract::COMPLETE_LOAD, field->loading_state());
    EXPECT_TRUE(field->visible());
}

TEST(stage_manager, switching_through_the_idle_screen_makes_a_screen_build_again) {
    game_screens phone;
    auto screens = phone.add_screens_with_plain_field();
    ASSERT_TRUE(screens->change_stage(stage_enum::ID_FIELD));
    phone.frame();
    auto field = screen(stage_enum::ID_FIELD);
    // A weak pointer is used so that the test itself does not keep the content alive; it can then
    // tell whether the content was really freed.
    std::weak_ptr<rt::container> first_build = field->content();
    ASSERT_FALSE(first_build.expired());

    // Already current: refused, nothing rebuilds.
    EXPECT_FALSE(screens->change_stage(stage_enum::ID_FIELD));
    ASSERT_TRUE(screens->change_stage(stage_enum::ID_IDLE));
    // No frame is run after the switch: hiding, dropping the content and resetting the state all
    // happen inside change_stage(). The idle screen is visible at once too.
    EXPECT_FALSE(field->visible());
    EXPECT_EQ(nullptr, field->content());
    EXPECT_TRUE(first_build.expired()) << "the content of the left screen is torn down";
    EXPECT_EQ(stage_abstract::NOT_LOADED, field->loading_state());
    EXPECT_TRUE(screens->get_stage(stage_enum::ID_IDLE)->visible());

    ASSERT_TRUE(screens->change_stage(stage_enum::ID_FIELD));
    EXPECT_EQ(stage_enum::ID_IDLE, screens->prev_stage_id());
    EXPECT_FALSE(screens->get_stage(stage_enum::ID_IDLE)->visible());
    phone.frame();
    EXPECT_TRUE(field->visible());
    ASSERT_NE(nullptr, field->content());
    // A second child here would mean that the content of the first build was left behind.
    EXPECT_EQ(1, field->num_children()) << "one build, one content";
}

TEST(stage_manager, a_show_during_the_build_starts_no_second_build) {
    game_screens phone;
    auto screens = phone.add_screens_with_plain_field();
    ASSERT_TRUE(screens->change_stage(stage_enum::ID_FIELD));
    auto field = screen(stage_enum::ID_FIELD);
    auto building = field->content();
    // The screen is still loading, so these calls must not begin again. The same content pointer
    // and the single child show that the first build carries on.
    field->show();
    field->show();
    EXPECT_EQ(stage_abstract::LOADING, field->loading_state());
    EXPECT_EQ(building, field->content());
    EXPECT_EQ(1, field->num_children());
    phone.frame();
    EXPECT_TRUE(field->visible());
    EXPECT_EQ(building, field->content());
}

TEST(stage_manager, a_screen_left_during_its_build_drops_the_build) {
    game_screens phone;
    auto screens = phone.add_screens_with_plain_field();
    ASSERT_TRUE(screens->change_stage(stage_enum::ID_FIELD));
    ASSERT_TRUE(screens->change_stage(stage_enum::ID_IDLE));
    // The field screen was left before any frame ran. This gives a build that was still waiting
    // enough time to run, so the checks would catch it bringing the content back or showing the
    // screen.
    phone.step_ms(100);
    auto field = screen(stage_enum::ID_FIELD);
    EXPECT_FALSE(field->visible());
    EXPECT_EQ(stage_abstract::NOT_LOADED, field->loading_state());
    EXPECT_EQ(nullptr, field->content());
    EXPECT_EQ(stage_enum::ID_IDLE, screens->current_stage_id());
}

TEST(stage_manager, hiding_the_current_screen_keeps_it_current_and_built) {
    game_screens phone;
    auto screens = phone.add_screens_with_plain_field();
    ASSERT_TRUE(screens->change_stage(stage_enum::ID_FIELD));
    phone.frame();
    auto field = screen(stage_enum::ID_FIELD);
    auto content = field->content();

    // Unlike a switch to another screen, this keeps the content and the COMPLETE_LOAD state.
    // Showing the screen again therefore needs no frame and brings the same content back.
    EXPECT_TRUE(screens->hide_current_stage());
    EXPECT_FALSE(field->visible());
    EXPECT_EQ(stage_enum::ID_FIELD, screens->current_stage_id());
    EXPECT_TRUE(screens->show_current_stage());
    EXPECT_TRUE(field->visible());
    EXPECT_EQ(content, field->content());
    EXPECT_EQ(stage_abstract::COMPLETE_LOAD, field->loading_state());
}

}  // namespace
