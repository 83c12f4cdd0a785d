// SDL key codes and virtual-key codes. Letters and digits are their
// upper-case ASCII codes; the other keys follow the usual virtual-key
// numbering (0x25 to 0x28 the arrows, 0x70 upwards the function keys).
#include "platform/sdl_keys.h"

#include <SDL.h>

#include "platform/keys.h"

namespace platform::sdl {
namespace {

struct KeyPair {
  SDL_Keycode keycode;
  uint32_t vk;
};

// A virtual key may come from several SDL keys (both Shift keys, both Enter
// keys); each pair is listed.
constexpr KeyPair kKeyPairs[] = {
    {SDLK_BACKSPACE, vk::Back},  {SDLK_TAB, vk::Tab},        {SDLK_RETURN, vk::Return},
    {SDLK_KP_ENTER, vk::Return}, {SDLK_LSHIFT, vk::Shift},   {SDLK_RSHIFT, vk::Shift},
    {SDLK_LCTRL, vk::Control},   {SDLK_RCTRL, vk::Control},  {SDLK_LALT, vk::Menu},
    {SDLK_RALT, vk::Menu},       {SDLK_PAUSE, 0x13},         {SDLK_CAPSLOCK, 0x14},
    {SDLK_ESCAPE, vk::Escape},   {SDLK_SPACE, vk::Space},    {SDLK_PAGEUP, 0x21},
    {SDLK_PAGEDOWN, 0x22},       {SDLK_END, 0x23},           {SDLK_HOME, 0x24},
    {SDLK_LEFT, vk::Left},       {SDLK_UP, vk::Up},          {SDLK_RIGHT, vk::Right},
    {SDLK_DOWN, vk::Down},       {SDLK_INSERT, 0x2D},        {SDLK_DELETE, 0x2E},
    {SDLK_KP_0, 0x60},           {SDLK_KP_1, 0x61},          {SDLK_KP_2, 0x62},
    {SDLK_KP_3, 0x63},           {SDLK_KP_4, 0x64},          {SDLK_KP_5, 0x65},
    {SDLK_KP_6, 0x66},           {SDLK_KP_7, 0x67},          {SDLK_KP_8, 0x68},
    {SDLK_KP_9, 0x69},           {SDLK_KP_MULTIPLY, 0x6A},   {SDLK_KP_PLUS, 0x6B},
    {SDLK_KP_MINUS, 0x6D},       {SDLK_KP_PERIOD, 0x6E},     {SDLK_KP_DIVIDE, 0x6F},
    {SDLK_F1, 0x70},             {SDLK_F2, 0x71},            {SDLK_F3, 0x72},
    {SDLK_F4, 0x73},             {SDLK_F5, 0x74},            {SDLK_F6, 0x75},
    {SDLK_F7, 0x76},             {SDLK_F8, 0x77},            {SDLK_F9, 0x78},
    {SDLK_F10, vk::F10},         {SDLK_F11, vk::F11},        {SDLK_F12, vk::F12},
    {SDLK_NUMLOCKCLEAR, 0x90},   {SDLK_SCROLLLOCK, 0x91},    {SDLK_SEMICOLON, 0xBA},
    {SDLK_EQUALS, 0xBB},         {SDLK_COMMA, 0xBC},         {SDLK_MINUS, 0xBD},
    {SDLK_PERIOD, 0xBE},         {SDLK_SLASH, 0xBF},         {SDLK_BACKQUOTE, 0xC0},
    {SDLK_LEFTBRACKET, 0xDB},    {SDLK_BACKSLASH, 0xDC},     {SDLK_RIGHTBRACKET, 0xDD},
    {SDLK_QUOTE, 0xDE},
};

// Character keys (below 128) and the keys SDL names by their scancode
// (SDLK_SCANCODE_MASK | scancode) each have a slot; -1 for any other code.
constexpr int kCharacterSlots = 128;
constexpr int kRememberedSlots = kCharacterSlots + SDL_NUM_SCANCODES;

int RememberedSlot(SDL_Keycode keycode) {
  if (keycode >= 0 && keycode < kCharacterSlots) return keycode;
  if ((keycode & SDLK_SCANCODE_MASK) == 0) return -1;
  const SDL_Keycode scancode = keycode & ~SDLK_SCANCODE_MASK;
  return scancode >= 0 && scancode < SDL_NUM_SCANCODES ? kCharacterSlots + scancode : -1;
}

bool IsKeycodeDown(SDL_Keycode keycode) {
  int count = 0;
  const Uint8* state = SDL_GetKeyboardState(&count);
  const int scancode = ScancodeOfKeycode(keycode);
  return state != nullptr && scancode > SDL_SCANCODE_UNKNOWN && scancode < count && state[scancode] != 0;
}

}  // namespace

int ScancodeOfKeycode(int32_t keycode) {
  // SDL finds a key's scancode by searching its whole keymap, and the game
  // asks about the same few keys every frame: the answer is kept, and used
  // again only while the keymap still gives that key for it (a lookup the
  // other way, one read), so a change of keyboard layout is followed.
  static SDL_Scancode remembered[kRememberedSlots] = {};
  const int slot = RememberedSlot(keycode);
  if (slot < 0) return static_cast<int>(SDL_GetScancodeFromKey(keycode));
  SDL_Scancode& known = remembered[slot];
  if (known == SDL_SCANCODE_UNKNOWN || SDL_GetKeyFromScancode(known) != keycode) {
    known = SDL_GetScancodeFromKey(keycode);
  }
  return static_cast<int>(known);
}

uint32_t VirtualKeyFromKeycode(int32_t keycode) {
  if (keycode >= 'a' && keycode <= 'z') return static_cast<uint32_t>(keycode - 'a' + 'A');
  if (keycode >= '0' && keycode <= '9') return static_cast<uint32_t>(keycode);
  for (const KeyPair& pair : kKeyPairs) {
    if (pair.keycode == keycode) return pair.vk;
  }
  return 0;
}

bool IsVirtualKeyDown(uint32_t vk) {
  if (vk >= 'A' && vk <= 'Z') return IsKeycodeDown(static_cast<SDL_Keycode>(vk - 'A' + 'a'));
  if (vk >= '0' && vk <= '9') return IsKeycodeDown(static_cast<SDL_Keycode>(vk));
  for (const KeyPair& pair : kKeyPairs) {
    if (pair.vk == vk && IsKeycodeDown(pair.keycode)) return true;
  }
  return false;
}

}  // namespace platform::sdl
