/*
 * Gives each picture a random weight in init, draws one by those weights two seconds after a click
 * on stop, and shows it alone.
 */
#include "game/progression/draws/SkateLuckDraw.h"

#include <fmt/ranges.h>

#include "engine/base/Format.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "game/core/timing/Timer.h"
#include "game/progression/draws/WeightedPick.h"

void SkateLuckDraw::init() {
    constexpr int kWeightLimit = 30;
    OfferStart();
    index = 0;
    // One weight for each picture, so that a drawn position is also an index into imageArr.
    probabilityArr.resize(imageArr.size());
    for (int& weight : probabilityArr) weight = Random::Int(0, kWeightLimit);
    Log::Info(fmt::format("{} weights: {}", probabilityArr.size(), probabilityArr));
}

void SkateLuckDraw::onStopClick() {
    OfferStart();
    Timer::Schedule(*this, 2, [this] {
        // Stored before setPrefab, which shows the picture at index and then moves index on.
        index = skateIndex();
        setPrefab();
    });
}

int SkateLuckDraw::skateIndex() const {
    Log::Info("go  probability");
    const WeightedPick pick = WeightedPick::Draw(probabilityArr);
    Log::Info(Format("probability   :{0}      skateIndex       {1}", pick.ticket, pick.index));
    return pick.index;
}

void SkateLuckDraw::setPrefab() {
    for (int i = 0; i < std::ssize(imageArr); ++i) imageArr[i]->SetActive(i == index);
    if (++index >= std::ssize(imageArr)) index = 1;
}

void SkateLuckDraw::OfferStart() {
    startButton->SetActive(true);
    stopButton->SetActive(false);
}
