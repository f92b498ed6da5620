#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One thing wrong with the content: the file it is in, the field (empty for the whole file) and what.
struct ContentProblem {
  std::string file;
  std::string field;
  std::string message;

  std::string ToString() const;
};

// Collects the problems met while loading content. Every problem is also logged as an error when
// it is added, so a broken record never passes unnoticed even when nobody reads the list.
class ContentProblems {
 public:
  void Add(std::string file, std::string field, std::string message);
  const std::vector<ContentProblem>& All() const { return problems_; }
  std::size_t Count() const { return problems_.size(); }
  bool Empty() const { return problems_.empty(); }

 private:
  std::vector<ContentProblem> problems_;
};

}  // namespace engine
