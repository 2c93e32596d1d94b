#pragma once
// A content-server form: plain JSON, no cipher. name is always "Apk"; app_id
// is the maker's web domain from the settings.
#include <string>

namespace Tamri {

struct FormData {
    std::string req_type;
    std::string name = "Apk";
    std::string app_id;

    template <class F>
    void Fields(F&& f) {
        f("req_type", req_type);
        f("name", name);
        f("app_id", app_id);
    }
};

}  // namespace Tamri
