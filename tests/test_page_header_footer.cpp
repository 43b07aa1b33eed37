// The page header and footer in each picture situation, with generated pictures in temporary
// resource folders, and the two links. Also registered on screens of device pixel ratios above 1,
// where the pictures are expected at the same logical size from the screen's device pixels.
#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#if !defined(_WIN32)
#include <sys/stat.h>
#endif

#include "build_config.h"
#include "resources/image_loading.h"
#include "resources/resource_folder.h"
#include "window/app.h"
#include "window/link_label.h"
#include "window/page_pictures.h"
#include "window/widget_style.h"
#include "window_fixture.h"

using namespace pelmira;

namespace {

const QString kTitleZh = QStringLiteral("Brock (PanCan/McWilliams) 肺結節惡性風險計算器");
const QString kTitleEn =
    QStringLiteral("Pulmonary Nodule Malignancy Risk (Brock / PanCan / McWilliams)");
const QString kSourcesZh = QStringLiteral(
    "來源：McWilliams A, et al. NEJM 2013;369:910–919（Brock/ PanCan）；BTS "
    "肺結節指南（<10% 追蹤；10–70% PET-CT + Herder；>70% 考慮侵入性處置）。"
    "其他步驟：Swensen 1997（Mayo）；Herder 2005；Callister 2015（BTS 2015）；MacMahon "
    "2017（Fleischner）；ACR 2022（Lung-RADS）。");
const QString kSourcesEn = QStringLiteral(
    "Sources: McWilliams A, et al. NEJM 2013;369:910–919 (Brock/PanCan); British Thoracic "
    "Society guideline (<10% follow-up; 10–70% PET-CT + Herder; >70% consider invasive "
    "management). Further steps: Swensen 1997 (Mayo); Herder 2005; Callister 2015 (BTS 2015); "
    "MacMahon 2017 (Fleischner); ACR 2022 (Lung-RADS).");
const QString kOpenFolder = QStringLiteral("(open folder)");
const QString kCredit = QStringLiteral("Provided by YTer Orvessa");
// The address this build gives the credit; empty when it gives none.
const QString kCreditAddress =
    QString::fromUtf8(pelmira::build::credit_url.data(), pelmira::build::credit_url.size());

// 600 pixels wide scales to exactly 100 and to exactly 120 with either loader (the toolkit's
// subsample factors 6 and 5), so the widths below do not depend on the imaging library.
void write_picture(const QString& path, int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QVERIFY(picture.save(path, "PNG"));
}

void write_garbage(const QString& path) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
}

QColor text_colour(const QWidget* widget) {
    return widget->palette().color(QPalette::WindowText);
}

// The widgets of a header row or footer block in layout order.
QList<QWidget*> items_of(QWidget* block) {
    QList<QWidget*> items;
    for (int i = 0; i < block->layout()->count(); ++i) {
        if (QWidget* widget = block->layout()->itemAt(i)->widget()) {
            items.append(widget);
        }
    }
    return items;
}

QString label_text(QWidget* widget) {
    auto* label = qobject_cast<QLabel*>(widget);
    return label ? label->text() : QString();
}

// What a screen reader announces as the widget's name.
QString accessible_name(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

// A label's picture, or a null one.
QPixmap picture_of(QWidget* widget) {
    auto* label = qobject_cast<QLabel*>(widget);
    return label ? label->pixmap() : QPixmap();
}

// The device pixel ratio of the screen the window opens on, which the test's registration sets.
double screen_ratio() {
    return QGuiApplication::primaryScreen()->devicePixelRatio();
}

// "name@width" with each logical width replaced by the device pixels it covers on this screen.
QStringList at_screen_ratio(const QStringList& loads) {
    QStringList result;
    for (const QString& load : loads) {
        const int at = static_cast<int>(load.lastIndexOf(QLatin1Char('@')));
        const int logical = load.mid(at + 1).toInt();
        result.append(load.left(at + 1) + QString::number(device_width(logical, screen_ratio())));
    }
    return result;
}

// What is wrong with how `picture` shows on this screen, or nothing: it should measure `logical`
// logical pixels (the height to within the rounding of one device pixel), from as many device
// pixels as that covers.
QString shown_size_fault(const QPixmap& picture, QSize logical) {
    const double ratio = screen_ratio();
    const QSizeF shown = picture.deviceIndependentSize();
    if (picture.width() != device_width(logical.width(), ratio) ||
        !qFuzzyCompare(shown.width(), static_cast<double>(logical.width())) ||
        qAbs(shown.height() - logical.height()) * ratio > 0.5) {
        return QStringLiteral("%1 x %2 device pixels at ratio %3, for %4 x %5 at ratio %6")
            .arg(picture.width())
            .arg(picture.height())
            .arg(picture.devicePixelRatio())
            .arg(logical.width())
            .arg(logical.height())
            .arg(ratio);
    }
    return {};
}

}  // namespace

