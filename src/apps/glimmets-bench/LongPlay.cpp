// Plays at random for a long while, as a restless player would, and prints each minute what the process holds: the
// heap in use, what the allocator keeps from the system without using it, and the resident memory with its anonymous
// and file-backed parts. Also how long the first frame took, the frame times of the hub and of battles, and which
// screens hold the heap: the screen on top each minute, and every five minutes the highest heap seen on each screen.
//     glimmets-bench long-play --profile veteran --minutes 60 --seed 3
#include "apps/glimmets-bench/LongPlay.h"

#include "driver/DeadEndWatch.h"
#include "driver/Driver.h"
#include "engine/assets/Resources.h"
#include "engine/platform/Allocator.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scenes.h"
#include "game/net/boot/Game.h"
#include "game/ui/hub/LandingPage.h"
#include "game/ui/menus/MenuManager.h"

#include <CLI/CLI.hpp>
#include <malloc.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace
{

using namespace engine;
using Clock = std::chrono::steady_clock;

constexpr double megabyte = 1024.0 * 1024.0;

enum class Place
{
    Hub,
    Battle,
    Elsewhere
};

Place PlaceNow()
{
    if (Scenes::LoadedNames().size() > 1)
        return Place::Battle;
    if (Scenes::ActiveName() == glimmets::Game::EmptyScene && glimmets::MenuManager::Exists() &&
        glimmets::MenuManager::Instance().Peek().As<glimmets::LandingPage>())
        return Place::Hub;
    return Place::Elsewhere;
}

// Frame times, gathered between two prints into buckets a few percent wide, so that the benchmark's own records
// stay the same size however long it plays.
class Histogram
{
public:
    void Add(double milliseconds)
    {
        ++counts[Bucket(milliseconds)];
        ++count;
        longest = std::max(longest, milliseconds);
    }

    void Append(const Histogram& other)
    {
        for (std::size_t bucket = 0; bucket < buckets; ++bucket)
            counts[bucket] += other.counts[bucket];
        count += other.count;
        longest = std::max(longest, other.longest);
    }

    // The upper end of the bucket that holds the value at that share.
    double Percentile(double share) const
    {
        const auto wanted = static_cast<std::uint64_t>(share * static_cast<double>(count));
        std::uint64_t seen = 0;
        for (std::size_t bucket = 0; bucket < buckets; ++bucket)
            if ((seen += counts[bucket]) > wanted)
                return std::min(longest, smallest * std::pow(ratio, static_cast<double>(bucket + 1)));
        return longest;
    }

    std::string Summary() const
    {
        return fmt::format("{:6} {:6.2f} {:6.2f} {:7.1f}", count, Percentile(0.5), Percentile(0.99), longest);
    }

private:
    static constexpr double smallest = 0.001;
    static constexpr double ratio = 1.03;
    static constexpr std::size_t buckets = 600;

    static std::size_t Bucket(double milliseconds)
    {
        if (milliseconds <= smallest)
            return 0;
        const auto bucket = static_cast<std::size_t>(std::log(milliseconds / smallest) / std::log(ratio));
        return std::min(bucket, buckets - 1);
    }

    std::array<std::uint64_t, buckets> counts{};
    std::uint64_t count = 0;
    double longest = 0;
};

struct FrameTimes
{
    Histogram hub;
    Histogram battle;
    Histogram elsewhere;

    void Add(Place place, double milliseconds)
    {
        (place == Place::Hub ? hub : place == Place::Battle ? battle : elsewhere).Add(milliseconds);
    }

    void Append(const FrameTimes& other)
    {
        hub.Append(other.hub);
        battle.Append(other.battle);
        elsewhere.Append(other.elsewhere);
    }
};

double HeapInUse()
{
    const struct mallinfo2 heap = ::mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / megabyte;
}

// The name of the menu on top, or of the battle, which is what the player sees.
const std::string& ScreenNow()
{
    static const std::string battle = "battle";
    static const std::string none = "none";
    if (Scenes::LoadedNames().size() > 1)
        return battle;
    if (!glimmets::MenuManager::Exists() || glimmets::MenuManager::Instance().Count() == 0)
        return none;
    return glimmets::MenuManager::Instance().EditorStack().front()->MenuType().Name();
}

int CountSubtree(const Transform& transform)
{
    int count = 1;
    for (int child = 0; child < transform.ChildCount(); ++child)
        count += CountSubtree(*transform.GetChild(child));
    return count;
}

// Where the scene objects are: the largest subtrees a few levels down from the roots, by path, largest first, leaving
// out those whose objects are nearly all in one child that is itself listed.
void AddSubtrees(const Transform& transform, const std::string& path, int depth,
                 std::vector<std::pair<int, std::string>>& subtrees)
{
    constexpr int deepest = 6;
    const std::string here = path.empty() ? transform.GetObject().Name() : path + "/" + transform.GetObject().Name();
    subtrees.emplace_back(CountSubtree(transform), (transform.GetObject().ActiveSelf() ? "" : "~") + here);
    if (depth < deepest)
        for (int child = 0; child < transform.ChildCount(); ++child)
            AddSubtrees(*transform.GetChild(child), here, depth + 1, subtrees);
}

std::string ObjectCensus(const Transform* from = nullptr)
{
    std::vector<std::pair<int, std::string>> subtrees;
    if (from)
        AddSubtrees(*from, "", 0, subtrees);
    else
        for (const Handle<SceneObject>& root : Scenes::Roots())
            AddSubtrees(root->GetTransform(), "", 0, subtrees);
    std::ranges::sort(subtrees, [](const auto& a, const auto& b) { return a.first > b.first; });
    std::string census;
    int shown = 0;
    for (std::size_t index = 0; index < subtrees.size() && shown < 14; ++index)
    {
        // A path whose next listed child holds nearly all of it says nothing more.
        const auto& [count, path] = subtrees[index];
        if (index + 1 < subtrees.size() && subtrees[index + 1].first * 10 >= count * 9 &&
            subtrees[index + 1].second.find(path.substr(path[0] == '~')) != std::string::npos)
            continue;
        census += fmt::format("\n      {:6} {}", count, path);
        ++shown;
    }
    return census;
}

const Transform* TopMenu()
{
    if (!glimmets::MenuManager::Exists())
        return nullptr;
    const Handle<glimmets::MenuBase> top = glimmets::MenuManager::Instance().Peek();
    return top ? &top->GetTransform() : nullptr;
}

// The objects in the tree of the menu on top, active or not.
int ObjectsOfTopMenu()
{
    const Transform* top = TopMenu();
    return top ? CountSubtree(*top) : 0;
}

// The highest heap in use seen on each screen, sampled often and soon after each change of screen, with the count
// of scene objects alive at that moment and the most that the screen's own tree held, so that a screen whose holdings
// grow with play stands out.
class ScreenHeaps
{
public:
    struct Highest
    {
        int visits = 0;
        double heap = 0;
        std::size_t objects = 0;
        int minute = 0;
        int own = 0;
        int ownMinute = 0;
    };

    // With a census, where the objects lie is printed whenever a screen's holdings have grown: that takes a few
    // milliseconds, so frame times then count for little.
    bool census = false;

    void Sample(const std::string& screen, int minute)
    {
        const Clock::time_point started = Clock::now();
        Look(screen, minute);
        const double milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
        ++samples;
        sampling += milliseconds;
        longestSample = std::max(longestSample, milliseconds);
    }

    void Enter(const std::string& screen) { ++screens[screen].visits; }

    std::string TakeMinute()
    {
        std::string line = fmt::format("highest heap {:.1f} MB on {} ({} objects)", highestThisMinute.heap,
                                       screenOfHighest, highestThisMinute.objects);
        highestThisMinute = {};
        return line;
    }

    void Print() const
    {
        std::vector<std::pair<std::string, Highest>> sorted(screens.begin(), screens.end());
        std::ranges::sort(sorted, [](const auto& a, const auto& b) { return a.second.heap > b.second.heap; });
        fmt::print("  {:<34} {:>6} {:>8} {:>8} {:>6} {:>6} {:>6}\n", "screen", "visits", "heapMB", "objects", "minute",
                   "own", "minute");
        for (const auto& [screen, highest] : sorted)
            fmt::print("  {:<34} {:6} {:8.1f} {:8} {:6} {:6} {:6}\n", screen, highest.visits, highest.heap,
                       highest.objects, highest.minute, highest.own, highest.ownMinute);
    }

    // What the samples themselves cost; the frame times include it.
    std::string Cost() const
    {
        return fmt::format("{} samples of the heap by screen, {:.3f} ms each on average, {:.2f} ms at most", samples,
                           samples ? sampling / static_cast<double>(samples) : 0.0, longestSample);
    }

private:
    void Look(const std::string& screen, int minute)
    {
        Highest& highest = screens[screen];
        const double heap = HeapInUse();
        constexpr double censusStep = 4;
        if (census && minute > 1 && heap > highest.heap + censusStep)
            fmt::print("  census at {:.1f} MB on {}:{}\n", heap, screen, ObjectCensus());
        if (heap > highest.heap)
        {
            highest.heap = heap;
            highest.objects = Scenes::ObjectCount();
            highest.minute = minute;
        }
        if (const int own = ObjectsOfTopMenu(); own > highest.own)
        {
            constexpr int censusOwn = 400;
            if (census && own >= censusOwn && own * 4 > highest.own * 5)
                fmt::print("  census of {} with {} objects:{}\n", screen, own, ObjectCensus(TopMenu()));
            highest.own = own;
            highest.ownMinute = minute;
        }
        if (heap > highestThisMinute.heap)
        {
            highestThisMinute = {0, heap, Scenes::ObjectCount(), minute};
            screenOfHighest = screen;
        }
    }

    std::map<std::string, Highest> screens;
    Highest highestThisMinute;
    std::string screenOfHighest;
    std::uint64_t samples = 0;
    double sampling = 0;
    double longestSample = 0;
};

// The frame that just ended, and where the game stood when it ended.
FrameTimes* gathering = nullptr;
ScreenHeaps* screenHeaps = nullptr;
int minuteNow = 1;
Place placeOfLastFrame = Place::Elsewhere;
const std::string* screenOfLastFrame = nullptr;
Clock::time_point lastSample;
bool sampleDue = false;

// The allocator's give-backs between two prints: how long each took and how much resident memory they gave back.
struct GiveBacks
{
    Histogram milliseconds;
    double released = 0;
    int screenChanges = 0;
    int seen = 0;
    int seenChanges = 0;

    void Look()
    {
        const Allocator::Record& record = Allocator::Recorded();
        if (record.giveBacks != seen)
        {
            seen = record.giveBacks;
            milliseconds.Add(record.lastMilliseconds);
            released += record.lastReleased;
        }
        screenChanges += record.screenChanges - std::exchange(seenChanges, record.screenChanges);
    }
};
GiveBacks giveBacks;
GiveBacks giveBacksInAll;

void NoteFrame()
{
    if (gathering)
        gathering->Add(placeOfLastFrame, 1000 * FrameLoop::LastStepSeconds());
    placeOfLastFrame = PlaceNow();
    giveBacks.Look();
    if (!screenHeaps)
        return;
    // The screen as the last frame left it, sampled ten times a second and soon after a change, once the new screen
    // has had a frame to build itself. A sample costs a fifth of a millisecond, and frames run far faster than on a
    // phone, so they are spaced by time, not by frames.
    constexpr auto betweenSamples = std::chrono::milliseconds(100);
    constexpr auto fewestBetweenSamples = std::chrono::milliseconds(20);
    const std::string& screen = ScreenNow();
    const Clock::time_point now = Clock::now();
    if (screenOfLastFrame != &screen && (!screenOfLastFrame || *screenOfLastFrame != screen))
    {
        screenHeaps->Enter(screen);
        sampleDue = true;
    }
    else if (now - lastSample >= (sampleDue ? fewestBetweenSamples : betweenSamples))
    {
        screenHeaps->Sample(screen, minuteNow);
        lastSample = now;
        sampleDue = false;
    }
    screenOfLastFrame = &screen;
}

// The allocator's heaps other than the main one, which threads other than the main one use: how many, how much they
// hold from the system and how much of it is free.
struct Arenas
{
    int count = 0;
    double system = 0;
    double free = 0;
};

double SizeAfter(std::string_view text, std::string_view key)
{
    const std::size_t at = text.find(key);
    if (at == std::string_view::npos)
        return 0;
    std::string_view rest = text.substr(at + key.size());
    rest.remove_prefix(std::min(rest.size(), rest.find("size=\"") + 6));
    return std::strtod(std::string(rest.substr(0, rest.find('"'))).c_str(), nullptr);
}

Arenas ArenasNow()
{
    char* text = nullptr;
    std::size_t size = 0;
    FILE* stream = ::open_memstream(&text, &size);
    ::malloc_info(0, stream);
    std::fclose(stream);
    Arenas arenas;
    std::string_view all(text, size);
    for (std::size_t at = all.find("<heap nr="); at != std::string_view::npos; at = all.find("<heap nr=", at + 1))
    {
        const std::string_view heap = all.substr(at, all.find("</heap>", at) - at);
        if (heap.starts_with("<heap nr=\"0\""))
            continue;
        ++arenas.count;
        arenas.system += SizeAfter(heap, "<system type=\"current\"") / megabyte;
        arenas.free += (SizeAfter(heap, "<total type=\"rest\"") + SizeAfter(heap, "<total type=\"fast\"")) / megabyte;
    }
    std::free(text);
    return arenas;
}
// The previous frame's time is complete at the start of the next one.
const FrameSystem noteFrame(FramePhase::Input, NoteFrame, std::numeric_limits<int>::min());

struct Memory
{
    double heapInUse = 0;
    double allocatorFree = 0;
    double resident = 0;
    double anonymous = 0;
    double file = 0;
    double peak = 0;
};

Memory MemoryNow()
{
    Memory memory;
    const struct mallinfo2 heap = ::mallinfo2();
    memory.heapInUse = static_cast<double>(heap.uordblks + heap.hblkhd) / megabyte;
    memory.allocatorFree = static_cast<double>(heap.fordblks) / megabyte;
    // Lines such as "VmRSS:\t  123456 kB".
    std::ifstream status("/proc/self/status");
    const std::map<std::string, double*> wanted{{"VmRSS:", &memory.resident},
                                                {"RssAnon:", &memory.anonymous},
                                                {"RssFile:", &memory.file},
                                                {"VmHWM:", &memory.peak}};
    for (std::string line; std::getline(status, line);)
    {
        std::istringstream fields(line);
        std::string key;
        double kilobytes = 0;
        if (fields >> key >> kilobytes && wanted.contains(key))
            *wanted.at(key) = kilobytes / 1024;
    }
    return memory;
}

void PrintHeader()
{
    fmt::print("{:>6} {:>8} {:>9} {:>8} {:>8} {:>8} {:>8} {:>7} | {:>6} {:>6} {:>6} {:>7} | {:>6} {:>6} {:>6} {:>7} "
               "| {:>6} {:>6} {:>6} {:>7}\n",
               "minute", "heapMB", "allocFree", "rssMB", "anonMB", "fileMB", "peakMB", "actions", "hub", "med", "p99",
               "max", "battle", "med", "p99", "max", "other", "med", "p99", "max");
}

void PrintMinute(int minute, const Memory& memory, int actions, const FrameTimes& frames)
{
    fmt::print("{:6} {:8.1f} {:9.1f} {:8.1f} {:8.1f} {:8.1f} {:8.1f} {:7} | {} | {} | {}\n", minute, memory.heapInUse,
               memory.allocatorFree, memory.resident, memory.anonymous, memory.file, memory.peak, actions,
               frames.hub.Summary(), frames.battle.Summary(), frames.elsewhere.Summary());
    std::fflush(stdout);
}

} // namespace

