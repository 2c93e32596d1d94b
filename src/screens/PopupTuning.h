#pragma once
// The tuning panel as a popup of a developer build: the run's tuning values
// with the increments a tester steps, applied to the current level's rows by
// its apply button.
#include "app/PopupBase.h"

namespace Tamri {

class UnitTestMeta;

class PopupTuning : public PopupBase {
public:
    UnitTestMeta* Meta = nullptr;

    void Show();
    // The increments onto the current level's stage and group rows.
    void Apply();
    void Close() { DeactivatePopup(); }
};

}  // namespace Tamri
