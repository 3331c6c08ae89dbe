#include "core/fault.hpp"

namespace meridiana {

namespace {
// One run computes on one thread; thread_local keeps tests that run many
// calculations side by side independent.
thread_local FaultLocation place;
}  // namespace

void markPlace(Routine routine, std::uint16_t step) noexcept {
    place = {static_cast<std::uint16_t>(routine), step};
}

FaultLocation currentPlace() noexcept { return place; }

void raiseFault(int errorNumber) { throw Fault{errorNumber, place}; }

}  // namespace meridiana
