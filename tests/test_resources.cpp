// Finding the pictures in the resource folder and loading them on both loading paths.
#include <dirent.h>
#include <fcntl.h>

#include <QProcess>
#include <QtTest>
#include <optional>

#if defined(_WIN32)
#include <io.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "process_measures.h"
#include "resources/app_icon.h"
#include "resources/image_loading.h"
#include "resources/imaging_module_loader.h"
#include "resources/picture_density.h"
#include "resources/picture_sizes.h"
#include "resources/resource_folder.h"
#include "resources/resource_lookup.h"
#include "resources/toolkit_image_loader.h"
#include "test_environment.h"

using namespace pelmira;

// A macro, since QSKIP has to return from the test function itself.
#define SKIP_WITHOUT_LIBRARY()                          \
    do {                                                \
        if (!HAS_IMAGING) {                             \
            QSKIP("built without the imaging library"); \
        }                                               \
    } while (false)

using MaybeSize = std::optional<QSize>;
Q_DECLARE_METATYPE(MaybeSize)
Q_DECLARE_METATYPE(ImageLoader)
Q_DECLARE_METATYPE(std::optional<int>)

namespace {

// Makes the given entries in `folder`; a name ending in '/' becomes a folder.
void make_entries(const QString& folder, const QStringList& names) {
    for (const QString& name : names) {
        if (name.endsWith(QLatin1Char('/'))) {
            QVERIFY(QDir(folder).mkpath(name));
            continue;
        }
        QFile file(folder + QLatin1Char('/') + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
}

// Whether names in `folder` that differ only in letter case name the same entry.
bool file_system_ignores_case(const QString& folder) {
    QFile probe(folder + QStringLiteral("/case_probe"));
    if (!probe.open(QIODevice::WriteOnly)) {
        return false;
    }
    probe.close();
    const bool ignores = QFileInfo::exists(folder + QStringLiteral("/CASE_PROBE"));
    probe.remove();
    return ignores;
}

// The folder's entry names in the order readdir gives them, "." and ".." left out.
QStringList raw_listing(const QString& folder) {
    QStringList names;
    DIR* dir = opendir(QFile::encodeName(folder).constData());
    if (dir == nullptr) {
        return names;
    }
    while (const dirent* entry = readdir(dir)) {
        const QString name = QFile::decodeName(entry->d_name);
        if (name != QLatin1String(".") && name != QLatin1String("..")) {
            names << name;
        }
    }
    closedir(dir);
    return names;
}

// A picture whose every pixel has a colour of its own, opaque.
QImage distinct_pixels(int width, int height) {
    QImage picture(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture.setPixel(x, y, qRgba(10 * x, 20 * y, 7 * x + 3 * y, 255));
        }
    }
    return picture;
}

QString save_png(const QString& folder, const QString& name, const QImage& picture) {
    const QString path = folder + QLatin1Char('/') + name;
    if (!picture.save(path, "PNG")) {
        return {};
    }
    return path;
}

QString save_bytes(const QString& folder, const QString& name, const QByteArray& bytes) {
    const QString path = folder + QLatin1Char('/') + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        return {};
    }
    return path;
}

quint32 crc32_of(const QByteArray& bytes) {
    quint32 crc = 0xffffffffu;
    for (const char byte : bytes) {
        crc ^= static_cast<quint8>(byte);
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

QByteArray png_chunk(const char* kind, const QByteArray& data) {
    QByteArray chunk;
    QDataStream out(&chunk, QIODevice::WriteOnly);
    const QByteArray body = QByteArray(kind) + data;
    out << static_cast<quint32>(data.size());
    out.writeRawData(body.constData(), static_cast<int>(body.size()));
    out << crc32_of(body);
    return chunk;
}

// A PNG file of 8-bit RGBA pixels whose header declares the given size, with `pixels` as the
// zlib stream of its one IDAT chunk.
QByteArray png_with(quint32 width, quint32 height, const QByteArray& pixels) {
    QByteArray header;
    QDataStream out(&header, QIODevice::WriteOnly);
    out << width << height << quint8(8) << quint8(6) << quint8(0) << quint8(0) << quint8(0);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + png_chunk("IHDR", header) +
           png_chunk("IDAT", pixels) + png_chunk("IEND", {});
}

// A small, well-formed PNG file whose header declares the given size; its pixel data is a few
// bytes only, as in a decompression bomb that relies on the decoder trusting the header.
QByteArray png_declaring(quint32 width, quint32 height) {
    return png_with(width, height, qCompress(QByteArray(4096, '\0')).mid(4));  // the zlib stream
}

// The bits of a deflate stream, packed from the lowest bit of each byte up.
class DeflateBits {
public:
    // The lowest `count` bits of `number`, the lowest first: block headers.
    void number(quint32 number, int count) {
        for (int i = 0; i < count; ++i) {
            bit((number >> i) & 1u);
        }
    }
    // A Huffman code of `length` bits, its highest bit first.
    void code(quint32 code, int length) {
        for (int i = length - 1; i >= 0; --i) {
            bit((code >> i) & 1u);
        }
    }
    QByteArray bytes() const { return filled_ == 0 ? bytes_ : bytes_ + char(current_); }

private:
    void bit(quint32 value) {
        current_ |= value << filled_;
        if (++filled_ == 8) {
            bytes_.append(static_cast<char>(current_));
            current_ = 0;
            filled_ = 0;
        }
    }
    QByteArray bytes_;
    quint32 current_ = 0;
    int filled_ = 0;
};

// A complete PNG file of `width` × `height` transparent pixels that stays small however large
// the picture: its zlib stream, one block of fixed Huffman codes, is a zero byte and then the
// longest copy of the byte before (258 bytes) over and over. Made here rather than compressed
// with qCompress, which would take the 256 MiB of an 8192 × 8192 picture's rows in memory first.
QByteArray png_of_zeros(quint32 width, quint32 height) {
    const quint64 size = quint64(height) * (1 + 4 * quint64(width));  // a filter byte a row
    DeflateBits bits;
    bits.number(1, 1);   // the last block,
    bits.number(1, 2);   // of fixed codes
    bits.code(0x30, 8);  // the literal 0
    quint64 left = size - 1;
    for (; left >= 258; left -= 258) {
        bits.code(0xc5, 8);  // length 258 (code 285)
        bits.code(0, 5);     // distance 1 (code 0)
    }
    for (; left > 0; --left) {
        bits.code(0x30, 8);
    }
    bits.code(0, 7);  // the end of the block (code 256)
    QByteArray stream = QByteArray("\x78\x01", 2) + bits.bytes();
    // The Adler-32 of zeros: the first sum stays 1, the second grows by that 1 with each byte.
    const auto adler = static_cast<quint32>(((size % 65521) << 16) | 1u);
    for (const int shift : {24, 16, 8, 0}) {
        stream.append(static_cast<char>((adler >> shift) & 0xffu));
    }
    return png_with(width, height, stream);
}

// What is written to this process's standard error, where a library's own fprintf goes, between
// its making and take(): the descriptor is pointed at a file in the meantime.
class StandardErrorCapture {
public:
    explicit StandardErrorCapture(const QString& file) : file_(file) {
        std::fflush(stderr);
        saved_ = dup(2);
        const int target =
            open(QFile::encodeName(file).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        captured_ = saved_ >= 0 && target >= 0 && dup2(target, 2) >= 0;
        if (target >= 0) {
            close(target);
        }
    }
    StandardErrorCapture(const StandardErrorCapture&) = delete;
    StandardErrorCapture& operator=(const StandardErrorCapture&) = delete;
    ~StandardErrorCapture() { restore(); }

    // What was written; nothing when the descriptor could not be pointed at the file.
    std::optional<QByteArray> take() {
        restore();
        QFile written(file_);
        if (!captured_ || !written.open(QIODevice::ReadOnly)) {
            return std::nullopt;
        }
        return written.readAll();
    }

private:
    void restore() {
        if (saved_ >= 0) {
            std::fflush(stderr);
            dup2(saved_, 2);
            close(saved_);
            saved_ = -1;
        }
    }
    QString file_;
    int saved_ = -1;
    bool captured_ = false;
};

QByteArray png_of(QImage picture) {
    picture.fill(Qt::gray);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return buffer.data();
}

MaybeSize size_of(const QPixmap& pixmap) {
    return pixmap.isNull() ? std::nullopt : MaybeSize(pixmap.size());
}

// The pixels alone, premultiplied as a pixmap keeps them, whatever device pixel ratio the
// picture carries.
QImage pixels_of(const QPixmap& picture) {
    QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(1.0);
    return image;
}

// The largest difference of any channel of any pixel; two pictures of different sizes differ
// by 256.
int largest_difference(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) {
        return 256;
    }
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest =
                std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    }
    return largest;
}

const char* loader_name(ImageLoader loader) {
    return loader == ImageLoader::imaging_library ? "library" : "toolkit";
}

// The file loader of the window's pictures with the given loading path, recording each load as
// "file name@width".
PictureFileLoader recording_loader(ImageLoader loader, double ratio, QStringList& loads) {
    return [loader, ratio, &loads](const QString& path, std::optional<int> width) {
        loads.append(QFileInfo(path).fileName() + QLatin1Char('@') +
                     QString::number(width.value_or(-1)));
        return load_picture_file_with(loader, path, width.value_or(0), ratio);
    };
}

}  // namespace

class TestResources : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void folder_is_the_programs_own_folder();
    void override_is_made_absolute();
    void resource_path_joins_without_checking();
    void stem_of_names_data();
    void stem_of_names();
    void find_resource_data();
    void find_resource();
    void first_match_in_raw_listing_order();
    void exact_entry_needs_no_listing();
    void missing_or_unusable_folder();

