#pragma once
// Sound synthesis from recipes: short effects made of parts (a wave swept between two
// pitches under an attack/decay envelope, or noise), and music loops made of a chord
// progression with bass, pads and a seeded melody. Mono 16-bit samples.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace SfxGen
{

// An effect: {"parts": [{"wave": "sine|square|triangle|saw|noise", "from": Hz, "to": Hz,
// "at": s, "dur": s, "attack": s, "vol": 0..1, "vibrato": Hz}]}. False (with the reason)
// for a malformed recipe.
bool SynthEffect(const nlohmann::json& recipe, int rate, std::vector<float>& out, std::string& error);

// A loop: {"tempo": bpm, "bars": n, "chords": [[midi, ...], ...], "seed": n, "lead": wave}, or
// with "sections": [{"chords": ..., "seed": n}, ...] and "sectionBars": n, the sections taking
// turns. Its last notes ring on past the end and are cross-faded into its head, so a repeat
// has no seam.
bool SynthMusic(const nlohmann::json& recipe, int rate, std::vector<float>& out, std::string& error);

// A blocker family's hit or break, drawn from its material ("wood", "metal", "glass",
// "stone", "soft", "leaf", "shell", "cloth") around a pitch; null for an unknown material.
nlohmann::json MaterialEffect(const std::string& material, double pitch, bool broken);

// The room the sounds play in: a gentle low-pass and a short reverb, the tail made room for
// when `grow` (effects); {"cutoff": Hz, "reverb": 0..1}.
void Soften(std::vector<float>& samples, int rate, const nlohmann::json& room, bool grow);

// The RMS level of the loudest window (50 ms by default), in dB of full scale.
double LoudestWindowDb(const std::vector<float>& samples, int rate, double seconds = 0.05);

// Scales the samples so their loudest window reaches targetDb, held under the peak ceiling.
void Normalise(std::vector<float>& samples, int rate, double targetDb, double ceiling);

// The largest absolute sample.
double Peak(const std::vector<float>& samples);

// 16-bit PCM WAV bytes of the samples (clipped to -1..1).
std::string WavBytes(const std::vector<float>& samples, int rate);

} // namespace SfxGen
