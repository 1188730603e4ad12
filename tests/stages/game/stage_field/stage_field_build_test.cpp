// The game screen's visit: the build behind at least three seconds of
// loading tips, with every layer, figure and pool in place before the first
// run; the teardown on leaving; the small services of the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common_lib/image/image_manager.h"
#include "common_lib/skeleton_loader/skeleton_factory.h"
#include "loading/loading_manager.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/item/item_manager.h"
#include "obj/boss/boss_list.h"
#include "obj/character/chaser/chaser.h"
#include "obj/character/runaway/runaway_list.h"
#include "obj/character/runaway/zizi.h"
#include "obj/monster/monster_list.h"
#include "obj/pet/pet_list.h"
#include "stages/game/game_end/obj/gate.h"
#include "stages/game/intro/intro_list.h"
#include "stages/game/scene/chance_scene.h"
#include "stages/game/scene/effect_scene.h"
#include "stages/game/scene/result_scene.h"
#include "ui/figure/friend/friend_list.h"
#include "ui/gpu/decoration.h"
#include "obj/monster/monster_manager.h"
#include "runtime/display/image.h"
#include "runtime/particles/particle_system.h"
#include "stages/game/effect/coin_effect.h"
#include "stages/game/effect/tile_effect.h"
#include "stages/game/scene/scene.h"
#include "stages/game/stage_field/field_fixture.h"
#include "stages/game/tile/help_tile/blocking_tile_front.h"
#include "stages/game/tile/tile_list.h"
#include "ui/popups/built_art.h"
#include "ui/popups/common/common_popup.h"

