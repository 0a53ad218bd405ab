// Sources of random draws that the tests, the benchmarks and the guide's
// pictures put in the place of the program's generator (toolkit/System.h):
// a scripted sequence, so that an exercise can be made to order, and the
// program's own generator in its seeded mode, started afresh, so that a
// whole run can be replayed.
#pragma once

#include "toolkit/System.h"

#include <cstdint>
#include <deque>
#include <initializer_list>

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

// The program's generator in its seeded mode for as long as this lives,
// from a state of its own, so that the run replays draw for draw whatever
// was drawn before it.
class SeededRun
{
public:
    explicit SeededRun(std::uint64_t seed) : guard_(generator_) { RandomizeFrom(seed); }
    ~SeededRun() { RandomizeFromClock(); }
    SeededRun(const SeededRun&) = delete;
    SeededRun& operator=(const SeededRun&) = delete;

private:
    PcgRandom generator_;
    RandomSourceGuard guard_;
};
