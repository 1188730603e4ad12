#pragma once
// A word banner drawn as a skeleton animation, centred on the screen. Its
// file loads when the banner is first put on screen; a show plays the
// animation once from the start with a voice, and the banner hides itself
// when the animation completes. A show before the file arrived only plays
// the voice.
#include <memory>
#include <string>

#include "runtime/display/container.h"
#include "runtime/events/event_dispatcher.h"
#include "sound/sound_enum.h"

namespace ui::util::skeleton {
class armature_set;
}

namespace stages::game::game_ui::word {

class animated_banner : public rt::container {
public:
    static constexpr double WIDTH = 460;
    static constexpr double HEIGHT = 160;
    static constexpr double Y = 520;

    ~animated_banner() override;

    void show();
    virtual void hide();
    void set_visible(bool in_visible) {
        if (!in_visible) hide();
    }
    // False when the animation was already released.
    bool clear();

    bool is_loaded() const { return is_loaded_; }
    bool is_playing() const;

protected:
    animated_banner(std::string in_file, std::string in_armature, sound::sound_id in_voice);
    ui::util::skeleton::armature_set* animation() const { return armature_set_.get(); }

private:
    void load();

    std::string file_;
    std::string armature_name_;
    sound::sound_id voice_;
    std::shared_ptr<ui::util::skeleton::armature_set> armature_set_;
    rt::subscription added_;
    rt::subscription loaded_;
    rt::subscription completed_;
    bool is_loaded_ = false;
};

// Near the end of a fast-up that followed the survival max combo.
class max_combo : public animated_banner {
public:
    max_combo();
};

// Near the end of any other fast-up.
class clear_ui : public animated_banner {
public:
    clear_ui();
    void hide() override;
};

}  // namespace stages::game::game_ui::word
