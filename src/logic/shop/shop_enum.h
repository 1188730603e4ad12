/*
 * Fixes the numbers that the catalogue, the price calculation and the promotion lookup share, and
 * declares the converters between them. Goods ids are a distinct type, while tabs, currencies,
 * labels and categories are plain integers that the compiler does not tell apart. The ids are laid
 * out in blocks, and both the converters and the catalogue builder compute ids by position within
 * a block, so renumbering one constant means changing that arithmetic too.
 */
#pragma once
// The shop's vocabulary: tabs, the currencies a price is paid in, corner
// labels, promotion kinds, the categories that decide what a purchase
// does, and the goods ids (every purchasable goods, plus group ids that
// name a whole family for its promotions). Goods ids are their own
// vocabulary; the converters below are the only way between them and the
// booster-item, costume-set and survival-level numbers.
#include <cstdint>

namespace logic::shop {

// A scoped enum without enumerators: an id neither converts to nor compares with a plain integer
// by accident, yet goods_id{30} can still build one from a number. It also orders by its number,
// which lets it serve as a map key.
enum class goods_id : std::uint32_t {};

// The explicit way back to a number, needed for the range arithmetic in the converters and for
// looking up promotions by id.
constexpr std::uint32_t to_number(goods_id in_id) { return static_cast<std::uint32_t>(in_id); }

struct shop_enum {
    // The shortage popups pass TAB_RUBY or TAB_GOLD to show_shop, which hands the number to the
    // shop popup as its payload.
    static constexpr std::uint32_t TAB_HEART = 0;
    static constexpr std::uint32_t TAB_GOLD = 1;
    static constexpr std::uint32_t TAB_RUBY = 2;
    static constexpr std::uint32_t TAB_ITEM = 3;

    // Ruby and gold must stay 0 and 1: convert_full_set_type_to_shop_type adds the pay type to a
    // costume's base id, so the values pick the ruby row or the gold row right after it.
    static constexpr std::uint32_t PAY_TYPE_RUBY = 0;
    static constexpr std::uint32_t PAY_TYPE_GOLD = 1;
    // Real money through the store, priced in yuan.
    static constexpr std::uint32_t PAY_TYPE_CASH = 2;

    // A catalogue row starts with LABEL_TYPE_NONE, since its constructor takes no label; another
    // value arrives through set_label_type.
    static constexpr std::uint32_t LABEL_TYPE_NONE = 0;
    static constexpr std::uint32_t LABEL_TYPE_SALE = 1;
    static constexpr std::uint32_t LABEL_TYPE_HOT = 2;
    static constexpr std::uint32_t LABEL_TYPE_BEST = 3;
    static constexpr std::uint32_t LABEL_TYPE_BONUS = 4;

    // More units for the same price, or a lower price.
    static constexpr std::uint32_t PROMOTION_TYPE_ADD = 0;
    // The sale value is read as a percent, capped at 100, and the resulting price rounds halves
    // up: 50 percent off a price of 15 leaves 7.5, which becomes 8.
    static constexpr std::uint32_t PROMOTION_TYPE_SALE = 1;

    // How the value of an ADD promotion is applied. Normal item packs use COUNT, other rows use
    // PERCENT: a bonus of 2 on a pack of 3 gives 5, while a bonus of 20 on 4000 gold gives 4800.
    static constexpr std::uint32_t SALE_UNIT_PERCENT = 0;
    static constexpr std::uint32_t SALE_UNIT_COUNT = 1;

    // Also the answer of get_category for an id without a catalogue row, so it does not prove that
    // a row exists.
    static constexpr std::uint32_t CATEGORY_ETC = 0;
    static constexpr std::uint32_t CATEGORY_HEART_MAX = 1;
    static constexpr std::uint32_t CATEGORY_HEART_SLOT = 2;
    static constexpr std::uint32_t CATEGORY_GOLD = 3;
    static constexpr std::uint32_t CATEGORY_RUBY = 4;
    // The one category that switches a bonus from percent to a count of items in
    // calc_product_cost_info.
    static constexpr std::uint32_t CATEGORY_NORMAL_ITEM = 5;
    static constexpr std::uint32_t CATEGORY_REVIVAL_ITEM = 6;
    static constexpr std::uint32_t CATEGORY_DRESS = 7;
    static constexpr std::uint32_t CATEGORY_CARD = 8;
    static constexpr std::uint32_t CATEGORY_REVIVAL = 9;
    static constexpr std::uint32_t CATEGORY_PACKAGE = 10;
    static constexpr std::uint32_t CATEGORY_SURVIVAL_LV = 11;
    static constexpr std::uint32_t CATEGORY_RANDOM_BOX = 12;
    static constexpr std::uint32_t CATEGORY_HEART = 13;
    static constexpr std::uint32_t CATEGORY_CHAPTER_ENTER = 14;

