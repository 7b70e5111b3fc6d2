#pragma once

class CoinCollectEffect;
class Label;
class SceneObject;

/// The scene's flying coins and jewels, on top of the canvas's earlier children. They land on the icons of the two
/// pills, which are given by their amounts as `widgets::AddPill` returns them.
CoinCollectEffect& AddCoinFlights(SceneObject& canvas, const Label& coinPill, const Label* jewelPill = nullptr);

/// A pill's icon, made to bounce whenever a coin lands on it.
SceneObject& MakeLandingSpot(const Label& pill);
