#pragma once
// What each switch of the option popup does when touched: the device
// settings go into the game store, the account options into user_data and
// to the server. There is no save step, so each call writes at once; the
// popup holds no state of its own beyond its check marks.
namespace ui::popups::option {

class option_switches {
public:
    // The switches' order in the option popup's top panel.
    static constexpr int TYPE_MUSIC = 0;
    static constexpr int TYPE_EFFECT = 1;
    static constexpr int TYPE_VIBRATION = 2;
    static constexpr int TYPE_HEART = 3;
    static constexpr int TYPE_PUSH = 4;
    static constexpr int COUNT = 5;

    // The stored state the switch shows when the popup opens.
    static bool stored_state(int in_type);
    // Applies a touch that set the switch to in_state.
    static void apply(int in_type, bool in_state);

private:
    static void set_music(bool in_state);
    static void set_effect(bool in_state);
    static void set_vibration(bool in_state);
    static void set_heart(bool in_state);
    static void set_push(bool in_state);
};

}  // namespace ui::popups::option