class TestPageHeaderFooter : public QObject, public WindowTestCase {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void picture_situations_data();
    void picture_situations();
    void pictures_that_are_no_files_data();
    void pictures_that_are_no_files();
    void hint_names_the_logo_file_that_was_tried_data();
    void hint_names_the_logo_file_that_was_tried();
    void links_open_their_address_data();
    void links_open_their_address();
    void pictures_from_their_high_density_files_data();
    void pictures_from_their_high_density_files();
    void links_are_followed_from_the_keyboard_data();
    void links_are_followed_from_the_keyboard();
    void links_are_links_for_screen_readers_data();
    void links_are_links_for_screen_readers();
    void a_link_with_the_keyboard_is_framed_data();
    void a_link_with_the_keyboard_is_framed();

private:
    void build_window();
    QWidget* page(int index) { return app->notebook->widget(index); }
    QWidget* header(int index) { return page(index)->findChild<QWidget*>("page_header"); }
    QWidget* footer(int index) { return page(index)->findChild<QWidget*>("page_footer"); }

    std::unique_ptr<QTemporaryDir> folder;
    QStringList loads;  // "file name@width" per picture load, in order
    QList<QUrl> opened;
    bool opener_succeeds = true;
};

void TestPageHeaderFooter::initTestCase() {
    init_imaging();
}

void TestPageHeaderFooter::init() {
    // A space and a '#' in the folder name check that paths and addresses survive them.
    folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/pel mira #XXXXXX");
    QVERIFY(folder->isValid());
    set_resource_folder_override(folder->path());
    loads.clear();
    opened.clear();
    opener_succeeds = true;
    messages.clear();
    set_page_picture_loader([this](const QString& path, std::optional<int> width) {
        loads.append(QFileInfo(path).fileName() + "@" + QString::number(width.value_or(-1)));
        return load_picture_file(path, width.value_or(0), screen_ratio());
    });
}

void TestPageHeaderFooter::cleanup() {
    app.reset();
    set_page_picture_loader({});
    set_resource_folder_override(std::nullopt);
    folder.reset();
}

void TestPageHeaderFooter::build_window() {
    app = recording_app(messages);
    app->open_url = [this](const QUrl& url) {
        opened.append(url);
        return opener_succeeds;
    };
    QVERIFY(show_exposed(*app));
}

void TestPageHeaderFooter::picture_situations_data() {
    QTest::addColumn<bool>("logo_present");
    QTest::addColumn<bool>("face_present");
    QTest::addColumn<bool>("folder_present");
    QTest::addColumn<QStringList>("expected_loads");
    // Width of each header's picture, Chinese page first; 0 for none.
    QTest::addColumn<QList<int>>("header_picture_widths");

    QTest::newRow("both present") << true << true << true
                                  << QStringList{"logo.png@100", "face.png@100", "logo.png@100"}
                                  << QList<int>{100, 100};
    QTest::newRow("logo missing") << false << true << true
                                  << QStringList{"logo.png@100", "face.png@120", "face.png@100",
                                                 "logo.png@100"}
                                  << QList<int>{120, 100};
    // The shared face picture never loads, so every page tries both pictures again.
    const QStringList nothing_loads{"logo.png@100", "face.png@120", "face.png@100",
                                    "logo.png@100", "face.png@120", "face.png@100"};
    QTest::newRow("both missing") << false << false << true << nothing_loads << QList<int>{0, 0};
    QTest::newRow("folder missing") << false << false << false << nothing_loads << QList<int>{0, 0};
}

