/*
 * Looks up the RectTransform of the owning object on each call, caching nothing.
 */
#include "platform/ui/Graphic.h"

#include "platform/ui/RectTransform.h"

namespace platform::ui {

RectTransform& Graphic::GetRectTransform() const { return RectTransformOf(GetGameObject()); }

}  // namespace platform::ui
