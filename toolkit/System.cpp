#include "System.h"

#include <chrono>
#include <optional>
#include <utility>

namespace {

PcgRandom defaultSource;
RandomSource* current = &defaultSource;

// The seeded mode: the first seed of its series, and the seedings so far.
std::optional<std::uint64_t> seriesStart;
std::uint64_t seriesSeedings = 0;

// splitmix64: spreads a seed over all bits, so that neighbouring seeds
// give unrelated sequences.
std::uint64_t Mix(std::uint64_t x)
{
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

}  // namespace

void PcgRandom::Seed(std::uint64_t seed)
{
    state_ = Mix(seed);
}

std::uint32_t PcgRandom::NextWord()
{
    const std::uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + 1442695040888963407ULL;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<std::uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int PcgRandom::Next(int n)
{
    // Lemire's multiply-and-reject: uniform without a division per draw.
    const auto range = static_cast<std::uint32_t>(n);
    std::uint64_t m = std::uint64_t(NextWord()) * range;
    auto low = static_cast<std::uint32_t>(m);
    if (low < range) {
        const std::uint32_t threshold = (0u - range) % range;
        while (low < threshold) {
            m = std::uint64_t(NextWord()) * range;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<int>(m >> 32);
}

int Random(int n)
{
    return n >= 1 ? current->Next(n) : 0;
}

void Randomize()
{
    if (seriesStart) {
        current->Seed(*seriesStart + ++seriesSeedings);
        return;
    }
    // The clock alone repeats itself when two exercises start within one
    // tick, and the learner would see the same exercise twice; a counter
    // mixed into the seed keeps every seeding distinct.
    static std::uint64_t calls = 0;
    const auto now = static_cast<std::uint64_t>(
        std::chrono::steady_clock::now().time_since_epoch().count());
    current->Seed(now ^ Mix(++calls));
}

void RandomizeFrom(std::uint64_t start)
{
    seriesStart = start;
    seriesSeedings = 0;
    current->Seed(start);
}

void RandomizeFromClock()
{
    seriesStart.reset();
}

RandomSource* ReplaceRandomSource(RandomSource* source)
{
    return std::exchange(current, source);
}
