// Ctrl+C and SIGTERM during a run without a window. The first asks the
// search to stop (TSuchmaschine::unterbrechen), which then prints the field
// as it is; the result is still written whole. GNU timeout and a terminal
// signal the process group as well as the program, so one request can come
// twice: a second signal within a second of the first is the same request,
// only a later one ends the program at once.
#pragma once

// Takes SIGINT and SIGTERM over, first thing in main, so that a signal at
// the very start is the same request as one during the search, and for the
// rest of the process, so that a second one while the program ends is too.
// Both are unblocked should the caller have blocked them: one that came
// before is received now.
void signaleUebernehmen();

// For a call that runs no search (the window, the help, the PDF …): gives
// both back as they were before; a signal received in between then takes
// the effect it would have had.
void signaleZurueckgeben();

// The first signal received (SIGINT or SIGTERM), 0 before any.
int empfangenesSignal();
