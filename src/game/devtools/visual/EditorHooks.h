// Ways for game code to put a warning or a question of two answers before a developer. The game itself listens to
// neither; a tool that hosts the game adds its listeners. Nobody listening, nothing happens.
#pragma once

#include "game/Prelude.h"

namespace glimmets
{

class OptionsEditorUtil
{
public:
    struct OptionContextData
    {
        using OnPress = Delegate<void()>;

        std::string Message;
        std::string OptionOne;
        std::string OptionTwo;
        OnPress OnPressOptionOne;
        OnPress OnPressOptionTwo;
    };
    using ShowOptionInEditor = Delegate<void(const OptionContextData&)>;

    /// Listeners are added to and removed from it.
    static Event<const OptionContextData&>& showOptionInEditor();
    static void ShowOption(const OptionContextData& contextData);
};

class WarningEditorUtil
{
public:
    using ShowWarningInEditor = Delegate<void(const std::string&)>;

    static Event<const std::string&>& showWarningInEditor();
    static void ShowWarning(const std::string& message);
};

} // namespace glimmets
