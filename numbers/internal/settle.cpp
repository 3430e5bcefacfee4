/*
 * Holds the single tally that the settling templates raise from any thread.
 */
#include "numbers/internal/settle.h"

#include <atomic>

namespace numbers::internal {
namespace {
std::atomic<std::uint64_t> forcedRoundings{0};
}  // namespace

std::uint64_t ForcedRoundings() { return forcedRoundings.load(std::memory_order_relaxed); }
// Relaxed order suffices: increments stay atomic, and the count publishes no other data.
void CountForcedRounding() { forcedRoundings.fetch_add(1, std::memory_order_relaxed); }

}  // namespace numbers::internal
