#pragma once
// Draws the dragon as the fight stands: its pose for the warning or the
// attack under way, the hurt, stunned and falling poses, the warning glow
// on the floor the breath will sweep, the gust's streaks, and the fire.
void DrawDragonFight();
