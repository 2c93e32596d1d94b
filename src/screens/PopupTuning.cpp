/*
 * Opens the tuning panel and writes its values onto the current stage's data; an adjustment that
 * throws is logged as a warning and goes no further.
 */
#include "screens/PopupTuning.h"

#include "data/DataStatic.h"
#include "data/UnitTestMeta.h"
#include "platform/core/Log.h"

#include <stdexcept>

namespace Tamri {

void PopupTuning::Show() {
    // Runs at every opening, before the panel becomes visible.
    if (Meta) Meta->Initialize(*DataStatic::Instance());
    ActivatePopup();
}

void PopupTuning::Apply() {
    DataStatic& data = *DataStatic::Instance();
    if (!Meta || !data.StageMeta) return;
    try {
        Meta->AdjustMeta(*data.StageMeta, data.GroupMeta);
        platform::Log::Info("[TUNING] Applied to stage " + std::to_string(data.StageMeta->stage) + ".");
    } catch (const std::exception& e) {
        platform::Log::Warning(std::string("[TUNING] ") + e.what());
    }
}

}  // namespace Tamri
