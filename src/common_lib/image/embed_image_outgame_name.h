/*
 * Compile-time constants that pair a C++ name with the path of a picture inside a texture atlas;
 * nothing is loaded or checked here. Code spells the constant, while the lookup uses the string,
 * so a mistyped path still compiles and shows up only when the lookup finds nothing. The values
 * are string_views over literals: they live as long as the program, but a function taking const
 * std::string&, such as image_manager::get_texture_from_atlas, needs a std::string built
 * explicitly from them. all() returns a span, which owns nothing, and declaring a constant does
 * not by itself add it there.
 */
#pragma once
// Texture names of the "outgame" atlas: the meta-game screens (stat bar, world
// map, cards, sale marks).
#include <span>
#include <string_view>

namespace common_lib::image {

// Holds static members only, so no object is needed. Being constexpr they are implicitly inline,
// and many source files can include the header without a separate definition.
class embed_image_outgame_name {
public:
    static constexpr std::string_view stat_bg = "stat/bg";
    static constexpr std::string_view stat_heart = "stat/heart";
    static constexpr std::string_view stat_heart_infinite = "stat/heart_infinite";
    static constexpr std::string_view stat_ruby = "stat/ruby";
    static constexpr std::string_view stat_gold = "stat/gold";
    // The word order differs between the two sides: plus_btn in the constant, btn_plus in the
    // path.
    static constexpr std::string_view stat_plus_btn = "stat/btn_plus";
    static constexpr std::string_view stat_event = "stat/event";
    // These stars belong to the stage buttons; the popup stars further down are different pictures
    // under popup/.
    static constexpr std::string_view worldmap_stage_star1_img = "worldmap/stage_btn/star1";
    static constexpr std::string_view worldmap_stage_star2_img = "worldmap/stage_btn/star2";
    static constexpr std::string_view worldmap_stage_star3_img = "worldmap/stage_btn/star3";
    // This name and the next two are flat, with an underscore where their neighbours have a slash;
    // "worldmap/tree" would be a different key.
    static constexpr std::string_view worldmap_tree = "worldmap_tree";
    static constexpr std::string_view worldmap_pink_tree = "worldmap_pink_tree";
    static constexpr std::string_view worldmap_special_stage = "worldmap_special_stage";
    // The button constants point at backgrounds, bg and lock_bg, in the same folder as the stage
    // stars.
    static constexpr std::string_view worldmap_stage_btn = "worldmap/stage_btn/bg";
    static constexpr std::string_view worldmap_stage_lock_btn = "worldmap/stage_btn/lock_bg";
    static constexpr std::string_view worldmap_stage_friend_info = "worldmap/friend/back";
    static constexpr std::string_view worldmap_stage_friend_info_down = "worldmap/friend/down";
    static constexpr std::string_view reward_bubble = "reward/bubble";
    // The general door set has a door, a bar and a chain; the world5 set below names only a door
    // and a bar.
    static constexpr std::string_view worldmap_door = "worldmap/door/door";
    static constexpr std::string_view worldmap_door_bar = "worldmap/door/bar";
    static constexpr std::string_view worldmap_door_chain = "worldmap/door/chain";
    static constexpr std::string_view worldmap_door_world5 = "worldmap/door_world5/door";
    static constexpr std::string_view worldmap_door_bar_world5 = "worldmap/door_world5/bar";
    static constexpr std::string_view worldmap_line = "worldmap/deco/line";
    // Not the door's chain: this one is in the popup folder, worldmap_door_chain in worldmap/door.
    static constexpr std::string_view chain = "popup/chain";
    // Each star position has its own filled and empty picture, so two stars out of three are
    // star1, star2 and star3_empty.
    static constexpr std::string_view star1 = "popup/star1";
    static constexpr std::string_view star1_empty = "popup/star1_empty";
    static constexpr std::string_view star2 = "popup/star2";
    static constexpr std::string_view star2_empty = "popup/star2_empty";
    static constexpr std::string_view star3 = "popup/star3";
    static constexpr std::string_view star3_empty = "popup/star3_empty";
    // The suffixes ss, s, a, b and c recur under card_small, so the sizes differ by folder alone:
    // card_big/grade_a against card_small/grade_a.
    static constexpr std::string_view card_big_grade_ss = "card_big/grade_ss";
    static constexpr std::string_view card_big_grade_s = "card_big/grade_s";
    static constexpr std::string_view card_big_grade_a = "card_big/grade_a";
    static constexpr std::string_view card_big_grade_b = "card_big/grade_b";
    static constexpr std::string_view card_big_grade_c = "card_big/grade_c";
    static constexpr std::string_view card_big_buff_arrow = "card_big/buff_arrow";
    static constexpr std::string_view card_small_shadow = "card_small/shadow";
    static constexpr std::string_view card_small_back = "card_small/bg";
    static constexpr std::string_view card_small_front = "card_small/front";
    static constexpr std::string_view card_small_grade_ss = "card_small/grade_ss";
    static constexpr std::string_view card_small_grade_s = "card_small/grade_s";
    static constexpr std::string_view card_small_grade_a = "card_small/grade_a";
    static constexpr std::string_view card_small_grade_b = "card_small/grade_b";
    static constexpr std::string_view card_small_grade_c = "card_small/grade_c";
    static constexpr std::string_view card_small_use = "card_small/use";
    // The tab pictures are in a third folder, card, apart from card_big and card_small.
    static constexpr std::string_view card_tab_btn = "card/btn_tab";
    static constexpr std::string_view card_tab_check = "card/check";
    // Constant and path do not always share a word: normal maps to kolu and viking to torr, so a
    // search for one side misses the other.
    static constexpr std::string_view face_normal = "face/kolu";
    static constexpr std::string_view face_magician = "face/magician";
    static constexpr std::string_view face_viking = "face/torr";
    static constexpr std::string_view face_green_bear = "face/green_bear";
    static constexpr std::string_view face_knight = "face/knight";
    // The big faces repeat the five above with big/ inserted: face/torr becomes face/big/torr.
    static constexpr std::string_view face_normal_big = "face/big/kolu";
    static constexpr std::string_view face_magician_big = "face/big/magician";
    static constexpr std::string_view face_viking_big = "face/big/torr";
    static constexpr std::string_view face_green_bear_big = "face/big/green_bear";
    static constexpr std::string_view face_knight_big = "face/big/knight";
    static constexpr std::string_view fail_cook = "game_end/cook_fail";
    static constexpr std::string_view fail_lock_killer = "game_end/lock_killer_fail";
    static constexpr std::string_view zerizov = "worldmap/zerizov";
    static constexpr std::string_view zerizov_watch = "worldmap/watch";
    static constexpr std::string_view hud_alarm = "worldmap/hud_alarm";
    // A bare key without a folder; sale_msg below is a separate picture, item_sale/msg.
    static constexpr std::string_view msg = "msg";
    static constexpr std::string_view mission_random_box = "mission/random_box";
    static constexpr std::string_view chance_card = "chance_item/card";
    static constexpr std::string_view chance_card_select = "chance_item/card_select";
    static constexpr std::string_view chance_card_check = "chance_item/check";
    // Easily confused with sale_tag_sale: this path is item_sale/sale, the other
    // item_sale/tag/sale.
    static constexpr std::string_view sale_stick = "item_sale/sale";
    static constexpr std::string_view sale_price_bg = "item_sale/sale_price_bg";
    static constexpr std::string_view sale_msg = "item_sale/msg";
    static constexpr std::string_view sale_msg_yellow = "item_sale/msg_yellow";
    static constexpr std::string_view sale_tag_sale = "item_sale/tag/sale";
    static constexpr std::string_view sale_tag_hot = "item_sale/tag/hot";
    static constexpr std::string_view sale_tag_best = "item_sale/tag/best";
    static constexpr std::string_view sale_tag_bonus = "item_sale/tag/bonus";
    // From world6 on the world number is a folder of its own, worldmap/world6/door, whereas world5
    // uses worldmap/door_world5/door. One pattern filled with a number therefore cannot produce
    // both.
    static constexpr std::string_view world6_door = "worldmap/world6/door";
    static constexpr std::string_view world6_bread = "worldmap/world6/bread";
    static constexpr std::string_view world6_doll = "worldmap/world6/doll";
    static constexpr std::string_view world6_wood1 = "worldmap/world6/wood1";
    static constexpr std::string_view world6_wood2 = "worldmap/world6/wood2";
    static constexpr std::string_view world6_wood3 = "worldmap/world6/wood3";
    static constexpr std::string_view world6_wood4 = "worldmap/world6/wood4";
    static constexpr std::string_view world6_wood5 = "worldmap/world6/wood5";
    // The decorations differ from world to world: world7 has a doll and a door here, with no
    // counterpart to the world6 wood pieces.
    static constexpr std::string_view world7_doll = "worldmap/world7/doll";
    static constexpr std::string_view world7_door = "worldmap/world7/door";
    static constexpr std::string_view world8_door = "worldmap/world8/door";
    static constexpr std::string_view world8_doll = "worldmap/world8/doll";
    static constexpr std::string_view world8_doll_pumpkin = "worldmap/world8/doll_pumpkin";
    // Left and right are shortened to l and r in the paths, here and for the world9 stones.
    static constexpr std::string_view world8_tree_left = "worldmap/world8/tree_l";
    static constexpr std::string_view world8_tree_right = "worldmap/world8/tree_r";
    static constexpr std::string_view world9_doll_skull = "worldmap/world9/doll_skull";
    static constexpr std::string_view world9_door = "worldmap/world9/door";
    static constexpr std::string_view world9_stone_left = "worldmap/world9/stone_l";
    static constexpr std::string_view world9_stone_right = "worldmap/world9/stone_r";
    static constexpr std::string_view add_friend_btn = "worldmap/add_friend";
    static constexpr std::string_view ranking_btn = "worldmap/ranking";
    static constexpr std::string_view event_btn = "worldmap/event_btn";
    // Some of these paths use shorter words than their constants: achieve, card and mail.
    static constexpr std::string_view menu_str_achievement = "worldmap/menu/str_achieve";
    static constexpr std::string_view menu_str_card_shop = "worldmap/menu/str_card";
    static constexpr std::string_view menu_str_message_box = "worldmap/menu/str_mail";
    static constexpr std::string_view menu_str_option = "worldmap/menu/str_option";
    static constexpr std::string_view menu_str_dress_room = "worldmap/menu/str_dress_room";
    static constexpr std::string_view gold_box = "worldmap/gold_box";
    // The path starts with game/ui although the constant stands among the outgame names. The
    // folder does not select an atlas; the caller of get_texture_from_atlas names that separately.
    static constexpr std::string_view move_count_small = "game/ui/move_count/small";

    // Every name above, in the same order, for whoever must walk them all.
    static std::span<const std::string_view> all();
};

}  // namespace common_lib::image
