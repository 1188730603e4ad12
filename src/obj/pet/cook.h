#pragma once
// The cook: she only keeps the heroine company.
#include "obj/pet/pet.h"

namespace obj::pet {

class cook : public pet {
public:
    static constexpr const char* NAME = "cook";
    cook();

protected:
    void on_ani_complete(const std::string& in_ani_name) override;
};

}  // namespace obj::pet
