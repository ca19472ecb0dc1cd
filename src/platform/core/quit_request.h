#pragma once
// QuitRequest: how the game asks the program to end (the home screen's "quit?" answered
// yes). The window loop provides one on the engine (engine.Provide<QuitRequest>) and ends
// after the frame in which `requested` became true; runs without one (headless, scenarios)
// go on.

namespace qb {

struct QuitRequest {
    bool requested = false;
};

}  // namespace qb
