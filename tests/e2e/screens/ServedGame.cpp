/*
 * Reads the views a scripted run showed out of its report, and holds the table of remote keys for
 * the guided first shift.
 */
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
        // A match at position 0 only, so "PopupInfo:NoConnection" is kept and "MainMenu" is not.
        if (name.rfind("Popup", 0) == 0) popups.push_back(name);
    }
    return popups;
}

// Tests loop over this to append script steps, so the map's ascending order is the order of play;
// 2030 and 2036 have no entry and get no key.
const std::map<int, const char*>& GuidedShiftKeys() {
    static const std::map<int, const char*> keys = [] {
        std::map<int, const char*> m;
        for (int step : {2002, 2003, 2004, 2005, 2006, 2011, 2012, 2016, 2017, 2019, 2026, 2027, 2028, 2029, 2031,
                         2032, 2033, 2034, 2035, 2037, 2039}) {
            m[step] = "Ok";
        }
        const std::map<int, const char*> turns = {{2007, "Down"}, {2008, "Left"}, {2009, "Up"},   {2010, "Right"},
                                                  {2013, "Up"},   {2014, "Left"}, {2015, "Down"}, {2018, "Right"},
                                                  {2020, "Up"},   {2021, "Up"},   {2022, "Down"}, {2023, "Left"},
                                                  {2024, "Down"}, {2025, "Down"}, {2038, "Up"}};
        // insert never overwrites: a step listed in both groups would stay "Ok".
        m.insert(turns.begin(), turns.end());
        return m;
    }();
    return keys;
}

}  // namespace screentests
