/*
 * Checks the shipping content and prints what it holds and what is wrong with it in one summary.
 * RunContentCommand silences the log and runs ContentCheck, which loads the records, asks the
 * shared ContentChecker for its faults and then goes through its own checks in turn. Each check
 * adds lines to a report or a problem list, and a single problem makes the exit status 1. The uses
 * of effects are collected once and shared by the shop and coverage checks; the language check
 * first gathers the text keys and then looks them up in each language.
 */
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Cards/CardEffect.h"
#include "Cards/CardEffectRegistry.h"
#include "Cards/Effects/StandardEffects.h"
#include "Data/SaveData.h"
#include "Language/LanguageManager.h"
#include "ToolCommands.h"
#include "ToolOptions.h"
#include "Utils/CollectionManager.h"
#include "Utils/ContentChecker.h"
#include "engine/access/ScreenReader.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/InputService.h"

namespace {

// Fixed texts the screens and rules look up by key, besides the keys the records bring.
const char* const kFixedKeys[] = {
    "ADD_TO_DECK", "ARMOUR", "ATTACK", "ATTACKS", "BET", "BLOCK", "BOOST_ATTACK", "BOOST_HEALTH",
    "BOSS_SPOTTED", "BOTTOM", "BOTTOM_CREW", "BOTTOM_ENEMY", "BURN", "BURNT", "BURN_DESCRIPTION",
    "CANNOT_ATTACK", "CAN_ATTACK", "CARDS", "CARD_OBSCURED", "CHANGE", "CHANGE_COLOR_TO", "CHARGES", "CHOOSE",
    "CLASS", "COINS", "COLOR", "COLOR_DISABLED", "CREDITS", "DAMAGE_DEALT", "DAY_STREAK", "DEALERS_SCORE",
    "DUPLICATE_CARD", "D_TO_UNLOCK", "ENEMY_TURN", "ENERGY", "ENERGY_COST", "E_MORE_INFO", "EXPERT_EXPLAIN",
    "EXPERT_TOOLTIP", "FREE_SLOT", "FROZEN", "FURIOUS_ATTACK", "HARD_EXPLAIN", "HARD_TOOLTIP", "HEALTH",
    "HI_SCORE", "IMPLANT", "IMPLANTS_AVAILABLE", "IMPLANTS_EXPLAINED", "INCREASE_ONE_CHARGES",
    "INCREASE_ONE_DAMAGE", "INTRO_1", "INTRO_2", "INTRO_3", "INTRO_4", "JUNK_CHALLENGE", "KILLS", "LEVEL",
    "LOCKED", "MELEE_WEAPON", "MIDDLE", "MIDDLE_CREW", "MIDDLE_ENEMY", "MOST_LETHAL", "NIGHTMARE_EXPLAIN",
    "NIGHTMARE_TOOLTIP", "NOT_ENOUGH_ENERGY", "NO_COLOR", "NO_IMPLANT", "OFF", "ON", "PRICE", "PUNCHING_BAG",
    "RANGED_WEAPON", "REDUCE_ONE", "REMOVE", "ROBOT", "SECTOR", "SELECTED", "SELECT_AN_ITEM",
    "SELECT_TO_REMOVE", "SOLD", "STAY_TUNED", "TARGET", "THREE_LIMIT_REACHED", "TIME", "TOP", "TOP_CREW",
    "TOP_ENEMY", "TOTAL_CREDITS", "TOTAL_DAMAGE", "TOTAL_DEATHS", "TOTAL_KILLS", "TOUGH_BATTLE", "TURNS_LEFT",
    "TURN_CHALLENGE", "UNLOCKED_AT", "UPGRADE", "VICTORY", "VICTORY_MAX_DAMAGE", "VICTORY_MAX_KILLS",
    "VICTORY_TOTAL_TURNS", "XP_TILL", "YOUR_SCORE", "YOUR_TURN",
    // labels and pop-ups of the built screens
    "CHOOSE_ONE_ITEM", "CONTINUE", "DONE", "END_TURN", "FINISH_SELECTION", "TUTORIAL_DRAW_CARD",
    "TUTORIAL_ENEMY_ATTACK", "TUTORIAL_ENERGY", "TUTORIAL_START", "WASTED",
    // the crew and quest screens
    "BACK", "CHALLENGE", "CLASS_CARDS", "CLOSE", "DIFFICULTY", "EDIT_CREW", "INFO", "NEW_GAME",
    "NORMAL_EXPLAIN", "PICK_CREW", "QUEST", "QUEST_DAY", "QUEST_INFO", "START", "STARTING_DECK", "UNLOCK",
    // the news screen, the boss preview, the deck and crew views and the implant overlays
    "BOSS", "BOSS_INFO", "CANCEL", "CHOOSE_IMPLANT", "CREW", "DECK", "DEFEATED", "FIGHT", "HENCHMEN",
    "INJURED", "INSTALL", "LANE_NEWS", "NEXT", "NO_IMPLANTS_WAITING", "REPLACE_IMPLANT_SURE", "XP",
    // settings, options menu and credits
    "BOSSES_DEFEATED", "COLOR_LABELS", "CREDITS_ART", "CREDITS_ART_BY", "CREDITS_DESIGN", "CREDITS_DESIGN_BY",
    "CREDITS_FONTS", "CREDITS_FONTS_BY", "CREDITS_MUSIC", "CREDITS_MUSIC_BY", "CREDITS_THE_END",
    "CREW_HIGHLIGHTS", "CREW_STATS", "END_GAME", "EXPERT", "HARD", "KEYWORDS", "LEAVE_RUN", "MUSIC",
    "NIGHTMARE", "NORMAL", "OPTIONS", "RANK", "RESUME", "SCORE", "SCREEN_FILTER", "SCREEN_READER",
    "SCREEN_READER_KEYS", "SETTINGS", "SKIP", "SOUND_EFFECTS", "THANKS_FOR_PLAYING", "VOLUME_DOWN",
    "VOLUME_UP",
    // the shop, its deck-editing overlay and the blackjack table
    "BUST", "CARDS_TAB", "CONFIRM", "HIT", "LEAVE", "LEAVE_SHOP_SURE", "PLACE_BET", "REROLL", "SHOP", "STAY",
    "STICK", "TUTORIAL_IMPLANT_1", "TUTORIAL_IMPLANT_2", "TUTORIAL_SHOP_1", "TUTORIAL_SHOP_2", "VOUCHERS_TAB",
    "YOU_WIN",
    // the start screen and the intro
    "COMMUNITY", "LANGUAGE", "QUIT", "TAGLINE"};

// Sound names the game plays by name.
const char* const kSounds[] = {"ArmWeapon", "Booing",   "Button",  "Buy",       "Card",  "Cheer",
                               "CostDown",  "Death",    "Discard", "EnergyUp",  "Error", "Gadget",
                               "Heal",      "Keyboard", "LevelUp", "Lightning", "Place", "Popup",
                               "PowerUp",   "Sell",     "Shield",  "XpUp"};

// Tags the battle and shop rules look for on effects.
const char* const kTags[] = {"LIFE_LINK",
                             "RETAIN_BLOCK",
                             "SUPER_SHIELD",
                             "NO_BURN",
                             "CLONES",
                             "TURN_LIMIT",
                             "ATTACK_TWICE",
                             "ON_ATTACK_DOUBLE",
                             "ON_EQUIP_DOUBLE",
                             "ONGOING_DOUBLE",
                             "ONGOING_DISABLED",
                             "TARGET_ALL",
                             "REPAIR_ROBOT",
                             "BOOST_ROBOT",
                             "SUMMON",
                             "COPY_WEAPON",
                             "THREE_CARD_LIMIT",
                             "RESTRICT_HAND_SIZE",
                             "INCREASE_HAND_SIZE",
                             "START_DRAW_THREE",
                             "STARTING_HAND_PLUS_ONE",
                             "RESHUFFLE",
                             "RESTRICT_DRAW_CARD",
                             "NEXT_ROUND_TOUGH",
                             "JUNK_CHALLENGE",
                             "TURN_LIMIT_CHALLENGE",
                             "REVIVE_ON_FALLEN"};

// Enumeration values that do nothing by design; no record needs to use them.
const std::set<std::string> kInertValues = {"OnTurnEndEffect.NOT_USED", "OnCardDiscardedEffect.REMOVED"};

// Most effect classes keep their behaviour in "type"; these two name the field after what it picks.
std::string EnumField(const std::string& className) {
  // CollectEffects looks only in the field named here. A class that keeps its choice under another
  // name must be added, or its records count as using the class's first value whatever they say.
  if (className == "Damage") return "target";
  if (className == "AddCard") return "location";
  return "type";
}

std::string Upper(std::string text) {
  // Works byte by byte; the cast is needed because toupper is undefined for negative char values.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// The placeholders a text must keep in every language: "{NAME}" tokens and "#".
std::string Placeholders(const std::string& text) {
  // Gives two texts the same result when they hold the same tokens in whatever order, so a
  // translation may move them about. "Give {B} # and {A} #" yields "{A}{B}#". A repeated token
  // stays repeated, so dropping one of two is noticed.
  std::vector<std::string> found;
  for (std::size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1)) {
    const std::size_t end = text.find('}', at);
    // A brace that is never closed is no token and is passed over.
    if (end != std::string::npos) found.push_back(text.substr(at, end - at + 1));
  }
  std::sort(found.begin(), found.end());
  std::string result;
  for (const auto& token : found) result += token;
  // Only the presence of "#" counts, not how often it appears.
  if (text.find('#') != std::string::npos) result += "#";
  return result;
}

// The width of a text in the cards' pixel font: wide (CJK) characters take two cells, others one.
std::size_t Cells(const std::string& text) {
  std::size_t cells = 0;
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // The first byte of a UTF-8 character tells how many bytes it has: below 0x80 one, below 0xE0
    // two, below 0xF0 three, otherwise four.
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // The shifted mask strips the length bits from the first byte, and each further byte adds six
    // bits. The bytes E4 B8 AD give 4, then 0x138, then 0x4E2D, which lies in the second wide
    // range and takes two cells.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    // The bound on the text's size keeps a character cut off at the end from reading past it; the
    // step by the full length then ends the outer loop.
    for (std::size_t i = 1; i < length && at + i < text.size(); ++i)
      code = (code << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
    const bool wide = (code >= 0x1100 && code <= 0x115F) || (code >= 0x2E80 && code <= 0xA4CF) ||
                      (code >= 0xAC00 && code <= 0xD7A3) || (code >= 0xF900 && code <= 0xFAFF) ||
                      (code >= 0xFE30 && code <= 0xFE4F) || (code >= 0xFF00 && code <= 0xFF60) ||
                      (code >= 0xFFE0 && code <= 0xFFE6);
    cells += wide ? 2 : 1;
    at += length;
  }
  return cells;
}

// A card's name plate holds one line of this many cells; a rules text fits four tooltip lines.
constexpr std::size_t kNameCells = 14;
// Both limits are measured with Cells, so 120 allows 120 Latin letters or 60 wide characters.
constexpr std::size_t kDescriptionCells = 120;

// Collects what is wrong with the shipping content and what it holds; prints everything at the end.
class ContentCheck {
 public:
  // Members are initialised in the order they are declared, so resources_ must stay declared
  // before catalog_, which is built from it.
  explicit ContentCheck(std::filesystem::path resources)
      : resources_(std::move(resources)), catalog_(resources_, StandardEffects::Registry()) {}

