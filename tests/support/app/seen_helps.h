#pragma once
// The help flags of the map's lessons, named seen in a record a test
// starts from, so that those lessons, built with their own issues, do not
// change the test's road: the intro walk of the first map visit, the
// compose lesson the map plays after stage 20 and world 2's arrival story.
// Offline they are written to the help store before the program starts;
// online the stand-in server's record holds them. Header-only: the tests that use it link the game.
#include <string>
#include <vector>

#include "logic/help/help_enum.h"
#include "logic/help/help_manager.h"
#include "logic/help/save_data.h"
#include "runtime/io/local_store.h"
#include "support/main/forget_the_process.h"

namespace kolu_test {

inline std::vector<logic::help::help_type> map_lesson_helps() {
    return {logic::help::help_enum::TYPE_STORY_INTRO, logic::help::help_enum::TYPE_STORY_CARD_COMPOSE,
            logic::help::help_enum::TYPE_STORY_WORLD2_START};
}

// Into the help store of the storage the file roots name, before the
// program's start; nothing of the writing stays in the process.
inline void store_map_lessons_seen() {
    auto& helps = logic::help::help_manager::getInstance();
    for (const auto type : map_lesson_helps()) helps.push_data(type, false, false);
    logic::help::save_data::getInstance().save();
    rt::local_store::wait_for_writes();
    forget_the_process();
}

// As the stand-in server's player record keeps them.
inline std::vector<std::string> map_lessons_seen_on_server() {
    std::vector<std::string> states;
    for (const auto type : map_lesson_helps()) states.push_back(std::to_string(logic::help::to_number(type)));
    return states;
}

}  // namespace kolu_test
