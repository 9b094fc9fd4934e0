/*
 * Turns each call of the service into a request object, wraps it in a transaction that names its
 * server endpoint, and passes that on through one shared helper. The request types describe their
 * fields by name, and the derived ones add one field to the common pair. The methods return
 * nothing, so a caller learns the outcome only through the callback that the transaction takes
 * along.
 */
#include "game/heroes/HeroUpgradeService.h"

#include "game/net/NetworkManager.h"

namespace glimmets
{

namespace
{

// The part that all four requests share. It is filled by position, reason before heroID, and both
// are strings, so swapping the members would still compile but mix up the two values.
struct HeroRequest
{
    static void Describe(Type<HeroRequest>& type)
    {
        type.Field("reason", &HeroRequest::reason);
        type.Field("heroID", &HeroRequest::heroID);
    }

    std::string reason;
    std::string heroID;
};

using StarUpgradeRequest = HeroRequest;
using UnlockNewHeroRequest = HeroRequest;

struct EvoUpgradeRequest : HeroRequest
{
    static void Describe(Type<EvoUpgradeRequest>& type)
    {
        // Without the base, only the element would be described, and not the reason and the hero.
        type.Base<HeroRequest>();
        type.Field("element", &EvoUpgradeRequest::element);
    }

    std::string element;
};

struct SummonNewHeroRequest : HeroRequest
{
    static void Describe(Type<SummonNewHeroRequest>& type)
    {
        type.Base<HeroRequest>();
        type.Field("initialStarRating", &SummonNewHeroRequest::initialStarRating);
    }

    // Applies only where no value is given; SummonNewHero passes its own.
    int initialStarRating = 1;
};

class StarUpgradeTransaction : public PlayerChangeTransactionBase<StarUpgradeRequest>
{
    using PlayerChangeTransactionBase::PlayerChangeTransactionBase;
    std::string RequestEndpoint() const override { return "heroUpgrade/starUpgrade"; }
};

class EvoUpgradeTransaction : public PlayerChangeTransactionBase<EvoUpgradeRequest>
{
    using PlayerChangeTransactionBase::PlayerChangeTransactionBase;
    std::string RequestEndpoint() const override { return "heroUpgrade/evoUpgrade"; }
};

// Its request is the same type as that of a star upgrade, so the endpoint alone tells the two
// apart.
class UnlockNewHeroTransaction : public PlayerChangeTransactionBase<UnlockNewHeroRequest>
{
    using PlayerChangeTransactionBase::PlayerChangeTransactionBase;
    std::string RequestEndpoint() const override { return "heroUpgrade/unlockNewHero"; }
};

class SummonNewHeroTransaction : public PlayerChangeTransactionBase<SummonNewHeroRequest>
{
    using PlayerChangeTransactionBase::PlayerChangeTransactionBase;
    std::string RequestEndpoint() const override { return "heroUpgrade/summonNewHero"; }
};

// The options are set here for all four requests, so a change affects each of them.
void Send(std::shared_ptr<ITransaction> transaction)
{
    NetworkManager::SaveThenAddTransaction(std::move(transaction), {.triggersUI = true, .canCancelOnFail = true});
}

} // namespace

void HeroUpgradeService::DoStarUpgrade(FinishedDelegate onFinished, const std::string& reason,
                                       const std::string& heroID)
{
    const StarUpgradeRequest request{reason, heroID};
    Send(std::make_shared<StarUpgradeTransaction>(glimmetServer, request, std::move(onFinished)));
}

void HeroUpgradeService::DoEvoUpgrade(FinishedDelegate onFinished, const std::string& reason, const std::string& heroID,
                                      const std::string& element)
{
    // The inner braces fill the HeroRequest base, and the value after them fills the member that
    // the derived type adds.
    const EvoUpgradeRequest request{{reason, heroID}, element};
    Send(std::make_shared<EvoUpgradeTransaction>(glimmetServer, request, std::move(onFinished)));
}

void HeroUpgradeService::UnlockNewHero(FinishedDelegate onFinished, const std::string& reason,
                                       const std::string& heroID)
{
    const UnlockNewHeroRequest request{reason, heroID};
    Send(std::make_shared<UnlockNewHeroTransaction>(glimmetServer, request, std::move(onFinished)));
}

void HeroUpgradeService::SummonNewHero(FinishedDelegate onFinished, const std::string& reason,
                                       const std::string& heroID, int initialStarRating)
{
    const SummonNewHeroRequest request{{reason, heroID}, initialStarRating};
    Send(std::make_shared<SummonNewHeroTransaction>(glimmetServer, request, std::move(onFinished)));
}

} // namespace glimmets
