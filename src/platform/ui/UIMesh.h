/*
 * Gathers coloured, textured triangles as vertices and indices into them. Vertices go in first,
 * and AddTriangle refers to them by the index AddVertex returned; AddQuad does both for a
 * rectangle. Clear empties the lists but keeps their room, so one mesh can serve many graphics in
 * turn.
 */
#pragma once
// Triangles of one graphic in its own space, before the renderer places them.
#include "platform/ui/Rect.h"

#include <glm/glm.hpp>

#include <cmath>
#include <cstdint>
#include <vector>

namespace platform::ui {

struct UIVertex {
    glm::vec2 position{0.0f};
    glm::vec2 uv{0.0f};  // from the bottom left of the texture
    glm::vec4 color{1.0f};
};

class UIMesh {
public:
    void Clear() {
        vertices_.clear();
        indices_.clear();
    }
    std::uint32_t AddVertex(const UIVertex& vertex) {
        vertices_.push_back(vertex);
        return static_cast<std::uint32_t>(vertices_.size() - 1);
    }
    // The three indices must belong to vertices of this mesh, as Area reads through them.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) { indices_.insert(indices_.end(), {a, b, c}); }
    void AddQuad(const Rect& position, const Rect& uv, const glm::vec4& color) {
        // Corners go bottom left, top left, top right, bottom right, so the two triangles share
        // the diagonal from first to first + 2.
        const std::uint32_t first = AddVertex({position.min, uv.min, color});
        AddVertex({{position.min.x, position.max.y}, {uv.min.x, uv.max.y}, color});
        AddVertex({position.max, uv.max, color});
        AddVertex({{position.max.x, position.min.y}, {uv.max.x, uv.min.y}, color});
        AddTriangle(first, first + 1, first + 2);
        AddTriangle(first, first + 2, first + 3);
    }

    const std::vector<UIVertex>& Vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& Indices() const { return indices_; }
    // Total area of the triangles, in square units.
    float Area() const;

private:
    std::vector<UIVertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

inline float UIMesh::Area() const {
    float area = 0;
    for (size_t i = 0; i + 2 < indices_.size(); i += 3) {
        const glm::vec2 a = vertices_[indices_[i]].position;
        const glm::vec2 b = vertices_[indices_[i + 1]].position;
        const glm::vec2 c = vertices_[indices_[i + 2]].position;
        const glm::vec2 ab = b - a, ac = c - a;
        // Half the cross product, unsigned so that winding does not matter: a 4 by 3 quad gives 6
        // + 6 = 12.
        area += 0.5f * std::abs(ab.x * ac.y - ab.y * ac.x);
    }
    return area;
}

}  // namespace platform::ui
