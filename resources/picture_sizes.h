// The size arithmetic of picture loading, kept free of any toolkit so that it can be checked on
// its own: the refusal of oversized pictures, the Lanczos target size and the whole-number
// reduction factor of the toolkit's subsample.
#pragma once

#include <optional>

namespace pelmira {

// Pictures wider or taller than this, or with more pixels than kMaxPicturePixels, are refused
// before they are decoded: a small file can declare a huge size (a decompression bomb).
// The pixel cap matches 128 MiB of 8-bit RGBA, the toolkit's own default allocation limit
// (QImageReader::allocationLimit), so that both loaders refuse alike, from the header, whatever
// the toolkit could not hold: the imaging library would otherwise decode it whole first (an
// 8192 × 8192 PNG of 261 KB takes seconds and more than 500 MiB).
inline constexpr long long kMaxPictureSide = 16384;
inline constexpr long long kMaxPicturePixels = 32LL * 1024 * 1024;

struct PictureSize {
    long long width;
    long long height;

    friend bool operator==(const PictureSize&, const PictureSize&) = default;
};

// True when a picture of this size has both sides above 0 and stays within the limits above.
bool picture_size_acceptable(PictureSize size);

// Size after scaling to `requested_width` with the imaging library: ratio = requested ÷ width
// in double precision, each side = side × ratio truncated toward zero. No size when the picture
// has no width, or when a side comes out as 0 or too large to hold.
std::optional<PictureSize> scaled_size(PictureSize picture, int requested_width);

// Nearest whole number to `value`, an exact half going to the even neighbour (2.5 gives 2,
// 3.5 gives 4), independent of the floating-point rounding mode.
double round_half_even(double value);

// Reduction factor of the toolkit's subsample: the larger of 1 and the nearest whole number
// (half to even) to picture width ÷ requested width, in double precision. Both widths above 0.
long long subsample_factor(long long picture_width, long long requested_width);

// Size of the subsample with `factor`: ⌈width ÷ factor⌉ by ⌈height ÷ factor⌉.
PictureSize subsampled_size(PictureSize picture, long long factor);

}  // namespace pelmira
