#pragma once
// `plate-sprint data check [--assets DIR]`: validates the whole design
// catalogue (tables, texts and the pictures, models, fonts and sounds they
// name) without a window. Prints one line per fault on the standard error.
#include <string>
#include <vector>

namespace Tamri {

// args are the words after "data". Returns the exit status: 0 when the
// catalogue is sound, 1 with faults, 2 for a wrong command line.
int RunDataCommand(const std::vector<std::string>& args, const std::string& defaultAssets);

}  // namespace Tamri
