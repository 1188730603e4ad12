#pragma once
// The package offers' places in the world screen's arrival: the login
// offer of the arrival chain and the offers due after a game. Each link
// answers whether an offer popup opened; the last popup's close resumes
// the chain.
namespace stages::world {

class package_links {
public:
    // Called once when the program starts; the places are held for the
    // whole program.
    static void install();
};

}  // namespace stages::world
