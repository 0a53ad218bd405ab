// The run time's pseudo-random generator: one for the whole program.
//
// Random(n) gives a uniformly distributed whole number from 0 to n - 1,
// Randomize() seeds it afresh from the clock, or in the seeded mode from a
// series that makes a run again draw for draw (RandomizeFrom). Tests
// replace the source with a scripted sequence (ScriptedRandom) so that an
// exercise can be replayed.
#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <memory>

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

// The program's generator with a reseeding that does not look at the clock:
// each Randomize() gives the next seed of a series that starts from the
// given one, so that a run of the program can be replayed draw for draw.
class ReplayableRandom final : public RandomSource
{
public:
    explicit ReplayableRandom(std::uint64_t seed);
    void Seed(std::uint64_t) override;
    int Next(int n) override { return generator_.Next(n); }

private:
    PcgRandom generator_;
    std::uint64_t seed_;
    std::uint64_t seedings_ = 0;
};

// Hands out the given values in order, ignores reseeding; a value outside
// 0 .. n - 1, or running out of values, throws std::logic_error.
class ScriptedRandom final : public RandomSource
{
public:
    ScriptedRandom(std::initializer_list<int> values) : values_(values) {}
    void Seed(std::uint64_t) override {}
    int Next(int n) override;
    void Append(std::initializer_list<int> values) { values_.insert(values_.end(), values); }
    std::size_t Remaining() const { return values_.size(); }

private:
    std::deque<int> values_;
};

int Random(int n);
void Randomize();

// The seeded mode: the generator is seeded with `start` at once, and from
// then on the n-th Randomize() seeds it with start + n instead of reading
// the clock, so that the same start gives the same draws again.
void RandomizeFrom(std::uint64_t start);
// Back to seeding from the clock.
void RandomizeFromClock();

// Installs a source for as long as the guard lives; the previous one returns after.
class RandomSourceGuard
{
public:
    explicit RandomSourceGuard(RandomSource& source);
    ~RandomSourceGuard();
    RandomSourceGuard(const RandomSourceGuard&) = delete;
    RandomSourceGuard& operator=(const RandomSourceGuard&) = delete;

private:
    RandomSource* previous_;
};
