#pragma once

#include <cstdint>
#include <vector>

// The enumerations have the values that the object model gives them.
namespace excel::model {

enum class GradientPreset {
  // Colours of the user's own choice.
  kCustom = -2,
  kEarlySunset = 1,
  kLateSunset,
  kNightfall,
  kDaybreak,
  kHorizon,
  kDesert,
  kOcean,
  kCalmWater,
  kFire,
  kFog,
  kMoss,
  kPeacock,
  kWheat,
  kParchment,
  kMahogany,
  kRainbow,
  kRainbowII,
  kGold,
  kGoldII,
  kBrass,
  kChrome,
  kChromeII,
  kSilver,
  kSapphire
};

enum class GradientStyle { kHorizontal = 1, kVertical, kDiagonalUp, kDiagonalDown, kFromCorner, kFromCenter = 7 };

struct GradientStop {
  int percent = 0;
  // As 0xRRGGBB.
  uint32_t color = 0;

  bool operator==(const GradientStop&) const = default;
};

struct Gradient {
  GradientPreset preset = GradientPreset::kEarlySunset;
  GradientStyle style = GradientStyle::kHorizontal;
  // 1 to 4; 1 or 2 from the centre.
  int variant = 1;
  // The colours that kCustom is written with. Nothing asks for them, so they are not read back.
  std::vector<GradientStop> own_stops;

  bool operator==(const Gradient&) const = default;
};

// The colours that make up a preset, which is all that a file keeps of it. Throws for kCustom.
const std::vector<GradientStop>& StopsOf(GradientPreset preset);

}  // namespace excel::model
