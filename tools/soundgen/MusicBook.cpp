/*
 * Reads a text of entries into instruments, kits, patterns and themes, then ties the themes to
 * what they name. Parse walks the entries in order and remembers which pattern or theme is open,
 * because drum lines and theme lines belong to the header above them. Theme lines go through
 * ReadThemeLine, and Resolve runs only after the last entry, so a theme may name things described
 * further down. Errors are logged and reading goes on, so one run can report several; the result
 * is then false, though what was read stays in the book.
 */
#include "soundgen/MusicBook.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>

#include "engine/core/Log.h"
#include "soundgen/Number.h"
#include "soundgen/Pitch.h"
#include "soundgen/Scale.h"

namespace soundgen {

namespace {
// Joins the words after the first with single spaces, so a clip name may itself hold spaces.
std::string Rest(const artgen::Entry& entry) {
  std::string name;
  for (size_t i = 1; i < entry.words.size(); ++i) name += (i > 1 ? " " : "") + entry.words[i];
  return name;
}

std::optional<SectionKind> ParseSection(std::string_view word) {
  if (word == "intro") return SectionKind::Intro;
  if (word == "a") return SectionKind::A;
  if (word == "b") return SectionKind::B;
  if (word == "break") return SectionKind::Break;
  if (word == "climax") return SectionKind::Climax;
  return std::nullopt;
}

// "VI", "iv7", "i:2", "VII:0.5".
std::optional<ChordStep> ParseChord(std::string_view word) {
  // The suffixes come off from the right: first the length, then the 7, and what is left must be a
  // numeral. "iv7:0.5" becomes 8 steps, a seventh and degree 3, counted from zero. Upper and lower
  // case give the same degree.
  ChordStep chord;
  if (const size_t colon = word.find(':'); colon != std::string_view::npos) {
    const auto bars = Number::Parse(word.substr(colon + 1));
    if (!bars || *bars <= 0 || *bars > 16) return std::nullopt;
    chord.steps = static_cast<int>(std::lround(*bars * 16));
    // A tiny length passes the check above yet rounds to nothing: 0.03 bars is 0.48 of a step,
    // which becomes 0.
    if (chord.steps < 1) return std::nullopt;
    word = word.substr(0, colon);
  }
  if (!word.empty() && word.back() == '7') {
    chord.seventh = true;
    word.remove_suffix(1);
  }
  std::string upper;
  for (char c : word) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  static constexpr std::string_view kNumerals[] = {"I", "II", "III", "IV", "V", "VI", "VII"};
  for (size_t i = 0; i < std::size(kNumerals); ++i)
    if (upper == kNumerals[i]) {
      chord.degree = static_cast<int>(i);
      return chord;
    }
  return std::nullopt;
}

// An empty text gives no parts at all, but "a,,b" gives an empty middle part, which ParseSection
// then refuses.
std::vector<std::string> SplitCommas(const std::string& text) {
  std::vector<std::string> parts;
  std::istringstream in(text);
  std::string part;
  while (std::getline(in, part, ',')) parts.push_back(part);
  return parts;
}

// The length may be several bars, such as 32 characters for two, but not part of one.
bool ValidRhythm(const std::string& line, std::string_view allowed) {
  return !line.empty() && line.size() % 16 == 0 && std::all_of(line.begin(), line.end(), [&](char c) {
    return allowed.find(c) != std::string_view::npos;
  });
}

constexpr std::string_view kDrumSteps = "Xxo.";
// Bass lines: R root, O octave, 3 5 7 chord tones, a a step leading to the next chord, - held, . rest.
constexpr std::string_view kBassSteps = "RO357a-.";
// Chord stabs: x a stab, X an accented one, - held, . rest.
constexpr std::string_view kStabSteps = "Xx-.";
}  // namespace

bool MusicBook::Load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    engine::Log::Error("Cannot read ", path);
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), path);
}

