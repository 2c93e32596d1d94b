#include "platform/render/MeshData.h"

#include <cstring>
#include <functional>
#include <mutex>
#include <string_view>
#include <unordered_map>

namespace platform {
namespace {

// Vertex is four tightly packed fields, so its bytes are its value.
static_assert(sizeof(Vertex) == 9 * sizeof(float), "Vertex has padding; comparing its bytes would not do");

std::string_view Bytes(const void* data, size_t size) { return {static_cast<const char*>(data), size}; }

size_t HashOf(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices) {
    const std::hash<std::string_view> hash;
    const size_t v = hash(Bytes(vertices.data(), vertices.size() * sizeof(Vertex)));
    const size_t i = hash(Bytes(indices.data(), indices.size() * sizeof(std::uint32_t)));
    return v ^ (i + 0x9e3779b97f4a7c15ull + (v << 6) + (v >> 2));
}

bool SameContent(const MeshData& data, const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices) {
    return data.vertices.size() == vertices.size() && data.indices.size() == indices.size() &&
           std::memcmp(data.vertices.data(), vertices.data(), vertices.size() * sizeof(Vertex)) == 0 &&
           std::memcmp(data.indices.data(), indices.data(), indices.size() * sizeof(std::uint32_t)) == 0;
}

// Arrays by the hash of their content; an entry nobody holds any more is
// struck out when its bucket is next searched, or in a sweep once the table
// has doubled since the last one.
struct Pool {
    std::mutex lock;
    std::unordered_multimap<size_t, std::weak_ptr<const MeshData>> entries;
    size_t sweepAt = 64;

    void Sweep() {
        std::erase_if(entries, [](const auto& entry) { return entry.second.expired(); });
        sweepAt = std::max<size_t>(64, entries.size() * 2);
    }
};

Pool& ThePool() {
    static Pool pool;
    return pool;
}

}  // namespace

std::shared_ptr<const MeshData> MeshData::Shared(const std::vector<Vertex>& vertices,
                                                 const std::vector<std::uint32_t>& indices) {
    const size_t hash = HashOf(vertices, indices);
    Pool& pool = ThePool();
    std::lock_guard guard(pool.lock);
    auto [at, end] = pool.entries.equal_range(hash);
    while (at != end) {
        if (auto alive = at->second.lock()) {
            if (SameContent(*alive, vertices, indices)) return alive;
            ++at;
        } else {
            at = pool.entries.erase(at);
        }
    }
    auto made = std::make_shared<const MeshData>(MeshData{vertices, indices});
    if (pool.entries.size() >= pool.sweepAt) pool.Sweep();
    pool.entries.emplace(hash, made);
    return made;
}

size_t MeshData::SharedCount() {
    Pool& pool = ThePool();
    std::lock_guard guard(pool.lock);
    pool.Sweep();
    return pool.entries.size();
}

}  // namespace platform
