/*
 * Lets the player edit their display name, and shows the account id on a separate label. newName
 * holds the name to offer: first a generated one, then whatever the profile service reports after
 * a fetch or a change. OnEnable copies it into the input field each time the panel is enabled.
 */
#include "game/profile/name/ChangeNamePanel.h"

#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/text/Label.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/net/NetworkManager.h"
#include "game/profile/name/PlayerProfileService.h"
#include "game/publisher/AmbServer.h"

namespace glimmets
{

REGISTER_TYPE(ChangeNamePanel, Component);
REGISTER_TYPE(UserIdLabel, Component);

void ChangeNamePanel::Describe(Type<ChangeNamePanel>& type)
{
    type.Field("Input", &ChangeNamePanel::input);
    type.Method("EditText", &ChangeNamePanel::EditText);
    type.Method("SendChangeNameRequest", &ChangeNamePanel::SendChangeNameRequest);
    type.Method("Close", &ChangeNamePanel::Close);
}

void ChangeNamePanel::Awake()
{
    // Gives the field something to show until the service answers, for example "Glimmeter48213".
    // It is set this early because OnEnable reads it.
    newName = fmt::format("Glimmeter{}", Random::Range(0, std::numeric_limits<int>::max()));
}

void ChangeNamePanel::OnEnable()
{
    input->SetValue(newName);
}

void ChangeNamePanel::Start()
{
    NetworkManager::playerProfileService()->GetDisplayName(NetworkManager::DataServer()->UserId(),
                                                           {this, &ChangeNamePanel::OnGetNameFinished});
}

void ChangeNamePanel::EditText()
{
    input->SetSelected(true);
}

void ChangeNamePanel::SendChangeNameRequest()
{
    // With an empty field nothing is sent and the panel stays open.
    if (!input->Value().empty())
        NetworkManager::playerProfileService()->SetMyDisplayName(input->Value(),
                                                                 {this, &ChangeNamePanel::OnSetNameFinished});
}

void ChangeNamePanel::OnGetNameFinished(const std::string& name)
{
    newName = name;
    // The field may already show the generated name from OnEnable, so it is updated here as well
    // as newName.
    input->SetValue(name);
}

void ChangeNamePanel::OnSetNameFinished(const std::string& name)
{
    // Keeps the name that the service reported, so the next OnEnable offers that one. The panel
    // closes only here, once the answer has come.
    newName = name;
    Close();
}

void UserIdLabel::Describe(Type<UserIdLabel>& type)
{
    type.Field("userIdLabel", &UserIdLabel::userIdLabel);
}

void UserIdLabel::Start()
{
    const auto backend = NetworkManager::DataServer();
    // Without a data server there is no account to ask, and the label stays blank.
    userIdLabel->SetText(backend ? LocalizeUtils::GetString("OPTIONS_USERID", backend->AccountId()) : "");
}

} // namespace glimmets
