#pragma once

#include "content/widgets/Colors.h"
#include "content/widgets/Frames.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"

// Buttons sink when pressed, click, and turn grey while they are not interactable. A button's own object carries its
// `Image`, whose colour is all that needs changing to repaint it.

namespace widgets {

struct ButtonStyle {
    Color color = kTeal;  // kTeal, kSun, kCoral, kViolet, kWhite, or kGlass on the 3D view
    std::string key;      // the caption's language key
    std::string text;     // or a caption as it stands
    std::string icon;     // before the caption
    float size = 0;       // of the caption; 0 suits it to the button
};

/// A chunky button. It always has the child "Caption".
Button& AddButton(SceneObject& parent, std::string name, const Spot& spot, const ButtonStyle& style = {});
Label& Caption(const Button& button);
/// A rounded square with only an icon, the child "Icon".
Button& AddIconButton(SceneObject& parent, std::string name, const Spot& spot, std::string_view icon,
                      Color color = kWhite);
/// The same as a disc.
Button& AddRoundButton(SceneObject& parent, std::string name, const Spot& spot, std::string_view icon,
                       Color color = kWhite);
/// A white tile with a coloured icon above a small caption; about 112 x 90.
Button& AddTileButton(SceneObject& parent, std::string name, const Spot& spot, std::string_view icon, std::string key);
/// Makes any widget a button, such as a row or a picture.
Button& MakeButton(SceneObject& object);

/// A switch whose knob slides; about 76 x 42.
Toggle& AddToggle(SceneObject& parent, std::string name, const Spot& spot);
InputField& AddInputField(SceneObject& parent, std::string name, const Spot& spot, std::string placeholderKey = {});

}  // namespace widgets
