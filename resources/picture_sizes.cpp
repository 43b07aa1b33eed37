/*
 * Computes reduced picture sizes by plain arithmetic without shared state. scaled_size works out
 * both sides in one step, while subsample_factor picks a factor of at least 1, which
 * subsampled_size needs as its divisor.
 */
#include "resources/picture_sizes.h"

#include <algorithm>
#include <cmath>

namespace pelmira {

bool picture_size_acceptable(PictureSize size) {
    // The side checks come first, so the product is at most 16384 × 16384 and cannot overflow.
    return size.width > 0 && size.height > 0 && size.width <= kMaxPictureSide &&
           size.height <= kMaxPictureSide && size.width * size.height <= kMaxPicturePixels;
}

std::optional<PictureSize> scaled_size(PictureSize picture, int requested_width) {
    if (picture.width <= 0 || picture.height < 0) {
        return std::nullopt;
    }
    const double ratio = static_cast<double>(requested_width) / static_cast<double>(picture.width);
    // The width goes through the ratio too and can fall short of the request: 49 asked for at 1
    // gives 0.9999999999999999, truncated to 0.
    const double width = std::trunc(static_cast<double>(picture.width) * ratio);
    const double height = std::trunc(static_cast<double>(picture.height) * ratio);
    // Anything beyond the side limit is refused anyway; checking here keeps the conversion to
    // a whole number in range.
    const auto limit = static_cast<double>(kMaxPictureSide);
    // A requested width of 0 or less also ends here.
    if (!(width >= 1.0 && height >= 1.0 && width <= limit && height <= limit)) {
        return std::nullopt;
    }
    return PictureSize{static_cast<long long>(width), static_cast<long long>(height)};
}

double round_half_even(double value) {
    const double below = std::floor(value);
    const double fraction = value - below;  // exact: a double minus its floor never rounds
    if (fraction > 0.5) {
        return below + 1.0;
    }
    if (fraction < 0.5) {
        return below;
    }
    return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

long long subsample_factor(long long picture_width, long long requested_width) {
    const double quotient =
        static_cast<double>(picture_width) / static_cast<double>(requested_width);
    // 100 ÷ 300 rounds to 0, which the lower bound raises to 1.
    return std::max(1LL, static_cast<long long>(round_half_even(quotient)));
}

PictureSize subsampled_size(PictureSize picture, long long factor) {
    // Adding factor - 1 rounds up: width 5 by factor 2 gives 3, for columns 0, 2 and 4.
    return PictureSize{(picture.width + factor - 1) / factor,
                       (picture.height + factor - 1) / factor};
}

}  // namespace pelmira
