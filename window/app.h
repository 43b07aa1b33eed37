// The calculator's only window: a notebook with the Traditional Chinese page first and the
// English page second, both over one shared input state.
#pragma once

#include <QDesktopServices>
#include <QList>
#include <QMainWindow>
#include <QUrl>
#include <array>
#include <functional>
#include <optional>
#include <utility>

#include "model/number_reading.h"
#include "steps/calculation.h"
#include "window/input_state.h"
#include "window/language_page.h"
#include "window/print_details_dialog.h"

class QLabel;
class QLineEdit;
class QPrinter;
class QTabWidget;

namespace pelmira {

// A message box: the error box of Calculate and the About/Sources box, which opens beside
// `beside` (the field at fault) where one is given. Tests replace it so that no person has to
// close a box.
enum class MessageKind { information, error };
using MessagePresenter = std::function<void(QWidget* parent, MessageKind kind, const QString& title,
                                            const QString& text, const QWidget* beside)>;
void show_message_box(QWidget* parent, MessageKind kind, const QString& title, const QString& text,
                      const QWidget* beside = nullptr);

// The system's print dialog: true when the user chose a printer (or a PDF file) and pressed
// Print. Tests replace it with a PDF file of their own.
using PrinterChooser = std::function<bool(QPrinter& printer, QWidget* parent)>;
bool choose_printer_in_dialog(QPrinter& printer, QWidget* parent);

class App : public QMainWindow {
    Q_OBJECT
public:
    App();
    ~App() override;

    void _init_shared_vars();
    void _build_tabs();
    LanguagePage* _build_tab(Language language);
    void _toggle_size_inputs_all();
    void _init_usage_counter();
    Reading<double> _get_size_mm() const;
    void on_calc();
    void on_reset();
    void on_about(Language language = Language::zh);
    // Asks for the patient fields, then prints the page's report, in its language, on the
    // printer the user chooses. The fields given stay with both pages until Reset.
    void on_print(Language language);

    // Sets the usage line of every page from the launch total, or the offline text.
    void _apply(std::optional<long long> total);
    // The header's "(open folder)" link: shows the resource folder in the file manager.
    void _open_dir();
    // The footer's credit link: opens the provider's page in the web browser.
    void _open_credit();

    // The shared input state, and the pages in notebook order (Chinese first).
    InputState& state() { return state_; }
    LanguagePage& page(Language language) { return *pages_[static_cast<int>(language)]; }
    QTabWidget* notebook = nullptr;

    // The window's parts under the names the calculator has always given them.
    PageResultSlots& _zh_vars() { return page(Language::zh).result_slots(); }
    PageResultSlots& _en_vars() { return page(Language::en).result_slots(); }
    QList<QLabel*> _usage_labels() const;
    const QList<QWidget*>& _vol_widgets_zh() { return page(Language::zh).volume_controls(); }
    const QList<QWidget*>& _vol_widgets_en() { return page(Language::en).volume_controls(); }
    const QList<QPixmap>& _logo_imgs() const { return pictures_.logos; }
    const QPixmap& _face_img() const { return pictures_.face; }
    const QList<QPixmap>& _logo_img() const { return pictures_.fallbacks; }
    static constexpr int size_row = kSizeRow;

    MessagePresenter show_message = show_message_box;
    PrinterChooser choose_printer = choose_printer_in_dialog;
    // The dialog before the print dialog: the chart number and the patient name.
    PrintDetailsAsker ask_print_details = ask_print_details_in_dialog;
    // Hands an address to the desktop (file manager or web browser). Tests replace it so that
    // nothing is opened; a failure is ignored either way.
    std::function<bool(const QUrl&)> open_url = QDesktopServices::openUrl;

protected:
    // The wheel anywhere in the window scrolls the page whose tab is selected; a new system
    // palette gives the pages theirs.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The room the window's screen leaves for windows: no size when it reports none.
    QRect _available_area() const;
    // Shrinks the minimum and the current size, frame included, to the screen's available area
    // where it is smaller than they are; with `move_inside`, also moves a window that would
    // stick out of that area into it.
    void _fit_to_screen(bool move_inside);
    LanguagePage* _current_page() const;
    // Writes every step's lines into the result slots of both pages, and the inputs of the
    // result into each page's record.
    void _show_result(const CalculationResult& result);
    // Keyboard focus follows the user from page to page: the twin of the focused field.
    void _keep_focus_across_pages();
    // The page that holds `widget` and its place among that page's fields, or nothing.
    std::optional<std::pair<LanguagePage*, int>> _field_of(const QWidget* widget) const;
    // The first change of an input after a Calculate marks the results on every page as out
    // of date.
    void _mark_out_of_date();
    // The results on every page belong to the inputs again (`shown`), or there are none.
    void _results_current(bool shown);
    // The field at fault on the page in front, where it is shown: its entry, or its radio group.
    QWidget* _field_at_fault(InputField field);
    // After an error box: the keyboard goes to the field at fault, an entry's text selected.
    void _focus_field(InputField field);

    InputState state_;
    PagePictures pictures_;
    std::array<LanguagePage*, 2> pages_{};
    std::optional<std::pair<LanguagePage*, int>> followed_field_;
    // The page and section whose button (or Enter) started the Calculate under way.
    std::optional<std::pair<LanguagePage*, Step>> calculate_origin_;
    bool results_shown_ = false;
    bool out_of_date_ = false;
    bool fitted_to_frame_ = false;
    // The minimum size the window gave itself to fit its screen.
    QSize fitted_minimum_;
};

}  // namespace pelmira
