/*
 * Checks that the names in PacketIDManager::ALL are distinct and use only lowercase letters,
 * digits and underscores, and pins their number, which must be changed here whenever the table
 * grows or shrinks.
 */
#include "logic/network/PacketIDManager.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

namespace {

using logic::network::PacketIDManager;

TEST(packet_id_manager, the_names_are_distinct_handler_file_names) {
    std::set<std::string> names;
    for (const char* name : PacketIDManager::ALL) {
        std::string text = name;
        EXPECT_TRUE(names.insert(text).second) << text;
        for (char c : text) {
            // The character tests are undefined for a negative char, hence the cast.
            auto byte = static_cast<unsigned char>(c);
            EXPECT_TRUE(std::islower(byte) || std::isdigit(byte) || c == '_') << text;
        }
    }
    EXPECT_EQ(names.size(), 231u);
}

}  // namespace
