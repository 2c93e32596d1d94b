/*
 * Checks a folder of assets from the command line and turns the outcome into an exit status. The
 * arguments are read first, then the asset index is opened and the prefab addresses are
 * registered. The faults of the catalogue check and of the required assets end up in one list,
 * which decides both the output and the status.
 */
#include "app/DataCommand.h"

#include "app/RequiredAssets.h"

#include "data/CatalogueFiles.h"
#include "platform/assets/AssetSource.h"
#include "platform/assets/Prefab.h"
#include "platform/core/Log.h"
#include "run/RunPrefabs.h"

#include <cstdio>

namespace Tamri {
namespace {

constexpr const char* kUsage = "Usage: plate-sprint data check [--assets DIR]\n";

int Usage(const std::string& problem) {
    std::fprintf(stderr, "plate-sprint data: %s\n%s", problem.c_str(), kUsage);
    return 2;
}

}  // namespace

int RunDataCommand(const std::vector<std::string>& args, const std::string& defaultAssets) {
    if (args.empty() || args[0] != "check")
        return Usage(args.empty() ? "which command?" : "unknown command '" + args[0] + "'");
    std::string assets = defaultAssets;
    for (size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--assets" && i + 1 < args.size()) {
            assets = args[++i];
        } else {
            return Usage("unknown option '" + args[i] + "'");
        }
    }
    platform::AssetSource source;
    // Addresses are looked up in the index, so without one the command ends with 1 before a check
    // runs.
    if (!source.SetRoot(assets)) {
        std::fprintf(stderr, "%s: no asset index (index.txt) there\n", assets.c_str());
        return 1;
    }
    // The models are built by code under their addresses, so they exist once registered.
    RunPrefabs::Register();
    // An address counts as present when the source resolves it or a prefab is registered under it;
    // without the second test, models built by code would be reported as faults.
    auto faults = CheckCatalogueFiles(source, [&source](std::string_view address) {
        return source.Resolve(address).has_value() || platform::Prefab::IsRegistered(address);
    });
    // The fonts and sounds the game refuses to start without.
    if (auto problem = RequiredAssets::FindProblem(source)) faults.push_back(*problem);
    for (const auto& fault : faults) std::fprintf(stderr, "%s\n", fault.c_str());
    if (faults.empty()) std::printf("The catalogue in %s is sound.\n", assets.c_str());
    return faults.empty() ? 0 : 1;
}

}  // namespace Tamri
