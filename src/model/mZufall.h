// The program-wide pseudo-random generator: seeded once from the clock,
// uniform integers in 0..n-1. Tests can seed it or script its values.
#pragma once

#include <cstdint>
#include <vector>

namespace Zufall {

// Seeds the generator from the clock.
void Randomize();

// Seeds the generator with a fixed value (tests, benchmarks).
void setSeed(uint64_t seed);

// From now on Random returns these values in order (each must lie in
// 0..n-1 of its call), then goes back to the generator. An empty list ends
// a script early.
void skript(std::vector<int32_t> werte);

// How many scripted values are still waiting.
std::size_t skriptRest();

// A uniform integer in 0..n-1 (n >= 1), without modulo bias.
int32_t Random(int32_t n);

}  // namespace Zufall