void TestPageHeaderFooter::picture_situations() {
    QFETCH(bool, logo_present);
    QFETCH(bool, face_present);
    QFETCH(bool, folder_present);
    QFETCH(QStringList, expected_loads);
    QFETCH(QList<int>, header_picture_widths);

    QString resources = folder->path();
    if (logo_present) {
        write_picture(resources + "/logo.png", 400, 200);
    }
    if (face_present) {
        write_picture(resources + "/face.png", 600, 600);
    }
    if (!folder_present) {
        resources += "/missing";
        set_resource_folder_override(resources);
    }
    build_window();

    QCOMPARE(loads, at_screen_ratio(expected_loads));
    QVERIFY(messages.isEmpty());

    // The pictures held by the window.
    QCOMPARE(app->_logo_imgs().size(), logo_present ? 2 : 0);
    for (const QPixmap& logo : app->_logo_imgs()) {
        QCOMPARE(shown_size_fault(logo, QSize(100, 50)), QString());
    }
    if (logo_present) {
        QVERIFY(app->_logo_imgs()[0].cacheKey() != app->_logo_imgs()[1].cacheKey());
    }
    QCOMPARE(app->_face_img().isNull(), !face_present);
    if (face_present) {
        QCOMPARE(shown_size_fault(app->_face_img(), QSize(100, 100)), QString());
    }
    const bool fallback_shown = !logo_present && face_present;
    QCOMPARE(app->_logo_img().size(), fallback_shown ? 2 : 0);
    if (fallback_shown) {
        QCOMPARE(shown_size_fault(app->_logo_img()[0], QSize(120, 120)), QString());
        // The English page reuses the shared face picture rather than loading its own.
        QCOMPARE(app->_logo_img()[1].cacheKey(), app->_face_img().cacheKey());
    }

    for (int index : {0, 1}) {
        const bool zh = index == 0;
        app->notebook->setCurrentIndex(index);
        QCoreApplication::processEvents();

        // Header: [picture] [hint, "(open folder)"] title.
        QList<QWidget*> items = items_of(header(index));
        QLabel* title = qobject_cast<QLabel*>(items.takeLast());
        QVERIFY(title);
        QCOMPARE(title->text(), zh ? kTitleZh : kTitleEn);
        QCOMPARE(title->textFormat(), Qt::PlainText);
        QCOMPARE(title->font().families().value(0), QStringLiteral("Microsoft JhengHei UI"));
        QCOMPARE(title->font().pointSize(), 14);
        QVERIFY(title->font().bold());
        QCOMPARE(title->contentsMargins(), QMargins(12, 0, 12, 0));
        QCOMPARE(header(index)->layout()->contentsMargins(), QMargins(14, 10, 14, 0));

        const int picture_width = header_picture_widths[index];
        if (picture_width > 0) {
            QWidget* picture = items.takeFirst();
            // The logo written above is half as tall as wide, the face square.
            const QSize shown(picture_width, logo_present ? picture_width / 2 : picture_width);
            QCOMPARE(picture->sizeHint(), shown);
            QCOMPARE(shown_size_fault(picture_of(picture), shown), QString());
            // Named for screen readers: the product for the logo, the credit for the face.
            const QString logo_name =
                zh ? QStringLiteral("Pelmira 標誌") : QStringLiteral("Pelmira logo");
            QCOMPARE(accessible_name(picture), logo_present ? logo_name : kCredit);
        }
        if (logo_present) {
            QVERIFY(items.isEmpty());
        } else {
            QCOMPARE(items.size(), 2);
            auto* hint = qobject_cast<QLabel*>(items[0]);
            QVERIFY(hint);
            QCOMPARE(hint->text(), "[logo.* not found]\nTried: " +
                                       QDir::toNativeSeparators(resources + "/logo.png"));
            QCOMPARE(hint->textFormat(), Qt::PlainText);
            QCOMPARE(text_colour(hint), QColor("#888"));
            QCOMPARE(hint->contentsMargins(), QMargins(6, 0, 6, 0));
            QVERIFY(hint->alignment() & Qt::AlignLeft);
            QCOMPARE(label_text(items[1]), kOpenFolder);
            QCOMPARE(text_colour(items[1]), QColor("#1a73e8"));
            QCOMPARE(items[1]->cursor().shape(), Qt::PointingHandCursor);
        }

        // Footer: face or placeholder, credit link, sources.
        items = items_of(footer(index));
        QCOMPARE(items.size(), 3);
        QCOMPARE(footer(index)->layout()->contentsMargins(), QMargins(14, 8, 14, 10));
        if (face_present) {
            QCOMPARE(picture_of(items[0]).cacheKey(), app->_face_img().cacheKey());
            QCOMPARE(accessible_name(items[0]), kCredit);
        } else {
            QCOMPARE(label_text(items[0]), QStringLiteral("[face.png]"));
            QCOMPARE(text_colour(items[0]), QColor("#888"));
        }
        // A build without a credit address shows the same words, looking the same, but with the
        // normal cursor, as they open nothing.
        QCOMPARE(label_text(items[1]), kCredit);
        QCOMPARE(text_colour(items[1]), QColor("#1a73e8"));
        QCOMPARE(items[1]->cursor().shape(),
                 kCreditAddress.isEmpty() ? Qt::ArrowCursor : Qt::PointingHandCursor);
        QCOMPARE(items[1]->contentsMargins(), QMargins(0, 4, 0, 2));

        auto* sources = qobject_cast<QLabel*>(items[2]);
        QVERIFY(sources);
        QCOMPARE(sources->text(), zh ? kSourcesZh : kSourcesEn);
        QCOMPARE(sources->textFormat(), Qt::PlainText);
        QCOMPARE(text_colour(sources), QColor("#666"));
        QCOMPARE(sources->contentsMargins(), QMargins(0, 2, 0, 0));
        // Wrapped at 840 px: never wider, and the English text needs more than one line.
        QVERIFY(sources->sizeHint().width() <= 841);
        if (!zh) {
            QVERIFY(sources->sizeHint().height() > 2 + sources->fontMetrics().height() * 3 / 2);
        }
        for (QWidget* item : items) {
            QCOMPARE(footer(index)->layout()->itemAt(items.indexOf(item))->alignment(),
                     Qt::AlignLeft);
        }
    }
    // Both header pictures stay with their labels whichever tab is in front.
    for (int index : {0, 1}) {
        const int picture_width = header_picture_widths[index];
        if (picture_width > 0) {
            QCOMPARE(picture_of(items_of(header(index)).first()).deviceIndependentSize().width(),
                     picture_width);
        }
    }
}