    void round_half_even_data();
    void round_half_even();
    void subsample_factor_data();
    void subsample_factor();
    void scaled_sizes_data();
    void scaled_sizes();
    void subsample_keeps_every_factor_th_pixel_data();
    void subsample_keeps_every_factor_th_pixel();
    void library_keeps_alpha_and_colour_order();
    void load_image_follows_has_imaging();
    void unusable_paths_give_no_image_data();
    void unusable_paths_give_no_image();
    void library_failure_does_not_fall_back();
    void picture_formats_data();
    void picture_formats();
    void oversized_pictures_are_refused_data();
    void oversized_pictures_are_refused();
    void pictures_beyond_the_toolkits_limit_data();
    void pictures_beyond_the_toolkits_limit();
    void bad_pictures_write_nothing_data();
    void bad_pictures_write_nothing();
    void shipped_pictures_load_at_header_width_data();
    void shipped_pictures_load_at_header_width();
    void program_icon_is_built_in();

    void high_density_names_data();
    void high_density_names();
    void device_widths_data();
    void device_widths();
    void files_tried_at_a_ratio_data();
    void files_tried_at_a_ratio();
    void shipped_pictures_at_screen_ratios_data();
    void shipped_pictures_at_screen_ratios();
    void pictures_provided_in_part_data();
    void pictures_provided_in_part();
    void no_picture_for_no_width_data();
    void no_picture_for_no_width();
    void both_loaders_show_alike_data();
    void both_loaders_show_alike();
    void imaging_module_refused_data();
    void imaging_module_refused();
    void imaging_module_of_this_build();
    void imaging_start_with_a_module_data();
    void imaging_start_with_a_module();

private:
    QTemporaryDir dir_;
};

void TestResources::initTestCase() {
    init_imaging();
#ifdef PELMIRA_HAVE_GRAPHICSMAGICK
    QVERIFY(HAS_IMAGING);
#else
    QVERIFY(!HAS_IMAGING);
#endif
    // Settled once: a second call changes nothing.
    const bool first = HAS_IMAGING;
    init_imaging();
    QCOMPARE(HAS_IMAGING, first);
}

void TestResources::init() {
    // Finding and loading pictures never logs, whatever goes wrong.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    QVERIFY(dir_.isValid());
}

void TestResources::cleanup() {
    set_resource_folder_override(std::nullopt);
    // A fresh, empty folder for the next case.
    QDir(dir_.path()).removeRecursively();
    QVERIFY(QDir().mkpath(dir_.path()));
}

void TestResources::folder_is_the_programs_own_folder() {
    QCOMPARE(resource_folder(), QCoreApplication::applicationDirPath());
    QVERIFY(QDir::isAbsolutePath(resource_folder()));
    set_resource_folder_override(dir_.path());
    QCOMPARE(resource_folder(), dir_.path());
    set_resource_folder_override(std::nullopt);
    QCOMPARE(resource_folder(), QCoreApplication::applicationDirPath());
}

void TestResources::override_is_made_absolute() {
    set_resource_folder_override(QStringLiteral("some/relative"));
    QVERIFY(QDir::isAbsolutePath(resource_folder()));
    QCOMPARE(resource_folder(), QDir::current().absoluteFilePath(QStringLiteral("some/relative")));
}

void TestResources::resource_path_joins_without_checking() {
    set_resource_folder_override(dir_.path());
    QCOMPARE(resource_path(), dir_.path() + QLatin1Char('/'));
    QCOMPARE(resource_path(QStringLiteral("logo.png")), dir_.path() + QStringLiteral("/logo.png"));
    QVERIFY(!QFileInfo::exists(resource_path(QStringLiteral("logo.png"))));
    // A folder that already ends in a separator, such as a root folder, gets none added.
    set_resource_folder_override(QDir::rootPath());
    QCOMPARE(resource_path(QStringLiteral("logo.png")),
             QDir::rootPath() + QStringLiteral("logo.png"));
    QCOMPARE(resource_path(), QDir::rootPath());
}

void TestResources::stem_of_names_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("stem");
    QTest::newRow("one extension") << "logo.png"
                                   << "logo";
    QTest::newRow("last extension only") << "logo.small.png"
                                         << "logo.small";
    QTest::newRow("no extension") << "logo"
                                  << "logo";
    QTest::newRow("leading dot only") << ".png"
                                      << ".png";
    QTest::newRow("hidden name with extension") << ".logo.png"
                                                << ".logo";
    QTest::newRow("empty") << ""
                           << "";
}

void TestResources::stem_of_names() {
    QFETCH(QString, name);
    QFETCH(QString, stem);
    QCOMPARE(name_stem(name), stem);
}