bool MusicBook::Parse(std::string_view text, std::string_view origin) {
  artgen::EntryList list;
  bool ok = list.Parse(text, origin, 1);
  // The open pattern and the open theme. A header line sets its own and clears the other, so a
  // drum line after a theme header is refused instead of landing in an earlier pattern.
  DrumPattern* pattern = nullptr;
  ThemeData* theme = nullptr;
  auto fail = [&](const artgen::Entry& entry, std::string_view message) {
    engine::Log::Error(entry.origin, ":", entry.line, ": ", message);
    ok = false;
  };
  for (const artgen::Entry& entry : list.Entries()) {
    const std::string& kind = entry.Word(0);
    if (kind == "instrument" || kind == "kit") {
      pattern = nullptr;
      theme = nullptr;
      OptionReader o(entry);
      const std::string& name = entry.Word(1);
      if (name.empty() || entry.words.size() != 2) {
        fail(entry, kind + " needs one name");
        continue;
      }
      if (kind == "instrument") {
        // A second description is reported but still replaces the first, and its settings are
        // checked as well.
        if (instruments_.count(name)) fail(entry, "the instrument " + name + " is described twice");
        instruments_[name] = VoiceSpec::Read(o, Wave::Saw);
      } else {
        if (kits_.count(name)) fail(entry, "the kit " + name + " is described twice");
        kits_[name] = KitSpec::Read(o);
      }
      // Finish stands on the left of && so that it runs, and reports unknown settings, even when
      // an earlier entry has failed. The same order is used for ReadThemeLine and Resolve below.
      ok = o.Finish() && ok;
    } else if (kind == "pattern") {
      theme = nullptr;
      const std::string& name = entry.Word(1);
      if (name.empty() || patterns_.count(name)) {
        fail(entry, "a pattern needs a name of its own");
        // With no pattern open, the drum lines under a refused header are reported too and cannot
        // change the pattern that already has the name.
        pattern = nullptr;
        continue;
      }
      // Map entries stay where they are as others are added, so this pointer holds while the
      // pattern's lines are read.
      pattern = &patterns_[name];
      pattern->name = name;
    } else if (ParseDrum(kind)) {
      if (!pattern) {
        fail(entry, "a drum line (" + kind + ") needs a pattern line above it");
        continue;
      }
      const std::string& steps = entry.Word(1);
      if (!ValidRhythm(steps, kDrumSteps) || entry.words.size() != 2)
        fail(entry, "a drum line is 16 steps a bar of X x o and .");
      pattern->lines[static_cast<size_t>(*ParseDrum(kind))] = steps;
    } else if (kind == "theme") {
      pattern = nullptr;
      ThemeData data;
      data.clip = Rest(entry);
      data.origin = entry.origin;
      data.line = entry.line;
      if (data.clip.empty() || Find(data.clip)) {
        fail(entry, "a theme needs a clip name of its own");
        theme = nullptr;
        continue;
      }
      // Growing the vector may move the themes already in it, so the pointer to the open theme is
      // taken anew after each addition.
      themes_.push_back(std::move(data));
      theme = &themes_.back();
    } else if (theme) {
      ok = ReadThemeLine(entry, *theme) && ok;
    } else {
      fail(entry, "\"" + kind + "\" is not instrument, kit, pattern, a drum line or a line of a theme");
    }
  }
  // This covers the themes of earlier Parse calls as well, so Resolve has to give the same result
  // when run twice on a theme.
  for (ThemeData& t : themes_) ok = Resolve(t) && ok;
  return ok;
}

