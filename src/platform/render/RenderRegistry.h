#pragma once
// The enabled components of one kind that the renderer draws, kept in the
// order they were enabled. Components add themselves in OnEnable and leave in
// OnDisable, so the renderer never searches the object tree.
#include <algorithm>
#include <vector>

namespace platform {

template <class T>
class RenderRegistry {
public:
    static void Add(T* item) { Items().push_back(item); }
    // Keeps the order of the others, so that static batches see no change.
    static void Remove(T* item) { std::erase(Items(), item); }
    static const std::vector<T*>& All() { return Items(); }

private:
    static std::vector<T*>& Items() {
        static std::vector<T*> items;
        return items;
    }
};

}  // namespace platform
