#pragma once

#include "engine/core/Object.h"

namespace engine
{

/// The text of an XML, JSON or plain file.
class TextAsset final : public Asset
{
public:
    explicit TextAsset(std::string text) : text(std::move(text)) {}

    const std::string& Text() const { return text; }

private:
    std::string text;
};

} // namespace engine