    // Stands for "no goods" in converter answers and for "no family" in a row's group. The
    // promotion lookup tries the group before the row's own id, so for a row without a family it
    // asks for 999 first.
    static constexpr goods_id TYPE_NONE{999};

    // The catalogue builds hearts, gold and rubies as families of six from the first id upward, so
    // the ids within each family must stay consecutive and in this order.
    static constexpr goods_id TYPE_HEART1{2};
    static constexpr goods_id TYPE_HEART2{3};
    static constexpr goods_id TYPE_HEART3{4};
    static constexpr goods_id TYPE_HEART4{5};
    static constexpr goods_id TYPE_HEART5{6};
    static constexpr goods_id TYPE_HEART6{7};
    static constexpr goods_id TYPE_GOLD1{10};
    static constexpr goods_id TYPE_GOLD2{11};
    static constexpr goods_id TYPE_GOLD3{12};
    static constexpr goods_id TYPE_GOLD4{13};
    static constexpr goods_id TYPE_GOLD5{14};
    static constexpr goods_id TYPE_GOLD6{15};
    static constexpr goods_id TYPE_RUBY1{20};
    static constexpr goods_id TYPE_RUBY2{21};
    static constexpr goods_id TYPE_RUBY3{22};
    static constexpr goods_id TYPE_RUBY4{23};
    static constexpr goods_id TYPE_RUBY5{24};
    static constexpr goods_id TYPE_RUBY6{25};
    // Booster packs come in threes, and the pack for a count step is the first id plus the step:
    // firework step 2 is 30 + 2 = 32.
    static constexpr goods_id TYPE_FIREWORK1{30};
    static constexpr goods_id TYPE_FIREWORK2{31};
    static constexpr goods_id TYPE_FIREWORK3{32};
    static constexpr goods_id TYPE_BRIDGE1{40};
    static constexpr goods_id TYPE_BRIDGE2{41};
    static constexpr goods_id TYPE_BRIDGE3{42};
    static constexpr goods_id TYPE_THUNDER1{50};
    static constexpr goods_id TYPE_THUNDER2{51};
    static constexpr goods_id TYPE_THUNDER3{52};
    static constexpr goods_id TYPE_TILE_MINUS1{60};
    static constexpr goods_id TYPE_TILE_MINUS2{61};
    static constexpr goods_id TYPE_TILE_MINUS3{62};
    static constexpr goods_id TYPE_TIME_STOP1{70};
    static constexpr goods_id TYPE_TIME_STOP2{71};
    static constexpr goods_id TYPE_TIME_STOP3{72};
    static constexpr goods_id TYPE_MAGIC_DICE1{80};
    static constexpr goods_id TYPE_MAGIC_DICE2{81};
    static constexpr goods_id TYPE_MAGIC_DICE3{82};
    static constexpr goods_id TYPE_PICK_CARD_NORMAL{90};
    static constexpr goods_id TYPE_PICK_CARD_RARE{91};
    static constexpr goods_id TYPE_PICK_CARD_NORMAL_CONTINUITY{92};
    static constexpr goods_id TYPE_PICK_CARD_RARE_CONTINUITY{93};
    static constexpr goods_id TYPE_RANDOM_BOX_PICK{95};
    static constexpr goods_id TYPE_RANDOM_BOX_PICK_AGAIN{96};
    // Each costume set takes an even id for ruby and the next odd id for gold. The converters and
    // the catalogue both depend on this alternation and on the sets following one another without
    // gaps.
    static constexpr goods_id TYPE_DRESS_MAGICIAN_RUBY{100};
    static constexpr goods_id TYPE_DRESS_MAGICIAN_GOLD{101};
    static constexpr goods_id TYPE_DRESS_VIKING_RUBY{102};
    static constexpr goods_id TYPE_DRESS_VIKING_GOLD{103};
    static constexpr goods_id TYPE_DRESS_GREENBEAR_RUBY{104};
    static constexpr goods_id TYPE_DRESS_GREENBEAR_GOLD{105};
    static constexpr goods_id TYPE_DRESS_KNIGHT_RUBY{106};
    static constexpr goods_id TYPE_DRESS_KNIGHT_GOLD{107};
    // Levels 2 to 8 map to ids 120 to 126, so the id is always the level plus 118.
    static constexpr goods_id TYPE_SURVIVAL_LV2{120};
    static constexpr goods_id TYPE_SURVIVAL_LV3{121};
    static constexpr goods_id TYPE_SURVIVAL_LV4{122};
    static constexpr goods_id TYPE_SURVIVAL_LV5{123};
    static constexpr goods_id TYPE_SURVIVAL_LV6{124};
    static constexpr goods_id TYPE_SURVIVAL_LV7{125};
    static constexpr goods_id TYPE_SURVIVAL_LV8{126};
    static constexpr goods_id TYPE_REVIVAL1{150};
    static constexpr goods_id TYPE_REVIVAL2{151};
    static constexpr goods_id TYPE_REVIVAL3{152};
    static constexpr goods_id TYPE_REVIVAL4{153};
    static constexpr goods_id TYPE_REVIVAL_MOVE_SOME1{158};
    static constexpr goods_id TYPE_REVIVAL_MOVE_SOME2{159};
    static constexpr goods_id TYPE_REVIVAL_MOVE_SOME3{160};
    static constexpr goods_id TYPE_REVIVAL_MOVE_SOME4{161};
    static constexpr goods_id TYPE_REVIVAL_MOVE_MANY1{162};
    static constexpr goods_id TYPE_REVIVAL_MOVE_MANY2{163};
    static constexpr goods_id TYPE_REVIVAL_MOVE_MANY3{164};
    static constexpr goods_id TYPE_REVIVAL_MOVE_MANY4{165};
    static constexpr goods_id TYPE_REVIVAL_SURVIVAL{166};
    static constexpr goods_id TYPE_REVIVAL_ITEM_FIREWORK{167};
    static constexpr goods_id TYPE_REVIVAL_ITEM_BRIDGE{168};
    static constexpr goods_id TYPE_REVIVAL_ITEM_THUNDER{169};
    static constexpr goods_id TYPE_CHAPTER_ENTER_LV2{180};
    static constexpr goods_id TYPE_CHAPTER_ENTER_LV3{181};
    static constexpr goods_id TYPE_CHAPTER_ENTER_LV4{182};
    static constexpr goods_id TYPE_PACKAGE_HEART{190};
    static constexpr goods_id TYPE_PACKAGE_CARD_NORMAL{191};
    static constexpr goods_id TYPE_PACKAGE_CARD_PREMIUM{192};
    static constexpr goods_id TYPE_PACKAGE_ITEM{193};
    // Id 194 has no goods, which is why the packages are added row by row and not as one
    // consecutive family.
    static constexpr goods_id TYPE_PACKAGE_FIRST{195};
    static constexpr goods_id TYPE_PACKAGE_VIP{196};