  // Runs every check even after faults were found and returns 1 when there is at least one
  // problem, otherwise 0.
  int Run() {
    ContentLibrary& library = catalog_.GetLibrary();
    std::vector<std::string> texts, names;
    LanguageManager::ReadFolder(resources_ / "Language", texts, names);
    // Built here and not in the constructor because the language files have to be read first.
    // CheckLanguages later switches the language through the same languageSave_.
    language_ = std::make_unique<LanguageManager>(languageSave_, texts, names);
    // The faults the game finds at start: broken records, numbers out of range, language file lines,
    // the input actions. What follows asks more of the shipping content than the game needs to run.
    const ContentChecker::Result check = ContentChecker::Check(catalog_, *language_, resources_, [this]() {
      return engine::InputActionAsset::Load(resources_ / engine::InputService::kControlsFile);
    });
    CheckRequiredRecords();
    CheckClasses();
    CheckCards();
    CheckEnemies();
    CheckShop();
    CheckPresentation();
    CheckRuns();
    CheckCoverage();
    CheckLanguages();
    CheckSprites();
    CheckAudioClips();

    // The report comes first and the problems after it, so the faults stand together just above
    // the closing summary.
    for (const auto& line : report_) std::printf("%s\n", line.c_str());
    for (const auto& problem : check.problems) std::printf("problem: %s\n", problem.ToString().c_str());
    for (const auto& problem : problems_) std::printf("problem: %s\n", problem.c_str());
    // Both lists count alike: a fault from the shared checker fails the run just as one found here
    // does.
    const std::size_t total = check.problems.size() + problems_.size();
    std::printf("content check: %zu records in %zu files, %zu keys in %zu languages: %s\n",
                library.RecordCount(), library.GetIndex().Files().size(), keys_.size(), languages_,
                total ? "FAILED" : "ok");
    if (total) std::printf("%zu problem%s\n", total, total == 1 ? "" : "s");
    return total ? 1 : 0;
  }

