/*
 * Turns button clicks into timed events, writes them as XML, and performs them again from such
 * XML. PlaybackManager owns both halves: a click is appended to the active recording while
 * recording is on, and Update steps a RecordingPlayer while playing is on. Kind names the element
 * an event is stored under, and EventOfKind maps that name back to a class. Times are gaps between
 * events, so having to wait for a button delays the later events instead of skipping them.
 */
#include "game/devtools/panels/Playback.h"

#include "engine/assets/TextAsset.h"
#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/Platform.h"
#include "engine/widgets/touch/TouchRouter.h"
#include "game/assets/VAMAPI.h"
#include "game/foundation/XMLUtils.h"

namespace glimmets
{

namespace Playback
{
namespace
{
constexpr const char* recordingFile = "/Recording.xml";

// The names compared here must equal what Kind returns, since ToXML uses Kind for the element. A
// kind without a branch here could be saved but would throw on loading. The event comes back with
// default values until FromXML fills it.
std::unique_ptr<PlaybackEvent> EventOfKind(const std::string& kind)
{
    if (kind == "ButtonClickEvent")
        return std::make_unique<ButtonClickEvent>();
    if (kind == "ShutDownEngineEvent")
        return std::make_unique<ShutDownEngineEvent>();
    throw NotSupportedError("Not implemented in recordings: " + kind);
}

void SetShown(const Handle<SceneObject>& object, bool shown)
{
    if (object)
        object->SetActive(shown);
}
} // namespace

REGISTER_TYPE(PlaybackManager, Component);

void PlaybackEvent::ToXML(const XmlNode& element) const
{
    XMLUtils::Write(element, "secondsSinceLastEvent", secondsSinceLastEvent);
}

void PlaybackEvent::FromXML(const XmlNode& element)
{
    secondsSinceLastEvent = XMLUtils::ParseRequired<float>(element, "secondsSinceLastEvent");
}

ButtonClickEvent::ButtonClickEvent(const UIButton& button) : buttonInHeirarchy(button.GetObject().Path()) {}

void ButtonClickEvent::ToXML(const XmlNode& element) const
{
    PlaybackEvent::ToXML(element);
    element.SetAttribute("buttonInHeirarchy", buttonInHeirarchy);
}

void ButtonClickEvent::FromXML(const XmlNode& element)
{
    PlaybackEvent::FromXML(element);
    buttonInHeirarchy = element.RequireAttribute("buttonInHeirarchy");
}

bool ButtonClickEvent::TryFindButton()
{
    if (!foundButton)
        foundButton = SceneObject::Find(buttonInHeirarchy);
    return static_cast<bool>(foundButton);
}

bool ButtonClickEvent::DoEvent()
{
    // Pressed only where a finger could press it: not behind the load screen or a popup, nor on a screen that is
    // still being prepared under them.
    if (!TryFindButton() || !TouchRouter::CanReach(*foundButton))
        return false;
    // An object at the path without a UIButton counts as done, so the playback moves on instead of
    // waiting for it forever.
    if (const Handle<UIButton> button = foundButton->GetComponent<UIButton>())
        button->OnClick();
    return true;
}

std::optional<Vector2> ButtonClickEvent::TryGetTelegraphPosition()
{
    if (!TryFindButton())
        return std::nullopt;
    const Vector3 place = foundButton->GetTransform().Position();
    return Vector2{place.x, place.y};
}

Recording::Recording(const std::string& xml)
{
    for (const XmlNode& element : XmlDocument::Parse(xml).Root().Elements())
    {
        std::unique_ptr<PlaybackEvent> event = EventOfKind(element.Name());
        event->FromXML(element);
        events.push_back(std::move(event));
    }
}

std::string Recording::ToXML() const
{
    const XmlNode root = XMLUtils::CreateNode("Recording");
    for (const auto& event : events)
        event->ToXML(root.AppendElement(event->Kind()));
    return root.IndentedXml("\t");
}

ActiveRecording::ActiveRecording() : lastEventTime(Time::Realtime()) {}

void ActiveRecording::Add(std::unique_ptr<PlaybackEvent> event)
{
    const double now = Time::Realtime();
    // The exchange stores the new time and gives back the old one in a single step. Clicks at 10.0
    // and 12.5 seconds give the second event a gap of 2.5; the first event's gap counts from when
    // the ActiveRecording was made.
    event->secondsSinceLastEvent = float(now - std::exchange(lastEventTime, now));
    Recording.events.push_back(std::move(event));
}

RecordingPlayer::RecordingPlayer(Playback::Recording recording)
{
    std::ranges::move(recording.events, std::back_inserter(events));
}

// A gap of 1.5 seconds at 0.5 seconds a frame is counted down to 0 over three updates, and the
// event is performed on the fourth. One that answers false stays active with its wait used up, so
// the next update tries it again.
void RecordingPlayer::Update()
{
    if (!activeEvent && !events.empty())
    {
        activeEvent = std::move(events.front());
        events.pop_front();
        secondsUntilNextEvent = activeEvent->secondsSinceLastEvent;
    }
    if (secondsUntilNextEvent > 0)
    {
        secondsUntilNextEvent -= Time::DeltaTime();
        return;
    }
    if (activeEvent && activeEvent->DoEvent())
        activeEvent.reset();
}

std::optional<Vector2> RecordingPlayer::TryGetTelegraphPosition() const
{
    return activeEvent ? activeEvent->TryGetTelegraphPosition() : std::nullopt;
}

void PlaybackManager::Describe(Type<PlaybackManager>& type)
{
    type.OptionalField("RecordingLight", &PlaybackManager::RecordingLight);
    type.OptionalField("PlayingLight", &PlaybackManager::PlayingLight);
    type.OptionalField("PressTelegraph", &PlaybackManager::PressTelegraph);
}

void PlaybackManager::AwakeDerived()
{
    KeepAcrossScenes(GetObject());
    activeRecording = std::make_unique<ActiveRecording>();
    player = std::make_shared<RecordingPlayer>();
    SetIsPlaying(false);
    SetIsRecording(false);
    UIButton::AnyClicked() += {this, &PlaybackManager::TrackButtonClick};
    // Must come last: it may start playing or recording, which the two calls above would switch
    // off again, and making the empty player afterwards would discard the one from Play.
    CheckForAwakeArgs();
}

void PlaybackManager::CheckForAwakeArgs()
{
    switch (PlaybackUtil::GetStartupStatus())
    {
    case PlaybackUtil::PlaybackStartupStatus::Record:
        SetIsRecording(true);
        break;
    case PlaybackUtil::PlaybackStartupStatus::Play:
        if (const std::vector<std::string> arguments = Platform::CommandLineArguments(); arguments.size() > 2)
            Play(Require(VAMAPI::GetAsset<TextAsset>(arguments[2]), "recording").Text());
        break;
    case PlaybackUtil::PlaybackStartupStatus::None:
        break;
    }
}

void PlaybackManager::SetIsRecording(bool value)
{
    // The recording so far and its last event time are kept, so a pause in recording is added to
    // the gap of the next click.
    isRecording = value;
    SetShown(RecordingLight, value);
}

void PlaybackManager::SetIsPlaying(bool value)
{
    isPlaying = value;
    SetShown(PressTelegraph, value);
    SetShown(PlayingLight, value);
}

void PlaybackManager::TrackButtonClick(UIButton& button)
{
    if (isRecording)
        activeRecording->Add(std::make_unique<ButtonClickEvent>(button));
}

void PlaybackManager::SaveRecording()
{
    // Pushed directly rather than through Add, so the end mark has a gap of 0 and leaves
    // lastEventTime alone; the next click is still timed from the click before it.
    activeRecording->Recording.events.push_back(std::make_unique<ShutDownEngineEvent>());
    Files::WriteText(Platform::DataFolder().string() + recordingFile, activeRecording->Recording.ToXML());
}

void PlaybackManager::Play(const std::string& xml)
{
    // The text is parsed in full before player is assigned, so an exception from it leaves the old
    // player in place.
    player = std::make_shared<RecordingPlayer>(Recording(xml));
    SetIsPlaying(true);
}

bool PlaybackManager::PlaySavedRecording()
{
    const std::string file = Platform::DataFolder().string() + recordingFile;
    if (!std::filesystem::exists(file))
        return false;
    Play(Files::ReadText(file));
    return true;
}

void PlaybackManager::Update()
{
    if (!isPlaying)
        return;
    // A press may start another recording; this one lasts until its update ends all the same.
    const std::shared_ptr<RecordingPlayer> playing = player;
    playing->Update();
    if (!PressTelegraph)
        return;
    const std::optional<Vector2> place = player->TryGetTelegraphPosition();
    if (place)
    {
        Transform& telegraph = PressTelegraph->GetTransform();
        telegraph.SetPosition({place->x, place->y, telegraph.Position().z});
    }
    // Hidden while no event is active, or while the active one has no place to show, such as a
    // button not found yet.
    PressTelegraph->SetActive(place.has_value());
}
} // namespace Playback

PlaybackUtil::PlaybackStartupStatus PlaybackUtil::GetStartupStatus()
{
    const std::vector<std::string> arguments = Platform::CommandLineArguments();
    if (arguments.size() < 2)
        return PlaybackStartupStatus::None;
    const std::string word = Strings::ToLower(arguments[1]);
    return word == "play"     ? PlaybackStartupStatus::Play
           : word == "record" ? PlaybackStartupStatus::Record
                              : PlaybackStartupStatus::None;
}

REGISTER_TYPE(AutoPlayback, Component);

} // namespace glimmets
