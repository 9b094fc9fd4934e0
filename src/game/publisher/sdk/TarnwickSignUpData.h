// What the player answered on the social account's sign-up form.
#pragma once

#include "game/Texts.h"

namespace glimmets
{

struct TarnwickSignUpData
{
    static constexpr std::string_view delimiter = "<TarnwickSignUpData>";

    // Reads the three fields from one delimited text. A part that is missing or "NULL" counts as absent.
    void Deserialize(std::string_view s);

    bool acceptedNewsletter = false;
    bool passedCoppaCheck = false;
    OptionalText birthYear;
};

} // namespace glimmets
