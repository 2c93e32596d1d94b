#include "ServedGame.h"

namespace screentests {

std::vector<std::string> Shown(const Outcome& outcome) {
    std::vector<std::string> shown;
    for (const Json& entry : outcome.report.at("screens")) shown.push_back(entry.at("name"));
    return shown;
}

std::vector<std::string> Popups(const Outcome& outcome) {
    std::vector<std::string> popups;
    for (const std::string& name : Shown(outcome)) {
        if (name.rfind("Popup", 0) == 0) popups.push_back(name);
    }
    return popups;
}

}  // namespace screentests
