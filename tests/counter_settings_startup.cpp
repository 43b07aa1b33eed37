// Linked into every test program on the window: the counter address comes from
// PELMIRA_COUNTER_URL, as in the program, so that the tests' empty address keeps their windows
// off the network. Otherwise each window that lives 200 ms would ask the built-in address.
#include <QCoreApplication>

#include "counter/counter_request.h"

namespace {

void read_counter_settings() {
    pelmira::init_counter_settings();
}

}  // namespace

// Runs as the test's application object is made, before the first test function.
Q_COREAPP_STARTUP_FUNCTION(read_counter_settings)
