#pragma once
// The numbers of the social side: which platform the game takes its
// friends and login from, the kinds of feed post, and the kinds of story
// post (named here, passed nowhere).
namespace platform {

struct platform_enum {
    static constexpr unsigned TYPE_NONE = 0;
    static constexpr unsigned TYPE_FACEBOOK = 1;
    static constexpr unsigned TYPE_FACEBOOK_MOBILE = 2;

    static constexpr int FEED_TYPE_HEART = 0;
    static constexpr int FEED_TYPE_INVITE = 1;
    static constexpr int FEED_TYPE_STAGE_OVERTAKE = 2;
    static constexpr int FEED_TYPE_SURVIVAL_RANKING_OVERTAKE = 3;

    static constexpr int STORY_TYPE_NORMAL = 0;
    static constexpr int STORY_TYPE_ITEM_BRIDGE = 1;
    static constexpr int STORY_TYPE_ITEM_FIREWORK = 2;
    static constexpr int STORY_TYPE_ITEM_MAGIC_DICE = 3;
    static constexpr int STORY_TYPE_ITEM_THUNDER = 4;
    static constexpr int STORY_TYPE_ITEM_TILE_MINUS = 5;
    static constexpr int STORY_TYPE_ITEM_TIME_STOP = 6;
    static constexpr int STORY_TYPE_LEVELUP = 7;
    static constexpr int STORY_TYPE_DRESS_MAGICIAN = 8;
    static constexpr int STORY_TYPE_DRESS_VIKING = 9;
    static constexpr int STORY_TYPE_DRESS_GREENBEAR = 10;
    static constexpr int STORY_TYPE_CHAPER_CLEAR = 11;
    static constexpr int STORY_TYPE_SURVIVAL_REWARD = 12;
};

}  // namespace platform