void TestPageHeaderFooter::pictures_that_are_no_files_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("folders") << "folder";
    QTest::newRow("FIFOs") << "fifo";
    QTest::newRow("device nodes") << "device";
}

void TestPageHeaderFooter::pictures_that_are_no_files() {
    // Entries named like the pictures that are no regular files: the window is built at once
    // (a FIFO would block opening it for good) and shows its fallbacks.
    QFETCH(QString, kind);
    for (const QString& name : {QStringLiteral("logo.png"), QStringLiteral("face.png")}) {
        const QString path = folder->path() + QLatin1Char('/') + name;
        if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(path));
            continue;
        }
#if defined(_WIN32)
        QSKIP("Windows has no FIFOs or device nodes in its file system");
#else
        if (kind == QLatin1String("fifo")) {
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else {
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        }
#endif
    }
    build_window();
    QVERIFY(app->_logo_imgs().isEmpty());
    QVERIFY(app->_face_img().isNull());
    QVERIFY(app->_logo_img().isEmpty());
    QVERIFY(messages.isEmpty());
}

void TestPageHeaderFooter::hint_names_the_logo_file_that_was_tried_data() {
    QTest::addColumn<QString>("file_name");
    QTest::newRow("found by the lenient lookup") << "Logo_Broken.PNG";
    QTest::newRow("exact name, not a picture") << "logo.png";
}

