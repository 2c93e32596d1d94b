#pragma once
// Every text a player reads is asked for by its localisation key, in the
// current language; before the tables are loaded (and for a key they lack) a
// key reads as itself.
#include "data/Localization.h"

#include <string>

namespace Tamri {

inline std::string Translate(const std::string& key) {
    const Localization* localization = Localization::Current();
    return localization ? localization->Translate(key) : key;
}

}  // namespace Tamri
