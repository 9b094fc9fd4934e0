// Packs ABC scores into music that loops, and recipes of layered tones, noises and notes into sounds.
#include "packer/PackStep.h"
#include "packer/audio/SoundStudio.h"

namespace packer
{
namespace
{

// Part of every cache key: raise it when SoundStudio comes to sound different.
constexpr const char* studioVersion = "1\n";
// Leaves room for sounds to be heard over the music.
constexpr float musicPeak = 0.5f;
constexpr float defaultSoundPeak = 0.6f;

void PackScore(PackJob& job)
{
    job.Emit("audio", job.Cached(studioVersion + job.Bytes(), [&] {
        const SoundStudio studio;
        auto [samples, seconds] = studio.Perform(job.Bytes(), 2);
        samples.WrapAt(seconds);
        samples.NormalizePeak(musicPeak);
        return studio.Encode(samples);
    }));
}

// A frequency, a note such as C5, or two of them to slide between.
std::string PitchOf(const Node& pitch)
{
    if (!pitch.IsList())
        return pitch.TextOr("");
    if (pitch.Size() != 2)
        pitch.Fail("a slide is a list of two pitches");
    return pitch.Items()[0].AsText() + "/" + pitch.Items()[1].AsText();
}

Samples Tone(const SoundStudio& studio, const Node& layer)
{
    layer.AllowOnly({"wave", "pitch", "length", "attack", "release", "at", "volume", "effects"});
    const float length = layer.At("length").AsFloat();
    const float attack = layer["attack"].FloatOr(0.003f);
    const float release = layer["release"].FloatOr((length - attack) * 0.99f);
    return studio.Synthesize(fmt::format("synth {0:.4f} {1} {2} vol 0.5 fade t {3:.4f} {0:.4f} {4:.4f}", length,
                                         layer.At("wave").AsText(), PitchOf(layer["pitch"]), attack, release));
}

Samples Notes(const SoundStudio& studio, const Node& layer)
{
    layer.AllowOnly({"notes", "instrument", "tempo", "at", "volume", "effects"});
    const Node& instrument = layer["instrument"];
    const std::string voice =
        instrument.TextOr("") == "drums" ? "channel 10" : fmt::format("program {}", instrument.IntOr(0));
    const std::string score = fmt::format("X:1\nM:none\nL:1/16\nQ:1/4={}\nK:C\n%%MIDI {}\n{}|\n",
                                          layer["tempo"].IntOr(160), voice, layer["notes"].AsText());
    return studio.Perform(score, 1).samples;
}

std::string Cook(const Node& recipe)
{
    const SoundStudio studio;
    Samples mix;
    for (const Node& layer : recipe.At("layers").Items())
    {
        Samples part = layer.Has("notes") ? Notes(studio, layer) : Tone(studio, layer);
        part = studio.Process(part, layer["effects"].TextOr(""));
        part.NormalizePeak(1);
        mix.Mix(part, layer["at"].FloatOr(0), layer["volume"].FloatOr(1));
    }
    mix.NormalizePeak(0.5f);
    // A second of silence for echoes to ring into.
    if (recipe.Has("effects"))
        mix = studio.Process(mix, "pad 0 1 " + recipe["effects"].AsText());
    mix.TrimSilentEnd();
    mix.NormalizePeak(recipe["volume"].FloatOr(defaultSoundPeak));
    return studio.Encode(mix);
}

void PackSound(PackJob& job)
{
    const Node& recipe = job.Document();
    recipe.AllowOnly({"layers", "effects", "volume"});
    job.Emit("audio", job.Cached(studioVersion + recipe.ToJson().Dump(), [&] { return Cook(recipe); }));
}

const PackStep scoreStep{".abc", PackScore};
const PackStep soundStep{"sound", PackSound};

} // namespace
} // namespace packer
