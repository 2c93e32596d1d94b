#pragma once
// JSON text from the other side of the wire, read without trusting its shape:
// the parser works without recursion, but copying, printing and comparing a
// value recurse once per level, so a body nested thousands of levels deep
// would overflow a thread's stack. Such a text is refused while it is read,
// before anything walks it. The protocol's records nest a few levels only.
#include "server/records/RecordJson.h"

#include <string_view>

namespace Tamri {

struct UntrustedJson {
    enum class Outcome { Read, NotJson, TooDeep };
    static constexpr int kMaxDepth = 32;

    Outcome outcome = Outcome::NotJson;
    Json value;  // null unless read

    static UntrustedJson Parse(std::string_view text, int maxDepth = kMaxDepth);
};

}  // namespace Tamri
