#pragma once

#include <array>
#include <string>
#include <vector>

#include "Data/RunRecord.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

// The runs played lately, newest first, a page at a time; picking one opens its summary.
class HistoryScreen : public engine::Component {
 public:
  static constexpr std::size_t kRowsPerPage = 8;

  std::array<engine::Ref<engine::Node>, kRowsPerPage> rows;  // buttons, each with a "Label"
  engine::Ref<engine::Node> emptyText;
  engine::Ref<engine::Node> pageText;
  engine::Ref<engine::Node> previousButton;
  engine::Ref<engine::Node> nextButton;
  engine::Ref<engine::Node> backButton;

  std::vector<RunRecord> runs;
  int page = 0;

  void Start() override;
  void ShowPage(int index);
  // The summary of run `index` (newest is 0).
  void Open(std::size_t index);
  void Back();
  int GetPageCount() const;

  // One line of the list: "2026-12-25 21:30  Lost  Sector 2, battle 3  Nova, Ryder, Rush  Seed 42".
  static std::string RowText(const RunRecord& run);

 private:
  bool leaving_ = false;
};
