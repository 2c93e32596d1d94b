/*
 * Seats a group at a table and dresses the table in a shop look. SetGroup takes a group and a bar
 * from the restaurant's poolers, spreads the members over shuffled chairs and then starts the
 * wait, so Restaurant, Chairs and GroupBarPosition must be set beforehand. SetTable is independent
 * of seating and touches just the renderers.
 */
#include "run/Table.h"

#include "data/Extension.h"
#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "run/Customer.h"
#include "run/Group.h"
#include "run/GroupBar.h"
#include "run/GroupPooler.h"
#include "run/Poolers.h"
#include "run/Restaurant.h"
#include "run/TableMesh.h"

#include <numeric>
#include <stdexcept>

namespace Tamri {

Tamri::Group* Table::SetGroup(GroupType type) {
    Tamri::Group* group = Restaurant->GroupPooler->GetObject(type);
    if (!group) throw std::invalid_argument("no group pool for the type " + std::to_string(static_cast<int>(type)));
    Group = group;
    // A random chair for each member; even chairs face +90 degrees from the table, odd ones -90.
    chairOrder_.resize(Chairs.size());
    std::iota(chairOrder_.begin(), chairOrder_.end(), size_t{0});
    Extension::Shuffle(chairOrder_);
    const float tableYaw = GetTransform().EulerAngles().y;
    for (size_t chair = 0; chair < Chairs.size(); ++chair) {
        // chairOrder_ gives each chair a member number, and a number past the group's size leaves
        // the chair free: with the order 2, 0, 3, 1 and two members, chair 1 gets member 0 and
        // chair 3 gets member 1.
        if (chairOrder_[chair] >= group->Customers.size()) continue;
        Customer* member = group->Customers[chairOrder_[chair]];
        const bool even = chair % 2 == 0;
        member->GetTransform().SetPosition(Chairs[chair]->Position());
        member->GetTransform().SetEulerAngles({0.0f, tableYaw + (even ? 90.0f : -90.0f), 0.0f});
        member->IsRotate = even;
    }
    GroupBar* bar = Restaurant->GroupBarPooler->GetObject();
    bar->GetGameObject().SetActive(true);
    bar->SetBar(GroupBarPosition->Position());
    group->StartWaiting(*this, *bar);
    return group;
}

namespace {

void Dress(platform::MeshRenderer* surface, const TargetMesh* look) {
    // A missing renderer, shape or material leaves the surface as it was, so mesh and material
    // change together or not at all.
    if (!surface || !look || !look->Shape() || !look->Material()) return;
    surface->SetMesh(look->Shape()->GetMesh());
    surface->SetMaterial(look->Material()->GetMaterial());
}

}  // namespace

void Table::SetTable(const TableMesh& tableMesh) {
    Dress(TableRenderer, Type == Enum::Table::Big ? tableMesh.BigTable : tableMesh.Table);
    for (platform::MeshRenderer* chair : ChairRenderers) Dress(chair, tableMesh.Chair);
}

}  // namespace Tamri
