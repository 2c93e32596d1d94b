#pragma once
// The rules a walkway must keep for the waiter to play on it, checked when the
// room is read: every node lies in the room; every customer node names a real
// table and every table has one; stand nodes reach both places of both stands;
// the bin has a node; each such node faces what it serves; and no two volumes
// lie so close that the waiter could stand in both at once.
namespace Tamri {

struct RoomLayout;

// Throws DesignDataError naming the node or the entry that breaks a rule.
void CheckWalkway(const RoomLayout& room);

}  // namespace Tamri
