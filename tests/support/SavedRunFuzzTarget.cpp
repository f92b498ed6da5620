/*
 * Turns a string of bytes into one damaged save and plays it through the game's own loading code
 * and three scenes of a headless world. The bytes are read as choices: which seed save to copy,
 * which values to change and how, and whether the screen reader is on. The constructor sets up the
 * costly parts once and each Run reuses that world, so Run empties the data folder, reseeds the
 * random numbers and replaces the screen reader before it loads. The edited save is enciphered
 * with the key the seeds are read with, so the edits reach the loader behind the cipher.
 */
#include "support/SavedRunFuzzTarget.h"

#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <limits>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Data/StoredData.h"
#include "Scenes/BattleScene.h"
#include "Scenes/GameServices.h"
#include "Scenes/NewsScene.h"
#include "Scenes/ShopScene.h"
#include "Utils/SaveSystem.h"
#include "engine/access/RecordingScreenReader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/InputService.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIContext.h"
#include "support/DataFixtures.h"

namespace datatest {

namespace {

using Json = nlohmann::ordered_json;

// Unlike assert, this also stops a build with NDEBUG. The abort runs no destructors, so a
// temporary folder made by then stays on disk.
void Require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "saved run fuzz: %s\n", what);
  std::abort();
}

// Reads the fuzzer's bytes as choices; past the end every choice is 0.
class Choices {
 public:
  Choices(const uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  // Takes just enough bytes to hold bound - 1, high byte first, and reduces them by modulo: bound
  // 42 takes one byte, and 200 gives 200 % 42 = 32; bound 1000 takes two, and 0x12 0x34 gives 4660
  // % 1000 = 660. A bound of 0 or 1 takes none and gives 0, so a caller that draws an index must
  // know that its list has entries.
  uint32_t Next(uint32_t bound) {
    if (bound <= 1) return 0;
    uint32_t value = 0;
    for (uint32_t span = bound - 1; span; span >>= 8) value = (value << 8) | (at_ < size_ ? data_[at_++] : 0);
    return value % bound;
  }
  uint32_t Raw() { return Next(0xFFFFFFFFu); }

 private:
  const uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every value in the tree with the object that holds it (null for the root), so that an edit can
// pick one. Plain pointers, not JSON pointers: an input makes up to eight edits of a tree of a few
// thousand values, and building a path string for every value took longer than playing the save.
struct Place {
  Json* value;
  Json* parent;
  const std::string* key;  // in an object parent; null in an array
};

}  // namespace

// What stays the same from one input to the next: the world with the shipped content and every
// scene registered, the seed saves and the names found in them.
struct SavedRunFuzz::Stage {
  Stage(const std::filesystem::path& resources, const std::filesystem::path& seeds) {
    // In memory where there is a memory file system: each played save writes the settings and the
    // run a few times, and a flush to a disk that builds share can take longer than the play.
    std::string pattern = std::filesystem::is_directory("/dev/shm") ? "/dev/shm/vexlane-runfuzz-XXXXXX"
                                                                    : "/tmp/vexlane-runfuzz-XXXXXX";
    Require(mkdtemp(pattern.data()) != nullptr, "no temporary folder");
    folder = pattern.c_str();
    previousPlatform = engine::Platform::Install(std::make_unique<FixedPlatform>(folder));
    previousSink = engine::Log::SetSink([this](engine::LogLevel, std::string_view line) {
      if (logging) log.emplace_back(line);
    });
    world.GetService<engine::UIContext>();
    world.GetService<engine::EventSystem>();
    world.GetService<engine::InputService>().SetResourcesFolder(resources);
    Require(world.GetService<GameServices>().Load(resources), "no shipped content");
    world.GetService<GameServices>().RegisterScenes();

    const SaveSystem codec(folder, VEXLANE_SAVE_KEY);
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(seeds)) files.push_back(entry.path());
    // A directory lists its files in no promised order; sorted, the same input picks the same seed
    // on each run.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
      std::string error;
      const std::string text = ReadText(file);
      auto data = file.extension() == ".sav" ? codec.Decode(text, &error) : StoredData::FromText(text, error);
      if (data) saves.push_back(data->ToJson());
    }
    Require(!saves.empty(), "no valid seed save");
    std::set<std::string> found;
    for (const auto& save : saves) Collect(save, found);
    // The set has dropped duplicates and put the names in order, so an index depends on the seeds'
    // content alone. Text and Edit index this list unchecked, so the seeds must hold at least one
    // string.
    names.assign(found.begin(), found.end());
  }

  // Takes in strings at any depth, but not the keys of objects. A packed string goes in whole and
  // in pieces: "THE_PHANTOM|Armour|0|Haste" adds itself, THE_PHANTOM, Armour, 0 and Haste.
  static void Collect(const Json& value, std::set<std::string>& found) {
    if (value.is_string()) {
      const std::string& text = value.get_ref<const std::string&>();
      found.insert(text);
      // Layout entries are packed: their fields are names of their own.
      for (std::size_t start = 0, bar; start <= text.size(); start = bar + 1) {
        bar = std::min(text.find_first_of("|:", start), text.size());
        found.insert(text.substr(start, bar - start));
      }
    }
    if (value.is_structured())
      for (const auto& element : value) Collect(element, found);
  }

  // The sink holds a pointer to this object, so it has to go before the members do: they are
  // destroyed after this body, with log and logging ahead of world. The error code keeps a failed
  // removal from throwing out of a destructor.
  ~Stage() {
    engine::ScreenReader::Install(nullptr);
    engine::Log::SetSink(std::move(previousSink));
    engine::Platform::Install(std::move(previousPlatform));
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }

  std::filesystem::path folder;
  std::unique_ptr<engine::Platform> previousPlatform;
  engine::Log::Sink previousSink;
  engine::World world;
  std::vector<Json> saves;
  std::vector<std::string> names;
  std::vector<std::string> log;
  bool logging = false;
  std::vector<Place> places;  // kept from one edit to the next, so that it is not grown again
};

