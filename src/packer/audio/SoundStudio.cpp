/*
 * Runs command-line audio tools as child processes and hands sound between them as files of raw
 * 32-bit floats. A score goes through abc2midi and fluidsynth, then through sox, which also
 * synthesizes, applies effects and encodes. The file names in the folder are fixed and reused, so
 * the calls on one studio must run one after another. Samples does its mixing, looping and
 * levelling in memory, on interleaved values.
 */
#include "packer/audio/SoundStudio.h"

#include "engine/audio/Mixer.h"
#include "engine/core/Errors.h"
#include "engine/io/Files.h"

#include <fcntl.h>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace packer
{
namespace
{

using namespace engine;

constexpr const char* instrumentBank = "/usr/share/sounds/sf2/TimGM6mb.sf2";
// abc2midi ends a track about this many seconds after its last bar.
constexpr float trackOverhang = 0.027f;
constexpr float inaudible = 0.002f;

std::size_t IndexAt(float seconds, int channels)
{
    // Rounds to a whole frame before multiplying by the channels, so that an index always falls on
    // the first channel: frame 100 in stereo is index 200. Negative times count as 0.
    return static_cast<std::size_t>(std::max(0L, std::lround(seconds * Mixer::sampleRate))) * channels;
}

float PeakOf(const std::vector<float>& values)
{
    return std::accumulate(values.begin(), values.end(), 0.0f,
                           [](float peak, float value) { return std::max(peak, std::abs(value)); });
}

std::string RawFile(std::string_view name, int channels)
{
    // Raw files have no header, so rate and channels must be stated on reading and writing alike.
    // In sox these options apply to the file name after them.
    return fmt::format("-t f32 -r {} -c {} {}", Mixer::sampleRate, channels, name);
}

} // namespace

void Samples::Mix(const Samples& other, float atSeconds, float gain)
{
    const std::size_t start = IndexAt(atSeconds, channels);
    // New values start at zero, so a sound placed beyond the end leaves silence in the gap.
    values.resize(std::max(values.size(), start + other.values.size()));
    for (std::size_t i = 0; i < other.values.size(); ++i)
        values[start + i] += other.values[i] * gain;
}

void Samples::WrapAt(float seconds)
{
    const std::size_t length = IndexAt(seconds, channels);
    // Also keeps the remainder below from dividing by zero.
    if (length == 0)
        throw FormatError("The score has no notes");
    // With a length of 4, value 9 is added to value 1, so a tail longer than the loop goes round
    // more than once. A sound that is too short is padded with silence by the resize.
    for (std::size_t i = length; i < values.size(); ++i)
        values[i % length] += values[i];
    values.resize(length);
}

void Samples::TrimSilentEnd()
{
    // The threshold is relative to the loudest value: a peak of 0.5 gives 0.001. If everything is
    // zero, the threshold is zero too and nothing is trimmed.
    const float floor = PeakOf(values) * inaudible;
    // The test of the size removes whole frames: in stereo, once a right value has gone, its left
    // one goes too, so the channels stay aligned.
    while (!values.empty() && (std::abs(values.back()) < floor || values.size() % channels != 0))
        values.pop_back();
}

void Samples::NormalizePeak(float peak)
{
    const float current = PeakOf(values);
    // Scaling something this quiet would divide by almost nothing and blow up noise.
    if (current < 1e-5f)
        throw FormatError("The sound is silent");
    for (float& value : values)
        value *= peak / current;
}

SoundStudio::Performance SoundStudio::Perform(const std::string& score, int channels) const
{
    Files::WriteText(folder / "score.abc", score);
    // It succeeds even when it could not read the score.
    const std::string report = Run("abc2midi score.abc -o score.mid -quiet");
    // The exit status says nothing here, so the output is searched, and the rest of the line from
    // "Error" on becomes the message.
    if (const std::size_t error = report.find("Error"); error != std::string::npos)
        throw FormatError(report.substr(error, report.find('\n', error) - error));
    // The text that midicopy prints is read as the length in seconds. Taking off the overhang
    // leaves the end of the last bar, which WrapAt needs for a loop in time.
    const float seconds = std::stof(Run("midicopy score.mid copy.mid")) - trackOverhang;
    // The empty file given with -f stands in for fluidsynth's own configuration, so that the
    // settings of the machine don't change the sound.
    Run(fmt::format("fluidsynth -niq -f /dev/null -r {} -T raw -O float -F played {} score.mid", Mixer::sampleRate,
                    instrumentBank));
    // fluidsynth writes stereo whatever was asked for; sox then converts to the wanted number of
    // channels.
    return {RunSox(RawFile("played", 2), channels, ""), seconds};
}

Samples SoundStudio::Synthesize(const std::string& effects) const
{
    // -n is sox's empty input, which has no rate of its own to go by.
    return RunSox(fmt::format("-r {} -n", Mixer::sampleRate), 1, effects);
}

Samples SoundStudio::Process(const Samples& samples, const std::string& effects) const
{
    return effects.empty() ? samples : RunSox(Store(samples), samples.channels, effects);
}

std::string SoundStudio::Encode(const Samples& samples) const
{
    Run(fmt::format("sox -R {} -C 3 sound.ogg", Store(samples)));
    return Files::ReadText(folder / "sound.ogg");
}

Samples SoundStudio::RunSox(const std::string& input, int channels, const std::string& effects) const
{
    // -R makes noise and stream numbers the same on every run.
    Run(fmt::format("sox -R {} {} {}", input, RawFile("out.raw", channels), effects));
    const std::string bytes = Files::ReadText(folder / "out.raw");
    // Bytes at the end that don't fill a whole float are ignored.
    Samples samples{channels, std::vector<float>(bytes.size() / sizeof(float))};
    std::ranges::copy_n(bytes.begin(), samples.values.size() * sizeof(float),
                        reinterpret_cast<char*>(samples.values.data()));
    return samples;
}

std::string SoundStudio::Store(const Samples& samples) const
{
    // Append adds to what is there, so without this the previous sound would be read before the
    // new one.
    Files::Delete(folder / "in.raw");
    Files::Append(folder / "in.raw",
                  {reinterpret_cast<const char*>(samples.values.data()), samples.values.size() * sizeof(float)});
    return RawFile("in.raw", samples.channels);
}

std::string SoundStudio::Run(const std::string& command) const
{
    std::istringstream text(command);
    std::vector<std::string> words(std::istream_iterator<std::string>(text), {});
    std::vector<char*> arguments;
    // These pointers lead into `words`, which must stay unchanged until the process has started.
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The actions run in this order in the child: entering the folder first puts "report" there,
    // and errors can join the output only after it has been opened.
    posix_spawn_file_actions_addchdir_np(&actions, folder.Path().c_str());
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "report", O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t process = 0;
    // The error is returned, not left in errno.
    const int error = posix_spawnp(&process, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw IoError(fmt::format("Cannot run {}: {}", words[0], std::strerror(error)));

    // Starts as a failure, so that a wait that goes wrong isn't taken for success. Any status but
    // 0 counts as failure, whether the tool exited with a code or was killed by a signal.
    int status = -1;
    waitpid(process, &status, 0);
    std::string report = Files::ReadText(folder / "report");
    if (status != 0)
        throw FormatError(fmt::format("{} failed: {}", words[0], report.substr(0, report.find('\n'))));
    return report;
}

} // namespace packer
