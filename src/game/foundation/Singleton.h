// Managers that exist once, are made on first use and are all dropped together when the game restarts.
#pragma once

#include "game/Prelude.h"

namespace glimmets
{
enum class SingletonResetMode
{
    Zozi,
    Data
};

class ISingleton
{
public:
    virtual ~ISingleton() = default;

    virtual void Reset(SingletonResetMode resetMode) = 0;
};

/// Knows every plain singleton, in the order they were made, and owns them. One that has been reset stays in memory
/// until the next restart, because the scene that is being torn down may still refer to it and to its data.
class SingletonManager final : public ISingleton
{
public:
    static SingletonManager& Instance();

    void Register(ISingleton* singleton);
    void Unregister(ISingleton* singleton);
    void Adopt(std::unique_ptr<ISingleton> singleton);

    /// Resets every registered singleton, including those made while it does so.
    void Reset(SingletonResetMode resetMode) override;
    /// Frees them all without a reset, newest first.
    void DestroyAll();

private:
    std::vector<ISingleton*> singletons;
    std::vector<std::unique_ptr<ISingleton>> owned;
};

/// Derive as `class Wallet : public Singleton<Wallet>`, with a public constructor.
template <class T>
class Singleton : public Tracked, public ISingleton
{
public:
    static T& Instance() { return instance ? static_cast<T&>(*instance) : CreateInstance(); }
    static bool Exists() { return instance != nullptr; }

    /// Makes a T, or a class derived from it, the instance.
    template <class Derived = T, class... Args>
    static Derived& CreateInstance(Args&&... args)
    {
        auto created = std::make_unique<Derived>(std::forward<Args>(args)...);
        Derived& result = *created;
        SingletonManager::Instance().Adopt(std::move(created));
        return result;
    }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;
    ~Singleton() override { Withdraw(); }

    /// The next Instance() makes a fresh object.
    void Reset(SingletonResetMode) override { Withdraw(); }

protected:
    Singleton()
    {
        instance = this;
        SingletonManager::Instance().Register(this);
    }

private:
    void Withdraw()
    {
        SingletonManager::Instance().Unregister(this);
        if (instance == this)
            instance = nullptr;
    }

    static inline Singleton* instance = nullptr;
};
} // namespace glimmets
