#pragma once

#include "engine/animation/Animation.h"
#include "engine/widgets/text/Label.h"
#include "game/Prelude.h"

namespace glimmets
{

/// The banner that slides in over any screen when a daily mission advances. Its clips call `UpdateCount` and `Hide`.
/// On the screens and popups that it names, whose figures, title or close button stand where it would come in, it comes
/// over the bar at the top.
class TrackerAnnouncer : public Component
{
public:
    static void Describe(Type<TrackerAnnouncer>& type);

    /// Counts one repetition of a repeatable mission.
    void Show(const std::string& id);
    void UpdateCount() { counterCompleted->SetText(questCount); }
    void Hide();

private:
    void SetUpMenuElements();
    void ChoosePlace();
    void SetCounterLabel() const;
    Routine AnimateTracker();

    Handle<Label> goalText, counterCompleted, counterTotal;
    Handle<SceneObject> counter, checkmark;
    Handle<Animation> trackerAnim;
    Handle<AnimationClip> checkClip, hideClip;
    float animDelay = 1;
    std::vector<std::string> raisedOver;
    float raisedHeight = 0;
    // Its own, under the titles.
    float height = 0;
    std::string missionId;
    std::string questCount;
};

} // namespace glimmets
