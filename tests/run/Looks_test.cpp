// The shop's looks in the room: an item put on changes the surface that
// draws the waiter's costume, a stand, the tables and chairs, the floor or
// the wall, and going back to what is equipped undoes a preview.
#include "data/Const.h"
#include "data/TargetMesh.h"
#include "platform/assets/AssetSource.h"
#include "platform/assets/Prefab.h"
#include "platform/render/MeshRenderer.h"
#include "run/FoodStandBuilder.h"
#include "run/FoodStandController.h"
#include "run/FoodStandModel.h"
#include "run/TableMesh.h"
#include "run/models/ModelParts.h"
#include "run/models/ShopLooks.h"
#include "run/walkway/WalkwayFixture.h"

#include <gtest/gtest.h>

namespace {

using platform::MeshRenderer;

class LooksTest : public walkwaytest::WalkwayFixture {
protected:
    // Looks are registered before the loop, which loads each item's template by name. Every item
    // is then instantiated once and its TargetMesh entered under the item id, where ChangeMesh and
    // the checks can find it.
    LooksTest() {
        Tamri::BuildFoodStands(nullptr, *restaurant, walkway);
        Tamri::ShopLooks::Register();
        platform::GameObject* looks = platform::GameObject::Create("Looks");
        // The instances serve as a source of meshes and materials, so they hang under an inactive
        // parent and stay out of the active scene.
        looks->SetActive(false);
        for (const std::string& id : Tamri::ShopLooks::ItemIds()) {
            auto prefab = platform::Prefab::Load(platform::AssetSource::Default(), id + "_Mesh");
            data->ShopMeshData[id] = prefab->Instantiate(looks, id)->GetComponentInChildren<Tamri::TargetMesh>(true);
        }
        // Floor and wall start with neither mesh nor material. Anything found on them later was
        // put there by a look.
        restaurant->FloorMesh = Surface("Floor");
        restaurant->WallMesh = Surface("Wall");
    }
    // The entries point at components of objects made for this test. They are dropped here, before
    // the base fixture is taken down, so that none is left pointing at a destroyed object.
    ~LooksTest() override { data->ShopMeshData.clear(); }

