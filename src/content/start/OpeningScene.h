#pragma once

class Scene;

/// The film before the tutorial: the rider comes down the Arctic piste and flips off a kicker.
void BuildOpening(Scene& scene);
