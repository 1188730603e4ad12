#pragma once
// Makes a pet of a kind.
#include <cstdint>
#include <memory>

namespace obj::pet {

class pet;

class pet_factory {
public:
    static pet_factory& getInstance();

    pet_factory(const pet_factory&) = delete;
    pet_factory& operator=(const pet_factory&) = delete;

    // A new lock killer for 1, a new cook for 2, none for any other kind.
    std::shared_ptr<pet> make(std::uint32_t in_type) const;

private:
    pet_factory() = default;
};

}  // namespace obj::pet
