// The run time's pseudo-random generator: one for the whole program.
//
// Random(n) gives a uniformly distributed whole number from 0 to n - 1,
// Randomize() seeds it afresh from the clock, or in the seeded mode from a
// series that makes a run again draw for draw (RandomizeFrom). A test can
// put a source of its own in the generator's place.
#pragma once

#include <cstdint>

class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual void Seed(std::uint64_t seed) = 0;
    virtual int Next(int n) = 0;  // 0 <= result < n, n >= 1
};

// A small, fast generator (PCG32) with an unbiased bounded draw.
class PcgRandom final : public RandomSource
{
public:
    void Seed(std::uint64_t seed) override;
    int Next(int n) override;

private:
    std::uint32_t NextWord();
    std::uint64_t state_ = 0x853c49e6748fea9bULL;
};

int Random(int n);
void Randomize();

// The seeded mode: the generator is seeded with `start` at once, and from
// then on the n-th Randomize() seeds it with start + n instead of reading
// the clock, so that the same start gives the same draws again.
void RandomizeFrom(std::uint64_t start);
// Back to seeding from the clock.
void RandomizeFromClock();

// Makes the given source the one that Random and Randomize draw from, and
// gives back the one it replaces: the seam through which a test scripts the
// draws or replays a run (tests/support/RandomSources.h).
RandomSource* ReplaceRandomSource(RandomSource* source);
