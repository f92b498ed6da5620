#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The arguments of one command: "--name value" options and the plain arguments in order.
struct ToolOptions {
  std::map<std::string, std::string> options;
  std::vector<std::string> arguments;
  std::string error;  // set when the arguments could not be read

  // `withValue` lists the options that take a value; every other "--x" is refused.
  static ToolOptions Parse(int argc, char** argv, int first, const std::vector<std::string>& withValue);
  std::optional<std::string> Get(const std::string& name) const;
  // "A-B" or "A" into first and last, both within lowest..highest and in order.
  static bool ReadRange(const std::string& text, long long lowest, long long highest, long long& first,
                        long long& last);

  // The content folder: --resources, else the built resources next to the tool.
  std::filesystem::path Resources() const;
};
