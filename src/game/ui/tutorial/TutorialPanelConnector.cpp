#include "game/ui/tutorial/TutorialPanelConnector.h"

#include "engine/animation/Tween.h"
#include "engine/base/Format.h"
#include "engine/routine/Scheduler.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "game/core/language/Tr.h"

void TutorialPanelConnector::OpenPanel(Callback<> onClickAction, float timer) {
    Scheduler::CallAfter(*this, timer, [this] { Object().SetActive(true); });
    InvisibleBtn->onClick.Add(*this, [this, onClickAction] {
        Object().SetActive(false);
        InvisibleBtn->onClick.Clear();
        onClickAction();
    });
}

void TutorialPanelConnector::Movefinger() {
    const Ref<UiRect> rect = finger->Require<UiRect>();
    const Vec2 from = rect->AnchoredPosition();
    const Vec2 to = from - Vec2(100, 0);
    Log::Info(Format("({0}, {1}) ({2}, {3})", from.x, from.y, to.x, to.y));
    Tween::Run(*rect, {.duration = 1, .easing = Easing::OutQuad, .passes = 100},
               [rect, from, to](float share) { rect->SetAnchoredPosition(Lerp(from, to, share)); });
}

void TutorialPanelConnector::ShowHint(std::string_view key) {
    textDesc->text = Tr(key);
}
