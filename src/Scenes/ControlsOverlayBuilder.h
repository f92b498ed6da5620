#pragma once

namespace engine {
class Node;
}
class ControlsOverlay;
class SaveData;

// The settings' list of controls over the whole screen, hidden until `openButton` is pressed.
namespace ControlsOverlayBuilder {
ControlsOverlay& Build(engine::Node& canvas, SaveData& saveData, engine::Node& openButton);
}
