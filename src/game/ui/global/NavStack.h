// The column of cards that hangs from the top of the hub: the bank, the header, banners. It has a fixed number of
// slots, and cards that leave it are detached, never destroyed.
#pragma once

#include "game/Prelude.h"
#include "game/assets/AssetsRegistrar.h"

namespace engine
{
class Widget;
} // namespace engine

namespace glimmets
{

// What a card shows loads into its bucket.
class NavStackCard : public Component, public IPublicAssetsBucket
{
public:
    static void Describe(Type<NavStackCard>& type);
    virtual float Height() const;

protected:
    // Releases the assets that were loaded for the card. An override calls this one too.
    void OnDestroy() override;

private:
    Handle<Widget> sizeWidget;
};

// One slot. Its object is a child of the slot above, so it only has to keep clear of that one.
class NavStackNode : public Component
{
public:
    static void Describe(Type<NavStackNode>& type);

    Handle<NavStackCard> Card() const { return card; }
    float Height() const { return card ? card->Height() : 0; }
    // Answers the previous card.
    Handle<NavStackCard> SetCard(const Handle<NavStackCard>& newCard);
    void UpdatePosition();

protected:
    void Update() override { UpdatePosition(); }

private:
    Handle<NavStackNode> parent;
    Handle<NavStackCard> card;
};

class NavStack : public Component
{
public:
    static void Describe(Type<NavStack>& type);

    // Up to the last card, counting empty slots above it.
    int Count() const;
    float Height() const { return height; }

    // Into the first empty slot; throws when there is none.
    void Push(const Handle<NavStackCard>& card);
    // In a full column the bottom card falls out.
    void Insert(int index, const Handle<NavStackCard>& card);
    void InsertIfNoneExist(int index, const Handle<NavStackCard>& card);
    void Remove(const Handle<NavStackCard>& card);
    Handle<NavStackCard> RemoveAt(int index);

    // By exact class.
    template <class T>
    Handle<T> FindCard() const
    {
        for (const Handle<NavStackNode>& node : nodes)
            if (const NavStackCard* card = node->Card().Get(); card && typeid(*card) == typeid(T))
                return node->Card().As<T>();
        return nullptr;
    }

    // These act on the global UI's stack.
    template <class T>
    static Handle<T> InstantiateAndPushNav(const Handle<T>& cardTemplate)
    {
        return PushCopyOf(*cardTemplate).template As<T>();
    }
    template <class T>
    static void KillNav(Handle<T>& card)
    {
        Kill(std::exchange(card, nullptr));
    }

    Event<Handle<NavStackCard>> OnShowCard;

private:
    static Handle<NavStackCard> PushCopyOf(NavStackCard& cardTemplate);
    static void Kill(const Handle<NavStackCard>& card);

    NavStackNode& NodeAt(int index) const;
    std::optional<int> IndexOf(const Handle<NavStackCard>& card) const;
    void UpdatePositions();

    std::vector<Handle<NavStackNode>> nodes;
    float height = 0;
};

} // namespace glimmets
