// One floating combat text. It moves by its pattern for a fixed time, then goes back to its pool.
#pragma once

#include "game/Prelude.h"

namespace engine
{
class Label;
} // namespace engine

namespace glimmets
{

enum class EFlyawayBehaviour
{
    Fountain,
    Shake,
    Float,
    Stationary,
    None
};
ENUM_NAMES(EFlyawayBehaviour, Fountain, Shake, Float, Stationary, None)

class UIFlyaway : public Component
{
public:
    static void Describe(Type<UIFlyaway>& type);

    Event<UIFlyaway&> OnFlyawayComplete;

    // Starts from where the object stands.
    void Initialize(const std::string& text, const std::string& colorType);
    // Until the next start, the whole text stays between these heads-up x positions as it moves.
    void KeepBetween(float leftX, float rightX);
    void Shutdown();
    Vector3 OriginalScale() const { return originalScale; }

private:
    void Awake() override { originalScale = GetTransform().LocalScale(); }
    void LateUpdate() override;
    void OnFinished();
    Vector3 GetMovementOffset() const;
    // The x of the printed text's sides as the given space draws it, from the object's place.
    std::pair<float, float> PrintedSides(const Transform& space) const;
    // A fountain text that would drift past a limit drifts more slowly, so as to end its life at the limit.
    void FitTheDrift();

    float duration = 1;
    EFlyawayBehaviour behaviour = EFlyawayBehaviour::Fountain;
    Handle<Label> label;
    float magnitude = 1;
    Vector3 anchorPosition;
    Vector3 originalScale;
    float lifetime = 0;
    float randomX = 0;
    float leftLimit = -std::numeric_limits<float>::infinity();
    float rightLimit = std::numeric_limits<float>::infinity();
    bool driftFitted = false;
};

} // namespace glimmets
