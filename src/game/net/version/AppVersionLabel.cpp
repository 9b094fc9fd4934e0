/*
 * Builds four lines of version and account text once, in `Start`, and shows one at a time.
 * `RotateText` steps to the next, so a change of account or server version after `Start` does not
 * appear.
 */
#include "game/net/version/AppVersionLabel.h"

#include "engine/core/Format.h"
#include "engine/core/Localization.h"
#include "engine/platform/Platform.h"
#include "engine/widgets/text/Label.h"
#include "game/net/GlimmetServer.h"
#include "game/net/NetworkManager.h"
#include "game/net/version/VersionSettings.h"
#include "game/publisher/AmbServer.h"

namespace glimmets
{

REGISTER_TYPE(AppVersionLabel, Component);

void AppVersionLabel::Describe(Type<AppVersionLabel>& type)
{
    type.Field("label", &AppVersionLabel::label);
    type.Method("RotateText", &AppVersionLabel::RotateText);
}

void AppVersionLabel::Start()
{
    const Handle<GlimmetServer> gameServer = NetworkManager::GameServer();
    const Handle<AmbServer> dataServer = NetworkManager::DataServer();
    // Without a game server the text ends in a bare " s".
    const std::string versions =
        VersionSettings::MyVersion().ToString() + " s" + (gameServer ? gameServer->ServerVersion() : "");
    stringsToDisplay = {
        Format(Localization::Get("OPTIONS_VERSION_BUILD"), "", "Release", versions),
        Format(Localization::Get("OPTIONS_VERSION_BUNDLES"), "'none'"),
        Format(Localization::Get("OPTIONS_VERSION_ENGINE"), Platform::VersionName()),
        dataServer ? Format(Localization::Get("OPTIONS_USERID"), dataServer->AccountId()) : "Unknown User",
    };
    label->SetText(stringsToDisplay[position]);
}

void AppVersionLabel::RotateText()
{
    // Empty until `Start` has run; the remainder below would then divide by zero.
    if (stringsToDisplay.empty())
        return;
    // Wraps round: with four texts, position 3 is followed by 0.
    position = (position + 1) % stringsToDisplay.size();
    label->SetText(stringsToDisplay[position]);
}

} // namespace glimmets
