#include "game/devtools/panels/Playback.h"

#include "engine/io/Files.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scenes.h"
#include "game/foundation/XMLUtils.h"

namespace glimmets
{

namespace Playback
{
namespace
{
constexpr const char* clickElement = "ButtonClickEvent";
constexpr const char* endElement = "ShutDownEngineEvent";

std::filesystem::path RecordingFile()
{
    return Platform::DataFolder() / "Recording.xml";
}

/// Answers whether it is done.
bool DoEvent(const PlaybackEvent& event)
{
    if (!event.buttonInHeirarchy)
        return true;
    for (const auto& button : Scenes::FindAll<UIButton>())
        if (button->GetObject().Path() == *event.buttonInHeirarchy)
        {
            button->OnClick();
            return true;
        }
    return false;
}
} // namespace

REGISTER_TYPE(PlaybackManager, Component);

Recording Recording::FromXML(const std::string& xml)
{
    Recording recording;
    for (const XmlNode& element : XmlDocument::Parse(xml).Root().Elements())
    {
        if (element.Name() != clickElement && element.Name() != endElement)
            throw FormatError("Not implemented: " + element.Name());
        recording.events.push_back(
            {XMLUtils::ParseRequired<float>(element, "secondsSinceLastEvent"), element.Attribute("buttonInHeirarchy")});
    }
    return recording;
}

std::string Recording::ToXML() const
{
    const XmlNode root = XMLUtils::CreateNode("Recording");
    for (const PlaybackEvent& event : events)
    {
        const XmlNode element = root.AppendElement(event.buttonInHeirarchy ? clickElement : endElement);
        XMLUtils::Write(element, "secondsSinceLastEvent", event.secondsSinceLastEvent);
        if (event.buttonInHeirarchy)
            element.SetAttribute("buttonInHeirarchy", *event.buttonInHeirarchy);
    }
    return root.IndentedXml();
}

void PlaybackManager::AwakeDerived()
{
    KeepAcrossScenes(GetObject());
    lastEventTime = Time::Realtime();
    UIButton::AnyClicked() += {this, &PlaybackManager::TrackButtonClick};
}

void PlaybackManager::TrackButtonClick(UIButton& button)
{
    if (!isRecording)
        return;
    const double now = Time::Realtime();
    activeRecording.events.push_back({float(now - std::exchange(lastEventTime, now)), button.GetObject().Path()});
}

void PlaybackManager::SaveRecording()
{
    activeRecording.events.emplace_back();
    Files::WriteText(RecordingFile(), activeRecording.ToXML());
}

void PlaybackManager::Play(const std::string& xml)
{
    eventsToPlay = Recording::FromXML(xml).events;
    isPlaying = true;
}

void PlaybackManager::PlaySavedRecording()
{
    if (std::filesystem::exists(RecordingFile()))
        Play(Files::ReadText(RecordingFile()));
}

void PlaybackManager::Update()
{
    if (!isPlaying || eventsToPlay.empty())
        return;
    if (float& countdown = eventsToPlay.front().secondsSinceLastEvent; countdown > 0)
        countdown -= Time::DeltaTime();
    else if (DoEvent(PlaybackEvent(eventsToPlay.front())) && !eventsToPlay.empty())
        eventsToPlay.pop_front();
}
} // namespace Playback

} // namespace glimmets
