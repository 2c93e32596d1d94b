/*
 * Answers any swipe that reaches Execute with a crash without callbacks.
 */
#include "run/NodeCrash.h"

#include "run/PlayerController.h"

namespace Tamri {

void NodeCrash::Execute(Enum::SelectDirection) { Player()->Crash(nullptr, nullptr, false); }

}  // namespace Tamri