 private:
  // A problem fails the run, while a report line only informs.
  void Problem(std::string text) { problems_.push_back(std::move(text)); }
  void Report(std::string text) { report_.push_back(std::move(text)); }
  void Key(const std::string& key) { keys_.insert(key); }
  // Notes every text key a template uses, and separately those that are given a value. In
  // "{BURN:3}" the colon is at 5 and the closing brace at 7, so "BURN" goes into valueKeys_, and
  // CheckLanguages then wants a "#" in its text.
  void Template(const std::string& text) {
    for (const auto& key : LanguageManager::TemplateKeys(text)) Key(key);
    // A template that passes a value needs a "#" in its text to show it.
    for (std::size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1)) {
      // The colon must lie before this token's closing brace, or it belongs to a later token. In
      // "{A} {B:2}" the search from the first brace finds the colon at 6 but the end at 2, so only
      // "B" is taken.
      const std::size_t colon = text.find(':', at), end = text.find('}', at);
      if (colon != std::string::npos && end != std::string::npos && colon < end)
        valueKeys_.insert(text.substr(at + 1, colon - at - 1));
    }
  }
  // A count with its minimum: reported either way, a problem when short.
  void Count(const std::string& what, std::size_t count, std::size_t minimum) {
    Report("  " + what + ": " + std::to_string(count) + " (at least " + std::to_string(minimum) + ")");
    if (count < minimum)
      Problem(what + ": " + std::to_string(count) + ", fewer than " + std::to_string(minimum));
  }
  // Takes any list of pointers to something with a GetName, so items, waves, enemies, effects and
  // animations share it. No element may be null.
  template <typename List>
  static bool HasName(const List& records, const std::string& name) {
    return std::any_of(records.begin(), records.end(), [&](const auto& r) { return r->GetName() == name; });
  }
  static bool HasTag(const std::vector<CardEffectPtr>& effects, const std::string& tag) {
    return std::any_of(effects.begin(), effects.end(), [&](const auto& e) { return e->GetTag() == tag; });
  }

  void CheckRequiredRecords() {
    if (!catalog_.GetWave("BASIC")) Problem("no wave named BASIC");
    for (const char* item : {"Loot", "Coin"})
      if (!HasName(catalog_.GetAllItems(), item)) Problem(std::string("no item named ") + item);
    // CheckCards leaves the junk card out by its name, so the name must hold as well as the path.
    const engine::ContentFile* junk = catalog_.GetLibrary().GetIndex().Find("Data/Cards/Red/Junk");
    if (!junk || junk->name != "Junk") Problem("no card Data/Cards/Red/Junk");
  }

