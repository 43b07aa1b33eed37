#include "counter/strict_json.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace pelmira {

namespace {

using nlohmann::json;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Builds the value from the parser's events. nlohmann's own builder has no depth limit and
// forgets how a number was written; this one refuses deep nesting before it is built and keeps
// the written form of floating-point members of a top-level object.
class DocumentBuilder final : public nlohmann::json_sax<json> {
public:
    bool null() override { return put(nullptr); }
    bool boolean(bool value) override { return put(value); }
    bool number_integer(number_integer_t value) override { return put(value); }
    bool number_unsigned(number_unsigned_t value) override { return put(value); }
    bool number_float(number_float_t value, const string_t& literal) override {
        if (!put(value)) {
            return false;
        }
        if (at_top_level_member()) {
            document_.top_level_float_literals[key_] = literal;
        }
        return true;
    }
    bool string(string_t& value) override { return put(std::move(value)); }
    bool binary(binary_t& /*value*/) override { return false; }

    bool start_object(std::size_t /*elements*/) override { return open(json::object()); }
    bool key(string_t& name) override {
        key_ = name;
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t /*elements*/) override { return open(json::array()); }
    bool end_array() override { return close(); }

    bool parse_error(std::size_t /*position*/, const std::string& /*last_token*/,
                     const nlohmann::json::exception& /*error*/) override {
        return false;
    }

    JsonDocument take() { return std::move(document_); }

private:
    bool at_top_level_member() const { return open_.size() == 1 && open_.back()->is_object(); }

    // Places a value at the root, at the end of the open array, or under the last key of the
    // open object (a repeated key replaces the earlier value). Returns where it landed.
    json* place(json value) {
        if (open_.empty()) {
            document_.value = std::move(value);
            return &document_.value;
        }
        json& parent = *open_.back();
        if (parent.is_array()) {
            parent.push_back(std::move(value));
            return &parent.back();
        }
        if (at_top_level_member()) {
            document_.top_level_float_literals.erase(key_);
        }
        json& member = parent[key_];
        member = std::move(value);
        return &member;
    }

    bool put(json value) {
        place(std::move(value));
        return true;
    }

    bool open(json container) {
        if (open_.size() >= kMaxJsonDepth) {
            return false;
        }
        // Elements go into the container in place; its address stays fixed while it is open
        // because its parent gets nothing new until it is closed.
        open_.push_back(place(std::move(container)));
        return true;
    }

    bool close() {
        open_.pop_back();
        return true;
    }

    JsonDocument document_;
    std::vector<json*> open_;
    std::string key_;
};

}  // namespace

std::optional<JsonDocument> read_json_document(std::string_view text) {
    // The parser would skip a byte-order mark; in these files it is neither JSON nor white space.
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        return std::nullopt;
    }
    // nlohmann's lexer takes a zero byte for the end of the input and would accept whatever
    // follows it. A zero byte can stand nowhere in JSON (not even raw inside a text), so any
    // text holding one is refused.
    if (text.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    DocumentBuilder builder;
    // Strict: the value must be followed by nothing but white space. Comments are not JSON.
    const bool parsed = json::sax_parse(text.begin(), text.end(), &builder,
                                        json::input_format_t::json, /*strict=*/true,
                                        /*ignore_comments=*/false);
    if (!parsed) {
        return std::nullopt;
    }
    return builder.take();
}

bool is_non_empty(const json& value) {
    switch (value.type()) {
        case json::value_t::boolean:
            return value.get<bool>();
        case json::value_t::number_integer:
            return value.get<std::int64_t>() != 0;
        case json::value_t::number_unsigned:
            return value.get<std::uint64_t>() != 0;
        case json::value_t::number_float:
            return value.get<double>() != 0.0;
        case json::value_t::string:
            // nlohmann's empty() is false for every text, so the text itself is asked.
            return !value.get_ref<const std::string&>().empty();
        case json::value_t::array:
        case json::value_t::object:
            return !value.empty();
        default:
            return false;
    }
}

bool is_whole_number_literal(std::string_view literal) {
    if (!literal.empty() && literal.front() == '-') {
        literal.remove_prefix(1);
    }
    return !literal.empty() &&
           std::all_of(literal.begin(), literal.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace pelmira