    // Group ids: a promotion on one covers every row of its family; no row
    // of their own.
    static constexpr goods_id TYPE_FIREWORK_ALL{34};
    // The booster groups lie outside the three pack ids of their family. Id 44, for example, is
    // past 40 to 42, so convert_shop_type_to_item_index answers ITEM_NONE for it and does not take
    // it for a pack.
    static constexpr goods_id TYPE_BRIDGE_ALL{44};
    static constexpr goods_id TYPE_THUNDER_ALL{54};
    static constexpr goods_id TYPE_TILE_MINUS_ALL{63};
    static constexpr goods_id TYPE_TIME_STOP_ALL{73};
    static constexpr goods_id TYPE_MAGIC_DICE_ALL{83};
    static constexpr goods_id TYPE_SHOP_GOLD_ALL{202};
    static constexpr goods_id TYPE_SHOP_RUBY_ALL{203};
    static constexpr goods_id TYPE_DRESS_RUBY_ALL{204};
    static constexpr goods_id TYPE_DRESS_GOLD_ALL{205};
    static constexpr goods_id TYPE_REVIVAL_ALL{206};
    static constexpr goods_id TYPE_REVIVAL_ITEM_ALL{207};
    static constexpr goods_id TYPE_SURVIVAL_LV_ALL{208};
    static constexpr goods_id TYPE_SHOP_HEART_ALL{209};

    // The booster items' indices the converters take and give (thunder 0,
    // time stop 2, magic dice 3, firework 7, bridge 9, tile minus 10), and
    // the costume sets' (magician 1, viking 2, green bear 3, knight 4).
    // Each answers TYPE_NONE (or costume set 0) for what it does not map.
    static goods_id convert_full_set_type_to_shop_type(std::uint32_t in_full_set_index, std::uint32_t in_pay_type);
    // Gives the same set for the ruby and the gold row, so the currency is lost on the way back.
    static std::uint32_t convert_shop_type_to_dress_index(goods_id in_type);
    // Accepts the three pack ids and the revival goods of an item: 30, 31, 32 and 167 all give 7.
    static std::uint32_t convert_shop_type_to_item_index(goods_id in_type);
    // The item's pack of the count step 0, 1 or 2.
    static goods_id convert_shop_item_index(std::uint32_t in_item_index, std::uint32_t in_count_step);
    // Gives the group id used for promotions, which has no catalogue row to read a price from.
    static goods_id convert_shop_item_all_index(std::uint32_t in_item_index);
    // Only thunder, firework and bridge have such goods; time stop, magic dice and tile minus give
    // TYPE_NONE.
    static goods_id convert_shop_revival_item_index(std::uint32_t in_item_index);
    static goods_id convert_shop_survival_lv_index(std::uint32_t in_level);

    // The item index convert_shop_type_to_item_index gives for no item.
    static constexpr std::uint32_t ITEM_NONE = 999;
};

}  // namespace logic::shop
