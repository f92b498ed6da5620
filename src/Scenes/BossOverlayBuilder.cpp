/*
 * Lays out a pop-up about the boss over a dimmed canvas and wires its picture, name, effect text
 * and close button into a BossOverlay component. The picture and both texts are created empty,
 * since the boss is not known while the scene is being built. The component sits on the same node
 * that is hidden at the end, so the whole overlay, component included, starts inactive.
 */
#include "Scenes/BossOverlayBuilder.h"

#include "NewsScreen/BossOverlay.h"
#include "Scenes/PanelKit.h"
#include "Utils/CardUtils.h"

using engine::Node;
using engine::TextAnchor;
using SceneKit::AddImage;
using SceneKit::AddText;
using SceneKit::Hex;
using SceneKit::Place;

BossOverlay& BossOverlayBuilder::Build(Node& canvas, SaveData& saveData) {
  Node& root = Place(canvas, "BossOverlay", {0.5f, 0.5f}, {0, 0}, canvas.sizeDelta);
  auto& overlay = root.AddComponent<BossOverlay>();
  overlay.saveData = &saveData;
  overlay.root = &root;
  PanelKit::Dim(root, "Dim");

  Node& panel = Place(root, "Panel", {0.5f, 0.5f}, {0, 0}, {320, 176});
  PanelKit::Panel(panel, "Popup", true);
  Node& heading = Place(panel, "Heading", {0.5f, 1}, {0, -14}, {290, 12});
  AddText(heading, CardUtils::Translate("BOSS_INFO"), 8, TextAnchor::MiddleCenter, Hex(PanelKit::kMuted));

  // The boss stands in its frame on the left, as it does in battle.
  Node& frame = Place(panel, "Frame", {0, 0.5f}, {62, 8}, {80, 80});
  SceneKit::Sliced(AddImage(frame, "Battle/Slot/BossFrame"), 6);
  // The picture is 64 wide in a frame of 80, which leaves 8 pixels for the border on each side.
  Node& picture = Place(frame, "Picture", {0.5f, 0.5f}, {0, 0}, {64, 64});
  AddImage(picture, nullptr);
  overlay.bossImage = &picture;

  // The pivot on the left edge makes x the start of the text: 116, just past the frame, which ends
  // at 102 (62 plus half of 80).
  Node& name = Place(panel, "Name", {0, 1}, {116, -34}, {190, 16}, {0, 0.5f});
  AddText(name, "", 12, TextAnchor::MiddleLeft, Hex(PanelKit::kGold));
  overlay.bossName = &name;
  Node& effect = Place(panel, "Effect", {0, 1}, {116, -46}, {190, 90}, {0, 1});
  AddText(effect, "", 7, TextAnchor::UpperLeft);
  overlay.bossEffect = &effect;

  Node& close = PanelKit::Button(panel, "Close", {0.5f, 0}, {0, 18}, {80, 18}, "Primary",
                                 CardUtils::Translate("CLOSE"));
  overlay.closeButton = &close;
  // The implant chooser passes false here because it has no cancel; this overlay only shows
  // information, so it may be left at any time.
  PanelKit::OverlayGroup(root, &close, true);
  root.SetActive(false);
  return overlay;
}
