#pragma once
// The desktop's pixel density, so that the window can have the same size on
// a dense display as on an ordinary one.

namespace platform {

// The dots per inch an X resource text sets with its "Xft.dpi" line (the
// resolution a desktop sets for its own scaling); 0 when it sets none, or
// nothing that is a positive number.
float XftDpiFromResources(const char* resources);

namespace sdl {

// The density of a display under X11: the desktop's Xft.dpi when set, else
// what SDL measures of the display; 0 when unknown. Other window systems
// scale windows for their displays themselves, so there it is always 0.
float DisplayDotsPerInch(int displayIndex);

}  // namespace sdl
}  // namespace platform
