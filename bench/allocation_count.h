// Every benchmark program links allocation_count.cpp, which replaces the global operator
// new: the count of heap allocations since the program started, to show that a loop
// allocates nothing.
#pragma once

namespace bench {

long allocations();

}  // namespace bench
