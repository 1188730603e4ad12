/*
 * Gives layers a type of their own, with named ids and a conversion to a plain index for loops and
 * vector access.
 */
#pragma once
// The ids of the 23 display layers, shared by the GPU and the classic layer
// managers. A higher id draws above every lower one.
namespace common_lib::layer {

// Has no enumerators: a plain number does not convert implicitly, but the fixed underlying type
// permits layer_id{i} in loops.
enum class layer_id : unsigned {};

constexpr unsigned to_index(layer_id in_id) { return static_cast<unsigned>(in_id); }

struct layer_enum {
    static constexpr layer_id START_LAYER{0};
    // One past the last id, not a layer itself: the highest is 22, and loops stop before 23.
    static constexpr layer_id MAX_LAYER{23};

    static constexpr layer_id LAYER_STAGE{0};
    static constexpr layer_id LAYER_POPUP{1};
    static constexpr layer_id LAYER_POPUP_RANKING{2};
    static constexpr layer_id LAYER_POPUP_DRESS_ROOM{3};
    static constexpr layer_id LAYER_POPUP_DRESS_ROOM_CARD{4};
    static constexpr layer_id LAYER_POPUP_ITEM_SHOP{5};
    static constexpr layer_id LAYER_POPUP_CARD_SHOP{6};
    static constexpr layer_id LAYER_POPUP_CARD_SHOP_CARD{7};
    static constexpr layer_id LAYER_POPUP_SHOP{8};
    static constexpr layer_id LAYER_POPUP_STAT{9};
    static constexpr layer_id LAYER_POPUP_HEART_REQUEST{10};
    static constexpr layer_id LAYER_POPUP_PROFILE{11};
    static constexpr layer_id LAYER_POPUP_TOP{12};
    static constexpr layer_id LAYER_TUTORIAL_MASK{13};
    static constexpr layer_id LAYER_TUTORIAL{14};
    static constexpr layer_id LAYER_HELP{15};
    // The touch switch of the GPU manager stops just below this id, so moving a layer across it
    // changes whether overlays block it.
    static constexpr layer_id LAYER_LOADING{16};
    static constexpr layer_id LAYER_LOADING_TUTO{17};
    static constexpr layer_id LAYER_ERROR_POPUP{18};
    static constexpr layer_id LAYER_COMMON_POPUP{19};
    static constexpr layer_id LAYER_PAUSE{20};
    static constexpr layer_id LAYER_NOTI_MSG{21};
    static constexpr layer_id LAYER_WEB_CONTAINER{22};
};

}  // namespace common_lib::layer
