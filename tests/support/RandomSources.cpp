/*
 * Serves the scripted draws from the front of the queue, checking each against the range asked
 * for.
 */
#include "RandomSources.h"

#include <stdexcept>
#include <string>

int ScriptedRandom::Next(int n)
{
    if (values_.empty())
        throw std::logic_error("scripted random sequence ran out (Random(" + std::to_string(n) + "))");
    const int v = values_.front();
    // Removed before the range check, so a rejected value is used up too.
    values_.pop_front();
    if (v < 0 || v >= n)
        throw std::logic_error("scripted value " + std::to_string(v) + " outside Random(" + std::to_string(n) + ")");
    return v;
}
