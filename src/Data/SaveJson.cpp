/*
 * Reads single fields out of saved JSON and adds to saved lists and counters within fixed caps.
 * Each reader looks its key up with Find, leaves the field alone when the key is absent, and
 * otherwise checks type and size; a failure goes through Fail, which builds the path with Join.
 * The result is a bool, so callers can chain reads with && and stop at the first error.
 */
#include "Data/SaveJson.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"

// A top-level field has an empty path and gets no leading dot: "" and "seed" give "seed", while
// "crew[1]" and "health" give "crew[1].health".
std::string SaveJson::Join(const std::string& path, std::string_view key) {
  if (path.empty()) return std::string(key);
  return path + "." + std::string(key);
}

bool SaveJson::Add(std::vector<std::string>& list, std::string_view name, std::string_view what,
                   std::size_t max) {
  // With a cap of 256 the 256th entry still fits and the 257th is refused.
  if (list.size() >= max) {
    engine::Log::Warning("Not adding ", name, " to the ", what, ": it already holds the ", max,
                         " entries a save can keep");
    return false;
  }
  list.emplace_back(name);
  return true;
}

// The duplicate test comes first, so a name already in a full list returns false without a
// warning. Callers cannot tell the two refusals apart by the result.
bool SaveJson::AddOnce(std::vector<std::string>& list, std::string_view name, std::string_view what,
                       std::size_t max) {
  if (std::find(list.begin(), list.end(), name) != list.end()) return false;
  return Add(list, name, what, max);
}

void SaveJson::AddCount(int& counter, int n) {
  // In 64 bits so that neither the sum nor a negative `n` can overflow.
  const long long sum = static_cast<long long>(counter) + n;
  // A counter of 99,999,990 plus 20 stops at 100,000,000, and 5 plus -8 stops at 0.
  counter = static_cast<int>(std::clamp<long long>(sum, 0, maxCount));
}

// The pointer refers into `object`, so it is valid only while that object lives unchanged.
const SaveJson::Json* SaveJson::Find(const Json& object, std::string_view key) {
  auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

bool SaveJson::Fail(const std::string& path, std::string_view key, std::string_view message,
                    std::string& error) {
  error = Join(path, key) + ": " + std::string(message);
  return false;
}

bool SaveJson::TooLong(const std::string& path, std::string_view key, std::size_t maxCount,
                       std::string& error) {
  return Fail(path, key, "more than " + std::to_string(maxCount) + " entries", error);
}

bool SaveJson::Read(const Json& object, std::string_view key, int& field, const std::string& path,
                    std::string& error) {
  const Json* value = Find(object, key);
  if (!value) return true;
  // Unsigned values are tested first because is_number_integer is true for them as well, and one
  // above the signed 64-bit range would turn negative in the second branch. 3000000000 is refused
  // here as out of range; 2.0 is stored as a float and falls through to the last error.
  if (value->is_number_unsigned()) {
    const auto u = value->get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
      return Fail(path, key, "number out of range", error);
    field = static_cast<int>(u);
    return true;
  }
  if (value->is_number_integer()) {
    const auto i = value->get<std::int64_t>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max())
      return Fail(path, key, "number out of range", error);
    field = static_cast<int>(i);
    return true;
  }
  return Fail(path, key, "expected a whole number", error);
}

// The range is tested on the field after the plain read, so when the key is absent the value
// already in the field must lie within it too.
bool SaveJson::Read(const Json& object, std::string_view key, int& field, const std::string& path,
                    std::string& error, int min, int max) {
  if (!Read(object, key, field, path, error)) return false;
  if (field < min || field > max)
    return Fail(path, key, "outside " + std::to_string(min) + " to " + std::to_string(max), error);
  return true;
}

bool SaveJson::Read(const Json& object, std::string_view key, bool& field, const std::string& path,
                    std::string& error) {
  const Json* value = Find(object, key);
  if (!value) return true;
  if (!value->is_boolean()) return Fail(path, key, "expected true or false", error);
  field = value->get<bool>();
  return true;
}

bool SaveJson::Read(const Json& object, std::string_view key, std::string& field, const std::string& path,
                    std::string& error) {
  const Json* value = Find(object, key);
  if (!value) return true;
  if (!value->is_string()) return Fail(path, key, "expected a text", error);
  // Measured through a reference, so an overlong text is refused before it is copied. The limit
  // counts bytes, not characters: 1024 pass, 1025 do not.
  if (value->get_ref<const std::string&>().size() > maxText)
    return Fail(path, key, "a text longer than " + std::to_string(maxText) + " bytes", error);
  field = value->get<std::string>();
  return true;
}

bool SaveJson::Read(const Json& object, std::string_view key, std::vector<std::string>& field,
                    const std::string& path, std::string& error, std::size_t maxCount) {
  const Json* value = Find(object, key);
  if (!value) return true;
  if (!value->is_array()) return Fail(path, key, "expected a list of texts", error);
  // Checked before the reserve below, so an oversized list costs no memory here.
  if (value->size() > maxCount) return TooLong(path, key, maxCount, error);
  // Collected aside and moved in at the end, so a bad element halfway through leaves the field as
  // it was.
  std::vector<std::string> result;
  result.reserve(value->size());
  for (const auto& element : *value) {
    if (!element.is_string()) return Fail(path, key, "expected a list of texts", error);
    if (element.get_ref<const std::string&>().size() > maxText)
      return Fail(path, key, "a text longer than " + std::to_string(maxText) + " bytes", error);
    result.push_back(element.get<std::string>());
  }
  field = std::move(result);
  return true;
}
