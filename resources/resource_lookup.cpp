#include "resources/resource_lookup.h"

#include <QDirIterator>
#include <QFileInfo>
#include <array>

#include "resources/resource_folder.h"

namespace pelmira {

namespace {

constexpr std::array<QLatin1StringView, 4> kPictureSuffixes = {
    QLatin1StringView(".png"), QLatin1StringView(".jpg"), QLatin1StringView(".jpeg"),
    QLatin1StringView(".ico")};

bool has_picture_suffix(const QString& lower_name) {
    for (const auto suffix : kPictureSuffixes) {
        if (lower_name.endsWith(suffix)) {
            return true;
        }
    }
    return false;
}

// Whether `rest`, what follows the stem in an entry's name, starts with a density mark: "@",
// one or more ASCII digits, "x".
bool starts_with_density_mark(QStringView rest) {
    if (!rest.startsWith(QLatin1Char('@'))) {
        return false;
    }
    qsizetype at = 1;
    while (at < rest.size() && rest[at] >= QLatin1Char('0') && rest[at] <= QLatin1Char('9')) {
        ++at;
    }
    return at > 1 && at < rest.size() && rest[at] == QLatin1Char('x');
}

}  // namespace

QString name_stem(const QString& name) {
    qsizetype first_non_dot = 0;
    while (first_non_dot < name.size() && name[first_non_dot] == QLatin1Char('.')) {
        ++first_non_dot;
    }
    const qsizetype last_dot = name.lastIndexOf(QLatin1Char('.'));
    if (last_dot < first_non_dot) {
        return name;
    }
    return name.left(last_dot);
}

std::optional<QString> _ci_find_resource(const QString& basename) {
    const QString folder = resource_folder();
    const QString exact = join_folder(folder, basename);
    if (QFileInfo::exists(exact)) {
        return exact;
    }

    const QString lower_stem = name_stem(basename).toLower();
    // QDirIterator walks the folder in the file system's own order; unlike QDir it never sorts.
    // Hidden and system entries (dot files, dangling links) are listed like any other entry.
    QDirIterator entries(folder,
                         QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (entries.hasNext()) {
        entries.next();
        const QString entry_name = entries.fileName();
        const QString lower_name = entry_name.toLower();
        if (lower_name.startsWith(lower_stem) && has_picture_suffix(lower_name) &&
            !starts_with_density_mark(QStringView(lower_name).mid(lower_stem.size()))) {
            return join_folder(folder, entry_name);
        }
    }
    return std::nullopt;
}

QString high_density_name(const QString& name) {
    const QString stem = name_stem(name);
    return stem + QStringLiteral("@2x") + name.mid(stem.size());
}

QString resource_path(const QString& name) {
    return join_folder(resource_folder(), name);
}

}  // namespace pelmira
