/*
 * Answers what a reward is called, which icon it has and which stage opens it. The constructor
 * fills a map with one record for each displayable non-item type, and nothing changes the map
 * afterwards. The name and icon lookups first try the type as a booster item and pass a hit on to
 * the item table; otherwise they read the record, with an empty string for a type that has none.
 * The opening stage comes from the reward table instead, through local_data.
 */
#include "logic/reward/reward_info_manager.h"

#include <memory>

#include "common_lib/owner/owners.h"
#include "conf.h"
#include "logic/enums.h"
#include "logic/item/item_info_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "logic/reward/local_data.h"
#include "logic/reward/reward_enum.h"

namespace logic::reward {

namespace {
using lang::lang_enum;

logic::item::item_info_manager& items() { return logic::item::item_info_manager::getInstance(); }
}  // namespace

reward_info_manager& reward_info_manager::getInstance() {
    // The factory has to stand inside a member, because guard is private and the constructor
    // demands one.
    return common_lib::owner::application().get<reward_info_manager>(
        [] { return std::unique_ptr<reward_info_manager>(new reward_info_manager(guard{})); });
}

reward_info_manager::reward_info_manager(guard) {
    using r = reward_enum;
    add(r::TYPE_GOLD, lang_enum::TXT_GOLD, "gold");
    add(r::TYPE_RUBY, lang_enum::TXT_RUBY, "ruby");
    add(r::TYPE_HEART, lang_enum::TXT_HEART, "heart");
    add(r::TYPE_PICK_CARD_NORMAL, lang_enum::TXT_PICK_CARD_NORMAL, "card");
    add(r::TYPE_ADD_CARD_SLOT, lang_enum::TXT_CARD_SLOT, "card_slot");
    add(r::TYPE_PICK_CARD_RARE, lang_enum::TXT_PICK_CARD_RARE, "card_rare");
    add(r::TYPE_PICK_CARD_ABOVE_A, lang_enum::TXT_PICK_CARD_ABOVE_A, "card_above_a");
    add(r::TYPE_CRYSTAL, lang_enum::TXT_HELP_TITLE_TICKET, "ticket");
}

// The ticket shop names a reward as everywhere else.
void reward_info_manager::add(std::uint32_t in_type, std::int32_t in_name_id, const std::string& in_filename) {
    // The record keeps its own copy of the text, so the getters do no language lookup for these
    // types.
    const std::string name = lang::text_of(in_name_id);
    // Records have no default constructor, so the map's operator[] would not compile here; adding
    // a type twice keeps the later record.
    data_.insert_or_assign(in_type, reward_info_data(in_type, name, name, in_filename));
}

const reward_info_data* reward_info_manager::get_info(std::uint32_t in_type) const {
    const auto found = data_.find(in_type);
    // The pointer leads into the map, which never loses an entry, so it holds as long as the
    // manager does.
    return found == data_.end() ? nullptr : &found->second;
}

// Each lookup asks the item conversion first, so an item type never
// reaches the records.
std::string reward_info_manager::get_name(std::uint32_t in_type) const {
    // Index 0 counts as an item; only the negative miss value falls through to the records.
    if (const std::int32_t item = reward_enum::convert_to_item_index(in_type); item >= 0)
        return items().get_name(static_cast<std::uint32_t>(item));
    const reward_info_data* info = get_info(in_type);
    return info ? info->name() : "";
}

std::string reward_info_manager::get_name_ticket_shop(std::uint32_t in_type) const {
    if (const std::int32_t item = reward_enum::convert_to_item_index(in_type); item >= 0)
        return items().get_name_ticket_shop(static_cast<std::uint32_t>(item));
    const reward_info_data* info = get_info(in_type);
    return info ? info->name_ticket_shop() : "";
}

std::string reward_info_manager::get_file_path(std::uint32_t in_type) const {
    if (const std::int32_t item = reward_enum::convert_to_item_index(in_type); item >= 0)
        return items().get_file_path(static_cast<std::uint32_t>(item));
    const reward_info_data* info = get_info(in_type);
    if (!info) return "";
    // For gold the part after the images base path is "overview_img/reward/gold.png".
    return conf::cdnurl() + enums::IMG_BASE_PATH + ICON_FOLDER + info->filename() + ICON_EXTENSION;
}

std::string reward_info_manager::get_enable_after_cler_stage_str(std::uint32_t in_type) const {
    const reward_data* opening = local_data::getInstance().get_data_using_type(in_type);
    if (!opening) return "";
    return lang::lang_format::fill(lang::text_of(lang_enum::TXT_OPEN_AFTER_STAGE_CLEAR),
                                   {std::to_string(opening->stage_lv())});
}

}  // namespace logic::reward