namespace {

// Lists a value before what it holds, so the root comes first and is what a choice of 0 picks. The
// key pointer leads into the parent itself, not to a copy.
void Places(Json& value, Json* parent, const std::string* key, std::vector<Place>& out) {
  out.push_back({&value, parent, key});
  if (value.is_object()) {
    for (auto it = value.begin(); it != value.end(); ++it) Places(it.value(), &value, &it.key(), out);
  } else if (value.is_array()) {
    for (auto& element : value) Places(element, &value, nullptr, out);
  }
}

// Half the cases take a value from the table, a quarter move the current one by -4 to +4 (10
// becomes 6 to 14) and a quarter use four raw bytes. The result is 64 bits wide because the table
// also has the two values just outside int32_t.
int64_t Number(Choices& in, int64_t current) {
  static const int64_t edges[] = {std::numeric_limits<int32_t>::min(),
                                  std::numeric_limits<int32_t>::min() + 1,
                                  -1000000,
                                  -1000,
                                  -17,
                                  -16,
                                  -5,
                                  -4,
                                  -3,
                                  -2,
                                  -1,
                                  0,
                                  1,
                                  2,
                                  3,
                                  4,
                                  5,
                                  6,
                                  7,
                                  8,
                                  9,
                                  10,
                                  11,
                                  12,
                                  15,
                                  16,
                                  17,
                                  20,
                                  99,
                                  100,
                                  999,
                                  1000,
                                  5080,
                                  65535,
                                  1 << 20,
                                  1 << 30,
                                  536870912,
                                  std::numeric_limits<int32_t>::max() / 4 + 1,
                                  std::numeric_limits<int32_t>::max() - 1,
                                  std::numeric_limits<int32_t>::max(),
                                  int64_t{std::numeric_limits<int32_t>::max()} + 1,
                                  int64_t{std::numeric_limits<int32_t>::min()} - 1};
  switch (in.Next(4)) {
    case 0:
    case 1:
      return edges[in.Next(static_cast<uint32_t>(std::size(edges)))];
    case 2:
      return current + static_cast<int64_t>(in.Next(9)) - 4;
    default:
      return static_cast<int32_t>(in.Raw());
  }
}

std::string Text(Choices& in, const std::vector<std::string>& names, const std::string& current) {
  static const char* const odd[] = {"",
                                    "0",
                                    "|",
                                    "||||",
                                    "BASIC|0|0",
                                    "BASIC|0|0|0|0",
                                    "|0|0|0",
                                    "THE_PHANTOM|0|0|0",
                                    "MERCER|0|0|0",
                                    ":",
                                    ":SOLD",
                                    "::DAMAGE",
                                    "\xC3\xA9",
                                    "standard",
                                    "quest",
                                    "NO_COLOR_CARDS:RED",
                                    "Clone",
                                    "TurnLimit"};
  static const char* const parts[] = {"DAMAGE", "CHARGE", "COST", "RED", "GREEN",
                                      "BLUE",   "YELLOW", "SOLD", "X"};
  const std::string& name = names[in.Next(static_cast<uint32_t>(names.size()))];
  switch (in.Next(6)) {
    case 0:
      return odd[in.Next(static_cast<uint32_t>(std::size(odd)))];
    case 1:
    case 2:
      return name;
    case 3: {
      // A card with upgrades, sold or not.
      std::string upgraded = in.Next(2) ? current : name;
      for (uint32_t n = 1 + in.Next(4); n > 0; --n)
        upgraded += std::string(":") + parts[in.Next(std::size(parts))];
      return upgraded;
    }
    case 4: {
      // One field of a packed entry replaced.
      std::vector<std::string> fields;
      // The loop also runs when start equals the length, which gives an empty text one empty field
      // and a text ending in '|' an empty last one. So there is at least one field to replace:
      // "BASIC|0|0|0" with field 1 set to NOVA becomes "BASIC|NOVA|0|0".
      for (std::size_t start = 0, bar; start <= current.size(); start = bar + 1) {
        bar = std::min(current.find('|', start), current.size());
        fields.push_back(current.substr(start, bar - start));
      }
      fields[in.Next(static_cast<uint32_t>(fields.size()))] = in.Next(3) ? name : "0";
      std::string joined;
      for (std::size_t i = 0; i < fields.size(); ++i) joined += (i ? "|" : "") + fields[i];
      return joined;
    }
    default:
      return std::string(in.Next(2) ? 1024 : 1025, 'x');
  }
}

std::size_t Length(Choices& in, std::size_t current) {
  static const std::size_t lengths[] = {0,  1,  2,  3,   4,   5,   8,   11,   12,  13,
                                        15, 16, 17, 255, 256, 257, 999, 1000, 1001};
  // One case in three moves the length by one: 5 becomes 4 or 6. An empty list goes to the table
  // instead, as current - 1 would wrap around in an unsigned type.
  if (in.Next(3) == 0 && current > 0) return current - 1 + 2 * in.Next(2);
  return lengths[in.Next(static_cast<uint32_t>(std::size(lengths)))];
}

// Changes one place of the save. The places are listed afresh for each edit, since the one before
// may have moved or freed the values they pointed at. A float, a null or an object stays as it is
// unless the change of type is drawn.
void Edit(Choices& in, Json& save, const std::vector<std::string>& names, std::vector<Place>& places) {
  places.clear();
  Places(save, nullptr, nullptr, places);
  const Place at = places[in.Next(static_cast<uint32_t>(places.size()))];
  Json& value = *at.value;
  // Now and then any value becomes one of another type, or its key goes.
  if (in.Next(16) == 0) {
    // The root has no parent and keeps its type. An input with no bytes ends here: its one edit
    // draws place 0, the root, and then 0 out of 16, so the first seed save is played unedited.
    if (!at.parent) return;
    if (at.parent->is_object() && in.Next(2)) {
      // Copied because at.key points into the very entry that erase destroys.
      const std::string key = *at.key;
      at.parent->erase(key);
      return;
    }
    static const Json others[] = {nullptr, "1", 1.5, Json::array(), Json::object(), true, -1};
    value = others[in.Next(static_cast<uint32_t>(std::size(others)))];
    return;
  }
  if (value.is_number_integer()) {
    value = Number(in, value.get<int64_t>());
  } else if (value.is_boolean()) {
    value = !value.get<bool>();
  } else if (value.is_string()) {
    value = Text(in, names, value.get<std::string>());
  } else if (value.is_array()) {
    const std::size_t length = Length(in, value.size());
    if (length < value.size()) {
      // Shortened from either end or in the middle.
      const std::size_t from = in.Next(static_cast<uint32_t>(value.size() - length + 1));
      Json kept = Json::array();
      for (std::size_t i = 0; i < value.size(); ++i)
        if (i < from || i >= from + value.size() - length) kept.push_back(value[i]);
      value = std::move(kept);
    } else {
      // Grown with copies of its own entries, or with names when it has none.
      while (value.size() < length) {
        // Only the first entry comes from names: the list is no longer empty on the next round, so
        // an empty list grown to 3 holds one name three times.
        if (value.empty())
          value.push_back(names[in.Next(static_cast<uint32_t>(names.size()))]);
        else
          value.push_back(value[in.Next(static_cast<uint32_t>(value.size()))]);
      }
      if (value.size() > 1 && in.Next(2)) {
        // The order in which the two draws read their bytes is unspecified, but both have the same
        // bound and a swap is symmetric, so an input gives the same list either way. Equal draws
        // change nothing.
        std::swap(value[in.Next(static_cast<uint32_t>(value.size()))],
                  value[in.Next(static_cast<uint32_t>(value.size()))]);
      }
    }
  }
}

void Play(engine::World& world, const char* scene, double seconds) {
  Require(world.GetService<engine::SceneManager>().Load(scene) != nullptr, "a scene does not open");
  world.Advance(seconds, 0.1);
}

}  // namespace

