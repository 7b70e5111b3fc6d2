/*
 * Answers what is visible or can be pressed from the state that UiTree gathers, and passes
 * selection and input on to the shared InputRouter. The queries rest on one another: a control is
 * reachable when it is visible and a hit test at the middle of its visible part finds it. Nothing
 * is cached, so an answer holds only until the tree changes.
 */
#include "engine/ui/Ui.h"

#include "engine/host/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/InputRouter.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTree.h"
#include "engine/ui/paint/Atlas.h"
#include "engine/ui/paint/UiPainter.h"

namespace {

using UiTree::Canvases;

constexpr float kFadedOut = 0.004f;  // an alpha that changes no pixel

std::function<void()> clickFeedback;

template <class T>
std::vector<T*> Gather(bool (*accept)(const T&)) {
    std::vector<T*> found;
    UiTree::Visit(Canvases::All, [&](UiElement& element, const UiState&) {
        if (T* candidate = dynamic_cast<T*>(&element); candidate && accept(*candidate)) found.push_back(candidate);
    });
    return found;
}

}  // namespace

SceneObject* Ui::Hit(Vec2 point) {
    SceneObject* top = nullptr;
    UiTree::Visit(Application::Suspended() ? Canvases::System : Canvases::All,
                  [&](const UiElement& element, const UiState& state) {
                      // The walk goes in drawing order, so a later catch lies on top and replaces
                      // the earlier one.
                      if (state.blocksInput && state.clip.Contains(point) && element.Catches(point)) {
                          top = &element.Object();
                      }
                  });
    return top;
}

bool Ui::IsVisible(const SceneObject& object) {
    if (!object.ActiveInHierarchy()) return false;
    const UiState state = UiTree::StateOf(object);
    const UiRect* frame = object.Get<UiRect>();
    return state.alpha > kFadedOut && (!frame || !IsEmpty(Overlap(frame->ScreenRect(), state.clip)));
}

bool Ui::IsReachable(const Control& control) {
    if (!InputRouter::Accepts(control) || !IsVisible(control.Object())) return false;
    // The middle is that of the unclipped part: a control 100 wide that has lost its right 40 is
    // tested 30 from its left edge.
    const Rect shown = Overlap(control.Frame().ScreenRect(), UiTree::StateOf(control.Object()).clip);
    return InputRouter::ControlOf(Hit(shown.Center())) == &control;
}

std::vector<Control*> Ui::ReachableControls() {
    // Each accessible candidate runs its own hit test, a walk inside this one, so the cost grows
    // with controls times elements.
    return Gather<Control>(IsReachable);
}

std::vector<Label*> Ui::VisibleLabels() {
    return Gather<Label>([](const Label& label) {
        // IsVisible lets an object without a rectangle pass, so the rectangle is asked for here.
        return !label.text.empty() && label.color.a > kFadedOut && label.Object().Get<UiRect>() &&
               IsVisible(label.Object());
    });
}

Control* Ui::Selected() {
    return InputRouter::Shared().Selected();
}

void Ui::SetSelected(Control* control) {
    InputRouter::Shared().Select(control);
}

void Ui::SetClickFeedback(std::function<void()> feedback) {
    clickFeedback = std::move(feedback);
}

void Ui::GiveClickFeedback() {
    if (clickFeedback) clickFeedback();
}

void Ui::HandleInput() {
    InputRouter::Shared().HandleFrame();
}

void Ui::Layout() {
    Atlas::Shared().Trim();
    UiTree::Arrange();
}

void Ui::Draw(Painter& painter, bool withSystemCanvases) {
    UiPainter brush(painter);
    UiTree::Visit(withSystemCanvases ? Canvases::All : Canvases::Game, [&](UiElement& element, const UiState& state) {
        if (state.alpha > kFadedOut) element.Draw(brush, state);
    });
    brush.Flush();
}
