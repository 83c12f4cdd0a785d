#pragma once
// Virtual-key codes: the numbering the library's key sampling uses.
#include <cstdint>

namespace platform::vk {

constexpr uint32_t Back = 0x08;
constexpr uint32_t Tab = 0x09;
constexpr uint32_t Return = 0x0D;
constexpr uint32_t Shift = 0x10;
constexpr uint32_t Control = 0x11;
constexpr uint32_t Menu = 0x12;  // Alt
constexpr uint32_t Escape = 0x1B;
constexpr uint32_t Space = 0x20;
constexpr uint32_t Left = 0x25;
constexpr uint32_t Up = 0x26;
constexpr uint32_t Right = 0x27;
constexpr uint32_t Down = 0x28;
// Letters and digits are their upper-case ASCII codes ('A' .. 'Z', '0' .. '9').
constexpr uint32_t F1 = 0x70;
constexpr uint32_t F10 = 0x79;
constexpr uint32_t F11 = 0x7A;
constexpr uint32_t F12 = 0x7B;

}  // namespace platform::vk