    static MeshRenderer* Surface(const char* name) {
        return platform::GameObject::Create(name)->AddComponent<MeshRenderer>(nullptr, nullptr);
    }
    // The path is searched below the waiter's model and the result is used unchecked, so it has to
    // be one of the slots that exist there.
    MeshRenderer* Slot(const char* path) const {
        return player->Model->GetGameObject().Find(path)->GetComponent<MeshRenderer>();
    }
    // Works only for ids entered by the constructor, since the pointer is dereferenced at once.
    const Tamri::TargetMesh& Look(const std::string& id) const { return *data->GetShopMesh(id); }
    // Side 0 is the stand changed by StandNational items, side 1 the one changed by
    // StandInternational items.
    Tamri::Enum::Food StandDish(size_t side) const { return restaurant->FoodStands[side]->Model->Type; }
};

TEST_F(LooksTest, EveryCostumeItemDressesItsSlots) {
    struct Case {
        ItemType type;
        std::string id;
        std::vector<const char*> slots;
    };
    // One shoe item has to dress two slots, left and right, which is why a case holds a list of
    // slots.
    const std::vector<Case> cases{
        {ItemType::Hat, "PT05", {Tamri::ModelParts::Hat}},
        {ItemType::Dress, "PM04", {Tamri::ModelParts::Dress}},
        {ItemType::Shoes, "PB02", {Tamri::ModelParts::LeftShoe, Tamri::ModelParts::RightShoe}},
    };
    for (const Case& c : cases) {
        restaurant->ChangeMesh(c.type, c.id);
        for (const char* slot : c.slots) {
            EXPECT_EQ(Slot(slot)->GetMesh(), Look(c.id).Shape()->GetMesh()) << c.id << " on " << slot;
            EXPECT_EQ(Slot(slot)->GetMaterial(), Look(c.id).Material()->GetMaterial()) << c.id << " on " << slot;
        }
    }
    // A costume item never touches the room.
    EXPECT_EQ(restaurant->FloorMesh->GetMaterial(), nullptr);
}

TEST_F(LooksTest, TablesChairsFloorAndWallTakeTheirItemsLook) {
    restaurant->ChangeMesh(ItemType::Table, "RT02");
    // A table item carries three looks in one TableMesh: the normal table, the big table and the
    // chair. Which top is used depends on the size of each table, while the chairs share one look.
    const auto& tables = *Look("RT02").GetGameObject().GetComponent<Tamri::TableMesh>();
    for (const Tamri::Table* table : restaurant->Tables) {
        const Tamri::TargetMesh* top = table->Type == Tamri::Enum::Table::Big ? tables.BigTable : tables.Table;
        EXPECT_EQ(table->TableRenderer->GetMesh(), top->Shape()->GetMesh());
        // Without this check a table that lost its chairs would pass, because the loop below would
        // simply have nothing to compare.
        ASSERT_FALSE(table->ChairRenderers.empty());
        for (const MeshRenderer* chair : table->ChairRenderers) {
            EXPECT_EQ(chair->GetMesh(), tables.Chair->Shape()->GetMesh());
            EXPECT_EQ(chair->GetMaterial(), tables.Chair->Material()->GetMaterial());
        }
    }
    // Floor and wall items bring a single surface material and no shape, unlike the costume and
    // table items above.
    restaurant->ChangeMesh(ItemType::Floor, "RF03");
    restaurant->ChangeMesh(ItemType::Wall, "RW04");
    EXPECT_EQ(restaurant->FloorMesh->GetMaterial(), Look("RF03").SurfaceMaterial->GetMaterial());
    EXPECT_EQ(restaurant->WallMesh->GetMaterial(), Look("RW04").SurfaceMaterial->GetMaterial());
    EXPECT_EQ(restaurant->WallMesh->GetMesh(), nullptr) << "a paint keeps the room's own shape";
}

TEST_F(LooksTest, APreviewLastsUntilTheEquippedLooksAreSynchronized) {
    // One item is equipped for each of the eight types, so that synchronizing finds something to
    // go back to everywhere.
    self->User->Inventory = {{ItemType::Hat, "PT01"},           {ItemType::Dress, "PM01"},
                             {ItemType::Shoes, "PB01"},         {ItemType::StandNational, "SN01"},
                             {ItemType::StandInternational, "SI01"}, {ItemType::Table, "RT01"},
                             {ItemType::Floor, "RF01"},         {ItemType::Wall, "RW01"}};
    // Previews go through the same ChangeMesh as any other look. It changes what is drawn and
    // leaves the inventory alone, and that is what makes the way back possible.
    restaurant->ChangeMesh(ItemType::Hat, "PT03");
    restaurant->ChangeMesh(ItemType::StandNational, "SN02");
    restaurant->ChangeMesh(ItemType::StandInternational, "SI03");
    restaurant->ChangeMesh(ItemType::Floor, "RF04");
    // On a food stand the item decides the dish as well as the look: SN02 turns it to SotoAyam,
    // and going back to SN01 below brings NasiGoreng again.
    EXPECT_EQ(StandDish(0), Tamri::Enum::Food::SotoAyam);
    EXPECT_EQ(StandDish(1), Tamri::Enum::Food::Pizza);
    EXPECT_EQ(Slot(Tamri::ModelParts::Hat)->GetMesh(), Look("PT03").Shape()->GetMesh());

    // Reads the inventory and applies it again, which replaces all four previews at once without
    // being told which types were changed.
    restaurant->SynchronizeMesh();
    EXPECT_EQ(StandDish(0), Tamri::Enum::Food::NasiGoreng);
    EXPECT_EQ(StandDish(1), Tamri::Enum::Food::Hamburger);
    EXPECT_EQ(Slot(Tamri::ModelParts::Hat)->GetMesh(), Look("PT01").Shape()->GetMesh());
    EXPECT_EQ(restaurant->FloorMesh->GetMaterial(), Look("RF01").SurfaceMaterial->GetMaterial());
    EXPECT_EQ(self->User->Inventory.at(ItemType::Hat), "PT01") << "a preview equips nothing";
}

}  // namespace
