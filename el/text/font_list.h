#pragma once
// Filling the font list from the installed families (split out so the
// 200-entry bound can be exercised with any list).
#include <vector>

#include "platform/fonts.h"

// Clears all entries, then takes families in order until the list is full.
void FillFontList(const std::vector<platform::FontFamily>& families);
