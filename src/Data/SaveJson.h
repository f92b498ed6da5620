#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

// Reading rules shared by the saved records: a key that is present sets its field, an absent key
// leaves the default, an unknown key is ignored. A present key of the wrong type is an error: the
// error text names the field's path ("standardData.crew[1].health").
//
// Lists and texts are capped far above what a run reaches, so that an edited file cannot make the
// game build millions of cards: a deck grows by at most a few dozen cards per shop visit over
// fifteen visits, the shop shows six cards and four vouchers, and every other list holds names of
// content (classes, heroes, implants, tutorials) of which there are a few dozen.
class SaveJson {
 public:
  using Json = nlohmann::ordered_json;

  static constexpr std::size_t maxText = 1024;
  static constexpr std::size_t maxNames = 256;
  static constexpr std::size_t maxDeck = 1000;
  static constexpr std::size_t maxShopStock = 16;
  // Counters (credits, coins, experience, damage, turns): far above any run, and far enough below
  // the int limit that what a battle adds never overflows.
  static constexpr int maxCount = 100'000'000;

  static bool Read(const Json& object, std::string_view key, int& field, const std::string& path,
                   std::string& error);
  // A number that must lie in [min, max].
  static bool Read(const Json& object, std::string_view key, int& field, const std::string& path,
                   std::string& error, int min, int max);
  static bool Read(const Json& object, std::string_view key, bool& field, const std::string& path,
                   std::string& error);
  static bool Read(const Json& object, std::string_view key, std::string& field, const std::string& path,
                   std::string& error);
  static bool Read(const Json& object, std::string_view key, std::vector<std::string>& field,
                   const std::string& path, std::string& error, std::size_t maxCount = maxNames);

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
                       const std::string& path, std::string& error, std::size_t maxCount) {
    const Json* value = Find(object, key);
    if (!value) return true;
    if (!value->is_array()) return Fail(path, key, "expected a list", error);
    if (value->size() > maxCount) return TooLong(path, key, maxCount, error);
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

  // The game's own additions to saved lists and counters keep within these caps, so that a save it
  // writes always loads again. Adds `name` to `list` once; false when it is there already or, with
  // a log line naming `what`, when the list is full.
  static bool AddOnce(std::vector<std::string>& list, std::string_view name, std::string_view what,
                      std::size_t max = maxNames);
  // Adds `name` even when the list holds it (a deck holds copies); false, logged, when full.
  static bool Add(std::vector<std::string>& list, std::string_view name, std::string_view what,
                  std::size_t max = maxNames);
  // Adds `n` to a counter, which stays within 0 to maxCount.
  static void AddCount(int& counter, int n);

  static std::string Join(const std::string& path, std::string_view key);
  // Sets `error` to "<path>.<key>: <message>" and returns false.
  static bool Fail(const std::string& path, std::string_view key, std::string_view message,
                   std::string& error);

 private:
  static bool TooLong(const std::string& path, std::string_view key, std::size_t maxCount,
                      std::string& error);
  static const Json* Find(const Json& object, std::string_view key);
};
