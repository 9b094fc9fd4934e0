/*
 * Remembers the model it curled up, so that End straightens that same model whatever the actor
 * shows by then.
 */
#include "game/fx/animation/states/BallMode.h"

#include "game/actors/model/ActorModel.h"
#include "game/fx/animation/states/AnimationQueries.h"

namespace glimmets
{

void BallMode::Begin(const Actor& actor)
{
    if ((model = AnimationQueries::ModelOf(actor)))
        model->SetBallMode();
}

void BallMode::Spin(float degrees)
{
    if (model && model->Head())
        model->HeadTransform()->Rotate({degrees, 0, 0});
}

void BallMode::End()
{
    // The handle is emptied first, so a second End does nothing.
    if (const Handle<ActorModel> curled = std::exchange(model, {}))
        curled->SetStandMode();
}

} // namespace glimmets
