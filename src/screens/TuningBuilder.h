#pragma once
// Builds the tuning panel onto the popup canvas the first time it is opened
// (from the options popup of a build whose setting developer_tuning is true).
#include <functional>

namespace Tamri {

std::function<void()> TuningOpener();

}  // namespace Tamri