void TestResources::find_resource_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("basename");
    QTest::addColumn<QString>("found");  // empty: no path

    const QString logo = QStringLiteral("logo.png");
    QTest::newRow("exact name") << QStringList{"logo.png"} << logo << "logo.png";
    QTest::newRow("exact name beats other matches")
        << QStringList{"logo_a.png", "Logo.PNG", "logo.png", "logo.jpg"} << logo << "logo.png";
    QTest::newRow("other letter case") << QStringList{"Logo.PNG"} << logo << "Logo.PNG";
    QTest::newRow("all capitals, jpg") << QStringList{"LOGO.jpg"} << logo << "LOGO.jpg";
    QTest::newRow("prefix match") << QStringList{"logo_small.jpg"} << logo << "logo_small.jpg";
    QTest::newRow("longer word, ico") << QStringList{"logotype.ico"} << logo << "logotype.ico";
    QTest::newRow("jpeg in capitals") << QStringList{"logo.JPEG"} << logo << "logo.JPEG";
    QTest::newRow("stem not at the start") << QStringList{"mylogo.png"} << logo << "";
    QTest::newRow("gif is no accepted suffix") << QStringList{"logo.gif"} << logo << "";
    QTest::newRow("txt is no accepted suffix") << QStringList{"logo.txt"} << logo << "";
    QTest::newRow("suffix must end the name") << QStringList{"logo.png.bak"} << logo << "";
    QTest::newRow("no match among several")
        << QStringList{"mylogo.png", "logo.gif", "logo.txt", "face.png"} << logo << "";
    QTest::newRow("empty folder") << QStringList{} << logo << "";
    QTest::newRow("folder named logo.png") << QStringList{"logo.png/"} << logo << "logo.png";
    QTest::newRow("folder found by listing") << QStringList{"Logo.png/"} << logo << "Logo.png";
    QTest::newRow("extension of basename plays no part") << QStringList{"face.png"} << "face.jpg"
                                                         << "face.png";
    QTest::newRow("Unicode lower case") << QStringList{"ÉCLAIR.PNG"} << "éclair.png"
                                        << "ÉCLAIR.PNG";
    QTest::newRow("hidden entries are listed") << QStringList{".logo.ico"} << ".logo.png"
                                               << ".logo.ico";
    // A picture's high-density file is found by its own name only, never in place of the
    // ordinary file, which the window would otherwise show from twice the pixels at 100 %.
    QTest::newRow("high-density file is no match for the ordinary name")
        << QStringList{"logo@2x.png"} << logo << "";
    QTest::newRow("any density mark, in capitals") << QStringList{"LOGO@3X.PNG"} << logo << "";
    QTest::newRow("ordinary file beside its high-density file")
        << QStringList{"logo@2x.png", "Logo.PNG", "logo@2x.jpg"} << logo << "Logo.PNG";
    QTest::newRow("high-density name, exact")
        << QStringList{"logo@2x.png", "logo.png"} << "logo@2x.png"
        << "logo@2x.png";
    QTest::newRow("high-density name, other case and format")
        << QStringList{"logo.png", "LOGO@2X.JPG"} << "logo@2x.png"
        << "LOGO@2X.JPG";
    QTest::newRow("@ without a density mark is a prefix match")
        << QStringList{"logo@home.png"} << logo << "logo@home.png";
    QTest::newRow("digits without x are no density mark")
        << QStringList{"logo@2.png"} << logo << "logo@2.png";
}

void TestResources::find_resource() {
    QFETCH(QStringList, entries);
    QFETCH(QString, basename);
    QFETCH(QString, found);
    make_entries(dir_.path(), entries);
    set_resource_folder_override(dir_.path());

    const std::optional<QString> path = _ci_find_resource(basename);
    // Where the file system ignores letter case (Windows), the exact test already finds an entry
    // that differs from `basename` only in letter case, and the path keeps basename's case.
    if (file_system_ignores_case(dir_.path()) &&
        found.compare(basename, Qt::CaseInsensitive) == 0) {
        found = basename;
    }
    if (found.isEmpty()) {
        QCOMPARE(path, std::nullopt);
    } else {
        QCOMPARE(path, std::optional<QString>(dir_.path() + QLatin1Char('/') + found));
    }
}

void TestResources::first_match_in_raw_listing_order() {
    make_entries(dir_.path(), {"alogo.png", "logo_h.txt", "zz.png"});
    set_resource_folder_override(dir_.path());
    const QStringList suffixes{".png", ".JPG", ".jpeg", ".Ico"};
    const QStringList stems{"logo", "Logo", "LOGO"};

    // Matching entries are added in a scrambled order until the listing's first match is not
    // the one that a sorted listing (with or without letter case) would put first, so that a
    // lookup that sorts cannot pass by chance, whatever order this file system lists in.
    QStringList matching;
    QString expected;
    for (int i = 0; i < 60; ++i) {
        const int n = (i * 37) % 61;
        const QString name =
            stems[n % 3] + QStringLiteral("_%1").arg(n, 2, 10, QLatin1Char('0')) + suffixes[n % 4];
        make_entries(dir_.path(), {name});
        matching << name;
        QStringList sorted = matching;
        sorted.sort(Qt::CaseSensitive);
        const QString first_sorted = sorted.first();
        sorted.sort(Qt::CaseInsensitive);
        const QString first_caseless = sorted.first();
        for (const QString& entry : raw_listing(dir_.path())) {
            if (matching.contains(entry)) {
                expected = entry;
                break;
            }
        }
        if (matching.size() >= 3 && expected != first_sorted && expected != first_caseless) {
            break;
        }
        expected.clear();
    }
    if (expected.isEmpty()) {
        QSKIP("this file system lists entries sorted");
    }
    QCOMPARE(_ci_find_resource(QStringLiteral("logo.png")),
             std::optional<QString>(dir_.path() + QLatin1Char('/') + expected));
}

void TestResources::exact_entry_needs_no_listing() {
    if (!permission_bits_bind()) {
        QSKIP(
            "an unlistable folder cannot be made (superuser, or Windows, where permission bits "
            "do not apply to folders)");
    }
    make_entries(dir_.path(), {"logo.png", "face_small.png"});
    QFile::Permissions searchable_only = QFile::ExeOwner | QFile::WriteOwner;
    QVERIFY(QFile::setPermissions(dir_.path(), searchable_only));
    set_resource_folder_override(dir_.path());

    const auto logo = _ci_find_resource(QStringLiteral("logo.png"));
    const auto face = _ci_find_resource(QStringLiteral("face.png"));  // would need a listing
    QVERIFY(
        QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QCOMPARE(logo, std::optional<QString>(dir_.path() + QStringLiteral("/logo.png")));
    QCOMPARE(face, std::nullopt);
}

void TestResources::missing_or_unusable_folder() {
    const QString missing = dir_.path() + QStringLiteral("/missing");
    set_resource_folder_override(missing);
    QCOMPARE(_ci_find_resource(QStringLiteral("logo.png")), std::nullopt);
    const QString path = resource_path(QStringLiteral("logo.png"));
    QCOMPARE(path, missing + QStringLiteral("/logo.png"));
    QVERIFY(load_image(path, 100).isNull());
    QVERIFY(load_image_with(ImageLoader::toolkit, path, 100).isNull());
    QVERIFY(load_image_with(ImageLoader::imaging_library, path, 100).isNull());

    // A file in place of the folder cannot be listed either.
    make_entries(dir_.path(), {"plain_file"});
    set_resource_folder_override(dir_.path() + QStringLiteral("/plain_file"));
    QCOMPARE(_ci_find_resource(QStringLiteral("logo.png")), std::nullopt);
}

void TestResources::round_half_even_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("rounded");
    QTest::newRow("0.5 to 0") << 0.5 << 0.0;
    QTest::newRow("1.5 to 2") << 1.5 << 2.0;
    QTest::newRow("2.5 to 2") << 2.5 << 2.0;
    QTest::newRow("3.5 to 4") << 3.5 << 4.0;
    QTest::newRow("below half") << 2.4999999999999996 << 2.0;
    QTest::newRow("above half") << 2.5000000000000004 << 3.0;
    QTest::newRow("whole") << 7.0 << 7.0;
    QTest::newRow("negative half") << -2.5 << -2.0;
}

void TestResources::round_half_even() {
    QFETCH(double, value);
    QFETCH(double, rounded);
    QCOMPARE(pelmira::round_half_even(value), rounded);
}

void TestResources::subsample_factor_data() {
    QTest::addColumn<int>("picture_width");
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("factor");
    QTest::newRow("smaller never enlarges") << 50 << 100 << 1;
    QTest::newRow("149 rounds down to 1") << 149 << 100 << 1;
    QTest::newRow("150 is 1.5, goes to 2") << 150 << 100 << 2;
    QTest::newRow("250 is 2.5, goes to 2") << 250 << 100 << 2;
    QTest::newRow("350 is 3.5, goes to 4") << 350 << 100 << 4;
    QTest::newRow("400 is 4") << 400 << 100 << 4;
}

