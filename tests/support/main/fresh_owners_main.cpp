// The main of the game's test programs. Every test case starts from
// nothing: what a case made of the application, the account or a run, and
// what the game put in the runtime's registries, is gone before the next
// case begins, so a whole test program run in one process (in any order,
// shuffled too) sees each case as ctest's one-case-a-process run does.
#include <gtest/gtest.h>

#include "common_lib/owner/owners.h"
#include "conf.h"
#include "logic/enums.h"
#include "runtime/anim/juggler.h"
#include "runtime/display/asset_registry.h"
#include "runtime/io/file_roots.h"
#include "runtime/skeleton/skeleton_factory.h"
#include "runtime/text/fonts.h"

namespace {

class fresh_owners : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override {
        common_lib::owner::end_all();
        // The runtime's own process-wide holders of what the game loaded.
        rt::juggler::main().clear();
        rt::skeleton_factory::main().clear();
        rt::asset_registry::main().clear();
        rt::fonts::current().clear();
        // The folders, and the settings read from them on their next use, as
        // at a start.
        rt::file_roots::current() = rt::file_roots();
        conf::forget_settings();
        // The screen sizes the case's start-up measured.
        logic::enums::forget_layout();
    }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new fresh_owners);
    return RUN_ALL_TESTS();
}
