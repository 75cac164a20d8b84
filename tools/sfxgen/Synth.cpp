/*
 * Turns JSON sound recipes into mono float samples and then into WAV bytes. An effect or a music
 * loop starts as a buffer of zeros into which parts or notes are added one over another, so the
 * sum may pass 1 at that stage. The finished buffer is meant for Soften, then Normalise, and last
 * WavBytes, which clips what is still outside -1..1. MaterialEffect makes no sound itself but
 * returns a recipe in the shape SynthEffect reads. Phase and noise state live within one call and
 * start from fixed numbers, so the same recipe and rate give the same samples.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace SfxGen
{
namespace
{
constexpr double Pi = 3.14159265358979323846;

// Gives one sample of the named wave at a phase counted in cycles, so 2.25 reads the same point as
// 0.25. An unknown name falls through to the sine. Noise ignores the phase and advances the
// caller's state instead, so pitch has no effect on it.
double Wave(const std::string& kind, double phase, uint32_t& noise)
{
    const double t = phase - std::floor(phase);
    if (kind == "square") return t < 0.5 ? 0.6 : -0.6;
    // At t = 0, 0.25 and 0.5 this gives 1, 0 and -1. The wave therefore starts at its top, and it
    // is the envelope's zero at the first sample that keeps the start from clicking.
    if (kind == "triangle") return 4.0 * std::fabs(t - 0.5) - 1.0;
    if (kind == "saw") return (2.0 * t - 1.0) * 0.6;
    if (kind == "noise")
    {
        noise = noise * 1664525u + 1013904223u;
        // Drops the low 8 bits, the least random ones of such a generator, and maps the other 24
        // from 0..2^24-1 to -1 up to just under 1.
        return static_cast<double>(noise >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
    }
    return std::sin(2.0 * Pi * t);
}

double MidiHz(double note)
{
    // Twelve notes double the frequency: 69 gives 440 Hz, 57 gives 220 Hz. Fractions of a note
    // work too.
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

// One note into out at start: a wave with a short attack and an exponential decay.
void Note(std::vector<float>& out, int rate, size_t start, double seconds, double hz, const std::string& wave,
          double volume, double attack, double decay, uint32_t& noise)
{
    const size_t n = static_cast<size_t>(seconds * rate);
    double phase = 0.0;
    // The second test cuts a note that would run past the buffer, so callers may start one near or
    // even beyond the end.
    for (size_t i = 0; i < n && start + i < out.size(); ++i)
    {
        const double t = static_cast<double>(i) / rate;
        // Three factors multiplied: a linear rise, the decay, and a linear fall over the last 10
        // ms. With attack 0.01 and decay 3, the sample at 5 ms gets 0.5 * exp(-0.015), about 0.49.
        // The floor of 1e-4 keeps a zero attack from dividing by zero.
        const double env = std::min(1.0, t / std::max(attack, 1e-4)) * std::exp(-t * decay) *
                           std::min(1.0, (seconds - t) / 0.01); // no click at the end
        phase += hz / rate;
        out[start + i] += static_cast<float>(Wave(wave, phase, noise) * env * volume);
    }
}
} // namespace

bool SynthEffect(const nlohmann::json& recipe, int rate, std::vector<float>& out, std::string& error)
{
    // The whole list is checked and measured before out is touched, so a refused recipe leaves the
    // caller's samples as they were.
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
        // The effect ends with the part that ends last: parts at 0 for 0.2 s and at 0.3 for 0.1 s
        // make 0.4 s.
        length = std::max(length, p.value("at", 0.0) + p.value("dur", 0.1));
    }
    if (!(length > 0.0 && length <= 10.0))
    {
        error = "an effect lasts 0 to 10 seconds";
        return false;
    }
    out.assign(static_cast<size_t>((length + 0.02) * rate), 0.0f);
    // One noise state runs through all parts, so two noise parts in a recipe get different
    // stretches of noise.
    uint32_t noise = 12345u;
    for (const auto& p : *parts)
    {
        const std::string wave = p.value("wave", std::string("sine"));
        // The lower bound matters to the glide below, which divides by from. MaterialEffect passes
        // 0 for both pitches of its noise parts, and they become 20 here.
        const double from = std::clamp(p.value("from", 440.0), 20.0, 12000.0);
        const double to = std::clamp(p.value("to", from), 20.0, 12000.0);
        const double dur = std::clamp(p.value("dur", 0.1), 0.005, 10.0);
        // The upper bound depends on dur, which is at least 0.005 by now, so the bounds stay in
        // order as std::clamp requires.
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
            // The phase is summed step by step because hz changes with each sample; computing it
            // as hz * t would make the pitch wrong during a glide or vibrato.
            phase += hz / rate;
            // A larger curve dies away faster: halfway through, curve 1 leaves 0.5 and curve 2
            // leaves 0.25. k stays below 1 inside the loop, so the base of the power is not
            // negative.
            const double env = std::min(1.0, t / attack) * std::pow(1.0 - k, p.value("curve", 1.5));
            out[start + i] += static_cast<float>(Wave(wave, phase, noise) * env * vol);
        }
    }
    return true;
}

namespace
{
// Appends the chords to progression and drops entries that aren't numbers. On success there is at
// least one chord and none is empty, which SynthMusic relies on when it reads chord[0] and takes
// remainders by the sizes.
bool ReadChords(const nlohmann::json& chords, std::vector<std::vector<double>>& progression, std::string& error)
{
    if (!chords.is_array() || chords.empty())
    {
        error = "music needs a list of chords";
        return false;
    }
    for (const auto& c : chords)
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
    return true;
}

struct Section
{
    std::vector<std::vector<double>> chords;
    // The melody generator's running state, not the recipe's seed itself. SynthMusic advances it
    // in place.
    uint32_t melody = 1;
    double leadVol = 0.16;
};
} // namespace

bool SynthMusic(const nlohmann::json& recipe, int rate, std::vector<float>& out, std::string& error)
{
    const double tempo = std::clamp(recipe.value("tempo", 100.0), 40.0, 220.0);
    const int bars = std::clamp(recipe.value("bars", 8), 1, 128);
    const double leadVol = recipe.value("leadVol", 0.16), padVol = recipe.value("padVol", 0.06);
    std::vector<Section> sections;
    if (auto list = recipe.find("sections"); list != recipe.end())
    {
        if (!list->is_array() || list->empty())
        {
            error = "\"sections\" is not a list of sections";
            return false;
        }
        for (const auto& part : *list)
        {
            Section section;
            if (!part.is_object() || !ReadChords(part.value("chords", nlohmann::json()), section.chords, error))
                return error = "a section: " + (error.empty() ? std::string("not an object") : error), false;
            // The multiplication wraps in 32 bits and spreads neighbouring seeds far apart, so
            // seeds 1 and 2 don't start from nearly equal states.
            section.melody = static_cast<uint32_t>(part.value("seed", 1)) * 2654435761u + 1u;
            section.leadVol = part.value("leadVol", leadVol);
            sections.push_back(std::move(section));
        }
    }
    else
    {
        Section section;
        if (!ReadChords(recipe.value("chords", nlohmann::json()), section.chords, error)) return false;
        section.melody = static_cast<uint32_t>(recipe.value("seed", 1)) * 2654435761u + 1u;
        section.leadVol = leadVol;
        sections.push_back(std::move(section));
    }
    // Without "sectionBars" the first section fills the whole loop. The lower bound of 1 also
    // protects the division by it in the bar loop.
    const int sectionBars = std::clamp(recipe.value("sectionBars", bars), 1, bars);
    const double beat = 60.0 / tempo;
    const double barSeconds = beat * 4;
    const size_t length = static_cast<size_t>(bars * barSeconds * rate);
    // One bar more than the loop: the notes that ring past its end are folded into its head.
    const size_t seam = std::min(length / 4, static_cast<size_t>(barSeconds * rate));
    out.assign(length + seam, 0.0f);
    uint32_t noise = 777u;
    const std::string lead = recipe.value("lead", std::string("triangle"));
    const bool drums = recipe.value("drums", true);
    for (int bar = 0; bar < bars; ++bar)
    {
        // A reference, not a copy, since the melody state must carry over to the section's next
        // turn. With 2 sections and sectionBars 4, bars 0-3 use the first, 4-7 the second and 8-11
        // the first again.
        Section& section = sections[static_cast<size_t>(bar / sectionBars) % sections.size()];
        // Counted from the start of the loop, not of the section: a section of 3 chords entered at
        // bar 4 begins with its chord 1.
        const auto& chord = section.chords[static_cast<size_t>(bar) % section.chords.size()];
        const size_t barStart = static_cast<size_t>(bar * barSeconds * rate);
        // Pad: the chord held over the bar, ringing a little into the next.
        for (double n : chord)
            Note(out, rate, barStart, barSeconds * 1.25, MidiHz(n), "sine", padVol, 0.08, 0.6, noise);
        // Bass: root on beats 1 and 3, fifth between.
        for (int b = 0; b < 4; ++b)
            Note(out, rate, barStart + static_cast<size_t>(b * beat * rate), beat * 0.9,
                 MidiHz(chord[0] - 12 + (b % 2 ? 7 : 0)), "triangle", 0.22, 0.01, 3.0, noise);
        // Melody: eighth notes walking over the chord's tones, a seeded choice each step; the
        // seed runs on, so a section never plays its tune twice the same.
        for (int e = 0; e < 8; ++e)
        {
            // The state advances before the rest test, so a rest uses up a step too. The choices
            // below read bits from 16 up because the low bits of this kind of generator repeat
            // after short cycles.
            section.melody = section.melody * 1103515245u + 12345u;
            const uint32_t m = section.melody;
            if ((m >> 16) % 5 == 0) continue; // a rest now and then
            const size_t pick = (m >> 20) % chord.size();
            // One draw in three lands two octaves above the chord, the others one octave.
            const double octave = ((m >> 24) % 3 == 0) ? 24 : 12;
            Note(out, rate, barStart + static_cast<size_t>(e * beat * 0.5 * rate), beat * 0.45,
                 MidiHz(chord[pick] + octave), lead, section.leadVol, 0.005, 5.0, noise);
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
    // The seam: what rang past the end goes on under the head, as it would if the music went on,
    // and fades out over the bar so nothing of it is cut.
    for (size_t i = 0; i < seam; ++i)
    {
        // The weight is 1 at the first sample, so out[0] gains what would have followed the loop's
        // last sample, and a repeat joins without a jump. The extra samples can be cut off only
        // after this.
        const float k = static_cast<float>(i) / static_cast<float>(seam);
        out[i] += out[length + i] * (1.0f - k);
    }
    out.resize(length);
    return true;
}

// A hit is a few short parts starting together; broken keeps those and adds later, mostly longer
// ones. The numbers are bounded again in SynthEffect, so 3.1 times a pitch of 4000 plays at 12000
// Hz.
nlohmann::json MaterialEffect(const std::string& material, double pitch, bool broken)
{
    using J = nlohmann::json;
    const double p = std::clamp(pitch, 60.0, 4000.0);
    J parts = J::array();
    auto part = [&](const char* wave, double from, double to, double at, double dur, double vol, double curve)
    {
        parts.push_back(
            {{"wave", wave}, {"from", from}, {"to", to}, {"at", at}, {"dur", dur}, {"vol", vol}, {"curve", curve}});
    };
    if (material == "wood")
    {
        part("triangle", p * 1.4, p, 0, 0.09, 0.45, 2.5);
        part("noise", 0, 0, 0, 0.03, 0.25, 3.0);
        if (broken)
        {
            part("noise", 0, 0, 0.03, 0.28, 0.35, 1.8);
            part("triangle", p, p * 0.5, 0.05, 0.2, 0.3, 1.5);
            part("triangle", p * 1.7, p * 1.2, 0.12, 0.08, 0.2, 2.0);
        }
    }
    else if (material == "metal")
    {
        part("square", p, p, 0, 0.16, 0.2, 2.2);
        part("sine", p * 2.76, p * 2.7, 0, 0.3, 0.25, 1.8);
        part("noise", 0, 0, 0, 0.02, 0.2, 3.0);
        if (broken)
        {
            part("sine", p * 1.5, p * 1.48, 0.08, 0.45, 0.25, 1.6);
            part("noise", 0, 0, 0.06, 0.3, 0.25, 2.0);
            part("square", p * 0.5, p * 0.4, 0.1, 0.25, 0.15, 1.5);
        }
    }
    else if (material == "glass" || material == "shell")
    {
        const double ring = material == "glass" ? 0.35 : 0.18;
        part("sine", p * 2, p * 2, 0, ring, 0.3, 2.0);
        part("sine", p * 3.1, p * 3.1, 0, ring * 0.7, 0.2, 2.0);
        part("noise", 0, 0, 0, 0.015, 0.2, 3.0);
        if (broken)
        {
            // Four short pings 45 ms apart, each higher than the last: for p = 1000 they start at
            // 2500, 3200, 3900 and 4600 Hz.
            for (int i = 0; i < 4; ++i)
                part("sine", p * (2.5 + i * 0.7), p * (2.4 + i * 0.7), 0.04 + i * 0.045, 0.12, 0.22, 2.0);
            part("noise", 0, 0, 0.02, 0.25, 0.22, 2.2);
        }
    }
    else if (material == "stone")
    {
        part("sine", p, p * 0.7, 0, 0.12, 0.5, 2.0);
        part("noise", 0, 0, 0, 0.06, 0.35, 2.5);
        if (broken)
        {
            part("noise", 0, 0, 0.04, 0.4, 0.4, 1.6);
            part("sine", p * 0.8, p * 0.4, 0.05, 0.3, 0.4, 1.5);
        }
    }
    else if (material == "soft" || material == "cloth")
    {
        const double body = material == "soft" ? 0.3 : 0.18;
        part("sine", p * 1.2, p * 0.8, 0, 0.12, body + 0.1, 1.6);
        part("noise", 0, 0, 0, 0.1, 0.18, 1.5);
        if (broken)
        {
            part("sine", p, p * 1.8, 0.06, 0.18, body, 1.2);
            part("noise", 0, 0, 0.04, 0.25, 0.22, 1.2);
        }
    }
    else if (material == "leaf")
    {
        part("noise", 0, 0, 0, 0.12, 0.3, 1.2);
        part("triangle", p, p * 1.2, 0, 0.08, 0.2, 2.0);
        if (broken)
        {
            part("noise", 0, 0, 0.05, 0.3, 0.3, 1.0);
            part("sine", p * 1.5, p * 2.2, 0.08, 0.2, 0.2, 1.4);
        }
    }
    else
        return nullptr;
    // A braced pair led by a string makes nlohmann::json build an object, here {"parts": [...]},
    // rather than an array.
    return J{{"parts", parts}};
}

void Soften(std::vector<float>& samples, int rate, const nlohmann::json& room, bool grow)
{
    const double cutoff = std::clamp(room.value("cutoff", 7000.0), 200.0, rate / 2.0);
    const double mix = std::clamp(room.value("reverb", 0.15), 0.0, 0.6);
    // The silence is appended before filtering so that the reverb has samples to ring into. A
    // music loop must keep its exact length and passes grow as false.
    if (grow) samples.resize(samples.size() + static_cast<size_t>(0.25 * rate), 0.0f);
    // One-pole low-pass: the raw waves' edges rounded off.
    const double a = 1.0 - std::exp(-2.0 * Pi * cutoff / rate);
    double y = 0.0;
    for (float& v : samples)
    {
        y += a * (v - y);
        v = static_cast<float>(y);
    }
    if (mix <= 0.0) return;
    // A small room: four feedback combs in parallel, then an all-pass to smear them.
    const double delays[] = {0.0297, 0.0371, 0.0411, 0.0437};
    std::vector<float> wet(samples.size(), 0.0f);
    for (double d : delays)
    {
        // The first delay is 654 samples at rate 22050. At least one is kept, as the ring index
        // below takes a remainder by n.
        const size_t n = std::max<size_t>(1, static_cast<size_t>(d * rate));
        std::vector<float> line(n, 0.0f);
        size_t at = 0;
        for (size_t i = 0; i < samples.size(); ++i)
        {
            // Read before write, so each slot returns a sample from n steps ago. Every pass round
            // the line keeps 0.72 of the level, which must stay below 1 or the echo would grow.
            // The combs read samples undisturbed, as the mix is written back only after all four
            // are done.
            const float out = line[at];
            line[at] = samples[i] + out * 0.72f;
            wet[i] += out * 0.25f;
            at = (at + 1) % n;
        }
    }
    const size_t n = static_cast<size_t>(0.005 * rate) + 1;
    std::vector<float> line(n, 0.0f);
    size_t at = 0;
    for (size_t i = 0; i < samples.size(); ++i)
    {
        const float delayed = line[at];
        const float in = wet[i] + delayed * 0.5f;
        // The line stores input plus half the delayed value, and the output subtracts half of that
        // again. The two halves must match for the stage to spread echoes in time without
        // favouring some pitches.
        line[at] = in;
        samples[i] = static_cast<float>(samples[i] * (1.0 - mix) + (delayed - in * 0.5f) * mix);
        at = (at + 1) % n;
    }
    if (grow)
    {
        // The tail fades to silence rather than stopping.
        const size_t fade = std::min(samples.size(), static_cast<size_t>(0.05 * rate));
        for (size_t i = 0; i < fade; ++i)
            samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
}

double LoudestWindowDb(const std::vector<float>& samples, int rate, double seconds)
{
    const size_t n = std::max<size_t>(1, static_cast<size_t>(seconds * rate));
    double sum = 0.0, best = 0.0;
    for (size_t i = 0; i < samples.size(); ++i)
    {
        sum += static_cast<double>(samples[i]) * samples[i];
        // A running sum of squares: the sample leaving the window is subtracted, so the cost
        // doesn't grow with the window's length.
        if (i >= n) sum -= static_cast<double>(samples[i - n]) * samples[i - n];
        best = std::max(best, sum);
    }
    // A clip shorter than the window is averaged over its own length, so it isn't measured as
    // quieter than it is. A steady 0.5 reads about -6 dB; silence or an empty clip reads -180.
    const double rms =
        std::sqrt(std::max(best, 0.0) / static_cast<double>(std::min(n, std::max<size_t>(1, samples.size()))));
    return rms > 1e-9 ? 20.0 * std::log10(rms) : -180.0;
}

double Peak(const std::vector<float>& samples)
{
    double peak = 0.0;
    for (float v : samples)
        peak = std::max(peak, static_cast<double>(std::fabs(v)));
    return peak;
}

void Normalise(std::vector<float>& samples, int rate, double targetDb, double ceiling)
{
    const double level = LoudestWindowDb(samples, rate);
    // Silence reads -180, and raising that to the target would need an enormous gain, so it is
    // left alone.
    if (level <= -170.0) return;
    double gain = std::pow(10.0, (targetDb - level) / 20.0);
    const double peak = Peak(samples);
    // The ceiling wins over the target. From -20 to -14 dB the gain is about 2; with a peak of 0.6
    // and a ceiling of 0.9 it drops to 1.5, and the sound stays quieter than asked.
    if (peak * gain > ceiling) gain = ceiling / peak;
    for (float& v : samples)
        v = static_cast<float>(v * gain);
}

std::string WavBytes(const std::vector<float>& samples, int rate)
{
    auto u32 = [](std::string& s, uint32_t v)
    {
        // Shifting out the low byte first gives the little-endian order WAV needs whatever the
        // machine's own order.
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
    // The size field leaves out its own 8 leading bytes: 100 samples make 200 data bytes, 236 here
    // and a file of 244.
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
        // Clamping before scaling keeps the result within -32767..32767, so the narrowing to 16
        // bits can't wrap a loud sample round to the opposite sign.
        const int q = static_cast<int>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
        u16(s, static_cast<uint16_t>(static_cast<int16_t>(q)));
    }
    return s;
}

} // namespace SfxGen
