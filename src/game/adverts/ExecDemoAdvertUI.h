#pragma once

#include "game/adverts/AdvertUIBase.h"

namespace glimmets
{

/// For demonstrations: takes over the demo account's progress, or starts afresh. Either way the game then quits.
class ExecDemoAdvertUI : public AdvertUIBase
{
public:
    static void Describe(Type<ExecDemoAdvertUI>& type);

    std::string GetTitleString() const override;
    std::string GetBodyString() const override;
    void OnCopyProfile();
    void OnResetProfile();
    void OnContinue();

private:
    bool IsProcessing() const { return processing->ActiveSelf(); }

    Handle<SceneObject> processing;
    int sourceAccountID = 82944;
};

} // namespace glimmets
