/*
 * Checks the geometry an Image builds for its filled and sliced types, and how a Sprite drops and
 * regains its pixels. The fixture's image is 100 by 50 around the origin, so x runs from -50 to 50
 * and the full area is 5000. Mesh builds a fresh mesh from the current settings on each call.
 */
#include "UiFixture.h"

#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

#include <algorithm>

namespace uitest {
namespace {

class ImageTest : public UiFixture {
protected:
    Image& image = Add<Image>(Element("Image", nullptr, {100, 50}));

    UIMesh Mesh() const {
        UIMesh mesh;
        image.BuildMesh(mesh, 1.0f);
        return mesh;
    }
    static float MinX(const UIMesh& m) {
        float x = 1e9f;
        for (const UIVertex& v : m.Vertices()) x = std::min(x, v.position.x);
        return x;
    }
    static float MaxX(const UIMesh& m) {
        float x = -1e9f;
        for (const UIVertex& v : m.Vertices()) x = std::max(x, v.position.x);
        return x;
    }
};

TEST_F(ImageTest, HorizontalFillCoversItsShareFromItsOrigin) {
    image.SetType(ImageType::Filled);
    image.SetFillMethod(FillMethod::Horizontal);
    image.SetFillAmount(0.5f);
    UIMesh left = Mesh();
    EXPECT_FLOAT_EQ(left.Area(), 2500.0f);
    EXPECT_FLOAT_EQ(MinX(left), -50.0f);
    EXPECT_FLOAT_EQ(MaxX(left), 0.0f);
    // The picture is cut off with the shape, not squeezed into it: at half the width the texture
    // coordinate is 0.5.
    EXPECT_FLOAT_EQ(left.Vertices()[2].uv.x, 0.5f);
    image.SetFillOrigin(FillOrigin::Right);
    image.SetFillAmount(0.25f);
    UIMesh right = Mesh();
    EXPECT_FLOAT_EQ(MinX(right), 25.0f);
    EXPECT_FLOAT_EQ(MaxX(right), 50.0f);
    // An amount of 0 must give no triangles at all, and one above 1 is clamped to 1.
    image.SetFillAmount(0);
    EXPECT_TRUE(Mesh().Indices().empty());
    image.SetFillAmount(1.7f);
    EXPECT_EQ(image.FillAmount(), 1.0f);
}

TEST_F(ImageTest, RadialFillSweepsFromItsOriginByTheAmount) {
    image.SetType(ImageType::Filled);
    image.SetFillMethod(FillMethod::Radial360);
    image.SetFillOrigin(FillOrigin::Top);
    for (float amount : {0.125f, 0.25f, 0.5f, 0.625f, 0.875f, 1.0f}) {
        image.SetFillAmount(amount);
        // An eighth must cover 625, half of the 50 by 25 quarter, so its edge runs to the image's
        // corner. A plain 45 degree cut would take only 312.5.
        EXPECT_NEAR(Mesh().Area(), amount * 5000.0f, 1e-2f) << amount;
    }
    // A quarter clockwise from the top is the top right quarter.
    image.SetFillAmount(0.25f);
    const UIMesh quarter = Mesh();
    for (const UIVertex& v : quarter.Vertices()) {
        EXPECT_GE(v.position.x, -1e-4f);
        EXPECT_GE(v.position.y, -1e-4f);
        EXPECT_FLOAT_EQ(v.uv.x, v.position.x / 100.0f + 0.5f);
    }
    image.SetFillClockwise(false);
    const UIMesh anticlockwise = Mesh();
    for (const UIVertex& v : anticlockwise.Vertices()) EXPECT_LE(v.position.x, 1e-4f);
}

TEST_F(ImageTest, SlicedKeepsItsBorderAndNativeSizeIsThePicture) {
    ASSERT_TRUE(image.SetSprite("UI_Button"));
    image.GetSprite()->SetBorder({40, 40, 40, 40});
    image.SetType(ImageType::Sliced);
    image.GetRectTransform().SetSizeDelta({300, 120});
    UIMesh mesh = Mesh();
    EXPECT_EQ(mesh.Vertices().size(), 9u * 4u);
    // The left edge is at -300 / 2 = -150. The border stays 40 units wide whatever the image's
    // size, so the first piece ends at -110, 40 of the picture's 256 pixels in.
    EXPECT_FLOAT_EQ(mesh.Vertices()[0].position.x, -150.0f);
    EXPECT_FLOAT_EQ(mesh.Vertices()[2].position.x, -110.0f);
    EXPECT_FLOAT_EQ(mesh.Vertices()[2].uv.x, 40.0f / 256.0f);
    image.SetFillCenter(false);
    // Nine pieces of four vertices each, less the middle one.
    EXPECT_EQ(Mesh().Vertices().size(), 8u * 4u);
    image.SetNativeSize();
    EXPECT_EQ(image.GetRectTransform().Size(), glm::vec2(256, 96));
    // A name that is not found also clears the sprite set before.
    EXPECT_FALSE(image.SetSprite("NoSuchPicture"));
    EXPECT_EQ(image.GetSprite(), nullptr);
}

// Once uploaded, a picture of the game's assets lets its pixels go and reads the
// same ones again when they are asked for; one made from pixels alone keeps them.
TEST_F(ImageTest, APictureLetsItsPixelsGoOnceUploaded) {
    const auto sprite = Sprite::Find("UI_Button");
    ASSERT_TRUE(sprite);
    // A copy, so it can be compared with what is read after the sprite has let its own pixels go.
    const std::vector<std::uint8_t> read = sprite->Pixels();
    ASSERT_EQ(read.size(), static_cast<size_t>(sprite->PixelWidth()) * static_cast<size_t>(sprite->PixelHeight()) * 4);
    sprite->Uploaded();
    EXPECT_FALSE(sprite->HoldsPixels());
    EXPECT_EQ(sprite->Pixels(), read);

    const Sprite made(1, 1, {1, 2, 3, 4});
    made.Uploaded();
    EXPECT_EQ(made.Pixels(), (std::vector<std::uint8_t>{1, 2, 3, 4}));
}

}  // namespace
}  // namespace uitest
