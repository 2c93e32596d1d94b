#pragma once
// The base of the game's screens. The screen made last is the one screen that
// every other part reaches (GetInstance).
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Tamri {

class ScreenBase : public platform::Component {
public:
    // The one screen, or null when none is alive.
    static ScreenBase* GetInstance() { return current_.Get(); }

    bool IsInitialize = false;

protected:
    void Awake() override { current_ = this; }

private:
    static inline platform::Ref<ScreenBase> current_;
};

}  // namespace Tamri
