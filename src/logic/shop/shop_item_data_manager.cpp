/*
 * Fills the goods catalogue from price tables written in the code and answers lookups by goods id.
 * The constructor picks the platform once and hands the map to a short-lived builder; the add
 * functions then describe families or single rows, and the builder turns each into map entries.
 * After that the getters only search the map, but the non-const get_data gives out the stored row
 * itself, so a change made through it is seen by later readers, including the shop's price
 * calculation.
 */
#include "logic/shop/shop_item_data_manager.h"

#include <cstddef>
#include <memory>
#include <vector>

#include "common_lib/owner/owners.h"
#include "logic/enums.h"

namespace logic::shop {

namespace {

using prices = std::vector<double>;

constexpr std::uint32_t RUBY = shop_enum::PAY_TYPE_RUBY;
constexpr std::uint32_t GOLD = shop_enum::PAY_TYPE_GOLD;
constexpr std::uint32_t CASH = shop_enum::PAY_TYPE_CASH;
// For rows that belong to no promotion family.
constexpr goods_id NO_GROUP = shop_enum::TYPE_NONE;

// One family's costs, units and shown bonuses, row by row; a list of one
// value stands for every row.
struct price_set {
    prices cost;
    prices value;
    prices bonus{0};
};

// A list that is neither of length one nor long enough for the row throws std::out_of_range, so a
// price table with a missing entry stops the building of the catalogue and leaves no wrong price
// behind.
double at(const prices& in_list, std::size_t in_row) { return in_list.size() == 1 ? in_list[0] : in_list.at(in_row); }

// Appends consecutive numbers to the stem: a first number of 2 and a count of 7 give the endings 2
// to 8.
std::vector<std::string> numbered(const std::string& in_stem, int in_first, int in_count) {
    std::vector<std::string> names;
    for (int i = 0; i < in_count; ++i) names.push_back(in_stem + std::to_string(in_first + i));
    return names;
}

// Writes rows into a map it does not own, so it must not outlive that map. It chooses between the
// two price sets in one place, which lets the add functions state both sets side by side.
class catalogue_builder {
public:
    catalogue_builder(std::map<goods_id, shop_item_data>& out_rows, bool in_is_android)
        : rows_(out_rows), is_android_(in_is_android) {}

    // Consecutive ids from in_first_id, one per name; in_picture_stem "" for
    // rows without a picture of their own, else the rows are numbered from 1.
    void family(std::uint32_t in_first_id, const std::vector<std::string>& in_names, const std::string& in_picture_stem,
                std::uint32_t in_category, std::uint32_t in_pay_type, goods_id in_group, const price_set& in_android,
                const price_set& in_ios) {
        // Only the chosen set is read, so the two sets may differ in list lengths, as when one
        // lists bonuses and the other leaves the default single 0.
        const price_set& set = is_android_ ? in_android : in_ios;
        for (std::size_t row = 0; row < in_names.size(); ++row) {
            // The position in the name list decides the id, so reordering names moves them to
            // other goods. The cast avoids a narrowing conversion from size_t inside the braces.
            const goods_id id{in_first_id + static_cast<std::uint32_t>(row)};
            // The picture number counts from 1 within the family, whatever the goods id is: id 12,
            // the third gold row, gets "item/gold3". Without a stem the name is just "item/".
            const std::string picture = in_picture_stem.empty() ? "" : in_picture_stem + std::to_string(row + 1);
            // insert_or_assign works without a default constructor, which the row type lacks; an
            // id added twice would silently keep the later row.
            rows_.insert_or_assign(id, shop_item_data(id, in_names[row], "item/" + picture, at(set.cost, row),
                                                      at(set.value, row), in_pay_type, in_group, in_category,
                                                      at(set.bonus, row)));
        }
    }
    // The form for rows without a picture stem.
    void family(std::uint32_t in_first_id, const std::vector<std::string>& in_names, std::uint32_t in_category,
                std::uint32_t in_pay_type, goods_id in_group, const price_set& in_android, const price_set& in_ios) {
        family(in_first_id, in_names, "", in_category, in_pay_type, in_group, in_android, in_ios);
    }
    // One row of unit value 1 and no bonus.
    void single(std::uint32_t in_id, const std::string& in_name, std::uint32_t in_category, std::uint32_t in_pay_type,
                goods_id in_group, double in_android_cost, double in_ios_cost) {
        // The one-value lists apply to the only row, and the omitted bonus list falls back to its
        // default of 0.
        family(in_id, {in_name}, in_category, in_pay_type, in_group, {{in_android_cost}, {1}}, {{in_ios_cost}, {1}});
    }

