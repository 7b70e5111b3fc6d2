/*
 * Edits `text` from the frame's typed keys and rewrites the label from it whenever it is arranged,
 * adding a caret while the field is selected.
 */
#include "engine/ui/InputField.h"

#include "engine/base/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Label.h"
#include "engine/ui/Ui.h"

void InputField::Arrange() {
    const bool typing = Ui::Selected() == this;
    if (placeholder) placeholder->SetActive(text.empty() && !typing);
    if (!label) return;
    label->text = text;
    // The caret blinks by turning transparent, which keeps its width, so the text does not shift.
    if (typing) label->text += Repeat(Time::RealNow(), 1) < 0.5f ? "|" : "<color=#00000000>|</color>";
}

void InputField::OnClick(const Pointer& pointer) {
    Activate();
}

bool InputField::OnKeys() {
    const std::string before = text;
    if (Input::Pressed(Key::Backspace)) Utf8::PopBack(text);
    text += Input::TypedText();
    while (Utf8::Length(text) > characterLimit && !text.empty()) Utf8::PopBack(text);
    if (text != before) onChanged(text);
    if (Input::Pressed(Key::Enter)) onSubmit(text);
    return false;
}
