#include "engine/platform/Platform.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace engine
{
namespace
{

// Sets a variable of the environment for as long as it lives, or takes it away.
class Setting
{
public:
    Setting(const char* name, const char* value) : name(name)
    {
        if (const char* old = std::getenv(name))
            before = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~Setting() { before ? setenv(name, before->c_str(), 1) : unsetenv(name); }

private:
    const char* name;
    std::optional<std::string> before;
};

TEST(PlatformTest, WithoutADisplayAFailureIsLeftToTheStandardError)
{
    {
        // The driver that shows nothing wins over a display that may be there.
        const Setting driver("SDL_VIDEODRIVER", "offscreen"), display("DISPLAY", ":0");
        EXPECT_FALSE(Platform::ShowErrorMessage("Glimmets cannot go on", "No space left on device"));
    }
    const Setting driver("SDL_VIDEODRIVER", nullptr), display("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr);
    EXPECT_FALSE(Platform::ShowErrorMessage("Glimmets cannot go on", "No space left on device"));
}

} // namespace
} // namespace engine
