// Box2D's step timer, in place of the library's own. Box2D times the phases
// of every step for its profile, and the library's timer reads the wall clock
// (gettimeofday) several times a step and again for every island: a few per
// cent of a frame of a full restaurant. Nothing here reads that profile (the
// game times itself by its own clock), so this timer reads no clock and
// every phase of the profile reads 0 ms. The library calls its timer through
// symbol table, so the executable's definition is the one it gets (the
// engine's CMake target tells the linker to keep it, as only Box2D refers to
// it).
#include <box2d/b2_timer.h>

b2Timer::b2Timer() { Reset(); }

void b2Timer::Reset() {
    m_start_sec = 0;
    m_start_usec = 0;
}

float b2Timer::GetMilliseconds() const { return 0.0f; }