void TestResources::subsample_factor() {
    QFETCH(int, picture_width);
    QFETCH(int, requested);
    QFETCH(int, factor);
    QCOMPARE(pelmira::subsample_factor(picture_width, requested), factor);
}

void TestResources::scaled_sizes_data() {
    QTest::addColumn<ImageLoader>("loader");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<std::optional<int>>("width");
    QTest::addColumn<MaybeSize>("result");
    const std::optional<int> hundred = 100;
    const auto row = [](ImageLoader loader, const char* name) -> QTestData& {
        return QTest::addRow("%s, %s",
                             loader == ImageLoader::imaging_library ? "library" : "toolkit", name);
    };
    // The imaging library scales to the width exactly, enlarging too.
    const ImageLoader library = ImageLoader::imaging_library;
    row(library, "reduced") << library << QSize(400, 300) << hundred << MaybeSize(QSize(100, 75));
    row(library, "enlarged") << library << QSize(50, 40) << hundred << MaybeSize(QSize(100, 80));
    row(library, "height of 0") << library << QSize(500, 4) << hundred << MaybeSize();
    row(library, "height truncated")
        << library << QSize(300, 299) << hundred << MaybeSize(QSize(100, 99));
    // The toolkit keeps every factor-th pixel and never enlarges.
    const ImageLoader toolkit = ImageLoader::toolkit;
    row(toolkit, "250 wide, factor 2")
        << toolkit << QSize(250, 101) << hundred << MaybeSize(QSize(125, 51));
    row(toolkit, "350 wide, factor 4")
        << toolkit << QSize(350, 70) << hundred << MaybeSize(QSize(88, 18));
    row(toolkit, "149 wide, factor 1")
        << toolkit << QSize(149, 30) << hundred << MaybeSize(QSize(149, 30));
    row(toolkit, "150 wide, factor 2")
        << toolkit << QSize(150, 75) << hundred << MaybeSize(QSize(75, 38));
    row(toolkit, "50 wide, never enlarged")
        << toolkit << QSize(50, 40) << hundred << MaybeSize(QSize(50, 40));
    // Both loaders alike: no width keeps the natural size; a width below 1 gives no picture.
    for (const ImageLoader loader : {library, toolkit}) {
        row(loader, "natural size")
            << loader << QSize(400, 300) << std::optional<int>() << MaybeSize(QSize(400, 300));
        row(loader, "width 0") << loader << QSize(400, 300) << std::optional<int>(0) << MaybeSize();
        row(loader, "negative width")
            << loader << QSize(400, 300) << std::optional<int>(-100) << MaybeSize();
    }
}

void TestResources::scaled_sizes() {
    QFETCH(ImageLoader, loader);
    QFETCH(QSize, picture);
    QFETCH(std::optional<int>, width);
    QFETCH(MaybeSize, result);
    if (loader == ImageLoader::imaging_library) {
        SKIP_WITHOUT_LIBRARY();
    }
    const QString path = save_png(dir_.path(), QStringLiteral("picture.png"),
                                  distinct_pixels(picture.width(), picture.height()));
    QVERIFY(!path.isEmpty());
    QCOMPARE(size_of(load_image_with(loader, path, width)), result);
}

void TestResources::subsample_keeps_every_factor_th_pixel_data() {
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<int>("factor");
    QTest::newRow("32-bit, factor 2") << QImage::Format_ARGB32 << 2;
    QTest::newRow("32-bit, factor 3") << QImage::Format_ARGB32 << 3;
    QTest::newRow("24-bit, factor 2") << QImage::Format_RGB888 << 2;
    QTest::newRow("64-bit, factor 3") << QImage::Format_RGBA64 << 3;
    QTest::newRow("palette, factor 2") << QImage::Format_Indexed8 << 2;
}

void TestResources::subsample_keeps_every_factor_th_pixel() {
    QFETCH(QImage::Format, format);
    QFETCH(int, factor);
    const QImage source = distinct_pixels(7, 5).convertToFormat(format);
    const QImage result = subsample(source, factor);
    QCOMPARE(result.size(), QSize((7 + factor - 1) / factor, (5 + factor - 1) / factor));
    for (int y = 0; y < result.height(); ++y) {
        for (int x = 0; x < result.width(); ++x) {
            QCOMPARE(result.pixel(x, y), source.pixel(x * factor, y * factor));
        }
    }
}

