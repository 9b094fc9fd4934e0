/*
 * Plays a script line by line: a Line hands out the words, the first picks a row from the table of
 * commands, and that row's function takes its own arguments from what is left. The first line is
 * read on construction, so that its options can be had before a driver exists, and Play still
 * executes it. The source is held by reference and read to its end, so it has to outlive the
 * Script and serves for one play.
 */
#include "driver/Script.h"

#include "driver/Driver.h"
#include "driver/Fight.h"

#include <iomanip>
#include <sstream>

namespace driver
{
namespace
{

// One line of a script, read word by word. A word with spaces in it stands in double quotes.
class Line
{
public:
    Line(const std::string& text, std::ostream& output) : output(output), words(text) {}

    bool AtEnd() { return (words >> std::ws).eof(); }

    std::string Word()
    {
        // A bare word ends at the next space; in quotes, spaces belong to it, and a backslash lets
        // it contain a quote.
        std::string word;
        if (!(words >> std::quoted(word)))
            throw DriveError("an argument is missing");
        return word;
    }

    template <class T = float>
    T Number()
    {
        // As an int, "1.5" gives 1 and leaves ".5" unread, which Execute then refuses as one
        // argument too many.
        T number{};
        if (!(words >> number) || number < 0)
            throw DriveError("expected a number of at least 0");
        return number;
    }

    float Patience() { return AtEnd() ? Driver::defaultPatience : Number(); }
    // Braces make sure that x is read before y.
    engine::Vector2 Numbers() { return {Number(), Number()}; }

    // Two numbers, or the name of something to reach.
    engine::Vector2 Place(Driver& driver)
    {
        // At the end of the line this also asks for numbers, so the error says that one was
        // expected. A quoted word does not pass for a number, so quotes allow a name that begins
        // with a digit.
        if (AtEnd() || NextIsNumber())
            return Numbers();
        return driver.PlaceOf(Word());
    }

    // "by" and an offset, which may point either way.
    std::optional<engine::Vector2> Offset()
    {
        if (!NextIs("by"))
            return std::nullopt;
        // Passes over the "by", which the look ahead has left unread.
        Word();
        return engine::Vector2{Signed(), Signed()};
    }

    std::string Rest()
    {
        // Without quotes the text runs to the end of the line, spaces included, so "tap Play
        // Button" needs none. With them only the quoted part is taken, and anything behind it is
        // one argument too many.
        if (AtEnd() || words.peek() == '"')
            return Word();
        std::string rest;
        std::getline(words, rest);
        return rest;
    }

    std::ostream& output;

private:
    float Signed()
    {
        float number{};
        if (!(words >> number))
            throw DriveError("expected a number");
        return number;
    }

    bool NextIsNumber()
    {
        // Accepts a negative number as well, so that "-1" goes on to Number and its message rather
        // than being taken for a name.
        return Peek([&] {
            float number{};
            return static_cast<bool>(words >> number);
        });
    }
    bool NextIs(std::string_view word)
    {
        return Peek([&] { return Word() == word; });
    }

    // Reads ahead, and goes back.
    template <class Look>
    bool Peek(Look look)
    {
        if (AtEnd())
            return false;
        const auto mark = words.tellg();
        bool result = false;
        try
        {
            // A look that throws, as Word does when it cannot read a word, counts as a no.
            result = look();
        }
        catch (const DriveError&)
        {
        }
        // Has to come before the seek, which does nothing while a failed read still marks the
        // stream as failed.
        words.clear();
        words.seekg(mark);
        return result;
    }

