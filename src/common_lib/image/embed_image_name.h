/*
 * Collects names that are not looked up in one single place: most are texture paths, two are keys
 * of embedded pictures, and some are bare words. The form of the text helps to tell them apart,
 * since the tile group is exactly the names that begin with "tile/". A caller has to know which
 * group a constant belongs to before using it, because the type is the same for them all. The list
 * behind all() must follow the order of the constants here.
 */
#pragma once
// The board's own picture names: the tile group (looked up in "ingame", and in
// "outgame" by the help popup; the same names plus ".png" are pictures under
// "images/overview_img/"), the monsters, warnings, chaser and help bubbles of
// "ingame", the two embedded images, and eleven words no texture answers to.
#include <span>
#include <string_view>

namespace common_lib::image {

// Has no state and needs no object. As the members are views, adding ".png" to one means making a
// std::string from it first.
class embed_image_name {
public:
    // Seven plain tiles numbered from 1, so a colour index that starts at zero needs one added.
    // With the overview folder and the ending, the first becomes
    // "images/overview_img/tile/normal/tile1.png".
    static constexpr std::string_view tile_1 = "tile/normal/tile1";
    static constexpr std::string_view tile_2 = "tile/normal/tile2";
    static constexpr std::string_view tile_3 = "tile/normal/tile3";
    static constexpr std::string_view tile_4 = "tile/normal/tile4";
    static constexpr std::string_view tile_5 = "tile/normal/tile5";
    static constexpr std::string_view tile_6 = "tile/normal/tile6";
    static constexpr std::string_view tile_7 = "tile/normal/tile7";
    static constexpr std::string_view tile_lock = "tile/etc/tile_lock";
    static constexpr std::string_view tile_lock_hidden = "tile/etc/tile_lock_hidden";
    static constexpr std::string_view tile_empty = "tile/etc/tile_empty";
    static constexpr std::string_view tile_coin = "tile/etc/tile_coin";
    static constexpr std::string_view tile_special_coin = "tile/etc/tile_special_coin";
    // The path speaks of a match of five, not of emptiness: "tile/etc/tile_match_5". The empty
    // cell is tile_empty, a different texture.
    static constexpr std::string_view tile_make_empty = "tile/etc/tile_match_5";
    // The c walls go from 1 to 5 and then 7 and 8. There is no c6, so a name built from a running
    // number has to skip 6.
    static constexpr std::string_view tile_wall_c1 = "tile/etc/tile_wall_c1";
    static constexpr std::string_view tile_wall_c2 = "tile/etc/tile_wall_c2";
    static constexpr std::string_view tile_wall_c3 = "tile/etc/tile_wall_c3";
    static constexpr std::string_view tile_wall_c4 = "tile/etc/tile_wall_c4";
    static constexpr std::string_view tile_wall_c5 = "tile/etc/tile_wall_c5";
    static constexpr std::string_view tile_wall_c7 = "tile/etc/tile_wall_c7";
    static constexpr std::string_view tile_wall_c8 = "tile/etc/tile_wall_c8";
    static constexpr std::string_view tile_wall_f1 = "tile/etc/tile_wall_f1";
    static constexpr std::string_view tile_wall_f2 = "tile/etc/tile_wall_f2";
    static constexpr std::string_view tile_wall_f3 = "tile/etc/tile_wall_f3";
    static constexpr std::string_view tile_wall_f4 = "tile/etc/tile_wall_f4";
    // The s walls do not follow the pattern of the c and f walls: their texts are "tile_surv1" and
    // "tile_surv2" under "tile/etc/".
    static constexpr std::string_view tile_wall_s1 = "tile/etc/tile_surv1";
    static constexpr std::string_view tile_wall_s2 = "tile/etc/tile_surv2";
    // The text says box where the constant says special; the x2 version follows the same rule with
    // "tile_box_x2".
    static constexpr std::string_view tile_special = "tile/etc/tile_box";
    static constexpr std::string_view tile_specialx2 = "tile/etc/tile_box_x2";
    static constexpr std::string_view tile_candy_box = "tile/etc/candy_box";
    static constexpr std::string_view tile_coin_set = "tile/etc/tile_coin_pot";
    static constexpr std::string_view tile_coin_box = "tile/etc/tile_coin_box";
    static constexpr std::string_view tile_candy = "tile/etc/candy";
    static constexpr std::string_view tile_cheese = "tile/etc/cheese";
    static constexpr std::string_view tile_bread = "tile/etc/bread";
    static constexpr std::string_view tile_bridge = "tile/etc/bridge";
    static constexpr std::string_view tile_bridge_start = "tile/etc/bridge_start";
    static constexpr std::string_view tile_bridge_end = "tile/etc/bridge_end";
    static constexpr std::string_view tile_box_greenbear = "tile/etc/box_greenbear";
    static constexpr std::string_view tile_ticket = "tile/etc/ticket";
    static constexpr std::string_view tile_hp_small = "tile/etc/hp_small";
    static constexpr std::string_view tile_hp_many = "tile/etc/hp_many";
    // A key for embed_image::get_bitmap(), as is loading further down. That function takes a
    // std::string, so the view has to be converted explicitly.
    static constexpr std::string_view bg_white = "bg_white";
    static constexpr std::string_view enemy_ball = "monster/ball/ball";
    // Lies in the ball folder too, under the name "monster2".
    static constexpr std::string_view enemy_rect = "monster/ball/monster2";
    static constexpr std::string_view warning_question = "game/ui/monster_warning/question";
    static constexpr std::string_view warning_monster_ball = "game/ui/monster_warning/ball/img";
    static constexpr std::string_view warning_monster_ball_region = "game/ui/monster_warning/ball/region";
    static constexpr std::string_view warning_monster_robot = "game/ui/monster_warning/robot/img";
    static constexpr std::string_view warning_monster_robot_region = "game/ui/monster_warning/robot/region";
    // The sickle has an img picture but no region picture, unlike the ball and the robot, so a
    // region name must not be built for it.
    static constexpr std::string_view warning_monster_sickle = "game/ui/monster_warning/sickle/img";
    static constexpr std::string_view ui_dust = "game/ui/dust";
    static constexpr std::string_view chaser = "chaser/chaser";
    static constexpr std::string_view chaser_eye_normal_l = "chaser/eye_normal_l";
    static constexpr std::string_view chaser_eye_normal_r = "chaser/eye_normal_r";
    static constexpr std::string_view chaser_eye_eat_l = "chaser/eye_eat_l";
    static constexpr std::string_view chaser_eye_eat_r = "chaser/eye_eat_r";
    static constexpr std::string_view loading = "loading";
    // The bare words start here and end with highlight. monster_ball is one of them and not a
    // picture; the ball's own texture is enemy_ball.
    static constexpr std::string_view monster_robot = "monster_robot";
    static constexpr std::string_view monster_ball = "monster_ball";
    static constexpr std::string_view monster_sickle = "monster_sickle";
    static constexpr std::string_view fever = "fever";
    static constexpr std::string_view item_notice = "item_notice";
    static constexpr std::string_view combo = "combo";
    static constexpr std::string_view clear = "clear";
    static constexpr std::string_view surpass_user = "surpass_user";
    static constexpr std::string_view speed = "speed";
    static constexpr std::string_view matching = "matching";
    static constexpr std::string_view highlight = "highlight";
    static constexpr std::string_view help_bubble = "help/help";
    // The numbered bubbles are listed downwards, so help_1 comes last. Counting places from
    // help_6, bubble n is at 6 - n: help_4 is two places on.
    static constexpr std::string_view help_6 = "help/6";
    static constexpr std::string_view help_5 = "help/5";
    static constexpr std::string_view help_4 = "help/4";
    static constexpr std::string_view help_3 = "help/3";
    static constexpr std::string_view help_2 = "help/2";
    static constexpr std::string_view help_1 = "help/1";

    // Every name above, in the same order, for whoever must walk them all.
    static std::span<const std::string_view> all();
};

}  // namespace common_lib::image
