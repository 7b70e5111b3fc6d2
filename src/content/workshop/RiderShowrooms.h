#pragma once

/// Scenes for looking at the riders and boards: "Showroom-Riders" (dancing in the shop, and riding),
/// "Showroom-Motions" (every motion of a run, over and over) and "Showroom-Boards".
void RegisterRiderShowrooms();
