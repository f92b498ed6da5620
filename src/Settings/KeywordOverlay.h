#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

// The keyword glossary of the options menu: each keyword of the rules texts with what it does.
class KeywordOverlay : public engine::Component {
 public:
  // Each keyword's name and what it does, in the order the glossary lists them.
  struct Keyword {
    const char* name;
    const char* text;
  };
  static constexpr Keyword kKeywords[] = {
      {"KEYWORD_BLOCK", "KEYWORD_BLOCK_TEXT"},     {"BURN", "BURN_DESCRIPTION"},
      {"KEYWORD_FREEZE", "KEYWORD_FREEZE_TEXT"},   {"KEYWORD_CHARGES", "KEYWORD_CHARGES_TEXT"},
      {"KEYWORD_RANGE", "KEYWORD_RANGE_TEXT"},     {"KEYWORD_ENERGY", "KEYWORD_ENERGY_TEXT"},
      {"KEYWORD_BAN", "KEYWORD_BAN_TEXT"},         {"KEYWORD_LIMIT", "KEYWORD_LIMIT_TEXT"},
      {"KEYWORD_SHIELD", "KEYWORD_SHIELD_TEXT"},   {"KEYWORD_CLONE", "KEYWORD_CLONE_TEXT"},
      {"KEYWORD_LINK", "KEYWORD_LINK_TEXT"},       {"KEYWORD_SCRAMBLED", "KEYWORD_SCRAMBLED_TEXT"},
      {"KEYWORD_IMPLANT", "KEYWORD_IMPLANT_TEXT"},
  };
  // The glossary's template: each name in a light alert colour (the plain alert colour is too
  // dark to read on the panel), then its text; without the colour tags for the reader, which
  // would spell them out.
  static std::string Template(bool plain);
  // The page the glossary is laid out on, and its type size.
  static constexpr engine::Vec2 kPageSize{520, 236};
  static constexpr float kTextSize = 8;

  engine::Ref<engine::Node> text;
  engine::Ref<engine::Node> closeButton;

  void Start() override;
  void Open();
  void Close();
  bool IsOpen() const;
};