  void CheckClasses() {
    Report("classes:");
    auto& library = catalog_.GetLibrary();
    std::size_t classes = 0;
    for (const auto& entry : CrewData::classTypeNames) {
      // NONE stands for having no class, so it needs no record.
      if (entry.value == CrewData::CLASS_TYPE::NONE) continue;
      const std::string title = CrewData::ClassTitleName(entry.value);
      // The title names both the folder and the record in it: a title X is read from
      // Data/Crew/X/X. The class's cards and implants are loaded from that same folder.
      const std::string folder = "Data/Crew/" + title;
      ClassDataPtr record = library.LoadClass(folder + "/" + title);
      if (!record) {
        Problem("no class record " + folder + "/" + title);
        // Without a record the other class checks have nothing to look at. The class is not
        // counted either, so the total below can fall short too.
        continue;
      }
      ++classes;
      std::size_t portraits = 0, cards = 0, implants = 0;
      // A comparison adds 1 when true, so these sums count only what belongs to this class; a card
      // of another class in the folder does not help to reach the minimum.
      for (const auto& crew : record->GetAllCrew()) portraits += crew->GetClassType() == entry.value;
      for (const auto& card : library.LoadCards(folder)) cards += card->GetClassType() == entry.value;
      for (const auto& effect : library.LoadEffects(folder))
        implants += effect->GetClassType() == entry.value;
      const std::size_t deck = record->GetStartingDeck().size();
      bool deckHasWeapon = false;
      for (const auto& card : record->GetStartingDeck())
        deckHasWeapon |= card->GetCardType() == CardData::TYPE::WEAPON;
      Report("  " + std::string(entry.name) + ": " + std::to_string(portraits) +
             " portraits, starting deck " + std::to_string(deck) + ", " + std::to_string(cards) +
             " class cards, " + std::to_string(implants) + " class implants");
      // The second test catches a portrait of another class: with three portraits of which one is
      // foreign, the count is 2 and differs from the list's 3.
      if (portraits < 2 || portraits != record->GetAllCrew().size())
        Problem(title + " needs at least 2 portraits, all of its own class");
      // The search compares pointers, so the default must be one of the listed portraits itself
      // and not just one with the same name.
      if (!record->GetDefaultCrewData() ||
          std::find(record->GetAllCrew().begin(), record->GetAllCrew().end(), record->GetDefaultCrewData()) ==
              record->GetAllCrew().end())
        Problem(title + "'s default portrait is not one of its portraits");
      if (deck < 4 || deck > 5)
        Problem(title + "'s starting deck has " + std::to_string(deck) + " cards, not 4 or 5");
      if (!deckHasWeapon) Problem(title + "'s starting deck has no weapon");
      if (cards < 8) Problem(title + " has " + std::to_string(cards) + " class cards, fewer than 8");
      if (implants < 2) Problem(title + " has " + std::to_string(implants) + " class implants, fewer than 2");
    }
    Count("classes", classes, 15);
    // The classes a new player owns start with the heroes a new player owns.
    const GameSettings settings;
    for (const auto& title : settings.unlockedClasses) {
      ClassDataPtr record = library.LoadClass("Data/Crew/" + title + "/" + title);
      // The record or its default portrait may be missing, so both are tested before the name is
      // read.
      const std::string name =
          record && record->GetDefaultCrewData() ? record->GetDefaultCrewData()->GetName() : "";
      if (std::find(settings.unlockedCrew.begin(), settings.unlockedCrew.end(), name) ==
          settings.unlockedCrew.end())
        Problem("the unlocked class " + title + " does not default to an unlocked hero");
    }
    std::size_t droids = 0;
    // A member of the droid folder counts only when its race is ANDROID.
    for (const auto& crew : library.LoadCrew("Data/Crew/Droids"))
      droids += crew->GetRace() == CrewData::RACE::ANDROID;
    Count("droids", droids, 3);
  }

  void CheckCards() {
    Report("cards:");
    auto& library = catalog_.GetLibrary();
    std::set<std::string> items;
    // Kept by name, because the core count below has to leave out cards that are items.
    for (const auto& card : catalog_.GetAllItems()) items.insert(card->GetName());
    std::map<CardData::COLOR, std::size_t> colours;
    std::size_t core = 0;
    for (const auto& card : library.LoadCards("Data/Cards")) {
      // Items and the junk card are not core cards, so they count neither toward the 40 nor toward
      // their colour.
      if (items.count(card->GetName()) || card->GetName() == "Junk") continue;
      ++core;
      ++colours[card->GetColor()];
    }
    Count("core cards", core, 40);
    // Indexing the map creates a zero for a colour that has no card, so that colour is reported as
    // short instead of being missed.
    for (const auto& colour : CardData::colorNames)
      Count("  core cards " + std::string(colour.name), colours[colour.value], 1);
    std::size_t otherItems = 0;
    // The names come from a set, so two items with the same name count once.
    for (const auto& name : items) otherItems += name != "Loot" && name != "Coin";
    Count("items besides Loot and Coin", otherItems, 8);
    Count("core implants", catalog_.GetCoreImplants().size(), 8);
  }

  void CheckEnemies() {
    Report("enemies:");
    auto& library = catalog_.GetLibrary();
    const auto& enemies = catalog_.GetEnemies();
    Count("enemies", enemies.size(), 30);
    if (!HasName(enemies, "Robot")) Problem("no enemy named Robot (robot repairs and boosts need it)");
    for (const auto& enemy : enemies) {
      bool summons = false;
      // A weapon may have no card data, hence the test before its effects are read. One weapon
      // that summons is enough to make the enemy a summoner.
      for (const auto& weapon : enemy->GetWeapons())
        summons |= weapon.GetCardData() && HasTag(weapon.GetCardData()->GetEffects(), "SUMMON");
      if (summons && enemy->GetMinions().empty())
        Problem("the summoner " + enemy->GetName() + " has no minions");
    }
    Count("standard waves", library.LoadWaves("Data/Waves/Standard").size(), 16);
    const auto bosses = library.LoadWaves("Data/Waves/Bosses");
    Count("boss waves", bosses.size(), 8);
    for (const char* boss : {"THE_PHANTOM", "MERCER"})
      if (!HasName(bosses, boss)) Problem(std::string("no boss wave named ") + boss);
    for (const auto& wave : bosses) {
      // The boss of a wave is the enemy that bears the wave's name. The tests below form one chain
      // because each needs the one before it to hold, above all that the enemy exists, so a wave
      // gets at most one problem here.
      auto boss = catalog_.GetEnemyData(wave->GetName());
      if (!boss)
        Problem("the boss wave " + wave->GetName() + " has no enemy of the same name");
      else if (!boss->IsBoss())
        Problem("the enemy " + wave->GetName() + " of a boss wave is not a boss");
      else if (!HasName(wave->GetEnemies(), wave->GetName()))
        Problem("the boss " + wave->GetName() + " is missing from its own wave");
      // The boss preview shows a boss's first effect; only the final boss borrows its wave's upgrades.
      else if (boss->GetEffects().empty() && wave->GetName() != "THE_PHANTOM")
        Problem("the boss " + wave->GetName() + " has no effect for the boss preview to describe");
    }
    Count("enemy implants", catalog_.GetEnemyImplants().size(), 12);
    Count("boss effects", catalog_.GetBossImplants().size(), 6);
    for (const char* effect : {"Clone", "TurnLimit"})
      if (!HasName(catalog_.GetBossImplants(), effect))
        Problem(std::string("no boss effect named ") + effect);
  }