SavedRunFuzz::SavedRunFuzz(const std::filesystem::path& resources, const std::filesystem::path& seeds)
    : stage_(std::make_unique<Stage>(resources, seeds)) {}

SavedRunFuzz::~SavedRunFuzz() = default;

const std::filesystem::path& SavedRunFuzz::GetFolder() const {
  return stage_->folder;
}

void SavedRunFuzz::Run(const uint8_t* data, std::size_t size) {
  Stage& stage = *stage_;
  Choices in(data, size);
  Json save = stage.saves[in.Next(static_cast<uint32_t>(stage.saves.size()))];
  for (uint32_t edits = 1 + in.Next(8); edits > 0; --edits) Edit(in, save, stage.names, stage.places);
  const bool reader = in.Next(4) == 0;

  const SaveSystem files(stage.folder, VEXLANE_SAVE_KEY);
  for (const auto& entry : std::filesystem::directory_iterator(stage.folder))
    std::filesystem::remove_all(entry.path());
  {
    // The inner braces close the stream, which flushes the file before LoadStoredData reads it.
    std::ofstream out(files.GetPath(), std::ios::binary | std::ios::trunc);
    // With its default error handler dump throws on text that is not valid UTF-8; replace writes a
    // substitute character instead.
    out << files.EncryptString(save.dump(-1, ' ', false, Json::error_handler_t::replace));
  }

  engine::Random::Seed(7);
  engine::ScreenReader::Install(nullptr);
  engine::ScreenReader::Get().SetActive(reader, false);
  GameServices& services = stage.world.GetService<GameServices>();
  stage.log.clear();
  // Only lines logged during this one call are kept, so the last of them has to be the one that
  // gives the reason for a refusal.
  stage.logging = true;
  services.LoadStoredData();
  stage.logging = false;
  if (!std::filesystem::exists(files.GetPath())) {
    // Refused: kept aside, and the log line says why.
    Require(!stage.log.empty() && stage.log.back().find("kept as") != std::string::npos,
            "a refused save is not kept aside with a reason");
    ++refused;
    return;
  }
  // A save with a negative zone is loaded but not played, and its input adds to neither counter.
  if (services.GetSaveData().GetData().zone < 0) return;
  ++played;
  // Long enough for the news report to start typing, the battle to deal the crew's hero cards and
  // the shop to stock its shelves and save.
  Play(stage.world, NewsScene::kName, 0.5);
  // The scenes share one world and run in this order, so the battle and the shop start from the
  // state the scene before left.
  Play(stage.world, BattleScene::kName, 1.0);
  Play(stage.world, ShopScene::kName, 0.5);
}

}  // namespace datatest