void TestResources::library_keeps_alpha_and_colour_order() {
    SKIP_WITHOUT_LIBRARY();
    QImage picture(4, 2, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    for (int y = 0; y < 2; ++y) {
        picture.setPixel(2, y, qRgba(255, 0, 0, 255));
        picture.setPixel(3, y, qRgba(0, 0, 255, 128));
    }
    const QString path = save_png(dir_.path(), QStringLiteral("alpha.png"), picture);
    const QImage loaded = load_image_with(ImageLoader::imaging_library, path, std::nullopt)
                              .toImage()
                              .convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(loaded.size(), QSize(4, 2));
    QCOMPARE(qAlpha(loaded.pixel(0, 1)), 0);
    QCOMPARE(loaded.pixel(2, 1), qRgba(255, 0, 0, 255));
    QCOMPARE(qAlpha(loaded.pixel(3, 0)), 128);
    QCOMPARE(qBlue(loaded.pixel(3, 0)), 255);
    QCOMPARE(qRed(loaded.pixel(3, 0)), 0);

    // An opaque picture stays opaque.
    const QString opaque = save_png(dir_.path(), QStringLiteral("opaque.png"),
                                    distinct_pixels(6, 6).convertToFormat(QImage::Format_RGB32));
    const QImage solid =
        load_image_with(ImageLoader::imaging_library, opaque, std::nullopt).toImage();
    QCOMPARE(solid.convertToFormat(QImage::Format_ARGB32).pixel(5, 5),
             distinct_pixels(6, 6).pixel(5, 5));
}

void TestResources::load_image_follows_has_imaging() {
    // 250 wide at 100: the library makes it 100 wide, the subsample 125 wide.
    const QString path =
        save_png(dir_.path(), QStringLiteral("picture.png"), distinct_pixels(250, 100));
    const ImageLoader chosen = HAS_IMAGING ? ImageLoader::imaging_library : ImageLoader::toolkit;
    const QPixmap loaded = load_image(path, 100);
    QCOMPARE(loaded.width(), HAS_IMAGING ? 100 : 125);
    QCOMPARE(loaded.toImage(), load_image_with(chosen, path, 100).toImage());
    QCOMPARE(load_image(path).size(), QSize(250, 100));
}

void TestResources::unusable_paths_give_no_image_data() {
    QTest::addColumn<ImageLoader>("loader");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");  // empty: nothing is written

    const QByteArray garbage("this is no picture at all, just words");
    for (const auto& [loader, label] :
         {std::pair{ImageLoader::imaging_library, "library"}, {ImageLoader::toolkit, "toolkit"}}) {
        const QByteArray tag(label);
        QTest::newRow(tag + ", missing file") << loader << "missing.png" << QByteArray();
        QTest::newRow(tag + ", empty path") << loader << "" << QByteArray();
        QTest::newRow(tag + ", folder as path") << loader << "folder/" << QByteArray();
        QTest::newRow(tag + ", undecodable png") << loader << "logo.png" << garbage;
        QTest::newRow(tag + ", undecodable jpg") << loader << "logo.jpg" << garbage;
        QTest::newRow(tag + ", undecodable ico") << loader << "logo.ico" << garbage;
        QTest::newRow(tag + ", empty file") << loader << "logo.png" << QByteArray("");
        QTest::newRow(tag + ", truncated png")
            << loader << "logo.png" << png_declaring(64, 64).left(40);
    }
}

void TestResources::unusable_paths_give_no_image() {
    QFETCH(ImageLoader, loader);
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    if (loader == ImageLoader::imaging_library) {
        SKIP_WITHOUT_LIBRARY();
    }
    QString path;
    if (name.endsWith(QLatin1Char('/'))) {
        make_entries(dir_.path(), {name});
        path = dir_.path() + QLatin1Char('/') + name.chopped(1);
    } else if (!name.isEmpty()) {
        path = dir_.path() + QLatin1Char('/') + name;
        if (!content.isNull()) {
            QVERIFY(!save_bytes(dir_.path(), name, content).isEmpty());
        }
    }
    QVERIFY(load_image_with(loader, path, 100).isNull());
    QVERIFY(load_image_with(loader, path, std::nullopt).isNull());
}

void TestResources::library_failure_does_not_fall_back() {
    SKIP_WITHOUT_LIBRARY();
    // A picture that the toolkit reads but that the library cannot scale (its height would
    // become 0) gives no image rather than the toolkit's subsample.
    const QString path = save_png(dir_.path(), QStringLiteral("flat.png"), distinct_pixels(500, 4));
    QVERIFY(!load_image_with(ImageLoader::toolkit, path, 100).isNull());
    QVERIFY(load_image_with(ImageLoader::imaging_library, path, 100).isNull());
    QVERIFY(load_image(path, 100).isNull());
}

void TestResources::picture_formats_data() {
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<bool>("library_reads");
    QTest::newRow("png") << QByteArray("png") << true;
    QTest::newRow("jpeg") << QByteArray("jpg") << true;
    QTest::newRow("ico") << QByteArray("ico") << true;
    QTest::newRow("bmp") << QByteArray("bmp") << true;
    // Formats the toolkit reads but the library is never given: no image rather than a
    // fallback to the toolkit.
    QTest::newRow("xpm") << QByteArray("xpm") << false;
    QTest::newRow("ppm") << QByteArray("ppm") << false;
    QTest::newRow("xbm") << QByteArray("xbm") << false;
}

void TestResources::picture_formats() {
    QFETCH(QByteArray, format);
    QFETCH(bool, library_reads);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(distinct_pixels(32, 16).save(&buffer, format.constData()));
    // Named logo.png whatever the content: both loaders go by the content.
    const QString path = save_bytes(dir_.path(), QStringLiteral("logo.png"), buffer.data());
    QCOMPARE(size_of(load_image_with(ImageLoader::toolkit, path, 16)), MaybeSize(QSize(16, 8)));
    if (!HAS_IMAGING) {
        return;
    }
    QCOMPARE(size_of(load_image_with(ImageLoader::imaging_library, path, 16)),
             library_reads ? MaybeSize(QSize(16, 8)) : MaybeSize());
}

void TestResources::oversized_pictures_are_refused_data() {
    QTest::addColumn<ImageLoader>("loader");
    QTest::addColumn<QByteArray>("content");
    for (const auto& [loader, label] :
         {std::pair{ImageLoader::imaging_library, "library"}, {ImageLoader::toolkit, "toolkit"}}) {
        const QByteArray tag(label);
        QTest::newRow(tag + ", declares 100000 x 100000")
            << loader << png_declaring(100000, 100000);
        // Complete pictures, small in memory, whose only fault is a side beyond the limit.
        QTest::newRow(tag + ", 16385 x 1")
            << loader << png_of(QImage(16385, 1, QImage::Format_RGB32));
        QTest::newRow(tag + ", 1 x 16385")
            << loader << png_of(QImage(1, 16385, QImage::Format_RGB32));
        QTest::newRow(tag + ", declares 9000 x 9000") << loader << png_declaring(9000, 9000);
    }
}

void TestResources::oversized_pictures_are_refused() {
    QFETCH(ImageLoader, loader);
    QFETCH(QByteArray, content);
    if (loader == ImageLoader::imaging_library) {
        SKIP_WITHOUT_LIBRARY();
    }
    const QString path = save_bytes(dir_.path(), QStringLiteral("bomb.png"), content);
    QVERIFY(!path.isEmpty());
    QVERIFY(load_image_with(loader, path, 100).isNull());
    QVERIFY(load_image_with(loader, path, std::nullopt).isNull());
}

// Complete pictures, small as files, that decode to more than the toolkit allocates for one
// picture (128 MiB): both loaders decline them from the header, without decoding them, so that
// such a picture among the window's delays its start by nothing. The small one shows that the
// file is a picture that both loaders read.
void TestResources::pictures_beyond_the_toolkits_limit_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("loads");
    QTest::newRow("8192 x 8192") << QSize(8192, 8192) << false;
    QTest::newRow("16384 x 2049, one pixel row over") << QSize(16384, 2049) << false;
    QTest::newRow("64 x 64") << QSize(64, 64) << true;
}

void TestResources::pictures_beyond_the_toolkits_limit() {
    QFETCH(QSize, size);
    QFETCH(bool, loads);
    const QByteArray content = png_of_zeros(size.width(), size.height());
    QVERIFY(content.size() < 4 * 1024 * 1024);
    const QString path = save_bytes(dir_.path(), QStringLiteral("logo.png"), content);
    QVERIFY(!path.isEmpty());

    // Decoding the large ones would take at least 256 MiB on either path.
    const bool peak_measured = !kSanitizedMemory && reset_peak_resident();
    const std::optional<qint64> resident_before = resident_kib();
    for (const ImageLoader loader : {ImageLoader::toolkit, ImageLoader::imaging_library}) {
        if (loader == ImageLoader::imaging_library && !HAS_IMAGING) {
            continue;
        }
        for (const std::optional<int> width : {std::optional<int>(100), std::optional<int>()}) {
            const QPixmap picture = load_image_with(loader, path, width);
            QVERIFY2(picture.isNull() != loads, loader_name(loader));
        }
    }
    const std::optional<qint64> peak = peak_resident_kib();
    if (!loads && peak_measured && resident_before && peak) {
        QVERIFY2(*peak - *resident_before < 64 * 1024,
                 qPrintable(QStringLiteral("%1 KiB more").arg(*peak - *resident_before)));
    }
}

// A picture file cut short or damaged gives no picture, and neither loader, nor a library below
// it, writes a word to the standard error (libpng's own error handler would, on Qt's path).
void TestResources::bad_pictures_write_nothing_data() {
    QTest::addColumn<ImageLoader>("loader");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("percent");   // of the file's bytes that are kept
    QTest::addColumn<bool>("damaged");  // one byte in its middle changed
    for (const ImageLoader loader : {ImageLoader::imaging_library, ImageLoader::toolkit}) {
        for (const char* name : {"logo.png", "face@2x.png"}) {
            for (const int percent : {1, 5, 30, 60, 99}) {
                QTest::addRow("%s, %s cut to %d %%", loader_name(loader), name, percent)
                    << loader << QString::fromLatin1(name) << percent << false;
            }
            QTest::addRow("%s, %s with a damaged byte", loader_name(loader), name)
                << loader << QString::fromLatin1(name) << 100 << true;
        }
    }
}

