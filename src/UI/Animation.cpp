#include "UI/Animation.h"

#include <cctype>

#include "AudioManager/AudioManager.h"
#include "UI/Display.h"
#include "engine/core/Ref.h"

std::string Animation::RemoveColorTags(std::string_view text) {
  std::string out;
  size_t i = 0;
  auto startsWith = [&text](size_t at, std::string_view prefix) {
    // Near the end of the text a prefix may no longer fit; this keeps the loop below inside the
    // text.
    if (at + prefix.size() > text.size()) return false;
    for (size_t k = 0; k < prefix.size(); ++k)
      if (std::tolower(static_cast<unsigned char>(text[at + k])) != prefix[k]) return false;
    return true;
  };
  while (i < text.size()) {
    if (startsWith(i, "</color>")) {
      i += 8;
      continue;
    }
    if (startsWith(i, "<color=")) {
      // A colour tag that is never closed is copied out like ordinary characters.
      const size_t close = text.find('>', i);
      if (close != std::string_view::npos) {
        i = close + 1;
        continue;
      }
    }
    out += text[i++];
  }
  return out;
}

std::string Animation::Frame(std::string_view text, size_t shown) {
  if (shown >= text.size()) return std::string(text);
  return std::string(text.substr(0, shown)) + "<alpha=#00>" + RemoveColorTags(text.substr(shown));
}

namespace {
// The length of the UTF-8 character that starts at `at`: its lead byte and the continuation bytes
// after it, so a typed frame never ends inside a character.
size_t CharacterLength(const std::string& text, size_t at) {
  size_t end = at + 1;
  while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
  return end - at;
}
}  // namespace

engine::Routine Animation::Text(engine::Node* label, std::string text) {
  engine::Ref<engine::Node> target(label);
  size_t i = 0;      // bytes of `text` shown
  size_t typed = 0;  // characters shown, tags included, for the key clicks
  while (true) {
    if (!target) co_return;
    // Tags appear whole, however many stand in a row; an unclosed "<" shows the rest at once.
    while (i < text.size() && text[i] == '<') {
      const size_t close = text.find('>', i);
      const size_t end = close == std::string::npos ? text.size() : close + 1;
      typed += end - i;
      i = end;
    }
    if (i >= text.size()) {
      Display::SetText(target, text);
      co_return;
    }
    Display::SetText(target, Frame(text, i));
    if (typed % 5 == 0) AudioManager::PlaySound("Keyboard", true);
    co_await engine::Wait(0.015);
    i += CharacterLength(text, i);
    ++typed;
  }
}