  void CheckShop() {
    Report("shop:");
    const CardEffectRegistry registry = StandardEffects::Registry();
    std::set<std::string> purchases;
    bool blackjack = false;
    for (const auto& voucher : catalog_.GetAllVouchers()) {
      if (voucher->GetCardType() != CardData::TYPE::VOUCHER)
        Problem("the voucher " + voucher->GetName() + " is no voucher");
      if (voucher->price <= 0) Problem("the voucher " + voucher->GetName() + " has no price");
      for (const auto& value : RecordValues(voucher->GetName())) {
        // The prefix with its dot is 17 characters long, so what is left is the bare value, ready
        // to be compared with the registry's names.
        if (value.rfind("OnPurchaseEffect.", 0) == 0) purchases.insert(value.substr(17));
        blackjack |= value == "Misc.PLAY_BLACK_JACK";
      }
    }
    // Vouchers that edit the deck need the purchase effects; until their class exists only blackjack can be
    // sold.
    if (registry.Has("OnPurchaseEffect")) {
      // The minimum is one voucher for each purchase effect and one more for blackjack: five
      // effects ask for six vouchers.
      Count("vouchers", catalog_.GetAllVouchers().size(), registry.ValueNames("OnPurchaseEffect").size() + 1);
      // The count alone could be met by several vouchers doing the same thing, so each effect is
      // also looked for by its name.
      for (const auto& value : registry.ValueNames("OnPurchaseEffect"))
        if (!purchases.count(value)) Problem("no voucher does OnPurchaseEffect " + value);
    } else {
      Report("  vouchers: " + std::to_string(catalog_.GetAllVouchers().size()) +
             " (the OnPurchaseEffect class is not there yet: only blackjack is required)");
    }
    if (!blackjack) Problem("no voucher opens blackjack");
    const auto& challenges = catalog_.GetChallenges();
    Count("challenges", challenges.size(), 4);
    for (const char* tag :
         {"NEXT_ROUND_TOUGH", "JUNK_CHALLENGE", "TURN_LIMIT_CHALLENGE", "REVIVE_ON_FALLEN"}) {
      bool found = false;
      // It is enough that one challenge carries the tag; which one does not matter.
      for (const auto& challenge : challenges) found |= HasTag(challenge->GetEffects(), tag);
      if (!found) Problem(std::string("no challenge carries ") + tag);
    }
    // The blackjack deck: thirteen cards a suit, aces count 11 and picture cards 10.
    const auto deck = catalog_.GetLibrary().LoadPlayingCards("Data/PlayingCards");
    Count("playing cards", deck.size(), 52);
    std::map<int, std::vector<int>> suits;
    for (const auto& card : deck) suits[static_cast<int>(card->GetSuit())].push_back(card->GetValue());
    // Must stay in ascending order, as the values of each suit are sorted before they are
    // compared. The nine numbers 2 to 10, three more tens and the 11 make thirteen.
    const std::vector<int> expected = {2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 10, 10, 11};
    for (auto& [suit, values] : suits) {
      std::sort(values.begin(), values.end());
      if (values != expected)
        Problem("a suit of the blackjack deck is not 2 to 10, four tens and an ace of 11");
    }
    // Count sets only a minimum, and the loop sees only suits that have cards. This catches
    // surplus cards and a suit that is missing altogether.
    if (deck.size() != 52 || suits.size() != 4)
      Problem("the blackjack deck does not have 52 cards in four suits");
  }

  void CheckPresentation() {
    Report("presentation:");
    auto& library = catalog_.GetLibrary();
    const auto animations = library.LoadAnimations("Data/Animations");
    Count("animations", animations.size(), 2);
    for (const char* name : {"Melee", "Ranged", "Burn"})
      if (!HasName(animations, name)) Problem(std::string("no animation named ") + name);
    // Gives the sound names of one audio list. A missing list is a problem and yields no names, so
    // the counts and searches that use the result report their own shortfall as well.
    auto sounds = [&](const char* list) -> std::vector<std::string> {
      std::vector<std::string> names;
      if (auto audio = catalog_.GetAudio(list))
        for (const auto& sound : audio->GetSounds()) names.push_back(sound.name);
      else
        Problem(std::string("no sound list Data/Audio/") + list);
      return names;
    };
    const auto effects = sounds("SoundEffects");
    Count("sound effects", effects.size(), std::size(kSounds));
    // Enough sounds with other names would satisfy the count, so each name the game asks for is
    // searched for too.
    for (const char* name : kSounds)
      if (std::find(effects.begin(), effects.end(), name) == effects.end())
        Problem(std::string("no sound effect named ") + name);
    for (const auto& animation : animations) {
      const std::string& sound = animation->GetSoundEffect();
      // An animation may leave its sound empty; only a name that is set must be in the list.
      if (!sound.empty() && std::find(effects.begin(), effects.end(), sound) == effects.end())
        Problem("the animation " + animation->GetName() + " plays the unknown sound " + sound);
    }
    Count("battle themes", sounds("BattleThemes").size(), 12);
    Count("boss themes", sounds("BossThemes").size(), 4);
    Count("shop themes", sounds("ShopThemes").size(), 2);
    const auto music = sounds("Music");
    for (const char* name : {"Title", "Groove Game"})
      if (std::find(music.begin(), music.end(), name) == music.end())
        Problem(std::string("no music named ") + name);
  }

