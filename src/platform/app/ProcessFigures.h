#pragma once
// What the operating system knows about this process that the report shows
// beside the game's own figures: how long ago it was started (exec), and the
// most memory it has held resident.
namespace platform {

class ProcessFigures {
public:
    // Seconds since the process was executed; where the system does not say,
    // since this library was loaded (a few milliseconds later).
    static double SecondsSinceExec();
    // The peak resident set size so far, in MiB.
    static double PeakResidentMegabytes();
};

}  // namespace platform
