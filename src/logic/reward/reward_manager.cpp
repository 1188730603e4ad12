/*
 * Turns a (type, count) pair into a payment and words the notice for it. take_reward sorts the
 * pair into one of three routes: card draws become separate gifts, gold and rubies may be added to
 * the user's record at once, and the rest goes into the message box as one gift. The class keeps
 * nothing itself; the balances live in user_data and the gifts in message_manager.
 */
#include "logic/reward/reward_manager.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "common_lib/owner/owners.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "logic/message/data/message_data.h"
#include "logic/message/message_enum.h"
#include "logic/message/message_manager.h"
#include "logic/reward/reward_enum.h"
#include "logic/user/user_data.h"
#include "logic/util/server_bounds.h"

namespace logic::reward {

namespace {

// The text id of the reward's name in the take notice; none for a type
// the notice does not name.
std::optional<std::int32_t> name_id_of(std::uint32_t in_type) {
    using lang::lang_enum;
    // Heart time, costumes, unlocks and the partner coupons fall to the default, so str_reward
    // gives an empty string for them although take_reward may still pay them.
    switch (in_type) {
        case reward_enum::TYPE_GOLD: return lang_enum::TXT_GOLD;
        case reward_enum::TYPE_RUBY: return lang_enum::TXT_RUBY;
        case reward_enum::TYPE_HEART: return lang_enum::TXT_HEART;
        case reward_enum::TYPE_PICK_CARD_NORMAL: return lang_enum::TXT_PICK_CARD_NORMAL;
        case reward_enum::TYPE_ITEM_THUNDER: return lang_enum::TXT_ITEM_NAME_THUNDER;
        case reward_enum::TYPE_ITEM_BRIDGE: return lang_enum::TXT_ITEM_NAME_BRIDGE;
        case reward_enum::TYPE_ITEM_FIREWORK: return lang_enum::TXT_ITEM_NAME_FIREWORK;
        case reward_enum::TYPE_ITEM_MAGIC_DICE: return lang_enum::TXT_TILE_NAME_MAKE_EMPTY;
        case reward_enum::TYPE_ITEM_TILE_MINUS: return lang_enum::TXT_ITEM_NAME_TILE_MINUS;
        case reward_enum::TYPE_ITEM_TIME_STOP: return lang_enum::TXT_ITEM_TIME_STOP;
        case reward_enum::TYPE_PICK_CARD_RARE: return lang_enum::TXT_PICK_CARD_RARE;
        case reward_enum::TYPE_PICK_CARD_ABOVE_A: return lang_enum::TXT_PICK_CARD_ABOVE_A;
        case reward_enum::TYPE_CRYSTAL: return lang_enum::TXT_HELP_TITLE_TICKET;
        default: return std::nullopt;
    }
}

bool is_card_draw(std::uint32_t in_type) {
    return reward_enum::TYPE_PICK_CARD_NORMAL == in_type || reward_enum::TYPE_PICK_CARD_RARE == in_type ||
           reward_enum::TYPE_PICK_CARD_ABOVE_A == in_type;
}

bool push_gift(std::uint32_t in_type, std::int64_t in_count) {
    message::message_manager& box = message::message_manager::getInstance();
    // The clamp comes before the narrowing: a count of -5 would otherwise wrap to a huge unsigned
    // number, whereas here it becomes 0.
    const auto count = static_cast<std::uint32_t>(std::clamp<std::int64_t>(in_count, 0, util::server_bounds::MAX_COUNT));
    return box.push_data(
        message::data::message_data(box.get_empty_index(), message::message_enum::SENDER_ADMIN_GIFT, in_type, count, 0));
}

}  // namespace

reward_manager& reward_manager::getInstance() {
    return common_lib::owner::application().get<reward_manager>([] { return std::make_unique<reward_manager>(guard{}); });
}

bool reward_manager::take_reward(std::uint32_t in_type, std::int64_t in_count, bool in_is_direct) {
    // Tested before the direct payments, so in_is_direct makes no difference to a card draw.
    if (is_card_draw(in_type)) {
        bool pushed = false;
        // Three draws make three messages of count 1. The push stands left of the || so that it
        // runs on every turn; the other way round, the first success would stop all later pushes.
        // The result is true if at least one message went in.
        for (std::int64_t draw = 0; draw < in_count; ++draw) pushed = push_gift(in_type, 1) || pushed;
        return pushed;
    }
    user::user_data& user = user::user_data::getInstance();
    // Only gold and rubies have a direct route; for any other type the flag is ignored and the
    // gift goes to the box.
    if (in_is_direct && reward_enum::TYPE_GOLD == in_type) {
        user.set_gold(user.gold() + static_cast<double>(in_count));
        return true;
    }
    if (in_is_direct && reward_enum::TYPE_RUBY == in_type) {
        user.set_ruby(user.ruby() + static_cast<double>(in_count));
        return true;
    }
    // Unlike a card draw, a count of 0 still reaches the box here, as a message with count 0.
    return push_gift(in_type, in_count);
}

std::string reward_manager::str_reward(std::uint32_t in_type, std::int64_t in_count) const {
    const std::optional<std::int32_t> name_id = name_id_of(in_type);
    if (!name_id) return "";
    return lang::lang_format::fill(lang::text_of(lang::lang_enum::TXT_TAKE_REWARD),
                                   {lang::text_of(*name_id), std::to_string(in_count)});
}

}  // namespace logic::reward
