// A headless picture of the run's figures as a board shows them: the
// heroine from behind with her shield, the chaser following her, the
// heroine facing the player with a worried face, and the three item cards.
// Kept beside the build as shots/figures.png (and a close look at her back
// as shots/figures_close.png) for the eye.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "logic/dress_room/full_set/data/local_data.h"
#include "logic/dress_room/local_data.h"
#include "logic/enums.h"
#include "logic/table_file_fixture.h"
#include "obj/character/chaser/chaser.h"
#include "obj/item/item_factory.h"
#include "obj/item/shield.h"
#include "runtime/app/app.h"
#include "runtime/display/asset_registry.h"
#include "runtime/display/image.h"
#include "runtime/skeleton/skeleton_clock.h"
#include "support/app/stepped_app.h"
#include "support/game/stand_in_brain.h"
#include "support/resource_dirs.h"
#include "ui/figure/overview_character_abstract_gpu.h"
#include "ui/popups/built_art.h"

namespace obj::character {
namespace {

class figures_shot_test : public kolu_test::table_file_fixture {
protected:
    figures_shot_test() {
        logic::enums::init_layout(768, 1366, 1.0 / 60);
        art_.register_atlas("ingame");
        art_.unpack(dirs_.cache(), {"images/skeleton_anim/character/kolu1.pack",
                                    "images/skeleton_anim/character/kolu_front3.pack"});
        const std::string source = std::string(KOLU_SOURCE_DIR) + "/assets/data/";
        EXPECT_EQ(report::loaded, load(logic::dress_room::local_data::getInstance(),
                                       logic::dress_room::local_data::FILENAME,
                                       kolu_test::resource_dirs::read(source + "dress_room.json")));
        EXPECT_EQ(report::loaded, load(logic::dress_room::full_set::data::local_data::getInstance(),
                                       logic::dress_room::full_set::data::local_data::FILENAME,
                                       kolu_test::resource_dirs::read(source + "fullset.json")));
    }
    ~figures_shot_test() override { rt::asset_registry::main().remove_atlas("ingame"); }

    ui_test::built_art art_;
    kolu_test::stepped_app phone_;
};

TEST_F(figures_shot_test, the_figures_read_as_characters_on_the_board) {
    auto board = std::make_shared<rt::container>();
    phone_.stage().add_child(board);
    // The board's meadow green, so the figures are seen where they run.
    board->add_child(std::make_shared<rt::image>(rt::texture::from_bitmap(rt::bitmap(768, 1366, 0x95D46AFF))));

    ui::figure::overview_character_gpu back(board, 384 + 30, 900 + 25);
    ui::figure::overview_character_front_gpu front(board, 600 + 30, 420 + 25, 1.4);
    back.init_armature_set();
    front.init_armature_set();
    for (int turn = 0; turn < 200 && !(back.body() && front.body()); ++turn) phone_.frame();
    ASSERT_NE(nullptr, back.body());
    ASSERT_NE(nullptr, front.body());
    ASSERT_TRUE(front.set_emotion(1));

    auto hunter = std::make_shared<chaser::chaser>();
    board->add_child(hunter);
    hunter->update_pos(384, 900, false);

    kolu_test::stand_in_brain brain;
    auto thunder = item::item_factory::getInstance().make(brain, 0);
    thunder->set_position(384 - 25, 900 - 150);
    board->add_child(thunder);
    double card_x = 210;
    for (std::uint32_t manual : {2u, 7u, 9u}) {
        auto card = item::item_factory::getInstance().make(brain, manual);
        card->set_position(card_x, 1200);
        board->add_child(card);
        card_x += 130;
    }
    // Mid-stride.
    for (int frame = 0; frame < 4; ++frame) rt::skeleton_clock::main().advance_sec(1.0 / 24);
    phone_.frame();

    const rt::bitmap shot = phone_.screenshot();
    const std::filesystem::path folder = std::filesystem::path(KOLU_APP_DIR).parent_path() / "shots";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(rt::app::save_picture(shot, (folder / "figures.png").string()));
    // Her coral dress stands where her back view runs.
    const std::uint32_t dress = shot.pixel(384, 860);
    EXPECT_NE(0x95D46AFFu, dress);
    // A close look at her back view, three times the size.
    board->set_scale(3);
    board->set_position(384 - 3 * 384, 700 - 3 * 860);
    phone_.frame();
    EXPECT_TRUE(rt::app::save_picture(phone_.screenshot(), (folder / "figures_close.png").string()));
    hunter->clear();
}

}  // namespace
}  // namespace obj::character
