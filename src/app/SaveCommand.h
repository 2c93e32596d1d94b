#pragma once
// `plate-sprint save ...`: the player's records outside the game, for a
// player's backup and for support.
//   save path                  where the records are kept
//   save export [KEY]          the decrypted records as one JSON object, by key
//   save import FILE           such an object written back, encrypted
// Options: --data-dir DIR, --settings FILE. Wrong input gets a clear message
// and exit status 1, and nothing is written.
#include <string>
#include <vector>

namespace Tamri {

// args are the words after "save". Returns the exit status.
int RunSaveCommand(const std::vector<std::string>& args);

}  // namespace Tamri