    // Lets an add function vary something other than prices by platform, such as a package name.
    bool is_android() const { return is_android_; }

private:
    std::map<goods_id, shop_item_data>& rows_;
    bool is_android_;
};

void add_currencies(catalogue_builder& in_add) {
    // The units already include the shown bonus: in the iOS set, 50 rubies buy 22000 gold, of
    // which 2000 are presented as extra. The Android set names no bonus, so each row shows 0.
    in_add.family(10, numbered("골드", 1, 6), "gold", shop_enum::CATEGORY_GOLD, RUBY, shop_enum::TYPE_SHOP_GOLD_ALL,
                  {{15, 75, 150, 300, 450, 750}, {4000, 20000, 40000, 80000, 120000, 200000}},
                  {{10, 50, 100, 200, 300, 500},
                   {4000, 22000, 48000, 100000, 156000, 300000},
                   {0, 2000, 8000, 20000, 36000, 100000}});
    // Sold for real money, so the costs here are yuan amounts and not an in-game currency.
    in_add.family(20, numbered("별사탕", 1, 6), "ruby", shop_enum::CATEGORY_RUBY, CASH, shop_enum::TYPE_SHOP_RUBY_ALL,
                  {{2, 6, 10, 18, 24, 30}, {10, 30, 52, 99, 138, 174}, {0, 0, 2, 9, 18, 24}},
                  {{6, 18, 30, 50, 68, 158}, {10, 33, 58, 105, 150, 390}, {0, 3, 8, 18, 26, 123}});
    in_add.family(2, numbered("하트", 1, 6), "heart", shop_enum::CATEGORY_HEART, RUBY, shop_enum::TYPE_SHOP_HEART_ALL,
                  {{15, 30, 45, 75, 120, 150}, {5, 10, 15, 25, 40, 50}},
                  {{10, 20, 30, 50, 80, 100}, {5, 12, 20, 35, 60, 80}, {0, 2, 5, 10, 20, 30}});
}

void add_items(catalogue_builder& in_add) {
    constexpr std::uint32_t ITEM = shop_enum::CATEGORY_NORMAL_ITEM;
    // The gold-paid packs are priced alike on both platforms.
    const price_set gold_packs{{}, {1, 3, 10}, {0, 0, 2}};
    // Fills in the cost that gold_packs leaves empty, then passes the same set for both platforms.
    // Passing gold_packs itself would throw in at(), because its cost list has no entries. The
    // pack of 10 shows 2 of its units as a bonus.
    auto gold_family = [&](std::uint32_t in_first, const char* in_stem, goods_id in_group, prices in_cost) {
        const price_set set{in_cost, gold_packs.value, gold_packs.bonus};
        in_add.family(in_first, numbered(in_stem, 1, 3), ITEM, GOLD, in_group, set, set);
    };
    // Pack sizes differ by platform as well as price: the first firework pack holds 1 for 15
    // rubies on Android and 3 for 25 on iOS.
    in_add.family(30, numbered("폭죽", 1, 3), ITEM, RUBY, shop_enum::TYPE_FIREWORK_ALL,
                  {{15, 45, 150}, {1, 3, 15}, {0, 0, 5}}, {{25, 125, 200}, {3, 15, 30}});
    gold_family(40, "다리", shop_enum::TYPE_BRIDGE_ALL, {1500, 4500, 12000});
    gold_family(50, "번개", shop_enum::TYPE_THUNDER_ALL, {1000, 3000, 8000});
    in_add.family(60, numbered("타일_줄이기", 1, 3), ITEM, RUBY, shop_enum::TYPE_TILE_MINUS_ALL,
                  {{12, 36, 120}, {1, 3, 15}, {0, 0, 5}}, {{20, 100, 160}, {3, 15, 30}});
    gold_family(70, "타임_스탑", shop_enum::TYPE_TIME_STOP_ALL, {2000, 6000, 16000});
    in_add.family(80, numbered("마법_주사위", 1, 3), ITEM, RUBY, shop_enum::TYPE_MAGIC_DICE_ALL,
                  {{10, 30, 100}, {1, 3, 15}, {0, 0, 5}}, {{10, 50, 80}, {3, 15, 30}});
}

void add_draws(catalogue_builder& in_add) {
    constexpr std::uint32_t CARD = shop_enum::CATEGORY_CARD;
    in_add.single(90, "일반_뽑기권", CARD, GOLD, NO_GROUP, 1200, 1500);
    in_add.single(91, "고급_뽑기권", CARD, RUBY, NO_GROUP, 15, 10);
    // The repeat draws cost half of the first ones, with 15 rubies halved to a whole 8.
    in_add.single(92, "일반_뽑기권 연속", CARD, GOLD, NO_GROUP, 600, 750);
    in_add.single(93, "고급_뽑기권 연속", CARD, RUBY, NO_GROUP, 8, 5);
    in_add.single(95, "랜덤박스", shop_enum::CATEGORY_RANDOM_BOX, GOLD, NO_GROUP, 900, 900);
    in_add.single(96, "랜덤박스_다시", shop_enum::CATEGORY_RANDOM_BOX, GOLD, NO_GROUP, 450, 450);
}

void add_dresses(catalogue_builder& in_add) {
    struct dress {
        const char* name;
        double android_ruby;
        double ios_ruby;
        double android_gold;
        double ios_gold;
    };
    constexpr dress DRESSES[] = {{"마법사", 80, 50, 10000, 10000},
                                 {"바이킹", 120, 80, 20000, 20000},
                                 {"녹색곰", 180, 120, 30000, 30000},
                                 {"기사", 240, 150, 40000, 50000}};
    // The counter advances twice per set, ruby first and then gold, giving 100 and 101 up to 106
    // and 107. This order must match the arithmetic of the costume converters in shop_enum, so a
    // new set belongs at the end.
    std::uint32_t id = 100;
    for (const dress& set : DRESSES) {
        const std::string stem = std::string("드레스_") + set.name;
        in_add.single(id++, stem + "_별사탕", shop_enum::CATEGORY_DRESS, RUBY, shop_enum::TYPE_DRESS_RUBY_ALL,
                      set.android_ruby, set.ios_ruby);
        in_add.single(id++, stem + "_골드", shop_enum::CATEGORY_DRESS, GOLD, shop_enum::TYPE_DRESS_GOLD_ALL,
                      set.android_gold, set.ios_gold);
    }
}

void add_revivals(catalogue_builder& in_add) {
    constexpr std::uint32_t REVIVAL = shop_enum::CATEGORY_REVIVAL;
    constexpr goods_id GROUP = shop_enum::TYPE_REVIVAL_ALL;
    // The single cost applies to all four rows: 10 rubies each on Android, 4 each on iOS.
    in_add.family(150, {"부활하기2_10", "부활하기5_10", "부활하기8_10", "부활하기8_10 이후"}, REVIVAL, RUBY, GROUP,
                  {{10}, {1}}, {{4}, {1}});
    // Here the cost rises row by row while the single unit value 1 serves all four, and both
    // platforms share the set.
    const price_set some{{2, 5, 10, 18}, {1}};
    in_add.family(158, {"부활_이동_조금_20%", "부활_이동_조금_50%", "부활_이동_조금_80%", "부활_이동_조금_80%_이상"},
                  REVIVAL, RUBY, GROUP, some, some);
    const price_set many{{4, 9, 14, 22}, {1}};
    in_add.family(162, {"부활_이동_많이_20%", "부활_이동_많이_50%", "부활_이동_많이_80%", "부활_이동_많이_80%_이상"},
                  REVIVAL, RUBY, GROUP, many, many);
    in_add.single(166, "부활_무한모드", REVIVAL, RUBY, GROUP, 10, 4);
    constexpr std::uint32_t ITEM = shop_enum::CATEGORY_REVIVAL_ITEM;
    constexpr goods_id ITEM_GROUP = shop_enum::TYPE_REVIVAL_ITEM_ALL;
    // These three are the ids that ITEM_GOODS in shop_enum.cpp lists as revival goods, and they
    // have a promotion group apart from the other revivals.
    in_add.single(167, "부활하기_폭죽", ITEM, RUBY, ITEM_GROUP, 15, 15);
    in_add.single(168, "부활하기_계단", ITEM, RUBY, ITEM_GROUP, 10, 10);
    in_add.single(169, "부활하기_번개", ITEM, RUBY, ITEM_GROUP, 5, 5);
}

void add_packages(catalogue_builder& in_add) {
    constexpr std::uint32_t PACKAGE = shop_enum::CATEGORY_PACKAGE;
    in_add.single(195, "초보_패키지", PACKAGE, CASH, NO_GROUP, 2, 6);
    in_add.single(196, "VIP_패키지", PACKAGE, CASH, NO_GROUP, 28, 68);
    // Same id and price on both platforms; only the internal name differs.
    in_add.single(190, in_add.is_android() ? "하트_패키지" : "모험가_패키지", PACKAGE, CASH, NO_GROUP, 2, 2);
    in_add.single(191, "카드입문_패키지", PACKAGE, CASH, NO_GROUP, 2, 2);
    in_add.single(192, "고급카드강화_패키지", PACKAGE, CASH, NO_GROUP, 6, 28);
    in_add.single(193, "아이템_패키지", PACKAGE, CASH, NO_GROUP, 2, 6);
}

void add_levels_and_entries(catalogue_builder& in_add) {
    // Numbering starts at 2 so that id 120 is named for level 2, in step with
    // convert_shop_survival_lv_index.
    in_add.family(120, numbered("무한모드_레벨", 2, 7), shop_enum::CATEGORY_SURVIVAL_LV, RUBY,
                  shop_enum::TYPE_SURVIVAL_LV_ALL, {{150}, {1}}, {{50}, {1}});
    in_add.family(180, {"챕터2 입장", "챕터3 입장", "챕터4 입장"}, shop_enum::CATEGORY_CHAPTER_ENTER, RUBY, NO_GROUP,
                  {{10}, {1}}, {{4}, {1}});
}

}  // namespace

// The map member is already constructed when the body runs, so the builder may hold a reference to
// it. The add functions use separate ids, so their order does not affect the result.
shop_item_data_manager::shop_item_data_manager(guard) {
    catalogue_builder add(data_, enums::is_android());
    add_currencies(add);
    add_items(add);
    add_draws(add);
    add_dresses(add);
    add_revivals(add);
    add_packages(add);
    add_levels_and_entries(add);
}

// The application owner holds the catalogue, unlike shop_manager, which belongs to the account
// owner; changes made to rows are therefore not tied to one account's objects.
shop_item_data_manager& shop_item_data_manager::getInstance() {
    return common_lib::owner::application().get<shop_item_data_manager>(
        [] { return std::unique_ptr<shop_item_data_manager>(new shop_item_data_manager(guard{})); });
}

// The pointer leads into the map and must be checked for null. Adding other rows would not move
// it, since std::map keeps its nodes in place.
shop_item_data* shop_item_data_manager::get_data(goods_id in_type) {
    auto found = data_.find(in_type);
    return found == data_.end() ? nullptr : &found->second;
}

const shop_item_data* shop_item_data_manager::get_data(goods_id in_type) const {
    auto found = data_.find(in_type);
    return found == data_.end() ? nullptr : &found->second;
}

// A result of 0 can mean a missing row as well as a price of 0; use get_data where the difference
// matters. This is the list price, before any promotion.
double shop_item_data_manager::get_cost(goods_id in_type) const {
    const shop_item_data* row = get_data(in_type);
    return row ? row->cost() : 0;
}

std::uint32_t shop_item_data_manager::get_category(goods_id in_type) const {
    const shop_item_data* row = get_data(in_type);
    return row ? row->category() : shop_enum::CATEGORY_ETC;
}

std::string shop_item_data_manager::get_name(goods_id in_type) const {
    const shop_item_data* row = get_data(in_type);
    return row ? row->name() : "";
}

}  // namespace logic::shop
