/*
 * Builds the map of item records from a fixed list of rows and answers questions by index, with a
 * fallback where no row matches. The per-index methods all reach their record through get_info,
 * while the bulk methods loop over data_ and so also touch the pickup entries 100 and 101, which
 * the store does not keep. Use-state changes, resets and the unselecting of items without a count
 * write the store from inside the record. Changes to counts and to the free and used flags stay in
 * memory until something else saves.
 */
#include "logic/item/item_info_manager.h"

#include <memory>

#include "common_lib/image/image_manager.h"
#include "common_lib/owner/owners.h"
#include "conf.h"
#include "logic/enums.h"
#include "logic/item/item_enum.h"
#include "logic/item/save_data.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"

namespace logic::item {

namespace {

using logic::lang::lang_enum;

// The fixed part of one record. name_id is a language table id, or -1 for a row without a name;
// picture is the atlas entry and also part of the overview picture's path.
struct row {
    std::uint32_t index;
    std::uint32_t type;
    std::int32_t name_id;
    const char* picture;
};

}  // namespace

item_info_manager::item_info_manager(guard) {
    constexpr std::int32_t NO_NAME = -1;
    const row rows[] = {
        {item_enum::ITEM_THUNDER, item_enum::TYPE_AUTO, lang_enum::TXT_ITEM_NAME_THUNDER, "item/thunder"},
        {item_enum::ITEM_TIME_STOP, item_enum::TYPE_MANUAL, lang_enum::TXT_ITEM_TIME_STOP, "item/time_stop"},
        {item_enum::ITEM_MAGIC_DICE, item_enum::TYPE_AUTO, lang_enum::TXT_ITEM_MAGIC_DICE, "item/magic_dice"},
        {item_enum::ITEM_FIREWORK, item_enum::TYPE_MANUAL, lang_enum::TXT_ITEM_NAME_FIREWORK, "item/firework"},
        {item_enum::ITEM_BRIDGE, item_enum::TYPE_MANUAL, lang_enum::TXT_ITEM_NAME_BRIDGE, "item/bridge"},
        {item_enum::ITEM_TILE_MINUS, item_enum::TYPE_AUTO, lang_enum::TXT_ITEM_NAME_TILE_MINUS, "item/tile_minus"},
        {item_enum::ITEM_INGAME_STAR, item_enum::TYPE_AUTO, NO_NAME, "item/star"},
        {item_enum::ITEM_INGAME_FEVER_POTION, item_enum::TYPE_AUTO, NO_NAME, "item/fever_50"},
    };
    // The texts are copied into the records here, so a later change of language does not reach a
    // table that already exists. The one text serves as both the plain name and the ticket shop
    // name.
    for (const row& item : rows) {
        const std::string name = NO_NAME == item.name_id ? "" : logic::lang::text_of(item.name_id);
        data_.emplace(item.index, item_info_data(item.index, item.type, name, name, item.picture));
    }
}

item_info_manager& item_info_manager::getInstance() {
    return common_lib::owner::account().get<item_info_manager>(
        [] { return std::unique_ptr<item_info_manager>(new item_info_manager(guard{})); });
}

item_info_data* item_info_manager::get_info(std::uint32_t in_index) {
    // The pointer leads into a std::map node, which stays in place when other rows are added, so
    // it holds until that row is erased or the table goes away. Callers must test it for null.
    const auto found = data_.find(in_index);
    return data_.end() == found ? nullptr : &found->second;
}

std::uint32_t item_info_manager::get_type(std::uint32_t in_index) {
    const item_info_data* info = get_info(in_index);
    return info ? info->type() : item_enum::TYPE_AUTO;
}

std::string item_info_manager::get_name(std::uint32_t in_index) {
    const item_info_data* info = get_info(in_index);
    return info ? info->name() : "";
}

std::string item_info_manager::get_name_ticket_shop(std::uint32_t in_index) {
    const item_info_data* info = get_info(in_index);
    return info ? info->name_ticket_shop() : "";
}

std::string item_info_manager::get_filename(std::uint32_t in_index) {
    const item_info_data* info = get_info(in_index);
    return info ? info->filename_gpu() : "";
}

std::uint32_t item_info_manager::get_count(std::uint32_t in_index) {
    const item_info_data* info = get_info(in_index);
    return info ? info->count() : 0;
}

bool item_info_manager::set_count(std::uint32_t in_index, std::uint32_t in_count) {
    item_info_data* info = get_info(in_index);
    if (!info) return false;
    // The caller must save afterwards if the new count is to last, as item_manager::take_item
    // does. The use state is not looked at, so a count of 0 can stand beside a selected item until
    // the next validation.
    info->set_count(in_count);
    return true;
}

bool item_info_manager::is_free(std::uint32_t in_index) {
    const item_info_data* info = get_info(in_index);
    return info && info->is_free();
}

bool item_info_manager::set_free(std::uint32_t in_index, bool in_value) {
    item_info_data* info = get_info(in_index);
    if (!info) return false;
    info->set_free(in_value);
    // Only granting clears the used mark. Taking the free flag away leaves the mark, so an item
    // already used in this run does not become usable again through its owned count.
    if (in_value) info->set_did_used(false);
    return true;
}

std::uint32_t item_info_manager::get_use_state(std::uint32_t in_index) {
    const item_info_data* info = get_info(in_index);
    return info ? info->use_state() : item_enum::IS_UNUSED_STATE;
}

bool item_info_manager::set_use_state(std::uint32_t in_index, std::uint32_t in_state) {
    item_info_data* info = get_info(in_index);
    if (!info) return false;
    info->set_use_state(in_state);
    return true;
}

void item_info_manager::reset_count() {
    // Selections stay as they are, so validate_use_state has to follow once the new counts are in;
    // run before that, it would unselect items the player still owns.
    for (auto& [index, info] : data_) info.set_count(0);
}

void item_info_manager::validate() {
    // Each record without a count saves the whole store by itself, so one pass can write it
    // several times.
    for (auto& [index, info] : data_) info.validate();
}

void item_info_manager::validate_use_state() {
    for (auto& [index, info] : data_) info.validate_use_state();
}

void item_info_manager::reset() {
    // Each record writes the store as it is cleared, so the earlier writes still carry the old
    // values of rows further on.
    for (auto& [index, info] : data_) info.reset();
    save_data::getInstance().save();
}

void item_info_manager::reset_use_state() {
    // Despite the name, nothing goes back to unselected here. A selected item ends with use state
    // 2 and a remembered 0, and it is the 0 that reaches the store. An item leaves the lock when a
    // new state is set or when validation finds no count.
    for (auto& [index, info] : data_) info.set_use_state(item_enum::IS_LOCKED_STATE);
}

void item_info_manager::reset_did_used() {
    for (auto& [index, info] : data_) info.set_did_used(false);
}

std::shared_ptr<rt::texture> item_info_manager::get_texture(std::uint32_t in_index) {
    const std::string name = get_filename(in_index);
    // An empty name means the index has no row, so the atlas is not asked for it.
    if (name.empty()) return nullptr;
    return common_lib::image::image_manager::getInstance().get_texture_from_atlas(
        common_lib::image::image_manager::TEXTURE_ATLAS_INGAME, name);
}

std::string item_info_manager::get_file_path(std::uint32_t in_index) {
    const std::string name = get_filename(in_index);
    if (name.empty()) return "";
    // The picture name brings its own folder: index 0 gives a path ending in
    // "overview_img/item/thunder.png".
    return conf::cdnurl() + logic::enums::IMG_BASE_PATH + "overview_img/" + name + ".png";
}

}  // namespace logic::item
