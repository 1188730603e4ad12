// The screens a first session builds behind its loading screens, as the
// player sees them once built: the login screen at the first start, and
// the world map at the first start, after the lesson, after the fail form
// and after the survival lobby. The whole program goes the road offline; at
// each arrival the frame the screen completes its build in and a hash of
// the whole picture four seconds later (and, on the map, half a
// second later, the curtain lifting) are compared with those the road gave
// when each screen was built in one turn: a screen built in pieces across
// frames must show the same, from the same frame on.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "logic/survival/survival_manager.h"
#include "support/app/program_road.h"
#include "support/screenshot_file.h"
#include "ui/popups/survival_ready/survival_ready.h"
#include "ui/util/gpu/text_button.h"

namespace map_arrival_pictures_cases {
namespace {

using common_lib::stage::stage_abstract;
using common_lib::stage::stage_enum;
using kolu_test::program_road;

std::uint64_t picture_hash(const rt::bitmap& in_picture) {
    std::uint64_t hash = 1469598103934665603ull;
    const std::uint8_t* bytes = in_picture.data();
    for (std::size_t i = 0; i < in_picture.byte_size(); ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
    return hash;
}

struct arrival {
    std::string name;
    long built_frame;
    std::uint64_t lifting;
    std::uint64_t settled;
    bool operator==(const arrival&) const = default;
};

void PrintTo(const arrival& in_arrival, std::ostream* out) {
    *out << "{\"" << in_arrival.name << "\", " << in_arrival.built_frame << ", 0x" << std::hex << in_arrival.lifting
         << "ull, 0x" << in_arrival.settled << "ull" << std::dec << "}";
}

// Watches every frame of the program for a screen that completes its build
// and takes its pictures at the frames due.
class arrival_pictures {
public:
    static constexpr long LIFTING_FRAMES = 30;
    static constexpr long SETTLED_FRAMES = 240;

    explicit arrival_pictures(kolu_test::whole_program& io_program) : program_(io_program) {
        program_.set_frame_runner([this](rt::app& io_app) {
            io_app.frame();
            watch(io_app);
        });
    }
    ~arrival_pictures() { program_.set_frame_runner({}); }
    arrival_pictures(const arrival_pictures&) = delete;
    arrival_pictures& operator=(const arrival_pictures&) = delete;

    // The next arrival of that screen is called so.
    void expect(const std::string& in_name, common_lib::stage::stage_id in_screen) {
        waiting_ = in_screen;
        pending_ = arrival{in_name, -1, 0, 0};
        left_ = false;
    }
    // True once the pictures of the arrival expected are taken.
    bool taken() const { return !pending_; }
    const std::vector<arrival>& arrivals() const { return arrivals_; }

private:
    void watch(rt::app& io_app) {
        if (!pending_) return;
        const auto screen = program_road::screens()->get_stage(waiting_);
        const long frame = io_app.frame_count();
        if (pending_->built_frame < 0) {
            // A screen still shown from before must be left and built anew.
            const bool now = screen && built(*screen);
            if (now && left_) pending_->built_frame = frame;
            left_ = left_ || !now;
            return;
        }
        const long since = frame - pending_->built_frame;
        if (LIFTING_FRAMES == since) pending_->lifting = shot(io_app, "lifting");
        if (SETTLED_FRAMES != since) return;
        pending_->settled = shot(io_app, "settled");
        arrivals_.push_back(*pending_);
        pending_.reset();
    }
    // The login screen is built once its start shows; the others once loaded.
    bool built(const stage_abstract& in_screen) const {
        if (stage_enum::ID_LOGIN != waiting_) return stage_abstract::COMPLETE_LOAD == in_screen.loading_state();
        auto login = program_road::screens()->get_stage(stage_enum::ID_LOGIN);
        auto shown = std::dynamic_pointer_cast<stages::login::stage_login>(login);
        return shown && shown->start_button() && shown->start_button()->visible();
    }
    std::uint64_t shot(rt::app& io_app, const char* in_when) {
        const rt::bitmap picture = io_app.capture_stage();
        // Left for the eye, named after the arrival.
        std::string file = pending_->name + "_" + in_when + ".png";
        for (char& c : file)
            if (' ' == c) c = '_';
        kolu_test::save_screenshot(picture, "arrival_" + file);
        return picture_hash(picture);
    }

    kolu_test::whole_program& program_;
    common_lib::stage::stage_id waiting_ = stage_enum::ID_NONE;
    std::optional<arrival> pending_;
    bool left_ = false;
    std::vector<arrival> arrivals_;
};

// The survival lobby from the map and its close back to the map.
bool survival_lobby_and_back(kolu_test::whole_program& io_program) {
    using ui::popups::survival_ready::survival_ready;
    if (!logic::survival::survival_manager::getInstance().check_enter()) return false;
    std::shared_ptr<survival_ready> lobby;
    const bool ready = io_program.run_until(
        [&] {
            lobby = kolu_test::whole_program::on_layer<survival_ready>(common_lib::layer::layer_enum::LAYER_POPUP);
            return stage_enum::ID_FIELD == program_road::screens()->current_stage_id() && lobby &&
                   lobby->visible() && 0 == lobby->tween_state() && lobby->ready_button()->btn()->enabled();
        },
        60 * 30);
    if (!ready) return false;
    io_program.frames(60);
    io_program.tap(*lobby->close_button());
    lobby.reset();
    return io_program.run_until(program_road::map_back, 60 * 30);
}

// What the road showed when every screen was built in the turn it was asked for.
const std::vector<arrival> BUILT_IN_ONE_TURN = {
    {"login at the first start", 373, 0xb22444317ee125caull, 0xb22444317ee125caull},
    {"map at the first start", 763, 0x3c67cfd0dabb8390ull, 0x674ccce323849beaull},
    {"map after the lesson", 10451, 0xd0f6b252276657fbull, 0xe64930a97dd401bcull},
    {"map after the fail form", 13090, 0x89e28e261227809full, 0x52d34e9d15218d68ull},
    {"map after the survival lobby", 14111, 0x7a3f50804ff846a0ull, 0xf31e26afc6724a4cull},
};

TEST(map_arrival_pictures_test, each_screen_built_behind_a_loading_screen_shows_as_when_built_in_one_turn) {
    constexpr int RUN_FRAMES = 60 * 120;
    program_road road;
    auto& program = road.program();
    arrival_pictures pictures(program);
    pictures.expect("login at the first start", stage_enum::ID_LOGIN);
    ASSERT_TRUE(program.run_until([&] { return pictures.taken(); }, 60 * 60));
    pictures.expect("map at the first start", stage_enum::ID_WORLD);
    ASSERT_TRUE(road.to_world_map()) << road.failure();
    ASSERT_TRUE(program.run_until([&] { return pictures.taken(); }));
    ASSERT_TRUE(road.through_lesson()) << road.failure();
    pictures.expect("map after the lesson", stage_enum::ID_WORLD);
    ASSERT_TRUE(road.lesson_to_map()) << road.failure();
    ASSERT_TRUE(program.run_until([&] { return pictures.taken(); }));
    ASSERT_TRUE(road.to_play()) << road.failure();
    ASSERT_TRUE(road.run_to_revival_offer(RUN_FRAMES)) << road.failure();
    ASSERT_TRUE(road.revival_to_fail_form()) << road.failure();
    pictures.expect("map after the fail form", stage_enum::ID_WORLD);
    ASSERT_TRUE(road.fail_form_to_map()) << road.failure();
    ASSERT_TRUE(program.run_until([&] { return pictures.taken(); }));
    pictures.expect("map after the survival lobby", stage_enum::ID_WORLD);
    ASSERT_TRUE(survival_lobby_and_back(program));
    ASSERT_TRUE(program.run_until([&] { return pictures.taken(); }));
    EXPECT_EQ(pictures.arrivals(), BUILT_IN_ONE_TURN);
}

}  // namespace
}  // namespace map_arrival_pictures_cases
