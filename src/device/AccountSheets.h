// The account service's own two screens, which it lays over the game when asked to.
#pragma once

#include "device/SocialAccount.h"
#include "engine/scene/Component.h"
#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/text/Label.h"

namespace device
{

// What both sheets share: they hold the back key while enabled and close when it is pressed. A
// derived sheet that overrides OnEnable, OnDisable or Update replaces that part of the behaviour.
class AccountSheet : public engine::Component
{
public:
    static void Describe(engine::Type<AccountSheet>& type);

    void Close();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

class SignInSheet : public AccountSheet
{
public:
    static void Describe(engine::Type<SignInSheet>& type);
    static void Present();

    void Submit();

private:
    void OnResult(SocialAccount::SignInResult result);

    // Nothing in the class assigns these handles; they are filled through the fields that Describe
    // registers.
    engine::Handle<engine::InputField> name, password;
    engine::Handle<engine::Label> status;
    // True from Submit until OnResult, so that one request at most is under way.
    bool isWaiting = false;
};

class ProfileSheet : public AccountSheet
{
public:
    static void Describe(engine::Type<ProfileSheet>& type);
    static void Present();

    void SignOut();

private:
    // The name is read once, when the sheet starts.
    void Start() override { name->SetText(SocialAccount::Instance().DisplayName()); }

    engine::Handle<engine::Label> name;
};

} // namespace device
