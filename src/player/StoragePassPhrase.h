#pragma once
// The storage pass phrase is a setting supplied with the build. A build
// without one (a developer's machine, a test run of the executable) still
// keeps its records: the device draws its own pass phrase once, in the form
// of the setting (32 lower-case hexadecimal characters), and keeps it in the
// data folder, readable by its owner only. Records written under it belong
// to this device; a build that later supplies the setting cannot read them
// and keeps them aside as damaged.
#include <string>

namespace Tamri {

class StoragePassPhrase {
public:
    static constexpr const char* kFileName = "storage-pass-phrase";

    // Installs the device's own pass phrase when the settings hold none;
    // false with a reason when it can neither be read nor made.
    static bool EnsureSetting(const std::string& folder, std::string* error);
};

}  // namespace Tamri