  // Every difficulty must lay out a whole run, with and without the screen reader.
  void CheckRuns() {
    std::vector<CrewDataPtr> members;
    for (const char* name : {"NOVA", "RYDER", "RUSH"})
      if (auto crew = catalog_.GetCrewData(name)) members.push_back(crew);
    // The runs are laid out with exactly these three heroes, so with one absent none is tried.
    if (members.size() != 3) return;
    for (bool reader : {false, true}) {
      // The screen reader is one object for the whole process, so the setting holds for all four
      // levels and must be undone after the loops.
      engine::ScreenReader::Get().SetActive(reader, false);
      for (int level = 0; level < 4; ++level) {
        // A new save for each run keeps one difficulty from inheriting the state of the last.
        SaveData saveData;
        // A fixed seed makes the result the same each time the check runs, and a level starts from
        // the same seed with the reader on and off.
        engine::Random::Seed(static_cast<uint32_t>(level));
        if (!saveData.NewGame(members, *DifficultySettings::Preset(level), "standard", 0))
          Problem("no run can be laid out on " + DifficultySettings::LevelKey(level) +
                  (reader ? " with the screen reader" : ""));
        else if (!saveData.RerollBoss())
          Problem("no boss to reroll to on " + DifficultySettings::LevelKey(level));
      }
    }
    // Leaves the reader off for the checks that follow.
    engine::ScreenReader::Get().SetActive(false, false);
  }

  // The effect objects of every record file, read as written: "Class.VALUE" for each, an absent value
  // counting as the class's first (every class defaults to it).
  void CollectEffects() {
    const CardEffectRegistry registry = StandardEffects::Registry();
    for (const auto& file : catalog_.GetLibrary().GetIndex().Files()) {
      // The pointers reach into the indexed files and are used up within this pass, so no record
      // is copied.
      std::vector<const nlohmann::json*> effects;
      // An effect may be a record file of its own or an entry in another record's "effects" list;
      // both are gathered, and entries that are not objects are passed over.
      if (file.kind == "CardEffect") effects.push_back(&file.json);
      auto list = file.json.find("effects");
      if (list != file.json.end() && list->is_array())
        for (const auto& effect : *list)
          if (effect.is_object()) effects.push_back(&effect);
      for (const nlohmann::json* effect : effects) {
        // An effect that names no class counts as the base class CardEffect, which CheckCoverage
        // leaves out.
        const std::string className = effect->value("class", std::string("CardEffect"));
        const auto tag = effect->find("tag");
        if (tag != effect->end() && tag->is_string()) tags_.insert(tag->get<std::string>());
        const auto& names = registry.ValueNames(className);
        std::string value;
        const auto field = effect->find(EnumField(className));
        // A value that is written counts as it stands, even if the registry does not know it; the
        // first known value is used only when the field is absent or not a string.
        if (field != effect->end() && field->is_string())
          value = field->get<std::string>();
        else if (!names.empty())
          value = names.front();
        // A class without values is noted by its name alone. A Damage effect whose target is X
        // becomes "Damage.X".
        const std::string used = value.empty() ? className : className + "." + value;
        // Filed under the record's name, one entry for each effect, so a record with two effects
        // has two.
        effectUses_[file.name].push_back(used);
        classesUsed_.insert(className);
        if (!value.empty()) valuesUsed_.insert(used);
      }
    }
  }
  // Collects the effects on first use. A record without effects gets an empty list, because
  // indexing the map creates one, so the returned reference is valid for an unknown name too.
  const std::vector<std::string>& RecordValues(const std::string& record) {
    if (effectUses_.empty()) CollectEffects();
    return effectUses_[record];
  }

  void CheckCoverage() {
    // CheckShop may have collected them already. A second pass would append each use again, so it
    // runs only while the map is empty.
    if (effectUses_.empty()) CollectEffects();
    const CardEffectRegistry registry = StandardEffects::Registry();
    std::size_t classes = 0, classesUsed = 0, values = 0, valuesUsed = 0;
    std::vector<std::string> unusedClasses, unusedValues;
    for (const auto& className : registry.ClassNames()) {
      if (className == "CardEffect") continue;
      ++classes;
      if (classesUsed_.count(className))
        ++classesUsed;
      else
        unusedClasses.push_back(className);
      // The values are checked even when the class itself is unused, so an unused class with three
      // values that are not inert gives four problems.
      for (const auto& value : registry.ValueNames(className)) {
        const std::string name = className + "." + value;
        // Inert values count neither as used nor toward the total, so the two figures can still
        // meet.
        if (kInertValues.count(name)) continue;
        ++values;
        if (valuesUsed_.count(name))
          ++valuesUsed;
        else
          unusedValues.push_back(name);
      }
    }
    std::size_t tagsUsed = 0;
    std::vector<std::string> unusedTags;
    // Only the tags the rules look for are checked; a record may carry others without a problem.
    for (const char* tag : kTags) {
      if (tags_.count(tag))
        ++tagsUsed;
      else
        unusedTags.push_back(tag);
    }
    Report("effect coverage:");
    Report("  effect classes used: " + std::to_string(classesUsed) + " of " + std::to_string(classes));
    Report("  enumeration values used: " + std::to_string(valuesUsed) + " of " + std::to_string(values) +
           " (" + std::to_string(kInertValues.size()) + " inert values need no record)");
    Report("  rule tags used: " + std::to_string(tagsUsed) + " of " + std::to_string(std::size(kTags)));
    for (const auto& name : unusedClasses) Problem("no record uses the effect class " + name);
    for (const auto& name : unusedValues) Problem("no record uses " + name);
    for (const auto& name : unusedTags) Problem("no record carries the tag " + name);
  }

