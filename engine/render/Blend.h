// How a picture is combined with what lies under it. Pictures have premultiplied alpha.
#pragma once

namespace engine {

enum class BlendFactor { Zero = 0, One = 1, OneMinusSourceAlpha = 771 };

struct Blend {
  BlendFactor source = BlendFactor::One;
  BlendFactor destination = BlendFactor::OneMinusSourceAlpha;

  constexpr bool operator==(const Blend&) const = default;
};

constexpr Blend kBlendOver{};
constexpr Blend kBlendAdd{BlendFactor::One, BlendFactor::One};
constexpr Blend kBlendErase{BlendFactor::Zero, BlendFactor::Zero};

}  // namespace engine
