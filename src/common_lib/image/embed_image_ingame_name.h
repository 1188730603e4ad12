/*
 * Maps constants to texture paths for the game screen, as the class for the "common" atlas does
 * for its own. The constant's name and the folder in its text often differ, so the text decides
 * which texture is found and the constant is just the handle used in code. Several runs of names
 * are numbered, and their ranges and starting numbers differ from run to run. Adding, removing or
 * moving a constant calls for the same change in the list that all() returns, whose order is part
 * of its contract.
 */
#pragma once
// Texture names of the "ingame" atlas: the game screen's HUD, board pictures,
// picture words and items.
#include <span>
#include <string_view>

namespace common_lib::image {

// A namespace in the form of a class: it has static members and no state. The names are
// std::string_view, so passing one to a function that takes a std::string needs an explicit
// conversion.
class embed_image_ingame_name {
public:
    static constexpr std::string_view top_gauge_bg = "hud/top/bg";
    // The word top in a constant does not fix the folder. This one lies under "gauge/distance/",
    // its gauge and background under "hud/top/", and the two survival backgrounds below under
    // "hud/survival/".
    static constexpr std::string_view top_distance_gauge_head = "gauge/distance/head";
    static constexpr std::string_view top_gauge_line = "hud/top/gauge_line";
    static constexpr std::string_view top_gauge_kolu = "hud/top/kolu";
    static constexpr std::string_view top_distance_gauge = "hud/top/distance_gauge";
    static constexpr std::string_view top_distance_gauge_bg = "hud/top/distance_gauge_bg";
    static constexpr std::string_view top_score_bg = "hud/top/score_bg";
    static constexpr std::string_view top_score_bg_small = "hud/top/score_bg_small";
    static constexpr std::string_view top_score_bg_survival = "hud/survival/score_bg";
    static constexpr std::string_view top_survival_bg = "hud/survival/bg";
    static constexpr std::string_view btm_book = "hud/btm/book";
    static constexpr std::string_view btm_book_effect = "hud/btm/book_color";
    // The texture is called "cube", so a search of the atlas for "option" does not find it.
    static constexpr std::string_view ui_option = "hud/btm/cube";
    static constexpr std::string_view remain_get_item_count_bg = "hud/top/count_bg";
    // The star has three separate pictures, plain, light and empty, with the same stem
    // "gauge/target/star". A search by that prefix returns all three, so compare the whole text to
    // get the plain one.
    static constexpr std::string_view remain_score_star = "gauge/target/star";
    static constexpr std::string_view remain_score_star_light = "gauge/target/star_effect";
    static constexpr std::string_view remain_score_star_empty = "gauge/target/star_empty";
    // Stored as "hud/top/clear", although the target picture that follows it here is under
    // "gauge/target/".
    static constexpr std::string_view remain_get_item_succ = "hud/top/clear";
    static constexpr std::string_view remain_get_item_target = "gauge/target/target";
    static constexpr std::string_view remain_dist_bg = "gauge/target/dist_bg";
    static constexpr std::string_view remain_ui_bg = "gauge/target/mission_bg";
    // The names from here to item_fever_potion_50 share the folder "item/". item_card, which comes
    // after them, does not: it is "hud/btm/card".
    static constexpr std::string_view item_firework = "item/firework";
    static constexpr std::string_view item_bridge = "item/bridge";
    static constexpr std::string_view item_thunder = "item/thunder";
    static constexpr std::string_view item_tile_minus = "item/tile_minus";
    static constexpr std::string_view item_time_plus = "item/time_plus";
    static constexpr std::string_view item_time_stop = "item/time_stop";
    static constexpr std::string_view item_magic_dice = "item/magic_dice";
    static constexpr std::string_view item_star = "item/star";
    static constexpr std::string_view item_super = "item/super";
    static constexpr std::string_view item_super_small = "item/super_small";
    // The number is part of the name, and the word potion is missing from the text:
    // "item/fever_10" and "item/fever_50".
    static constexpr std::string_view item_fever_potion_10 = "item/fever_10";
    static constexpr std::string_view item_fever_potion_50 = "item/fever_50";
    static constexpr std::string_view item_card = "hud/btm/card";
    // In the texts the number comes last for both kinds of star: the second one is "hud/top/star2"
    // when filled and "hud/top/star_empty2" when empty. The constants put the number before the
    // word empty instead.
    static constexpr std::string_view top_star1 = "hud/top/star1";
    static constexpr std::string_view top_star2 = "hud/top/star2";
    static constexpr std::string_view top_star3 = "hud/top/star3";
    static constexpr std::string_view top_star1_empty = "hud/top/star_empty1";
    static constexpr std::string_view top_star2_empty = "hud/top/star_empty2";
    static constexpr std::string_view top_star3_empty = "hud/top/star_empty3";
    static constexpr std::string_view combo_plus = "text/combo/plus";
    // The capital C matters, because string comparison is case-sensitive: "text/combo/combo" would
    // be another name. The big version below is written with a small c.
    static constexpr std::string_view combo_text = "text/combo/Combo";
    // Ten digits in rising order, one texture for each, so a number is put together from its
    // decimal digits: 27 takes "text/combo/2" and then "text/combo/7". By position, combo_7 stands
    // seven places after combo_0, which holds just as long as the run stays unbroken.
    static constexpr std::string_view combo_0 = "text/combo/0";
    static constexpr std::string_view combo_1 = "text/combo/1";
    static constexpr std::string_view combo_2 = "text/combo/2";
    static constexpr std::string_view combo_3 = "text/combo/3";
    static constexpr std::string_view combo_4 = "text/combo/4";
    static constexpr std::string_view combo_5 = "text/combo/5";
    static constexpr std::string_view combo_6 = "text/combo/6";
    static constexpr std::string_view combo_7 = "text/combo/7";
    static constexpr std::string_view combo_8 = "text/combo/8";
    static constexpr std::string_view combo_9 = "text/combo/9";
    // Despite its name this plus sign belongs to the folder of the big score digits,
    // "text/combo_big/score/", and not to the folder of the big combo word and digits.
    static constexpr std::string_view combo_plus_big = "text/combo_big/score/plus";
    static constexpr std::string_view combo_text_big = "text/combo_big/combo/combo";
    // First of two big digit sets. This one, under "text/combo_big/combo/", shares its folder with
    // the big combo word.
    static constexpr std::string_view combo_0_big = "text/combo_big/combo/0";
    static constexpr std::string_view combo_1_big = "text/combo_big/combo/1";
    static constexpr std::string_view combo_2_big = "text/combo_big/combo/2";
    static constexpr std::string_view combo_3_big = "text/combo_big/combo/3";
    static constexpr std::string_view combo_4_big = "text/combo_big/combo/4";
    static constexpr std::string_view combo_5_big = "text/combo_big/combo/5";
    static constexpr std::string_view combo_6_big = "text/combo_big/combo/6";
    static constexpr std::string_view combo_7_big = "text/combo_big/combo/7";
    static constexpr std::string_view combo_8_big = "text/combo_big/combo/8";
    static constexpr std::string_view combo_9_big = "text/combo_big/combo/9";
    // The second big digit set ends in the same digits as the first and differs in the folder
    // alone: combo_7_big is "text/combo_big/combo/7", combo_score_7_big is
    // "text/combo_big/score/7". Mixing the constants up still compiles and still names a listed
    // texture.
    static constexpr std::string_view combo_score_0_big = "text/combo_big/score/0";
    static constexpr std::string_view combo_score_1_big = "text/combo_big/score/1";
    static constexpr std::string_view combo_score_2_big = "text/combo_big/score/2";
    static constexpr std::string_view combo_score_3_big = "text/combo_big/score/3";
    static constexpr std::string_view combo_score_4_big = "text/combo_big/score/4";
    static constexpr std::string_view combo_score_5_big = "text/combo_big/score/5";
    static constexpr std::string_view combo_score_6_big = "text/combo_big/score/6";
    static constexpr std::string_view combo_score_7_big = "text/combo_big/score/7";
    static constexpr std::string_view combo_score_8_big = "text/combo_big/score/8";
    static constexpr std::string_view combo_score_9_big = "text/combo_big/score/9";
    static constexpr std::string_view ui_start = "text/start";
    static constexpr std::string_view ui_fail = "text/failed";
    static constexpr std::string_view ui_mission_clear = "text/mission_clear";
    static constexpr std::string_view ui_out_of_move = "text/out_of_move";
    static constexpr std::string_view ui_chase_fail = "text/chase_fail";
    // The count runs from 1 to 7, with no picture for 0 or for 8 and above. Code that turns a
    // number into one of these names has to keep it within that range.
    static constexpr std::string_view timestop_count1 = "text/timestop/1";
    static constexpr std::string_view timestop_count2 = "text/timestop/2";
    static constexpr std::string_view timestop_count3 = "text/timestop/3";
    static constexpr std::string_view timestop_count4 = "text/timestop/4";
    static constexpr std::string_view timestop_count5 = "text/timestop/5";
    static constexpr std::string_view timestop_count6 = "text/timestop/6";
    static constexpr std::string_view timestop_count7 = "text/timestop/7";
    static constexpr std::string_view move_count_count_bg = "game/ui/move_count/count_bg";
    static constexpr std::string_view move_count_small = "game/ui/move_count/small";
    static constexpr std::string_view move_count_big = "game/ui/move_count/big";
    // One of three names in this class with no folder part; the others are gold_box and zizi.
    static constexpr std::string_view summ_bullet = "summ_bullet";
    static constexpr std::string_view fever_gauge_bg = "hud/survival/fever_bg";
    static constexpr std::string_view fever_gauge = "hud/survival/fever_gauge";
    // Levels run from 1 to 8, so a level counted from zero needs one added: index 0 goes with
    // "hud/survival/lv1" and index 7 with "hud/survival/lv8".
    static constexpr std::string_view hud_survival_pic_lv1 = "hud/survival/lv1";
    static constexpr std::string_view hud_survival_pic_lv2 = "hud/survival/lv2";
    static constexpr std::string_view hud_survival_pic_lv3 = "hud/survival/lv3";
    static constexpr std::string_view hud_survival_pic_lv4 = "hud/survival/lv4";
    static constexpr std::string_view hud_survival_pic_lv5 = "hud/survival/lv5";
    static constexpr std::string_view hud_survival_pic_lv6 = "hud/survival/lv6";
    static constexpr std::string_view hud_survival_pic_lv7 = "hud/survival/lv7";
    static constexpr std::string_view hud_survival_pic_lv8 = "hud/survival/lv8";
    static constexpr std::string_view gold_box = "gold_box";
    static constexpr std::string_view letter = "story/letter";
    static constexpr std::string_view flower_rock = "story/flower_rock";
    static constexpr std::string_view compass = "story/compass";
    // Numbered from 1 to 3. hand_point lies in the same folder, so a search by
    // "game/ui/break_tile/" gives four names, while "game/ui/break_tile/btn_" gives the three
    // buttons.
    static constexpr std::string_view btn_break_tile_count1 = "game/ui/break_tile/btn_1";
    static constexpr std::string_view btn_break_tile_count2 = "game/ui/break_tile/btn_2";
    static constexpr std::string_view btn_break_tile_count3 = "game/ui/break_tile/btn_3";
    static constexpr std::string_view hand_point = "game/ui/break_tile/point";
    static constexpr std::string_view chase_gauge_bg = "hud/chase_gauge/gauge_bg";
    static constexpr std::string_view chase_gauge = "hud/chase_gauge/gauge";
    // Not the same texture as top_gauge_kolu, whose text is "hud/top/kolu".
    static constexpr std::string_view chase_gauge_kolu = "hud/chase_gauge/kolu";
    // Three pictures of one figure, told apart by the last word. The bare "zizi" a few names below
    // is a separate texture outside this folder.
    static constexpr std::string_view chase_gauge_zizi_normal = "hud/chase_gauge/zizi_normal";
    static constexpr std::string_view chase_gauge_zizi_cry = "hud/chase_gauge/zizi_cry";
    static constexpr std::string_view chase_gauge_zizi_surprise = "hud/chase_gauge/zizi_surprise";
    // The text has the word surprise, which the constant leaves out; the side is its last letter,
    // l or r.
    static constexpr std::string_view chase_gauge_effect_l = "hud/chase_gauge/effect_surprise_l";
    static constexpr std::string_view chase_gauge_effect_r = "hud/chase_gauge/effect_surprise_r";
    static constexpr std::string_view zizi = "zizi";
    // Easy to confuse with the next one: mission_bg is "mission/bg", while "mission/mission_bg"
    // belongs to result_mission_bg.
    static constexpr std::string_view mission_bg = "mission/bg";
    static constexpr std::string_view result_mission_bg = "mission/mission_bg";
    static constexpr std::string_view game_end_gate = "game_end/gate";
    static constexpr std::string_view game_end_light = "game_end/light";
    static constexpr std::string_view bubble_power = "game/ui/bubble_power";

    // Every name above, in the same order, for whoever must walk them all.
    static std::span<const std::string_view> all();
};

}  // namespace common_lib::image