// Handles one line under a theme header, with the first word choosing the branch. Each branch asks
// the reader only for its own settings, so Finish reports a setting that belongs to another kind
// of line, such as duck= on a mix line.
bool MusicBook::ReadThemeLine(const artgen::Entry& entry, ThemeData& theme) {
  OptionReader o(entry);
  const std::string& kind = entry.Word(0);
  auto word = [&](size_t i) -> const std::string& { return entry.Word(i); };
  if (kind == "seed" || kind == "tempo" || kind == "swing" || kind == "rate" || kind == "bars") {
    const auto value = Number::Parse(word(1));
    if (!value || entry.words.size() != 2) {
      o.Fail(kind + " needs one number");
    } else if (kind == "seed") {
      theme.seed = static_cast<uint32_t>(*value);
    } else if (kind == "tempo") {
      if (*value < 40 || *value > 240) o.Fail("tempo is from 40 to 240 beats a minute");
      theme.tempo = *value;
    } else if (kind == "swing") {
      if (*value < 0 || *value > 0.5) o.Fail("swing is from 0 to 0.5 of a step");
      theme.swing = *value;
    } else if (kind == "rate") {
      if (*value < 8000 || *value > 48000) o.Fail("rate is from 8000 to 48000");
      theme.rate = static_cast<int>(*value);
    } else {
      if (*value < 1 || *value > 16) o.Fail("bars is from 1 to 16");
      theme.phraseBars = static_cast<int>(*value);
    }
  } else if (kind == "key") {
    const auto pc = Pitch::ParseClass(word(1));
    if (!pc || !Scale::Named(word(2), 0) || entry.words.size() != 3)
      o.Fail(
          "key needs a note and a mode: key A minor (major minor dorian phrygian mixolydian lydian "
          "harmonic)");
    theme.key = pc.value_or(0);
    theme.scale = word(2);
  } else if (kind == "form") {
    // A later form line replaces an earlier one instead of adding to it, and chords work the same
    // way.
    theme.form.clear();
    for (size_t i = 1; i < entry.words.size(); ++i) {
      if (const auto section = ParseSection(word(i)))
        theme.form.push_back(*section);
      else
        o.Fail("a form is made of intro a b break climax, not \"" + word(i) + "\"");
    }
  } else if (kind == "chords") {
    theme.chords.clear();
    for (size_t i = 1; i < entry.words.size(); ++i) {
      if (const auto chord = ParseChord(word(i)))
        theme.chords.push_back(*chord);
      else
        o.Fail("\"" + word(i) +
               "\" is not a chord: a numeral I to VII, 7 for the seventh, :bars for its length");
    }
  } else if (kind == "drums") {
    DrumPlan& d = theme.drums;
    d.main = o.Text("main");
    d.intro = o.Text("intro");
    d.breakName = o.Text("break");
    d.fill = o.Text("fill");
    d.kit = o.Text("kit");
    d.crash = o.Integer("crash", 1, 0, 1) == 1;
    // The present value serves as the fallback, so a level or reverb that is left out keeps what
    // the theme already had.
    d.level = o.Number("level", d.level, -40, -6);
    d.reverb = o.Number("reverb", d.reverb, 0, 1);
  } else if (kind == "mix") {
    theme.echoBeats = o.Number("echo", theme.echoBeats, 0.05, 4);
    theme.echoFeedback = o.Number("feedback", theme.echoFeedback, 0, 0.9);
    theme.reverbSize = o.Number("reverb", theme.reverbSize, 0, 1);
    theme.level = o.Number("level", theme.level, -30, -6);
    theme.drive = o.Number("drive", theme.drive, 0, 10);
  } else {
    static constexpr std::pair<std::string_view, Part> kParts[] = {
        {"bass", Part::Bass}, {"pad", Part::Pad},         {"arp", Part::Arp},
        {"lead", Part::Lead}, {"harmony", Part::Harmony}, {"stab", Part::Stab}};
    const auto found =
        std::find_if(std::begin(kParts), std::end(kParts), [&](const auto& p) { return p.first == kind; });
    // Returning here skips Finish, so an unknown line gives one error and not another for each of
    // its settings.
    if (found == std::end(kParts)) {
      o.Fail("\"" + kind + "\" is not a line of a theme");
      return false;
    }
    PartPlan& p = theme.Get(found->second);
    // Naming a part is what switches it on; Resolve passes over the parts that stay off.
    p.on = true;
    p.sound = o.Text("sound");
    // Each part is set to a loudness of its own, so a theme is balanced whatever its instruments.
    static constexpr double kLevels[] = {-20, -27, -28, -21, -28, -27};
    // The table is indexed by the Part value, so its order has to follow that enum. A new part
    // needs an entry here as well as in kParts.
    p.level = o.Number("level", kLevels[static_cast<size_t>(found->second)], -40, -6);
    p.echo = o.Number("echo", 0, 0, 1);
    p.reverb = o.Number("reverb", 0, 0, 1);
    p.duck = o.Number("duck", 0, 0, 1);
    p.octave = o.Integer("octave",
                         found->second == Part::Bass   ? 2
                         : found->second == Part::Lead ? 5
                                                       : 4,
                         0, 8);
    p.pattern = o.Text("pattern");
    p.fill = o.Text("fill");
    p.breakPattern = o.Text("break");
    p.style = o.Text("style", "up");
    p.rate = o.Integer("rate", 16, 4, 32);
    p.span = o.Integer("span", 2, 1, 4);
    p.density = o.Number("density", 0.5, 0, 1);
    p.motif = o.Integer("motif", 1, 1, 2);
    p.gate = o.Number("gate", p.gate, 0.05, 1);
    p.seventh = o.Integer("seventh", 0, 0, 1) == 1;
    // Sections are added to those already listed, so a second line for the same part extends the
    // list.
    for (const std::string& name : SplitCommas(o.Text("sections"))) {
      if (const auto section = ParseSection(name))
        p.sections.push_back(*section);
      else
        o.Fail("sections= lists intro a b break climax, not \"" + name + "\"");
    }
    // Any part other than the bass is checked against the stab letters, so a pad line with R or O
    // in a rhythm is refused.
    const std::string_view allowed = found->second == Part::Bass ? kBassSteps : kStabSteps;
    for (const std::string* rhythm : {&p.pattern, &p.fill, &p.breakPattern})
      if (!rhythm->empty() && !ValidRhythm(*rhythm, allowed))
        o.Fail("\"" + *rhythm + "\" is not a rhythm of 16 steps a bar made of " + std::string(allowed));
    static constexpr std::string_view kStyles[] = {"up", "down", "updown", "chip", "broken"};
    if (std::find(std::begin(kStyles), std::end(kStyles), p.style) == std::end(kStyles))
      o.Fail("style=" + p.style + " is not one of up down updown chip broken");
    // The range check above lets through values such as 12, so the three permitted rates are
    // checked separately.
    if (p.rate != 8 && p.rate != 16 && p.rate != 32) o.Fail("rate is 8, 16 or 32 notes a bar");
  }
  return o.Finish();
}