void TestResources::bad_pictures_write_nothing() {
    QFETCH(ImageLoader, loader);
    QFETCH(QString, name);
    QFETCH(int, percent);
    QFETCH(bool, damaged);
    if (loader == ImageLoader::imaging_library) {
        SKIP_WITHOUT_LIBRARY();
    }
    // The shipped picture, beside the test as beside the program.
    QFile shipped(join_folder(QCoreApplication::applicationDirPath(), name));
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    QByteArray content = shipped.readAll();
    content.truncate(content.size() * percent / 100);
    if (damaged) {
        content[content.size() / 2] = static_cast<char>(content[content.size() / 2] ^ 0x55);
    }
    const QString path = save_bytes(dir_.path(), name, content);
    QVERIFY(!path.isEmpty());

    StandardErrorCapture capture(dir_.filePath(QStringLiteral("standard-error")));
    const bool at_width = load_image_with(loader, path, 100).isNull();
    const bool natural = load_image_with(loader, path, std::nullopt).isNull();
    const std::optional<QByteArray> written = capture.take();
    QVERIFY(written.has_value());
    QCOMPARE(QString::fromLocal8Bit(*written), QString());
    QVERIFY(at_width);
    QVERIFY(natural);
}

void TestResources::shipped_pictures_load_at_header_width_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("width");
    QTest::newRow("logo at 100") << "logo.png" << 100;
    QTest::newRow("face at 100") << "face.png" << 100;
    QTest::newRow("face at 120") << "face.png" << 120;
}

void TestResources::shipped_pictures_load_at_header_width() {
    QFETCH(QString, name);
    QFETCH(int, width);
    // Found where the program keeps them: beside its own executable.
    const std::optional<QString> found = _ci_find_resource(name);
    QVERIFY(found);
    const QString path = *found;
    QCOMPARE(path, QCoreApplication::applicationDirPath() + QLatin1Char('/') + name);
    const QPixmap natural = load_image_with(ImageLoader::toolkit, path, std::nullopt);
    QVERIFY(natural.hasAlphaChannel());
    QVERIFY(!load_image_with(ImageLoader::toolkit, path, width).isNull());
    if (HAS_IMAGING) {
        QCOMPARE(load_image_with(ImageLoader::imaging_library, path, width).width(), width);
    }
}

void TestResources::program_icon_is_built_in() {
    // Built into the program, so it needs no file beside it: every drawn size is there and
    // decodes at its own size.
    const QIcon icon = app_icon();
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        QVERIFY2(icon.availableSizes().contains(QSize(size, size)),
                 qPrintable(QString::number(size)));
        const QImage image = icon.pixmap(QSize(size, size)).toImage();
        QCOMPARE(image.size(), QSize(size, size));
        QVERIFY(image.hasAlphaChannel());
    }
}

void TestResources::high_density_names_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("high_density");
    QTest::newRow("png") << "logo.png"
                         << "logo@2x.png";
    QTest::newRow("extension keeps its case") << "Face.PNG"
                                              << "Face@2x.PNG";
    QTest::newRow("last extension only") << "logo.small.png"
                                         << "logo.small@2x.png";
    QTest::newRow("no extension") << "logo"
                                  << "logo@2x";
}

void TestResources::high_density_names() {
    QFETCH(QString, name);
    QFETCH(QString, high_density);
    QCOMPARE(high_density_name(name), high_density);
}

void TestResources::device_widths_data() {
    QTest::addColumn<int>("logical");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("device");
    QTest::newRow("100 at 1") << 100 << 1.0 << 100;
    QTest::newRow("100 at 1.25") << 100 << 1.25 << 125;
    QTest::newRow("100 at 1.5") << 100 << 1.5 << 150;
    QTest::newRow("100 at 2") << 100 << 2.0 << 200;
    QTest::newRow("120 at 1.25") << 120 << 1.25 << 150;
    QTest::newRow("120 at 1.75") << 120 << 1.75 << 210;
    QTest::newRow("120 at 2") << 120 << 2.0 << 240;
    // 120 × 1.1 is a hair above 132 in double precision; 100 × 1.15 a hair below 115.
    QTest::newRow("120 at 1.1, no pixel for a hair") << 120 << 1.1 << 132;
    QTest::newRow("100 at 1.15") << 100 << 1.15 << 115;
    QTest::newRow("part of a pixel is a whole one") << 100 << 1.333 << 134;
    QTest::newRow("below 1 counts as 1") << 100 << 0.5 << 100;
    QTest::newRow("no number counts as 1") << 100 << std::nan("") << 100;
}

void TestResources::device_widths() {
    QFETCH(int, logical);
    QFETCH(double, ratio);
    QFETCH(int, device);
    QCOMPARE(device_width(logical, ratio), device);
}

void TestResources::files_tried_at_a_ratio_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QStringList>("tried");
    const QStringList both{"logo.png", "logo@2x.png"};
    QTest::newRow("both, at 1") << both << 1.0 << QStringList{"logo.png", "logo@2x.png"};
    QTest::newRow("both, at 1.25") << both << 1.25 << QStringList{"logo@2x.png", "logo.png"};
    QTest::newRow("both, at 2") << both << 2.0 << QStringList{"logo@2x.png", "logo.png"};
    QTest::newRow("ordinary only, at 2")
        << QStringList{"logo.png"} << 2.0 << QStringList{"logo.png"};
    QTest::newRow("high-density only, at 1")
        << QStringList{"logo@2x.png"} << 1.0 << QStringList{"logo@2x.png"};
    QTest::newRow("both found leniently, at 1.5")
        << QStringList{"LOGO.JPG", "Logo@2X.png"} << 1.5 << QStringList{"Logo@2X.png", "LOGO.JPG"};
    // Nothing found: the ordinary name is tried, once, whatever the ratio.
    QTest::newRow("neither, at 1") << QStringList{"face.png"} << 1.0 << QStringList{"logo.png"};
    QTest::newRow("neither, at 2") << QStringList{"face@2x.png"} << 2.0 << QStringList{"logo.png"};
}

void TestResources::files_tried_at_a_ratio() {
    QFETCH(QStringList, entries);
    QFETCH(double, ratio);
    QFETCH(QStringList, tried);
    make_entries(dir_.path(), entries);
    set_resource_folder_override(dir_.path());
    QStringList names;
    for (const QString& path : picture_files(QStringLiteral("logo.png"), ratio)) {
        QCOMPARE(QFileInfo(path).path(), dir_.path());
        names.append(QFileInfo(path).fileName());
    }
    // Where the file system ignores letter case, the exact test finds a file in the name's case.
    const Qt::CaseSensitivity sensitivity =
        file_system_ignores_case(dir_.path()) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    QCOMPARE(names.size(), tried.size());
    for (qsizetype i = 0; i < names.size(); ++i) {
        QVERIFY2(names[i].compare(tried[i], sensitivity) == 0, qPrintable(names.join(", ")));
    }
}

void TestResources::shipped_pictures_at_screen_ratios_data() {
    QTest::addColumn<ImageLoader>("loader");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("logical_width");
    for (const ImageLoader loader : {ImageLoader::imaging_library, ImageLoader::toolkit}) {
        for (const double ratio : {1.0, 1.25, 1.5, 2.0}) {
            // The header's logo, the footer's face and the header's larger fallback face.
            for (const auto& [name, width] :
                 {std::pair{"logo.png", 100}, {"face.png", 100}, {"face.png", 120}}) {
                QTest::addRow("%s, %s at %d, ratio %g", loader_name(loader), name, width, ratio)
                    << loader << ratio << QString::fromLatin1(name) << width;
            }
        }
    }
}

// Whatever lies where the module is looked for, only a module of this interface is used; the
// program then goes on with the toolkit's loader.
void TestResources::imaging_module_refused_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("no such file") << QStringLiteral("no-such-module");
    QTest::newRow("a picture, no library") << QStringLiteral("logo.png");
    QTest::newRow("built for another interface") << QStringLiteral(PELMIRA_STAND_IN_OTHER_VERSION);
    QTest::newRow("lacking a function") << QStringLiteral(PELMIRA_STAND_IN_WITHOUT_DECODE);
}

