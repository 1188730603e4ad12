#pragma once
// The constants every part of the game shares: design sizes and scale
// ratios (set once at start-up), the codes of moves, directions,
// collisions, purchase results and run endings, a few limits, the image
// path prefix, the store links, switches the server sets, and the device
// checks. Wherever a code is used, the number itself is what travels.
#include <memory>
#include <string>

namespace rt {
class stage;
}

namespace logic {

struct enums {
private:
    struct layout_sizes {
        double width;
        double height;
        double resolution_ratio;
        double resolution_ratio_pc;
        double resolution_ratio_normal;
        double pc_width;
        double pc_height;
        double stage_width;
        double stage_height;
        double a_frame_sec;
        double hero_start_pos_y;
        double tile_list_start_y;
    };
    // The sizes before the start-up has measured the screen.
    static constexpr layout_sizes UNMEASURED_LAYOUT{.width = 0,
                                       .height = 0,
                                       .resolution_ratio = 1,
                                       .resolution_ratio_pc = 1,
                                       .resolution_ratio_normal = 1,
                                       .pc_width = 500,
                                       .pc_height = 667,
                                       .stage_width = 0,
                                       .stage_height = 0,
                                       .a_frame_sec = 0,
                                       .hero_start_pos_y = 0,
                                       .tile_list_start_y = 206};
    static inline layout_sizes layout_ = UNMEASURED_LAYOUT;

public:
    static constexpr int NULL_INDEX = 999;

    // Tile moves.
    static constexpr int MOVE_NONE = 0;
    static constexpr int MOVE_LEFT = 1;
    static constexpr int MOVE_RIGHT = 2;
    static constexpr int MOVE_TOP = 3;
    static constexpr int MOVE_BOTTOM = 4;
    static constexpr int MOVE_LEFTx2 = 5;
    static constexpr int MOVE_RIGHTx2 = 6;
    static constexpr int MOVE_TOPx2 = 7;
    static constexpr int MOVE_BOTTOMx2 = 8;
    static constexpr int MOVE_LEFT_TOP = 9;
    static constexpr int MOVE_RIGHT_TOP = 10;
    static constexpr int MOVE_LEFT_BOTTOM = 11;
    static constexpr int MOVE_RIGHT_BOTTOM = 12;

    // Purchase results.
    static constexpr int BUY_FAIL_REASON_GOLD_SHORTAGE = 0;
    static constexpr int BUY_FAIL_REASON_MAX = 1;
    static constexpr int BUY_FAIL_REASON_LEVEL_SHORTAGE = 2;
    static constexpr int BUY_FAIL_REASON_ALREADY_BUY = 3;
    static constexpr int BUY_FAIL_REASON_NOT_EXIST = 4;
    static constexpr int BUY_FAIL_REASON_RUBY_SHORTAGE = 5;
    static constexpr int BUY_OK = 99;

    // Why a run ends.
    static constexpr int DEAD_REASON_NONE = 0;
    static constexpr int DEAD_REASON_MONSTER = 1;
    static constexpr int DEAD_REASON_CHASER = 2;
    static constexpr int DEAD_REASON_OUT_OF_SIGHT_RUNAWAY = 3;
    static constexpr int DEAD_REASON_WALL = 4;
    static constexpr int DEAD_REASON_HP = 5;

    static constexpr int IS_NOT_ARRIVED = 0;
    static constexpr int IS_ARRIVED = 1;

    // Collision results.
    static constexpr int COLLISION_RESULT_NO = 0;
    static constexpr int COLLISION_RESULT_OK = 1;
    static constexpr int COLLISION_RESULT_ITEM = 2;
    static constexpr int COLLISION_RESULT_MONSTER = 3;
    static constexpr int COLLISION_RESULT_WALL = 4;
    static constexpr int COLLISION_RESULT_USE_MONSTER_SHIELD = 5;

    static constexpr int DIR_NONE = 0;
    static constexpr int DIR_LEFT = 1;
    static constexpr int DIR_RIGHT = 2;

    // Animation speeds, frames per second.
    static constexpr double FPS_FAST = 72;
    static constexpr double FPS_NORMAL = 24;
    static constexpr double FPS_SLOW = 8;
    static constexpr double FPS_VERY_SLOW = 0.001;