void TestPageHeaderFooter::hint_names_the_logo_file_that_was_tried() {
    QFETCH(QString, file_name);
    const QString path = folder->path() + "/" + file_name;
    write_garbage(path);
    build_window();
    for (int index : {0, 1}) {
        QStringList texts;
        for (QWidget* item : items_of(header(index))) {
            texts.append(label_text(item));
        }
        QVERIFY(texts.contains("[logo.* not found]\nTried: " + QDir::toNativeSeparators(path)));
        QVERIFY(texts.contains(kOpenFolder));
    }
    QCOMPARE(loads.first(), file_name + "@" + QString::number(device_width(100, screen_ratio())));
    QVERIFY(app->_logo_imgs().isEmpty());
    QVERIFY(messages.isEmpty());
}

void TestPageHeaderFooter::links_open_their_address_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("opener_works");
    for (const bool works : {true, false}) {
        for (const int tab : {0, 1}) {
            for (const QString& link : {kOpenFolder, kCredit}) {
                QTest::addRow("%s, page %d, opener %s", qPrintable(link), tab,
                              works ? "works" : "fails")
                    << tab << link << works;
            }
        }
    }
}

void TestPageHeaderFooter::links_open_their_address() {
    QFETCH(int, tab);
    QFETCH(QString, link);
    QFETCH(bool, opener_works);
    build_window();  // no pictures, so the header offers "(open folder)"
    opener_succeeds = opener_works;
    app->notebook->setCurrentIndex(tab);
    QLabel* label = nullptr;
    for (QLabel* candidate : page(tab)->findChildren<QLabel*>()) {
        if (candidate->text() == link) {
            label = candidate;
        }
    }
    QVERIFY(label);
    QVERIFY(QTest::qWaitForWindowExposed(app.get()));

    const auto snapshot = [this] {
        QStringList texts;
        for (QLabel* label : app->findChildren<QLabel*>()) {
            texts.append(label->text() + (label->isVisible() ? "" : " (hidden)"));
        }
        return texts;
    };
    const QStringList before = snapshot();

    // Only the primary button opens anything, and the credit only when the build names its
    // address.
    QTest::mouseClick(label, Qt::RightButton);
    QVERIFY(opened.isEmpty());
    QTest::mouseClick(label, Qt::LeftButton);
    if (link == kCredit && kCreditAddress.isEmpty()) {
        app->_open_credit();
        QVERIFY(opened.isEmpty());
        QCOMPARE(snapshot(), before);
        QVERIFY(messages.isEmpty());
        return;
    }
    QCOMPARE(opened.size(), 1);
    const QUrl expected =
        link == kOpenFolder ? QUrl::fromLocalFile(folder->path()) : QUrl(kCreditAddress);
    QCOMPARE(opened[0], expected);
    if (link == kOpenFolder) {
        QVERIFY(opened[0].isLocalFile());
        QCOMPARE(opened[0].toLocalFile(), folder->path());
    } else {
        QCOMPARE(opened[0].scheme(), QStringLiteral("https"));
    }

    // Whether the desktop managed or not, the window is as it was and shows nothing.
    QCOMPARE(snapshot(), before);
    QCOMPARE(app->notebook->currentIndex(), tab);
    QVERIFY(messages.isEmpty());
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

void TestPageHeaderFooter::links_are_followed_from_the_keyboard_data() {
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("input");  // a key sequence, or "click" / "right click"
    QTest::addColumn<bool>("opens");
    QStringList links{kOpenFolder};
    if (!kCreditAddress.isEmpty()) {
        links.append(kCredit);
    }
    for (const QString& link : links) {
        for (const char* input : {"Return", "Enter", "Space", "click"}) {
            QTest::addRow("%s, %s", qPrintable(link), input) << link << input << true;
        }
        // Keys that mean something else, and the other mouse buttons, open nothing.
        for (const char* input : {"Ctrl+Return", "Shift+Space", "A", "right click"}) {
            QTest::addRow("%s, %s", qPrintable(link), input) << link << input << false;
        }
    }
}

void TestPageHeaderFooter::links_are_followed_from_the_keyboard() {
    QFETCH(QString, link);
    QFETCH(QString, input);
    QFETCH(bool, opens);
    build_window();  // no pictures, so the header offers "(open folder)"
    app->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(app.get()));
    LinkLabel* label = nullptr;
    for (LinkLabel* candidate : page(0)->findChildren<LinkLabel*>()) {
        if (candidate->text() == link) {
            label = candidate;
        }
    }
    QVERIFY(label);

    if (input.endsWith("click")) {
        // A click opens the link and leaves the keyboard where it was.
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused && focused != label);
        QTest::mouseClick(label, input == "click" ? Qt::LeftButton : Qt::RightButton);
        QCOMPARE(QApplication::focusWidget(), focused);
    } else {
        label->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), label);
        const QKeyCombination key = QKeySequence(input)[0];
        QTest::keyClick(label, key.key(), key.keyboardModifiers());
        // Held down, the key repeats; the link still opens once.
        QKeyEvent repeat(QEvent::KeyPress, key.key(), key.keyboardModifiers(), QString(), true);
        QApplication::sendEvent(label, &repeat);
    }
    QCOMPARE(opened.size(), opens ? 1 : 0);
    if (opens) {
        QCOMPARE(opened[0],
                 link == kOpenFolder ? QUrl::fromLocalFile(folder->path()) : QUrl(kCreditAddress));
    }
    QVERIFY(messages.isEmpty());
}

