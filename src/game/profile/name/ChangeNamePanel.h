// The panel in which the player changes their display name, and the label with their account's id.
#pragma once

#include "game/Prelude.h"

namespace engine
{
class InputField;
class Label;
} // namespace engine

namespace glimmets
{

class ChangeNamePanel : public Component
{
public:
    static void Describe(Type<ChangeNamePanel>& type);

    /// A made-up one until the server has answered.
    const std::string& GetName() const { return newName; }
    void EditText();
    /// The rules for a name are the server's; only an empty one is not sent.
    void SendChangeNameRequest();
    void Close() { GetObject().SetActive(false); }

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnGetNameFinished(const std::string& name);
    void OnSetNameFinished(const std::string& name);

    Handle<InputField> input;
    std::string newName;
};

class UserIdLabel : public Component
{
public:
    static void Describe(Type<UserIdLabel>& type);

private:
    void Start() override;

    Handle<Label> userIdLabel;
};

} // namespace glimmets