    static constexpr int MAX_SEND_HEART_LENGTH = 30;
    static constexpr int BASE_CLEAR_PERCENT = 35;
    static constexpr int COMBO_LIMIT = 99;
    // The level survival runs report to the server in place of a stage's level.
    static constexpr int STAGE_SURVIVAL_LV = 9999;
    // The lowest current stage level at which the world map asks for the
    // notices, the attendance and the login package offer.
    static constexpr int ENABLE_SHOW_ADDITIONAL_POPUP_LV = 2;

    static constexpr const char* UNIQUE_UID = "user";
    static constexpr const char* URL_GOOGLE_PLAY = "market://details?id=air.com.brindle.kolurush";

    // Prefix of every image path under the resource root and the packaged root.
    static inline std::string IMG_BASE_PATH = "images/";
    // The service-terms document; its address is a build setting.
    static const std::string& URL_TERMS_DETAIL_SERVICE();
    // The iOS store page: a build setting until "market_url_ios_get_req"
    // replaces it.
    static const std::string& URL_APP_STORE();
    static void set_URL_APP_STORE(std::string in_url);

    // Sizes set once by the start-up from the screen (design units unless
    // said), read-only everywhere else; tests set them through init_layout too.
    // Back to the sizes before any start-up measured a screen (a test program
    // starts each case so).
    static void forget_layout() { layout_ = UNMEASURED_LAYOUT; }
    static inline const double& WIDTH = layout_.width;
    static inline const double& HEIGHT = layout_.height;
    static inline const double& RESOLUTION_RATIO = layout_.resolution_ratio;
    static inline const double& RESOLUTION_RATIO_PC = layout_.resolution_ratio_pc;
    static inline const double& RESOLUTION_RATIO_NORMAL = layout_.resolution_ratio_normal;
    static inline const double& PC_WIDTH = layout_.pc_width;
    static inline const double& PC_HEIGHT = layout_.pc_height;
    static inline const double& STAGE_WIDTH = layout_.stage_width;    // pixels
    static inline const double& STAGE_HEIGHT = layout_.stage_height;  // pixels
    // One nominal frame in seconds, used in place of frame times over 0.5 s.
    static inline const double& A_FRAME_SEC = layout_.a_frame_sec;

    // The heroine runs this far above the bottom of the screen, and the
    // board rests this far (five rows) above her when a run starts.
    static constexpr double HERO_START_POS_FROM_BOTTOM = 372;
    static constexpr double TILE_LIST_ROWS_ABOVE_HERO = 540;
    // The heroine's screen y while she runs and the board's resting y when
    // a run starts: the two run lines that follow the screen's height.
    static double hero_start_pos_y() { return layout_.hero_start_pos_y; }
    static double tile_list_start_y() { return layout_.tile_list_start_y; }

    // The one writer of the sizes above: the 768-unit design width scaled to
    // the screen's width in pixels, the design height that follows from the
    // screen's shape, the nominal frame and the run lines.
    static void init_layout(double in_stage_width_px, double in_stage_height_px, double in_a_frame_sec);

    // Switches set by the login screen and by server answers.
    static inline bool IS_GUEST = false;
    static inline bool IS_VISIBLE_REVIEW_IOS = true;
    static inline int PACKAGE_IOS_TYPE = 1;
    static inline std::string SHARE_IMG_PATH;

    // What the device says of itself; empty means the running system's own
    // name and release.
    static inline std::string OS_TEXT;
    static inline std::string MANUFACTURER_TEXT;

    // The screen whose ratio the resolution checks read; none until the
    // start-up hands the stage to the game manager.
    static void set_stage(std::weak_ptr<rt::stage> in_stage);

    // Device checks: plain case-sensitive substring tests.
    static bool is_ipad();
    static bool is_ipad1();
    static bool is_ios();
    // True in every build that is not a phone build, whatever the desktop's
    // system: never read it as "runs on Android".
    static bool is_android();
    // The stage's width / height, taken at the call, between 0.66 and 0.67.
    static bool is_iphone4_resolution();
    // The stage's width / height at least 0.66.
    static bool is_small_resolution();
    static std::string market_url();
    // The resource root, "images/" and the default player picture joined.
    static std::string basic_pic();

private:
    static const std::string& os_text();
    static const std::string& manufacturer_text();
};

}  // namespace logic
