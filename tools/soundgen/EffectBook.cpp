/*
 * Builds sound recipes from text in which a sound line opens a recipe and the layer lines below it
 * add to that recipe. Load reads a whole file and hands it to Parse, which appends to the recipes
 * already held, so several files can fill one book. A bad line does not stop the parsing: the
 * remaining lines are still checked, and the failure shows in the final result.
 */
#include "soundgen/EffectBook.h"

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "soundgen/Pitch.h"

namespace soundgen {

namespace {
// The words after the first, joined: clip names may hold spaces ("Title Screen").
std::string Rest(const artgen::Entry& entry) {
  std::string name;
  for (size_t i = 1; i < entry.words.size(); ++i) name += (i > 1 ? " " : "") + entry.words[i];
  return name;
}

bool ReadLayer(const artgen::Entry& entry, EffectLayer& layer) {
  OptionReader o(entry);
  const auto wave = ParseWave(entry.Word(1));
  // An unknown wave is recorded as a failure, but reading goes on with a sine so that the line's
  // other options are checked too.
  if (!wave)
    o.Fail("layer needs a wave (sine triangle square pulse saw noise crackle fm), not \"" + entry.Word(1) +
           "\"");
  layer.voice = VoiceSpec::Read(o, wave.value_or(Wave::Sine));
  // Noise is white unless it is given a rate to hold its values at; crackle pops sixty times a second.
  if (layer.voice.wave == Wave::Noise) layer.hz = {0, 0};
  if (layer.voice.wave == Wave::Crackle) layer.hz = {60, 60};
  // Must follow the defaults for the wave, because layer.hz is the fallback when freq is not
  // given.
  layer.hz = o.FrequencySpan("freq", layer.hz);
  layer.start = o.Number("start", 0, 0, 10);
  layer.gate = o.Number("length", layer.gate, 0.001, 10);
  const std::string notes = o.Text("notes");
  // With "C5,E5" the items start at 0 and 3, and the next start, 6, is past the size of 5 and ends
  // the loop. The <= means that a trailing comma yields one more, empty item, which goes to
  // ParseFrequency like the others.
  for (size_t at = 0; !notes.empty() && at <= notes.size();) {
    const size_t comma = std::min(notes.find(',', at), notes.size());
    const auto hz = Pitch::ParseFrequency(std::string_view(notes).substr(at, comma - at));
    if (hz)
      layer.notes.push_back(*hz);
    else
      o.Fail("notes=" + notes + " is not a list of notes (C5,E5,G5) or frequencies");
    at = comma + 1;
  }
  layer.step = o.Number("step", layer.step, 0.001, 5);
  layer.repeat = o.Integer("repeat", 1, 1, 200);
  layer.every = o.Number("every", layer.every, 0.001, 5);
  layer.jitter = o.Number("jitter", 0, 0, 5);
  layer.rise = o.Number("rise", 0, -24, 24);
  layer.fade = o.Number("fade", 1, 0, 2);
  layer.voices = o.Integer("voices", 1, 1, 64);
  layer.scatter = o.Number("scatter", 0, 0, 2400);
  layer.spread = o.Number("spread", 0, 0, 5);
  return o.Finish();
}
}  // namespace

bool EffectBook::Load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    engine::Log::Error("Cannot read ", path);
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), path);
}

bool EffectBook::Parse(std::string_view text, std::string_view origin) {
  artgen::EntryList list;
  bool ok = list.Parse(text, origin, 2);
  EffectRecipe* current = nullptr;
  for (const artgen::Entry& entry : list.Entries()) {
    const std::string& kind = entry.Word(0);
    if (kind == "sound") {
      OptionReader o(entry);
      EffectRecipe recipe;
      recipe.clip = Rest(entry);
      recipe.origin = entry.origin;
      recipe.line = entry.line;
      recipe.rate = o.Integer("rate", recipe.rate, 8000, 48000);
      recipe.peak = o.Number("peak", recipe.peak, -40, 0);
      recipe.level = o.Number("level", recipe.level, -40, 0);
      recipe.echoDelay = o.Number("echo", 0, 0, 2);
      recipe.echoFeedback = o.Number("feedback", recipe.echoFeedback, 0, 0.9);
      recipe.echoMix = o.Number("echomix", recipe.echoMix, 0, 1);
      recipe.reverbSize = o.Number("reverb", 0, 0, 1);
      recipe.reverbMix = o.Number("reverbmix", recipe.reverbMix, 0, 1);
      recipe.highpass = o.Number("highpass", 0, 0, 10000);
      recipe.length = o.Number("length", recipe.length, 0.01, 5);
      // Looked up before the recipe is stored, or it would find itself. A duplicate is still
      // added, so that its layers have a recipe to go to, while Find keeps returning the first.
      if (Find(recipe.clip)) o.Fail("the sound " + recipe.clip + " is described twice");
      // Finish stands before the && so that it runs even when an earlier line has already failed.
      ok = o.Finish() && ok;
      recipes_.push_back(std::move(recipe));
      // Adding to the vector may move its elements, so the pointer is taken again after each
      // push_back.
      current = &recipes_.back();
    } else if (kind == "layer") {
      if (!current) {
        engine::Log::Error(entry.origin, ":", entry.line, ": a layer needs a sound line above it");
        ok = false;
        continue;
      }
      EffectLayer layer;
      ok = ReadLayer(entry, layer) && ok;
      current->layers.push_back(std::move(layer));
    } else {
      engine::Log::Error(entry.origin, ":", entry.line, ": expected \"sound\" or \"layer\", not \"", kind,
                         "\"");
      ok = false;
    }
  }
  // Only possible after the loop, since a recipe's layers come after its sound line.
  for (const EffectRecipe& recipe : recipes_) {
    if (recipe.layers.empty()) {
      engine::Log::Error(recipe.origin, ":", recipe.line, ": the sound ", recipe.clip, " has no layers");
      ok = false;
    }
  }
  return ok;
}

// Returns null for an unknown name. The pointer leads into the vector, so a later Parse that adds
// recipes can invalidate it.
const EffectRecipe* EffectBook::Find(std::string_view clip) const {
  for (const EffectRecipe& recipe : recipes_)
    if (recipe.clip == clip) return &recipe;
  return nullptr;
}

}  // namespace soundgen
