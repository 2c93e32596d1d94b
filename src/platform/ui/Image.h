#pragma once
// A sprite drawn in the element's rectangle: stretched (Simple), with its
// border kept unstretched (Sliced), or only partly drawn (Filled) from one
// side (Horizontal, Vertical) or round from an edge's middle (Radial360),
// the fill amount from 0 to 1 telling how much. Without a sprite the
// rectangle is filled with the colour.
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutPass.h"
#include "platform/ui/Sprite.h"

#include <memory>
#include <string_view>

namespace platform::ui {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// Where the fill starts: Left or Right for Horizontal, Bottom or Top for
// Vertical, any edge for Radial360.
enum class FillOrigin { Bottom, Right, Top, Left };

class Image : public Graphic, public ILayoutElement {
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    // A new sprite or type may change the preferred size a layout reads.
    void SetSprite(std::shared_ptr<Sprite> sprite) {
        if (sprite != sprite_) LayoutPass::Invalidate(*this);
        sprite_ = std::move(sprite);
    }
    // False (logged) when no picture has that address; the sprite is then cleared.
    bool SetSprite(std::string_view address);

    ImageType Type() const { return type_; }
    void SetType(ImageType type) {
        if (type != type_) LayoutPass::Invalidate(*this);
        type_ = type;
    }
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    float FillAmount() const { return fillAmount_; }
    // Clamped to 0 .. 1.
    void SetFillAmount(float amount);
    FillOrigin GetFillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(FillOrigin origin) { fillOrigin_ = origin; }
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }
    bool FillCenter() const { return fillCenter_; }
    void SetFillCenter(bool fill) { fillCenter_ = fill; }

    // The rectangle takes the sprite's size in pixels.
    void SetNativeSize();

    std::shared_ptr<const TextureSource> BuildMesh(UIMesh& mesh, float pixelsPerUnit) const override;

    float PreferredWidth() const override;
    float PreferredHeight() const override;

protected:
    void OnEnable() override { LayoutPass::Invalidate(*this); }
    void OnDisable() override { LayoutPass::Invalidate(*this); }

private:
    Rect DrawnRect() const;
    void BuildSliced(UIMesh& mesh, const Rect& rect) const;
    void BuildLinearFill(UIMesh& mesh, const Rect& rect) const;
    void BuildRadialFill(UIMesh& mesh, const Rect& rect) const;

    std::shared_ptr<Sprite> sprite_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    FillOrigin fillOrigin_ = FillOrigin::Left;
    float fillAmount_ = 1.0f;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
    bool fillCenter_ = true;
};

}  // namespace platform::ui
