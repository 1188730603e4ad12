#pragma once
// The card shop's fixture with the card popups of this folder installed
// over its test popups: the equip popup (22) and the slot choosers (7,
// 76), as the game installs them.
#include "../../card_shop/card_shop_fixture.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "ui/popups/card_equip/card_equip.h"
#include "ui/popups/card_equip/card_equip_popups.h"

namespace ui_test {

class card_popups_fixture : public card_shop_fixture {
public:
    void SetUp() override {
        card_shop_fixture::SetUp();
        ui::popups::card_equip::card_equip_popups::install();
        shop_visible_sub_ = logic::game::game_bus::getInstance().add_listener(
            logic::game::game_enum::EVENT_VISIBLE_CARD_SHOP_OBJECT,
            [this](rt::event& in_event) { shop_visible_.push_back(in_event.data["data"].as_bool()); });
    }
    void TearDown() override {
        shop_visible_sub_.reset();
        for (unsigned kind : {popup_enums::POPUP_CARD_SELECT_TO_EQUIP_TEMP}) popups().remove_item(kind);
        card_shop_fixture::TearDown();
    }

    void own(std::int32_t in_card, int in_copies) {
        for (int i = 0; i < in_copies; ++i) ASSERT_TRUE(owned().add_count(in_card));
    }
    template <class T>
    std::shared_ptr<T> card_popup() {
        return on_layer<T>(common_lib::layer::layer_enum::LAYER_POPUP_CARD_SHOP_CARD);
    }
    // Shows the kind and lets it build and fade in.
    template <class T>
    std::shared_ptr<T> show_card_popup(unsigned in_kind, const rt::payload& in_arg = {}) {
        EXPECT_TRUE(popups().show(in_kind, in_arg));
        frames_until([&] { return card_popup<T>() && card_popup<T>()->visible() && 0 == card_popup<T>()->tween_state(); });
        frames(40);
        return card_popup<T>();
    }
    std::shared_ptr<ui::popups::card_equip::card_equip> show_equip() {
        return show_card_popup<ui::popups::card_equip::card_equip>(popup_enums::POPUP_CARD_EQUIP);
    }
    // Until the kind has gone from the popup manager.
    bool until_gone(unsigned in_kind) {
        return frames_until([&] { return !popups().is_show(in_kind) && !card_popup_of(in_kind); });
    }
    std::shared_ptr<ui::popup::gpu::popup> card_popup_of(unsigned in_kind) {
        auto layer_node = layer(common_lib::layer::layer_enum::LAYER_POPUP_CARD_SHOP_CARD);
        if (!layer_node) return nullptr;
        for (const auto& child : layer_node->children()) {
            auto popup = std::dynamic_pointer_cast<ui::popup::gpu::popup>(child);
            if (popup && in_kind == popup->kind()) return popup;
        }
        return nullptr;
    }

    // The card shop's visibility events, in order.
    std::vector<bool> shop_visible_;
    rt::subscription shop_visible_sub_;
};

}  // namespace ui_test
