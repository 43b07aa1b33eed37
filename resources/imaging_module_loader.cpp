/*
 * Loads the optional imaging module and decodes pictures through its C functions.
 * start_imaging_library() finds the module, opens it, starts it and keeps its functions in one
 * static record. load_with_imaging_library() then reads a file and calls the kept decode function,
 * which asks image_rows() for the memory to fill. Starting has to come first: until it succeeds, a
 * load returns a null image.
 */
#include "resources/imaging_module_loader.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QLibrary>

#include "module_file/whole_module.h"
#include "resources/picture_file.h"
#include "resources/resource_folder.h"

namespace pelmira {

namespace {

enum class LibraryState { untried, ready, failed };

struct LoadedLibrary {
    LibraryState state = LibraryState::untried;
    ImagingModule module{};
};

LoadedLibrary& loaded_library() {
    static LoadedLibrary library;
    return library;
}

// The module's rows: those of a new RGBA image of the decoded size.
unsigned char* image_rows(void* context, int width, int height, ptrdiff_t* stride) {
    auto* image = static_cast<QImage*>(context);
    *image = QImage(width, height, QImage::Format_RGBA8888);
    if (image->isNull()) {
        return nullptr;
    }
    *stride = image->bytesPerLine();
    // The caller's QImage owns these rows, so it must outlive the decode call.
    return image->bits();
}

}  // namespace

std::optional<ImagingModule> open_imaging_module(const QString& path) {
    // A module cut short would fault once mapped, and a FIFO would hold the start for good: only
    // a whole library is loaded.
    if (!is_whole_module(path)) {
        return std::nullopt;
    }
    // Never unloaded: the library keeps its own state until the program ends.
    auto* library = new QLibrary(path);
    if (!library->load()) {
        delete library;
        return std::nullopt;
    }
    const auto interface = reinterpret_cast<pelmira_imaging_interface_function>(
        library->resolve(PELMIRA_IMAGING_INTERFACE_SYMBOL));
    const ImagingModule module{
        .start = reinterpret_cast<pelmira_imaging_start_function>(
            library->resolve(PELMIRA_IMAGING_START_SYMBOL)),
        .decode = reinterpret_cast<pelmira_imaging_decode_function>(
            library->resolve(PELMIRA_IMAGING_DECODE_SYMBOL)),
    };
    // A missing function is caught before it is called, and the version is checked before start or
    // decode is used.
    if (interface == nullptr || interface() != PELMIRA_IMAGING_INTERFACE ||
        module.start == nullptr || module.decode == nullptr) {
        // Deleting a QLibrary alone would leave the library in memory.
        library->unload();
        delete library;
        return std::nullopt;
    }
    return module;
}

QString imaging_module_path() {
#ifdef PELMIRA_IMAGING_MODULE
    if (QCoreApplication::instance() != nullptr) {
        return join_folder(QCoreApplication::applicationDirPath(),
                           QStringLiteral(PELMIRA_IMAGING_MODULE));
    }
#endif
    // An empty path fails is_whole_module(), so the start ends as failed.
    return {};
}

bool start_imaging_library() {
    LoadedLibrary& library = loaded_library();
    if (library.state != LibraryState::untried) {
        return library.state == LibraryState::ready;
    }
    // Set before the attempt, so an early return leaves it failed and later calls do not try
    // again.
    library.state = LibraryState::failed;
    const std::optional<ImagingModule> module = open_imaging_module(imaging_module_path());
    if (!module) {
        return false;
    }
    const QByteArray program = QFile::encodeName(QCoreApplication::applicationFilePath());
    if (module->start(program.isEmpty() ? nullptr : program.constData()) == 1) {
        library.module = *module;
        library.state = LibraryState::ready;
    }
    return library.state == LibraryState::ready;
}

bool imaging_library_ready() {
    return loaded_library().state == LibraryState::ready;
}

QImage load_with_imaging_library(const QString& path, std::optional<int> width) {
    if (!imaging_library_ready() || (width && *width <= 0)) {
        return {};
    }
    const auto bytes = read_picture_file(path);
    if (!bytes) {
        return {};
    }
    QImage picture;
    // Here 0 means the picture's own size; a requested width of 0 was refused above.
    const int decoded = loaded_library().module.decode(
        reinterpret_cast<const unsigned char*>(bytes->constData()),
        static_cast<size_t>(bytes->size()), width.value_or(0), image_rows, &picture);
    // A failed decode may already have allocated the image, so the returned number decides, not
    // the image.
    return decoded == 1 ? picture : QImage();
}

}  // namespace pelmira
