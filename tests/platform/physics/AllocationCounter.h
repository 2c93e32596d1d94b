#pragma once
// Every operator new in this test executable is counted, so that a test can
// see a physics step in steady state make no allocation.
#include <cstddef>

namespace physicstest {

std::size_t AllocationCount();

}  // namespace physicstest
