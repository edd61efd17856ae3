// Ctrl+C and SIGTERM during a run without a window. The first asks the
// search to stop (TSuchmaschine::unterbrechen), which then prints the field
// as it is; the result is still written whole. GNU timeout and a terminal
// signal the process group as well as the program, so one request can come
// twice: a second signal within a second of the first is the same request,
// only a later one ends the program at once.
#pragma once

class TSignalwache {
public:
    // Takes SIGINT and SIGTERM over for as long as it lives.
    TSignalwache();
    ~TSignalwache();
    TSignalwache(const TSignalwache&) = delete;
    TSignalwache& operator=(const TSignalwache&) = delete;

    // The first signal received (SIGINT or SIGTERM), 0 before any.
    static int empfangen();
};
