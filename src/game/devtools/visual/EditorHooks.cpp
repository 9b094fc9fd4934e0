/*
 * Keeps the two shared listener events and passes game code's reports on to them. Each event is
 * tested before the call, so a report without listeners is dropped.
 */
#include "game/devtools/visual/EditorHooks.h"

namespace glimmets
{

namespace
{
RunState<Event<const OptionsEditorUtil::OptionContextData&>> optionListeners;
RunState<Event<const std::string&>> warningListeners;
} // namespace

// Returned by reference, so callers add to the shared event itself.
Event<const OptionsEditorUtil::OptionContextData&>& OptionsEditorUtil::showOptionInEditor()
{
    return *optionListeners;
}

void OptionsEditorUtil::ShowOption(const OptionContextData& contextData)
{
    if (*optionListeners)
        (*optionListeners)(contextData);
}

Event<const std::string&>& WarningEditorUtil::showWarningInEditor()
{
    return *warningListeners;
}

void WarningEditorUtil::ShowWarning(const std::string& message)
{
    if (*warningListeners)
        (*warningListeners)(message);
}

} // namespace glimmets
