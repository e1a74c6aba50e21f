#pragma once
// CStopSignals: SIGTERM, SIGINT and SIGHUP (a desktop logging out, a
// terminal closed, `kill`) ask the game to stop rather than ending the
// process where it stands. The handler only sets a flag; the application
// reads it every frame, ends the loop, and the normal shut-down runs (no
// closing question) and saves. A second such signal while the first is
// being answered waits for that save too. The entry point creates it after
// the crash handler, which it leaves alone.

class CStopSignals {
public:
    CStopSignals();
    // Gives the three signals their default action back.
    ~CStopSignals();
    CStopSignals(const CStopSignals&) = delete;
    CStopSignals& operator=(const CStopSignals&) = delete;

    // True once a stop signal has arrived.
    static bool StopRequested();
    // Tests: forgets a signal that arrived.
    static void ResetForTests();
};