void TestPageHeaderFooter::links_are_links_for_screen_readers_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("text");
    for (const int tab : {0, 1}) {
        for (const QString& text : {kOpenFolder, kCredit}) {
            QTest::addRow("%s, page %d", qPrintable(text), tab) << tab << text;
        }
    }
}

void TestPageHeaderFooter::links_are_links_for_screen_readers() {
    QFETCH(int, tab);
    QFETCH(QString, text);
    build_window();
    app->notebook->setCurrentIndex(tab);
    QLabel* label = nullptr;
    for (QLabel* candidate : page(tab)->findChildren<QLabel*>()) {
        if (candidate->text() == text && !candidate->inherits("pelmira::WrapLabel")) {
            label = candidate;
        }
    }
    QVERIFY(label);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(label);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), text);

    // A build without a credit address shows the credit as words that open nothing.
    if (text == kCredit && kCreditAddress.isEmpty()) {
        QCOMPARE(accessible->role(), QAccessible::StaticText);
        QVERIFY(!accessible->state().focusable);
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
        return;
    }
    QCOMPARE(accessible->role(), QAccessible::Link);
    QVERIFY(accessible->state().focusable);
    QVERIFY(accessible->state().linked);
    // A screen reader's press follows the link as a click does.
    QAccessibleActionInterface* actions = accessible->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened[0],
             text == kOpenFolder ? QUrl::fromLocalFile(folder->path()) : QUrl(kCreditAddress));
}

void TestPageHeaderFooter::a_link_with_the_keyboard_is_framed_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("open folder") << kOpenFolder;
    if (!kCreditAddress.isEmpty()) {
        QTest::newRow("credit") << kCredit;
    }
}

void TestPageHeaderFooter::a_link_with_the_keyboard_is_framed() {
    QFETCH(QString, text);
    build_window();
    app->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(app.get()));
    LinkLabel* link = nullptr;
    for (LinkLabel* candidate : page(0)->findChildren<LinkLabel*>()) {
        if (candidate->text() == text) {
            link = candidate;
        }
    }
    QVERIFY(link);
    const auto picture = [link] {
        return link->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    // Pixels of the link's colour along the label's top edge, above the words.
    const auto link_blue_on_top_edge = [](const QImage& image) {
        int count = 0;
        for (int x = 0; x < image.width(); ++x) {
            count += image.pixelColor(x, 0) == QColor(kLinkColour) ? 1 : 0;
        }
        return count;
    };
    const QImage unfocused = picture();
    QCOMPARE(link_blue_on_top_edge(unfocused), 0);
    link->setFocus(Qt::TabFocusReason);
    QVERIFY(link->hasFocus());
    const QImage focused = picture();
    QVERIFY(link_blue_on_top_edge(focused) > focused.width() / 4);
    link->clearFocus();
    QCOMPARE(picture(), unfocused);
}

