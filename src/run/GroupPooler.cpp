/*
 * Sends each request to the pool that PoolOf picks by group type, so a group goes back to the pool
 * it came from as long as its Type is unchanged.
 */
#include "run/GroupPooler.h"

#include "run/Group.h"

namespace Tamri {

BasePooler<Group>* GroupPooler::PoolOf(GroupType type) const {
    switch (type) {
        case GroupType::TeenBoy:
            return TeenBoyPooler;
        case GroupType::TeenGirl:
            return TeenGirlPooler;
        case GroupType::Couple:
            return CouplePooler;
        case GroupType::SmallFamily:
            return SmallFamilyPooler;
        case GroupType::Family:
            return FamilyPooler;
    }
    // Reached only by a value outside the five types; GetObject then gives null and ReturnObject
    // does nothing.
    return nullptr;
}

Group* GroupPooler::GetObject(GroupType type) {
    BasePooler<Group>* pool = PoolOf(type);
    return pool ? pool->GetObject() : nullptr;
}

void GroupPooler::ReturnObject(Group* group) {
    if (BasePooler<Group>* pool = PoolOf(group->Type)) pool->ReturnObject(group);
}

std::vector<Group*> GroupPooler::GetAllUsedObjects() const {
    // The pointers are copied, so a caller may return groups to their pools while walking the
    // list.
    std::vector<Group*> used;
    for (const auto& [type, name] : EnumValues<GroupType>()) {
        const auto& groups = PoolOf(type)->GetAllUsedObjects();
        used.insert(used.end(), groups.begin(), groups.end());
    }
    return used;
}

}  // namespace Tamri
