#pragma once

#include <string>
#include <string_view>

#include "Scenes/SceneKit.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/ui/Text.h"

class InputGroup;
class SaveData;
class SpeedSetting;
class ToggleButton;

// The pieces the menu screens share (start, intro, settings, options, credits): framed buttons in the
// interface kit's styles, on/off switches, volume sliders, and the services a menu scene carries.
namespace MenuKit {

inline constexpr const char* panelDark = "UI/Panel/Dark";
inline constexpr const char* panelPopup = "UI/Panel/Popup";
inline constexpr const char* panelInset = "UI/Panel/Inset";
inline constexpr const char* overlay = "UI/Panel/Overlay";
inline constexpr const char* toggleOn = "UI/Toggle/On";
inline constexpr const char* toggleOff = "UI/Toggle/Off";
inline constexpr const char* sliderTrack = "UI/Slider/Track";
inline constexpr const char* sliderFill = "UI/Slider/Fill";
inline constexpr const char* sliderHandle = "UI/Slider/Handle";
inline constexpr const char* iconPlus = "Icons/Plus";
inline constexpr const char* iconMinus = "Icons/Minus";
inline constexpr const char* logo = "UI/Logo";

// A framed button with a centred label; `style` is one of "Default", "Primary", "Danger", "Gold".
// Without `pop` it does not bounce when pressed (the pop follows game time, which a pause stops).
engine::Node& MakeButton(engine::Node& parent, std::string name, engine::Vec2 anchor, engine::Vec2 position,
                         engine::Vec2 size, std::string_view label, const char* style = "Default",
                         float fontSize = 8, bool pop = true);
// The same button with a label that shows the translation of `key` and follows language changes
// (no label when `key` is empty).
engine::Node& AddButton(engine::Node& parent, std::string name, engine::Vec2 anchor, engine::Vec2 position,
                        engine::Vec2 size, const char* style, std::string_view key, float fontSize = 8);
// A label showing the translation of `key` that follows language changes.
engine::Text& AddKeyText(engine::Node& node, std::string_view key, float size, engine::TextAnchor alignment,
                         engine::Color color = engine::Color::White());
// A small square button showing an icon.
engine::Node& MakeIconButton(engine::Node& parent, std::string name, engine::Vec2 position, const char* icon);
// An on/off button: a switch picture and the "On"/"Off" label, run by the ToggleButton on it.
ToggleButton& MakeToggle(engine::Node& parent, std::string name, engine::Vec2 position, bool pop = true);
// The game speed button, as wide as a switch: it shows the speed ("1.5×") and steps on each press,
// run by the SpeedSetting on it.
SpeedSetting& MakeSpeedButton(engine::Node& parent, std::string name, engine::Vec2 position,
                              SaveData& saveData, bool pop = true);
// A horizontal slider over whole numbers 0 to `max`: a track, its fill and a handle.
engine::Node& MakeSlider(engine::Node& parent, std::string name, engine::Vec2 position, float width, int max);
// The scene's menu navigation: its group stack with the screen itself as the initial group, which
// focuses `firstButton` first.
InputGroup& AddScreenGroup(engine::Node& canvas, engine::Node* firstButton);
// An overlay's input group: it takes focus while shown and freezes the screen below it. Its
// container ignores the screen's, which is switched off while the overlay is up.
InputGroup& AddOverlayGroup(engine::Node& node, engine::Node* firstButton, bool closeOnKey);

// The scene's sound player, the program's music player when there is none yet, and the screen
// reader's shortcuts, listening to the world's input when the program has given it its actions.
void AddServices(engine::Node& canvas, SaveData& saveData);

}  // namespace MenuKit