// Checks that the names in a theme exist and turns each active part's instrument name into a
// pointer. It carries on after a failure so that one pass reports all it finds for the theme.
bool MusicBook::Resolve(ThemeData& theme) {
  bool ok = true;
  auto fail = [&](std::string_view message) {
    engine::Log::Error(theme.origin, ":", theme.line, ": the theme ", theme.clip, " ", message);
    ok = false;
  };
  if (theme.form.empty()) fail("has no form");
  if (theme.chords.empty()) fail("has no chords");
  if (!Kit(theme.drums.kit)) fail("needs a kit that exists (drums kit=NAME)");
  if (!Pattern(theme.drums.main)) fail("needs a main drum pattern that exists (drums main=NAME)");
  for (const std::string* name : {&theme.drums.intro, &theme.drums.breakName, &theme.drums.fill})
    if (!name->empty() && !Pattern(*name)) fail("names the drum pattern " + *name + " that does not exist");
  PartPlan& lead = theme.Get(Part::Lead);
  PartPlan& harmony = theme.Get(Part::Harmony);
  // This has to come before the loop, which looks the sound up. The lead's name is borrowed even
  // when the lead itself is off.
  if (harmony.on && harmony.sound.empty()) harmony.sound = lead.sound;
  for (size_t i = 0; i < kPartCount; ++i) {
    PartPlan& part = theme.parts[i];
    if (!part.on) continue;
    const auto it = instruments_.find(part.sound);
    if (it == instruments_.end()) {
      fail("plays the instrument \"" + part.sound + "\" that does not exist");
      continue;
    }
    // The pointer leads into the map, whose entries do not move when instruments are added. An
    // instrument described again is assigned into the same entry, so themes already resolved see
    // the new voice.
    part.voice = &it->second;
    // Only bass and stabs must have a rhythm; the other parts may leave it out.
    if ((i == static_cast<size_t>(Part::Bass) || i == static_cast<size_t>(Part::Stab)) &&
        part.pattern.empty())
      fail("needs a pattern= for its bass and stabs");
  }
  return ok;
}

// Compares names exactly and gives null when none matches. The pointer leads into a vector, so a
// later Parse that adds themes can invalidate it.
const ThemeData* MusicBook::Find(std::string_view clip) const {
  for (const ThemeData& theme : themes_)
    if (theme.clip == clip) return &theme;
  return nullptr;
}

// Gives null for an unknown name, which Resolve relies on for its checks. Unlike a theme from
// Find, a kit or pattern keeps its address when more text is parsed.
const KitSpec* MusicBook::Kit(std::string_view name) const {
  const auto it = kits_.find(name);
  return it == kits_.end() ? nullptr : &it->second;
}

const DrumPattern* MusicBook::Pattern(std::string_view name) const {
  const auto it = patterns_.find(name);
  return it == patterns_.end() ? nullptr : &it->second;
}

}  // namespace soundgen