void TestPageHeaderFooter::pictures_from_their_high_density_files_data() {
    QTest::addColumn<QStringList>("files");  // copied from the shipped pictures beside the test
    // The loads while the window is built, with logical widths: at 100 % and above it.
    QTest::addColumn<QStringList>("loads_at_100");
    QTest::addColumn<QStringList>("loads_above_100");
    // The logical width of each header's picture, Chinese page first.
    QTest::addColumn<QList<int>>("header_picture_widths");

    QTest::newRow("both files of both pictures")
        << QStringList{"logo.png", "logo@2x.png", "face.png", "face@2x.png"}
        << QStringList{"logo.png@100", "face.png@100", "logo.png@100"}
        << QStringList{"logo@2x.png@100", "face@2x.png@100", "logo@2x.png@100"}
        << QList<int>{100, 100};
    // Provided at 1× only: enlarged to the screen's device pixels.
    QTest::newRow("only the ordinary files")
        << QStringList{"logo.png", "face.png"}
        << QStringList{"logo.png@100", "face.png@100", "logo.png@100"}
        << QStringList{"logo.png@100", "face.png@100", "logo.png@100"} << QList<int>{100, 100};
    // The first header's larger fallback face, from the high-density face file too.
    QTest::newRow("logo missing") << QStringList{"face.png", "face@2x.png"}
                                  << QStringList{"logo.png@100", "face.png@120", "face.png@100",
                                                 "logo.png@100"}
                                  << QStringList{"logo.png@100", "face@2x.png@120",
                                                 "face@2x.png@100", "logo.png@100"}
                                  << QList<int>{120, 100};
}

void TestPageHeaderFooter::pictures_from_their_high_density_files() {
    QFETCH(QStringList, files);
    QFETCH(QStringList, loads_at_100);
    QFETCH(QStringList, loads_above_100);
    QFETCH(QList<int>, header_picture_widths);
    const QString shipped = QCoreApplication::applicationDirPath();
    for (const QString& file : files) {
        QVERIFY(QFile::copy(shipped + "/" + file, folder->path() + "/" + file));
    }
    build_window();

    const bool dense_screen = screen_ratio() > 1.0;
    QCOMPARE(loads, at_screen_ratio(dense_screen ? loads_above_100 : loads_at_100));
    for (int index : {0, 1}) {
        // At 100 % the toolkit's whole-number subsample leaves the 100 px face 100 wide where
        // the fallback asks for 120, as it always has.
        const int asked = header_picture_widths[index];
        const int width = !dense_screen && !HAS_IMAGING && asked == 120 ? 100 : asked;
        const QPixmap header_picture = picture_of(items_of(header(index)).first());
        QCOMPARE(shown_size_fault(header_picture, QSize(width, width)), QString());
        const QPixmap face = picture_of(items_of(footer(index)).first());
        QCOMPARE(shown_size_fault(face, QSize(100, 100)), QString());
    }

    // At 200 % the 100 px pictures are the high-density files themselves, pixel for pixel.
    if (screen_ratio() == 2.0) {
        const auto pixels = [](const QPixmap& picture) {
            QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(1.0);
            return image;
        };
        const auto drawn = [&pixels, &shipped](const QString& name) {
            return pixels(QPixmap::fromImage(QImage(shipped + "/" + name)));
        };
        if (files.contains("logo@2x.png")) {
            QCOMPARE(pixels(app->_logo_imgs().value(0)), drawn("logo@2x.png"));
        }
        if (files.contains("face@2x.png")) {
            QCOMPARE(pixels(app->_face_img()), drawn("face@2x.png"));
        }
    }
}

QTEST_MAIN(TestPageHeaderFooter)
#include "test_page_header_footer.moc"