  void CheckLanguages() {
    auto& library = catalog_.GetLibrary();
    // Cards the player holds or buys show their name on the card's plate.
    for (const char* folder : {"Data/Cards", "Data/Crew", "Data/Vouchers", "Data/Challenges"})
      for (const auto& card : library.LoadCards(folder)) cardNames_.insert(card->GetDisplayName());
    // Names are keys as they stand, while descriptions are templates that may hold several keys.
    // All keys must be gathered before the loop over the languages below, which tests whatever is
    // in keys_ by then.
    for (const auto& card : library.LoadCards("Data")) {
      Key(card->GetDisplayName());
      for (const auto& effect : card->GetEffects()) Template(effect->GetDescription());
    }
    for (const auto& effect : library.LoadEffects("Data")) {
      Key(effect->GetName());
      Template(effect->GetDescription());
    }
    for (const auto& enemy : library.LoadEnemies("Data")) {
      Key(enemy->GetName());
      // A boss needs two texts besides its name: MERCER also asks for MERCER_DESCRIPTION and
      // MERCER_DEFEATED.
      if (enemy->IsBoss()) {
        Key(enemy->GetName() + "_DESCRIPTION");
        Key(enemy->GetName() + "_DEFEATED");
      }
      for (const auto& effect : enemy->GetEffects()) Template(effect->GetDescription());
    }
    for (const auto& wave : library.LoadWaves("Data")) Key(wave->GetName());
    // Collected from the crew first, so that a class shared by many members is asked for once.
    std::set<CrewData::CLASS_TYPE> classes;
    for (const auto& crew : library.LoadCrew("Data")) {
      Key(crew->GetName());
      classes.insert(crew->GetClassType());
      if (crew->GetRace() == CrewData::RACE::ANDROID) Key("ROBOT");
    }
    for (const auto& classData : library.LoadClasses("Data")) {
      // The record's name is in mixed case but its text keys are in capitals, so a class named Abc
      // is looked up as ABC and ABC_DESCRIPTION.
      Key(Upper(classData->GetName()));
      Key(Upper(classData->GetName()) + "_DESCRIPTION");
    }
    for (auto classType : classes) Key(CrewData::ClassName(classType));
    for (const auto& color : CardData::colorNames) {
      Key(std::string(color.name));
      // Each colour but NONE needs a second text: RED also asks for RED_FEM.
      if (color.value != CardData::COLOR::NONE) Key(std::string(color.name) + "_FEM");
    }
    for (int level = 0; level < 4; ++level) Key(DifficultySettings::LevelKey(level));
    // Challenges are shown as templates: "NO_COLOR_CARDS:RED" is NO_COLOR_CARDS with RED in it.
    for (const char* challenge : DifficultySettings::challengeKeys) {
      // Appended piece by piece: GCC 12 at -O3 takes "{" + std::string(...) for overlapping copies.
      std::string placeholder = "{";
      placeholder += challenge;
      placeholder += '}';
      // The braces let Template split the key from its value: "{NO_COLOR_CARDS:RED}" puts
      // NO_COLOR_CARDS among the keys that need a "#" in their text.
      Template(placeholder);
    }
    for (const char* key : kFixedKeys) Key(key);

    // The checker has said so when there is no language table.
    if (language_->GetLanguages().empty()) return;
    LanguageManager& language = *language_;
    SaveData& saveData = languageSave_;
    const std::vector<std::string> expected = {"en", "de", "cn", "jp", "pr", "es"};
    std::set<std::string> locales;
    for (const auto& group : language.GetLanguages()) locales.insert(group.locale);
    // Compared as sets, so the order of the columns is free, but a missing or an extra language is
    // a problem.
    if (locales != std::set<std::string>(expected.begin(), expected.end()))
      Problem("the language files must have the columns en, de, cn, jp, pr, es");
    languages_ = locales.size();
    // Stays null when there is no "en" column, and the comparison of placeholders is then left
    // out.
    const LanguageGroup* english = nullptr;
    for (const auto& group : language.GetLanguages())
      if (group.locale == "en") english = &group;
    Report("language coverage (" + std::to_string(keys_.size()) + " keys):");
    for (const auto& group : language.GetLanguages()) {
      std::size_t present = 0;
      for (const auto& key : keys_) {
        auto it = group.values.find(key);
        // An empty text counts as missing. The loop then moves on, so the test for "#" below sees
        // only texts that exist.
        if (it == group.values.end() || it->second.empty()) {
          Problem("the key \"" + key + "\" has no text in \"" + group.locale + "\"");
          continue;
        }
        ++present;
        // Without the "#" the sentence would appear without its number or colour, for instance a
        // burn with no amount.
        if (valueKeys_.count(key) && it->second.find('#') == std::string::npos)
          Problem("the text of \"" + key + "\" in \"" + group.locale + "\" has no # for its value");
      }
      Report("  " + group.locale + ": " + std::to_string(present) + " of " + std::to_string(keys_.size()));
      for (const auto& name : cardNames_) {
        // Measured in each language, since a name that fits in one may not fit in another: seven
        // wide characters already fill the 14 cells. A name without a text is passed over here.
        auto it = group.values.find(name);
        if (it != group.values.end() && Cells(it->second) > kNameCells)
          Problem("the name of " + name + " in \"" + group.locale +
                  "\" is too long for the card: " + it->second);
      }
      // Must be set before describe is called, as the translation of a template follows the locale
      // in this save.
      saveData.settings.locale = group.locale;
      auto describe = [&](const std::vector<CardEffectPtr>& effects, const std::string& owner) {
        std::string text;
        // The length is that of all the owner's effects together, each followed by a full stop and
        // a space. One effect of 118 letters makes 120 cells and fits; two of 59 make 122 and do
        // not.
        for (const auto& effect : effects)
          text += language.TranslateTemplate(effect->GetDescription()) + ". ";
        if (Cells(text) > kDescriptionCells)
          Problem("the rules text of " + owner + " in \"" + group.locale +
                  "\" is too long for its tooltip: " + text);
      };
      for (const auto& card : library.LoadCards("Data")) describe(card->GetEffects(), card->GetName());
      // An effect with a record of its own is measured alone, as a list of one.
      for (const auto& effect : library.LoadEffects("Data")) describe({effect}, effect->GetName());
      // Every language keeps the placeholders of the English text.
      if (!english || &group == english) continue;
      // Goes through all English texts and not just keys_, so texts that no record names are
      // compared as well. One that is absent in the other language is passed over.
      for (const auto& [key, text] : english->values) {
        auto it = group.values.find(key);
        if (it != group.values.end() && Placeholders(it->second) != Placeholders(text))
          Problem("the text of \"" + key + "\" in \"" + group.locale + "\" does not keep the placeholders " +
                  Placeholders(text));
      }
    }
  }

