#pragma once
// Stops a run until the player resumes or leaves it, and carries the two
// sound switches. The bottom bar opens it with its resume and exit
// functions; it answers only while the game screen is the current one and
// closes only through its two buttons. Built once and kept.
#include <memory>

#include "runtime/events/payload.h"
#include "runtime/text/text_field.h"
#include "ui/popup/gpu/popup.h"

namespace ui::util {
class scale9_btn;
}

namespace ui::popups::pause {

class btn_select_bgm;
class btn_select_sound;

class pause : public ui::popup::gpu::popup {
public:
    static constexpr const char* PATH = "popups/pause/";

    pause();
    ~pause() override;

    // Takes "callback1" (resume) and "callback2" (exit) when the argument
    // brings them; the others stay. False before the build and off the
    // game screen, where the popup hides at once and resumes the run.
    bool show(const rt::payload& in_obj = {}) override;
    bool clear() override;

    const std::shared_ptr<ui::util::scale9_btn>& btn_resume() const { return btn_resume_; }
    const std::shared_ptr<ui::util::scale9_btn>& btn_exit() const { return btn_exit_; }
    const std::shared_ptr<btn_select_bgm>& btn_bgm() const { return btn_bgm_; }
    const std::shared_ptr<btn_select_sound>& btn_sound() const { return btn_sound_; }

    void onClickResume();
    void onClickExit();
    void onClickSound();
    void onClickBgm();

protected:
    void init() override;
    void init_contents() override;
    // Only resume and exit close it.
    void touch_outside() override {}
    // Without its art the popup cannot show: the run it was asked to stop
    // goes on.
    void on_build_failed() override;

private:
    static bool is_game_screen();
    std::shared_ptr<ui::util::scale9_btn> make_button(double in_y, std::int32_t in_caption, void (pause::*in_action)());

    rt::payload callback1_;
    rt::payload callback2_;
    std::shared_ptr<rt::text_field> txt_title_;
    std::shared_ptr<rt::image> img_decoration_;
    std::shared_ptr<ui::util::scale9_btn> btn_resume_;
    std::shared_ptr<ui::util::scale9_btn> btn_exit_;
    std::shared_ptr<btn_select_bgm> btn_bgm_;
    std::shared_ptr<btn_select_sound> btn_sound_;
};

}  // namespace ui::popups::pause
