/*
 * Scores one set of cards against another and shows the result on a needle with a message.
 * SetChanceADefeatsB computes the score and hands it to the needle, which sweeps up to it over
 * several frames and reports its arrival; only then does the message appear. From there on the
 * needle trembles, more strongly the lower the score is.
 */
#include "game/battle/start/ChanceOfSuccess.h"

#include "engine/widgets/text/Label.h"
#include "game/actors/combat/ElementDatabaseItem.h"
#include "game/data/Database.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{
namespace
{

using Cards = ChanceOfSuccess::Cards;

// The order matters, as ShowMessage picks an entry by index.
constexpr std::array MessageLoc{"CHANCEOFSUCCESS_LOW", "CHANCEOFSUCCESS_MID", "CHANCEOFSUCCESS_HIGH"};

float SumOfLevels(const Cards& cards)
{
    float sum = 0;
    // Adding 1 lets a card of level 0 count too: levels 0 and 4 sum to 6.
    for (const CardData& card : cards)
        sum += static_cast<float>(card.level + 1);
    return sum;
}

float LevelScore(const Cards& a, const Cards& b)
{
    constexpr float lowestRatio = 0.66f;
    constexpr float highestRatio = 1.33f;
    const float opposition = 0.25f * SumOfLevels(b);
    // The foes' sum counts for a quarter: 30 against 120 is a ratio of 1, which lies at 0.34 /
    // 0.67, about 0.51. Without any opposition the highest ratio is used, which avoids a division
    // by zero.
    return Math::InverseLerp(lowestRatio, highestRatio, opposition > 0 ? SumOfLevels(a) / opposition : highestRatio);
}

float ElementScore(const Cards& a, const Cards& b)
{
    const auto elementOf = [](const CardData& card) -> const Element& {
        return Require(Database::Instance().GetItem<ElementDatabaseItem>().GetElement(card.ElementString()), "element");
    };
    float sum = 0;
    for (const CardData& attacker : a)
        for (const CardData& defender : b)
            sum += elementOf(attacker).GetRatingVersusElement(elementOf(defender));
    // Averages the ratings over all pairs, 6 for 2 cards against 3, and an average of 0 maps to
    // 0.5. Neither list may be empty, which GetScore rules out beforehand.
    return Math::InverseLerp(-1, 1, sum / static_cast<float>(a.size() * b.size()));
}

} // namespace

REGISTER_TYPE(ChanceOfSuccessNeedle, Component);

void ChanceOfSuccessNeedle::Describe(Type<ChanceOfSuccessNeedle>& type)
{
    type.Field("RotationAxis", &ChanceOfSuccessNeedle::rotationAxis);
    type.Field("MinRotation", &ChanceOfSuccessNeedle::minRotation);
    type.Field("MaxRotation", &ChanceOfSuccessNeedle::maxRotation);
    type.Field("MaxJitterRotation", &ChanceOfSuccessNeedle::maxJitterRotation);
    type.Field("PercentagePerSecond", &ChanceOfSuccessNeedle::percentagePerSecond);
    type.Field("JitterPercentagePerSecond", &ChanceOfSuccessNeedle::jitterPercentagePerSecond);
}

void ChanceOfSuccessNeedle::SetTargetPercentage(float value)
{
    Reset();
    targetPercentage = value;
    relativeJitterPerSecond = (1 - value) * jitterPercentagePerSecond;
    // After the reset this is true only for a target of 0. Update would then go straight to
    // Tremble, and the arrival would not be reported at all.
    if (value == currentPercentage)
        onTargetReached();
}

void ChanceOfSuccessNeedle::Reset()
{
    currentPercentage = targetPercentage = currentJitterPercentage = relativeJitterPerSecond = 0;
    SetAngle();
}

void ChanceOfSuccessNeedle::Update()
{
    currentPercentage < targetPercentage ? Sweep() : Tremble();
    SetAngle();
}

