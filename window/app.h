// The calculator's only window: a notebook with the Traditional Chinese page first and the
// English page second, both over one shared input state.
#pragma once

#include <QDesktopServices>
#include <QList>
#include <QMainWindow>
#include <QMap>
#include <QPixmap>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>
#include <utility>

#include "model/number_reading.h"
#include "window/observable_value.h"

class QLabel;
class QTabWidget;

namespace pelmira {

class ScrollPage;
struct FormInputs;

// A message box: the error box of Calculate and the About/Sources box. Tests replace it so that
// no person has to close a box.
enum class MessageKind { information, error };
using MessagePresenter = std::function<void(QWidget* parent, MessageKind kind, const QString& title,
                                            const QString& text)>;
void show_message_box(QWidget* parent, MessageKind kind, const QString& title, const QString& text);

// One language page's result slots: "res", "prompt" and "detail".
using ResultSlots = QMap<QString, TextVar*>;

class App : public QMainWindow {
    Q_OBJECT
public:
    App();
    ~App() override;

    void _init_shared_vars();
    void _build_tabs();
    void _build_tab(QWidget* parent, const QString& lang = QStringLiteral("zh"));
    void _toggle_size_inputs_all();
    void _init_usage_counter();
    Reading<double> _get_size_mm() const;
    void on_calc();
    void on_reset();
    void on_about(const QString& lang = QStringLiteral("zh"));

    // Sets the usage line of every page from the launch total, or the offline text.
    void _apply(std::optional<long long> total);

    // The header's "(open folder)" link: shows the resource folder in the file manager.
    void _open_dir();
    // The footer's credit link: opens the provider's channel page in the web browser.
    void _open_credit();

    // Input state.
    TextVar* age_var = nullptr;
    TextVar* sex_var = nullptr;
    BoolVar* fh_var = nullptr;
    BoolVar* emph_var = nullptr;
    TextVar* size_mode = nullptr;
    TextVar* size_var = nullptr;
    TextVar* size_unit = nullptr;
    TextVar* vol_var = nullptr;
    TextVar* vol_unit = nullptr;
    TextVar* type_var = nullptr;
    BoolVar* upper_var = nullptr;
    TextVar* count_var = nullptr;
    BoolVar* spic_var = nullptr;

    // Pictures, held for the window's whole life.
    QList<QPixmap> _logo_imgs;
    QPixmap _face_img;
    QList<QPixmap> _logo_img;

    ResultSlots _zh_vars;
    ResultSlots _en_vars;
    QList<QLabel*> _usage_labels;
    QList<QLabel*> _result_labels;  // each page's result line, Chinese page first
    int size_row = -1;
    // Size-row controls in column order: label, entry, unit chooser, note or hint.
    QList<QWidget*> _vol_widgets_zh;
    QList<QWidget*> _vol_widgets_en;
    QList<QWidget*> _diam_widgets_zh;
    QList<QWidget*> _diam_widgets_en;

    QTabWidget* notebook = nullptr;
    QList<ScrollPage*> _scroll_pages;  // Chinese page first
    // Each page's fields and buttons in creation order (which is the Tab order); both pages are
    // built alike, so a field and its twin on the other page have the same index.
    QList<QList<QWidget*>> _page_fields;

    MessagePresenter show_message = show_message_box;
    // Hands an address to the desktop (file manager or web browser). Tests replace it so that
    // nothing is opened; a failure is ignored either way.
    std::function<bool(const QUrl&)> open_url = QDesktopServices::openUrl;

protected:
    // The wheel anywhere in the window scrolls the page whose tab is selected.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FormInputs _form_inputs() const;
    QWidget* _build_form(QWidget* inner, const QString& lang);
    void _build_header(QWidget* inner, const QString& lang);
    void _build_footer(QWidget* inner, const QString& lang);
    void _show_size_controls(const QList<QWidget*>& hide, const QList<QWidget*>& show);
    // Keyboard focus follows the user from page to page: the twin of the focused field.
    void _keep_focus_across_pages();
    // The page's "Copy result" action: its result, advice and detail lines as plain text.
    void _add_copy_result_action(QWidget* page, const ResultSlots& page_slots);
    int _field_index(const QWidget* widget) const;
    int _page_of(const QWidget* widget) const;    // -1 when the widget is on no page
    std::pair<int, int> _followed_field{-1, -1};  // page and field index, or -1s
};

}  // namespace pelmira
