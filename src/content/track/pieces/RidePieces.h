#pragma once

/// What the hero rides on: "ramp", the panels "pad", "boost" and "kicker", "trick", "rail" and "pit".
void RegisterRidePieces();