namespace field_test {
namespace {

using stages::game::scene::scene_enum;

struct stage_field_build_test : field_fixture {
    // The registry answers null for a name it does not hold, so this tells loaded from released
    // without touching the atlas.
    static bool has_atlas(const char* in_name) { return nullptr != rt::asset_registry::main().get_atlas(in_name); }
    static bool all_game_atlases() {
        return has_atlas("tile") && has_atlas("tile_attack") && has_atlas("ingame");
    }
    static bool tips_up() {
        // The tips object may not exist yet or any more, so it is tested before its visibility is
        // read.
        const auto& tips = loading::loading_manager::getInstance().tuto();
        return tips && tips->visible();
    }
    // The objects of a layer, bottom first.
    static std::vector<const rt::display_object*> layer(unsigned in_layer) {
        // A layer that does not exist gives an empty list, just like a layer with nothing in it.
        // The pointers are there to be compared by identity and own nothing, so a list must not be
        // used after the screen is left.
        std::vector<const rt::display_object*> objects;
        rt::container* holder = field()->get_scene()->get_scene(in_layer);
        for (int i = 0; holder && i < holder->num_children(); ++i) objects.push_back(holder->child_at(i).get());
        return objects;
    }
};

TEST_F(stage_field_build_test, the_first_show_builds_everything_behind_three_seconds_of_tips_then_starts_the_run) {
    // Read before the stage change, so the wait measured further down covers the whole visit from
    // its first moment.
    const double start = rt::loop::current().time().now_ms();
    screens()->hold_loading_tuto();
    ASSERT_TRUE(screens()->change_stage(stage_enum::ID_FIELD));
    auto screen = field();
    EXPECT_FALSE(screen->visible());
    EXPECT_EQ(nullptr, screen->brain_if_built()) << "the run controller comes 30 ms later";
    // Both flags are awaited, as the built screen and the loaded atlases are reported apart. At 60
    // frames a second, 300 frames allow five seconds.
    ASSERT_TRUE(frames_until([] { return field()->loaded_normal() && field()->loaded_game_img(); }, 300));
    EXPECT_TRUE(all_game_atlases()) << "the three atlases were loaded from the resource root";
    EXPECT_TRUE(tips_up()) << "the tips stay up for three seconds from the build's start";
    // Everything is loaded by now and the screen is still hidden: finishing the load and showing
    // the run are two separate steps, and the second waits for the tips.
    EXPECT_FALSE(screen->visible());
    ASSERT_TRUE(frames_until(playing, 300));
    // Only a lower bound, since a slow load may take longer than the tips need.
    EXPECT_GE(rt::loop::current().time().now_ms() - start, stages::game::stage_field::LOADING_TUTO_MIN_MS);
    EXPECT_TRUE(screen->loading_tuto_end());
    EXPECT_TRUE(frames_until([] { return !tips_up(); }, 120)) << "the tips fade out once the run is set up";

    // Every layer holds what the screen put there, in drawing order.
    auto* s = screen.get();
    // The lists run from bottom to top, so the dark picture lies over the background but under the
    // board, which sits in a layer of its own.
    EXPECT_EQ(layer(scene_enum::SCENE_BG),
              (std::vector<const rt::display_object*>{s->bg_scene(), s->img_dark()}));
    EXPECT_EQ(layer(scene_enum::SCENE_TILE), (std::vector<const rt::display_object*>{screen->tile_list()}));
    EXPECT_TRUE(layer(scene_enum::SCENE_ENEMY).empty());
    EXPECT_TRUE(layer(scene_enum::SCENE_FRONT).empty());
    // The order decides who covers whom: the heroine is drawn over monsters and bosses, and the
    // runaways over her.
    EXPECT_EQ(layer(scene_enum::SCENE_CHARACTER),
              (std::vector<const rt::display_object*>{screen->monster_list(), screen->boss_list(), screen->hero(),
                                                      screen->runaway_list()}));
    EXPECT_EQ(layer(scene_enum::SCENE_PET),
              (std::vector<const rt::display_object*>{s->pet_list(), s->friend_list()}));
    EXPECT_EQ(layer(scene_enum::SCENE_CHASER), (std::vector<const rt::display_object*>{screen->chaser()}));
    // Over everything she stands among: what blocks her while she struggles.
    EXPECT_EQ(layer(scene_enum::SCENE_DECORATION),
              (std::vector<const rt::display_object*>{s->gate(), s->intro_list(), s->blocking_tile_front()}));
    // Checked first, because a null here would otherwise only turn up as an odd entry in the layer
    // comparison below.
    ASSERT_NE(nullptr, s->particle()) << "the particle files were read at the build";
    EXPECT_EQ(layer(scene_enum::SCENE_EFFECT),
              (std::vector<const rt::display_object*>{s->effect_scene(), s->particle()}));
    EXPECT_EQ(layer(scene_enum::SCENE_UI), (std::vector<const rt::display_object*>{screen->ui_scene()}));
    EXPECT_EQ(layer(scene_enum::SCENE_CHANCE_POPUP), (std::vector<const rt::display_object*>{s->chance_scene()}));
    EXPECT_EQ(layer(scene_enum::SCENE_RESULT), (std::vector<const rt::display_object*>{s->result_scene()}));
    // The dark picture is in its layer from the start but hidden; starting the particles is what
    // shows it.
    EXPECT_FALSE(s->img_dark()->visible());
    // The pools were made before the first run: a second make does nothing.
    EXPECT_FALSE(s->coin_effect()->init());
    EXPECT_FALSE(screen->tile_list()->init_pool());
    EXPECT_FALSE(screen->hud_top() == nullptr);
    // False for the first run of a visit; a run started again on the shown screen reports true.
    EXPECT_FALSE(screen->game_data().is_start_consecutively());
}

TEST_F(stage_field_build_test, atlases_already_in_build_at_once_but_the_run_still_waits_for_the_tips) {
    ui_test::built_art art;
    // The same three names that the build waits for, registered ahead so that no file has to be
    // read for them.
    for (const char* name : {"tile", "tile_attack", "ingame"}) art.register_atlas(name);
    const double start = rt::loop::current().time().now_ms();
    screens()->hold_loading_tuto();
    ASSERT_TRUE(screens()->change_stage(stage_enum::ID_FIELD));
    // One step of exactly the build delay: with the atlases present, nothing is left to wait for
    // between the timer and the finished build.
    phone_.step_ms(stages::game::stage_field::BUILD_DELAY_MS);
    EXPECT_TRUE(field()->loaded_normal()) << "built in the 30 ms step itself";
    EXPECT_TRUE(field()->loaded_game_img());
    EXPECT_FALSE(field()->loading_tuto_end());
    // Built is not yet loaded: the state must not reach complete while the tips still have time to
    // run, or the run would start beneath them.
    EXPECT_NE(common_lib::stage::stage_abstract::COMPLETE_LOAD, field()->loading_state());
    // Together with the 30 ms above this makes 2930 ms, just short of the three seconds, so the
    // run must not have started.
    phone_.step_ms(2900);
    EXPECT_FALSE(playing());
    // Sixty frames are one second, ample for the 70 ms that remain.
    ASSERT_TRUE(frames_until(playing, 60));
    EXPECT_GE(rt::loop::current().time().now_ms() - start, stages::game::stage_field::LOADING_TUTO_MIN_MS);
}

TEST_F(stage_field_build_test, a_board_atlas_gone_or_damaged_stops_the_build_on_the_repair_popup_until_unpacked_again) {
    // The board's sheet, in the form this build reads.
    const fs::path sheet = dirs_.cache() / (conf::is_mobile() ? "images/atf/tile.atf" : "images/atlas/tile.png");
    const std::string good = kolu_test::resource_dirs::read(sheet);
    ASSERT_FALSE(good.empty());
    // The sheet as a kill or a bad block leaves it: its header, then garbage.
    std::string damaged = good.substr(0, good.size() / 2);
    // An XOR with a non-zero value changes a byte whatever it held, so each byte visited differs
    // from the good sheet. The first 64 bytes are left as they were, and the length has already
    // been cut to half.
    for (std::size_t i = 64; i < damaged.size(); i += 7) damaged[i] = static_cast<char>(damaged[i] ^ 0x5a);
    // The two ways to lose the sheet, run one after the other. The second needs no repair of its
    // own, because the update in the first turn has written the good sheet back.
    const std::pair<const char*, std::function<void()>> spoils[] = {
        {"gone", [&] { fs::remove(sheet); }},
        {"damaged", [&] { kolu_test::resource_dirs::write(sheet, damaged); }},
    };
    // The resource update as the program runs it: the archive unpacked again.
    int unpackings = 0;
    // Takes the place of the program's updater: it answers the request for new data and reports
    // completion on the same bus, which is the signal the stopped build goes on from.
    rt::subscription updater = logic::game::game_bus::getInstance().add_listener(
        logic::game::game_enum::EVENT_UPDATE_DATA, [&](rt::event&) {
            ++unpackings;
            // Written before completion is announced, since the load that follows reads this very
            // file again.
            kolu_test::resource_dirs::write(sheet, good);
            logic::game::game_bus::dispatch_event(logic::game::game_enum::EVENT_COMPLETE_UPDATE_DATA);
        });
    for (const auto& [what, spoil] : spoils) {
        // Adds the kind of damage to each failure message, as both turns run through the same
        // checks.
        SCOPED_TRACE(what);
        spoil();
        screens()->hold_loading_tuto();
        ASSERT_TRUE(screens()->change_stage(stage_enum::ID_FIELD));
        std::shared_ptr<ui::popups::common::common_popup> message;
        // Found and visible is not enough: the popup must also have come to rest with its tween
        // state at 0, so that its button is where the tap will land. The lambda leaves the popup
        // in the outer variable for the steps below.
        ASSERT_TRUE(frames_until([&] {
            message = find_popup<ui::popups::common::common_popup>();
            return message && message->visible() && 0 == message->tween_state();
        }, 600));
        // Five seconds more, well past the three seconds of tips, to show that the build does not
        // go on by itself once the tips have had their time.
        frames(300);
        EXPECT_FALSE(field()->loaded_normal()) << "no board is built without its pictures";
        EXPECT_FALSE(has_atlas("tile"));
        EXPECT_EQ(unpackings, 0) << "the player's button unpacks the archive";

        // The button's box is asked for in stage coordinates, because the tap is given for the
        // whole screen and not for the popup.
        const rt::rect box = message->button_of(ui::popups::common::common_popup::BTN_CONFIRM)->bounds_in(
            &phone_.app().stage());
        phone_.app().tap_px(box.x + box.width / 2, box.y + box.height / 2);
        // Fifteen seconds, as the sheet has to be restored and loaded again before the run can
        // start.
        ASSERT_TRUE(frames_until(playing, 900));
        EXPECT_EQ(unpackings, 1);
        EXPECT_TRUE(all_game_atlases());
        // Back to zero, so that the next turn can again demand no unpacking before the tap and
        // exactly one after it.
        unpackings = 0;
        // Leaving releases the atlases. Without it the second turn would find the tile atlas still
        // registered and the damaged sheet would never be read.
        leave();
    }
}

TEST_F(stage_field_build_test, leaving_destroys_the_visit_and_the_next_visit_builds_from_nothing) {
    enter();
    stages::game::game_data* first_run = run();
    ASSERT_NE(nullptr, first_run);
    ASSERT_TRUE(all_game_atlases());
    leave();
    // The screen object itself outlives the visit and can still be asked; what goes is all that
    // the visit built inside it.
    auto screen = field();
    EXPECT_FALSE(screen->visible());
    EXPECT_EQ(nullptr, screen->brain_if_built());
    EXPECT_EQ(nullptr, screen->get_scene());
    EXPECT_EQ(nullptr, screen->tile_list());
    EXPECT_EQ(nullptr, screen->hero());
    EXPECT_EQ(nullptr, screen->particle());
    EXPECT_EQ(0, screen->num_children()) << "the scene left the screen";
    EXPECT_FALSE(has_atlas("tile"));
    EXPECT_FALSE(has_atlas("tile_attack"));
    EXPECT_FALSE(has_atlas("ingame"));
    // Back to the state before any load, which is what lets the next visit load from the
    // beginning.
    EXPECT_EQ(common_lib::stage::stage_abstract::NOT_LOADED, screen->loading_state());
    // Fails if even one of the three flags is still up; a leftover flag would make the next visit
    // take its load for done.
    EXPECT_FALSE(screen->loaded_normal() || screen->loaded_game_img() || screen->loading_tuto_end());
    // Nothing of the visit listens any more.
    EXPECT_FALSE(logic::game::game_bus::getInstance().has_listener(logic::game::game_enum::EVENT_START));
    EXPECT_FALSE(logic::item::item_manager::getInstance().has_listener(logic::item::item_manager::USE_ITEM));
    EXPECT_FALSE(obj::monster::monster_manager::getInstance().has_listener(obj::monster::monster_manager::SHOW_ENEMY));
    // Longer than the 30 ms build delay and the three seconds of tips together, so a timer left
    // over from the visit would have fired by now.
    phone_.step_ms(5000);
    EXPECT_EQ(nullptr, screen->brain_if_built()) << "no timer of the visit is left to rebuild anything";

    // A new visit: new run data, atlases and particles loaded again, tips for three seconds.
    const double again = rt::loop::current().time().now_ms();
    enter();
    // The second visit gets no shortcut: its atlases were released, and the minimum time of the
    // tips holds for it as well.
    EXPECT_GE(rt::loop::current().time().now_ms() - again, stages::game::stage_field::LOADING_TUTO_MIN_MS);
    EXPECT_TRUE(all_game_atlases());
    EXPECT_NE(nullptr, field()->particle());
    EXPECT_NE(nullptr, run());
}

// What the map shares with the run was loaded before the visit and stays;
// the skeletons only the visit loaded, and their atlases, go with it.
TEST_F(stage_field_build_test, leaving_releases_the_skeletons_only_the_visit_loaded) {
    auto& skeletons = common_lib::skeleton_loader::skeleton_factory::getInstance();
    rt::asset_registry& registry = rt::asset_registry::main();
    enter();
    // Two seconds of frames, so that skeletons still loading when the run starts are in before the
    // list is taken.
    frames(120);
    // A copy of the list, so the iterator found below stays valid after leaving has emptied the
    // factory's own list.
    const std::vector<std::string> during = skeletons.loaded_files();
    // Matched by its ending, since the listed names carry the resource directory in front.
    const auto hero_file = std::find_if(during.begin(), during.end(), [](const std::string& in_file) {
        return in_file.ends_with("skeleton_anim/character/kolu1.pack");
    });
    // Must stop the test on failure, because the iterator is dereferenced further down.
    ASSERT_NE(during.end(), hero_file) << "the heroine's skeleton was loaded by the run";
    ASSERT_TRUE(has_atlas("Kolu"));
    // Serves as the counterpart to the heroine's atlas: she is loaded ahead in the second half,
    // this one never is.
    ASSERT_TRUE(has_atlas("finishline"));
    leave();
    // Nothing was loaded before this visit, so nothing may remain after it.
    EXPECT_TRUE(skeletons.loaded_files().empty());
    // Only the shared atlases the map shows too stay.
    EXPECT_EQ((std::vector<std::string>{"common", "loading", "outgame"}), registry.atlas_names());

    // The heroine loaded before the visit, as the map shows her.
    const std::string hero = *hero_file;
    // Binary mode keeps the bytes as they are on disk, with no translation of line ends.
    std::ifstream file(hero, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    bool hero_in = false;
    skeletons.load_data_using_byte_array(hero, bytes, [&](bool in_ok) { hero_in = in_ok; });
    // The load reports through its callback, so frames are run until it has answered; the visit
    // must begin with the skeleton already in.
    ASSERT_TRUE(frames_until([&] { return hero_in; }, 60));
    enter();
    frames(120);
    EXPECT_TRUE(has_atlas("finishline"));
    leave();
    // Compared as a whole list: the heroine must still be there, and nothing that the visit added
    // may be.
    EXPECT_EQ(std::vector<std::string>{hero}, skeletons.loaded_files());
    EXPECT_TRUE(has_atlas("Kolu"));
    EXPECT_FALSE(has_atlas("finishline"));
    // A name left in the list would not be enough; the kept data and its atlas must still be able
    // to make a figure.
    EXPECT_NE(nullptr, skeletons.build_armature("Kolu")) << "the kept skeleton still builds";
}

TEST_F(stage_field_build_test, leaving_during_the_build_stops_it_and_the_next_visit_builds_again) {
    screens()->hold_loading_tuto();
    ASSERT_TRUE(screens()->change_stage(stage_enum::ID_FIELD));
    // Half a second: past the 30 ms after which the build runs, and far from the three seconds at
    // which the run would start.
    frames(30);
    ASSERT_TRUE(field()->loaded_normal());
    leave();
    // Carries the clock beyond the point where the abandoned visit would have started its run.
    phone_.step_ms(5000);
    EXPECT_EQ(nullptr, field()->brain_if_built());
    EXPECT_EQ(common_lib::stage::stage_abstract::NOT_LOADED, field()->loading_state());
    EXPECT_FALSE(has_atlas("tile"));
    enter();
    EXPECT_NE(nullptr, run());
}

TEST_F(stage_field_build_test, the_scene_has_twelve_layers_and_refuses_a_thirteenth) {
    // A scene of its own, apart from the screen, so it can be filled and cleared without a visit.
    stages::game::scene::scene layers;
    EXPECT_EQ(scene_enum::SCENE_MAX, static_cast<unsigned>(layers.num_children()));
    auto item = std::make_shared<rt::container>();
    // Layers count from 0 to 11, so 12 is the first number outside.
    EXPECT_FALSE(layers.add_child(12, item));
    // A refused object must stay free, not hang half attached to some layer.
    EXPECT_EQ(nullptr, item->parent());
    EXPECT_TRUE(layers.add_child(scene_enum::SCENE_RESULT, item));
    EXPECT_EQ(layers.get_scene(scene_enum::SCENE_RESULT), item->parent());
    EXPECT_FALSE(layers.remove_child(12, item));
    EXPECT_TRUE(layers.clear());
    // False the second time, as there is nothing left to clear.
    EXPECT_FALSE(layers.clear());
    EXPECT_EQ(nullptr, item->parent()) << "a cleared layer leaves the tree with what it held";
    // Even a valid layer number is refused now: clearing removes the layers themselves, not only
    // their contents.
    EXPECT_FALSE(layers.add_child(scene_enum::SCENE_BG, item));
}

TEST_F(stage_field_build_test, figures_made_on_demand_are_made_once_on_top_of_the_characters) {
    enter();
    auto screen = field();
    obj::character::runaway::zizi* zizi = screen->init_zizi();
    ASSERT_NE(nullptr, zizi);
    // The second call hands back the figure already made and puts no other in the layer.
    EXPECT_EQ(zizi, screen->init_zizi());
    EXPECT_EQ(layer(scene_enum::SCENE_CHARACTER).back(), zizi);
    ui::gpu::decoration* penny = screen->init_penny();
    EXPECT_EQ(penny, screen->init_penny());
    EXPECT_EQ(layer(scene_enum::SCENE_CHARACTER).back(), static_cast<const rt::display_object*>(penny));
    EXPECT_TRUE(screen->clear_zizi());
    // Tells whether there was something to remove, unlike clearing Jack below, which answers true
    // either way.
    EXPECT_FALSE(screen->clear_zizi());
    obj::character::runaway::zizi* again = screen->init_zizi();
    // Made anew after the clearing, she is added at the end of the layer and so covers Penny, who
    // was made after the first one.
    EXPECT_EQ(layer(scene_enum::SCENE_CHARACTER).back(), again) << "a new Zizi on top of Penny";
    EXPECT_TRUE(screen->clear_penny());
    EXPECT_TRUE(screen->clear_jack()) << "true even without Jack";

    EXPECT_FALSE(screen->hide_zerizov()) << "never shown";
    EXPECT_TRUE(screen->show_zerizov());
    rt::image* zerizov = screen->img_zerizov();
    ASSERT_NE(nullptr, zerizov);
    EXPECT_EQ(layer(scene_enum::SCENE_DECORATION).back(), zerizov);
    // The picture enters fully transparent and fades in; 1600 ms later it must be opaque.
    EXPECT_DOUBLE_EQ(0, zerizov->alpha());
    phone_.step_ms(1600);
    EXPECT_DOUBLE_EQ(1, zerizov->alpha());
    EXPECT_TRUE(screen->hide_zerizov());
    phone_.step_ms(1100);
    EXPECT_DOUBLE_EQ(0, zerizov->alpha());
    // Hiding only fades it to transparent: the picture stays in place and visible, ready for the
    // next showing.
    EXPECT_TRUE(zerizov->visible());
    EXPECT_TRUE(screen->show_zerizov());
    EXPECT_EQ(zerizov, screen->img_zerizov()) << "the same picture fades in again";
}

TEST_F(stage_field_build_test, the_particles_play_over_the_darkened_board_until_stopped_and_reset_at_once) {
    enter();
    auto screen = field();
    rt::particle_system* particles = screen->particle();
    ASSERT_NE(nullptr, particles);
    EXPECT_TRUE(screen->start_particle());
    EXPECT_TRUE(particles->visible());
    EXPECT_TRUE(screen->img_dark()->visible());
    // The particles are placed at a fixed offset from the heroine, 70 across and 50 down, so at x
    // 200 she would put them at x 270.
    EXPECT_DOUBLE_EQ(screen->hero()->x() + 70, particles->x());
    EXPECT_DOUBLE_EQ(screen->hero()->y() + 50, particles->y());
    frames(30);
    EXPECT_GT(particles->num_particles(), 0);
    // Stopping lifts the darkness and ends the emission; only the reset further down is required
    // to leave no particle at all.
    EXPECT_TRUE(screen->stop_particle());
    EXPECT_FALSE(screen->img_dark()->visible());
    EXPECT_FALSE(particles->is_emitting());
    EXPECT_TRUE(screen->start_particle());
    // Lets some particles appear first, so that the reset has something to remove.
    frames(10);
    EXPECT_TRUE(screen->reset_particle());
    EXPECT_FALSE(particles->visible());
    EXPECT_EQ(0, particles->num_particles());
}

TEST_F(stage_field_build_test, debug_text_is_shown_only_in_debug_builds_and_not_after_leaving) {
    enter();
    logic::game::game_manager::getInstance().dispatch_debug_msg("frame 12");
    auto screen = field();
    // Elsewhere the child count is not checked before leaving; the check after leaving holds for
    // every build.
    if (conf::is_debug()) {
        // Guards against a missing scene, whose parent could not be asked for.
        ASSERT_EQ(screen.get(), screen->get_scene() ? screen->get_scene()->parent() : nullptr);
        EXPECT_EQ(screen->num_children(), 2) << "the scene, then the debug line above it";
    }
    leave();
    // A listener that outlived the visit would put a text line on the emptied screen, and the
    // count below would show it.
    logic::game::game_manager::getInstance().dispatch_debug_msg("after");
    EXPECT_EQ(0, screen->num_children());
}

}  // namespace
}  // namespace field_test
