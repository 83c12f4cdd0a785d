#pragma once
// The dragon's life as a bar along the bottom of the screen while it is in
// the hall, with its name; the bar is gold while the dragon is stunned and
// blinks as it falls.
void DrawDragonLifeBar();
