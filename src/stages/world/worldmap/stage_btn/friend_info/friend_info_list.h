#pragma once
// The faces of the friends who stand at one stage, kept in the map's
// friend layer beside the stage's button. Folded, the faces are stacked
// 5 units apart, the first on top, and the list sits behind the other
// lists; unfolded, they hang in a column, each covering 5 units of the
// next, above every other list. A tap on a folded stack of several faces
// unfolds it; a tap on a single face or on an unfolded column opens that
// friend's profile.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "logic/friend/friend_data.h"
#include "runtime/display/container.h"

namespace stages::world::worldmap::stage_btn {
class stage_btn;
}

namespace stages::world::worldmap::stage_btn::friend_info {

class friend_info;

class friend_info_list : public rt::container {
public:
    static constexpr std::size_t MAX_COUNT = 10;
    // How far each face of the folded stack peeks out from the one before.
    static constexpr double FOLD_STEP = 5;
    // How much of each face the next one covers in the column.
    static constexpr double UNFOLD_OVERLAP = 5;

    explicit friend_info_list(stage_btn* in_owner);

    // False when MAX_COUNT faces are there; otherwise the new face goes
    // behind the others and the stack is folded again.
    bool add(const logic::friend_::friend_data& in_data);
    // False when not forced and already folded.
    bool fold(bool in_is_force);
    // The tap on the face of in_uid.
    bool click(const std::string& in_uid);
    // Takes every face away, so that the friends can be placed anew; true.
    bool reset();
    bool clear();

    bool is_fold() const { return is_fold_; }
    const std::vector<std::shared_ptr<friend_info>>& faces() const { return faces_; }
    stage_btn* owner() const { return owner_; }

private:
    void unfold();

    stage_btn* owner_;
    bool is_fold_ = false;
    std::vector<std::shared_ptr<friend_info>> faces_;
};

}  // namespace stages::world::worldmap::stage_btn::friend_info
