#pragma once
// Item slots over the real item table and its store "item_data" in a
// temporary directory: a stage-reward table that opens each item at its
// own stage, stages cleared on request, and the item shop kind answered
// by a probe that records the item it was asked for.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../../widget_fixture.h"
#include "logic/item/item_enum.h"
#include "logic/item/item_info_manager.h"
#include "logic/item/save_data.h"
#include "logic/reward/local_data.h"
#include "logic/reward/reward_enum.h"
#include "logic/stage_data/data/enable_item_data.h"
#include "logic/stage_data/data/stage_data.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_factory.h"

namespace ui_test {

// Stands for the item shop: it only records what it was shown with.
class shop_probe : public ui::popup::gpu::popup {
public:
    explicit shop_probe(std::vector<std::uint64_t>& io_shown) : popup(false, false), shown_(io_shown) {}
    bool show(const rt::payload& in_obj) override {
        shown_.push_back(in_obj.as_uint(999));
        return true;
    }

private:
    std::vector<std::uint64_t>& shown_;
};

class item_slot_fixture : public widget_fixture {
public:
    using item_enum = logic::item::item_enum;

    void SetUp() override {
        widget_fixture::SetUp();
        logic::item::save_data::getInstance().load();
        unpack({"images/overview_img/item/thunder.png", "images/overview_img/item/time_stop.png",
                "images/overview_img/item/magic_dice.png", "images/overview_img/item/firework.png",
                "images/overview_img/item/bridge.png", "images/overview_img/item/tile_minus.png"});
        // Each item opens with the first clear of its own stage level.
        const std::pair<std::uint32_t, std::uint32_t> opens[] = {
            {item_enum::ITEM_THUNDER, 3}, {item_enum::ITEM_BRIDGE, 4},    {item_enum::ITEM_FIREWORK, 5},
            {item_enum::ITEM_MAGIC_DICE, 6}, {item_enum::ITEM_TILE_MINUS, 7}, {item_enum::ITEM_TIME_STOP, 8}};
        for (const auto& [item, level] : opens) {
            logic::reward::reward_data row;
            row.set_stage_lv(level);
            row.set_type(static_cast<std::uint32_t>(logic::reward::reward_enum::convert_from_item_index(item)));
            logic::reward::local_data::getInstance().add_data(&row);
        }
        ui::popup::gpu::popup_factory::getInstance().add_kind(
            ui::popup::gpu::popup_enums::POPUP_ITEM_SHOP, [this] { return std::make_shared<shop_probe>(shop_shown_); });
    }

    // The stage of that level (depth 0) holds a star.
    void clear_stage(std::uint32_t in_level) {
        auto* record = logic::stage_data::info::stage_info_manager::getInstance().get_data(100 + in_level);
        record->set_level_info(static_cast<std::int32_t>(in_level), 0);
        record->set_star(1);
    }
    void hold(std::uint32_t in_item, std::uint32_t in_count) {
        logic::item::item_info_manager::getInstance().set_count(in_item, in_count);
    }
    std::uint32_t use_state(std::uint32_t in_item) {
        return logic::item::item_info_manager::getInstance().get_use_state(in_item);
    }
    static logic::stage_data::data::enable_item_data offer(std::uint32_t in_item,
                                                           std::uint32_t in_use_type = item_enum::USE_TYPE_ENABLE) {
        logic::stage_data::data::enable_item_data entry;
        entry.set_index(in_item);
        entry.set_use_type(in_use_type);
        return entry;
    }

    std::vector<std::uint64_t> shop_shown_;
};

}  // namespace ui_test
