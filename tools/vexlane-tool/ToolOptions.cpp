/*
 * Splits a command's arguments into named options and plain words, and answers lookups on the
 * result. Parse reports trouble through the error field, so callers must test it before using the
 * rest.
 */
#include "ToolOptions.h"

#include <algorithm>
#include <stdexcept>
#include <system_error>

ToolOptions ToolOptions::Parse(int argc, char** argv, int first, const std::vector<std::string>& withValue) {
  ToolOptions result;
  for (int i = first; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind("--", 0) != 0) {
      result.arguments.push_back(arg);
      continue;
    }
    const std::string name = arg.substr(2);
    if (std::find(withValue.begin(), withValue.end(), name) == withValue.end()) {
      result.error = "unknown option " + arg;
      return result;
    }
    if (i + 1 >= argc) {
      result.error = "option " + arg + " needs a value";
      return result;
    }
    // Takes the next argument whatever it looks like, even one starting with "--"; a repeated
    // option keeps its last value.
    result.options[name] = argv[++i];
  }
  return result;
}

std::optional<std::string> ToolOptions::Get(const std::string& name) const {
  auto it = options.find(name);
  if (it == options.end()) return std::nullopt;
  return it->second;
}

std::filesystem::path ToolOptions::Resources() const {
  if (auto given = Get("resources")) return *given;
  std::error_code error;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return "resources";
  // A tool at /opt/bin/tool gives /opt/resources.
  return (exe.parent_path() / ".." / "resources").lexically_normal();
}

// For "3-7" the dash is at 1 and stoll must use exactly that 1 character, then all of "7". A
// single "5" gives first = last = 5. "-5" has nothing before its dash, so stoll throws and the
// result is false. first and last may already be changed when false is returned.
bool ToolOptions::ReadRange(const std::string& text, long long lowest, long long highest, long long& first,
                            long long& last) {
  const size_t dash = text.find('-');
  try {
    size_t used = 0;
    first = std::stoll(text.substr(0, dash), &used);
    if (used != (dash == std::string::npos ? text.size() : dash)) return false;
    last = first;
    if (dash != std::string::npos) {
      const std::string rest = text.substr(dash + 1);
      last = std::stoll(rest, &used);
      if (used != rest.size()) return false;
    }
  } catch (const std::exception&) {
    return false;
  }
  return first >= lowest && last >= first && last <= highest;
}
