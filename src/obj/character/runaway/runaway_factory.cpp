/*
 * Maps a kind number to a new runaway that the caller shares ownership of, or to null for other
 * numbers.
 */
#include "obj/character/runaway/runaway_factory.h"

#include "obj/character/runaway/runaway_enum.h"
#include "obj/character/runaway/runaway_rabbit.h"

namespace obj::character::runaway {

std::shared_ptr<runaway> runaway_factory::make(std::uint32_t in_type) const {
    if (runaway_enum::TYPE_RABBIT == in_type) return std::make_shared<runaway_rabbit>();
    return nullptr;
}

}  // namespace obj::character::runaway
