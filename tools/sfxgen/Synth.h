#pragma once
// Sound synthesis from recipes: short effects made of parts (a wave swept between two
// pitches under an attack/decay envelope, or noise), and music loops made of a chord
// progression with bass, pads and a seeded melody. Mono 16-bit samples.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace SfxGen
{

// An effect: {"parts": [{"wave": "sine|square|triangle|saw|noise", "from": Hz, "to": Hz,
// "at": s, "dur": s, "attack": s, "vol": 0..1, "vibrato": Hz}]}. False (with the reason)
// for a malformed recipe.
bool SynthEffect(const nlohmann::json& recipe, int rate, std::vector<float>& out, std::string& error);

// A loop: {"tempo": bpm, "bars": n, "chords": [[midi, ...], ...], "seed": n, "lead": wave,
// "swing": 0..1}; ends where it starts so it repeats without a click.
bool SynthMusic(const nlohmann::json& recipe, int rate, std::vector<float>& out, std::string& error);

// 16-bit PCM WAV bytes of the samples (clipped to -1..1).
std::string WavBytes(const std::vector<float>& samples, int rate);

} // namespace SfxGen
