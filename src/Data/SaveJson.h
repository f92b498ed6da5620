#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

// Reading rules shared by the saved records: a key that is present sets its field, an absent key
// leaves the default, an unknown key is ignored. A present key of the wrong type is an error: the
// error text names the field's path ("standardData.crew[1].health").
class SaveJson {
 public:
  using Json = nlohmann::ordered_json;

  static bool Read(const Json& object, std::string_view key, int& field, const std::string& path,
                   std::string& error);
  static bool Read(const Json& object, std::string_view key, bool& field, const std::string& path,
                   std::string& error);
  static bool Read(const Json& object, std::string_view key, std::string& field, const std::string& path,
                   std::string& error);
  static bool Read(const Json& object, std::string_view key, std::vector<std::string>& field,
                   const std::string& path, std::string& error);

  // An embedded record: calls `field.FromJson` on the nested object.
  template <typename Record>
  static bool ReadRecord(const Json& object, std::string_view key, Record& field, const std::string& path,
                         std::string& error) {
    const Json* value = Find(object, key);
    if (!value) return true;
    if (!value->is_object()) return Fail(path, key, "expected an object", error);
    return field.FromJson(*value, Join(path, key), error);
  }

  template <typename Record>
  static bool ReadList(const Json& object, std::string_view key, std::vector<Record>& field,
                       const std::string& path, std::string& error) {
    const Json* value = Find(object, key);
    if (!value) return true;
    if (!value->is_array()) return Fail(path, key, "expected a list", error);
    std::vector<Record> result;
    result.reserve(value->size());
    for (std::size_t i = 0; i < value->size(); ++i) {
      const Json& element = (*value)[i];
      const std::string elementPath = Join(path, key) + "[" + std::to_string(i) + "]";
      if (!element.is_object()) {
        error = elementPath + ": expected an object";
        return false;
      }
      Record record;
      if (!record.FromJson(element, elementPath, error)) return false;
      result.push_back(std::move(record));
    }
    field = std::move(result);
    return true;
  }

  static std::string Join(const std::string& path, std::string_view key);

 private:
  static const Json* Find(const Json& object, std::string_view key);
  static bool Fail(const std::string& path, std::string_view key, std::string_view message,
                   std::string& error);
};