int LongPlay(int argc, char** argv)
{
    launcher::Options options;
    int minutes = 60;
    CLI::App commandLine("Plays at random and prints what the game holds in memory each minute.", "long-play");
    options.AddTo(commandLine);
    commandLine.add_option("--profile", options.profile, "Start from this prepared account")->type_name("NAME");
    commandLine.add_option("--minutes", minutes, "How long to play, in minutes of the machine's time");
    bool census = false;
    commandLine.add_flag("--census", census, "Count the objects of a screen by name as its heap grows");
    CLI11_PARSE(commandLine, argc, argv);

    Log::SetPrintedLevel(LogLevel::Warning);
    const Clock::time_point started = Clock::now();
    driver::Driver game(options);
    const double startSeconds = std::chrono::duration<double>(Clock::now() - started).count();
    fmt::print("start to first frame: {:.3f} s, first frame: {:.1f} ms; memory after it: {:.1f} MB resident\n",
               startSeconds, 1000 * FrameLoop::LastStepSeconds(), MemoryNow().resident);
    PrintHeader();

    FrameTimes minute;
    FrameTimes firstTen;
    FrameTimes all;
    gathering = &minute;
    ScreenHeaps screens;
    screens.census = census;
    screenHeaps = &screens;
    int actions = 0;
    int deadEnds = 0;
    driver::DeadEndWatch watch;
    double peakOfFirstTen = 0;
    for (int done = 1; done <= minutes; ++done)
    {
        const Clock::time_point due = started + std::chrono::minutes(done);
        while (Clock::now() < due)
        {
            // In small bites, so that each minute is printed on time, under one watch for the whole run; a dead end
            // or an error that the game logged is noted and played through.
            constexpr int bite = 10;
            try
            {
                game.Monkey(bite);
                if (const std::optional<std::string> deadEnd = watch.Look())
                {
                    watch = {};
                    throw driver::DriveError(*deadEnd + " at " + driver::DeadEndWatch::Place());
                }
            }
            catch (const driver::DriveError& error)
            {
                ++deadEnds;
                fmt::print("  dead end {}: {:.300}\n", deadEnds, error.what());
            }
            actions += bite;
        }
        const Memory memory = MemoryNow();
        PrintMinute(done, memory, actions, minute);
        std::string census = "  assets:";
        for (const auto& [kind, made] : Resources::Census())
            census += fmt::format(" {} {}/{:.1f}MB", kind, made.first, static_cast<double>(made.second) / megabyte);
        fmt::print("{}\n", census);
        const Arenas arenas = ArenasNow();
        fmt::print("  allocator: screen changes {}, give-backs {}, released {:.1f} MB, kept {:.1f} MB, after last "
                   "{:.1f} MB; other arenas {} holding {:.1f} MB, {:.1f} MB free\n",
                   giveBacks.screenChanges, giveBacks.milliseconds.Summary(), giveBacks.released / megabyte,
                   memory.anonymous - memory.heapInUse, Allocator::Recorded().keptAfterLast / megabyte, arenas.count,
                   arenas.system, arenas.free);
        giveBacksInAll.milliseconds.Append(giveBacks.milliseconds);
        giveBacks.milliseconds = {};
        giveBacks.released = 0;
        giveBacks.screenChanges = 0;
        fmt::print("  on {}, {} objects; {}\n", ScreenNow(), Scenes::ObjectCount(), screens.TakeMinute());
        if (done % 5 == 0 || done == minutes)
            screens.Print();
        minuteNow = done + 1;
        if (done <= 10)
        {
            firstTen.Append(minute);
            peakOfFirstTen = memory.peak;
        }
        all.Append(minute);
        minute = {};
    }
    gathering = nullptr;
    screenHeaps = nullptr;
    fmt::print("minutes 1 to 10: hub {}, battle {}; peak resident {:.1f} MB\n", firstTen.hub.Summary(),
               firstTen.battle.Summary(), peakOfFirstTen);
    fmt::print("all minutes:     hub {}, battle {}; dead ends {}\n", all.hub.Summary(), all.battle.Summary(), deadEnds);
    fmt::print("{}\n", screens.Cost());
    fmt::print("give-backs:      {}\n", giveBacksInAll.milliseconds.Summary());
    game.Quit();
    return EXIT_SUCCESS;
}
