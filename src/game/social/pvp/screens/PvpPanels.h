// The three tabs of the ladder's front screen, and their cards.
#pragma once

#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/text/Label.h"
#include "game/net/services/EventScheduleService.h"
#include "game/social/pvp/PvpService.h"
#include "game/ui/colors/UIColorWidget.h"

namespace glimmets
{

class UIPvpHomePanel : public Component
{
public:
    static void Describe(Type<UIPvpHomePanel>& type);
    static std::string TimerText(TimeSpan remaining);

    void OpenFindOpponents();

private:
    void Awake() override { ReadStatus(); }
    void Update() override;
    void ReadStatus();

    Handle<Label> headerLabel;
    Handle<Label> timerLabel;
    // Has no value until a status is stored, so code that reads it must check first.
    std::optional<EventStatus> status;
    double timeRead = 0;
};

class UIPvpLadderCard : public Component
{
public:
    static void Describe(Type<UIPvpLadderCard>& type);

    void HighlightDivision(EDivision division);

    // Public, unlike the handles of the other classes here, so code outside the card can fill in
    // the label and banner directly.
    Handle<Label> tierLabel;
    Handle<TextureWidget> banner;
    std::vector<Handle<UIColorWidgetCollection>> divisions;
};

class UIPvpLadderPanel : public Component
{
public:
    // UIPvpBaseMenu::OnPrepare walks this list to load one banner for each tier. A tier left out
    // of it would get no banner loaded there.
    static constexpr std::array tiersFromTheTop{ETier::diamond, ETier::platinum, ETier::gold, ETier::silver,
                                                ETier::bronze};

    static void Describe(Type<UIPvpLadderPanel>& type);
    // The menu loads its banners by this same path, so the pattern has to match the asset names.
    // If EnumName gives "gold" for ETier::gold, the result is
    // UI_Art/PvP_TierBanners/Tier_Banner_gold_0.
    static std::string BannerPath(ETier tier) { return "UI_Art/PvP_TierBanners/Tier_Banner_" + EnumName(tier) + "_0"; }

private:
    void Awake() override;
    void OnEnable() override;

    Handle<Widget> ladderGrid;
    Handle<SceneObject> cardPrefab;
    // Keyed by tier, so a tier can have one card at most.
    std::map<ETier, Handle<UIPvpLadderCard>> cards;
};

class UIPvpLeaderboardCard : public Component
{
public:
    static void Describe(Type<UIPvpLeaderboardCard>& type);

    void Show(const Opponent& entry, bool highlighted);

private:
    Handle<Label> nameLabel;
    Handle<Label> scoreLabel;
    Handle<Label> rankLabel;
    Handle<UIColorWidgetCollection> colors;
};

class UIPvpLeaderboardPanel : public Component
{
public:
    static void Describe(Type<UIPvpLeaderboardPanel>& type);

    void Refresh();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLeaderboardData(PvpLeaderboardSubservice::Entries entries);
    void Withdraw();

    Handle<Label> tierLabel;
    Handle<Label> divisionLabel;
    Handle<SceneObject> lockWidget;
    Handle<SceneObject> loadingIndicator;
    Handle<Widget> leaderboardGrid;
    Handle<SceneObject> cardPrefab;
    std::vector<Handle<UIPvpLeaderboardCard>> cards;
};

} // namespace glimmets
