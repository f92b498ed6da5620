/*
 * Reads typed fields out of a parsed JSON record and gathers what is wrong with it instead of
 * stopping at the first fault. The typed reads go through Get, which notes the field's path in the
 * set kept by the record; nested readers share that record and extend the path. A bad value goes
 * through Error to JsonRecord::Fail, which marks the record failed, and the caller receives a
 * fallback. ReportUnknownFields then walks the whole tree against the noted paths, so it has to
 * run after the last read, and Failed is final only after it.
 */
#include "engine/content/JsonReader.h"

#include <limits>
#include <sstream>

namespace engine {

JsonRecord::JsonRecord(const nlohmann::json& root, std::string file, ContentProblems& problems)
    : root_(root), file_(std::move(file)), problems_(problems) {}

// The reader keeps a pointer to this record, so the record must outlive it and every reader made
// from it.
JsonReader JsonRecord::Root() {
  return JsonReader(*this, root_, "");
}

void JsonRecord::Fail(std::string_view field, std::string message) {
  failed_ = true;
  problems_.Add(file_, std::string(field), std::move(message));
}

void JsonRecord::ReportUnknownFields() {
  ReportUnknown(root_, "");
}

// Paths are built here exactly as FieldPath and Element build them, for example
// "effects[1].damage"; if the spellings differed, fields that were read would be reported as
// unknown.
void JsonRecord::ReportUnknown(const nlohmann::json& value, const std::string& path) {
  if (value.is_object()) {
    for (const auto& [key, child] : value.items()) {
      std::string childPath = path.empty() ? key : path + "." + key;
      if (!used_.contains(childPath)) {
        Fail(childPath, "unknown field");
        // One report covers the whole subtree, so the children of an unknown object are not listed
        // as well.
        continue;
      }
      ReportUnknown(child, childPath);
    }
  } else if (value.is_array()) {
    for (std::size_t i = 0; i < value.size(); ++i)
      ReportUnknown(value[i], path + "[" + std::to_string(i) + "]");
  }
}

JsonReader::JsonReader(JsonRecord& record, const nlohmann::json& value, std::string path)
    : record_(&record), value_(&value), path_(std::move(path)) {}

std::string JsonReader::FieldPath(std::string_view key) const {
  if (path_.empty()) return std::string(key);
  return path_ + "." + std::string(key);
}

// Leaves the field unmarked, so a field that is only tested with Has still counts as unknown.
bool JsonReader::Has(std::string_view key) const {
  if (!value_->is_object()) return false;
  auto it = value_->find(key);
  return it != value_->end() && !it->is_null();
}

const nlohmann::json* JsonReader::Get(std::string_view key) {
  if (!value_->is_object()) return nullptr;
  auto it = value_->find(key);
  if (it == value_->end()) return nullptr;
  // Marked before the null check, so a field written as null counts as read although the caller
  // gets its fallback.
  record_->used_.insert(FieldPath(key));
  if (it->is_null()) return nullptr;
  return &*it;
}

void JsonReader::Error(std::string_view key, std::string message) {
  record_->Fail(FieldPath(key), std::move(message));
}

void JsonRecord::SetWholeNumberRange(int min, int max) {
  wholeMin_ = min;
  wholeMax_ = max;
}

int JsonReader::Int(std::string_view key, int fallback) {
  return Int(key, fallback, record_->wholeMin_, record_->wholeMax_);
}

int JsonReader::Int(std::string_view key, int fallback, int min, int max) {
  const nlohmann::json* value = Get(key);
  if (!value) return fallback;
  if (!value->is_number_integer()) {
    Error(key, "expected a whole number");
    return fallback;
  }
  // Unsigned values beyond the signed range are out of every range.
  const bool huge = value->is_number_unsigned() &&
                    value->get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max());
  // Converting a huge unsigned value would wrap: 18446744073709551615 would become -1 and could
  // pass a range that includes -1. The 0 is only a placeholder, since huge already fails the range
  // test.
  const std::int64_t number = huge ? 0 : value->get<std::int64_t>();
  const bool inRange = !huge && number >= min && number <= max;
  if (!inRange) {
    Error(key, value->dump() + " is outside " + std::to_string(min) + " to " + std::to_string(max));
    return fallback;
  }
  return static_cast<int>(number);
}

float JsonReader::Float(std::string_view key, float fallback) {
  // The limits are those of finite floats, so 1e39 is reported rather than turned into infinity.
  return Float(key, fallback, -std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
}

float JsonReader::Float(std::string_view key, float fallback, float min, float max) {
  const nlohmann::json* value = Get(key);
  if (!value) return fallback;
  if (!value->is_number()) {
    Error(key, "expected a number");
    return fallback;
  }
  // Compared as a double, so the range is checked before narrowing can round or overflow the
  // value.
  const double number = value->get<double>();
  if (number < min || number > max) {
    std::ostringstream range;
    range << min << " to " << max;
    Error(key, value->dump() + " is outside " + range.str());
    return fallback;
  }
  return static_cast<float>(number);
}

bool JsonReader::Bool(std::string_view key, bool fallback) {
  const nlohmann::json* value = Get(key);
  if (!value) return fallback;
  if (!value->is_boolean()) {
    Error(key, "expected true or false");
    return fallback;
  }
  return value->get<bool>();
}

std::string JsonReader::String(std::string_view key, std::string_view fallback) {
  const nlohmann::json* value = Get(key);
  if (!value) return std::string(fallback);
  if (!value->is_string()) {
    Error(key, "expected a text");
    return std::string(fallback);
  }
  return value->get<std::string>();
}

std::string JsonReader::RequiredString(std::string_view key) {
  if (!Has(key)) {
    // Has marks nothing, so this call marks a field that is present but null; otherwise it would
    // be reported both as missing and as unknown.
    Get(key);
    Error(key, "missing");
    return {};
  }
  return String(key);
}

std::vector<std::string> JsonReader::StringList(std::string_view key) {
  std::vector<std::string> result;
  for (const nlohmann::json* element : Array(key)) {
    if (!element->is_string()) {
      Error(key, "expected a list of texts");
      // One wrong element discards the whole list, including the texts already collected.
      return {};
    }
    result.push_back(element->get<std::string>());
  }
  return result;
}

// The pointers refer into the record's JSON, so they are valid only while that document lives
// unchanged.
std::vector<const nlohmann::json*> JsonReader::Array(std::string_view key) {
  std::vector<const nlohmann::json*> result;
  const nlohmann::json* value = Get(key);
  if (!value) return result;
  if (!value->is_array()) {
    Error(key, "expected a list");
    return result;
  }
  result.reserve(value->size());
  for (const auto& element : *value) result.push_back(&element);
  return result;
}

std::optional<JsonReader> JsonReader::Object(std::string_view key) {
  const nlohmann::json* value = Get(key);
  if (!value) return std::nullopt;
  if (!value->is_object()) {
    Error(key, "expected an object");
    return std::nullopt;
  }
  return JsonReader(*record_, *value, FieldPath(key));
}

// The index must be the element's real position in the array, because ReportUnknown counts
// positions itself when it looks up the paths.
JsonReader JsonReader::Element(std::string_view key, std::size_t index, const nlohmann::json& element) {
  return JsonReader(*record_, element, FieldPath(key) + "[" + std::to_string(index) + "]");
}

}  // namespace engine
