// A stand-in for the imaging module that the program must refuse: built once for another
// version of the interface (STAND_IN_INTERFACE) and once without its decode function
// (STAND_IN_WITHOUT_DECODE). Its start always succeeds, so only the refusal keeps it out.
#include "resources/imaging_module_interface.h"

PELMIRA_IMAGING_EXPORT int pelmira_imaging_interface(void) {
    return STAND_IN_INTERFACE;
}

PELMIRA_IMAGING_EXPORT int pelmira_imaging_start(const char*) {
    return 1;
}

#ifndef STAND_IN_WITHOUT_DECODE
PELMIRA_IMAGING_EXPORT int pelmira_imaging_decode(const unsigned char*, size_t, int,
                                                  pelmira_imaging_rows, void*) {
    return 1;
}
#endif
