/*
 * Connects the tutorials to the game's general help logic and names the script class that plays
 * each tutorial type. One install call hands over two hooks, one giving access to the tutorial
 * manager and one telling whether a tutorial is playing, and then registers a maker for each
 * script. The makers are keyed by tutorial_enum constants, so the manager can be given a type
 * number and needs no knowledge of the concrete classes. This is why the headers of all the
 * scripts meet here.
 */
#include "tutorial/logic/tutorial_entries.h"

#include <memory>

#include "logic/help/help_manager.h"
#include "logic/help/itutorial_manager.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/tutorial_manager.h"
#include "tutorial/logic/type/card/type_card_compose.h"
#include "tutorial/logic/type/card/type_card_shop.h"
#include "tutorial/logic/type/intro/type_intro.h"
#include "tutorial/logic/type/survival/type_survival_mode.h"
#include "tutorial/logic/type/type_drag_mode.h"
#include "tutorial/logic/type/type_item_guide.h"
#include "tutorial/logic/type/type_move_count.h"
#include "tutorial/logic/type/world1/type_world1_end.h"
#include "tutorial/logic/type/world1/type_world1_start.h"
#include "tutorial/logic/type/world2/type_world2_end.h"
#include "tutorial/logic/type/world2/type_world2_start.h"
#include "tutorial/logic/type/world3/type_world3_end_ready.h"
#include "tutorial/logic/type/world3/type_world3_end_result.h"
#include "tutorial/logic/type/world3/type_world3_start.h"
#include "tutorial/logic/type/world4/type_world4_end.h"
#include "tutorial/logic/type/world4/type_world4_start.h"
#include "tutorial/logic/type/world5/type_world5_end.h"
#include "tutorial/logic/type/world5/type_world5_miss.h"
#include "tutorial/logic/type/world5/type_world5_start.h"
#include "tutorial/logic/type/world6/type_world6_end_ready.h"
#include "tutorial/logic/type/world6/type_world6_end_result.h"
#include "tutorial/logic/type/world6/type_world6_find_flower.h"
#include "tutorial/logic/type/world6/type_world6_go_nightmare.h"
#include "tutorial/logic/type/world6/type_world6_lily.h"
#include "tutorial/logic/type/world6/type_world6_penny.h"
#include "tutorial/logic/type/world6/type_world6_start.h"
#include "tutorial/logic/type/world7/type_world7_charlie.h"
#include "tutorial/logic/type/world7/type_world7_end_ready.h"
#include "tutorial/logic/type/world7/type_world7_end_result.h"
#include "tutorial/logic/type/world7/type_world7_jack.h"
#include "tutorial/logic/type/world7/type_world7_start.h"
#include "tutorial/logic/type/world7/type_world7_tom1.h"
#include "tutorial/logic/type/world7/type_world7_tom2.h"
#include "tutorial/logic/type/world7/type_world7_tom3.h"
#include "tutorial/logic/type/world7/type_world7_tom4.h"
#include "tutorial/logic/type/world8/type_world8_end_ready.h"
#include "tutorial/logic/type/world8/type_world8_end_result.h"
#include "tutorial/logic/type/world8/type_world8_pumpkin_1.h"
#include "tutorial/logic/type/world8/type_world8_pumpkin_2.h"
#include "tutorial/logic/type/world8/type_world8_pumpkin_3.h"
#include "tutorial/logic/type/world8/type_world8_start.h"
#include "tutorial/logic/type/world8/type_world8_witch.h"
#include "tutorial/logic/type/world8/type_world8_zizi.h"

