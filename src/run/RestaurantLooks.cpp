// The restaurant's side of the shop's looks: the waiter's costume, the two
// stands, the tables with their chairs, the floor and the wall take the look
// of an item from the catalogue.
#include "data/Const.h"
#include "data/DataStatic.h"
#include "data/TargetMesh.h"
#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "player/DataSelf.h"
#include "run/FoodStandController.h"
#include "run/PlayerController.h"
#include "run/Restaurant.h"
#include "run/Table.h"
#include "run/TableMesh.h"

namespace Tamri {
namespace {

// A floor or wall look is a paint; it brings a shape only when it has one,
// since the room's own shape is laid out by the scene.
void Repaint(platform::MeshRenderer* surface, const TargetMesh* look) {
    if (!surface || !look) return;
    if (look->SurfaceMaterial) surface->SetMaterial(look->SurfaceMaterial->GetMaterial());
    if (look->SurfaceShape && look->SurfaceShape->GetMesh()) surface->SetMesh(look->SurfaceShape->GetMesh());
}

const TableMesh* TableLook(const TargetMesh* look) {
    if (!look) return nullptr;
    if (const auto* tables = look->GetGameObject().GetComponent<TableMesh>()) return tables;
    return look->GetGameObject().GetComponentInParent<TableMesh>();
}

void ChangeStand(FoodStandController* stand, const std::string& itemId) {
    if (!stand) return;
    for (const auto& [food, id] : Const::FoodItemDictionary) {
        if (id == itemId) stand->ChangeModel(food);
    }
}

}  // namespace

void Restaurant::ChangeMesh(ItemType type, const std::string& itemId) {
    const TargetMesh* look = DataStatic::Instance()->GetShopMesh(itemId);
    shownLooks_[type] = itemId;
    switch (type) {
        case ItemType::Hat:
        case ItemType::Dress:
        case ItemType::Shoes:
            if (Player) Player->SetCostume(itemId);
            break;
        case ItemType::StandNational: ChangeStand(FoodStands[0], itemId); break;
        case ItemType::StandInternational: ChangeStand(FoodStands[1], itemId); break;
        case ItemType::Table:
            if (const TableMesh* tables = TableLook(look)) {
                for (Table* table : Tables) table->SetTable(*tables);
            }
            break;
        case ItemType::Floor: Repaint(FloorMesh, look); break;
        case ItemType::Wall: Repaint(WallMesh, look); break;
    }
}

void Restaurant::SynchronizeMesh() {
    const auto& user = DataSelf::Instance()->User;
    if (!user) return;
    for (const auto& [type, itemId] : user->Inventory) ChangeMesh(type, itemId);
}

}  // namespace Tamri
