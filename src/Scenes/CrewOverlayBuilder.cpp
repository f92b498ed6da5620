/*
 * Builds the node tree of a hero's details and stores references to its nodes in a `CrewOverlay`
 * component, which fills them later; the portrait and the hero's texts start empty. `Build` works
 * from back to front: the dimmed root, the panel with its scrolled content, an inactive template
 * row, then the confirmation. `BuildRow` makes both the installed implant's box and the template
 * for the waiting ones, so the two share one layout. Each of the two input groups closes through
 * the same component, the confirmation by `Cancel` and the details by `Close`.
 */
#include "Scenes/CrewOverlayBuilder.h"

#include <algorithm>

#include "Scenes/PanelKit.h"
#include "UI/CanvasManager.h"
#include "UI/CrewOverlay.h"
#include "UI/ImplantBox.h"
#include "Utils/CardUtils.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"

using engine::Node;
using engine::TextAnchor;
using engine::Vec2;
using SceneKit::AddImage;
using SceneKit::AddText;
using SceneKit::Hex;
using SceneKit::Place;

namespace {

// A label left-aligned at `position` from the parent's top-left corner.
Node& Label(Node& parent, std::string name, Vec2 position, float width, float size,
            const char* colour = "#ffffff", std::string_view text = "") {
  // The pivot is the left middle, so `position.y` is the centre of the line: a size 8 label at -32
  // is 12 tall and spans -26 to -38.
  Node& node = Place(parent, std::move(name), {0, 1}, position, {width, size + 4}, {0, 0.5f});
  AddText(node, text, size, TextAnchor::MiddleLeft, Hex(colour));
  return node;
}

}  // namespace

ImplantBox& CrewOverlayBuilder::BuildRow(Node& parent, Vec2 size, bool install) {
  Node& node = Place(parent, "Implant", {0.5f, 1}, {0, 0}, size);
  PanelKit::Panel(node, "Dark");
  auto& box = node.AddComponent<ImplantBox>();
  Node& plate = Place(node, "Plate", {0, 0.5f}, {24, 0}, {36, 36});
  SceneKit::Sliced(AddImage(plate, "Battle/Box_Implant"), 4);
  Node& icon = Place(plate, "Icon", {0.5f, 0.5f}, {0, 0}, {32, 32});
  AddImage(icon, nullptr);
  box.icon = &icon;
  // The text starts at 48. With a button, a row 404 wide gives 276, so the text ends at 324 and
  // the button begins at 335; without one, only a right margin is kept.
  const float textWidth = size.x - 56 - (install ? 72 : 8);
  Node& title = Place(node, "Title", {0, 1}, {48, -11}, {textWidth, 12}, {0, 0.5f});
  AddText(title, "", 8, TextAnchor::MiddleLeft, Hex(PanelKit::kGold));
  box.title = &title;
  Node& description = Place(node, "Description", {0, 1}, {48, -19}, {textWidth, size.y - 24}, {0, 1});
  AddText(description, "", 7, TextAnchor::UpperLeft);
  box.description = &description;
  // Without `install` the box's `installButton` stays unset, as it does for the installed implant.
  if (install) {
    Node& button = PanelKit::Button(node, "Install", {1, 0.5f}, {-38, 0}, {62, 18}, "Primary",
                                    CardUtils::Translate("INSTALL"));
    box.installButton = &button;
  }
  box.accessibleLabel = &PanelKit::AccessibleLabel(node);
  return box;
}

