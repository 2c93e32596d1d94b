#pragma once
// A decoded answer. Whichever way it is built, its object carries the code in
// the member "Error", which every answer record reads as its Error field.
#include "server/records/RecordJson.h"

#include <cstdint>
#include <string>

namespace Tamri {

struct ResponseData {
    std::int32_t error = 0;
    std::string message;
    Json data = Json::object();

    ResponseData() = default;
    // An answer made by the channel itself: only the code.
    explicit ResponseData(std::int32_t code) : error(code), data(Json{{"Error", code}}) {}
    // A null object counts as an empty one.
    ResponseData(std::int32_t code, std::string text, Json object)
        : error(code), message(std::move(text)), data(object.is_object() ? std::move(object) : Json::object()) {
        data["Error"] = code;
    }

    template <class F>
    void Fields(F&& f) {
        f("error", error);
        f("message", message);
        f("data", data);
    }
};

}  // namespace Tamri
