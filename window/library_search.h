// Where the program lets Windows look for the libraries it loads while it runs.
#pragma once

namespace pelmira {

// On Windows, libraries loaded at run time (the program's modules, and the libraries they need)
// come only from the program's own folder and the system folder: never from the current folder
// or a folder on PATH, where anyone may have left a library of the same name, as an install that
// lost one of its files would then load it. Elsewhere nothing changes: the modules are loaded by
// their full path, and their libraries are found as the system finds the program's own.
void limit_library_search();

}  // namespace pelmira