CrewOverlay& CrewOverlayBuilder::Build(Node& canvas, SaveData& saveData) {
  Node& root = Place(canvas, "CrewOverlay", {0.5f, 0.5f}, {0, 0}, canvas.sizeDelta);
  auto& overlay = root.AddComponent<CrewOverlay>();
  overlay.saveData = &saveData;
  overlay.root = &root;
  overlay.mobile = CanvasManager::IsMobile();
  PanelKit::Dim(root, "Dim");

  // Upright, the installed implant moves under the hero's figures and the rows narrow to the screen.
  const Vec2 canvasSize = canvas.sizeDelta;
  const bool upright = canvasSize.y > canvasSize.x;
  // Upright, a canvas of 270 by 480 gives a panel of 258 by 440; from a height of 560 on, the
  // panel stops growing at 520.
  const Vec2 panelSize =
      upright ? Vec2{canvasSize.x - 12, std::min(canvasSize.y - 40, 520.0f)} : Vec2{440, 300};
  const float width = panelSize.x - 16;
  // Upright, the installed box ends at 128 + 82 = 210, so the waiting heading moves from 124 to
  // 220 to stay below it. The heading, the list and the empty note must shift by the same amount.
  const float below = upright ? 96.0f : 0.0f;  // how far the waiting list sits lower
  Node& panel = Place(root, "Panel", {0.5f, 0.5f}, {0, 0}, panelSize);
  PanelKit::Panel(panel, "Popup", true);

  Node& viewport = Place(panel, "Viewport", {0.5f, 0.5f}, {0, -2}, {width, panelSize.y - 20});
  viewport.AddComponent<engine::RectMask>();
  AddImage(viewport, nullptr, engine::Color::Clear(), true);
  auto& scroll = viewport.AddComponent<engine::ScrollRect>();
  scroll.horizontal = false;
  // Anchor and pivot are both on the top edge, so a change from the starting height of 160 extends
  // the content downwards and leaves the hero where he is.
  Node& content = Place(viewport, "Content", {0.5f, 1}, {0, 0}, {width, 160}, {0.5f, 1});
  scroll.content = &content;
  overlay.scrollArea = &content;

  // The hero.
  Node& frame = Place(content, "Frame", {0, 1}, {38, -38}, {56, 56});
  SceneKit::Sliced(AddImage(frame, "Battle/Slot/Frame"), 6);
  Node& portrait = Place(frame, "Portrait", {0.5f, 0.5f}, {0, 0}, {48, 48});
  AddImage(portrait, nullptr);
  overlay.portrait = &portrait;
  // Made after the portrait and at the same size, so it covers the portrait but not the frame
  // around it.
  Node& injuredBox = Place(frame, "Injured", {0.5f, 0.5f}, {0, 0}, {48, 48});
  AddImage(injuredBox, "Battle/Dead");
  overlay.injuredBox = &injuredBox;
  Node& injured = Place(content, "InjuredLabel", {0, 1}, {38, -74}, {70, 10});
  AddText(injured, CardUtils::Translate("INJURED"), 7, TextAnchor::MiddleCenter, Hex(PanelKit::kAlert));
  overlay.injuredLabel = &injured;

  overlay.nameText = &Label(content, "Name", {76, -18}, 150, 12, PanelKit::kGold);
  overlay.classText = &Label(content, "Class", {76, -32}, 110, 8, PanelKit::kMuted);
  overlay.classInfoButton =
      &PanelKit::IconButton(content, "ClassInfo", {0, 1}, {196, -32}, "Icons/Info", {9, 9}, 14);
  overlay.levelText = &Label(content, "Level", {76, -48}, 110, 8);
  Node& heart = Place(content, "HealthIcon", {0, 1}, {81, -62}, {11, 10});
  AddImage(heart, "Icons/Health");
  overlay.healthText = &Label(content, "Health", {90, -62}, 80, 8);
  overlay.xpText = &Label(content, "Xp", {76, -76}, 160, 8);
  overlay.killsText = &Label(content, "Kills", {76, -90}, 110, 8);
  overlay.deathsText = &Label(content, "Deaths", {76, -104}, 110, 8);

  // The installed implant; a hero carries one.
  Label(content, "ImplantHeading", upright ? Vec2{14, -120} : Vec2{232, -14}, 180, 7, PanelKit::kMuted,
        CardUtils::Translate("IMPLANT"));
  ImplantBox& installed = BuildRow(content, {upright ? width - 20 : 182.0f, 82}, false);
  // `BuildRow` anchors its row at the top centre; from here the box is moved to the top right
  // corner. In the wide layout it spans 232 to 414 of 424, so its left edge lines up with the
  // heading above it.
  installed.GetNode().name = "Installed";
  installed.GetNode().anchorMin = installed.GetNode().anchorMax = {1, 1};
  installed.GetNode().pivot = {1, 1};
  installed.GetNode().anchoredPosition = {-10, upright ? -128.0f : -22.0f};
  overlay.implantBoxes.emplace_back(&installed);

  // The implants waiting in the run.
  Label(content, "WaitingHeading", {14, -124 - below}, width - 28, 8, PanelKit::kMuted,
        CardUtils::Translate("IMPLANTS_AVAILABLE"));
  // The list starts with no height and hangs from its top edge, so rows extend it downwards.
  Node& list = Place(content, "Inventory", {0.5f, 1}, {0, -136 - below}, {width - 20, 0}, {0.5f, 1});
  overlay.inventoryParent = &list;
  // The note lies over the space where the first row would begin, its centre 12 below the top of
  // the list.
  Node& empty = Place(content, "Empty", {0.5f, 1}, {0, -148 - below}, {width - 28, 12});
  AddText(empty, CardUtils::Translate("NO_IMPLANTS_WAITING"), 7, TextAnchor::MiddleCenter,
          Hex(PanelKit::kMuted));
  overlay.emptyText = &empty;

  // Above the scrolled content, which would otherwise take its clicks.
  overlay.closeButton = &PanelKit::IconButton(panel, "Close", {1, 1}, {-16, -16}, "Icons/Cross", {9, 9});

  Node& templates = root.CreateChild("Templates");
  // Only the parent is switched off; the row inside keeps its own active state. The row has the
  // list's width, `width - 20`, so copies fit without resizing.
  templates.SetActive(false);
  ImplantBox& row = BuildRow(templates, {width - 20, 78}, true);
  row.GetNode().name = "ImplantRow";
  overlay.implantTemplate = &row.GetNode();

  // Replacing an implant asks first: the old one is lost.
  Node& sure = Place(root, "Sure", {0.5f, 0.5f}, {0, 0}, canvas.sizeDelta);
  PanelKit::Dim(sure, "Dim");
  // The buttons below span 95 to each side of the centre, so the panel needs at least 190 in width
  // to hold them.
  Node& surePanel = Place(sure, "Panel", {0.5f, 0.5f}, {0, 0}, {std::min(260.0f, canvasSize.x - 16), 96});
  PanelKit::Panel(surePanel, "Popup", true);
  Node& question = Place(surePanel, "Text", {0.5f, 1}, {0, -30}, {232, 40});
  AddText(question, CardUtils::Translate("REPLACE_IMPLANT_SURE"), 8, TextAnchor::MiddleCenter);
  overlay.installButton = &PanelKit::Button(surePanel, "Install", {0.5f, 0}, {-52, 20}, {86, 18}, "Danger",
                                            CardUtils::Translate("INSTALL"));
  overlay.cancelButton = &PanelKit::Button(surePanel, "Cancel", {0.5f, 0}, {52, 20}, {86, 18}, "Default",
                                           CardUtils::Translate("CANCEL"));
  overlay.sureOverlay = &sure;
  // The question sits above the details: Cancel answers no, then Cancel closes the details.
  InputGroup& sureGroup = PanelKit::OverlayGroup(sure, overlay.cancelButton.Get(), true);
  // The listeners keep a plain pointer, so the component must live as long as the two groups,
  // which are built for its own root and a child of that root.
  CrewOverlay* details = &overlay;
  sureGroup.AddCloseListener([details] { details->Cancel(); });
  // Switched off separately from the root, so that showing the details does not bring up the
  // question with them.
  sure.SetActive(false);
  InputGroup& group = PanelKit::OverlayGroup(root, overlay.closeButton.Get(), true);
  group.AddCloseListener([details] { details->Close(); });
  root.SetActive(false);
  return overlay;
}