void TestResources::imaging_module_refused() {
    QFETCH(QString, name);
    const QString path = join_folder(QCoreApplication::applicationDirPath(), name);
    // Each file but the missing one lies beside the test, so that it is its content that is
    // refused.
    QCOMPARE(QFileInfo::exists(path), name != QStringLiteral("no-such-module"));
    QCOMPARE(open_imaging_module(path).has_value(), false);
    QCOMPARE(open_imaging_module(QString()).has_value(), false);
}

void TestResources::imaging_module_of_this_build() {
    const std::optional<ImagingModule> module = open_imaging_module(imaging_module_path());
#ifdef PELMIRA_HAVE_GRAPHICSMAGICK
    QVERIFY(module.has_value());
    QVERIFY(QFileInfo(imaging_module_path())
                .absolutePath()
                .startsWith(QCoreApplication::applicationDirPath()));
#else
    QVERIFY(imaging_module_path().isEmpty());
    QVERIFY(!module.has_value());
#endif
}

// The start as the program makes it, in a copy of a helper program whose module folder holds the
// module whole, cut short or a FIFO in its place: only the whole module is used, and otherwise
// the pictures come from the toolkit (a 250 px picture asked for at 100 is subsampled to 125),
// without a crash or a wait.
void TestResources::imaging_start_with_a_module_data() {
    QTest::addColumn<QString>("module");  // "whole", "fifo" or the percent of the module kept
    QTest::addColumn<QString>("report");
    QTest::newRow("the whole module") << "whole"
                                      << "library 100";
    // Loaded, the module cut to 5 % faults once mapped; cut to 30 %, its loadable segments may
    // be whole, but not the file.
    QTest::newRow("the module cut to 5 %") << "5"
                                           << "toolkit 125";
    QTest::newRow("the module cut to 30 %") << "30"
                                            << "toolkit 125";
    QTest::newRow("a FIFO in the module's place") << "fifo"
                                                  << "toolkit 125";
}

void TestResources::imaging_start_with_a_module() {
#if !defined(PELMIRA_IMAGING_START_HELPER)
    QSKIP("built without the imaging module");
#else
    QFETCH(QString, module);
    QFETCH(QString, report);
    const QString helper = QStringLiteral(PELMIRA_IMAGING_START_HELPER);
    const QString program = dir_.filePath(QFileInfo(helper).fileName());
    QVERIFY(QFile::copy(helper, program));
    QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    // Where the copy looks for its module: as far from it as the test's module is from the test.
    const QString installed = imaging_module_path();
    const QString placed =
        dir_.filePath(QDir(QCoreApplication::applicationDirPath()).relativeFilePath(installed));
    QVERIFY(QDir().mkpath(QFileInfo(placed).absolutePath()));
    if (module == QLatin1String("fifo")) {
#if defined(_WIN32)
        QSKIP("Windows has no FIFO in its file system");
#else
        QCOMPARE(mkfifo(QFile::encodeName(placed).constData(), 0600), 0);
#endif
    } else {
        QFile whole(installed);
        QVERIFY(whole.open(QIODevice::ReadOnly));
        const QByteArray bytes = whole.readAll();
        const qsizetype kept =
            module == QLatin1String("whole") ? bytes.size() : bytes.size() * module.toInt() / 100;
        QCOMPARE(save_bytes(QFileInfo(placed).absolutePath(), QFileInfo(placed).fileName(),
                            bytes.left(kept)),
                 placed);
    }
    const QString picture =
        save_png(dir_.path(), QStringLiteral("picture.png"), distinct_pixels(250, 100));
    QVERIFY(!picture.isEmpty());

    QProcess start;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    start.setProcessEnvironment(environment);
    start.start(program, {picture});
    QVERIFY(start.waitForStarted());
    const bool ended = start.waitForFinished(20000);  // a hang fails, a slow run does not
    if (!ended) {
        start.kill();
        start.waitForFinished();
    }
    QVERIFY(ended);
    QCOMPARE(start.exitStatus(), QProcess::NormalExit);
    QCOMPARE(start.exitCode(), 0);
    QCOMPARE(QString::fromLocal8Bit(start.readAllStandardOutput()).trimmed(), report);
#endif
}

// The pictures the window shows look the same with and without the imaging library, at every
// common display scale: its Lanczos resampling and the toolkit's smooth scaling of the drawn
// file differ by a few levels only, at the edges of the drawing.
void TestResources::both_loaders_show_alike_data() {
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("logical_width");
    for (const double ratio : {1.0, 1.25, 1.5, 2.0}) {
        for (const auto& [name, width] :
             {std::pair{"logo.png", 100}, {"face.png", 100}, {"face.png", 120}}) {
            // At 100 % the toolkit never enlarges: the header's fallback face stays 100 wide.
            if (ratio == 1.0 && width == 120) {
                continue;
            }
            QTest::addRow("%s at %d, ratio %g", name, width, ratio)
                << ratio << QString::fromLatin1(name) << width;
        }
    }
}

void TestResources::both_loaders_show_alike() {
    SKIP_WITHOUT_LIBRARY();
    QFETCH(double, ratio);
    QFETCH(QString, name);
    QFETCH(int, logical_width);
    QStringList loads;
    const QImage library = pixels_of(load_picture_at_ratio(
        name, logical_width, ratio, recording_loader(ImageLoader::imaging_library, ratio, loads)));
    const QImage toolkit = pixels_of(load_picture_at_ratio(
        name, logical_width, ratio, recording_loader(ImageLoader::toolkit, ratio, loads)));
    QVERIFY(!library.isNull());
    QCOMPARE(toolkit.size(), library.size());
    // Over every channel of every pixel, as shown (premultiplied): the mean difference, the
    // largest, and how many differ by more than 8 of 255 levels.
    long long total = 0;
    long long over_8 = 0;
    int largest = 0;
    for (int y = 0; y < library.height(); ++y) {
        for (int x = 0; x < library.width(); ++x) {
            const QRgb p = library.pixel(x, y);
            const QRgb q = toolkit.pixel(x, y);
            for (const int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q),
                                qAlpha(p) - qAlpha(q)}) {
                total += std::abs(d);
                over_8 += std::abs(d) > 8 ? 1 : 0;
                largest = std::max(largest, std::abs(d));
            }
        }
    }
    const double channels = 4.0 * library.width() * library.height();
    QVERIFY2(total / channels <= 1.0, qPrintable(QString::number(total / channels)));
    QVERIFY2(over_8 / channels <= 0.03, qPrintable(QString::number(over_8 / channels)));
    QVERIFY2(largest <= 32, qPrintable(QString::number(largest)));
}

