#include "window/library_search.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace pelmira {

void limit_library_search() {
#ifdef _WIN32
    // Also the search of a library that a library being loaded needs: Qt's LoadLibrary calls pass
    // no search flags of their own, so these folders hold for them.
    SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_APPLICATION_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32);
#endif
}

}  // namespace pelmira