void ChanceOfSuccessNeedle::Sweep()
{
    // The clamp makes the last step land exactly on the target: from 0.48 with a step of 0.05 and
    // a target of 0.5 it gives 0.5, not 0.53. The comparison below relies on that, and since
    // Update trembles from then on, the arrival is reported once per sweep.
    currentPercentage =
        Math::Clamp(currentPercentage + percentagePerSecond * Time::DeltaTime(), 0.0f, targetPercentage);
    currentJitterPercentage = 0;
    if (currentPercentage == targetPercentage)
        onTargetReached();
}

void ChanceOfSuccessNeedle::Tremble()
{
    currentJitterPercentage += (goPositive ? relativeJitterPerSecond : -relativeJitterPerSecond) * Time::DeltaTime();
    if (std::abs(currentJitterPercentage) <= 1)
        return;
    // Turns round at either end: 1.1 is set back to 1 and the direction becomes negative.
    goPositive = currentJitterPercentage < 0;
    currentJitterPercentage = goPositive ? -1 : 1;
}

void ChanceOfSuccessNeedle::SetAngle()
{
    // The target damps the width of the trembling as well as its speed: at 0.5 the needle strays
    // by at most half of maxJitterRotation, at 1 not at all.
    const float jitter = currentJitterPercentage * maxJitterRotation * (1 - targetPercentage);
    GetTransform().SetLocalRotation(
        Quaternion::AngleAxis(Math::LerpUnclamped(minRotation, maxRotation, currentPercentage) + jitter, rotationAxis));
}

REGISTER_TYPE(ChanceOfSuccess, Component);

void ChanceOfSuccess::Describe(Type<ChanceOfSuccess>& type)
{
    type.Field("Needle", &ChanceOfSuccess::needle);
    type.Field("Message", &ChanceOfSuccess::message);
}

float ChanceOfSuccess::GetScore(const Cards& a, const Cards& b)
{
    // Tested first, so two empty sides score 0.
    if (a.empty())
        return 0;
    if (b.empty())
        return 1;
    // The weights 1, 2 and 3 add up to 6: an element score of 0.5, a level score of 0.5 and a
    // recommendation of 1 give 4.5 / 6 = 0.75.
    return (ElementScore(a, b) + 2 * LevelScore(a, b) + 3 * GetRecommendationScore(a, b)) / 6;
}

float ChanceOfSuccess::GetRecommendationScore(const Cards& a, const Cards& b)
{
    const auto isCountered = [&a](const CardData& foe) {
        return std::ranges::any_of(a, [&foe](const CardData& hero) { return hero.IsGoodAgainst(foe); });
    };
    // All or nothing: a single foe that no hero is good against makes it 0. One hero may answer
    // for several foes.
    return std::ranges::all_of(b, isCountered) ? 1 : 0;
}

void ChanceOfSuccess::SetChanceADefeatsB(const Cards& a, const Cards& b)
{
    Reset();
    score = GetScore(a, b);
    // Removed first so that repeated calls leave one subscription. Score and subscription must be
    // in place before the target is set, because a score of 0 reports its arrival within that very
    // call.
    needle->onTargetReached -= {this, &ChanceOfSuccess::ShowMessage};
    needle->onTargetReached += {this, &ChanceOfSuccess::ShowMessage};
    needle->SetTargetPercentage(score);
}

void ChanceOfSuccess::Reset()
{
    message->SetText("");
    needle->Reset();
}

void ChanceOfSuccess::ShowMessage()
{
    // Both limits belong to the middle message: exactly 0.25 and exactly 0.75 pick index 1.
    message->SetText(LocalizeUtils::GetString(MessageLoc[score < 0.25f ? 0 : score > 0.75f ? 2 : 1]));
}

REGISTER_MENU(ChanceOfSuccessInfoPopup, MenuBase, "UI/BattleStart/ChanceOfSuccessInfoPopup");

void ChanceOfSuccessInfoPopup::Describe(Type<ChanceOfSuccessInfoPopup>& type)
{
    type.Method("Pop", &ChanceOfSuccessInfoPopup::Pop);
}

void ChanceOfSuccessInfoPopup::Pop()
{
    MenuManager::Instance().Close(*this);
}

} // namespace glimmets