void TestResources::shipped_pictures_at_screen_ratios() {
    QFETCH(ImageLoader, loader);
    QFETCH(double, ratio);
    QFETCH(QString, name);
    QFETCH(int, logical_width);
    if (loader == ImageLoader::imaging_library) {
        SKIP_WITHOUT_LIBRARY();
    }
    // Both files of each picture lie beside the program, the high-density file at twice the size.
    const std::optional<QString> ordinary = _ci_find_resource(name);
    const std::optional<QString> high_density = _ci_find_resource(high_density_name(name));
    QVERIFY(ordinary && high_density);
    const QPixmap ordinary_file = load_image_with(ImageLoader::toolkit, *ordinary, std::nullopt);
    const QPixmap high_density_file =
        load_image_with(ImageLoader::toolkit, *high_density, std::nullopt);
    QCOMPARE(high_density_file.size(), ordinary_file.size() * 2);

    QStringList loads;
    const QPixmap shown =
        load_picture_at_ratio(name, logical_width, ratio, recording_loader(loader, ratio, loads));
    QVERIFY(!shown.isNull());

    // As wide and as tall on the screen as at 100 %, from every device pixel that covers; the
    // ordinary file at 100 %, the high-density one above.
    const int device = device_width(logical_width, ratio);
    QVERIFY(device >= logical_width * ratio);
    const QString source = ratio == 1.0 ? name : high_density_name(name);
    QCOMPARE(loads, QStringList{source + QLatin1Char('@') + QString::number(device)});
    if (ratio == 1.0) {
        // At 100 % the picture is the loader's, as it always was: the toolkit's subsample leaves
        // the 100 px face 100 wide where 120 is asked for.
        QCOMPARE(pixels_of(shown), pixels_of(load_image_with(loader, *ordinary, device)));
        QCOMPARE(shown.devicePixelRatio(), 1.0);
        return;
    }
    QCOMPARE(shown.size(), QSize(device, device));
    QCOMPARE(shown.devicePixelRatio(), ratio);
    QCOMPARE(shown.deviceIndependentSize(), QSizeF(logical_width, logical_width));

    // That file loaded directly at the device width. Where the toolkit's subsample cannot reach
    // that width, the whole picture is brought to it by smooth scaling.
    const QString path = ratio == 1.0 ? *ordinary : *high_density;
    if (loader == ImageLoader::imaging_library) {
        QCOMPARE(pixels_of(shown), pixels_of(load_image_with(loader, path, device)));
    } else {
        QImage expected = pixels_of(load_image_with(loader, path, device));
        if (expected.width() != device) {
            expected = pixels_of(load_image_with(loader, path, std::nullopt))
                           .scaled(device, device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        QVERIFY(largest_difference(pixels_of(shown), expected) <= 1);
    }
    if (device == 2 * ordinary_file.width()) {
        // Exactly the picture as drawn at that size.
        QCOMPARE(pixels_of(shown), pixels_of(high_density_file));
    } else if (device == ordinary_file.width()) {
        QCOMPARE(pixels_of(shown), pixels_of(ordinary_file));
    }
}

void TestResources::pictures_provided_in_part_data() {
    QTest::addColumn<ImageLoader>("loader");
    QTest::addColumn<QStringList>("files");  // "name:kind", kind one of ordinary, dense, garbage
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QStringList>("expected_loads");
    QTest::addColumn<QColor>("expected_colour");  // invalid: no picture
    QTest::addColumn<QSize>("expected_size");     // in device pixels

    const QColor from_ordinary(Qt::red);
    const QColor from_dense(Qt::blue);
    for (const ImageLoader loader : {ImageLoader::imaging_library, ImageLoader::toolkit}) {
        const auto row = [loader](const char* name) -> QTestData& {
            return QTest::addRow("%s, %s", loader_name(loader), name) << loader;
        };
        // A picture given only at 1× still shows, enlarged to the device pixels it covers.
        row("only the ordinary file, at 2")
            << QStringList{"logo.png:ordinary"} << 2.0 << QStringList{"logo.png@200"}
            << from_ordinary << QSize(200, 100);
        row("only the ordinary file, at 1.5")
            << QStringList{"logo.png:ordinary"} << 1.5 << QStringList{"logo.png@150"}
            << from_ordinary << QSize(150, 75);
        row("only the high-density file, at 1")
            << QStringList{"logo@2x.png:dense"} << 1.0 << QStringList{"logo@2x.png@100"}
            << from_dense << QSize(100, 50);
        row("both, at 1.5") << QStringList{"logo.png:ordinary", "logo@2x.png:dense"} << 1.5
                            << QStringList{"logo@2x.png@150"} << from_dense << QSize(150, 75);
        // A high-density file that does not load leaves the ordinary one to show, and the
        // other way round.
        row("broken high-density file, at 2")
            << QStringList{"logo.png:ordinary", "logo@2x.png:garbage"} << 2.0
            << QStringList{"logo@2x.png@200", "logo.png@200"} << from_ordinary << QSize(200, 100);
        row("broken ordinary file, at 1")
            << QStringList{"logo.png:garbage", "logo@2x.png:dense"} << 1.0
            << QStringList{"logo.png@100", "logo@2x.png@100"} << from_dense << QSize(100, 50);
        // Missing pictures are tried once under the ordinary name, as at 100 %.
        row("neither, at 2") << QStringList{} << 2.0 << QStringList{"logo.png@200"} << QColor()
                             << QSize();
        row("both broken, at 2") << QStringList{"logo.png:garbage", "logo@2x.png:garbage"} << 2.0
                                 << QStringList{"logo@2x.png@200", "logo.png@200"} << QColor()
                                 << QSize();
    }
}

void TestResources::pictures_provided_in_part() {
    QFETCH(ImageLoader, loader);
    QFETCH(QStringList, files);
    QFETCH(double, ratio);
    QFETCH(QStringList, expected_loads);
    QFETCH(QColor, expected_colour);
    QFETCH(QSize, expected_size);
    if (loader == ImageLoader::imaging_library) {
        SKIP_WITHOUT_LIBRARY();
    }
    // The ordinary file red at 200 × 100, the high-density one blue at twice that: the colour
    // tells which file shows, and neither is 100 wide, so every size below comes from scaling.
    for (const QString& file : files) {
        const QString name = file.section(QLatin1Char(':'), 0, 0);
        const QString kind = file.section(QLatin1Char(':'), 1);
        if (kind == QLatin1String("garbage")) {
            QVERIFY(!save_bytes(dir_.path(), name, "no picture").isEmpty());
            continue;
        }
        const bool dense = kind == QLatin1String("dense");
        QImage picture(dense ? 400 : 200, dense ? 200 : 100, QImage::Format_ARGB32);
        picture.fill(dense ? Qt::blue : Qt::red);
        QVERIFY(!save_png(dir_.path(), name, picture).isEmpty());
    }
    set_resource_folder_override(dir_.path());

    QStringList loads;
    const QPixmap shown = load_picture_at_ratio(QStringLiteral("logo.png"), 100, ratio,
                                                recording_loader(loader, ratio, loads));
    QCOMPARE(loads, expected_loads);
    QCOMPARE(shown.isNull(), !expected_colour.isValid());
    if (shown.isNull()) {
        return;
    }
    QCOMPARE(shown.size(), expected_size);
    QCOMPARE(shown.deviceIndependentSize().width(), 100.0);
    QVERIFY(qAbs(shown.deviceIndependentSize().height() - 50.0) <= 0.5);
    const QImage pixels = pixels_of(shown);
    QCOMPARE(pixels.pixelColor(pixels.width() / 2, pixels.height() / 2), expected_colour);
}

void TestResources::no_picture_for_no_width_data() {
    QTest::addColumn<ImageLoader>("loader");
    QTest::addColumn<double>("ratio");
    for (const ImageLoader loader : {ImageLoader::imaging_library, ImageLoader::toolkit}) {
        for (const double ratio : {1.0, 2.0}) {
            QTest::addRow("%s, ratio %g", loader_name(loader), ratio) << loader << ratio;
        }
    }
}

void TestResources::no_picture_for_no_width() {
    // Above a ratio of 1 the toolkit decodes the whole picture without being given the width,
    // and still refuses a width below 1 as at 100 %.
    QFETCH(ImageLoader, loader);
    QFETCH(double, ratio);
    if (loader == ImageLoader::imaging_library) {
        SKIP_WITHOUT_LIBRARY();
    }
    const QString path = save_png(dir_.path(), QStringLiteral("logo.png"), distinct_pixels(8, 8));
    QVERIFY(!load_picture_file_with(loader, path, 8, ratio).isNull());
    QVERIFY(load_picture_file_with(loader, path, 0, ratio).isNull());
    QVERIFY(load_picture_file_with(loader, path, -8, ratio).isNull());
}

QTEST_MAIN(TestResources)
#include "test_resources.moc"
