#pragma once
// The heroine's skeleton views wherever she is drawn as a figure: where a
// view made at a position puts its skeleton, the bones that costume pieces
// dress and the folders of their pictures, and her faces.
#include <cstdint>
#include <string>

namespace ui::figure {

struct figure_enum {
    // Where a skeleton view made at a position puts its skeleton, relative
    // to that position (only at construction).
    static constexpr double HERO_FRONT_OFFSET_X = -30;
    static constexpr double HERO_FRONT_OFFSET_Y = -25;

    // The bones of her skeleton that costume pieces dress.
    static constexpr std::uint32_t BONE_TYPE_HEAD = 0;
    static constexpr std::uint32_t BONE_TYPE_MUFFLER = 1;
    static constexpr std::uint32_t BONE_TYPE_STICK = 2;
    static constexpr std::uint32_t BONE_TYPE_BODY = 3;
    static constexpr std::uint32_t BONE_TYPE_CAPE = 4;
    static constexpr std::uint32_t BONE_TYPE_LEFT_HAND = 5;
    static constexpr std::uint32_t BONE_TYPE_LEFT_HAND_OBJECT = 6;
    static constexpr std::uint32_t BONE_TYPE_LEFT_HAND_OBJECT2 = 7;
    static constexpr std::uint32_t BONE_TYPE_RIGHT_HAND = 8;

    static constexpr const char* BONE_HEAD = "head";
    static constexpr const char* BONE_MUFFLER = "muffler";
    static constexpr const char* BONE_STICK = "stick";
    static constexpr const char* BONE_BODY = "body";
    static constexpr const char* BONE_CAPE = "cape";
    static constexpr const char* BONE_LEFT_HAND = "left_hand";
    static constexpr const char* BONE_LEFT_HAND_OBJECT = "left_hand_object";
    static constexpr const char* BONE_LEFT_HAND_OBJECT2 = "left_hand_object2";
    static constexpr const char* BONE_RIGHT_HAND = "right_hand";

    // Each bone's pictures lie in its folder of the skeleton's parts.
    static constexpr const char* FOLDER_HEAD = "f_head/";
    static constexpr const char* FOLDER_MUFFLER = "f_muffler/";
    static constexpr const char* FOLDER_STICK = "f_stick/";
    static constexpr const char* FOLDER_BODY = "f_body/";
    static constexpr const char* FOLDER_CAPE = "f_cape/";
    static constexpr const char* FOLDER_LEFT_HAND = "f_left_hand/";
    static constexpr const char* FOLDER_LEFT_HAND_OBJECT = "f_left_object/";
    static constexpr const char* FOLDER_RIGHT_HAND = "f_right_hand/";

    // Her faces.
    static constexpr std::uint32_t EMOTION_NORMAL = 0;
    static constexpr std::uint32_t EMOTION_HELP = 1;
    static constexpr std::uint32_t EMOTION_SAD = 2;
    static constexpr std::uint32_t EMOTION_SURPRISE = 3;

    // The bone of a bone type; "" for any other number.
    static std::string get_bone_name(std::int64_t in_bone_type) {
        switch (in_bone_type) {
            case BONE_TYPE_HEAD: return BONE_HEAD;
            case BONE_TYPE_MUFFLER: return BONE_MUFFLER;
            case BONE_TYPE_STICK: return BONE_STICK;
            case BONE_TYPE_BODY: return BONE_BODY;
            case BONE_TYPE_CAPE: return BONE_CAPE;
            case BONE_TYPE_LEFT_HAND: return BONE_LEFT_HAND;
            case BONE_TYPE_LEFT_HAND_OBJECT: return BONE_LEFT_HAND_OBJECT;
            case BONE_TYPE_LEFT_HAND_OBJECT2: return BONE_LEFT_HAND_OBJECT2;
            case BONE_TYPE_RIGHT_HAND: return BONE_RIGHT_HAND;
            default: return "";
        }
    }
};

}  // namespace ui::figure
