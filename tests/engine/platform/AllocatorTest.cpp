#include "engine/platform/Allocator.h"

#include "engine/core/Time.h"
#include "support/EngineTest.h"

// The address and thread sanitizers bring an allocator of their own, which the figures of this one do not show.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define GLIMMETS_SANITIZER_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define GLIMMETS_SANITIZER_ALLOCATOR 1
#endif
#endif

namespace engine
{
namespace
{

using AllocatorTest = EngineTest;

// Where a block is shown to the world, so that the compiler keeps its allocation.
void* volatile seen = nullptr;

TEST_F(AllocatorTest, FreedMemoryGoesBackAtAScreenChangeAtMostOnceAnInterval)
{
    // Without a screen change nothing goes back, however long the run.
    Time::SkipRealtime(2 * Allocator::giveBackInterval);
    Step(3);
    EXPECT_EQ(Allocator::GiveBackCount(), 0);

    // The first change, that of the start, only starts the interval.
    Allocator::NoteScreenChange();
    Step();
    EXPECT_EQ(Allocator::GiveBackCount(), 0);

    // A later change gives back at the start of the next frame, once however many changes came in between.
    Time::SkipRealtime(Allocator::giveBackInterval);
    Allocator::NoteScreenChange();
    Allocator::NoteScreenChange();
    EXPECT_EQ(Allocator::GiveBackCount(), 0);
    Step(2);
    EXPECT_EQ(Allocator::GiveBackCount(), 1);

    // Within the interval a change is let pass, and is not remembered for later.
    Time::SkipRealtime(Allocator::giveBackInterval - 1);
    Allocator::NoteScreenChange();
    Step();
    EXPECT_EQ(Allocator::GiveBackCount(), 1);
    Time::SkipRealtime(2);
    Step();
    EXPECT_EQ(Allocator::GiveBackCount(), 1);

    Allocator::NoteScreenChange();
    Step();
    EXPECT_EQ(Allocator::GiveBackCount(), 2);
}

TEST_F(AllocatorTest, MuchLeftUnusedGoesBackAtTheNextScreenChangeWithinTheInterval)
{
#ifdef GLIMMETS_SANITIZER_ALLOCATOR
    GTEST_SKIP() << "The sanitizer's own allocator stands in for the one whose pages this follows";
#endif
    // The start's change, and the first give-back, from which what is kept is measured.
    Allocator::NoteScreenChange();
    Step();
    Time::SkipRealtime(Allocator::giveBackInterval);
    Allocator::NoteScreenChange();
    Step();
    ASSERT_EQ(Allocator::GiveBackCount(), 1);
    // Small blocks, touched, then freed in front of one that lives on: their pages stay resident in the heap's middle,
    // where the allocator does not give them back by itself.
    constexpr std::size_t blockSize = 16 * 1024;
    std::vector<std::unique_ptr<std::byte[]>> blocks(4 * Allocator::giveBackAtOnce / blockSize);
    for (std::unique_ptr<std::byte[]>& block : blocks)
        seen = (block = std::make_unique<std::byte[]>(blockSize)).get();
    const auto pin = std::make_unique<std::byte[]>(blockSize);
    seen = pin.get();
    blocks.clear();
    const Allocator::Statistics before = Allocator::Now();
    ASSERT_GE(before.heldFree, 3 * Allocator::giveBackAtOnce);

    // The allocator looks at what it keeps at most once a look interval...
    Time::SkipRealtime(Allocator::lookInterval - 1);
    Allocator::NoteScreenChange();
    Step();
    EXPECT_EQ(Allocator::GiveBackCount(), 1);

    // ...and gives it back at the first change after that, long before the give-back interval has passed.
    Time::SkipRealtime(1);
    Allocator::NoteScreenChange();
    Step();
    EXPECT_EQ(Allocator::GiveBackCount(), 2);
    EXPECT_LE(Allocator::Now().residentAnonymous + 2 * Allocator::giveBackAtOnce, before.residentAnonymous);
    EXPECT_GE(Allocator::Recorded().lastReleased, 2.0 * Allocator::giveBackAtOnce);

    // What is left unused after that is measured from there, so the next change within the interval lets it be.
    Time::SkipRealtime(Allocator::lookInterval);
    Allocator::NoteScreenChange();
    Step();
    EXPECT_EQ(Allocator::GiveBackCount(), 2);
}

TEST_F(AllocatorTest, ALargeBlockThatIsFreedGoesBackWholeEvenAfterALargerOne)
{
#ifdef GLIMMETS_SANITIZER_ALLOCATOR
    GTEST_SKIP() << "The sanitizer's own allocator stands in for the one whose blocks this follows";
#endif
    Allocator::Configure();
    // Left to itself, the allocator would raise its threshold to the size of this block once it is freed, and take the
    // next large block into the heap that the small ones share.
    {
        const std::vector<std::byte> larger(32 * Allocator::ownMappingSize);
        seen = const_cast<std::byte*>(larger.data());
    }
    const Allocator::Statistics before = Allocator::Now();
    {
        const std::vector<std::byte> large(8 * Allocator::ownMappingSize);
        seen = const_cast<std::byte*>(large.data());
        EXPECT_GE(Allocator::Now().inUse, before.inUse + large.size());
    }
    EXPECT_LE(Allocator::Now().heldFree, before.heldFree + Allocator::ownMappingSize);
}

} // namespace
} // namespace engine
