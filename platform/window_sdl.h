#pragma once
// Internal to the platform layer: the SDL side of the main window, used by
// the public window, presentation and message-box code. Only the window
// handle's type is named here; the SDL headers stay in the .cpp files.
#include <cstdint>
#include <string>

#include "platform/display_settings.h"
#include "platform/scaling.h"
#include "platform/window.h"

struct SDL_Window;

namespace platform::sdl {

// Starts SDL's video subsystem once; false with the reason when it fails.
bool StartVideo(std::string& error);
void StopVideo();

// Opens the window for a picture of the settings' client size, made larger by
// the display settings' scale and the display's density (never larger than
// the display), covering its display at the desktop's size when
// `fullscreen`.
bool OpenWindow(const WindowSettings& settings, const DisplaySettings& display, bool fullscreen,
                std::string& error);
void CloseWindow();
SDL_Window* Window();  // nullptr when no window is open

// The picture's size (the client size asked for), how it is scaled, and
// where it lies in an output of the given size.
int PictureWidth();
int PictureHeight();
ScalingMode PictureScaling();
ScalePlan PlanPicture(int outputW, int outputH);

// Takes SDL events until one becomes a window event; false when SDL's queue
// is empty.
bool TakeEvent(WindowEvent& event);
void WaitForEvent();

bool IsKeyDown(uint32_t vk);
void GetWindowOrigin(int& x, int& y);
void GetDesktopCursor(int& x, int& y);
void ShowCursor(bool show);
bool WarpCursor(int x, int y);
void Confine(bool confine, int left, int top, int right, int bottom);
void AllowScreenSaver(bool allow);
void RaiseWindow();
// Switches between the window and a desktop-sized full screen; false when
// SDL refused.
bool SetFullscreen(bool fullscreen);

}  // namespace platform::sdl
