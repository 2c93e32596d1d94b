#pragma once
// The drawing surface: its size in pixels and its density. The input layer
// keeps it current from the window; headless it is 1280 x 720 with no density.
namespace platform {

class Screen {
public:
    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;

    static int Width();
    static int Height();
    // Dots per inch when the device reports them, else 0.
    static float Dpi();

    static void Set(int width, int height, float dpi);
    static void Reset();
};

}  // namespace platform
