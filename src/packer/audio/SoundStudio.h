// Makes sound with abcmidi, FluidSynth and sox, in a temporary folder of its own. Faults are thrown as FormatError in
// the tool's own words.
#pragma once

#include "engine/io/TemporaryFolder.h"

#include <string>
#include <vector>

namespace packer
{

// Interleaved samples at the mixer's rate.
struct Samples
{
    // Adds another sound with as many channels, growing as needed.
    void Mix(const Samples& other, float atSeconds, float gain);
    // Cuts the sound to a length, adding what rings on beyond it to the beginning, so that it loops without a seam.
    void WrapAt(float seconds);
    void TrimSilentEnd();
    void NormalizePeak(float peak);

    int channels = 1;
    std::vector<float> values;
};

class SoundStudio
{
public:
    struct Performance
    {
        // Goes on until the last note has died away.
        Samples samples;
        // To the end of the last bar.
        float seconds = 0;
    };

    // Plays an ABC score on the General MIDI instruments.
    Performance Perform(const std::string& score, int channels) const;
    // `effects` is a sox effects chain; for Synthesize it begins with "synth".
    Samples Synthesize(const std::string& effects) const;
    Samples Process(const Samples& samples, const std::string& effects) const;
    // As Ogg Vorbis.
    std::string Encode(const Samples& samples) const;

private:
    // Answers what the tool printed. The command is split at spaces and runs in the folder, without a shell.
    std::string Run(const std::string& command) const;
    Samples RunSox(const std::string& input, int channels, const std::string& effects) const;
    // Answers the sox arguments that read the stored samples.
    std::string Store(const Samples& samples) const;

    engine::TemporaryFolder folder;
};

} // namespace packer
