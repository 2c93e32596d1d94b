#pragma once
// The five group pools behind one entry point, by group type.
#include "data/DesignEnums.h"
#include "platform/core/Component.h"
#include "run/Poolers.h"

#include <vector>

namespace Tamri {

class GroupPooler : public platform::Component {
public:
    Tamri::TeenBoyPooler* TeenBoyPooler = nullptr;
    Tamri::TeenGirlPooler* TeenGirlPooler = nullptr;
    Tamri::CouplePooler* CouplePooler = nullptr;
    Tamri::SmallFamilyPooler* SmallFamilyPooler = nullptr;
    Tamri::FamilyPooler* FamilyPooler = nullptr;

    // A free group of that type, or null for a value that is no group type.
    Group* GetObject(GroupType type);
    void ReturnObject(Group* group);
    // A new list: the used groups of TeenBoy, TeenGirl, Couple, SmallFamily, Family, in that order.
    std::vector<Group*> GetAllUsedObjects() const;

    BasePooler<Group>* PoolOf(GroupType type) const;
};

}  // namespace Tamri
