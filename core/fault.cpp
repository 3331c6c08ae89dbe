#include "core/fault.hpp"

namespace meridiana {

namespace {
// One run computes on one thread; thread_local keeps tests that run many
// calculations side by side independent.
thread_local FaultLocation place;
}  // namespace

RoutinePlace::RoutinePlace(Routine routine) noexcept : routine_(routine), caller_(place) {}

RoutinePlace::~RoutinePlace() { place = caller_; }

void RoutinePlace::step(std::uint16_t step) noexcept { place = {static_cast<std::uint16_t>(routine_), step}; }

void raiseFault(int errorNumber) { throw Fault{errorNumber, place}; }

}  // namespace meridiana
