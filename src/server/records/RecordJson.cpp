// Writing records without their null members.
#include "server/records/RecordJson.h"

namespace Tamri {

void DropNulls(Json& json) {
    if (json.is_object()) {
        for (auto it = json.begin(); it != json.end();) {
            if (it->is_null()) {
                // Erasing returns the next member's position, so the loop must not step again
                // here.
                it = json.erase(it);
            } else {
                DropNulls(*it);
                ++it;
            }
        }
    } else if (json.is_array()) {
        // Null elements stay in the array, so the others keep their positions; only objects within
        // lose members.
        for (auto& element : json) DropNulls(element);
    }
}

std::string CompactWithoutNulls(Json json) {
    DropNulls(json);
    return json.dump();
}

}  // namespace Tamri
