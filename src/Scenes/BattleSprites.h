/*
 * Holds compile-time string constants that name sprites by path, for the builders that include
 * this header. Most are whole names that can be handed straight to an image; the stems, such as
 * the card frame and background prefixes and the digit sets, need a last part added first. Because
 * they are `inline constexpr`, the header can be included in many source files without clashing
 * definitions. The compiler can't check a path against the art, so a constant's text and its
 * sprite must be renamed together.
 */
#pragma once

// Every sprite name the battle scene uses, in one place, so it can be matched to the art.
namespace BattleSprites {
inline constexpr const char* slotFrame = "Battle/Slot/Frame";
inline constexpr const char* slotFrameActive = "Battle/Slot/Frame_Active";
inline constexpr const char* slotFrameBlue = "Battle/Slot/Frame_Blue";
inline constexpr const char* slotFrameSelected = "Battle/Slot/Frame_Selected";
// BossOverlayBuilder.cpp writes this same path out as a literal for its preview frame, so changing
// the path here means changing it there too.
inline constexpr const char* bossFrame = "Battle/Slot/BossFrame";
inline constexpr const char* bossFrameActive = "Battle/Slot/BossFrame_Active";
inline constexpr const char* bossFrameYellow = "Battle/Slot/BossFrame_Yellow";
inline constexpr const char* emptySlot = "Battle/Slot/Empty";
inline constexpr const char* emptySlotActive = "Battle/Slot/Empty_Active";
inline constexpr const char* box = "Battle/Box";
inline constexpr const char* counterBox = "Battle/Box_Counter";
// ChooseImplantOverlayBuilder.cpp spells this path out as a literal for the plate behind its icon;
// keep the two equal.
inline constexpr const char* implantBox = "Battle/Box_Implant";
inline constexpr const char* dead = "Battle/Dead";
inline constexpr const char* deck = "Battle/Deck";
inline constexpr const char* drawButton = "Battle/DrawButton/Normal";
inline constexpr const char* drawButtonHighlighted = "Battle/DrawButton/Highlighted";
inline constexpr const char* drawButtonPressed = "Battle/DrawButton/Pressed";
inline constexpr const char* drawButtonDisabled = "Battle/DrawButton/Disabled";
inline constexpr const char* drawLock = "Battle/DrawLock";
inline constexpr const char* energyWhite = "Battle/Energy/White";
inline constexpr const char* energyRed = "Battle/Energy/Red";
inline constexpr const char* energyGreen = "Battle/Energy/Green";
inline constexpr const char* energyBlue = "Battle/Energy/Blue";
inline constexpr const char* energyYellow = "Battle/Energy/Yellow";
inline constexpr const char* levelUp = "Battle/LevelUp";
inline constexpr const char* targetDash = "Battle/Target/Dash";
inline constexpr const char* xpBack = "Battle/XpBar/Back";
inline constexpr const char* xpFill = "Battle/XpBar/Fill";

inline constexpr const char* iconBlock = "Icons/Block";
inline constexpr const char* iconBurn = "Icons/Burn";
inline constexpr const char* iconFreeze = "Icons/Freeze";
inline constexpr const char* iconImplant = "Icons/Implant";
inline constexpr const char* iconHealth = "Icons/Health";
inline constexpr const char* iconBossHealth = "Icons/BossHealth";
inline constexpr const char* iconDamage = "Icons/Damage";
inline constexpr const char* iconCharges = "Icons/Charges";
inline constexpr const char* iconHourglass = "Icons/Hourglass";
inline constexpr const char* iconSkull = "Icons/Skull";
inline constexpr const char* iconCredits = "Icons/Credits";
inline constexpr const char* iconCard = "Icons/Card";
inline constexpr const char* iconGear = "Icons/Gear";

// The slash at the end is part of the stem, so the frame's key is added directly: "Cards/Frame/"
// and "Weapon_Red" give "Cards/Frame/Weapon_Red".
inline constexpr const char* cardFramePrefix = "Cards/Frame/";  // + "Weapon_Red", "Standard_Blue"...
inline constexpr const char* heroCardFrame = "Cards/Frame/Hero";
inline constexpr const char* cardShade = "Cards/Shade";
inline constexpr const char* cardGlitch = "Cards/Glitch";
inline constexpr const char* badgeWhite = "Cards/Badge/White";
inline constexpr const char* badgeRed = "Cards/Badge/Red";
inline constexpr const char* badgeGreen = "Cards/Badge/Green";
inline constexpr const char* badgeBlue = "Cards/Badge/Blue";
inline constexpr const char* badgeYellow = "Cards/Badge/Yellow";
// Unlike the card frame prefix, the digit stems end without a slash, so the added part must bring
// its own: "Cards/Digits/White" and "/7" give "Cards/Digits/White/7". The red and green sets
// follow the same rule.
inline constexpr const char* digits = "Cards/Digits/White";  // + "/7"
inline constexpr const char* digitsRed = "Cards/Digits/Red";
inline constexpr const char* digitsGreen = "Cards/Digits/Green";
inline constexpr const char* stripeRed = "Cards/Stripe/Red";
inline constexpr const char* stripeGreen = "Cards/Stripe/Green";
inline constexpr const char* stripeBlue = "Cards/Stripe/Blue";
inline constexpr const char* stripeYellow = "Cards/Stripe/Yellow";

// The index follows the slash directly, so a bgIndex of 3 gives "Backgrounds/3".
inline constexpr const char* backgroundPrefix = "Backgrounds/";  // + the run's bgIndex, 0 to 7
inline constexpr const char* fxPoof = "Fx/Poof";
inline constexpr const char* fxHeal = "Fx/Heal";
inline constexpr const char* fxLevelUp = "Fx/LevelUp";
inline constexpr const char* fxMinus = "Fx/Minus";
inline constexpr const char* fxRecharge = "Fx/Recharge";
inline constexpr const char* fxConfetti = "Fx/Confetti";
}  // namespace BattleSprites
