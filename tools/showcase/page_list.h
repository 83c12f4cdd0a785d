// The showcase's pages in the order the arrow keys visit them: one line per
// page, SHOWCASE_PAGE(name) for a page defined as namePage.
SHOWCASE_PAGE(TextBoxes)
SHOWCASE_PAGE(Blends)
SHOWCASE_PAGE(Colours)
SHOWCASE_PAGE(Rotations)
SHOWCASE_PAGE(Warps)
SHOWCASE_PAGE(LineEffects)
SHOWCASE_PAGE(ClipWipes)
SHOWCASE_PAGE(Filters)
SHOWCASE_PAGE(Joystick)
SHOWCASE_PAGE(MusicLoop)
SHOWCASE_PAGE(MusicOnce)
SHOWCASE_PAGE(Shapes)
