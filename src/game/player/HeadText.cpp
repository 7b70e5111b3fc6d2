/*
 * Shows one text at a time on the attached label. Both public ways of showing end in `Show`, which
 * sets the label and restarts the `Pop` routine that grows, shrinks and hides it. `Attach` has to
 * come first, as the others use the label unchecked.
 */
#include "game/player/HeadText.h"

#include "engine/base/Format.h"
#include "engine/base/Time.h"
#include "engine/math/Easing.h"
#include "engine/routine/Scheduler.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "game/core/Names.h"
#include "game/core/language/Tr.h"

namespace {

constexpr float kShowSeconds = 1;
constexpr Color kYellow = Rgb(0xFFEB04);
constexpr int kCoinSprite = 5, kJewelSprite = 6;

}  // namespace

void HeadText::Attach(Label& headLabel) {
    label = headLabel;
    label->Object().SetActive(false);
}

void HeadText::ShowText(std::string text, std::optional<Color> color) {
    constexpr std::string_view kFlip = "FLIP";
    const std::string translated = Tr("旋转");
    // The search goes on behind the inserted text, so a translation that itself held the word
    // would not be replaced without end.
    for (size_t at = text.find(kFlip); at != std::string::npos; at = text.find(kFlip, at + translated.size())) {
        text.replace(at, kFlip.size(), translated);
    }
    Show(std::move(text), color.value_or(kYellow));
}

void HeadText::ShowAmount(int amount, bool isCoin) {
    // Has to be asked before `Show` restarts the routine. With 10 still showing, 5 more reads "+
    // 15"; after the text has gone, it reads "+ 5".
    prevEarnCoinAmount = popping.Running() ? prevEarnCoinAmount + amount : amount;
    Show(Format("+ {0} <sprite={1}>", prevEarnCoinAmount, isCoin ? kCoinSprite : kJewelSprite), kYellow);
}

void HeadText::Show(std::string text, Color color) {
    label->text = std::move(text);
    label->color = color;
    // The old routine would go on scaling the label and hide it in the middle of the new text.
    popping.Stop();
    popping = Scheduler::Run(*this, Pop(), {.tag = RoutineTags::kHeadText});
}

Routine HeadText::Pop() {
    constexpr float kHalf = kShowSeconds / 2;
    label->Object().SetActive(true);
    for (float time = 0; time < kShowSeconds; time += Time::Delta()) {
        SceneObject& object = label->Object();
        // Growth starts from the present scale, so a text that replaces another does not jump back
        // to zero. The second half maps to 0 to 1 again: at 0.75 seconds, 0.75 / 0.5 - 1 is 0.5.
        object.SetLocalScale(time <= kHalf ? Lerp(object.LocalScale(), kOne, Eased(Easing::OutBack, time / kHalf))
                                           : Lerp(kOne, kZero, Eased(Easing::InBack, time / kHalf - 1)));
        co_await NextFrame();
    }
    label->Object().SetLocalScale(kZero);
    label->Object().SetActive(false);
    prevEarnCoinAmount = 0;
}
