// The popup in which a player writes to the developers, its two pages, and the confirmation.
#pragma once

#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/text/Label.h"
#include "game/ui/menus/MenuBase.h"

namespace glimmets
{

class FeedbackPopup : public MenuBase
{
public:
    static void Describe(Type<FeedbackPopup>& type);

    void Show(const MenuContext&) override { OnViewAddFeedback(); }
    void OnViewAddFeedback() { ShowExisting(false); }
    void OnViewExisting() { ShowExisting(true); }

private:
    void ShowExisting(bool existing);

    Handle<SceneObject> viewExisting;
    Handle<SceneObject> addFeedback;
};

class AddFeedbackPanel : public Component
{
public:
    static void Describe(Type<AddFeedbackPanel>& type);

    void ClearText() { input->SetValue(""); }
    void SendFeedback();

private:
    void Start() override { ClearText(); }

    Handle<InputField> input;
};

struct FeedbackData;

/// One earlier message in the list.
class ExistingFeedbackItem : public Component
{
public:
    static void Describe(Type<ExistingFeedbackItem>& type);

    void Show(const FeedbackData& data);

private:
    Handle<Label> label;
};

/// A choice offered beside a message, shown by its text.
class FeedbackUserOption : public Component
{
public:
    static void Describe(Type<FeedbackUserOption>& type);

    void Show(const std::string& ID) { label->SetText(ID); }

private:
    Handle<Label> label;
};

class ViewFeedbackPanel : public Component
{
public:
    static void Describe(Type<ViewFeedbackPanel>& type);

private:
    void Start() override;

    Handle<Widget> grid;
    Handle<ExistingFeedbackItem> itemPrefab;
};

class FeedbackConfirmationPopup : public MenuBase
{
public:
    struct Details : MenuContextData
    {
        std::string Title;
        std::string Message;
        /// 0 for never.
        int SecondsUntilAutoClose = 0;
    };

    static void Describe(Type<FeedbackConfirmationPopup>& type);

    void Show(const MenuContext& context) override;
    void OnClose();

private:
    Handle<Label> title;
    Handle<Label> message;
    /// The confirmation whose close is on its way: one shown again after a menu covered it keeps its first close.
    std::shared_ptr<Details> timed;
};

} // namespace glimmets
