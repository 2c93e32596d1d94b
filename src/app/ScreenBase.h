#pragma once
// The base of the game's screens. The screen made last is the one screen that
// every other part reaches (GetInstance). Its canvas is the one that markers
// over world points (balloons, bars, faces, score numbers) are placed on.
#include "data/Helper.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"

namespace Tamri {

class ScreenBase : public platform::Component {
public:
    // The one screen, or null when none is alive.
    static ScreenBase* GetInstance() { return current_.Get(); }

    bool IsInitialize = false;

    platform::ui::RectTransform* CanvasRect() const { return canvasRect_.Get(); }
    void SetCanvasRect(platform::ui::RectTransform* canvasRect) {
        canvasRect_ = canvasRect;
        Helper::SetMainCanvas(canvasRect);
    }

protected:
    void Awake() override { current_ = this; }

private:
    static inline platform::Ref<ScreenBase> current_;
    platform::Ref<platform::ui::RectTransform> canvasRect_;
};

}  // namespace Tamri
