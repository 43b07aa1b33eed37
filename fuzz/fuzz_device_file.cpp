// The device-file decision on any bytes: the outcome agrees with an independent reading of the
// same bytes by nlohmann's own parser, a stored identifier survives being written and read back,
// and a rewrite always produces the 53-byte form with an identifier that reads back unchanged.
#include <nlohmann/json.hpp>
#include <string>

#include "counter/device_file.h"
#include "counter/strict_json.h"
#include "fuzz_check.h"
#include "text/utf8.h"

namespace {

using nlohmann::json;
using pelmira::DeviceFileOutcome;
using Action = DeviceFileOutcome::Action;

// How deeply arrays and objects nest, counted outside JSON texts.
std::size_t nesting_depth(std::string_view bytes) {
    std::size_t depth = 0;
    std::size_t deepest = 0;
    bool in_text = false;
    bool escaped = false;
    for (const char c : bytes) {
        if (in_text) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                in_text = false;
            }
        } else if (c == '"') {
            in_text = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

bool is_whole_number_text(const std::string& text) {
    return pelmira::is_whole_number_literal(text);
}

// What the decision must be for a value the strict reader accepted.
void check_against_value(const DeviceFileOutcome& outcome, const json& value) {
    switch (value.type()) {
        case json::value_t::object: {
            const auto member = value.find("device_id");
            if (member == value.end() || !pelmira::is_non_empty(*member)) {
                PELMIRA_FUZZ_CHECK(outcome.action == Action::make_new);
                return;
            }
            PELMIRA_FUZZ_CHECK(outcome.action == Action::use_stored);
            if (member->is_string()) {
                PELMIRA_FUZZ_CHECK(outcome.identifier == member->get<std::string>());
            } else if (member->is_number_integer()) {
                PELMIRA_FUZZ_CHECK(outcome.identifier == member->dump());
            } else if (member->is_number_float()) {
                // A whole number too long for 64 bits keeps the digits it was written with.
                PELMIRA_FUZZ_CHECK(outcome.identifier == member->dump() ||
                                   is_whole_number_text(outcome.identifier));
            } else {
                PELMIRA_FUZZ_CHECK(outcome.identifier == member->dump());
            }
            return;
        }
        case json::value_t::array: {
            bool names_device_id = false;
            for (const json& element : value) {
                names_device_id = names_device_id || element == "device_id";
            }
            PELMIRA_FUZZ_CHECK(outcome.action ==
                               (names_device_id ? Action::unknown : Action::make_new));
            return;
        }
        case json::value_t::string:
            PELMIRA_FUZZ_CHECK(outcome.action ==
                               (value.get<std::string>().find("device_id") != std::string::npos
                                    ? Action::unknown
                                    : Action::make_new));
            return;
        default:
            PELMIRA_FUZZ_CHECK(outcome.action == Action::unknown);
            return;
    }
}

// The file as written for `identifier` reads back as that identifier.
void check_written_form_reads_back(const std::string& identifier) {
    const std::string text = pelmira::device_file_text(identifier);
    const DeviceFileOutcome again = pelmira::decide_device_file(text);
    PELMIRA_FUZZ_CHECK(again.action == Action::use_stored);
    PELMIRA_FUZZ_CHECK(again.identifier == identifier);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = pelmira::fuzz::bytes_of(data, size);
    const DeviceFileOutcome outcome = pelmira::decide_device_file(bytes);
    PELMIRA_FUZZ_CHECK(outcome.action == Action::use_stored || outcome.identifier.empty());

    // The strict reader against nlohmann's own parser, which skips a byte-order mark, knows no
    // depth limit and stops at a zero byte as if the input ended there, but otherwise accepts
    // the same documents.
    const bool valid_utf8 = pelmira::is_valid_utf8(bytes);
    const std::optional<pelmira::JsonDocument> document = pelmira::read_json_document(bytes);
    const bool has_mark = bytes.starts_with("\xEF\xBB\xBF");
    const bool accepted = json::accept(bytes) && bytes.find('\0') == std::string_view::npos;
    PELMIRA_FUZZ_CHECK(document.has_value() ==
                       (accepted && !has_mark && nesting_depth(bytes) <= pelmira::kMaxJsonDepth));
    if (!valid_utf8 || !document) {
        PELMIRA_FUZZ_CHECK(outcome.action == Action::unknown);
    } else {
        // Within the depth limit, so the recursive comparison below stays shallow.
        const json value = json::parse(bytes);
        PELMIRA_FUZZ_CHECK(document->value == value);
        check_against_value(outcome, value);
    }

    if (outcome.action == Action::use_stored) {
        PELMIRA_FUZZ_CHECK(!outcome.identifier.empty());
        PELMIRA_FUZZ_CHECK(pelmira::is_valid_utf8(outcome.identifier));
        check_written_form_reads_back(outcome.identifier);
    }
    if (outcome.action == Action::make_new) {
        // The rewrite: brace, quoted key, colon, one space, quoted identifier, brace; ASCII only.
        const std::string identifier = pelmira::new_device_id();
        const std::string text = pelmira::device_file_text(identifier);
        PELMIRA_FUZZ_CHECK(text.size() == 53);
        PELMIRA_FUZZ_CHECK(text.starts_with("{\"device_id\": \""));
        PELMIRA_FUZZ_CHECK(text.ends_with("\"}"));
        PELMIRA_FUZZ_CHECK(text.substr(15, 36) == identifier);
        for (const char c : text) {
            PELMIRA_FUZZ_CHECK(static_cast<unsigned char>(c) >= 0x20 &&
                               static_cast<unsigned char>(c) < 0x7F);
        }
        check_written_form_reads_back(identifier);
    }
    return 0;
}
