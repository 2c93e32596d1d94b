#pragma once
// The look of the restaurant's tables for one shop item: the small table, the
// big table and the chair that every table of the room takes when the item is
// equipped. Each part is a rigid look (TargetMesh) of its own.
#include "data/TargetMesh.h"
#include "platform/core/Component.h"

namespace Tamri {

class TableMesh : public platform::Component {
public:
    TargetMesh* Table = nullptr;     // the small table, for two
    TargetMesh* BigTable = nullptr;  // the big table, for families
    TargetMesh* Chair = nullptr;
};

}  // namespace Tamri
