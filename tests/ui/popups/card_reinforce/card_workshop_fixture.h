/*
 * Drives the workshop popups the way a player would and lets a test read the outcome. The openers
 * ask the card manager for a popup, step frames until it is on the card-shop layer, built and
 * visible, run 600 ms more and return a fresh lookup. choose and show_tab then act on the popup
 * they are handed and step two frames, so results can be checked right after them. Gold, copies
 * and tables sit in shared singletons, so SetUp fills the tables and gold before a popup opens.
 */
#pragma once
// The card workshop popups over the card shop, as the game builds them:
// the card shop's fixture with the shipped reinforce and compose tables,
// the workshop's atlas the asset build made, the real workshop popups in
// place of the shop fixture's stand-ins, 100000 gold, and the card events
// noted as they come.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../../card_shop/card_shop_fixture.h"
#include "logic/card/compose/local_data.h"
#include "logic/card/reinforce/local_data.h"
#include "logic/user/user_data.h"
#include "ui/popups/card_compose/card_compose.h"
#include "ui/popups/card_compose_overview/card_compose_overview.h"
#include "ui/popups/card_reinforce/card_reinforce.h"

namespace ui_test {

class card_workshop_fixture : public card_shop_fixture {
public:
    static constexpr const char* ATLAS = "images/popups/card_compose/card_compose";

    // The base SetUp has to come first: the install calls replace popups it has put in place, and
    // unpacking the atlas needs its root_. Both tables are loaded before a test can open a popup
    // that reads them.
    void SetUp() override {
        card_shop_fixture::SetUp();
        logic::card::reinforce::local_data::getInstance().process_after_load(shipped("card_reinforce.json"), false);
        logic::card::compose::local_data::getInstance().process_after_load(shipped("card_compose.json"), false);
        built_art art;
        art.unpack(root_, {std::string(ATLAS) + ".xml", std::string(ATLAS) + ".png"});
        ui::popups::card_reinforce::card_reinforce::install();
        ui::popups::card_compose::card_compose::install();
        ui::popups::card_compose_overview::card_compose_overview::install();
        user().set_gold(100000);
        picks_ = cards().on<logic::card::card_manager::pick_event>(
            [this](const logic::card::card_manager::pick_event& in_pick) { got_.push_back(in_pick); });
    }
    // The overview is removed while the popup manager is still in use by this fixture; the
    // remaining cleanup is left to the base TearDown.
    void TearDown() override {
        popups().remove_item(popup_enums::POPUP_CARD_COMPOSE_OVERVIEW);
        card_shop_fixture::TearDown();
    }

    static std::string shipped(const char* in_name) {
        std::ifstream file(std::filesystem::path(KOLU_SOURCE_DIR) / "assets/data" / in_name);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    static logic::user::user_data& user() { return logic::user::user_data::getInstance(); }
    void run_ms(double in_ms) { phone_.step_ms(in_ms); }

    std::shared_ptr<ui::popups::card_reinforce::card_reinforce> reinforce_popup() {
        return on_layer<ui::popups::card_reinforce::card_reinforce>(common_lib::layer::layer_enum::LAYER_POPUP_CARD_SHOP);
    }
    // Opens the reinforce popup as its openers do, and lets it fade in.
    std::shared_ptr<ui::popups::card_reinforce::card_reinforce> open_reinforce(std::int32_t in_tab = -1,
                                                                               std::int32_t in_card = -1) {
        cards().show_reinforce(in_tab, in_card);
        // The lookup is repeated on each check and tested for null first, because the popup may
        // not be on the layer yet when show_reinforce returns.
        frames_until([&] { return reinforce_popup() && reinforce_popup()->is_built() && reinforce_popup()->visible(); });
        run_ms(600);
        return reinforce_popup();
    }
    std::shared_ptr<ui::popups::card_compose::card_compose> compose_popup() {
        return on_layer<ui::popups::card_compose::card_compose>(common_lib::layer::layer_enum::LAYER_POPUP_CARD_SHOP);
    }
    std::shared_ptr<ui::popups::card_compose_overview::card_compose_overview> compose_overview() {
        return on_layer<ui::popups::card_compose_overview::card_compose_overview>(
            common_lib::layer::layer_enum::LAYER_POPUP_CARD_SHOP);
    }
    std::shared_ptr<ui::popups::card_compose::card_compose> open_compose(std::int32_t in_tab = -1, std::int32_t in_card = -1) {
        cards().show_compose(in_tab, in_card);
        frames_until([&] { return compose_popup() && compose_popup()->is_built() && compose_popup()->visible(); });
        run_ms(600);
        return compose_popup();
    }
    // The grid item showing that card, or null.
    static std::shared_ptr<ui::popups::card_reinforce::item> item_of(const ui::popups::card_reinforce::card_work_popup& in_popup,
                                                                     std::int32_t in_card) {
        const auto& grid = *in_popup.card_list();
        // The search stops at shown_count(), so a cell beyond it is not returned even if it still
        // carries the wanted index.
        for (std::size_t i = 0; i < grid.shown_count(); ++i)
            if (grid.items()[i]->card_index() == in_card) return grid.items()[i];
        return nullptr;
    }
    // The card must be on the tab now shown, so call show_tab first when it has another grade. A
    // missing card fails the test, but the ASSERT leaves only this helper and the caller runs on.
    void choose(const ui::popups::card_reinforce::card_work_popup& in_popup, std::int32_t in_card) {
        auto tile = item_of(in_popup, in_card);
        ASSERT_TRUE(tile) << in_card;
        tap_on(*tile->frame());
        frames(2);
    }
    void show_tab(const ui::popups::card_reinforce::card_work_popup& in_popup, std::uint32_t in_grade) {
        ASSERT_TRUE(in_popup.tabs()->select_btn_using_grade(in_grade));
        frames(2);
    }
    static void own(std::int32_t in_card, std::int64_t in_count) { ASSERT_TRUE(owned().set_count(in_card, in_count)); }
    static std::int64_t copies(std::int32_t in_card) { return static_cast<std::int64_t>(owned().get_count(in_card)); }

    // The card events heard: what was drawn, raised or composed.
    std::vector<logic::card::card_manager::pick_event> got_;

private:
    // Declared after got_ and therefore destroyed before it: the callback pushes into got_, so the
    // list must outlive the subscription.
    rt::subscription picks_;
};

}  // namespace ui_test