    std::istringstream words;
};

void Wait(Driver& driver, Line& line)
{
    // Read in a statement of its own, since the arguments of one call may be evaluated in any
    // order and the seconds could be taken before the name.
    const std::string name = line.Word();
    driver.Wait(name, line.Patience());
}

void Gone(Driver& driver, Line& line)
{
    const std::string name = line.Word();
    driver.WaitUntilGone(name, line.Patience());
}

int Frames(Line& line)
{
    return line.AtEnd() ? Driver::framesPerMove : line.Number<int>();
}

void Drag(Driver& driver, Line& line)
{
    const engine::Vector2 from = line.Place(driver);
    if (const std::optional<engine::Vector2> offset = line.Offset())
    {
        // Read before the press, so that a count that cannot be read fails while the finger is
        // still up.
        const int frames = Frames(line);
        driver.Press(from);
        driver.MoveBy(*offset, frames);
        driver.Release();
        return;
    }
    // A named place may play frames until the thing comes to rest, so both ends are worked out
    // before the finger goes down.
    const engine::Vector2 to = line.Place(driver);
    driver.Drag(from, to, Frames(line));
}

void Move(Driver& driver, Line& line)
{
    if (const std::optional<engine::Vector2> offset = line.Offset())
        return driver.MoveBy(*offset, Frames(line));
    const engine::Vector2 to = line.Place(driver);
    driver.MoveTo(to, Frames(line));
}

bool UpOrDown(Line& line)
{
    const std::string word = line.Word();
    if (word != "up" && word != "down")
        throw DriveError("expected up or down");
    return word == "up";
}

struct Command
{
    std::string_view name;
    // Only shown by Help; what a command accepts is decided by what its function reads.
    std::string_view arguments;
    void (*run)(Driver&, Line&);
};

// Both Execute and Help work from this table, so a new row is all that a new command needs. The
// functions are plain pointers, so a lambda here cannot capture anything.
constexpr Command commands[] = {
    {"wait", "NAME [SECONDS]", Wait},
    {"gone", "NAME [SECONDS]", Gone},
    {"tap", "NAME", [](Driver& driver, Line& line) { driver.Tap(line.Rest()); }},
    {"touch", "PLACE", [](Driver& driver, Line& line) { driver.TapAt(line.Place(driver)); }},
    {"drag", "PLACE PLACE|by DX DY [FRAMES]", Drag},
    {"press", "PLACE", [](Driver& driver, Line& line) { driver.Press(line.Place(driver)); }},
    {"move", "PLACE|by DX DY [FRAMES]", Move},
    {"release", "", [](Driver& driver, Line&) { driver.Release(); }},
    {"back", "", [](Driver& driver, Line&) { driver.Back(); }},
    {"type", "TEXT", [](Driver& driver, Line& line) { driver.Type(line.Rest()); }},
    {"monkey", "N", [](Driver& driver, Line& line) { driver.Monkey(line.Number<int>()); }},
    {"fight", "", [](Driver& driver, Line&) { Fight(driver); }},
    {"run", "SECONDS", [](Driver& driver, Line& line) { driver.Run(line.Number()); }},
    {"skip", "SECONDS", [](Driver& driver, Line& line) { driver.Skip(line.Number<double>()); }},
    {"restart", "", [](Driver& driver, Line&) { driver.Restart(); }},
    {"expect", "TEXT", [](Driver& driver, Line& line) { driver.Expect(line.Rest()); }},
    {"tree", "", [](Driver& driver, Line& line) { line.output << driver.Tree() << std::flush; }},
    {"shot", "FILE.png", [](Driver& driver, Line& line) { driver.Shot(line.Rest()); }},
    {"audit", "", [](Driver& driver, Line&) { driver.Audit(); }},
    {"allow", "TEXT", [](Driver& driver, Line& line) { driver.AllowError(line.Rest()); }},
    {"disk", "full|room", [](Driver& driver, Line& line) { driver.SetDiskFull(line.Word() == "full"); }},
    {"server", "down|up", [](Driver& driver, Line& line) { driver.SetServerUp(UpOrDown(line)); }},
};

void Execute(Driver& driver, Line line)
{
    if (line.AtEnd())
        return;
    const std::string name = line.Word();
    // Only the first word can start a comment; in "tap A#2" the mark belongs to the name.
    if (name.starts_with('#'))
        return;
    const auto command = std::ranges::find(commands, name, &Command::name);
    if (command == std::end(commands))
        throw DriveError("there is no such command");
    command->run(driver, line);
    // The command has already run by now, so its effect stays even when surplus words end the
    // script here.
    if (!line.AtEnd())
        throw DriveError("there are too many arguments");
}

} // namespace

Script::Script(std::istream& source, std::string name) : source(source), name(std::move(name))
{
    std::getline(source, firstLine);
}

std::string Script::Options() const
{
    // "# --seed 3" gives "--seed 3". To Play the same line is a comment, so it needs no special
    // case there.
    return firstLine.starts_with("# --") ? firstLine.substr(2) : "";
}

void Script::Play(Driver& driver, std::ostream& output)
{
    std::string text = firstLine;
    int number = 1;
    try
    {
        // The first line is already in hand, so the loop executes before it reads. The number and
        // the text move on together, so an error in the third line is reported with 3 and the
        // words of that line.
        do
            Execute(driver, Line(text, output));
        while (++number, std::getline(source, text));
    }
    catch (const std::exception& error)
    {
        throw DriveError(fmt::format("{}:{}: {}: {}", name, number, text, error.what()));
    }
}

std::string Script::Help()
{
    std::string help = "Commands:\n";
    for (const Command& command : commands)
        help += fmt::format("  {} {}\n", command.name, command.arguments);
    return help + "A PLACE is X Y, fractions of the screen from its top left, or the NAME of something to reach, where "
                  "a tap on it would land.\n\"by DX DY\" moves on by fractions of the screen's width, rightwards and "
                  "down, as the game measures a pull.\n";
}

} // namespace driver