  // Every picture a record names must be among the built sprites (generated or drawn).
  void CheckSprites() {
    auto& library = catalog_.GetLibrary();
    auto check = [this](const std::string& sprite, const std::string& owner) {
      // An empty name passes, so where a picture is required the caller has to test for it, as the
      // moves below do.
      if (sprite.empty()) return;
      if (!std::filesystem::exists(resources_ / "Sprites" / (sprite + ".png")))
        Problem("no sprite " + sprite + " (named by " + owner + ")");
    };
    for (const auto& crew : library.LoadCrew("Data")) check(crew->GetPortrait(), crew->GetName());
    // Which cards show each picture: a move must not borrow a card's or another move's.
    std::map<std::string, std::set<std::string>> shownBy;
    // Maps each picture to the names of the cards that show it. Since names are kept and not
    // objects, two cards with the same name may share a picture.
    for (const auto& card : library.LoadCards("Data"))
      if (!card->GetIcon().empty()) shownBy[card->GetIcon()].insert(card->GetName());
    // Holds the moves already compared, by name, because several enemies can have the same move.
    std::set<std::string> movesSeen;
    for (const auto& enemy : library.LoadEnemies("Data")) {
      check(enemy->GetPortrait(), enemy->GetName());
      for (const auto& weapon : enemy->GetWeapons()) {
        const auto& move = weapon.GetCardData();
        // A weapon may have no card data and then has no picture to check.
        if (!move) continue;
        const std::string of = "the move " + move->GetName() + " of " + enemy->GetName();
        // A move without a picture shows as an empty square over the fighter.
        if (move->GetIcon().empty()) {
          Problem(of + " has no icon");
          continue;
        }
        // Comes after the icon test: a move without a picture is reported for each enemy that has
        // it, while a shared picture is looked into only the first time the move is met.
        if (!movesSeen.insert(move->GetName()).second) continue;
        // Moves that look alike leave the player guessing which one is coming.
        for (const auto& other : shownBy[move->GetIcon()])
          if (other != move->GetName())
            Problem(of + " shares its picture " + move->GetIcon() + " with " + other);
      }
    }
    for (const auto& card : library.LoadCards("Data")) {
      check(card->GetIcon(), card->GetName());
      for (const auto& effect : card->GetEffects()) check(effect->GetIcon(), card->GetName());
    }
    for (const auto& effect : library.LoadEffects("Data")) check(effect->GetIcon(), effect->GetName());
    for (const auto& card : library.LoadPlayingCards("Data/PlayingCards"))
      check(card->GetSprite(), card->GetName());
  }

  // Every clip an audio record names must be among the built sounds (generated or made) and readable.
  void CheckAudioClips() {
    std::set<std::string> clips, present;
    for (const auto& list : catalog_.GetLibrary().LoadAudio("Data")) {
      for (const auto& sound : list->GetSounds()) {
        // A clip named by several sounds is loaded once, and a fault in it is reported under the
        // first sound that names it.
        if (!clips.insert(sound.clip).second) continue;
        // An empty path means that no file was found. That and a file that cannot be loaded both
        // leave the clip null and give the same problem.
        const std::filesystem::path file = engine::AudioClip::FindFile(resources_, sound.clip);
        const auto clip = file.empty() ? nullptr : engine::AudioClip::Load(file);
        if (!clip)
          Problem("no sound " + sound.clip + ".wav or .ogg (named by " + list->GetName() + "/" + sound.name +
                  ")");
        else if (clip->GetFrameCount() == 0)
          Problem("the sound " + file.filename().string() + " is empty (named by " + list->GetName() + "/" +
                  sound.name + ")");
        else
          present.insert(sound.clip);
      }
    }
    // Only clips that could be loaded and have at least one frame count as present.
    Report("audio clips: " + std::to_string(present.size()) + " of " + std::to_string(clips.size()) +
           " present");
  }

  std::filesystem::path resources_;
  CollectionManager catalog_;
  // Declared before language_, which is built with it, so it is also destroyed after it.
  SaveData languageSave_;
  std::unique_ptr<LanguageManager> language_;
  std::vector<std::string> problems_;
  std::vector<std::string> report_;
  // A set, so a key that many records use is looked up once in each language and reported once
  // when it is missing.
  std::set<std::string> keys_;
  // The keys that some template passes a value to; their texts need a "#".
  std::set<std::string> valueKeys_;
  // Only the cards whose names go on a card's plate; the names of enemy moves are not held to its
  // width.
  std::set<std::string> cardNames_;
  // Stays 0 when there is no language table, and the summary then says so.
  std::size_t languages_ = 0;
  // From a record's name to its uses, written "Class.VALUE". Being empty also means that the
  // effects have not been collected yet.
  std::map<std::string, std::vector<std::string>> effectUses_;
  std::set<std::string> classesUsed_;
  // Holds only uses with a value; a class that has none appears in classesUsed_ alone.
  std::set<std::string> valuesUsed_;
  std::set<std::string> tags_;
};

}  // namespace

// Returns 2 for wrong usage, 1 when there are problems and 0 when there are none, so a build
// script can tell the cases apart.
int RunContentCommand(int argc, char** argv) {
  const ToolOptions options = ToolOptions::Parse(argc, argv, 1, {"resources"});
  // The comparison asks for exactly the one word "check"; nothing at all or a further word shows
  // the usage.
  if (!options.error.empty() || options.arguments != std::vector<std::string>{"check"}) {
    std::fprintf(stderr, "usage: vexlane-tool content check [--resources DIR]\n%s\n", options.error.c_str());
    return 2;
  }
  // Problems are printed in the summary; the log would repeat each of them.
  auto previous = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
  // The summary goes to the standard output directly, so the silenced log takes nothing from it.
  const int result = ContentCheck(options.Resources()).Run();
  // The log belongs to the whole process, so the former sink is put back for what runs next.
  engine::Log::SetSink(previous);
  return result;
}
