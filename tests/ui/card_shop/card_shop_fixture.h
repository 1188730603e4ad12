#pragma once
// The card screens as the game builds them, beside the stand-in game
// server of the register art's fixture: the card table of the game's
// own data, the card shop open from the first stage on, the second slot
// from the second, the art the asset build made (shop atlas, reveal
// skeletons, every card's pictures, the map's card-shop icon) under the fixture's resource root, and
// test popups in place of the screens the shop opens that this fixture
// does not build.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../popups/built_art.h"
#include "../popups/register/register_art_fixture.h"
#include "logic/card/save_data.h"
#include "logic/card/card_info_manager.h"
#include "logic/card/card_manager.h"
#include "logic/card/local_data.h"
#include "logic/reward/local_data.h"
#include "logic/reward/reward_enum.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "runtime/display/asset_registry.h"
#include "runtime/io/file_roots.h"
#include "runtime/text/fonts.h"
#include "support/card_tables.h"
#include "ui/card_shop/card_shop.h"
#include "ui/card_shop/card_shop_popups.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"

namespace ui_test {

class card_shop_fixture : public register_art_fixture {
public:
    using register_art_fixture::register_art_fixture;
    using popup_enums = ui::popup::gpu::popup_enums;

    void SetUp() override {
        register_art_fixture::SetUp();
        ui::card_shop::card_shop_popups::install();
        logic::card::save_data::getInstance().load();
        load_cards();
        open_after(logic::reward::reward_enum::TYPE_OPEN_CARD_SHOP, 1);
        open_after(logic::reward::reward_enum::TYPE_ADD_CARD_SLOT, 2);
        clear_stage(0, 1);
        built_art art;
        std::vector<std::string> names{"images/card_shop/card_shop.xml",
                                       "images/card_shop/card_shop.png",
                                       "images/skeleton_anim/card_shop/card_shop_card.pack",
                                       "images/skeleton_anim/card_shop/card_shop_frog.pack",
                                       "images/skeleton_anim/card_shop/card_shop_compose.pack",
                                       "images/skeleton_anim/room/greenbear/greenbear_star3.pack",
                                       "images/skeleton_anim/character/kolu_front3.pack",
                                       "images/skeleton_anim/worldmap/hud/card_icon.pack"};
        for (const auto& card : logic::card::local_data::getInstance().data()) {
            names.push_back(card.filename_small());
            names.push_back(card.filename_big());
        }
        for (const auto& name : names) art.unpack(root_, {name});
        register_shared_atlases(art);
        for (unsigned kind : OTHER_KINDS) use_kind(kind, test_popup_options{false});
        // The currency bar covers nothing: it has no dark backdrop.
        use_kind(popup_enums::POPUP_STAT, test_popup_options{false, "popups/test/", false});
    }
    void TearDown() override {
        for (unsigned kind : {popup_enums::POPUP_CARD_SHOP, popup_enums::POPUP_CARD_PICK_CONFIRM, popup_enums::POPUP_CARD_PICK})
            popups().remove_item(kind);
        for (unsigned kind : OTHER_KINDS) popups().remove_item(kind);
        register_art_fixture::TearDown();
    }

    static void load_cards() { kolu_test::card_tables::load_cards(); }
    static void open_after(std::uint32_t in_type, std::uint32_t in_stage_lv) {
        kolu_test::card_tables::open_after(in_type, in_stage_lv);
    }
    // The stage of that index gets the level and a star.
    static void clear_stage(std::uint32_t in_index, std::uint32_t in_level) {
        kolu_test::card_tables::clear_stage(in_index, in_level);
    }

    std::shared_ptr<ui::card_shop::card_shop> shop() {
        return on_layer<ui::card_shop::card_shop>(common_lib::layer::layer_enum::LAYER_POPUP_CARD_SHOP);
    }
    // Opens the shop as the map's card icon does, and lets it settle.
    std::shared_ptr<ui::card_shop::card_shop> open(std::int64_t in_card = -1, std::int64_t in_type = -1) {
        EXPECT_TRUE(popups().show(popup_enums::POPUP_CARD_SHOP, rt::payload_record{{"index", in_card}, {"type", in_type}}));
        frames_until([&] { return shop() && shop()->visible() && shop()->is_built(); });
        frames(40);
        return shop();
    }
    static logic::card::card_manager& cards() { return logic::card::card_manager::getInstance(); }
    static logic::card::card_info_manager& owned() { return logic::card::card_info_manager::getInstance(); }

    // What the shop opens beyond the pick screens.
    static constexpr unsigned OTHER_KINDS[] = {popup_enums::POPUP_STAT, popup_enums::POPUP_CARD_EQUIP,
                                               popup_enums::POPUP_CARD_SINGLE_LIST, popup_enums::POPUP_CARD_REINFORCE,
                                               popup_enums::POPUP_CARD_COMPOSE, popup_enums::POPUP_CARD_SELECT_TO_EQUIP};
};

}  // namespace ui_test
