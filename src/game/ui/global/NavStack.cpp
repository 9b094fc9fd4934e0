/*
 * Keeps cards in a fixed list of slots, and opens or closes gaps by handing cards from slot to
 * slot. Each handover goes through SetCard, which changes the parent of the card's object along
 * with the handle. After a change UpdatePositions refreshes the layout, places the slots and adds
 * up the height; a push or an insertion then raises OnShowCard, so listeners find the card in
 * place.
 */
#include "game/ui/global/NavStack.h"

#include "engine/widgets/Widget.h"
#include "engine/widgets/layout/Layout.h"
#include "game/assets/AssetsRegistrar.h"
#include "game/ui/global/GlobalUI.h"

namespace glimmets
{

REGISTER_TYPE(NavStackCard, Component);

void NavStackCard::Describe(Type<NavStackCard>& type)
{
    type.Field("sizeWidget", &NavStackCard::sizeWidget);
}

float NavStackCard::Height() const
{
    return static_cast<float>(sizeWidget->Height());
}

void NavStackCard::OnDestroy()
{
    AssetsRegistrar::UnloadBucket(this);
}

REGISTER_TYPE(NavStackNode, Component);

void NavStackNode::Describe(Type<NavStackNode>& type)
{
    type.OptionalField("parent", &NavStackNode::parent);
}

Handle<NavStackCard> NavStackNode::SetCard(const Handle<NavStackCard>& newCard)
{
    // The old card is detached before the new one is attached, so setting the card that is already
    // here leaves it attached.
    const Handle<NavStackCard> previous = std::exchange(card, newCard);
    if (previous)
        previous->GetTransform().SetParent(nullptr, Keep::Local);
    if (card)
        card->GetTransform().SetParent(GetTransform(), Keep::Local);
    return previous;
}

void NavStackNode::UpdatePosition()
{
    // Half of both heights makes the edges meet: below a card 100 high, one 60 high sits at -80,
    // so its top is at -50, the other's bottom. An empty parent counts as 0.
    if (card)
        GetTransform().SetLocalPosition({0, -((parent ? parent->Height() : 0) + Height()) * 0.5f, 0});
}

REGISTER_TYPE(NavStack, Component);

void NavStack::Describe(Type<NavStack>& type)
{
    type.Field("nodes", &NavStack::nodes);
}

int NavStack::Count() const
{
    int count = static_cast<int>(nodes.size());
    while (count > 0 && !NodeAt(count - 1).Card())
        --count;
    return count;
}

void NavStack::Push(const Handle<NavStackCard>& card)
{
    const auto empty = std::ranges::find_if(nodes, [](const Handle<NavStackNode>& node) { return !node->Card(); });
    if (empty == nodes.end())
        throw InvalidOperationError("The navigation stack has no room for " + card->Name());
    (*empty)->SetCard(card);
    UpdatePositions();
    OnShowCard(card);
}

void NavStack::Insert(int index, const Handle<NavStackCard>& card)
{
    // Looked up first, so a bad index throws before any card has moved.
    NavStackNode& target = NodeAt(index);
    // Runs from the bottom up, so no card is overwritten before it has moved on: A, B, empty with
    // index 0 becomes empty, A, B. A card in the last slot is detached and its handle dropped.
    for (int i = static_cast<int>(nodes.size()) - 1; i > index; --i)
        NodeAt(i).SetCard(NodeAt(i - 1).SetCard(nullptr));
    target.SetCard(card);
    UpdatePositions();
    OnShowCard(card);
}

void NavStack::InsertIfNoneExist(int index, const Handle<NavStackCard>& card)
{
    if (!IndexOf(card))
        Insert(index, card);
}

void NavStack::Remove(const Handle<NavStackCard>& card)
{
    if (const std::optional<int> index = IndexOf(card))
        RemoveAt(*index);
}

Handle<NavStackCard> NavStack::RemoveAt(int index)
{
    const Handle<NavStackCard> removed = NodeAt(index).SetCard(nullptr);
    // Runs downwards to close the gap: removing A from A, B, C leaves B, C, empty.
    for (int i = index + 1; i < std::ssize(nodes); ++i)
        NodeAt(i - 1).SetCard(NodeAt(i).SetCard(nullptr));
    UpdatePositions();
    return removed;
}

Handle<NavStackCard> NavStack::PushCopyOf(NavStackCard& cardTemplate)
{
    NavStack& stack = *GlobalUI::Instance().GetNavStack();
    const auto card = Instantiate(Handle<NavStackCard>(cardTemplate), stack.GetTransform());
    stack.Push(card);
    return card;
}

void NavStack::Kill(const Handle<NavStackCard>& card)
{
    if (!card)
        return;
    // Without a global UI there is no slot to clear, but the card is still destroyed. Otherwise it
    // leaves its slot first, so the cards below move up.
    if (const Handle<NavStack> stack = GlobalUI::Exists() ? GlobalUI::Instance().GetNavStack() : nullptr)
        stack->Remove(card);
    Destroy(card->GetObject());
}

NavStackNode& NavStack::NodeAt(int index) const
{
    if (index < 0 || index >= std::ssize(nodes))
        throw OutOfRangeError(fmt::format("The navigation stack has no slot {}", index));
    return *nodes[static_cast<size_t>(index)];
}

std::optional<int> NavStack::IndexOf(const Handle<NavStackCard>& card) const
{
    const auto found = std::ranges::find_if(nodes, [&](const auto& node) { return node && node->Card() == card; });
    // Empty slots hold a null card and would match a null argument, so null is ruled out here.
    return card && found != nodes.end() ? std::optional(static_cast<int>(found - nodes.begin())) : std::nullopt;
}

void NavStack::UpdatePositions()
{
    // A card that has only just arrived has not been measured yet.
    Layout::Update(GetObject());
    height = 0;
    for (const Handle<NavStackNode>& node : nodes)
    {
        node->UpdatePosition();
        height += node->Height();
    }
}

} // namespace glimmets
