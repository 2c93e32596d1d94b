#pragma once
// A table of the room: small (singles and couples) or big (families), its
// chairs, the point its group's patience bar hangs over, and the group seated
// at it.
#include "data/DesignEnums.h"
#include "data/Enum.h"
#include "platform/core/Component.h"
#include "platform/core/Transform.h"

#include <vector>

namespace platform {
class MeshRenderer;
}

namespace Tamri {

class Group;
class Restaurant;
class TableMesh;

class Table : public platform::Component {
public:
    Enum::Table Type = Enum::Table::Small;
    std::vector<platform::Transform*> Chairs;
    platform::Transform* GroupBarPosition = nullptr;
    Tamri::Group* Group = nullptr;
    Tamri::Restaurant* Restaurant = nullptr;
    // The surfaces a table look dresses.
    platform::MeshRenderer* TableRenderer = nullptr;
    std::vector<platform::MeshRenderer*> ChairRenderers;

    bool IsEmpty() const { return Group == nullptr; }

    // Seats a new group of type on random chairs, hangs a bar over the table
    // and starts the group's stay.
    Tamri::Group* SetGroup(GroupType type);
    void SetEmpty() { Group = nullptr; }
    // The table takes the look's table of its own size, every chair the
    // look's chair: shape and material are shared with the catalogue's.
    void SetTable(const TableMesh& tableMesh);

private:
    std::vector<size_t> chairOrder_;
};

}  // namespace Tamri