namespace tutorial::logic {

namespace {
// Ties one type number to one script class. T can't be deduced from the argument, so each call
// spells it out, and it must be constructible from a ui::tutorial reference. The compiler can't
// tell whether the number belongs to the class: a wrong pair still builds and would start the
// wrong script.
template <class T>
void add(std::uint32_t in_type) {
    // The lambda captures nothing, since T is fixed by the template, and making it builds no
    // script. Each call of it creates a new T on the tutorial passed in and gives the caller
    // ownership, so no state carries over in the object from one run to the next.
    tutorial_manager::add_script(in_type, [](ui::tutorial& in_tutorial) { return std::make_unique<T>(in_tutorial); });
}
}  // namespace

// Both hooks are functions that fetch the manager when they are called, so handing them over does
// not itself ask for the instance. The leading colons on ::logic matter: inside tutorial::logic, a
// plain logic:: would be looked up as this namespace and the help classes would not be found.
void tutorial_entries::install() {
    ::logic::help::itutorial_manager::set(
        []() -> ::logic::help::itutorial_manager& { return tutorial_manager::getInstance(); });
    ::logic::help::help_manager::set_tutorial_check([] { return tutorial_manager::getInstance().is_playing(); });
    // From here on, each line pairs a class with its own constant, and no constant is named twice.
    // When a line is changed, check both halves together.
    add<type::intro::type_intro>(tutorial_enum::TYPE_INTRO);
    add<type::world1::type_world1_start>(tutorial_enum::TYPE_WORLD1_START);
    add<type::world1::type_world1_end>(tutorial_enum::TYPE_WORLD1_END);
    add<type::world2::type_world2_start>(tutorial_enum::TYPE_WORLD2_START);
    add<type::world2::type_world2_end>(tutorial_enum::TYPE_WORLD2_END);
    // World 3 has two closing scripts under separate types, one for ready and one for result;
    // worlds 6, 7 and 8 are split the same way, while worlds 1, 2, 4 and 5 have a single end.
    add<type::world3::type_world3_end_ready>(tutorial_enum::TYPE_WORLD3_END_READY);
    add<type::world4::type_world4_start>(tutorial_enum::TYPE_WORLD4_START);
    add<type::world4::type_world4_end>(tutorial_enum::TYPE_WORLD4_END);
    add<type::world5::type_world5_end>(tutorial_enum::TYPE_WORLD5_END);
    // Four separate classes, one for each type number, though a single world 5 miss header is
    // included for them.
    add<type::world5::type_world5_miss1>(tutorial_enum::TYPE_WORLD5_MISS1);
    add<type::world5::type_world5_miss2>(tutorial_enum::TYPE_WORLD5_MISS2);
    add<type::world5::type_world5_miss3>(tutorial_enum::TYPE_WORLD5_MISS3);
    add<type::world5::type_world5_miss4>(tutorial_enum::TYPE_WORLD5_MISS4);
    // The item guide, drag mode and move count scripts sit directly in the type namespace, while
    // survival mode has a namespace of its own.
    add<type::type_item_guide>(tutorial_enum::TYPE_ITEM_GUIDE);
    add<type::survival::type_survival_mode>(tutorial_enum::TYPE_SURVIVAL_MODE);
    add<type::type_drag_mode>(tutorial_enum::TYPE_DRAG_MODE);
    add<type::type_move_count>(tutorial_enum::TYPE_MOVE_COUNT);
    // The list is not fully grouped by world: the start and result scripts of world 3 and the
    // start of world 5 stand here, apart from their other entries above. Search by constant before
    // adding one, or a type may be registered twice.
    add<type::world3::type_world3_start>(tutorial_enum::TYPE_WORLD3_START);
    add<type::world3::type_world3_end_result>(tutorial_enum::TYPE_WORLD3_END_RESULT);
    add<type::world5::type_world5_start>(tutorial_enum::TYPE_WORLD5_START);
    add<type::world6::type_world6_start>(tutorial_enum::TYPE_WORLD6_START);
    add<type::world6::type_world6_lily>(tutorial_enum::TYPE_WORLD6_LILY);
    add<type::world6::type_world6_penny>(tutorial_enum::TYPE_WORLD6_PENNY);
    add<type::world6::type_world6_find_flower>(tutorial_enum::TYPE_WORLD6_FIND_FLOWER);
    add<type::world6::type_world6_go_nightmare>(tutorial_enum::TYPE_WORLD6_GO_NIGHTMARE);
    add<type::world6::type_world6_end_ready>(tutorial_enum::TYPE_WORLD6_END_READY);
    add<type::world6::type_world6_end_result>(tutorial_enum::TYPE_WORLD6_END_RESULT);
    add<type::world7::type_world7_start>(tutorial_enum::TYPE_WORLD7_START);
    add<type::world7::type_world7_jack>(tutorial_enum::TYPE_WORLD7_JACK);
    add<type::world7::type_world7_tom1>(tutorial_enum::TYPE_WORLD7_TOM1);
    add<type::world7::type_world7_tom2>(tutorial_enum::TYPE_WORLD7_TOM2);
    add<type::world7::type_world7_tom3>(tutorial_enum::TYPE_WORLD7_TOM3);
    add<type::world7::type_world7_tom4>(tutorial_enum::TYPE_WORLD7_TOM4);
    add<type::world7::type_world7_charlie>(tutorial_enum::TYPE_WORLD7_CHARLIE);
    add<type::world7::type_world7_end_ready>(tutorial_enum::TYPE_WORLD7_END_READY);
    add<type::world7::type_world7_end_result>(tutorial_enum::TYPE_WORLD7_END_RESULT);
    add<type::world8::type_world8_start>(tutorial_enum::TYPE_WORLD8_START);
    add<type::world8::type_world8_zizi>(tutorial_enum::TYPE_WORLD8_ZIZI);
    // The pumpkin classes have an underscore before the number and their constants have none, so a
    // search for one spelling misses the other. The tom entries of world 7 are spelled alike on
    // both sides.
    add<type::world8::type_world8_pumpkin_1>(tutorial_enum::TYPE_WORLD8_PUMPKIN1);
    add<type::world8::type_world8_pumpkin_2>(tutorial_enum::TYPE_WORLD8_PUMPKIN2);
    add<type::world8::type_world8_pumpkin_3>(tutorial_enum::TYPE_WORLD8_PUMPKIN3);
    add<type::world8::type_world8_witch>(tutorial_enum::TYPE_WORLD8_WITCH);
    add<type::world8::type_world8_end_ready>(tutorial_enum::TYPE_WORLD8_END_READY);
    add<type::world8::type_world8_end_result>(tutorial_enum::TYPE_WORLD8_END_RESULT);
    // The card scripts belong to no world. A further script takes the same three things: its
    // header above, a tutorial_enum constant and a line in this function.
    add<type::card::type_card_shop>(tutorial_enum::TYPE_CARD_SHOP);
    add<type::card::type_card_compose>(tutorial_enum::TYPE_CARD_COMPOSE);
}

}  // namespace tutorial::logic
