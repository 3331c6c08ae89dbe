#pragma once
// The ways a run ends early, shared by every layer of the logic.
#include <cstdint>

namespace meridiana {

// Where a computation stands when it faults. The error report prints it as
// "RRRR:SSSS": RRRR numbers the routine (see Routine), SSSS the step inside it.
struct FaultLocation {
    std::uint16_t routine = 0;
    std::uint16_t step = 0;
};

enum class Routine : std::uint16_t {
    Startup = 0x0100,
    DeriveAngles = 0x0119,
    HourAngle = 0x0121,
    SeasonDeclination = 0x0122,
    ShadowPoint = 0x0123,
    UnitRadialPoint = 0x0124,
    DialResults = 0x0125,
    ResultsScreen = 0x0130,
    HourTable = 0x0140,
    DialPlot = 0x0150,
};

// Thrown by a checked operation that faults; caught at the top of the run,
// which hands it to stopWithError.
struct Fault {
    int errorNumber;
    FaultLocation where;
};

// Thrown once a stopped run has written its last words and made its pause;
// the host restores the terminal and the process ends with exitStatus.
struct RunStop {
    int exitStatus;
};

// The place of a routine while it runs. The routine marks each step before
// doing it, so that a fault raised anywhere below carries the place; when the
// routine is left, by a return or a fault, its caller's place is current
// again, so a caller never has to mark its step anew after a call.
class RoutinePlace {
public:
    // The caller's place stays current until the first step is marked.
    explicit RoutinePlace(Routine routine) noexcept;
    ~RoutinePlace();
    RoutinePlace(const RoutinePlace&) = delete;
    RoutinePlace& operator=(const RoutinePlace&) = delete;

    void step(std::uint16_t step) noexcept;

private:
    Routine routine_;
    FaultLocation caller_;
};

// Throws Fault{errorNumber, the current place}.
[[noreturn]] void raiseFault(int errorNumber);

// The error numbers the system raises.
inline constexpr int illegalFunctionCall = 5;  // "Chiamata di funzione non lecita"
inline constexpr int overflowError = 6;        // "Overflow"
inline constexpr int divisionByZero = 11;      // "Divisione per zero"

}  // namespace meridiana
