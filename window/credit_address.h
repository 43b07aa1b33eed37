// The address of the provider's page that the footer's credit opens.
#pragma once

#include <QString>

#include "build_config.h"

namespace pelmira {

// As the build names it; empty when it names none, and then the credit opens nothing.
inline QString credit_address() {
    return QString::fromUtf8(build::credit_url.data(), build::credit_url.size());
}

}  // namespace pelmira
