// Pelmira: the Brock lung-nodule malignancy risk calculator.
#include "window/program.h"

int main(int argc, char** argv) {
    return pelmira::run_program(argc, argv);
}
