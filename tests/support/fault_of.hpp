#pragma once
// The error number an action faults with, 0 when it runs through.
#include "core/fault.hpp"

namespace meridiana::testing {

template <typename Action>
int faultOf(Action&& action) {
    try {
        action();
    } catch (const Fault& fault) {
        return fault.errorNumber;
    }
    return 0;
}

}  // namespace meridiana::testing
