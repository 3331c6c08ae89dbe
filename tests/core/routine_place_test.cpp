// The place a fault carries, through routines that call one another.
#include <gtest/gtest.h>

#include <optional>

#include "core/fault.hpp"

namespace meridiana {
namespace {

// The place a fault raised right now would carry.
FaultLocation placeNow() {
    try {
        raiseFault(overflowError);
    } catch (const Fault& fault) {
        return fault.where;
    }
    return {};
}

bool operator==(FaultLocation a, FaultLocation b) { return a.routine == b.routine && a.step == b.step; }

constexpr FaultLocation at(Routine routine, std::uint16_t step) { return {static_cast<std::uint16_t>(routine), step}; }

TEST(RoutinePlace, AReturnGivesTheCallerItsPlaceBack) {
    RoutinePlace table(Routine::HourTable);
    table.step(9);
    {
        RoutinePlace inner(Routine::ShadowPoint);
        EXPECT_TRUE(placeNow() == at(Routine::HourTable, 9)) << "no step marked yet";
        inner.step(4);
        EXPECT_TRUE(placeNow() == at(Routine::ShadowPoint, 4));
    }
    EXPECT_TRUE(placeNow() == at(Routine::HourTable, 9));
}

TEST(RoutinePlace, AFaultCarriesThePlaceWhereItIsRaised) {
    RoutinePlace outer(Routine::DialPlot);
    outer.step(0x0833);
    std::optional<Fault> caught;
    try {
        RoutinePlace inner(Routine::ShadowPoint);
        inner.step(2);
        raiseFault(divisionByZero);
    } catch (const Fault& fault) {
        caught = fault;
    }
    ASSERT_TRUE(caught);
    EXPECT_EQ(caught->errorNumber, divisionByZero);
    EXPECT_TRUE(caught->where == at(Routine::ShadowPoint, 2));
    // Unwound past the inner routine, the outer place is current again.
    EXPECT_TRUE(placeNow() == at(Routine::DialPlot, 0x0833));
}

}  // namespace
}  // namespace meridiana
