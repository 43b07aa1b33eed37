// The program-wide counter settings and the text of the counter request.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "build_config.h"

namespace pelmira {

// The counter endpoint, fixed once at start by init_counter_settings (tests may set it
// directly before a request starts).
extern std::string COUNTER_URL;
// The program's version, sent with every counter request.
inline constexpr std::string_view APP_VERSION = build::version;

// "https://{build-time host}/wordpress/APP/pelmira_counter.php".
std::string default_counter_url();

// The endpoint for a value of PELMIRA_COUNTER_URL: the value itself whenever the variable is set,
// even to an empty text; the default endpoint otherwise.
std::string counter_url_for(const std::optional<std::string>& environment_value);

// Reads PELMIRA_COUNTER_URL once into COUNTER_URL. Called at start, before the window is built.
void init_counter_settings();

// application/x-www-form-urlencoded: ASCII letters, digits and "-._~" stay, a space becomes
// "+", every other byte of the UTF-8 text becomes "%XX" with upper-case hex digits.
std::string form_encode(std::string_view text);

// "action=inc&device_id=...&app_version=...", each key and value form-encoded.
std::string counter_query(std::string_view device_id);

// The endpoint, "?" and the query. The endpoint is used as it is, so an endpoint that already
// has a query still gets "?" and the three pairs.
std::string counter_request_url(std::string_view endpoint, std::string_view device_id);

// "Pelmira/{APP_VERSION}".
std::string counter_user_agent();

}  // namespace pelmira
