// Where static data gets its texts by name. The systems that own the texts plug themselves in, so that records can be
// read, and tested, without them.
#pragma once

#include "game/Prelude.h"

namespace glimmets
{
class TextSource
{
public:
    using Reader = std::function<std::optional<std::string>(const std::string& name)>;

    /// The loaded text assets of the asset library, by asset id.
    static TextSource& Assets();
    /// The values of the backend's game configuration, which arrive with the login.
    static TextSource& Configurations();

    /// Answers the previous reader.
    Reader SetReader(Reader value) { return std::exchange(reader, std::move(value)); }
    std::optional<std::string> Find(const std::string& name) const { return reader ? reader(name) : std::nullopt; }

private:
    Reader reader;
};
} // namespace glimmets
