#pragma once
// Every text a player reads is asked for by its localisation key. Until the
// translation tables are part of the game, a key reads as itself, so every
// screen already asks for the key it will show.
#include <string>

namespace Tamri {

inline std::string Translate(const std::string& key) { return key; }

}  // namespace Tamri
