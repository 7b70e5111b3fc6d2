#pragma once

// All that a chapter's look is made with.
#include "content/models/scenery/Buildings.h"
#include "content/models/scenery/Distance.h"
#include "content/models/scenery/Masonry.h"
#include "content/models/scenery/Moving.h"
#include "content/models/scenery/Nature.h"
#include "content/models/scenery/Plot.h"
#include "content/models/scenery/Terrain.h"
#include "content/models/scenery/Water.h"
#include "engine/render/ParticleSystem.h"
