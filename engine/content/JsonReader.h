#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/ContentProblems.h"

namespace engine {

// Enumerations are written by name in content files; each enumeration lists its names once.
template <typename E>
struct EnumName {
  std::string_view name;
  E value;
};
template <typename E>
using EnumTable = std::span<const EnumName<E>>;

template <typename E>
std::optional<E> EnumFromName(EnumTable<E> table, std::string_view name) {
  for (const auto& entry : table)
    if (entry.name == name) return entry.value;
  return std::nullopt;
}

template <typename E>
std::string_view EnumToName(EnumTable<E> table, E value) {
  for (const auto& entry : table)
    if (entry.value == value) return entry.name;
  return {};
}

class JsonReader;

// One content record being read: the file it came from, whether anything in it was wrong, and which
// fields were asked for, so that a misspelt field is reported instead of silently ignored.
class JsonRecord {
 public:
  JsonRecord(const nlohmann::json& root, std::string file, ContentProblems& problems);

  JsonReader Root();
  const std::string& File() const { return file_; }
  bool Failed() const { return failed_; }
  // Reports the problem under this record's file and marks the record as broken.
  void Fail(std::string_view field, std::string message);
  // Reports every field of the record that no reader asked for.
  void ReportUnknownFields();
  // The range of every whole number read without a range of its own (all of `int` unless set).
  void SetWholeNumberRange(int min, int max);

 private:
  friend class JsonReader;
  void ReportUnknown(const nlohmann::json& value, const std::string& path);

  const nlohmann::json& root_;
  std::string file_;
  ContentProblems& problems_;
  bool failed_ = false;
  int wholeMin_ = std::numeric_limits<int>::min();
  int wholeMax_ = std::numeric_limits<int>::max();
  std::unordered_set<std::string> used_;
};

// Reads the fields of one JSON object of a record. Every read names the field; a field of the wrong
// type is reported with its path ("effects[1].damage") and the fallback is returned.
class JsonReader {
 public:
  JsonReader(JsonRecord& record, const nlohmann::json& value, std::string path);

  bool Has(std::string_view key) const;
  // The raw value of a field, marked as read; null when the field is absent or null.
  const nlohmann::json* Get(std::string_view key);

  // A number outside its range is reported and the fallback is returned. Without a range, a whole
  // number keeps to the record's (SetWholeNumberRange) and any other number is taken as it is.
  int Int(std::string_view key, int fallback = 0);
  int Int(std::string_view key, int fallback, int min, int max);
  float Float(std::string_view key, float fallback = 0);
  float Float(std::string_view key, float fallback, float min, float max);
  bool Bool(std::string_view key, bool fallback = false);
  std::string String(std::string_view key, std::string_view fallback = {});
  std::vector<std::string> StringList(std::string_view key);
  // A field that must be present (reported when it is not).
  std::string RequiredString(std::string_view key);

  template <typename E>
  E Enum(std::string_view key, EnumTable<E> table, E fallback) {
    const nlohmann::json* value = Get(key);
    if (!value) return fallback;
    if (!value->is_string()) {
      Error(key, "expected the name of a value");
      return fallback;
    }
    const auto name = value->get_ref<const std::string&>();
    if (auto found = EnumFromName(table, name)) return *found;
    std::string known;
    for (const auto& entry : table) known += (known.empty() ? "" : ", ") + std::string(entry.name);
    Error(key, "unknown value \"" + name + "\" (one of: " + known + ")");
    return fallback;
  }

  // A nested object; none (reported) when the field holds something else, none (quietly) when absent.
  std::optional<JsonReader> Object(std::string_view key);
  // A reader for an object that is element `index` of the array field `key`.
  JsonReader Element(std::string_view key, std::size_t index, const nlohmann::json& element);
  // The elements of an array field; empty (reported) when the field is not an array.
  std::vector<const nlohmann::json*> Array(std::string_view key);

  void Error(std::string_view key, std::string message);
  std::string FieldPath(std::string_view key) const;
  const std::string& Path() const { return path_; }
  JsonRecord& Record() { return *record_; }
  const nlohmann::json& Value() const { return *value_; }

 private:
  JsonRecord* record_;
  const nlohmann::json* value_;
  std::string path_;
};

}  // namespace engine
