/*
 * Holds one surface size and density for the whole process in file-local variables. Set keeps the
 * earlier width or height when given one that is not positive, while a negative density becomes 0.
 */
#include "platform/input/Screen.h"

namespace platform {
namespace {

int width = Screen::kDefaultWidth;
int height = Screen::kDefaultHeight;
float dpi = 0;

}  // namespace

int Screen::Width() { return width; }
int Screen::Height() { return height; }
float Screen::Dpi() { return dpi; }

void Screen::Set(int w, int h, float d) {
    if (w > 0) width = w;
    if (h > 0) height = h;
    dpi = d > 0 ? d : 0;
}

void Screen::Reset() { Set(kDefaultWidth, kDefaultHeight, 0); }

}  // namespace platform
