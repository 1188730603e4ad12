#pragma once
// The whole program started headless as on a phone, from the application
// directory the file roots name (make a resource_dirs first, so the loop is
// stepped and storage and cache are empty), with frames run until a
// condition holds and taps on display objects of the GPU tree. Each frame
// first waits for the answers real servers still owe (answer_wait.h).
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common_lib/layer/gpu/layer_manager.h"
#include "common_lib/layer/layer_enum.h"
#include "common_lib/stage/stage_manager.h"
#include "main.h"
#include "runtime/app/app.h"
#include "runtime/display/container.h"
#include "runtime/display/stage.h"
#include "support/app/answer_wait.h"

namespace kolu_test {

class whole_program {
public:
    // On the headless phone's usual 768 x 1366, or in_width x in_height
    // pixels (the README's pictures are taken at 384 x 683); a start after
    // a stop keeps the size of the one before.
    void start(int in_width, int in_height) {
        width_px_ = in_width;
        height_px_ = in_height;
        start();
    }
    void start() {
        std::vector<std::string> words{"kolu", "--headless"};
        if (0 < width_px_ && 0 < height_px_) {
            words.push_back("--size");
            words.push_back(std::to_string(width_px_) + "x" + std::to_string(height_px_));
        }
        std::vector<char*> args;
        for (auto& word : words) args.push_back(word.data());
        program_ = std::make_unique<rt::app>(rt::app_options::from_args(static_cast<int>(args.size()), args.data()));
        program_->get_stage()->classic_root()->add_child(main::create());
    }
    // The program ended as its process would end it; start() begins anew.
    void stop() { program_.reset(); }

    rt::app& app() { return *program_; }
    void frames(int in_count) {
        for (int frame = 0; frame < in_count; ++frame) step();
    }
    // Frames (1/60 s each) until in_done holds; false when it still does not
    // after in_frames of them.
    bool run_until(const std::function<bool()>& in_done, int in_frames = 1200) {
        for (int frame = 0; frame < in_frames && !in_done(); ++frame) step();
        return in_done();
    }
    // Runs each frame from now on in place of the app's own (a benchmark
    // times it); an empty function runs the app's frame again.
    void set_frame_runner(std::function<void(rt::app&)> in_runner) { frame_runner_ = std::move(in_runner); }
    // A press and release on the middle of the object.
    void tap(const rt::display_object& in_object) {
        const rt::rect box = in_object.bounds_in(program_->get_stage().get());
        const double x = box.x + box.width / 2;
        const double y = box.y + box.height / 2;
        program_->pointer_down(x, y);
        step();
        program_->pointer_up(x, y);
        step();
    }

    static const std::shared_ptr<common_lib::stage::stage_manager>& screens() {
        return common_lib::stage::stage_manager::getInstance();
    }
    template <class T>
    static std::shared_ptr<T> screen(common_lib::stage::stage_id in_id) {
        return std::dynamic_pointer_cast<T>(screens()->get_stage(in_id));
    }
    // The first object of that class on a GPU layer, or none.
    template <class T>
    static std::shared_ptr<T> on_layer(common_lib::layer::layer_id in_layer) {
        auto holder = common_lib::layer::gpu::layer_manager::getInstance()->get_layer(in_layer);
        for (int i = 0; holder && i < holder->num_children(); ++i)
            if (auto found = std::dynamic_pointer_cast<T>(holder->child_at(i))) return found;
        return nullptr;
    }
    // True once a popup of that class stands on its layer, popped in.
    template <class T>
    static bool popped_in(common_lib::layer::layer_id in_layer) {
        auto popup = on_layer<T>(in_layer);
        return popup && popup->visible() && 0 == popup->tween_state();
    }
    // That popup once popped in on its layer; none before.
    template <class T>
    static std::shared_ptr<T> shown_on(common_lib::layer::layer_id in_layer) {
        return popped_in<T>(in_layer) ? on_layer<T>(in_layer) : nullptr;
    }

private:
    void step() {
        wait_for_answers();
        if (frame_runner_) frame_runner_(*program_);
        else program_->frame();
    }

    std::unique_ptr<rt::app> program_;
    std::function<void(rt::app&)> frame_runner_;
    int width_px_ = 0;
    int height_px_ = 0;
};

}  // namespace kolu_test
