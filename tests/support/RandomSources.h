// Sources of random draws that the tests, the benchmarks and the guide's
// pictures put in the place of the program's generator (toolkit/System.h):
// a scripted sequence, so that an exercise can be made to order, and the
// program's own generator reseeded from a fixed seed, so that a whole run
// can be replayed.
#pragma once

#include "toolkit/System.h"

#include <cstdint>
#include <deque>
#include <initializer_list>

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

// Installs a source for as long as the guard lives; the previous one returns after.
class RandomSourceGuard
{
public:
    explicit RandomSourceGuard(RandomSource& source) : previous_(ReplaceRandomSource(&source)) {}
    ~RandomSourceGuard() { ReplaceRandomSource(previous_); }
    RandomSourceGuard(const RandomSourceGuard&) = delete;
    RandomSourceGuard& operator=(const RandomSourceGuard&) = delete;

private:
    RandomSource* previous_;
};
