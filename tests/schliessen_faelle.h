// The cases of closing the window while it works, shared by the child
// program that plays them, the closing test and the benchmark of the time
// from the close to the end of the process.
#pragma once

#include <cstring>
#include <iterator>

namespace schliessen {

// What the window is doing when it is closed: one of the four searches or
// one of the two estimates, always with message processing on, or a search
// watched at one step a second.
struct Fall {
    const char* name;
    int algorithmus;
    bool schaetzen;
    bool haeltDieSchleife;  // lets no message in (the brute-force estimate one, at its start)
    int tempo = 0;          // watched at so many steps a second; 0: not watched
};
constexpr Fall Faelle[] = {
    {"Bruteforce", 0, false, false},         {"Backtracking", 1, false, true},
    {"randomswitchsolve", 2, false, false},  {"randomsolve", 3, false, false},
    {"SchaetzenBruteforce", 0, true, true},  {"SchaetzenRandomsolve", 3, true, true},
    {"ZuschauenBruteforce", 0, false, false, 1},        {"ZuschauenBacktracking", 1, false, false, 1},
    {"ZuschauenRandomswitchsolve", 2, false, false, 1}, {"ZuschauenRandomsolve", 3, false, false, 1},
};

// Printed by the child when the user closes the window.
constexpr const char* Zeichen = "schliesse";

inline const Fall* finde(const char* name)
{
    for (const Fall& f : Faelle)
        if (std::strcmp(f.name, name) == 0)
            return &f;
    return nullptr;
}

}  // namespace schliessen
