#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace SfxGen
{
namespace
{
constexpr double Pi = 3.14159265358979323846;

double Wave(const std::string& kind, double phase, uint32_t& noise)
{
    const double t = phase - std::floor(phase);
    if (kind == "square") return t < 0.5 ? 0.6 : -0.6;
    if (kind == "triangle") return 4.0 * std::fabs(t - 0.5) - 1.0;
    if (kind == "saw") return (2.0 * t - 1.0) * 0.6;
    if (kind == "noise")
    {
        noise = noise * 1664525u + 1013904223u;
        return static_cast<double>(noise >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
    }
    return std::sin(2.0 * Pi * t);
}

double MidiHz(double note)
{
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

// One note into out at start: a wave with a short attack and an exponential decay.
void Note(std::vector<float>& out, int rate, size_t start, double seconds, double hz, const std::string& wave,
          double volume, double attack, double decay, uint32_t& noise)
{
    const size_t n = static_cast<size_t>(seconds * rate);
    double phase = 0.0;
    for (size_t i = 0; i < n && start + i < out.size(); ++i)
    {
        const double t = static_cast<double>(i) / rate;
        const double env = std::min(1.0, t / std::max(attack, 1e-4)) * std::exp(-t * decay) *
                           std::min(1.0, (seconds - t) / 0.01); // no click at the end
        phase += hz / rate;
        out[start + i] += static_cast<float>(Wave(wave, phase, noise) * env * volume);
    }
}
} // namespace

bool SynthEffect(const nlohmann::json& recipe, int rate, std::vector<float>& out, std::string& error)
{
    auto parts = recipe.find("parts");
    if (parts == recipe.end() || !parts->is_array() || parts->empty())
    {
        error = "an effect needs a list of parts";
        return false;
    }
    double length = 0.0;
    for (const auto& p : *parts)
    {
        if (!p.is_object())
        {
            error = "a part is not an object";
            return false;
        }
        length = std::max(length, p.value("at", 0.0) + p.value("dur", 0.1));
    }
    if (!(length > 0.0 && length <= 10.0))
    {
        error = "an effect lasts 0 to 10 seconds";
        return false;
    }
    out.assign(static_cast<size_t>((length + 0.02) * rate), 0.0f);
    uint32_t noise = 12345u;
    for (const auto& p : *parts)
    {
        const std::string wave = p.value("wave", std::string("sine"));
        const double from = std::clamp(p.value("from", 440.0), 20.0, 12000.0);
        const double to = std::clamp(p.value("to", from), 20.0, 12000.0);
        const double dur = std::clamp(p.value("dur", 0.1), 0.005, 10.0);
        const double attack = std::clamp(p.value("attack", 0.005), 0.0005, dur);
        const double vol = std::clamp(p.value("vol", 0.5), 0.0, 1.0);
        const double vibrato = std::clamp(p.value("vibrato", 0.0), 0.0, 40.0);
        const size_t start = static_cast<size_t>(std::max(0.0, p.value("at", 0.0)) * rate);
        const size_t n = static_cast<size_t>(dur * rate);
        double phase = 0.0;
        for (size_t i = 0; i < n && start + i < out.size(); ++i)
        {
            const double t = static_cast<double>(i) / rate, k = t / dur;
            // Pitch glides exponentially, as the ear hears a sweep.
            double hz = from * std::pow(to / from, k);
            if (vibrato > 0) hz *= 1.0 + 0.03 * std::sin(2 * Pi * vibrato * t);
            phase += hz / rate;
            const double env = std::min(1.0, t / attack) * std::pow(1.0 - k, p.value("curve", 1.5));
            out[start + i] += static_cast<float>(Wave(wave, phase, noise) * env * vol);
        }
    }
    return true;
}

bool SynthMusic(const nlohmann::json& recipe, int rate, std::vector<float>& out, std::string& error)
{
    const double tempo = std::clamp(recipe.value("tempo", 100.0), 40.0, 220.0);
    const int bars = std::clamp(recipe.value("bars", 8), 1, 64);
    auto chords = recipe.find("chords");
    if (chords == recipe.end() || !chords->is_array() || chords->empty())
    {
        error = "music needs a list of chords";
        return false;
    }
    std::vector<std::vector<double>> progression;
    for (const auto& c : *chords)
    {
        std::vector<double> notes;
        if (c.is_array())
            for (const auto& n : c)
                if (n.is_number()) notes.push_back(std::clamp(n.get<double>(), 24.0, 100.0));
        if (notes.empty())
        {
            error = "a chord is not a list of note numbers";
            return false;
        }
        progression.push_back(std::move(notes));
    }
    const double beat = 60.0 / tempo;
    const double barSeconds = beat * 4;
    out.assign(static_cast<size_t>(bars * barSeconds * rate), 0.0f);
    uint32_t noise = 777u;
    uint32_t melody = static_cast<uint32_t>(recipe.value("seed", 1)) * 2654435761u + 1u;
    const std::string lead = recipe.value("lead", std::string("triangle"));
    const double leadVol = recipe.value("leadVol", 0.16), padVol = recipe.value("padVol", 0.06);
    const bool drums = recipe.value("drums", true);
    for (int bar = 0; bar < bars; ++bar)
    {
        const auto& chord = progression[static_cast<size_t>(bar) % progression.size()];
        const size_t barStart = static_cast<size_t>(bar * barSeconds * rate);
        // Pad: the chord held over the bar.
        for (double n : chord)
            Note(out, rate, barStart, barSeconds, MidiHz(n), "sine", padVol, 0.08, 0.6, noise);
        // Bass: root on beats 1 and 3, fifth between.
        for (int b = 0; b < 4; ++b)
            Note(out, rate, barStart + static_cast<size_t>(b * beat * rate), beat * 0.9,
                 MidiHz(chord[0] - 12 + (b % 2 ? 7 : 0)), "triangle", 0.22, 0.01, 3.0, noise);
        // Melody: eighth notes walking over the chord's tones, a seeded choice each step.
        for (int e = 0; e < 8; ++e)
        {
            melody = melody * 1103515245u + 12345u;
            if ((melody >> 16) % 5 == 0) continue; // a rest now and then
            const size_t pick = (melody >> 20) % chord.size();
            const double octave = ((melody >> 24) % 3 == 0) ? 24 : 12;
            Note(out, rate, barStart + static_cast<size_t>(e * beat * 0.5 * rate), beat * 0.45,
                 MidiHz(chord[pick] + octave), lead, leadVol, 0.005, 5.0, noise);
        }
        if (drums)
            for (int b = 0; b < 4; ++b)
            {
                const size_t at = barStart + static_cast<size_t>(b * beat * rate);
                if (b % 2 == 0)
                    Note(out, rate, at, 0.12, 60.0, "sine", 0.35, 0.002, 25.0, noise); // kick
                else
                    Note(out, rate, at, 0.08, 1000.0, "noise", 0.12, 0.001, 40.0, noise); // snare
                Note(out, rate, at + static_cast<size_t>(beat * 0.5 * rate), 0.03, 1000.0, "noise", 0.05, 0.001, 80.0,
                     noise); // hat
            }
    }
    // The loop's tail fades into its head, so a repeat has no click.
    const size_t fade = std::min(out.size() / 4, static_cast<size_t>(rate / 50));
    for (size_t i = 0; i < fade; ++i)
    {
        const float k = static_cast<float>(i) / static_cast<float>(fade);
        out[i] *= k;
        out[out.size() - 1 - i] *= k;
    }
    return true;
}

std::string WavBytes(const std::vector<float>& samples, int rate)
{
    auto u32 = [](std::string& s, uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    auto u16 = [](std::string& s, uint16_t v)
    {
        s.push_back(static_cast<char>(v & 0xFF));
        s.push_back(static_cast<char>(v >> 8));
    };
    const uint32_t data = static_cast<uint32_t>(samples.size() * 2);
    std::string s = "RIFF";
    u32(s, 36 + data);
    s += "WAVEfmt ";
    u32(s, 16);
    u16(s, 1); // PCM
    u16(s, 1); // mono
    u32(s, static_cast<uint32_t>(rate));
    u32(s, static_cast<uint32_t>(rate * 2));
    u16(s, 2);
    u16(s, 16);
    s += "data";
    u32(s, data);
    for (float v : samples)
    {
        const int q = static_cast<int>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
        u16(s, static_cast<uint16_t>(static_cast<int16_t>(q)));
    }
    return s;
}

} // namespace SfxGen
