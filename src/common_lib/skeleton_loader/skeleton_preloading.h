#pragma once
// The skeleton library's factory with loading once per name: the first
// caller to hand over a skeleton file's bytes has them parsed, callers
// asking while it loads wait and are answered in order when it arrives,
// callers asking later are answered at once. A load ends when the texture
// is decoded and the atlas registered, so an answered caller can build its
// armature straight away; a file that cannot be read answers everyone
// waiting for it with a failure and may be handed over again.
//
// Callbacks are kept until their load ends: one that captures an object
// with a shorter life must hold it weakly.
#include <cstdint>
#include <set>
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

protected:
    skeleton_preloading(rt::asset_registry& in_registry, const char* in_tag);

private:
    void on_loaded(std::uint64_t in_loader_id, rt::skeleton_load_status in_status);
    void trace(const std::string& in_text) const;

    const char* tag_;
    std::uint64_t next_loader_id_ = 0;
    std::vector<load_data> loading_vec_;
    std::vector<load_data> ready_vec_;
    std::set<std::string> loaded_dic_;
};

}  // namespace common_lib::skeleton_loader
