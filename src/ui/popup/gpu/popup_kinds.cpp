/*
 * Holds the fixed table that ties each popup kind to its layer, overlay alpha and animation, and
 * answers lookups in it. Both the lookup of a whole row and the layer lookup go through find, so
 * they agree on which numbers are known. The table is constexpr and nothing here changes at run
 * time, so calls may come in any order. popup_factory uses find to accept or refuse a kind, and
 * popup_manager uses layer_of both to attach a popup and to compare which of two draws higher.
 */
#include "ui/popup/gpu/popup_kinds.h"

#include <algorithm>
#include <iterator>

#include "ui/popup/gpu/popup_enums.h"

namespace ui::popup::gpu {

namespace {

using e = popup_enums;
using L = common_lib::layer::layer_enum;
// A local short name that keeps the rows narrow. The value is -1, outside the range of an alpha,
// so that has_overlay can test for zero or more: a row with 0.5 has an overlay, a row with this
// value has none, and an alpha of 0 would still count as having one. Code that reads overlay_alpha
// must ask has_overlay first, or it would take -1 for an alpha.
constexpr double NO_OVERLAY = popup_kind::NO_OVERLAY;

// In kind order, so a kind is found by a binary search.
constexpr popup_kind KINDS[] = {
    {e::POPUP_PROFILE, L::LAYER_POPUP_PROFILE, 1, popup_animation::slide},
    {e::POPUP_HELP, L::LAYER_HELP, 0.5, popup_animation::pop},
    {e::POPUP_START_INFO, L::LAYER_POPUP, 0.5, popup_animation::pop},
    {e::POPUP_CARD_SHOP, L::LAYER_POPUP_CARD_SHOP, 1, popup_animation::fade},
    {e::POPUP_PAUSE, L::LAYER_PAUSE, 0.5, popup_animation::none},
    {e::POPUP_LEVELUP_CHARACTER, L::LAYER_POPUP_TOP, 1, popup_animation::pop},
    {e::POPUP_CARD_SELECT_TO_EQUIP, L::LAYER_POPUP_CARD_SHOP_CARD, 0.6, popup_animation::fade},
    {e::POPUP_SHOP, L::LAYER_POPUP_SHOP, 0.5, popup_animation::pop},
    {e::POPUP_NEW_ITEM, L::LAYER_POPUP, 1, popup_animation::pop},
    {e::POPUP_RANKING, L::LAYER_POPUP, NO_OVERLAY, popup_animation::fade},
    {e::POPUP_STAT, L::LAYER_POPUP_STAT, NO_OVERLAY, popup_animation::none},
    {e::POPUP_WEB_CONTAINER, L::LAYER_WEB_CONTAINER, 1, popup_animation::pop},
    {e::POPUP_COMMON, L::LAYER_COMMON_POPUP, 0.5, popup_animation::pop},
    {e::POPUP_ITEM_SHOP, L::LAYER_POPUP_ITEM_SHOP, 0.5, popup_animation::pop},
    {e::POPUP_DRESS_ROOM, L::LAYER_POPUP_DRESS_ROOM, 1, popup_animation::slide},
    {e::POPUP_CHAPTER_BOOK, L::LAYER_POPUP, 0.5, popup_animation::fade},
    {e::POPUP_BOOK_COVER, L::LAYER_POPUP, 0.5, popup_animation::pop_in_fade_out},
    {e::POPUP_DRESS_ROOM_CARD, L::LAYER_POPUP_DRESS_ROOM_CARD, NO_OVERLAY, popup_animation::fade},
    {e::POPUP_CARD_PICK, L::LAYER_POPUP_CARD_SHOP_CARD, 1, popup_animation::pop},
    {e::POPUP_CARD_EQUIP, L::LAYER_POPUP_CARD_SHOP_CARD, 0.6, popup_animation::fade},
    {e::POPUP_CARD_SINGLE_LIST, L::LAYER_POPUP_CARD_SHOP_CARD, 0.6, popup_animation::fade},
    {e::POPUP_CARD_PREVIEW, L::LAYER_POPUP_TOP, 1, popup_animation::fade},
    {e::POPUP_OVERTAKE, L::LAYER_POPUP_TOP, 1, popup_animation::pop},
    {e::POPUP_DRESS_CHALLENGE_COMPLETE, L::LAYER_POPUP_DRESS_ROOM_CARD, 1, popup_animation::pop},
    {e::POPUP_SURVIVAL_LEVEL, L::LAYER_POPUP, NO_OVERLAY, popup_animation::fade},
    {e::POPUP_RANKING_SURVIVAL, L::LAYER_POPUP, NO_OVERLAY, popup_animation::fade},
    {e::POPUP_SURVIVAL_READY, L::LAYER_POPUP, 0.5, popup_animation::slide},
    {e::POPUP_SURVIVAL_LEVEL_DETAIL, L::LAYER_POPUP, 0.7, popup_animation::pop},
    {e::POPUP_SURVIVAL_RESULT_DETAIL, L::LAYER_POPUP, 0.5, popup_animation::pop},
    {e::POPUP_SURVIVAL_START_INFO, L::LAYER_POPUP, 0.5, popup_animation::pop},
    {e::POPUP_NOTICE, L::LAYER_HELP, 0.5, popup_animation::pop},
    {e::POPUP_MESSAGE, L::LAYER_POPUP, 0.5, popup_animation::pop},
    {e::POPUP_NOTI_MSG, L::LAYER_NOTI_MSG, NO_OVERLAY, popup_animation::pop},
    {e::POPUP_CHAPTER_CLEAR, L::LAYER_POPUP_TOP, 0.5, popup_animation::pop},
    {e::POPUP_DRESS_BOUGHT, L::LAYER_POPUP_TOP, 1, popup_animation::pop},
    {e::POPUP_OPTION, L::LAYER_POPUP, 0.5, popup_animation::pop},
    {e::POPUP_ATTENDANCE_BOOK, L::LAYER_HELP, 0.5, popup_animation::pop},
    {e::POPUP_HELP_ITEM_FIRST, L::LAYER_HELP, NO_OVERLAY, popup_animation::pop},
    {e::POPUP_CARD_PICK_CONFIRM, L::LAYER_POPUP_CARD_SHOP_CARD, 0.5, popup_animation::pop},
    {e::POPUP_ITEM_SUGGEST, L::LAYER_POPUP_TOP, 0.5, popup_animation::pop},
    {e::POPUP_DRESS_TRIAL, L::LAYER_POPUP_DRESS_ROOM_CARD, 1, popup_animation::pop},
    {e::POPUP_SURVIVAL_SET_LEAGUE, L::LAYER_POPUP_TOP, 0.5, popup_animation::pop},
    {e::POPUP_SURVIVAL_REWARD, L::LAYER_POPUP_TOP, 0.5, popup_animation::pop},
    {e::POPUP_SURVIVAL_NEW_LEVEL, L::LAYER_POPUP_TOP, 0.5, popup_animation::pop},
    {e::POPUP_COMMON_CONFIRM, L::LAYER_ERROR_POPUP, 0.5, popup_animation::pop},
    {e::POPUP_PACKAGE_FIRST, L::LAYER_POPUP_TOP, 0.9, popup_animation::pop},
    {e::POPUP_PACKAGE_VIP, L::LAYER_POPUP_TOP, 0.9, popup_animation::pop},
    {e::POPUP_NETWORK_ERROR, L::LAYER_ERROR_POPUP, 0.5, popup_animation::pop},
    {e::POPUP_SURVIVAL_COMMON, L::LAYER_POPUP_TOP, 0.5, popup_animation::pop},
    {e::POPUP_SURVIVAL_OVERTAKE, L::LAYER_POPUP_TOP, 1, popup_animation::pop},
    {e::POPUP_UPDATE_CONFIRM, L::LAYER_ERROR_POPUP, 0.5, popup_animation::pop},
    {e::POPUP_MINOR_UPDATE, L::LAYER_HELP, 0.5, popup_animation::pop},
    {e::POPUP_CHAPTER_END, L::LAYER_POPUP, 0.5, popup_animation::pop},
    {e::POPUP_DEVELOPER, L::LAYER_POPUP, 0.5, popup_animation::pop},
    {e::POPUP_CARD_SUGGEST, L::LAYER_POPUP_TOP, 0.5, popup_animation::pop},
    {e::POPUP_NOTICE_SPECIAL_PACKAGE, L::LAYER_HELP, 0.5, popup_animation::pop},
    {e::POPUP_RANDOM_BOX_PICK, L::LAYER_POPUP, 1, popup_animation::pop},
    {e::POPUP_SURVIVAL_COMMON_CONFIRM, L::LAYER_POPUP_TOP, 1, popup_animation::pop},
    {e::POPUP_SURVIVAL_PROMOTION, L::LAYER_POPUP_TOP, 0.5, popup_animation::pop},
    {e::POPUP_CARD_COMPOSE, L::LAYER_POPUP_CARD_SHOP, 0.5, popup_animation::fade},
    {e::POPUP_CARD_REINFORCE, L::LAYER_POPUP_CARD_SHOP, 0.5, popup_animation::fade},
    {e::POPUP_CARD_COMPOSE_OVERVIEW, L::LAYER_POPUP_CARD_SHOP, 1, popup_animation::fade},
    {e::POPUP_STAGE_PASS, L::LAYER_POPUP, 0.5, popup_animation::pop},
    {e::POPUP_TICKET_SHOP, L::LAYER_POPUP, 1, popup_animation::pop},
    {e::POPUP_CARD_SUGGEST_MISSION, L::LAYER_POPUP_TOP, 0.5, popup_animation::pop},
    {e::POPUP_TICKET_SHOP_REWARD, L::LAYER_POPUP_TOP, 0.5, popup_animation::pop},
    {e::POPUP_CARD_SELECT_TO_EQUIP_TEMP, L::LAYER_POPUP_CARD_SHOP_CARD, 1, popup_animation::fade},
    {e::POPUP_WRITE_MSG, L::LAYER_POPUP_TOP, 0.5, popup_animation::pop},
    {e::POPUP_ACHIEVEMENT, L::LAYER_POPUP, 0.5, popup_animation::pop},
    {e::POPUP_REGISTER, L::LAYER_POPUP_TOP, 0.5, popup_animation::pop},
    {e::POPUP_LOGIN_EXIST, L::LAYER_POPUP_TOP, 0.5, popup_animation::pop},
    {e::POPUP_SELECT_NETWORK_MODE, L::LAYER_POPUP, 0.5, popup_animation::pop},
    {e::POPUP_CUSTOMER_CENTER, L::LAYER_POPUP, 0.5, popup_animation::pop},
    {e::POPUP_DATA_TRANSFER, L::LAYER_POPUP, 0.8, popup_animation::pop},
    {e::POPUP_RANKING_WORLDMAP, L::LAYER_POPUP, 0.5, popup_animation::pop},
    {e::POPUP_ACHIEVEMENT_ALARM, L::LAYER_POPUP, 0.5, popup_animation::pop},
    {e::POPUP_FRIEND_REQUEST, L::LAYER_POPUP, 0.5, popup_animation::pop},
    {e::POPUP_FRIEND_ADD, L::LAYER_POPUP, 0.5, popup_animation::pop},
    {e::POPUP_ACCOUNT_INFO, L::LAYER_POPUP, 0.5, popup_animation::pop},
    {e::POPUP_ACCOUNT_ADJUST, L::LAYER_POPUP, 0.5, popup_animation::pop},
    {e::POPUP_SERVICE_TERMS, L::LAYER_POPUP, 0.5, popup_animation::pop},
    {e::POPUP_PACKAGE_CARD_NORMAL, L::LAYER_POPUP_TOP, 0.9, popup_animation::pop},
    {e::POPUP_PACKAGE_CARD_PREMIUM, L::LAYER_POPUP_TOP, 0.9, popup_animation::pop},
    {e::POPUP_PACKAGE_HEART, L::LAYER_POPUP_TOP, 0.9, popup_animation::pop},
    {e::POPUP_PACKAGE_ITEM, L::LAYER_POPUP_TOP, 0.9, popup_animation::pop},
    {e::POPUP_NICKNAME_CHANGE, L::LAYER_POPUP, 0.5, popup_animation::pop},
    {e::POPUP_NICKNAME_MAKE, L::LAYER_POPUP, 0.5, popup_animation::pop},
};

}  // namespace

// Returns a pointer into the static table, so it stays valid for the whole run and the caller must
// not free it. Null is the normal answer for a number without a row, and callers rely on it:
// add_kind refuses such a number and layer_of falls back to a default. Two lookups of the same
// kind give the same pointer.
const popup_kind* popup_kinds::find(unsigned in_kind) {
    // Finds the first row whose kind is not less than the one asked for. With 87 rows this takes
    // at most 7 comparisons. It is right only while the rows ascend by kind: a row put in the
    // wrong place could be missed, or could hide its neighbours, with no error at compile time.
    // The comparison takes a row on the left and a bare number on the right, so no dummy row has
    // to be built.
    auto it = std::lower_bound(std::begin(KINDS), std::end(KINDS), in_kind,
                               [](const popup_kind& in_entry, unsigned in_k) { return in_entry.kind < in_k; });
    // The search gives a position even for a number that has no row, so the kind found must be
    // compared. For 13 it stops at the row of kind 14, which differs, and the result is null; for
    // 14 it stops at the same row and returns it. For 99 it runs past the last row, 98, so the
    // test against the end must come before the row is read.
    return it != std::end(KINDS) && it->kind == in_kind ? &*it : nullptr;
}

// Unlike find, this gives a usable answer for every number, so callers need no null check.
// layer_of(14) is LAYER_COMMON_POPUP from its row, while layer_of(13) finds no row and gives
// LAYER_POPUP. That fallback looks just like the answer for a real kind such as 3, so use find to
// learn whether a kind exists.
common_lib::layer::layer_id popup_kinds::layer_of(unsigned in_kind) {
    const popup_kind* entry = find(in_kind);
    return entry ? entry->layer : L::LAYER_POPUP;
}

// Counts rows, not numbers: 87 rows while the highest kind is 98, because the numbering has gaps.
// It therefore can't serve as the upper bound of a loop over kinds.
std::size_t popup_kinds::count() { return std::size(KINDS); }

}  // namespace ui::popup::gpu
