#pragma once
// The fever word that plays over the board when a fever starts: the word
// pops in with a badge of the fever level, holds and leaves. When it has
// played it tells the fever-start state and hides. Its skeleton loads when
// the word is first put on the display; until then it is hidden.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/display/container.h"
#include "runtime/events/event_dispatcher.h"

namespace ui::util::skeleton {
class armature_set;
}

namespace stages::game::fever {

class fever_text : public rt::container {
public:
    static constexpr const char* FILE = "skeleton_anim/game_ui/fever1.pack";
    static constexpr const char* ARMATURE_NAME = "Fever effect";
    // The part of the armature that shows the level's picture.
    static constexpr const char* LEVEL_PART = "Level";
    static constexpr std::size_t LEVEL_PICTURE_COUNT = 5;

    fever_text();
    ~fever_text() override;

    // Visible, and the word of that fever level plays. Without its skeleton
    // the word cannot play, so it counts as played at once.
    void show(std::int32_t in_level);
    // Invisible; the animation stops.
    void hide();
    // Releases the skeleton; true.
    bool clear();

    // The level whose picture the "Level" part shows; -1 for none yet.
    std::int32_t level() const { return level_; }
    bool is_loaded() const;
    bool is_playing() const;
    const std::shared_ptr<ui::util::skeleton::armature_set>& armature_set() const { return armature_set_; }
    // The picture name of a level: the fifth from level 4 on.
    static const std::string& level_picture_name(std::int32_t in_level);

private:
    void build();
    void load();
    void set_level_picture(std::int32_t in_level);
    void on_complete();

    std::shared_ptr<ui::util::skeleton::armature_set> armature_set_;
    rt::subscription added_;
    rt::subscription loaded_;
    rt::subscription completed_;
    std::int32_t level_ = -1;
};

}  // namespace stages::game::fever
