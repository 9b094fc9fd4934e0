// A list of commands for the driver, one a line. Lines that begin with "#" are comments, and one on the first line may
// give the options to start with: "# --scene Gallery --size 768x1024".
#pragma once

#include <iosfwd>
#include <string>

namespace driver
{

class Driver;

class Script
{
public:
    // Reads only the first line for now, so that the rest can be typed while the game runs.
    Script(std::istream& source, std::string name);

    // Empty when the first line gives none.
    std::string Options() const;
    // Throws DriveError, naming the line, at the first command that fails.
    void Play(Driver& driver, std::ostream& output);

    // The commands and their arguments, one a line.
    static std::string Help();

private:
    std::istream& source;
    std::string name;
    std::string firstLine;
};

} // namespace driver
