// The side menu's one hint: a guest is asked to sign in, until they have.
#pragma once

namespace glimmets::ActionableModuleHamburgerMenu
{

inline constexpr auto HamburgerPath = "root/showInLanding/hamburger";
inline constexpr auto GuestPath = "root/showInLanding/hamburger/guest";

void Initialize();

} // namespace glimmets::ActionableModuleHamburgerMenu
