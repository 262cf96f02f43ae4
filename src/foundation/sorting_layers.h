#pragma once

namespace zolvane::layers {

// The world's sorting layers, back to front.
inline constexpr const char* kScenery = "Scenery";
/// Fighters and props.
inline constexpr const char* kBattlefield = "Battlefield";
/// The panel that the bag lies on; it hides the battlefield's lower edge.
inline constexpr const char* kTable = "Table";
inline constexpr const char* kBag = "Bag";
inline constexpr const char* kItems = "Items";
inline constexpr const char* kDefault = "Default";
/// Throws, particles, bars and floating text.
inline constexpr const char* kEffects = "Effects";
inline constexpr const char* kDrag = "Drag";

inline constexpr const char* kBackToFront[] = {kScenery, kBattlefield, kTable, kBag, kItems, kDefault, kEffects, kDrag};

}  // namespace zolvane::layers
