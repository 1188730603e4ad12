/*
 * Shows one decimal digit per place by switching between ten preloaded pictures, and spreads a
 * number over several such places. write_number hides all the places first and then fills them
 * from the units up through show.
 */
#include "stages/game/game_ui/combo/combo_count.h"

#include "common_lib/image/image_manager.h"

namespace stages::game::game_ui::combo {

std::array<std::string, 10> digit_names(const std::string& in_prefix) {
    std::array<std::string, 10> names;
    for (int i = 0; i < 10; ++i) names[i] = in_prefix + std::to_string(i);
    return names;
}

combo_count::combo_count(const std::array<std::string, 10>& in_names) {
    set_touchable(false);
    auto& images = common_lib::image::image_manager::getInstance();
    for (int i = 0; i < 10; ++i) {
        digits_[i] = std::make_shared<rt::image>(images.get_texture_from_atlas("ingame", in_names[i]));
        digits_[i]->set_visible(false);
        add_child(digits_[i]);
    }
    rt::container::set_visible(false);
}

double combo_count::digit_width() const { return digits_[0] ? digits_[0]->width() : 0; }

bool combo_count::show(std::int32_t in_digit) {
    // A refused digit leaves the place as it was.
    if (in_digit < 0 || in_digit > 9 || !digits_[in_digit]) return false;
    for (const auto& each : digits_)
        if (each) each->set_visible(false);
    digits_[in_digit]->set_visible(true);
    current_count_ = in_digit;
    rt::container::set_visible(true);
    return true;
}

bool combo_count::hide() {
    if (!visible()) return false;
    // NONE is -1, so it must be ruled out before it is used as an index.
    if (current_count_ != NONE && digits_[current_count_]) digits_[current_count_]->set_visible(false);
    current_count_ = NONE;
    rt::container::set_visible(false);
    return true;
}

void combo_count::clear() {
    remove_children(true);
    for (auto& each : digits_) each.reset();
    current_count_ = NONE;
}

// 305 writes 5, 0 and 3 into places 0, 1 and 2 and answers 3. A number longer than the places
// loses its high digits: 1234 in two places shows 34.
std::uint32_t write_number(const std::vector<std::shared_ptr<combo_count>>& in_places, std::uint32_t in_value) {
    for (const auto& each : in_places) each->hide();
    std::uint32_t digits = 0;
    for (std::uint32_t rest = in_value; rest > 0 && digits < in_places.size(); rest /= 10, ++digits)
        in_places[digits]->show(static_cast<std::int32_t>(rest % 10));
    return digits;
}

}  // namespace stages::game::game_ui::combo
