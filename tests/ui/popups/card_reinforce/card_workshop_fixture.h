#pragma once
// The card workshop popups over the card shop, as the game builds them:
// the card shop's fixture with the shipped reinforce and compose tables,
// the workshop's atlas the asset build made, and the real reinforce popup
// in place of the shop fixture's stand-in.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "../../card_shop/card_shop_fixture.h"
#include "logic/card/compose/local_data.h"
#include "logic/card/reinforce/local_data.h"
#include "logic/user/user_data.h"
#include "ui/popups/card_reinforce/card_reinforce.h"

namespace ui_test {

class card_workshop_fixture : public card_shop_fixture {
public:
    static constexpr const char* ATLAS = "images/popups/card_compose/card_compose";

    void SetUp() override {
        card_shop_fixture::SetUp();
        logic::card::reinforce::local_data::getInstance().process_after_load(shipped("card_reinforce.json"), false);
        logic::card::compose::local_data::getInstance().process_after_load(shipped("card_compose.json"), false);
        built_art art;
        art.unpack(root_, {std::string(ATLAS) + ".xml", std::string(ATLAS) + ".png"});
        ui::popups::card_reinforce::card_reinforce::install();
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
        frames_until([&] { return reinforce_popup() && reinforce_popup()->is_built() && reinforce_popup()->visible(); });
        run_ms(600);
        return reinforce_popup();
    }
};

}  // namespace ui_test
