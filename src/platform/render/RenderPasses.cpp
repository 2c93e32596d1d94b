#include "platform/render/RenderPasses.h"

#include <algorithm>

namespace platform {
namespace {

std::vector<RenderPasses::Entry>& Entries() {
    static std::vector<RenderPasses::Entry> entries;
    return entries;
}

}  // namespace

RenderPasses::PassId RenderPasses::Add(float depth, Pass pass) {
    static PassId last = 0;
    Entries().push_back({++last, depth, std::move(pass)});
    return last;
}

void RenderPasses::Remove(PassId id) {
    std::erase_if(Entries(), [id](const Entry& e) { return e.id == id; });
}

const std::vector<RenderPasses::Entry>& RenderPasses::All() { return Entries(); }

}  // namespace platform
