#pragma once
// The node facing a table: a swipe towards the table serves its group the
// first dish one of its waiting members ordered, or, when nobody wants what
// the waiter carries, offers his first dish and every member refuses it.
#include "run/BaseNode.h"

namespace Tamri {

class Table;

class NodeCustomer : public BaseNode {
public:
    Tamri::Table* Table = nullptr;

protected:
    void Execute(Enum::SelectDirection direction) override;
};

}  // namespace Tamri
