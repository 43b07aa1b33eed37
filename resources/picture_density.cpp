#include "resources/picture_density.h"

#include <algorithm>
#include <cmath>

#include "resources/resource_lookup.h"

namespace pelmira {

namespace {

double effective_ratio(double ratio) {
    return ratio > 1.0 ? ratio : 1.0;  // NaN compares false and counts as 1 too
}

bool above_one(double ratio) {
    return effective_ratio(ratio) > 1.0;
}

}  // namespace

int device_width(int logical_width, double ratio) {
    // The product of a width and a ratio such as 1.1 can land a hair above the whole number it
    // stands for (120 × 1.1 = 132.00000000000003); a hair is not a pixel.
    constexpr double kHair = 1e-9;
    return static_cast<int>(
        std::ceil(static_cast<double>(logical_width) * effective_ratio(ratio) - kHair));
}

QStringList picture_files(const QString& name, double ratio) {
    const std::optional<QString> ordinary = _ci_find_resource(name);
    const std::optional<QString> high_density = _ci_find_resource(high_density_name(name));
    QStringList files;
    const auto add = [&files](const std::optional<QString>& path) {
        if (path) {
            files.append(*path);
        }
    };
    if (above_one(ratio)) {
        add(high_density);
        add(ordinary);
    } else {
        add(ordinary);
        add(high_density);
    }
    if (files.isEmpty()) {
        files.append(resource_path(name));
    }
    return files;
}

QPixmap load_picture_file_with(ImageLoader loader, const QString& path, int width, double ratio) {
    // Refused as load_image refuses it, although the toolkit below is not given the width.
    if (width <= 0) {
        return {};
    }
    if (!above_one(ratio) || loader == ImageLoader::imaging_library) {
        return load_image_with(loader, path, width);
    }
    return load_image_with(loader, path, std::nullopt);
}

QPixmap load_picture_file(const QString& path, int width, double ratio) {
    return load_picture_file_with(HAS_IMAGING ? ImageLoader::imaging_library : ImageLoader::toolkit,
                                  path, width, ratio);
}

QPixmap fit_to_ratio(QPixmap picture, int logical_width, double ratio) {
    // At a ratio of 1 a picture is shown as its loader gave it, as it always was, even where the
    // toolkit's whole-number subsample could not reach the width (a 100 px file at 120).
    if (picture.isNull() || logical_width <= 0 || !(ratio > 1.0)) {
        return picture;
    }
    const int width = device_width(logical_width, ratio);
    if (picture.width() != width) {
        const double scale = static_cast<double>(width) / static_cast<double>(picture.width());
        const int height = std::max(
            1, static_cast<int>(std::lround(static_cast<double>(picture.height()) * scale)));
        picture = picture.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    // Width ÷ ratio must come out as the logical width itself, which the screen's own ratio
    // would miss wherever device_width had to round up.
    picture.setDevicePixelRatio(static_cast<double>(width) / static_cast<double>(logical_width));
    return picture;
}

QPixmap load_picture_at_ratio(const QString& name, int logical_width, double ratio,
                              const PictureFileLoader& load) {
    const int width = device_width(logical_width, ratio);
    for (const QString& path : picture_files(name, ratio)) {
        QPixmap picture = load ? load(path, width) : load_picture_file(path, width, ratio);
        if (!picture.isNull()) {
            return fit_to_ratio(std::move(picture), logical_width, ratio);
        }
    }
    return {};
}

}  // namespace pelmira
