/*
 * Gives compile-time names to the texture paths of one atlas: a misspelt constant fails to
 * compile, while a wrong path inside the quotes is not noticed before the lookup. The views point
 * at string literals, which live for the whole run, so they can be copied and kept. The constants
 * and the list behind all() have to change together, since its contract is the same names in the
 * same order.
 */
#pragma once
// Texture names of the "common" atlas, shared by every screen: buttons,
// nine-slice frames, currencies, check boxes and tabs.
#include <span>
#include <string_view>

namespace common_lib::image {

// Used without an object, as the names are static. A static constexpr member is implicitly inline,
// so the header can be included in many sources with no separate definition of the names.
class embed_image_common_name {
public:
    static constexpr std::string_view btn_close = "btn/btn_close";
    static constexpr std::string_view btn_close2 = "btn/btn_close2";
    static constexpr std::string_view btn_close3 = "btn/btn_close3";
    // The numbering starts at 2: this class has no btn_type1, so a walk over the button numbers
    // runs from 2 to 10.
    static constexpr std::string_view btn_type2 = "btn/btn_type2";
    static constexpr std::string_view btn_type3 = "btn/btn_type3";
    static constexpr std::string_view btn_type4 = "btn/btn_type4";
    static constexpr std::string_view btn_type5 = "btn/btn_type5";
    static constexpr std::string_view btn_type6 = "btn/btn_type6";
    static constexpr std::string_view btn_type7 = "btn/btn_type7";
    static constexpr std::string_view btn_type8 = "btn/btn_type8";
    static constexpr std::string_view btn_type9 = "btn/btn_type9";
    static constexpr std::string_view btn_type10 = "btn/btn_type10";
    // The texts shorten the size to one letter: "btn/btn_share_s" is the small one,
    // "btn/btn_share_l" the large one.
    static constexpr std::string_view btn_share_small = "btn/btn_share_s";
    static constexpr std::string_view btn_share_large = "btn/btn_share_l";
    // The type number and the layer number agree from 1 to 9, so scale9_img_type4 is
    // "scale9/layer4".
    static constexpr std::string_view scale9_img_type1 = "scale9/layer1";
    static constexpr std::string_view scale9_img_type2 = "scale9/layer2";
    static constexpr std::string_view scale9_img_type3 = "scale9/layer3";
    static constexpr std::string_view scale9_img_type4 = "scale9/layer4";
    static constexpr std::string_view scale9_img_type5 = "scale9/layer5";
    static constexpr std::string_view scale9_img_type6 = "scale9/layer6";
    static constexpr std::string_view scale9_img_type7 = "scale9/layer7";
    static constexpr std::string_view scale9_img_type8 = "scale9/layer8";
    static constexpr std::string_view scale9_img_type9 = "scale9/layer9";
    // These three have no folder part, so "heart" here and "social/heart" below are two different
    // names.
    static constexpr std::string_view gold = "gold";
    static constexpr std::string_view ruby = "ruby";
    static constexpr std::string_view heart = "heart";
    static constexpr std::string_view level_gauge = "etc/level_gauge";
    static constexpr std::string_view level_gauge_bg = "etc/level_gauge_bg";
    static constexpr std::string_view deco_blood_monster = "etc/deco_blood_monster";
    static constexpr std::string_view deco_skeleton = "etc/deco_skeleton";
    // "etc/card" is also the beginning of the next two names, so a search by prefix for the plain
    // card would match the selected and checked ones as well.
    static constexpr std::string_view revival_item_card = "etc/card";
    static constexpr std::string_view revival_item_card_select = "etc/card_select";
    static constexpr std::string_view revival_item_card_check = "etc/card_check";
    static constexpr std::string_view deco_doll = "etc/doll";
    static constexpr std::string_view wow_picture = "etc/picture";
    static constexpr std::string_view room_title = "etc/title";
    // The paths are numbered and do not say what they show, so a search for "cook" or
    // "lock_killer" finds the constants but not the textures "etc/deco1" and "etc/deco2".
    static constexpr std::string_view room_deco_cook = "etc/deco1";
    static constexpr std::string_view room_deco_lock_killer = "etc/deco2";
    static constexpr std::string_view icon_distance = "etc/icon_distance";
    static constexpr std::string_view check_box = "check_box/check_box";
    static constexpr std::string_view check_succ = "check_box/check_succ";
    static constexpr std::string_view check_fail = "check_box/check_fail";
    static constexpr std::string_view lock = "etc/lock";
    static constexpr std::string_view lock_small = "etc/lock_small";
    static constexpr std::string_view dress_card = "etc/dress_card";
    static constexpr std::string_view pic_frame = "etc/pic_frame";
    static constexpr std::string_view deco_bear = "etc/deco_bear";
    static constexpr std::string_view bubble = "etc/bubble";
    static constexpr std::string_view rank = "etc/rank";
    static constexpr std::string_view fail_chaser = "etc/fail_chaser";
    static constexpr std::string_view roni = "etc/roni";
    static constexpr std::string_view popo = "etc/popo";
    static constexpr std::string_view survival_item_bg = "survival/item_bg";
    static constexpr std::string_view survival_item_bg_me = "survival/item_bg_me";
    static constexpr std::string_view survival_arrow = "survival/arrow_up";
    static constexpr std::string_view survival_check = "survival/check";
    static constexpr std::string_view social_btn = "social/btn";
    static constexpr std::string_view social_btn_disable = "social/btn_disable";
    static constexpr std::string_view social_heart = "social/heart";
    // The path leaves out the word heart; "social/arrow" is not the "survival/arrow_up" above.
    static constexpr std::string_view social_heart_arrow = "social/arrow";
    static constexpr std::string_view social_add_friend = "social/add_friend";
    static constexpr std::string_view social_btn_home = "social/btn_home";
    static constexpr std::string_view tab_normal = "tab/normal";
    static constexpr std::string_view tab_select = "tab/select";
    static constexpr std::string_view tab_new_mark = "tab/new";
    static constexpr std::string_view share_mark = "share/share";
    // The last three names have no folder part. "card_back" and "card_front" are apart from the
    // "etc/card" names above.
    static constexpr std::string_view currency_cn = "cn";
    static constexpr std::string_view card_big_back = "card_back";
    static constexpr std::string_view card_big_front = "card_front";

    // Every name above, in the same order, for whoever must walk them all.
    static std::span<const std::string_view> all();
};

}  // namespace common_lib::image
