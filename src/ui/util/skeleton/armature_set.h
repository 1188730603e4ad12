#pragma once
// An armature set that loads its skeleton file (or takes it from the
// skeleton factory when it was loaded before) and builds its own armature
// from it. "event_loaded" {clip} follows once the armature is built and
// stopped; for a file loaded before it comes inside init_using_loader, so
// listen before loading. A file that cannot be read or built raises
// "event_load_failed" {} instead, in a later turn. A load that ends after
// clear() or after the set is gone does nothing.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/liveness.h"
#include "runtime/display/container.h"
#include "ui/util/skeleton/armature_base_set.h"

namespace ui::util::skeleton {

class armature_set : public armature_base_set {
public:
    static constexpr const char* KEY_CLIP = "clip";
    static constexpr const char* EVENT_LOAD_FAILED = "event_load_failed";

    armature_set() = default;
    ~armature_set() override;

    // Fetches the file unless the factory has it or is reading it; true.
    bool init_using_loader(const std::string& in_file_url, const std::string& in_armature_name);
    // Hands bytes already in memory to the factory and empties them; false
    // for no bytes.
    bool init_using_byte_array(const std::string& in_file_name, std::vector<std::uint8_t>& io_bytes,
                               const std::string& in_armature_name);

    // Also forgets any load still under way.
    bool clear() override;

    // Show or hide the clip; nothing before the armature is built.
    void show() override;
    void hide() override;

    const std::shared_ptr<rt::container>& armatureClip() const { return armatureClip_; }

protected:
    bool clear_clip() override;

private:
    void on_factory_ready(bool in_ok);
    void on_load_failed();

    std::shared_ptr<rt::container> armatureClip_;
    // Late answers of the loader and the factory hold this weakly; clear()
    // replaces it, so loads started before are ignored.
    rt::liveness life_;
};

}  // namespace ui::util::skeleton
