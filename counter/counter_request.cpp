/*
 * Turns the endpoint, the device identifier and the program's version into the address of the
 * counting request. Keys and values pass through form_encode on their way into the query, while
 * the endpoint goes in untouched. LaunchCounter copies COUNTER_URL as it is constructed, so
 * init_counter_settings has to run before that to have an effect.
 */
#include "counter/counter_request.h"

#include "counter/config_dir.h"

namespace pelmira {

std::string COUNTER_URL = default_counter_url();

namespace {

bool stays_as_is(unsigned char byte) {
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
           (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' || byte == '~';
}

void append_pair(std::string& query, std::string_view key, std::string_view value) {
    // The separator goes in front of every pair but the first, so the query never starts or ends
    // with "&".
    if (!query.empty()) {
        query += '&';
    }
    query += form_encode(key);
    query += '=';
    query += form_encode(value);
}

}  // namespace

std::string default_counter_url() {
    return "https://" + std::string(build::counter_host) + "/wordpress/APP/pelmira_counter.php";
}

std::string counter_url_for(const std::optional<std::string>& environment_value) {
    return environment_value ? *environment_value : default_counter_url();
}

void init_counter_settings() {
    COUNTER_URL = counter_url_for(process_environment_variable("PELMIRA_COUNTER_URL"));
}

std::string form_encode(std::string_view text) {
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    // Worst case: each byte grows to three characters, so the appends below never reallocate.
    encoded.reserve(text.size() * 3);
    for (const char c : text) {
        // Where char is signed, bytes from 0x80 up are negative and would index outside kHex.
        const auto byte = static_cast<unsigned char>(c);
        if (stays_as_is(byte)) {
            encoded += c;
        } else if (byte == ' ') {
            encoded += '+';
        } else {
            encoded += '%';
            // High half first: byte 0xC3 gives 12 and 3, hence "%C3".
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 0x0F];
        }
    }
    return encoded;
}

std::string counter_query(std::string_view device_id) {
    std::string query;
    append_pair(query, "action", "inc");
    append_pair(query, "device_id", device_id);
    append_pair(query, "app_version", APP_VERSION);
    return query;
}

std::string counter_request_url(std::string_view endpoint, std::string_view device_id) {
    return std::string(endpoint) + "?" + counter_query(device_id);
}

std::string counter_user_agent() {
    return "Pelmira/" + std::string(APP_VERSION);
}

}  // namespace pelmira
