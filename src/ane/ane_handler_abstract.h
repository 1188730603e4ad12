#pragma once
// What the start-up keeps of the bridge to the phone's native extensions;
// the bridge itself works only through events.
namespace ane {

class ane_handler_abstract {
public:
    virtual ~ane_handler_abstract() = default;
};

}  // namespace ane
