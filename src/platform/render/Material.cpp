/*
 * Numbers materials from 1 upwards with an atomic counter shared by the process.
 */
#include "platform/render/Material.h"

#include <atomic>

namespace platform {

Material::Material(std::string name, const glm::vec4& color) : name_(std::move(name)), color_(color) {
    static std::atomic<std::uint64_t> last{0};
    id_ = ++last;
}

}  // namespace platform
