// The main thread's loop on this system, in place of a window message loop:
// it waits through the application's wait, runs the main-loop services after
// each wake-up, and ends when a quit has been posted (from any thread).
#pragma once

#include "foundation/runtime/Attente.h"

namespace cy {

// Posts the quit (the main loop ends at its next check) and wakes the main thread.
void PosterQuitter();
bool QuitterDemande();
// Forgets a posted quit (before a new loop, and in tests).
void ReinitialiserQuitter();

// True on the thread that runs the main loop, while it runs: work done there
// in one long piece (the loading of a base) runs the main-loop services now
// and then so that the program stays responsive.
bool EstThreadBouclePrincipale();
// Marks (true) or unmarks the calling thread as the one running the main loop
// (ExecuterBouclePrincipale does it; a program with a loop of its own, and tests).
void MarquerThreadBouclePrincipale(bool AMarquer);

// Runs the loop on the calling (main) thread until a quit is posted: marks the
// main loop active, then on the way out runs the main-loop services a last
// time, stops their trigger, clears the mark, calls AArretPropre and stops the
// idle trigger.
void ExecuterBouclePrincipale(IAttente* AAttente, void (*AArretPropre)(void*) = nullptr, void* AContexte = nullptr);

}  // namespace cy
