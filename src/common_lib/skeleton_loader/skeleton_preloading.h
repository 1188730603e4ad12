#pragma once
// The skeleton library's factory with loading once per name: the first
// caller to hand over a skeleton file's bytes has them parsed, callers
// asking while it loads wait and are answered in order when it arrives,
// callers asking later are answered at once. A load ends when the texture
// is decoded and the atlas registered, so an answered caller can build its
// armature straight away; a file that cannot be read answers everyone
// waiting for it with a failure and may be handed over again.
//
// What only one screen uses can be let go when the screen goes: it notes
// loaded_files() in its loading step and hands that list to
// release_loaded_since() when it leaves; a later request loads a released
// file again from its bytes.
//
// Callbacks are kept until their load ends: one that captures an object
// with a shorter life must hold it weakly.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "common_lib/skeleton_loader/load_data.h"
#include "runtime/events/event_dispatcher.h"
#include "runtime/skeleton/skeleton_factory.h"

namespace common_lib::skeleton_loader {

class skeleton_preloading : public rt::skeleton_factory, public rt::event_dispatcher {
public:
    // Raised on the factory when the last atlas being decoded is in, and
    // only while somebody listens.
    static constexpr const char* EVENT_COMPLETE = "complete";

    // True when the name is loaded (the callback has run, inside this call)
    // or loading (the callback is queued); false when the caller must
    // supply the bytes.
    bool check_preloading(const std::string& in_name, skeleton_ready_fn in_callback);
    // Parses the packed file, and empties the caller's buffer, unless
    // check_preloading takes the request. True.
    bool load_data_using_byte_array(const std::string& in_name, std::vector<std::uint8_t>& io_bytes,
                                    skeleton_ready_fn in_callback);

    // The files loaded, in name order.
    std::vector<std::string> loaded_files() const;
    // Forgets every file loaded that in_before (an earlier loaded_files())
    // does not hold, with its skeleton and atlas unless a kept file shares
    // them. Armatures already built keep what they show until they go.
    void release_loaded_since(const std::vector<std::string>& in_before);

protected:
    skeleton_preloading(rt::asset_registry& in_registry, const char* in_tag);

private:
    void on_loaded(std::uint64_t in_loader_id, rt::skeleton_load_status in_status, const std::string& in_data_name);
    void trace(const std::string& in_text) const;

    const char* tag_;
    std::uint64_t next_loader_id_ = 0;
    std::vector<load_data> loading_vec_;
    std::vector<load_data> ready_vec_;
    // The skeleton's data name of each loaded file (two files may share one).
    std::map<std::string, std::string> loaded_dic_;
};

}  // namespace common_lib::skeleton_loader
