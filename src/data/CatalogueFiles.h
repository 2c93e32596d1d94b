#pragma once
// Reads every design table and every language straight from the asset files,
// without a window or a world, and checks them all: what `plate-sprint data
// check` and the tests of the shipped assets run. A table that cannot be read
// is one fault and is left out of the checks across tables.
#include "platform/assets/AssetSource.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Tamri {

// hasAsset says whether an address the catalogue loads (a picture, a model, a
// font, a sound) exists; none skips those checks.
std::vector<std::string> CheckCatalogueFiles(const platform::AssetSource& source,
                                             const std::function<bool(std::string_view)>& hasAsset = {});

}  // namespace Tamri
