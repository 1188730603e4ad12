#pragma once
// The login screen's progress bar with a line above (the word and the
// percent of the bar) and a line below (what is happening, with an ellipsis,
// and the progress of the current step). Between start()/resume() and
// pause()/hide()/complete()/clear() it ticks: the bar creeps towards the
// cap of the current level, and it follows the loading level and percent
// of the game bus and the file loader's download progress. While not
// ticking it hears none of those.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/container.h"
#include "runtime/events/event_dispatcher.h"
#include "stages/login/loading_level_data.h"

namespace rt {
class gauge_image;
class image;
class text_field;
class texture_atlas;
}  // namespace rt

namespace stages::login {

class loading_gauge : public rt::container {
public:
    static constexpr int LEVEL_FILE_VERSION_REQ = 0;
    static constexpr int LEVEL_FILE_LOADING = 1;
    static constexpr int LEVEL_FILE_UNZIP = 2;
    static constexpr int LEVEL_GET_SOCIAL_MY_INFO = 3;
    static constexpr int LEVEL_LOGIN = 4;
    static constexpr int LEVEL_INIT_ADDITIONAL_API = 5;
    static constexpr int LEVEL_LOAD_DATA = 6;
    static constexpr int LEVEL_COUNT = 7;

    static constexpr double WIDTH = 412;
    static constexpr int MAX_WAIT_COUNT = 95;
    static constexpr const char* ELLIPSIS = "...";
    static constexpr std::int64_t LINE_PERIOD_MS = 200;
    static constexpr std::int64_t COUNT_PERIOD_MS = 400;

    // The frame, the fill and the plate under the lines come from the login
    // atlas ("frame", "gauge", "gauge_plate").
    explicit loading_gauge(const std::shared_ptr<rt::texture_atlas>& in_atlas);
    ~loading_gauge() override;

    double width() const override { return WIDTH; }

    void start();
    void pause() { set_ticking(false); }
    void resume() { set_ticking(true); }
    void hide();
    void complete();
    void clear();

    // Ignored outside 0..6.
    void set_level(int in_level);
    void set_percent(int in_percent);

    int loading_count() const { return loading_count_; }
    int loading_percent() const { return loading_percent_; }
    int current_level() const { return current_level_; }
    bool is_ticking() const { return did_add_event_; }
    double ratio() const;
    std::string upper_text() const;
    std::string lower_text() const;
    const std::shared_ptr<rt::text_field>& upper_line() const { return upper_; }
    const std::shared_ptr<rt::gauge_image>& bar() const { return bar_; }

private:
    void build(const std::shared_ptr<rt::texture_atlas>& in_atlas);
    void set_ticking(bool in_on);
    void set_loading_count(int in_count);
    void redraw_upper();
    void step_frame();
    void on_progress(const rt::payload& in_data);

    std::vector<loading_level_data> levels_;
    const loading_level_data* current_level_data_ = nullptr;
    int current_level_ = 0;
    int loading_count_ = 0;
    int loading_percent_ = 0;
    std::int64_t prev_line_tick_ = 0;
    std::int64_t prev_count_tick_ = 0;
    std::string str_;
    std::string str_loading_;
    bool did_add_event_ = false;

    std::shared_ptr<rt::image> plate_;
    std::shared_ptr<rt::text_field> upper_;
    std::shared_ptr<rt::image> frame_;
    std::shared_ptr<rt::gauge_image> bar_;
    std::shared_ptr<rt::text_field> lower_;
    std::vector<rt::subscription> listeners_;
};

}  // namespace stages::login
